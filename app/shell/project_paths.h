#pragma once

#include "borvik_engine.h"

#include <QString>

#include <optional>

// File names of the project commands.

// The caption's name of a project file: the name without its folder; an extension of exactly ".kq8"
// (any case) dropped; a first lower-case letter raised when the name is longer than one character.
QString ProjectDisplayName(const QString& fileName);

// The name a project goes by in the caption and in Save As: its file name, or the name of a new project when it
// has none (a project file that could not be read whole leaves the project read so far without a file).
QString ProjectFileName(const std::string& fileName);

// The file type a project opens with by its extension alone: 1 for ".kq8d", 2 for ".kqd" (any case);
// none for others. Used by the command line, dropped files and recent files.
std::optional<int> FilterByExtension(const QString& fileName);

// The command line's project: made absolute against `currentFolder`; ".kq8d" appended when the file-name
// part has no ".".
QString CommandLineProject(const QString& argument, const QString& currentFolder);

// True when the file name's extension is ".kq8d" in any case.
bool HasCurrentExtension(const QString& fileName);

// The name Save As proposes: the project's name with ".kq8d" in place of another extension.
QString ProposedSaveName(const QString& fileName);

// Every file name the engine reads from names.dat must fit its field.
inline constexpr int kEngineNameBytes = static_cast<int>(engine::kNamesNameWidth);
bool FitsEngineNameField(const QString& fileName);

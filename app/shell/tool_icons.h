#pragma once

#include <QIcon>
#include <QString>

// The tool bar's icon of a command, by its hint.
QIcon ToolIcon(const QString& hint);

#pragma once

#include <QString>

// The workbook offered first: the project's name with ".xlsx", in the project's folder; empty
// without a project file name.
QString SuggestedWorkbookName(const QString& projectFileName);

// The message after a written workbook, which asks whether to open it.
QString ExportCompletedText(const QString& fileName, bool seriesLimited);

// The message when no program could open the workbook.
QString OpenFailedText(const QString& fileName);

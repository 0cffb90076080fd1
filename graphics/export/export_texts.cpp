/*
 * Builds the workbook name offered first and the messages shown after an export or a failed open.
 */
#include "export_texts.h"

#include <QDir>
#include <QFileInfo>

QString SuggestedWorkbookName(const QString& projectFileName)
{
    if (projectFileName.isEmpty())
        return {};
    const QFileInfo project(projectFileName);
    // completeBaseName drops only the last suffix: "/work/site.v2.prj" gives "/work/site.v2.xlsx".
    return QDir(project.absolutePath()).filePath(project.completeBaseName() + ".xlsx");
}

QString ExportCompletedText(const QString& fileName, bool seriesLimited)
{
    QString text = "Export to Excel Completed\nThe workbook is saved as \"" + QDir::toNativeSeparators(fileName) +
                   "\"\n";
    // Added only when a chart left curves out.
    if (seriesLimited)
        text += "Some plots show only 255 series because Excel limitation \nPlease check \n";
    return text + "Do you want to open it now?";
}

QString OpenFailedText(const QString& fileName)
{
    return "No program could be started to open \"" + QDir::toNativeSeparators(fileName) + "\".";
}

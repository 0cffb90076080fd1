/*
 * Turns project file names into caption names, open types, command-line paths and save names,
 * judging by extension without regard to case. It also checks every run file derived from a
 * project name against the engine's name field.
 */
#include "project_paths.h"

#include "engine_run.h"
#include "program_data.h"

#include <QDir>
#include <QFileInfo>

// For example, "/p/job.kq8" gives "Job", while "job.kq8d" keeps its extension and gives
// "Job.kq8d". A one-letter name stays as it is.
QString ProjectDisplayName(const QString& fileName)
{
    QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0 && name.mid(dot).compare(QStringLiteral(".kq8"), Qt::CaseInsensitive) == 0)
        name.truncate(dot);
    if (name.size() > 1 && name[0] >= 'a' && name[0] <= 'z')
        name[0] = name[0].toUpper();
    return name;
}

QString ProjectFileName(const std::string& fileName)
{
    return fileName.empty() ? QString(kNewProjectFileName) : QString::fromStdString(fileName);
}

// For example, "Data.KQD" gives 2, "data.txt" gives none, and "data" with no dot gives none.
std::optional<int> FilterByExtension(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (!QFileInfo(fileName).fileName().contains('.'))
        return std::nullopt;
    if (suffix == QStringLiteral("kq8d"))
        return 1;
    if (suffix == QStringLiteral("kqd"))
        return 2;
    return std::nullopt;
}

QString CommandLineProject(const QString& argument, const QString& currentFolder)
{
    QString path = QDir(currentFolder).absoluteFilePath(argument);
    if (!QFileInfo(path).fileName().contains('.'))
        path += QStringLiteral(".kq8d");
    return QDir::cleanPath(path);
}

bool HasCurrentExtension(const QString& fileName)
{
    // Compared with the optional, so no extension and type 2 both give false.
    return FilterByExtension(fileName) == 1;
}

QString ProposedSaveName(const QString& fileName)
{
    if (HasCurrentExtension(fileName))
        return fileName;
    return QString::fromStdString(ReplaceExtension(fileName.toStdString(), ".kq8d"));
}

bool FitsEngineNameField(const QString& fileName)
{
    // The derived names are measured in bytes of their std::string form; one name over
    // kEngineNameBytes fails the whole project.
    const TRunFileList files = DeriveRunFiles(fileName.toStdString());
    for (const engine::NamesFileLine& line : engine::kNamesFileLines)
        if ((files.*line.name).size() > kEngineNameBytes)
            return false;
    return true;
}

/*
 * Opens files and pages for the main form's menus: the run's result text in a word processor, a
 * manual stored beside the executable, and the update page. Failures are not returned to the
 * caller. Each is reported through fDialogs.Information, except a failed open of the update page.
 * Nothing here changes the project.
 */
#include "main_form.h"

#include "engine_run.h"
#include "project_document.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// The host of the maker's update page; none is configured.
constexpr const char* kUpdateHost = "";
constexpr const char* kUpdateQuery = "/checkupdates/check/check.php?BORVIK;2017.8.3;01/09/18";

} // namespace

void TMainForm::EditResultText(const QString& extension)
{
    const std::string project = Project().FileName;
    // An empty extension opens the project file itself. Otherwise the project's name gets the
    // given extension, so the same command can open any result file of the run.
    const QString file = QString::fromStdString(extension.isEmpty()
                                                    ? project
                                                    : ReplaceExtension(project, extension.toStdString()));
    // With no word processor set, the system opens the file with its default application.
    // Otherwise the chosen program runs detached, so the form does not wait for it to exit.
    const bool started = fSettings.WordProcessor.isEmpty()
                             ? QDesktopServices::openUrl(QUrl::fromLocalFile(file))
                             : QProcess::startDetached(fSettings.WordProcessor, {file});
    if (!started)
        fDialogs.Information(this, "An error occurred in running the Word Processor");
}

void TMainForm::OpenManual(const char* fileName)
{
    const QString file = QCoreApplication::applicationDirPath() + "/" + fileName;
    // A manual that is missing gets its own message, separate from the message for a manual that
    // exists but that no application opens.
    if (!QFileInfo(file).isFile()) {
        fDialogs.Information(this, QStringLiteral("The manual \"%1\" is not installed beside the program.").arg(fileName));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        fDialogs.Information(this, QStringLiteral("The manual \"%1\" could not be opened.").arg(fileName));
}

void TMainForm::CheckForUpdates()
{
    const QString host = kUpdateHost;
    if (host.isEmpty()) {
        fDialogs.Information(this, "No update site is configured.");
        return;
    }
    // The query is appended to the host text as it stands. The return value of openUrl is ignored,
    // so a failed open shows no message.
    QDesktopServices::openUrl(QUrl(host + kUpdateQuery));
}

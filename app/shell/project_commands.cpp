/*
 * Carries the project commands: new, open, save and save as, and the unit, design-method and
 * computation-method switches. Every path that replaces the project goes through ReplaceDocument,
 * which closes the child windows first and reloads those left open. Paths that may lose unsaved
 * data ask QuerySaveChanges first, and its Yes runs FileSave. The open types are numbered from 1
 * in the filter list's order.
 */
#include "main_form.h"

#include "dlg_block.h"
#include "main_actions.h"
#include "project_document.h"
#include "project_paths.h"
#include "table_form.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QStringList kOpenFilters{"BORVIK 2017(*.kq8d)", "BORVIK 2012(*.kqd)", "BORVIK 6.0(*.kqd)", "All Files(*.*)"};
const QStringList kSaveFilters{"BORVIK 2017(*.kq8d)", "All File(*.*)"};
const QString kOverwriteQuestion = "The file %1 has been changed by another program since it was opened or saved.\n"
                                   "Do you want to overwrite it?";

QString FileName(const TProgramData& project)
{
    return QString::fromStdString(project.FileName);
}

} // namespace

// Yes returns FileSave's result, so a cancelled Save As dialog also cancels the calling command.
bool TMainForm::QuerySaveChanges()
{
    if (!DataChanged())
        return true;
    switch (fDialogs.Question(this, "Do you want to save any changes?", true)) {
    case IAppDialogs::TAnswer::Cancel: return false;
    case IAppDialogs::TAnswer::No: return true;
    case IAppDialogs::TAnswer::Yes: break;
    }
    return FileSave();
}

// The new document is built before the old one is dropped, so an exception from make leaves the
// old project open, though its children are already closed.
bool TMainForm::ReplaceDocument(const std::function<std::unique_ptr<TProjectDocument>()>& make)
{
    if (!HideAll())
        return false;
    std::unique_ptr<TProjectDocument> document = make();
    InstallTableEditors(document->Tables().Registry, this);
    Close3DView();
    fDocument = std::move(document);
    // Result flags are reset here; OpenProjectFile loads the new project's results afterwards.
    ClearResults();
    UpdateCaption();
    ReloadInputWindows();
    return true;
}

void TMainForm::SaveDocument(const QString& fileName)
{
    fDocument->SaveAs(fileName.toStdString());
    ReloadInputWindows();
}

void TMainForm::FileNew()
{
    if (!QuerySaveChanges())
        return;
    ReplaceDocument([] { return std::make_unique<TProjectDocument>(); });
}

void TMainForm::FileOpen()
{
    if (!QuerySaveChanges())
        return;
    int filter = 1;
    // The type starts at the first filter and is passed to the dialog together with the name.
    const QString file = fDialogs.OpenFileName(this, "Open", QDir::currentPath(), kOpenFilters, filter);
    if (!file.isEmpty())
        OpenProjectFile(file, filter);
}

void TMainForm::OpenRecent(int index)
{
    const QString file = fSettings.PrevFile.value(index);
    const std::optional<int> filter = FilterByExtension(file);
    if (filter)
        OpenProject(file, *filter);
}

bool TMainForm::OpenProject(const QString& fileName, int filter)
{
    return QuerySaveChanges() && OpenProjectFile(fileName, filter);
}

// A folder or unreadable name gets a box and leaves the project as it was. After the swap, the
// current folder moves to the file's folder, a partial read is reported, and existing results are
// loaded without error boxes.
bool TMainForm::OpenProjectFile(const QString& fileName, int filter)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        fDialogs.Information(this, QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    const QString path = info.absoluteFilePath();
    const bool replaced = ReplaceDocument([&] { return TProjectDocument::Open(path.toStdString(), filter); });
    if (!replaced)
        return false;
    QDir::setCurrent(info.absolutePath());
    if (!fDocument->ReadError().empty())
        fDialogs.Information(this, QString::fromStdString(fDocument->ReadError()));
    LoadResults(false);
    // Files opened as kFilter60 do not enter the recent list, and the settings are written only
    // when that list changed.
    if (filter != kFilter60 && fSettings.UpdatePrevFile(path))
        fSettings.Write();
    return true;
}

bool TMainForm::FileSave()
{
    const QString file = FileName(Project());
    // A new project, an empty name or any extension other than .kq8d goes to Save As.
    if (file == kNewProjectFileName || file.isEmpty() || !HasCurrentExtension(file))
        return FileSaveAs();
    // When the file changed on disk, any answer but Yes cancels the save.
    if (fDocument->ChangedOnDisk() &&
        fDialogs.Question(this, kOverwriteQuestion.arg(QDir::toNativeSeparators(file)), false) !=
            IAppDialogs::TAnswer::Yes)
        return false;
    SaveDocument(file);
    return true;
}

bool TMainForm::FileSaveAs()
{
    const QString current = ProjectFileName(Project().FileName);
    // For example, job.kqd is proposed as job.kq8d in the current folder.
    const QString proposed = QFileInfo(ProposedSaveName(current)).fileName();
    const QString title = QStringLiteral("Save %1 As").arg(ProjectDisplayName(current));
    const QString chosen =
        fDialogs.SaveFileName(this, title, QDir::current().filePath(proposed), kSaveFilters, "kq8d");
    bool saved = false;
    if (!chosen.isEmpty()) {
        SaveDocument(QFileInfo(chosen).absoluteFilePath());
        UpdateCaption();
        fSettings.Write();
        saved = true;
    }
    // Results are cleared and the child windows closed even when the dialog was cancelled.
    ClearResults();
    HideAll();
    return saved;
}

void TMainForm::SetUnits(int units)
{
    if (!fDocument->SetUnits(units))
        return;
    ReloadInputWindows();
    if (TDlgBlock* view = View3D())
        view->UnitsChanged();
}

void TMainForm::SetDesignMethod(int nlrfd)
{
    if (fDocument->SetDesignMethod(nlrfd))
        ReloadInputWindows();
}

void TMainForm::SetComputationMethod(int method)
{
    if (Project().METHOD != method) {
        Project().METHOD = method;
        SetDataChanged(true);
    }
    // Method 1 shows DesignLoad and closes ShaftLength; any other value does the reverse. The
    // stored method changes even when the other dialog refuses to close.
    const bool designLoad = method == 1;
    if (!CloseChild(designLoad ? TChildKind::ShaftLength : TChildKind::DesignLoad))
        return;
    ShowChild(designLoad ? TChildKind::DesignLoad : TChildKind::ShaftLength);
}

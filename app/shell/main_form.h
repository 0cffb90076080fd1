#pragma once

#include "app_dialogs.h"
#include "app_settings.h"
#include "child_kind.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <array>
#include <filesystem>
#include <optional>
#include <functional>
#include <map>
#include <memory>

// The 3D view's display options that the "Show 3D View" menu toggles.
enum class TView3DOption { Shaft, WaterLevel, SoilLayers, LayerLabels, LayerDepths, GlobalAxes };

// The manuals the Help menu opens from the program's folder.
inline constexpr const char* kUsersManual = "Borvik 2017 Users Manual.pdf";
inline constexpr const char* kTechnicalManual = "BorvikTechnicalManual.pdf";

class QMdiArea;
class QMdiSubWindow;
class TGraphPlot;
class TInputWindow;
class TAppViewMessages;
class TDlgBlock;
class TDlgExport;
class TMainActions;
class TPlotForm;
class TProgramData;
class TProjectDocument;
class TProjectTables;
struct TResultPlots;
struct TResultsState;

// The main window: the document area whose children are the input windows, the plot windows and the
// 3D view; the open project; the result plots; the menus and the tool bar; the project and run commands.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // `dialogs` answers every box and file dialog; `settings` keeps the editor path and recent files.
    TMainForm(IAppDialogs& dialogs, TAppSettings& settings, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up: reads the settings, then opens the command line's project or makes a new one.
    void Start(const QStringList& arguments);

    TProjectDocument& Document() { return *fDocument; }
    TProgramData& Project();
    TProjectTables& Tables();
    TResultPlots& Plots() { return *fPlots; }
    IAppDialogs& Dialogs() { return fDialogs; }
    TAppSettings& Settings() { return fSettings; }
    QMdiArea& MdiArea() { return *fMdiArea; }

    bool DataChanged() const;
    void SetDataChanged(bool changed);

    // Result state: plots loaded, t-z and q-w curves loaded.
    bool ShowOutput() const { return fShowOutput; }
    bool ShowTzCurves() const { return fShowTzCurves; }

    // Child windows made on first use: the one instance, or null while it does not exist.
    QWidget* Child(TChildKind kind) const;
    bool ChildExists(TChildKind kind) const { return Child(kind) != nullptr; }
    // Makes the window when it does not exist, then shows it and brings it forward.
    QWidget* ShowChild(TChildKind kind);
    // Closes one child through its normal close handling; false when it refused.
    bool CloseChild(TChildKind kind);

    // Adds a widget to the document area as a child window and shows it.
    QMdiSubWindow* AddChildWindow(QWidget* widget);
    // Makes the active input window store its values; false when it refused.
    bool DeactivateActiveChild();
    // Closes every child window in creation order through its normal close handling; false when one refused.
    // The run-option windows are windows of their own and stay open.
    bool HideAll();
    // Reloads every open input window from the project: every change of the record that no window made (a unit
    // or design-method switch, a save, another project) goes through here.
    void ReloadInputWindows();
    // Sets every enabled, checked and visible state of the menus and the tool bar.
    void UpdateActions();

    // Runs one user command: no re-entry, the active child commits first (the command stops when it
    // refuses), and any exception is shown in a box.
    void RunCommand(const std::function<void()>& command, bool commitFirst = true);

    // The commands (also reached through the menus and the tool bar).
    void FileNew();
    void FileOpen();
    bool FileSave();
    bool FileSaveAs();
    void OpenRecent(int index);
    // Opens a project file with a file type of the Open dialog (1 to 4), after the save question.
    bool OpenProject(const QString& fileName, int filter);
    void SetUnits(int units);
    void SetDesignMethod(int nlrfd);
    // 1 design load given, 2 shaft length given: shows that method's dialog and closes the other's.
    void SetComputationMethod(int method);
    void CompRun();
    // Opens the project file (empty extension) or one of its result files in the text editor.
    void EditResultText(const QString& extension);
    // Opens a plot's window, or brings it forward.
    void ShowPlot(TGraphPlot& plot);
    void ExportPlots();
    void Open3DView();
    void Close3DView();
    void Toggle3DOption(TView3DOption option);
    void Show3DCombinedPlots();
    void Set3DMouseMode(int mode);
    void Zoom3D(double factor);
    void Restart3DView();
    void OpenManual(const char* fileName);
    void ShowAbout();
    void CheckForUpdates();
    // Lines the minimized child windows up along the bottom of the document area.
    void ArrangeIcons();
    // Window > Cascade: every child window that is not minimized, each at a size where it can be read.
    void CascadeChildren();
    // Moves a child window that is not maximized wholly inside the document area; one that can be resized
    // is cut to the area first.
    void PlaceChild(QMdiSubWindow& window);
    // Places a child window now and again whenever its size changes.
    void KeepInside(QMdiSubWindow& window);
    // Shows a child window (restored when minimized, else in its state) and makes it the active one.
    void BringForward(QMdiSubWindow& window);
    // Lists the child windows in the Window menu.
    void FillWindowMenu();
    TMainActions& Actions() { return *fActions; }

    // Files dropped on the window: the first one opens when it is a project file, after the save question.
    void DropFiles(const QList<QUrl>& urls);
    // Answer of the save question: false cancels the calling command.
    bool QuerySaveChanges();
    // "BORVIK 2017.8.3 - " and the project's display name.
    void UpdateCaption();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Writes the project under a file name, which becomes the project's only when the file is written (a failed
    // save leaves the name, the caption and the unsaved-changes flag as they were); the windows still open show
    // what the save changed in the record.
    void SaveDocument(const QString& fileName);
    // Replaces the open project by `make`'s document after closing every child window; the windows that
    // stay open show the new project.
    bool ReplaceDocument(const std::function<std::unique_ptr<TProjectDocument>()>& make);
    // Opens a project file with a file type, after the save question was answered.
    bool OpenProjectFile(const QString& fileName, int filter);
    // Reads the project's plot data file into the plots and sets the result state; with `since` set, a result
    // file counts only when it was written at or after that time.
    void LoadResults(bool reportErrors, std::optional<std::filesystem::file_time_type> since = std::nullopt);
    void ClearResults();
    void SubWindowActivated(QMdiSubWindow* window);
    // The result flags and run settings the Graphics menu and the export read.
    TResultsState ResultsState();
    QWidget* CreateChild(TChildKind kind);
    QWidget* Create3DView();
    // Shows the active plot window's "&Plot" menu in the menu bar, or none.
    void UpdatePlotMenu();
    // The 3D view while it exists.
    TDlgBlock* View3D() const;

    IAppDialogs& fDialogs;
    TAppSettings& fSettings;
    std::unique_ptr<TProjectDocument> fDocument;
    std::unique_ptr<TResultPlots> fPlots;
    QMdiArea* fMdiArea = nullptr;
    std::unique_ptr<TMainActions> fActions;
    std::unique_ptr<TDlgExport> fExport;
    std::unique_ptr<TAppViewMessages> fViewMessages;
    std::array<QPointer<QWidget>, kChildKindCount> fChildren;
    std::map<const TGraphPlot*, QPointer<TPlotForm>> fPlotWindows;
    QPointer<QAction> fPlotMenuAction;
    QPointer<QMdiSubWindow> fActiveChild;
    QList<QAction*> fWindowItems;
    bool fReportExists = false;
    bool fShowOutput = false;
    bool fShowTzCurves = false;
    bool fInCommand = false;
};

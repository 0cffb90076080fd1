/*
 * Builds the main window around a document area and keeps one instance per child kind in
 * fChildren. ShowChild makes each child on demand, and CloseChild or HideAll clears its slot.
 * Input windows move data between the project and their fields through Load and Store. On an
 * activation change the previous window stores before the new one loads, and a refusal keeps the
 * old one active. RunCommand wraps user commands: it blocks re-entry, commits the active input
 * first and turns exceptions into a message box. Closing, dropping files and start-up all pass
 * through it.
 */
#include "main_form.h"

#include "app_view_messages.h"
#include "child_placement.h"
#include "control_options.h"
#include "dlg_export.h"
#include "fixed_frame.h"
#include "input_window.h"
#include "input_windows.h"
#include "main_actions.h"
#include "project_document.h"
#include "project_paths.h"
#include "result_plots.h"
#include "table_form.h"
#include "tool_icons.h"

#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>

namespace {
// Caps how many child windows the Window menu lists; FillWindowMenu stops adding items after this
// many, taken in creation order.
constexpr int kWindowMenuItems = 50;
// The document area at start: it holds the widest input window ("Drilled-Shaft Properties" in SI, 1043 pixels
// wide) and fits a 1280 x 800 screen.
constexpr QSize kFirstDocumentArea(1120, 594);
}

// The document, plots and view messages exist before the area is made. The actions are created
// after the central widget and the table editors, and their tool bar is read right away for the
// first size.
TMainForm::TMainForm(IAppDialogs& dialogs, TAppSettings& settings, QWidget* parent)
    : QMainWindow(parent), fDialogs(dialogs), fSettings(settings),
      fDocument(std::make_unique<TProjectDocument>()), fPlots(std::make_unique<TResultPlots>()),
      fViewMessages(std::make_unique<TAppViewMessages>(dialogs))
{
    setWindowIcon(ToolIcon("Borvik 2017"));
    fMdiArea = new QMdiArea(this);
    fMdiArea->setBackground(Qt::white);
    // A window keeps its own state when it becomes active: an input window next to maximized plot windows opens
    // at its own size.
    fMdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A child window that extends beyond the area (a small main window) is reached through the area's scroll bars.
    fMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(fMdiArea);
    // Binds the table editors to this document's registry; ReplaceDocument repeats this for each
    // new document before it takes over.
    InstallTableEditors(fDocument->Tables().Registry, this);
    fActions = std::make_unique<TMainActions>(*this);
    // The chrome has zero width: only the menu bar and tool bar heights are added, so the first
    // width comes from the document area alone.
    const QSize chrome(0, menuBar()->sizeHint().height() + fActions->ToolBar->sizeHint().height());
    resize(FirstMainWindowSize(kFirstDocumentArea, chrome, screen()->availableGeometry().size()));
    setAcceptDrops(true);
    // Every activation change, including an activation of none, goes through SubWindowActivated.
    connect(fMdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::SubWindowActivated);
    UpdateCaption();
    UpdateActions();
}

TMainForm::~TMainForm()
{
    // Runs in the body, before members such as fDocument are destroyed, so each child's close
    // handling still finds a whole main form.
    fMdiArea->closeAllSubWindows();
}

// Only the first argument is used. An unknown extension or a file that does not exist leaves the
// constructor's new project in place. The open runs without the save question and without
// committing a child.
void TMainForm::Start(const QStringList& arguments)
{
    fSettings.Read();
    if (!arguments.isEmpty()) {
        // For example, argument "job" in folder /work becomes /work/job.kq8d, which
        // FilterByExtension maps to type 1.
        const QString project = CommandLineProject(arguments.first(), QDir::currentPath());
        const std::optional<int> filter = FilterByExtension(project);
        // A name that does not exist starts a new project without a word; one that is no readable file (a folder)
        // gets the same message as from the recent list.
        if (filter && QFileInfo::exists(project))
            RunCommand([&] { OpenProjectFile(project, *filter); }, false);
    }
    UpdateCaption();
    UpdateActions();
}

TProgramData& TMainForm::Project()
{
    return fDocument->Project();
}

TProjectTables& TMainForm::Tables()
{
    return fDocument->Tables();
}

bool TMainForm::DataChanged() const
{
    return fDocument->DataChanged();
}

void TMainForm::SetDataChanged(bool changed)
{
    fDocument->SetDataChanged(changed);
}

void TMainForm::UpdateCaption()
{
    setWindowTitle(QStringLiteral("BORVIK 2017.8.3 - ") + ProjectDisplayName(ProjectFileName(Project().FileName)));
}

QWidget* TMainForm::Child(TChildKind kind) const
{
    // The array is indexed by the kind's value. The QPointer turns null when its window is
    // destroyed, so a deleted window reads as absent.
    return fChildren[static_cast<size_t>(kind)];
}

// A window is created only while its slot is empty, and an input window is filled from the project
// before it is shown. Either way the window is then brought forward. Null is returned only when
// creation gave none.
QWidget* TMainForm::ShowChild(TChildKind kind)
{
    QPointer<QWidget>& slot = fChildren[static_cast<size_t>(kind)];
    if (!slot) {
        QWidget* window = CreateChild(kind);
        if (!window)
            return nullptr;
        slot = window;
        auto* input = qobject_cast<TInputWindow*>(window);
        if (input)
            input->Load();
        // Any window that is not an input window goes into the area, as does an input window that
        // reports IsMdiChild. The others become tool windows of the main form that delete
        // themselves on close.
        if (!input || input->IsMdiChild()) {
            AddChildWindow(window);
        } else {
            window->setParent(this, Qt::Tool);
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    QWidget* window = slot;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        BringForward(*sub);
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return window;
}

QWidget* TMainForm::CreateChild(TChildKind kind)
{
    switch (kind) {
    case TChildKind::Options: return new TDlgOptions(*this);
    case TChildKind::Block: return Create3DView();
    // Every kind other than Options and Block goes to CreateInputWindow.
    default: return CreateInputWindow(kind, *this);
    }
}

bool TMainForm::CloseChild(TChildKind kind)
{
    QPointer<QWidget>& slot = fChildren[static_cast<size_t>(kind)];
    if (!slot)
        return true;
    auto* sub = qobject_cast<QMdiSubWindow*>(slot->parentWidget());
    // The close goes to the sub window when the child sits in the area, so its frame closes too. A
    // refused close leaves the slot pointing at the still-open window.
    if (!(sub ? sub->close() : slot->close()))
        return false;
    // Clearing the slot here makes the next ShowChild build a fresh window even before the
    // deferred deletion of the closed one.
    slot = nullptr;
    return true;
}

QMdiSubWindow* TMainForm::AddChildWindow(QWidget* widget)
{
    QMdiSubWindow* sub = fMdiArea->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* input = qobject_cast<TInputWindow*>(widget)) {
        // Input windows get a title, a system menu and a close button, and a maximize button only
        // when resizable. adjustSize runs after the flags so the frame fits the widget.
        const Qt::WindowFlags frame = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        sub->setWindowFlags(input->IsResizable() ? frame | Qt::WindowMaximizeButtonHint : frame);
        sub->adjustSize();
        if (!input->IsResizable())
            TFixedFrame::Install(*sub);
    }
    sub->setWindowTitle(widget->windowTitle());
    // The sub window's title follows every later change of the widget's title.
    connect(widget, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    widget->show();
    sub->show();
    KeepInside(*sub);
    return sub;
}

// Runs on every activation change. When windows switch, the previous input window stores first.
// Reactivating the same window, or activating none, only refreshes the plot menu.
void TMainForm::SubWindowActivated(QMdiSubWindow* window)
{
    UpdatePlotMenu();
    // With the last window closed the area has nothing to scroll to: it goes back to its origin and its scroll
    // bars go.
    if (!window && fMdiArea->subWindowList().isEmpty()) {
        fMdiArea->horizontalScrollBar()->setValue(0);
        fMdiArea->verticalScrollBar()->setValue(0);
    }
    if (!window || window == fActiveChild)
        return;
    if (fActiveChild) {
        auto* previous = qobject_cast<TInputWindow*>(fActiveChild->widget());
        if (previous && !previous->Store()) {
            // Pushing activation back re-enters this slot with fActiveChild, which returns early
            // because it equals fActiveChild. The new window is never loaded.
            fMdiArea->setActiveSubWindow(fActiveChild);
            return;
        }
    }
    fActiveChild = window;
    if (auto* input = qobject_cast<TInputWindow*>(window->widget()))
        input->Load();
    UpdateActions();
}

bool TMainForm::DeactivateActiveChild()
{
    // Only the tool-window input that currently is the active window is asked to store. Then the
    // area's active child is checked, and a child that is not an input window counts as committed.
    for (const QPointer<QWidget>& child : fChildren) {
        auto* input = qobject_cast<TInputWindow*>(child.data());
        if (input && !input->IsMdiChild() && input->isActiveWindow() && !input->Store())
            return false;
    }
    if (!fActiveChild)
        return true;
    auto* input = qobject_cast<TInputWindow*>(fActiveChild->widget());
    return !input || input->Store();
}

bool TMainForm::HideAll()
{
    // Closing stops at the first refusal: earlier windows stay closed, the rest stay open, and the
    // slots and plot map are left as they were.
    for (QMdiSubWindow* sub : fMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (!sub->close())
            return false;
    // The windows of their own beside the main window (the run options) are no child windows: they stay open.
    for (QPointer<QWidget>& child : fChildren)
        if (child && qobject_cast<QMdiSubWindow*>(child->parentWidget()))
            child = nullptr;
    fPlotWindows.clear();
    fActiveChild = nullptr;
    return true;
}

void TMainForm::ReloadInputWindows()
{
    for (const QPointer<QWidget>& child : fChildren)
        if (auto* input = qobject_cast<TInputWindow*>(child.data()))
            input->Load();
}

void TMainForm::RunCommand(const std::function<void()>& command, bool commitFirst)
{
    // Nested or repeated calls are dropped silently, for example a second drop while a message box
    // is open.
    if (fInCommand)
        return;
    fInCommand = true;
    try {
        if (!commitFirst || DeactivateActiveChild())
            command();
    } catch (const std::exception& e) {
        fDialogs.Information(this, QString::fromStdString(e.what()));
    }
    // The flag is cleared and the menus are refreshed whether the command ran, was refused, or
    // threw a std::exception.
    fInCommand = false;
    UpdateActions();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The steps run in order: commit the active input, ask the save question, write the settings,
    // then close the children. A refusal at any stage keeps the window open.
    if (fInCommand || !DeactivateActiveChild()) {
        event->ignore();
        return;
    }
    bool allowed = false;
    // An exception while saving is shown by RunCommand and leaves allowed false, so the close is
    // cancelled.
    RunCommand([&] { allowed = QuerySaveChanges(); }, false);
    if (!allowed) {
        event->ignore();
        return;
    }
    fSettings.Write();
    if (!HideAll()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here; the file type is checked only on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    DropFiles(event->mimeData()->urls());
}

void TMainForm::DropFiles(const QList<QUrl>& urls)
{
    // Only the first URL is considered, and only when it is a local .kq8d or .kqd file.
    // OpenProject then asks the save question.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString file = urls.first().toLocalFile();
    const std::optional<int> filter = FilterByExtension(file);
    if (!filter)
        return;
    RunCommand([&] { OpenProject(file, *filter); });
}

// Minimized windows go left to right from the viewport's bottom-left corner and wrap to the row
// above. For example, with a 500 x 400 viewport and 200 x 30 icons, they go to (0,370), then
// (200,370), and the third wraps to (0,340).
void TMainForm::ArrangeIcons()
{
    int x = 0;
    int y = fMdiArea->viewport()->height();
    for (QMdiSubWindow* window : fMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // The x > 0 test keeps the first icon of a row in that row even when it is wider than the
        // viewport.
        if (x > 0 && x + size.width() > fMdiArea->viewport()->width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height());
        x += size.width();
    }
}

void TMainForm::FillWindowMenu()
{
    QMenu& menu = *fActions->WindowMenu;
    // Earlier items, separator included, are removed and deleted first, so the menu's fixed
    // actions remain.
    for (QAction* item : fWindowItems)
        menu.removeAction(item);
    qDeleteAll(fWindowItems);
    fWindowItems.clear();
    const QList<QMdiSubWindow*> windows = fMdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    fWindowItems.append(menu.addSeparator());
    for (int i = 0; i < windows.size() && i < kWindowMenuItems; ++i) {
        // A guarded pointer: choosing an item whose window has closed since does nothing.
        QPointer<QMdiSubWindow> window = windows[i];
        QAction* item = menu.addAction(window->windowTitle());
        connect(item, &QAction::triggered, this, [this, window] {
            if (window)
                BringForward(*window);
        });
        fWindowItems.append(item);
    }
}

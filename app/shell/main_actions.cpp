/*
 * Builds the main window's menus and tool bar, and keeps every action so other code can enable,
 * check or relabel it. Menu commands run through TMainForm::RunCommand. File, Data, Computation
 * and Help commit the active child when opened, Graphics and Show 3D View only refresh states, and
 * Window fills its list. The tool bar is built last because it reuses the menu and 3D actions, so
 * a button and its menu item share one state.
 */
#include "main_actions.h"

#include "main_form.h"
#include "result_plots.h"
#include "tool_icons.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Makes a menu action whose trigger hands the command to RunCommand. The command is copied into
// the lambda, and an empty shortcut sets none.
QAction* Item(QMenu* menu, const QString& caption, TMainForm& main, std::function<void()> command,
              const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, &main, [&main, command] { main.RunCommand(command); });
    return action;
}

// A checkable Item in an action group. QActionGroup is exclusive by default, so checking one item
// unchecks the others in its group.
QAction* Radio(QMenu* menu, QActionGroup* group, const QString& caption, TMainForm& main,
               std::function<void()> command)
{
    QAction* action = Item(menu, caption, main, std::move(command));
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

// A menu that commits the active child and refreshes every state when it opens.
QMenu* CommittingMenu(TMainForm& main, const QString& title)
{
    QMenu* menu = main.menuBar()->addMenu(title);
    QObject::connect(menu, &QMenu::aboutToShow, &main, [&main] {
        // Deactivation comes first, so the active input window stores its edits before
        // UpdateActions reads the project.
        main.DeactivateActiveChild();
        main.UpdateActions();
    });
    return menu;
}

// Like CommittingMenu but without deactivating, so opening this menu leaves the active child as it
// is.
QMenu* UpdatingMenu(TMainForm& main, const QString& title)
{
    QMenu* menu = main.menuBar()->addMenu(title);
    QObject::connect(menu, &QMenu::aboutToShow, &main, [&main] { main.UpdateActions(); });
    return menu;
}

// One Graphics item: its caption and a pointer to the TResultPlots member it shows. The menu and
// PlotOfItem both read plots from this one table.
struct TPlotItem {
    const char* caption;
    TGraphPlot TResultPlots::*plot;
};

// The Graphics menu's plot items in menu order; a separator follows the items marked in kGroupEnds.
const TPlotItem kPlotItems[kGraphicsPlotItems] = {
    {"Ultimate &Skin Friction vs Depth", &TResultPlots::pltSkin},
    {"Ultimate &Tip Resistance vs Depth", &TResultPlots::pltTip},
    {"Ultimate Total &Capacity vs Depth", &TResultPlots::pltTotal},
    {"C&ombined Plots vs Depth (initial diameter)", &TResultPlots::pltCombine},
    {"ASD/LRFD Skin Friction vs Depth ", &TResultPlots::FSpltSkin},
    {"ASD/LRFD Tip Resistance vs Depth ", &TResultPlots::FSpltTip},
    {"ASD/LRFD Total Capacity vs Depth", &TResultPlots::FSpltTotal},
    {"Combined Plots vs Depth (initial diameter)", &TResultPlots::pltCombineD},
    {"Axial Load vs Settlement (averaged)", &TResultPlots::pltAxial},
    {"Axial Load vs Settlement (upper bound)", &TResultPlots::pltUpper},
    {"Axial Load vs Settlement (lower bound)", &TResultPlots::pltLower},
    {"Combined Plots of Load vs Settlement (initial diameter)", &TResultPlots::pltCombinedSettle},
    {"t-z curves (averaged, initial diameter)", &TResultPlots::pltTz},
    {"Q-w curves (averaged)", &TResultPlots::pltQw},
    {"Additional t-z curves (averaged, initial diameter)", &TResultPlots::pltTzAdd},
};
// Items 3, 7 and 11 close their groups, giving three groups of four and a last group of three. The
// combined plots sit at these ends, matching kCombinedDepthItems and kCombinedSettlementItem.
constexpr int kGroupEnds[] = {3, 7, 11};

} // namespace

// Order matters: BuildToolBar reuses actions from the File, Data and Computation menus and the 3D
// actions, so they must exist before it runs.
TMainActions::TMainActions(TMainForm& main)
{
    BuildFileMenu(main);
    BuildDataMenu(main);
    BuildComputationMenu(main);
    BuildGraphicsMenu(main);
    BuildWindowMenu(main);
    Build3DMenu(main);
    BuildHelpMenu(main);
    BuildToolBar(main);
}

void TMainActions::BuildFileMenu(TMainForm& main)
{
    QMenu* menu = CommittingMenu(main, "&File");
    FileNew = Item(menu, "&New", main, [&main] { main.FileNew(); }, QKeySequence("Ctrl+N"));
    FileOpen = Item(menu, "&Open...", main, [&main] { main.FileOpen(); }, QKeySequence("Ctrl+O"));
    FileSave = Item(menu, "&Save", main, [&main] { main.FileSave(); }, QKeySequence("Ctrl+S"));
    FileSaveAs = Item(menu, "Save &As...", main, [&main] { main.FileSaveAs(); });
    menu->addSeparator();
    // Recent-file items start with empty captions, and each captures its own index, 0 to 9, for
    // OpenRecent.
    for (int i = 0; i < kRecentFileCount; ++i)
        RecentFiles[static_cast<size_t>(i)] = Item(menu, QString(), main, [&main, i] { main.OpenRecent(i); });
    RecentSeparator = menu->addSeparator();
    FileExit = menu->addAction("E&xit");
    // Exit closes the main window directly instead of going through RunCommand.
    QObject::connect(FileExit, &QAction::triggered, &main, &QWidget::close);
}

void TMainActions::BuildDataMenu(TMainForm& main)
{
    QMenu* menu = CommittingMenu(main, "Da&ta");
    DataTitle = Item(menu, "&Title", main, [&main] { main.ShowChild(TChildKind::Title); });
    UnitsMenu = menu->addMenu("&Units");
    // Each action group is parented to its submenu, which owns and frees it.
    auto* units = new QActionGroup(UnitsMenu);
    UnitsEnglish = Radio(UnitsMenu, units, "&English Units (lbs, ft, in)", main, [&main] { main.SetUnits(1); });
    UnitsSI = Radio(UnitsMenu, units, "&SI Units (kN, m)", main, [&main] { main.SetUnits(2); });
    DesignMethodMenu = menu->addMenu("Design Method (ASD or LRFD)");
    auto* methods = new QActionGroup(DesignMethodMenu);
    // ASD passes 2 and LRFD passes 1, the reverse of their menu order; the computation methods
    // below likewise pass 2 for shaft length and 1 for design load.
    MethodAsd = Radio(DesignMethodMenu, methods, "ASD (Allowable Stress Design)", main,
                      [&main] { main.SetDesignMethod(2); });
    MethodLrfd = Radio(DesignMethodMenu, methods, "LRFD (Load Resistance Factor Design)", main,
                       [&main] { main.SetDesignMethod(1); });
    menu->addSeparator();
    PileProperties = Item(menu, "&Drilled-Shaft Properties", main, [&main] { main.ShowChild(TChildKind::ShaftProps); });
    SoilLayers = Item(menu, "Soil &Layer Data", main, [&main] { main.ShowChild(TChildKind::SoilLayers); });
    SafetyFactor = Item(menu, "&Factor of Safety (Allowable Stress Design)", main,
                        [&main] { main.ShowChild(TChildKind::SafetyFactor); });
    CompMethodsMenu = menu->addMenu("&Computation Methods");
    auto* compMethods = new QActionGroup(CompMethodsMenu);
    ShaftLength = Radio(CompMethodsMenu, compMethods, "Specify the shaft length", main,
                        [&main] { main.SetComputationMethod(2); });
    ShaftLoad = Radio(CompMethodsMenu, compMethods, "Specify the design load", main,
                      [&main] { main.SetComputationMethod(1); });
    WaterTable = Item(menu, "&Water Table", main, [&main] { main.ShowChild(TChildKind::WaterTable); });
    menu->addSeparator();
    VaryLength = Item(menu, "Evaluate Multiple Shaft Lengths", main, [&main] { main.ShowChild(TChildKind::VaryLength); });
    VaryLength->setCheckable(true);
    DesignCharts = Item(menu, "ASD/LRFD Design Charts", main, [&main] { main.ShowChild(TChildKind::DesignCharts); });
    DesignCharts->setCheckable(true);
    menu->addSeparator();
    ControlOptions = Item(menu, "Control &Options...", main, [&main] { main.ShowChild(TChildKind::Options); });
}

void TMainActions::BuildComputationMenu(TMainForm& main)
{
    QMenu* menu = CommittingMenu(main, "&Computation");
    CompRun = Item(menu, "&Run Analysis", main, [&main] { main.CompRun(); });
    menu->addSeparator();
    // One command opens the project's text files, told apart by the suffix passed; the input text
    // uses an empty suffix.
    CompInput = Item(menu, "Edit I&nput Text", main, [&main] { main.EditResultText(""); });
    CompKernel = Item(menu, "Edit &Processor-Run Notes", main, [&main] { main.EditResultText(".kq8r"); });
    CompOutput = Item(menu, "Edit &Output Text", main, [&main] { main.EditResultText(".kq8o"); });
    menu->addSeparator();
    ViewSoil = Item(menu, "&View Shaft Elevation", main, [&main] { main.ShowChild(TChildKind::SideView); });
    View3D = Item(menu, "3D View", main, [&main] { main.Open3DView(); });
}

void TMainActions::BuildGraphicsMenu(TMainForm& main)
{
    GraphicsMenu = UpdatingMenu(main, "&Graphics");
    for (int i = 0; i < kGraphicsPlotItems; ++i) {
        const TPlotItem& item = kPlotItems[i];
        PlotItems[static_cast<size_t>(i)] =
            Item(GraphicsMenu, item.caption, main, [&main, item] { main.ShowPlot(main.Plots().*item.plot); });
        for (int end : kGroupEnds)
            if (i == end)
                GraphicsMenu->addSeparator();
    }
    // ChartSeparator is kept with the chart items; those items are captioned "Design Chart 1" to
    // "Design Chart 10" from n + 1.
    ChartSeparator = GraphicsMenu->addSeparator();
    for (int n = 0; n < kDesignChartItems; ++n)
        ChartItems[static_cast<size_t>(n)] = Item(GraphicsMenu, QStringLiteral("Design Chart %1").arg(n + 1), main,
                                                  [&main, n] { main.ShowPlot(main.Plots().Chart(n)); });
    GraphicsMenu->addSeparator();
    ExportExcel = Item(GraphicsMenu, "Export Plots to Excel", main, [&main] { main.ExportPlots(); });
}

void TMainActions::BuildWindowMenu(TMainForm& main)
{
    // The Window menu neither commits nor refreshes states; when it opens, only FillWindowMenu
    // updates it.
    WindowMenu = main.menuBar()->addMenu("&Window");
    WindowCascade = Item(WindowMenu, "&Cascade", main, [&main] { main.CascadeChildren(); });
    WindowArrange = Item(WindowMenu, "&Arrange Icons", main, [&main] { main.ArrangeIcons(); });
    QObject::connect(WindowMenu, &QMenu::aboutToShow, &main, [&main] { main.FillWindowMenu(); });
}

void TMainActions::Build3DMenu(TMainForm& main)
{
    Show3DMenu = main.menuBar()->addMenu("Show 3D View");
    Show3DMenuAction = Show3DMenu->menuAction();
    QObject::connect(Show3DMenu, &QMenu::aboutToShow, &main, [&main] { main.UpdateActions(); });
    // Each toggle is a checkable item whose trigger passes its option, captured by value, to
    // Toggle3DOption.
    auto toggle = [&](const QString& caption, TView3DOption option) {
        QAction* action = Item(Show3DMenu, caption, main, [&main, option] { main.Toggle3DOption(option); });
        action->setCheckable(true);
        return action;
    };
    ShowShaft = toggle("Shaft", TView3DOption::Shaft);
    ShowWaterLevel = toggle("Water Level", TView3DOption::WaterLevel);
    ShowSoilLayers = toggle("Soil Layers", TView3DOption::SoilLayers);
    ShowLayerLabels = toggle("Layer Labels", TView3DOption::LayerLabels);
    ShowLayerDepths = toggle("Layer Depths", TView3DOption::LayerDepths);
    ShowGlobalAxes = toggle("Global Axes", TView3DOption::GlobalAxes);
    ShowCombinedPlots = Item(Show3DMenu, "Combined Plots", main, [&main] { main.Show3DCombinedPlots(); });
    ShowCombinedPlots->setCheckable(true);

    // The mouse-mode group is parented to the main window and its actions join no menu; in this
    // file they reach the tool bar only through View3DButtons.
    MouseModes = new QActionGroup(&main);
    const char* modes[] = {"Panning", "Zooming", "Rotating", "Zoom Window"};
    for (int i = 0; i < 4; ++i) {
        QAction* action = new QAction(ToolIcon(modes[i]), modes[i], &main);
        action->setCheckable(true);
        MouseModes->addAction(action);
        // Modes are passed as 1 to 4: panning 1, zooming 2, rotating 3 and zoom window 4.
        QObject::connect(action, &QAction::triggered, &main, [&main, i] { main.Set3DMouseMode(i + 1); });
        MouseMode[static_cast<size_t>(i)] = action;
    }
    // Panning starts checked; the exclusive group then keeps exactly one mode checked.
    MouseMode[0]->setChecked(true);
    auto button = [&](const QString& hint, std::function<void()> command) {
        QAction* action = new QAction(ToolIcon(hint), hint, &main);
        // These buttons call RunCommand with false as its second argument, unlike every Item.
        QObject::connect(action, &QAction::triggered, &main, [&main, command] { main.RunCommand(command, false); });
        return action;
    };
    // The two factors are near reciprocals: 1.4142 × 0.70711356 ≈ 1.0000, so a zoom in followed by
    // a zoom out returns close to the starting scale.
    ZoomIn = button("Zoom In", [&main] { main.Zoom3D(1.4142); });
    ZoomOut = button("Zoom Out", [&main] { main.Zoom3D(0.7071135624381276); });
    RestartView = button("Restart View", [&main] { main.Restart3DView(); });
}

void TMainActions::BuildHelpMenu(TMainForm& main)
{
    QMenu* menu = CommittingMenu(main, "&Help");
    HelpUser = Item(menu, "&User's Manual", main, [&main] { main.OpenManual(kUsersManual); });
    HelpTechnical = Item(menu, "&Technical Manual", main, [&main] { main.OpenManual(kTechnicalManual); });
    menu->addSeparator();
    HelpAbout = Item(menu, "&About...", main, [&main] { main.ShowAbout(); });
    HelpUpdates = Item(menu, "&Check for Updates", main, [&main] { main.CheckForUpdates(); });
}

void TMainActions::BuildToolBar(TMainForm& main)
{
    ToolBar = main.addToolBar("Tools");
    // The object name lets QMainWindow::saveState and restoreState identify the tool bar.
    ToolBar->setObjectName("Tools");
    ToolBar->setIconSize(QSize(20, 20));
    ToolBar->setMovable(false);
    // A shared action gets an icon looked up by the hint and the hint as its tool tip, then is
    // added to the bar; its text stays the menu caption.
    auto button = [&](QAction* action, const QString& hint) {
        action->setIcon(ToolIcon(hint));
        action->setToolTip(hint);
        ToolBar->addAction(action);
    };
    // Tool-bar-only result actions go through RunCommand like menu items and start disabled;
    // nothing in this file enables them.
    auto resultButton = [&](const QString& hint, std::function<void()> command) {
        QAction* action = new QAction(hint, &main);
        QObject::connect(action, &QAction::triggered, &main, [&main, command] { main.RunCommand(command); });
        button(action, hint);
        action->setEnabled(false);
        return action;
    };
    button(FileNew, "New File");
    button(FileOpen, "Open File");
    button(FileSave, "Save File");
    ToolBar->addSeparator();
    button(DataTitle, "Title");
    button(PileProperties, "Drilled Shaft Properties");
    button(SoilLayers, "Soil Layer Data");
    button(SafetyFactor, "Factor of Safety (ASD)");
    ToolBar->addSeparator();
    button(CompRun, "Run Data File");
    ViewOutput = resultButton("View Output", [&main] { main.EditResultText(".kq8o"); });
    button(ViewSoil, "View Soil Profile");
    button(View3D, "3D View");
    ToolBar->addSeparator();
    CombinedUltimate = resultButton("Combined Plot (Ultimate)", [&main] { main.ShowPlot(main.Plots().pltCombine); });
    CombinedDesign = resultButton("Combined Plot (LRFD/ASD)", [&main] { main.ShowPlot(main.Plots().pltCombineD); });
    LoadSettlement = resultButton("Load vs. Settlement", [&main] { main.ShowPlot(main.Plots().pltAxial); });
    TzCurves = resultButton("t-z curves", [&main] { main.ShowPlot(main.Plots().pltTz); });
    QwCurves = resultButton("Q-w curves", [&main] { main.ShowPlot(main.Plots().pltQw); });
    ToolBar->addSeparator();
    // Each 3D button's text is the same name used to look up its icon in Build3DMenu, so the same
    // icon is found again.
    for (QAction* action : View3DButtons())
        button(action, action->text());
}

TGraphPlot& TMainActions::PlotOfItem(TResultPlots& plots, int index)
{
    // Reads the same kPlotItems table that built the menu, so index i gives the plot of
    // PlotItems[i].
    return plots.*kPlotItems[index].plot;
}

QList<QAction*> TMainActions::View3DButtons() const
{
    // Meaningful only after Build3DMenu has created these actions, as it has by the time
    // BuildToolBar calls this.
    return {MouseMode[0], MouseMode[1], MouseMode[2], MouseMode[3], ZoomIn, ZoomOut, RestartView};
}

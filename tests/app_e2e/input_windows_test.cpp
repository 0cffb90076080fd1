/*
 * Exercises the program's input windows through the window system on the sand sample, with the
 * main window active. It checks that the soil-layer editor relays itself out after design-method
 * and unit switches and that the header drawn on screen matches what the header renders. It also
 * checks that a single click into a child window while another is active reaches the entry, layer
 * button or type list under the pointer. RealClick and RealType deliver input to the top-level
 * window handle, so activation follows the same path as with a real mouse. The data-driven test
 * pairs each window kind with a function that picks one entry out of that window.
 */
#include "control_options.h"
#include "data_edit.h"
#include "loading_windows.h"
#include "main_actions.h"
#include "property_windows.h"
#include "real_windows.h"
#include "soil_layer_editor.h"
#include "soil_parameter_dialog.h"
#include "title_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace {

// An entry of a window of type W, picked by `pick`.
template <class W, class Pick>
std::function<QLineEdit*(QWidget&)> EntryOf(Pick pick)
{
    // The cast to a reference throws std::bad_cast if the window is not a W.
    return [pick](QWidget& window) -> QLineEdit* { return pick(dynamic_cast<W&>(window)); };
}

// Whether a widget lies wholly inside the visible part of its child window's frame.
bool WhollyShown(QWidget& widget, QMdiSubWindow& frame)
{
    // contentsRect leaves out the frame's margins, and the widget's rectangle is mapped into the
    // frame's coordinates so the two can be compared.
    const QRect shown = frame.contentsRect();
    const QRect at(widget.mapTo(&frame, QPoint(0, 0)), widget.size());
    return shown.contains(at);
}

// The frame size of the soil-layer editor when opened afresh in the project's present state.
QSize FreshEditorSize(TActiveMainForm& f)
{
    // A refused close yields an empty size, which never equals a real frame size, so the caller's
    // comparison fails.
    if (!f.form->CloseChild(TChildKind::SoilLayers))
        return {};
    f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    // Lets the reopened editor finish its layout before its frame is measured.
    QApplication::processEvents();
    return f.Frame(TChildKind::SoilLayers).size();
}

} // namespace

class TestRealWindows : public QObject {
    Q_OBJECT

private slots:
    void soilLayersFollowSwitchesWhileOpen();
    void lrfdHeadingsDrawnWhileTheEditorIsActive();
    void firstClickActsInEveryInputWindow_data();
    void firstClickActsInEveryInputWindow();
    void firstClickOnALayerButton();
    // With another window active, one click on a layer's soil-type list opens the list.
    void firstClickOnATypeList();
};

// A design-method or unit switch with the editor open lays it out as if it had been opened afresh.
void TestRealWindows::soilLayersFollowSwitchesWhileOpen()
{
    TActiveMainForm f("sand.kq8d");
    TMainActions& a = f.form->Actions();
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    QMdiSubWindow& frame = f.Frame(TChildKind::SoilLayers);
    QApplication::processEvents();
    // Size under the starting design method; switching back to ASD later must restore exactly this
    // size.
    const QSize asd = frame.size();

    a.MethodLrfd->trigger();
    // LRFD adds two columns to the five of ASD.
    QCOMPARE(editor.LayerGrid->columnCount(), 7);
    QTRY_VERIFY(frame.width() > asd.width());
    QVERIFY(WhollyShown(*editor.Button1, frame));
    // Layer 2's entry in column 6, the last LRFD column, must not be clipped by the widened frame.
    QVERIFY(WhollyShown(*editor.Entry(2, 6), frame));
    SavePicture(frame, "soil_layers_switched_to_lrfd");
    const QSize lrfd = frame.size();
    // FreshEditorSize closes the editor, so `editor` and `frame` must not be used after this line;
    // the editor is opened again below.
    QCOMPARE(FreshEditorSize(f), lrfd);

    auto& again = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    QMdiSubWindow& againFrame = f.Frame(TChildKind::SoilLayers);
    a.MethodAsd->trigger();
    QCOMPARE(again.LayerGrid->columnCount(), 5);
    // QTRY_COMPARE is used because the resize may arrive after the trigger returns.
    QTRY_COMPARE(againFrame.size(), asd);

    a.UnitsSI->trigger();
    QApplication::processEvents();
    const QSize si = againFrame.size();
    QVERIFY(WhollyShown(*again.Button1, againFrame));
    QCOMPARE(FreshEditorSize(f), si);
    // Restores English units for the rest of the run.
    a.UnitsEnglish->trigger();
}

// Data > Design Method > LRFD chosen with the soil-layer editor active: the screen shows every heading as the
// header draws it, inside the widened grid.
void TestRealWindows::lrfdHeadingsDrawnWhileTheEditorIsActive()
{
    TActiveMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    QTRY_COMPARE(f.ActiveChild(), &editor);
    TMainActions& a = f.form->Actions();
    QMenuBar& bar = *f.form->menuBar();
    // The Data menu is found as the widget that owns the Design Method submenu.
    auto& data = *qobject_cast<QMenu*>(a.DesignMethodMenu->parentWidget());
    RealClick(bar, bar.actionGeometry(data.menuAction()));
    ClickMenuItem(data, a.DesignMethodMenu->menuAction());
    ClickMenuItem(*a.DesignMethodMenu, a.MethodLrfd);
    QTRY_COMPARE(editor.LayerGrid->columnCount(), 7);
    // Picking the item through real menu clicks must leave the editor active.
    QCOMPARE(f.ActiveChild(), &editor);

    QHeaderView& header = *editor.LayerGrid->horizontalHeader();
    // Columns 5 and 6 are the ones LRFD adds; each must end inside the visible header.
    for (int column = 5; column < 7; ++column)
        QVERIFY(header.sectionViewportPosition(column) + header.sectionSize(column) <= header.viewport()->width());
    // Gives the repaint time to reach the screen before it is grabbed.
    QTest::qWait(200);
    // Both images are converted to RGB32 so their pixel values are directly comparable.
    const QImage drawn = header.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = header.mapToGlobal(QPoint(0, 0));
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, at.x(), at.y(), header.width(), header.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    for (int column = 0; column < 7; ++column) {
        // Counts, within one column, the pixels where the screen differs from the header's own
        // rendering.
        int differing = 0;
        const int left = header.sectionViewportPosition(column);
        for (int x = left; x < left + header.sectionSize(column); ++x)
            for (int y = 0; y < shown.height(); ++y)
                differing += shown.pixel(x, y) != drawn.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(QString("heading %1: %2 pixels differ").arg(column).arg(differing)));
    }
    SaveScreenPicture(f.Frame(TChildKind::SoilLayers), "soil_layers_lrfd_chosen_while_active");
}

void TestRealWindows::firstClickActsInEveryInputWindow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::function<QLineEdit*(QWidget&)>>("entry");
    using K = TChildKind;
    const auto row = [](const char* name, K kind, std::function<QLineEdit*(QWidget&)> entry) {
        QTest::newRow(name) << static_cast<int>(kind) << entry;
    };
    // In each row, the first argument names the row, the second is the window to open and the
    // lambda picks the entry to click in it.
    row("depth cell", K::SoilLayers, EntryOf<TDlgSoilLayers>([](auto& w) { return w.Entry(1, 2); }));
    row("limit cell", K::SoilLayers, EntryOf<TDlgSoilLayers>([](auto& w) { return w.Entry(2, 4); }));
    row("title", K::Title, EntryOf<TdlgTitle>([](auto& w) { return w.TitleMemo; }));
    row("shaft", K::ShaftProps, EntryOf<TfrmShaftpeneta>([](auto& w) { return &w.Entry(2); }));
    row("shaft length", K::ShaftLength, EntryOf<TfrmPenetration>([](auto& w) { return &w.MainEntry(); }));
    row("water table", K::WaterTable, EntryOf<TfrmWaterDepth>([](auto& w) { return &w.Entry(0); }));
    row("safety", K::SafetyFactor, EntryOf<TfrmSafetyFactor>([](auto& w) { return &w.Entry(1); }));
    row("options", K::Options, EntryOf<TDlgOptions>([](auto& w) { return w.DataEdit1; }));
}

// With another input window active, one click in an entry of a window puts the typed text there.
void TestRealWindows::firstClickActsInEveryInputWindow()
{
    QFETCH(int, kind);
    QFETCH(std::function<QLineEdit*(QWidget&)>, entry);
    TActiveMainForm f("sand.kq8d");
    const auto target = static_cast<TChildKind>(kind);
    QWidget* window = f.form->ShowChild(target);
    // The other window must differ from the target; Title stands in when the target is the
    // water-table window itself.
    const TChildKind other = target == TChildKind::WaterTable ? TChildKind::Title : TChildKind::WaterTable;
    f.form->ShowChild(other);
    // Moves the other window's top-left to the target's bottom-right, so it does not cover the
    // target's entries.
    f.Frame(other).move(f.Frame(target).geometry().bottomRight());
    QTRY_COMPARE(f.ActiveChild(), f.form->Child(other));

    RealClick(*entry(*window));
    QCOMPARE(f.ActiveChild(), window);
    QLineEdit* edit = entry(*window);
    QCOMPARE(QApplication::focusWidget(), edit);
    // Selecting everything first makes the typed "7" replace the old text, so the text is exactly
    // "7".
    edit->selectAll();
    RealType(*edit, "7");
    QCOMPARE(edit->text(), QString("7"));
}

// With another window active, one click on a layer's button opens its parameters.
void TestRealWindows::firstClickOnALayerButton()
{
    TActiveMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    f.Frame(TChildKind::WaterTable).move(f.Frame(TChildKind::SoilLayers).geometry().bottomRight());
    QString opened;
    // Instead of running the modal dialog, records its title and rejects it, so the test is not
    // blocked.
    f.dialogs.exec = [&](QDialog& dialog) {
        opened = dialog.windowTitle();
        return QDialog::Rejected;
    };
    RealClick(*editor.LayerButton(1));
    // LayerButton(1) is the second layer's button, whose dialog is titled "Data for Layer 2".
    QCOMPARE(opened, QString("Data for Layer 2"));
}

void TestRealWindows::firstClickOnATypeList()
{
    TActiveMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    f.Frame(TChildKind::WaterTable).move(f.Frame(TChildKind::SoilLayers).geometry().bottomRight());
    // The type list of the layer at index 2.
    QComboBox& list = *editor.TypeList(2);
    RealClick(list);
    QTRY_VERIFY(list.view()->isVisible());
    // Closes the popup so it is not left open when the test ends.
    list.hidePopup();
}

QTEST_MAIN(TestRealWindows)
#include "input_windows_test.moc"

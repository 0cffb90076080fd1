#include "control_options.h"
#include "data_edit.h"
#include "expression_messages.h"
#include "grid_table.h"
#include "main_actions.h"
#include "message_box_closer.h"
#include "program_data.h"
#include "project_tables.h"
#include "property_windows.h"
#include "real_windows.h"
#include "run_option_windows.h"
#include "soil_layer_editor.h"
#include "soil_parameter_dialog.h"
#include "soil_types.h"
#include "table_form.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace {

const QStringList kNotANumber{QString::fromStdString(ExpressionMessage::kInvalidCharacters).replace('\r', '\n')};

// What the user sees after a key that leaves a refused entry: the boxes, the entry with the focus and its selection.
struct TAfterKey {
    QStringList boxes;
    QLineEdit* focus;
    QString selected;
};

// Presses a key, real, in the window, closing the boxes that follow.
TAfterKey PressKey(QWidget& window, Qt::Key key)
{
    TMessageBoxCloser closer;
    RealKey(window, key);
    QTest::qWait(100);
    auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return {closer.Texts(), focus, focus ? focus->selectedText() : QString()};
}

// Replaces the whole text of the entry that has the focus, with real keys.
void Retype(QWidget& window, const QString& text)
{
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    RealType(window, text);
}

// Runs `act` in the modal window that `open` shows, once it is active; `act` closes it.
void InModalWindow(const std::function<void()>& open, const std::function<void(QWidget&)>& act)
{
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (acted || !modal || !modal->isActiveWindow())
            return;
        acted = true;
        act(*modal);
    });
    poll.start(20);
    open();
    QVERIFY(acted);
}

QWidget& RunButton(TActiveMainForm& f)
{
    return *f.form->Actions().ToolBar->widgetForAction(f.form->Actions().CompRun);
}

// The texts of the soil-layer editor's entries.
QStringList EntryTexts(const TDlgSoilLayers& editor)
{
    QStringList texts;
    for (int layer = 0; layer < editor.LayerGrid->rowCount(); ++layer)
        for (int column = 2; column < editor.LayerGrid->columnCount(); ++column)
            texts << editor.Entry(layer, column)->text();
    return texts;
}

} // namespace

class TestRefusedCells : public QObject {
    Q_OBJECT

private slots:
    void leavingKeyKeepsTheRefusedEntry_data();
    void leavingKeyKeepsTheRefusedEntry();
    void tabKeepsTheRefusedEntryOfAModalWindow_data();
    void tabKeepsTheRefusedEntryOfAModalWindow();
    void firstClickOnACommandShowsTheRefusal();
    void refusedSettlementKeepsItsCell();
};

void TestRefusedCells::leavingKeyKeepsTheRefusedEntry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    const auto layers = static_cast<int>(TChildKind::SoilLayers);
    QTest::newRow("layer depth, Tab") << layers << 0 << 2 << int(Qt::Key_Tab);
    QTest::newRow("layer limit, Shift+Tab") << layers << 1 << 3 << int(Qt::Key_Backtab);
    QTest::newRow("layer depth, Down") << layers << 1 << 2 << int(Qt::Key_Down);
    QTest::newRow("shaft diameter, Tab") << static_cast<int>(TChildKind::ShaftProps) << 0 << 1 << int(Qt::Key_Tab);
}

// "abc" typed into an entry and left by a key: one box, then the entry has the focus with "abc" selected and
// the other entries keep their texts, as often as the key is pressed; a number then leaves by the same key.
void TestRefusedCells::leavingKeyKeepsTheRefusedEntry()
{
    QFETCH(int, kind);
    QFETCH(int, layer);
    QFETCH(int, column);
    QFETCH(int, key);
    TActiveMainForm f("sand.kq8d");
    QWidget* window = f.form->ShowChild(static_cast<TChildKind>(kind));
    auto* editor = qobject_cast<TDlgSoilLayers*>(window);
    TDataEdit& entry = editor ? *editor->Entry(layer, column) : qobject_cast<TfrmShaftpeneta*>(window)->Entry(column);
    const QStringList before = editor ? EntryTexts(*editor) : QStringList();
    RealClick(entry);
    Retype(*window->window(), "abc");
    for (int time = 0; time < 2; ++time) {
        const TAfterKey after = PressKey(*window->window(), static_cast<Qt::Key>(key));
        QCOMPARE(after.boxes, kNotANumber);
        QCOMPARE(after.focus, &entry);
        QCOMPARE(after.selected, QString("abc"));
    }
    if (editor) {
        QStringList expected = before;
        expected[layer * (editor->LayerGrid->columnCount() - 2) + column - 2] = "abc";
        QCOMPARE(EntryTexts(*editor), expected);
    }
    Retype(*window->window(), "12");
    const TAfterKey after = PressKey(*window->window(), static_cast<Qt::Key>(key));
    QVERIFY(after.boxes.isEmpty());
    QVERIFY(after.focus != &entry);
}

void TestRefusedCells::tabKeepsTheRefusedEntryOfAModalWindow_data()
{
    QTest::addColumn<bool>("depths");
    QTest::newRow("layer parameters") << false;
    QTest::newRow("t-z depths") << true;
}

// The same in the modal windows: a layer's parameters (its unit weight) and the t-z depths of "Edit Depths".
void TestRefusedCells::tabKeepsTheRefusedEntryOfAModalWindow()
{
    QFETCH(bool, depths);
    TActiveMainForm f("sand.kq8d");
    TAfterKey after{};
    bool kept = false;  // the refused entry has the focus again
    const auto act = [&](QWidget& modal) {
        if (auto* form = qobject_cast<TTableForm*>(&modal)) {
            QTableWidget& grid = *form->Grid();
            RealClick(*grid.viewport(), grid.visualItemRect(grid.item(0, 0)));
            Retype(modal, "abc");
            after = PressKey(modal, Qt::Key_Tab);
            kept = after.focus && grid.isAncestorOf(after.focus) && grid.currentRow() == 0 && grid.currentColumn() == 0;
        } else {
            QLineEdit* entry = dynamic_cast<TDlgSoils&>(modal).Entry(0, 0);
            RealClick(*entry);
            Retype(modal, "abc");
            after = PressKey(modal, Qt::Key_Tab);
            kept = after.focus == entry;
        }
        Retype(modal, "120");
        modal.close();
    };
    if (depths) {
        auto& options = f.Open<TDlgOptions>(TChildKind::Options);
        options.ChkPrint->setChecked(true);
        InModalWindow([&] { RealClick(*options.EditDepths); }, act);
        QCOMPARE(f.form->Tables().TblTZDepth.GetFloatValue(0, 0), 120.0L);
    } else {
        auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
        f.dialogs.exec = [](QDialog& dialog) { return dialog.exec(); };
        InModalWindow([&] { RealClick(*editor.LayerButton(0)); }, act);
        QCOMPARE(f.form->Tables().D.GetDataValue(LayerColumn::kLayerData, 0)->GetFloatValue(0, 0), 120.0L);
    }
    QCOMPARE(after.boxes, kNotANumber);
    QVERIFY(kept);
    QCOMPARE(after.selected, QString("abc"));
}

// A refused depth left by Tab stops the first click on "Run Data File" and on the menu's "&Run Analysis" with its
// message; once it holds a number, the first click runs.
void TestRefusedCells::firstClickOnACommandShowsTheRefusal()
{
    TActiveMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    TDataEdit& depth = *editor.Entry(0, 2);
    RealClick(depth);
    Retype(*f.form, "abc");
    QCOMPARE(PressKey(*f.form, Qt::Key_Tab).boxes, kNotANumber);
    {
        TMessageBoxCloser closer;
        RealClick(RunButton(f));
        QTRY_COMPARE(closer.Texts(), kNotANumber);
    }
    QVERIFY(f.dialogs.informations.isEmpty());
    QCOMPARE(QApplication::focusWidget(), &depth);
    QCOMPARE(depth.selectedText(), QString("abc"));

    QMenuBar& bar = *f.form->menuBar();
    QMenu& computation = *qobject_cast<QMenu*>(f.form->Actions().CompRun->parent());
    {
        TMessageBoxCloser closer;
        RealClick(bar, bar.actionGeometry(computation.menuAction()));
        QTRY_COMPARE(closer.Texts(), kNotANumber);
        ClickMenuItem(computation, f.form->Actions().CompRun);
        QTRY_COMPARE(closer.Texts(), kNotANumber + kNotANumber);
    }
    QVERIFY(f.dialogs.informations.isEmpty());

    RealClick(depth);
    Retype(*f.form, "16");
    RealClick(RunButton(f));
    QCOMPARE(f.dialogs.informations.size(), 1);
    QVERIFY(f.dialogs.informations[0].startsWith("Computations are completed."));
}

// "abc" in a settlement of "ASD/LRFD Design Charts": the first click on "Run Data File" shows why, and the
// cell is the current one again with its entry open on "abc", selected; the settlements are kept.
void TestRefusedCells::refusedSettlementKeepsItsCell()
{
    TActiveMainForm f("design_chart.kq8d");
    auto& charts = *qobject_cast<TfrmDesignCharts*>(f.form->ShowChild(TChildKind::DesignCharts));
    QVERIFY(QTest::qWaitForWindowActive(&charts));
    QTableWidget& grid = *charts.StringGrid1;
    RealClick(*grid.viewport(), grid.visualItemRect(grid.item(1, 1)));
    RealType(charts, "abc");
    RealKey(charts, Qt::Key_Tab);
    const long double kept = f.form->Project().PDSETT[1];
    {
        TMessageBoxCloser closer;
        RealClick(RunButton(f));
        QTRY_COMPARE(closer.Texts(), QStringList{"'abc' is not a valid floating point value"});
    }
    QVERIFY(f.dialogs.informations.isEmpty());
    QTRY_VERIFY(charts.isActiveWindow());
    auto* entry = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(entry && grid.isAncestorOf(entry));
    QCOMPARE(grid.currentRow(), 1);
    QCOMPARE(entry->selectedText(), QString("abc"));
    QCOMPARE(f.form->Project().PDSETT[1], kept);
    Retype(charts, "0.3");
    RealKey(charts, Qt::Key_Return);
    charts.close();
    QCOMPARE(f.form->Project().PDSETT[1], 0.3L);
}

QTEST_MAIN(TestRefusedCells)
#include "refused_cells_test.moc"

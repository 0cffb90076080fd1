/*
 * Tests the pure layout functions SnapGrid, GridSize and WindowSize against one fixed
 * TGridMetrics. The window for the whole grid is 30 + 50 + 60 + 70 + 10 = 220 wide and 25 + 10 ×
 * 20 + 50 = 275 high. Each row of data asks SnapGrid which first column, first row and counts of
 * whole cells fit a dragged window size. Both test methods rebuild the metrics through Metrics(),
 * so they share no state.
 */
#include "grid_snap.h"

#include <QtTest>

// TGridView must be a registered metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(TGridView)

namespace {

// Columns 50, 60 and 70 wide, ten rows of 20, and the window: 220 x 275 shows everything.
TGridMetrics Metrics()
{
    TGridMetrics metrics;
    metrics.columnWidths = {50, 60, 70};
    metrics.rowHeights = std::vector<int>(10, 20);
    metrics.fixedWidth = 30;
    metrics.fixedHeight = 25;
    metrics.scrollBar = 15;
    metrics.extraWidth = 10;
    metrics.extraHeight = 50;
    metrics.minWidth = 120;
    return metrics;
}

} // namespace

class GridSnapTest : public QObject {
    Q_OBJECT

private slots:
    void snapsToWholeColumnsAndRows_data()
    {
        QTest::addColumn<TGridView>("from");
        QTest::addColumn<QSize>("dragged");
        QTest::addColumn<TGridView>("shown");
        QTest::newRow("everything, exactly") << TGridView{0, 0, 3, 10} << QSize(220, 275) << TGridView{0, 0, 3, 10};
        QTest::newRow("more than everything") << TGridView{0, 0, 3, 10} << QSize(400, 400) << TGridView{0, 0, 3, 10};
        // At height 265 only 175 pixels remain for rows, so a vertical bar is needed. That leaves
        // 220 - 10 - 30 - 15 = 165 for columns, so the 70-wide one drops out. The horizontal bar
        // that then appears leaves room for 8 rows.
        QTest::newRow("a row less: both scroll bars") << TGridView{0, 0, 3, 10} << QSize(220, 265)
                                                      << TGridView{0, 0, 2, 8};
        // 235 - 10 - 30 - 15 = 180 fits all three columns, so no horizontal bar is needed and (265
        // - 75) / 20 gives 9 rows.
        QTest::newRow("a row less with room for the bar down") << TGridView{0, 0, 3, 10} << QSize(235, 265)
                                                               << TGridView{0, 0, 3, 9};
        QTest::newRow("room again: back to the first column and row") << TGridView{2, 6, 1, 4} << QSize(220, 275)
                                                                       << TGridView{0, 0, 3, 10};
        // From column 1, a width of 105 fits only the 60 column, and 110 pixels of height fit 5
        // rows, so the first column and row are kept.
        QTest::newRow("small, scrolled: keeps its first column and row") << TGridView{1, 3, 2, 5} << QSize(160, 200)
                                                                         << TGridView{1, 3, 1, 5};
        QTest::newRow("smaller than a cell: one of each") << TGridView{0, 0, 3, 10} << QSize(50, 50)
                                                          << TGridView{0, 0, 1, 1};
    }
    void snapsToWholeColumnsAndRows()
    {
        QFETCH(TGridView, from);
        QFETCH(QSize, dragged);
        QFETCH(TGridView, shown);
        const TGridView view = SnapGrid(Metrics(), from, dragged);
        QCOMPARE(view.firstColumn, shown.firstColumn);
        QCOMPARE(view.firstRow, shown.firstRow);
        QCOMPARE(view.columns, shown.columns);
        QCOMPARE(view.rows, shown.rows);
    }

    void windowHoldsTheGridWithItsScrollBars()
    {
        // Grid 225 × 205 is 30 + 180 + 15 wide and 25 + 9 × 20 high; adding 10 and 50 gives the
        // window 235 × 255.
        QCOMPARE(WindowSize(Metrics(), {0, 0, 3, 10}), QSize(220, 275));
        QCOMPARE(GridSize(Metrics(), {0, 0, 3, 9}), QSize(225, 205));
        QCOMPARE(WindowSize(Metrics(), {0, 0, 3, 9}), QSize(235, 255));
        // Not narrower than the buttons' row.
        QCOMPARE(WindowSize(Metrics(), {0, 0, 1, 1}), QSize(120, 110));
    }
};

QTEST_MAIN(GridSnapTest)
#include "grid_snap_test.moc"

// The design-chart sample switched to SI and run: the numbers built into the Graphics menu, the settlement
// cells and the legends show the digits their values carry, and the project keeps its values.

#include "child_kind.h"
#include "main_actions.h"
#include "main_form_fixture.h"
#include "result_plots.h"
#include "run_option_windows.h"

#include <QAction>
#include <QTableWidget>
#include <QtTest>

#include <array>

class SiDesignChartRunTest : public QObject {
    Q_OBJECT

private slots:
    void numbersShowTheDigitsTheirValuesCarry()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("design_chart.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Actions().UnitsSI->trigger();
        const TProgramData& project = f.form->Project();
        // A copy of the settlements, taken before the run, to check that the design-chart window's
        // Store writes back the exact values.
        const std::array<long double, 10> settlements = project.PDSETT;
        // If the SI conversion gave a round value, the test could not tell rounded display from
        // stored digits.
        QVERIFY(settlements[0] != 0.00635L);  // the conversion leaves digits beyond those shown
        f.form->Actions().CompRun->trigger();
        f.form->UpdateActions();

        // Three significant digits: the menu items and the chart captions must show the same text.
        const QStringList captions{"Design Chart (0.00635-m movement)", "Design Chart (0.0127-m movement)",
                                   "Design Chart (0.0254-m movement)"};
        for (int n = 0; n < captions.size(); ++n) {
            QCOMPARE(f.form->Actions().ChartItems[static_cast<size_t>(n)]->text(), captions[n]);
            QCOMPARE(QString::fromStdString(f.form->Plots().Chart(n).Caption), captions[n]);
        }
        const std::vector<std::string> legends{"Dia=0.914 m", "Dia=1.067 m", "Dia=1.219 m"};
        const TGraphPlot& chart = f.form->Plots().PltChart1;
        QCOMPARE(chart.LineCount(), 3);
        for (int q = 0; q < chart.LineCount(); ++q) {
            QCOMPARE(chart.Lines(q).LineName(), legends[static_cast<size_t>(q)]);
            QCOMPARE(f.form->Plots().pltSkin.Lines(q).LineName(), legends[static_cast<size_t>(q)]);
        }

        // qobject_cast gives null if the child is not a TfrmDesignCharts, which the next check
        // rejects.
        auto* charts = qobject_cast<TfrmDesignCharts*>(f.form->ShowChild(TChildKind::DesignCharts));
        QVERIFY(charts);
        charts->Load();
        QTableWidget& grid = *charts->StringGrid1;
        const QStringList cells{"0.00635", "0.0127", "0.0254"};
        for (int row = 0; row < cells.size(); ++row)
            QCOMPARE(grid.item(row, 1)->text(), cells[row]);
        // The cast reaches the public sizeHintForColumn of QAbstractItemView; the column passes
        // when it is at least as wide as its widest content.
        auto fits = [&grid] { return grid.columnWidth(1) >= static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(1); };
        QVERIFY(fits());
        // Storing cells that were not edited must keep the full stored values, not the shortened
        // text shown in them.
        QVERIFY(charts->Store());
        QVERIFY(project.PDSETT == settlements);
        // A long edited value must still fit, so the column has to widen after the edit.
        grid.item(1, 1)->setText("-0.000123456789012345");
        QVERIFY(fits());
        QVERIFY(f.form->CloseChild(TChildKind::DesignCharts));
    }
};

QTEST_MAIN(SiDesignChartRunTest)
#include "si_design_chart_run_test.moc"

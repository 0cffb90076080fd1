/*
 * Checks the run-option rules as plain functions, without any window. It covers the settlement
 * count that gets shown and how a settlement cell's text is parsed with a given decimal separator.
 * It also covers when MultipleLengths or DesignCharts is refused for a project record.
 */
#include "program_data.h"
#include "project_tables.h"
#include "run_option_rules.h"

#include <QTest>

class TestRunOptionRules : public QObject {
    Q_OBJECT

private slots:
    void settlementCountOutsideItsRangeShowsFive();
    void settlementCells_data();
    void settlementCells();
    void optionsExcludeEachOtherAndNeedAShaftLength();
};

void TestRunOptionRules::settlementCountOutsideItsRangeShowsFive()
{
    // Counts from 1 to 10 show as they are; 0, 11 and negative counts show 5.
    for (auto [count, shown] : {std::pair{0, 5}, {1, 1}, {7, 7}, {10, 10}, {11, 5}, {-3, 5}})
        QCOMPARE(ShownSettlementCount(count), shown);
}

void TestRunOptionRules::settlementCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    // Surrounding blanks and an exponent are accepted; letters, empty text and a separator other
    // than the one passed give no value.
    QTest::newRow("point") << "0.5" << "." << true << 0.5;
    QTest::newRow("comma") << "0,5" << "," << true << 0.5;
    QTest::newRow("blanks") << " 1.25 " << "." << true << 1.25;
    QTest::newRow("exponent") << "2.5E-2" << "." << true << 0.025;
    QTest::newRow("letters") << "abc" << "." << false << 0.0;
    QTest::newRow("empty") << "" << "." << false << 0.0;
    QTest::newRow("other separator") << "0,5" << "." << false << 0.0;
}

void TestRunOptionRules::settlementCells()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, valid);
    QFETCH(double, value);
    // Only the separator string's first character is passed to the parser.
    const std::optional<long double> parsed = ParseSettlement(text, separator.toLatin1()[0]);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(static_cast<double>(*parsed), value);
}

void TestRunOptionRules::optionsExcludeEachOtherAndNeedAShaftLength()
{
    TProjectTables tables;
    TProgramData project(tables);
    // A fresh record built on empty tables refuses neither option.
    QVERIFY(RunOptionRefusal(TRunOption::MultipleLengths, project).isEmpty());
    QVERIFY(RunOptionRefusal(TRunOption::DesignCharts, project).isEmpty());
    project.IChart = 1;
    QVERIFY(RunOptionRefusal(TRunOption::MultipleLengths, project).contains("Design charts are switched on"));
    // Design charts stay allowed while they are on; only multiple lengths is refused.
    QVERIFY(RunOptionRefusal(TRunOption::DesignCharts, project).isEmpty());
    project.IChart = 0;
    project.IPENT = 1;
    QVERIFY(RunOptionRefusal(TRunOption::DesignCharts, project).contains("Multiple shaft lengths are switched on"));
    // With METHOD 1, and IPENT still 1, both refusals ask for the shaft length.
    project.METHOD = 1;
    for (TRunOption option : {TRunOption::MultipleLengths, TRunOption::DesignCharts})
        QVERIFY(RunOptionRefusal(option, project).contains("Specify the shaft length"));
}

QTEST_GUILESS_MAIN(TestRunOptionRules)
#include "run_option_rules_test.moc"

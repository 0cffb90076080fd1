/*
 * Qt Test cases, run without a GUI, check the layer-row functions on the project's layer table
 * directly. They cover carrying shared parameters across a soil type change, and inserting,
 * deleting and adding layers together with their nested parameter tables. They also cover the
 * exact round trip of layer rows and which commands a layer count allows. The last group checks
 * the grid headings for each unit system and design method. Helpers build a profile of layers with
 * distinct values so that any moved or lost value shows up.
 */
#include "program_data.h"
#include "project_tables.h"
#include "soil_layer_rows.h"
#include "soil_type_change.h"
#include "soil_types.h"

#include <QTest>

using TColumnPairs = QList<QPair<int, int>>;

namespace {

// The tables of a new project: one default layer, templates with their two rows.
struct TNewTables {
    // Declared before project because members are initialised in declaration order, and project is
    // built from tables.
    TProjectTables tables;
    TProgramData project{tables};
};

TGridTable& Parameters(TGridTable& layers, int row)
{
    return *layers.GetDataValue(LayerColumn::kLayerData, row);
}

// Every parameter of a layer as numbers, top row then bottom row.
std::vector<long double> ParameterValues(TGridTable& layers, int row)
{
    // Reads every column as a float and falls back to an integer read when that throws, so
    // whole-number columns are listed too. The index of a value is sub-row position × column count
    // + column.
    std::vector<long double> values;
    TGridTable& parameters = Parameters(layers, row);
    for (int subRow : {kLayerTopRow, kLayerBottomRow})
        for (int column = 0; column < parameters.ColCount(); ++column) {
            try {
                values.push_back(parameters.GetFloatValue(column, subRow));
            } catch (...) {
                values.push_back(parameters.GetIntValue(column, subRow));
            }
        }
    return values;
}

// Gives every parameter of the layer a distinct value from `seed` (whole numbers for whole columns).
void FillParameters(TGridTable& layers, int row, int seed)
{
    TGridTable& parameters = Parameters(layers, row);
    for (int subRow : {kLayerTopRow, kLayerBottomRow})
        for (int column = 0; column < parameters.ColCount(); ++column) {
            // The seed keeps layers apart, and each column of a sub-row gets its own value. Float
            // columns add 0.25, so a value carried into the wrong kind of column would show.
            const int value = seed + 10 * subRow + column + 1;
            try {
                parameters.SetFloatValue(column, subRow, value + 0.25L);
            } catch (...) {
                parameters.SetIntValue(column, subRow, value);
            }
        }
}

// A profile of `count` layers of the given types, each with distinct parameters, depths and limits.
std::vector<TLayerRow> MakeProfile(TGridTable& layers, const std::vector<int>& types)
{
    // The seed 100 × (row + 1) and depth 10 × (row + 1) give row 0 a depth of 10 and row 1 a depth
    // of 20; the limits and factors also differ per row.
    layers.SetRowCount(static_cast<int>(types.size()));
    for (int row = 0; row < static_cast<int>(types.size()); ++row) {
        layers.SetIntValue(LayerColumn::kSoilType, row, types[static_cast<size_t>(row)]);
        FillParameters(layers, row, 100 * (row + 1));
        layers.SetFloatValue(LayerColumn::kBottomDepth, row, 10.0L * (row + 1));
        layers.SetFloatValue(LayerColumn::kMaxSideFriction, row, 1000 + row);
        layers.SetFloatValue(LayerColumn::kMaxEndBearing, row, 2000 + row);
        layers.SetFloatValue(LayerColumn::kLrfdSideFactor, row, 0.5L + row / 100.0L);
        layers.SetFloatValue(LayerColumn::kLrfdEndFactor, row, 0.6L + row / 100.0L);
    }
    // Returns the rows as read back, so callers compare against what the table holds.
    return ReadLayerRows(layers);
}

} // namespace

class TestSoilLayerRows : public QObject {
    Q_OBJECT

private slots:
    void typeChangeCarriesSharedQuantities_data();
    void typeChangeCarriesSharedQuantities();
    void insertMovesLayersDownWithAllTheirParameters();
    void insertAtASandLayerKeepsItsSandParameters();
    void deleteMovesLaterLayersUp();
    void addGivesAFreshSandLayer();
    void rowsRoundTripWithoutLoss();
    void commandsByLayerCount();
    void headingsByUnitsAndMethod();
};

void TestSoilLayerRows::typeChangeCarriesSharedQuantities_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // pairs of (old column, new column) whose values are carried; every other new column keeps its default
    QTest::addColumn<TColumnPairs>("carried");
    using L = TColumnPairs;
    // The column numbers are parameter columns of the old and new types' tables; for example, clay
    // to shale keeps its first five columns in place.
    QTest::newRow("clay to shale") << 2 << 3 << L{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    QTest::newRow("clay to strong rock") << 2 << 4 << L{};
    QTest::newRow("decomposed to weak rock") << 5 << 6 << L{{4, 4}, {3, 5}};
    QTest::newRow("gravel to sand") << 9 << 1 << L{{0, 0}, {1, 2}, {2, 4}};
    QTest::newRow("weak rock to sand") << 6 << 1 << L{{3, 6}};
    QTest::newRow("sand to gravelly sand") << 1 << 8 << L{{0, 0}, {2, 1}, {4, 2}};
    QTest::newRow("strong rock to new strong rock") << 4 << 7 << L{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
}

void TestSoilLayerRows::typeChangeCarriesSharedQuantities()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(TColumnPairs, carried);
    TNewTables host;
    TGridTable& layers = host.tables.D;
    MakeProfile(layers, {from});
    const std::vector<long double> before = ParameterValues(layers, 0);
    const int oldColumns = Parameters(layers, 0).ColCount();

    ChangeSoilType(layers, 0, to);

    QCOMPARE(layers.GetIntValue(LayerColumn::kSoilType, 0), to);
    QCOMPARE(layers.GetFloatValue(LayerColumn::kBottomDepth, 0), 10.0L);
    // The expected values start from a fresh layer whose type is set to `to`; only the carried
    // columns are overwritten from the old values.
    TNewTables fresh;
    const std::vector<long double> defaults = [&] {
        fresh.tables.D.SetIntValue(LayerColumn::kSoilType, 0, to);
        return ParameterValues(fresh.tables.D, 0);
    }();
    std::vector<long double> expected = defaults;
    const int newColumns = Parameters(layers, 0).ColCount();
    // With 7 new columns, the pair {3, 6} sets expected[1 × 7 + 6] = 13 from before[1 × oldColumns
    // + 3] for the second sub-row.
    for (int subRow : {0, 1})
        for (const auto& [oldColumn, newColumn] : carried)
            expected[static_cast<size_t>(subRow * newColumns + newColumn)] =
                before[static_cast<size_t>(subRow * oldColumns + oldColumn)];
    QCOMPARE(ParameterValues(layers, 0), expected);
}

void TestSoilLayerRows::insertMovesLayersDownWithAllTheirParameters()
{
    TNewTables host;
    TGridTable& layers = host.tables.D;
    std::vector<TLayerRow> rows = MakeProfile(layers, {1, 2, 6, 1, 9});
    std::vector<std::vector<long double>> parameters;
    for (int row = 0; row < 5; ++row)
        parameters.push_back(ParameterValues(layers, row));
    const std::vector<TLayerRow> before = ReadLayerRows(layers);

    // The new layer goes in at row 2, and its index is returned. Rows 2 to 4 move to 3 to 5 with
    // their parameter tables, in the table and in `rows` alike.
    QCOMPARE(InsertLayer(layers, rows, 2, true), 2);

    QCOMPARE(layers.RowCount(), 6);
    const std::vector<TLayerRow> after = ReadLayerRows(layers);
    for (int row = 2; row < 5; ++row) {
        QCOMPARE(after[static_cast<size_t>(row + 1)], before[static_cast<size_t>(row)]);
        QCOMPARE(rows[static_cast<size_t>(row + 1)], before[static_cast<size_t>(row)]);
        QCOMPARE(ParameterValues(layers, row + 1), parameters[static_cast<size_t>(row)]);
    }
    QCOMPARE(after[2], TLayerRow{});
    QCOMPARE(rows[2], TLayerRow{});
    TNewTables fresh;
    // The inserted layer is empty and has the parameters of a fresh default layer.
    QCOMPARE(ParameterValues(layers, 2), ParameterValues(fresh.tables.D, 0));
}

void TestSoilLayerRows::insertAtASandLayerKeepsItsSandParameters()
{
    TNewTables host;
    TGridTable& layers = host.tables.D;
    std::vector<TLayerRow> rows = MakeProfile(layers, {2, 1});
    const std::vector<long double> sand = ParameterValues(layers, 1);
    // Inserted with false at the sand layer, the new layer copies that layer's sand parameters,
    // while its depth starts at 0.
    InsertLayer(layers, rows, 1, false);
    QCOMPARE(ParameterValues(layers, 1), sand);
    QCOMPARE(ParameterValues(layers, 2), sand);
    QCOMPARE(Parameters(layers, 1).GetFloatValue(SandColumn::kOCR, kLayerBottomRow), 218.25L);
    QCOMPARE(layers.GetFloatValue(LayerColumn::kBottomDepth, 1), 0.0L);
}

void TestSoilLayerRows::deleteMovesLaterLayersUp()
{
    TNewTables host;
    TGridTable& layers = host.tables.D;
    std::vector<TLayerRow> rows = MakeProfile(layers, {1, 2, 6});
    const std::vector<TLayerRow> before = ReadLayerRows(layers);
    const std::vector<long double> weakRock = ParameterValues(layers, 2);

    // Deleting row 1 of three returns 1, and the former row 2 moves up with its weak-rock
    // parameters.
    QCOMPARE(DeleteLayer(layers, rows, 1), 1);
    QCOMPARE(layers.RowCount(), 2);
    QCOMPARE(ReadLayerRows(layers)[1], before[2]);
    QCOMPARE(rows[1], before[2]);
    QCOMPARE(ParameterValues(layers, 1), weakRock);

    // Deleting the last of two rows returns 0, the row above. Deleting the only row also returns 0
    // and empties both the table and `rows`.
    QCOMPARE(DeleteLayer(layers, rows, 1), 0);
    QCOMPARE(DeleteLayer(layers, rows, 0), 0);
    QCOMPARE(layers.RowCount(), 0);
    QVERIFY(rows.empty());
}

void TestSoilLayerRows::addGivesAFreshSandLayer()
{
    TNewTables host;
    TGridTable& layers = host.tables.D;
    std::vector<TLayerRow> rows = MakeProfile(layers, {6});
    // The added layer is appended at index 1, as an empty row with sand parameters whose method is
    // 1.
    QCOMPARE(AddLayer(layers, rows, true), 1);
    QCOMPARE(ReadLayerRows(layers)[1], TLayerRow{});
    QCOMPARE(rows.size(), size_t{2});
    QCOMPARE(Parameters(layers, 1).GetIntValue(SandColumn::kMethod, kLayerTopRow), 1);
}

void TestSoilLayerRows::rowsRoundTripWithoutLoss()
{
    TNewTables host;
    TGridTable& layers = host.tables.D;
    // Fractions that have no exact decimal form must read back equal to what was written.
    std::vector<TLayerRow> rows{{3, 1.0L / 3, 2.0L / 7, 1e-9L, 0.123456789123L, 0.7L}};
    WriteLayerRows(layers, rows, true);
    QCOMPARE(ReadLayerRows(layers), rows);
    rows[0].lrfdSideFactor = 0.2L;
    // Writing with false leaves the stored LRFD side factor alone, so the earlier 0.123456789123
    // remains.
    WriteLayerRows(layers, rows, false);
    QCOMPARE(ReadLayerRows(layers)[0].lrfdSideFactor, 0.123456789123L);
}

void TestSoilLayerRows::commandsByLayerCount()
{
    // The flags are Add, Insert and Delete. With no layers only Add is allowed; at 20 layers only
    // Delete is.
    QCOMPARE(LayerCommands(0), (TLayerCommands{true, false, false}));
    QCOMPARE(LayerCommands(1), (TLayerCommands{true, true, true}));
    QCOMPARE(LayerCommands(19), (TLayerCommands{true, true, true}));
    QCOMPARE(LayerCommands(20), (TLayerCommands{false, false, true}));
}

void TestSoilLayerRows::headingsByUnitsAndMethod()
{
    // The first argument is the unit system (1 English, 2 SI) and the second adds the two LRFD
    // columns, for 5 or 7 columns.
    const std::vector<TLayerGridColumn> asd = LayerGridColumns(1, false);
    QCOMPARE(asd.size(), size_t{5});
    QCOMPARE(QString::fromStdString(asd[2].heading2), QString(" of each layer (ft) "));
    QCOMPARE(QString::fromStdString(asd[4].heading2), QString("       (lb/ft^2)    "));
    const std::vector<TLayerGridColumn> lrfd = LayerGridColumns(2, true);
    QCOMPARE(lrfd.size(), size_t{7});
    QCOMPARE(QString::fromStdString(lrfd[2].heading2), QString(" of each layer (m) "));
    QCOMPARE(QString::fromStdString(lrfd[3].heading2), QString("       (kN/m^2)    "));
    QCOMPARE(QString::fromStdString(lrfd[6].heading1 + "|" + lrfd[6].heading2),
             QString("LRFD Res. Factor| (End Bearing) "));
}

QTEST_GUILESS_MAIN(TestSoilLayerRows)
#include "soil_layer_rows_test.moc"

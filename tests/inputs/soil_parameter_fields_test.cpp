/*
 * GUI-less Qt tests of the field tables behind the soil dialog. They check them against the
 * project's template tables: which column each field edits and of what kind, which tab and title
 * each soil type gets, which sand columns each method uses, how a cell index maps to a sand
 * method, and how WriteSoilField rounds whole numbers. Each test builds its own TProjectTables, so
 * the templates start fresh every time.
 */
#include "enum_column.h"
#include "float_column.h"
#include "int_column.h"
#include "project_tables.h"
#include "soil_parameter_fields.h"
#include "soil_types.h"

#include <QTest>

#include <set>

// Registers TSoilPage with Qt's meta-type system, so the type can be carried in QVariant and test
// data.
Q_DECLARE_METATYPE(TSoilPage)

class TestSoilParameterFields : public QObject {
    Q_OBJECT

private slots:
    void everyTemplateColumnHasOneFieldOfItsKind();
    void pageAndTitleByType_data();
    void pageAndTitleByType();
    void sandColumnsByMethod();
    void sandMethodOfCell();
    void wholeNumbersRoundHalfToEven_data();
    void wholeNumbersRoundHalfToEven();
};

// The table of fields covers every column of every template once, with the kind of the column;
// the sand method (column 5) is chosen by the method buttons.
void TestSoilParameterFields::everyTemplateColumnHasOneFieldOfItsKind()
{
    // For each soil type, every field's column goes into a set. A second insert of the same column
    // fails and names the field's caption. Real fields must sit on float columns and float columns
    // must have real fields, and Choice fields must sit on enumeration columns.
    TProjectTables tables;
    for (int type = kFirstSoilType; type <= kLastSoilType; ++type) {
        const TGridTable& parameters = tables.Template(type);
        std::set<int> covered;
        for (const TSoilField* field : FieldsOfPage(PageOfSoilType(type))) {
            QVERIFY2(covered.insert(field->column).second, field->caption);
            const TColumn& column = parameters.Columns(field->column);
            const bool real = dynamic_cast<const TFloatColumn*>(&column) != nullptr;
            QCOMPARE(field->kind == TSoilFieldKind::Real, real);
            if (field->kind == TSoilFieldKind::Choice)
                QVERIFY(dynamic_cast<const TEnumColumn*>(&column));
            // The dialog shows angles in "Deg", which the table does not convert.
            if (real && QString(field->units) != "Deg")
                QCOMPARE(QString(field->units),
                         QString::fromStdString(dynamic_cast<const TFloatColumn&>(column).UnitsString));
        }
        // The sand method column has no field of its own, since the radio buttons set it, so it is
        // added before the covered count is compared with the template's column count.
        if (type == kSand)
            covered.insert(SandColumn::kMethod);
        QCOMPARE(static_cast<int>(covered.size()), parameters.ColCount());
    }
}

// Soil types 1 to 9. Shale shares the Clay tab, types 4 and 7 share the Rock tab, and types 8 and
// 9 share the Gravel tab; only the titles tell them apart.
void TestSoilParameterFields::pageAndTitleByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("title");
    QTest::newRow("sand") << 1 << "Sand" << "Sand (FHWA Spec.)";
    QTest::newRow("clay") << 2 << "Clay" << "Clay (FHWA Spec.)";
    QTest::newRow("shale") << 3 << "Clay" << "Shale (Reese and Aurora)";
    QTest::newRow("strong rock") << 4 << "Rock" << "Strong Rock (FHWA Spec. - use either side friction or end bearing)";
    QTest::newRow("decomposed") << 5 << "Decomp. Rock" << "Decomposed Rock/Gravel (FHWA Spec.)";
    QTest::newRow("weak rock") << 6 << "Weak Rock" << "Weak Rock (FHWA Spec.)";
    QTest::newRow("new strong rock") << 7 << "Rock" << "Strong Rock (FHWA Spec. - side friction + end bearing)";
    QTest::newRow("gravelly sand") << 8 << "Gravel" << "Gravelly Sand (Rollins et al)";
    QTest::newRow("gravel") << 9 << "Gravel" << "Gravel (Rollins et al)";
}

void TestSoilParameterFields::pageAndTitleByType()
{
    QFETCH(int, type);
    QFETCH(QString, tab);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(PageTabName(PageOfSoilType(type))), tab);
    QCOMPARE(QString::fromStdString(PageTitle(type)), title);
}

void TestSoilParameterFields::sandColumnsByMethod()
{
    using namespace SandColumn;
    struct TCase {
        int method;
        std::set<int> unused;
    };
    // For each method, every column from 0 to kOCR must be in use unless it is listed as unused;
    // for the beta method, for example, Ko, the interface angle and OCR are unused.
    for (const TCase& c : {TCase{kKoMethod, {kBeta, kOCR}}, TCase{kBetaMethod, {kKo, kInterfaceAngle, kOCR}},
                           TCase{kChenKulhawyMethod, {kKo, kBeta}}})
        for (int column = 0; column <= kOCR; ++column)
            QCOMPARE(SandColumnInUse(column, c.method), !c.unused.count(column));
}

void TestSoilParameterFields::sandMethodOfCell()
{
    // Cells 0 and 1 give method 1, and cells 2 and 3 give their own numbers. Cell 4 and the
    // negative cell -2 fall back to method 1.
    for (auto [cell, method] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {-2, 1}})
        QCOMPARE(SandMethodOfCell(cell), method);
}

// Rows 12.5 → 12 and 13.5 → 14 show rounding half to even, and -0.5 becomes 0. A value of 1e12
// does not fit in 32 bits, so the write is refused and the 7 stored beforehand remains.
void TestSoilParameterFields::wholeNumbersRoundHalfToEven_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("value");
    QTest::newRow("12.6") << 12.6 << true << 13;
    QTest::newRow("12.5") << 12.5 << true << 12;
    QTest::newRow("13.5") << 13.5 << true << 14;
    QTest::newRow("-0.5") << -0.5 << true << 0;
    QTest::newRow("beyond 32 bits") << 1e12 << false << 7;
}

void TestSoilParameterFields::wholeNumbersRoundHalfToEven()
{
    QFETCH(double, typed);
    QFETCH(bool, stored);
    QFETCH(int, value);
    TProjectTables tables;
    TGridTable& clay = tables.Template(kClay);
    // The template gets two rows, top and bottom, so the bottom row can be written; 7 goes in
    // first, so a refused write shows up as an unchanged cell.
    clay.SetRowCount(2);
    clay.SetIntValue(ClayColumn::kBlowCounts, kLayerBottomRow, 7);
    // The field is taken by its position on the Clay page. The next line checks that it really is
    // the blow-count field, so a reordered list fails there instead of testing the wrong column.
    const TSoilField& blowCounts = *FieldsOfPage(TSoilPage::Clay)[2];
    QCOMPARE(blowCounts.column, ClayColumn::kBlowCounts);
    QCOMPARE(WriteSoilField(clay, blowCounts, kLayerBottomRow, typed), stored);
    QCOMPARE(clay.GetIntValue(ClayColumn::kBlowCounts, kLayerBottomRow), value);
}

QTEST_GUILESS_MAIN(TestSoilParameterFields)
#include "soil_parameter_fields_test.moc"

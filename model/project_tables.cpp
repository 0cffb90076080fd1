/*
 * Builds the column layout of every project table: one two-row template per soil type, the
 * soil-layer table D, whose layer-data column holds copies of those templates, and the t-z depth
 * table. The constructor defines the templates before D, giving each its identifier, so
 * DefineLayers can add them to D's layer-data column by identifier. All tables share the Registry,
 * through which Template finds a soil type's table. The helper methods apply one operation to
 * every table listed by Tables.
 */
#include "project_tables.h"

#include "enum_column.h"
#include "float_column.h"
#include "int_column.h"
#include "soil_types.h"
#include "table_column.h"

#include <algorithm>

namespace {

using THeading = std::vector<std::string>;

const std::string kTwoBlanks = "  ";
const char* const kUnitWeight = "F/L2^3";
const char* const kStress = "F/L2^2";
const char* const kModulus = "F/L^2";
const char* const kLength = "L2";

// Appends a real column with its heading, unit string and default; leaving units and default out
// gives no unit and a default of 0.
TFloatColumn& Float(TGridTable& table, THeading heading, const std::string& units = {}, long double value = 0)
{
    auto& column = table.AddColumn<TFloatColumn>();
    column.SetHeading(std::move(heading));
    column.UnitsString = units;
    column.Default = value;
    return column;
}

// Appends an integer column whose default and limits are given in the order default, minimum,
// maximum.
TIntColumn& Int(TGridTable& table, THeading heading, int32_t value, int32_t minimum, int32_t maximum)
{
    auto& column = table.AddColumn<TIntColumn>();
    column.SetHeading(std::move(heading));
    column.Default = value;
    column.Minimum = minimum;
    column.Maximum = maximum;
    return column;
}

// Appends a column that picks one of the given names.
void Enum(TGridTable& table, THeading heading, std::vector<std::string> names)
{
    auto& column = table.AddColumn<TEnumColumn>();
    column.SetHeading(std::move(heading));
    column.SetNames(std::move(names));
}

// Sets the caption, identifier and allowed row range; every table here uses row group 1.
void Define(TGridTable& table, const char* caption, int identifier, int minRows, int maxRows)
{
    table.Caption = caption;
    table.SetIdentifier(identifier);
    table.SetMinRows(minRows);
    table.MaxRows = maxRows;
    table.SetRowGroup(1);
}

// A soil-type template: a top row and a bottom row.
void DefineTemplate(TGridTable& table, const char* caption, int identifier, bool hardwired)
{
    // The minimum and maximum rows are both 2, so a template always has exactly its top row and
    // bottom row.
    Define(table, caption, identifier, 2, 2);
    table.HardwiredButton = hardwired;
    // Only hardwired templates label their row column with the top/bottom numbering.
    if (hardwired)
        table.TopLeft = "Location, 1=Top, 2=Bottom";
}

void DefineSand(TGridTable& table)
{
    DefineTemplate(table, "Sand Layer Data", 1, true);
    Float(table, {"Total Unit Weight", " "}, kUnitWeight);
    Float(table, {kTwoBlanks, "Friction Angle"});
    // Blow counts default to 0 and are limited to 0..100.
    Int(table, {"Blow Counts", "-Optional-"}, 0, 0, 100);
    Float(table, {kTwoBlanks, "Ko  "});
    Float(table, {kTwoBlanks, "Beta  "});
    // The method column defaults to 1 and accepts 1 or 2.
    Int(table, {"Method"}, 1, 1, 2);
    Float(table, {"Interface Angle"});
    Float(table, {"OCR"});
}

void DefineClay(TGridTable& table, const char* caption, int identifier)
{
    DefineTemplate(table, caption, identifier, true);
    Float(table, {"Total Unit Weight", " "}, kUnitWeight);
    Float(table, {"Cohesion", " "}, kStress);
    Int(table, {"Blow Counts", "-Optional-"}, 0, 0, 100);
    Float(table, {"Alpha", "Factor"});
    Float(table, {"Bearing Capacity", "Coefficient, Nc"});
}

// Shared by both strong-rock templates, which differ only in identifier, in the heading word
// before Thickness and in the RQD heading.
void DefineStrongRock(TGridTable& table, int identifier, const char* thickness, THeading rqd)
{
    DefineTemplate(table, "Strong Rock Layer Data", identifier, true);
    Float(table, {"Rock Compressive", "Strength"}, kStress);
    Float(table, {"Concrete Compressive", "Strength"}, kStress);
    Float(table, {"Discontinuity", "Spacing"}, kLength);
    Float(table, {thickness, "Thickness"}, kLength);
    Float(table, {"Socket", "Diameter"}, kLength);
    Float(table, {"Elastic", "Modulus"}, kModulus);
    Float(table, std::move(rqd));
}

void DefineDecomposedRock(TGridTable& table)
{
    DefineTemplate(table, "Decomposed Geo. Layer Data", 5, true);
    Float(table, {"Total Unit Weight,", " "}, kUnitWeight);
    Int(table, {"Blow Counts", "(SPT Test)"}, 0, 0, 100);
    Float(table, {"Poisson's", "Ratio"});
    Float(table, {"Young's Modulus", "-optional-"}, kModulus);
    Float(table, {"Socket", "Diameter"}, kLength);
}

void DefineWeakRock(TGridTable& table)
{
    DefineTemplate(table, "Weak Rock Layer Data", 6, true);
    Float(table, {"Rock Compressive", "Strength"}, kStress);
    Enum(table, {"Interface", "Condition"},
         {"Rough Surface w/closed joints", "Smooth Surface w/closed joints", "Rough Surface w/open joints",
          "Smooth Surface w/open joints"});
    Float(table, {"Concrete ", "Slump"}, "L");
    Float(table, {"Interface Friction", "Angle, Deg."});
    Float(table, {"Socket ", "Diameter"}, kLength);
    Float(table, {"Elastic Modulus of", "Rock Core"}, kModulus);
    Float(table, {"RQD", "(%)"});
}

void DefineRollins(TGridTable& table, const char* caption, int identifier)
{
    DefineTemplate(table, caption, identifier, false);
    Float(table, {"Total Unit Weight", ""}, kUnitWeight);
    // Rollins templates have no hardwired button, and their blow counts accept nearly the whole
    // int32 range.
    Int(table, {"Blow Counts"}, 0, -2147483600, 2147483600);
    Float(table, {"Beta", "(optional)"});
}

void DefineLayers(TGridTable& table)
{
    // D has identifier 21 and holds 1 to 20 layers.
    Define(table, "Soil Layer Data", 21, 1, 20);
    table.TopLeft = "Layer";
    Enum(table, {std::string(20, ' ') + "Soil Type" + std::string(22, ' ')},
         std::vector<std::string>(kSoilTypeNames.begin(), kSoilTypeNames.end()));
    Float(table, {"Depth at Bottom ", "of each Layer"}, kLength);
    auto& layerData = table.AddColumn<TTableColumn>();
    layerData.SetHeading({std::string(19, ' ') + "Layer  Data", std::string(15, ' ')});
    // The template list is emptied first, so it holds only the soil templates, in the order of
    // kSoilTemplateIdentifiers.
    layerData.Templates.Resize(0);
    for (int identifier : kSoilTemplateIdentifiers)
        layerData.Templates.AddByIdent(identifier);
    Float(table, {"Max. Side ", "Friction"}, kStress);
    Float(table, {"Max. End ", "Bearing"}, kStress);
    // Both LRFD factors default to 1.
    Float(table, {"LRFD Resistance Factor", "(Side Friction)"}, {}, 1);
    Float(table, {"LRFD Resistance Factor", "(End Bearing)"}, {}, 1);
}

void DefineTZDepths(TGridTable& table)
{
    // The t-z depth table, identifier 10, holds 1 to 20 depths in a single column.
    Define(table, "Generated t-z curves", 10, 1, 20);
    Float(table, {"Depth"}, kLength);
}

} // namespace

TProjectTables::TProjectTables()
{
    DefineSand(tblDataSand);
    DefineClay(tblDataClay, "Clay Layer Data", 2);
    DefineClay(tblDataShale, "Shale Layer Data", 3);
    DefineStrongRock(tblDataStrongRock, 4, "Dicontinuity", {kTwoBlanks, "RQD, %"});
    DefineDecomposedRock(tblDataGravel);
    DefineWeakRock(tblDataWeakRock);
    DefineStrongRock(tblNewStrongRock, 7, "Discontinuity", {"", "RQD,%"});
    DefineRollins(tblDataGravellysand, "Gravelly Sand Layer Data", 31);
    DefineRollins(tblRollinsGravel, "Gravel Layer Data", 32);
    DefineLayers(D);
    DefineTZDepths(TblTZDepth);
}

std::vector<TGridTable*> TProjectTables::Tables()
{
    // D comes first, then the templates in construction order, then the t-z table; each loop below
    // covers exactly these 11 tables.
    return {&D,
            &tblDataSand,
            &tblDataClay,
            &tblDataShale,
            &tblDataStrongRock,
            &tblDataGravel,
            &tblDataWeakRock,
            &tblNewStrongRock,
            &tblDataGravellysand,
            &tblRollinsGravel,
            &TblTZDepth};
}

TGridTable& TProjectTables::Template(int soilType)
{
    // Soil type codes are 1-based, so code 1 maps to the first entry of kSoilTemplateIdentifiers;
    // a code outside the list makes at() throw std::out_of_range.
    return *Registry.TableWithIdentifier(kSoilTemplateIdentifiers.at(static_cast<size_t>(soilType - 1)));
}

bool TProjectTables::Changed()
{
    auto tables = Tables();
    // Stops at the first changed table.
    return std::any_of(tables.begin(), tables.end(), [](TGridTable* table) { return table->Changed(); });
}

void TProjectTables::ResetChanged()
{
    for (TGridTable* table : Tables())
        table->ResetChanged();
}

void TProjectTables::SetUnits(int units)
{
    for (TGridTable* table : Tables())
        table->SetUnits(units);
}

void TProjectTables::ClearRows()
{
    // Read calls this before loading, and FillToMinRows then brings each table back to its minimum
    // row count.
    for (TGridTable* table : Tables())
        table->SetRowCount(0);
}

void TProjectTables::FillToMinRows()
{
    for (TGridTable* table : Tables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

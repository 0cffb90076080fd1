/*
 * Maps soil type codes to dialog pages and titles. Holds the static table of fields that the
 * dialog builds, loads and stores from. Reads and writes one field in a layer's parameter
 * sub-table. Decides which sand columns and notes go with each side-friction method. Several types
 * share one page: clay and shale use Clay, the two strong-rock types use Rock, and gravelly sand
 * and gravel use Gravel.
 */
#include "soil_parameter_fields.h"

#include "grid_table.h"
#include "integer_conversion.h"
#include "soil_types.h"

#include <array>

TSoilPage PageOfSoilType(int soilType)
{
    switch (soilType) {
    case kClay:
    case kShale: return TSoilPage::Clay;
    case kStrongRock:
    case kNewStrongRock: return TSoilPage::Rock;
    case kDecomposedRock: return TSoilPage::DecomposedRock;
    case kWeakRock: return TSoilPage::WeakRock;
    case kGravellySand:
    case kGravel: return TSoilPage::Gravel;
    // Any code not listed, including an unknown one, opens the Sand page.
    default: return TSoilPage::Sand;
    }
}

std::string PageTabName(TSoilPage page)
{
    // Indexed by the enum's value, so the order must follow the TSoilPage declaration.
    static const std::array<const char*, kSoilPageCount> names{"Sand", "Clay", "Rock", "Decomp. Rock", "Weak Rock",
                                                               "Gravel"};
    return names[static_cast<size_t>(page)];
}

// Titles go by soil type, not by page, so clay and shale share the Clay page but show different
// titles.
std::string PageTitle(int soilType)
{
    switch (soilType) {
    case kClay: return "Clay (FHWA Spec.)";
    case kShale: return "Shale (Reese and Aurora)";
    case kStrongRock: return "Strong Rock (FHWA Spec. - use either side friction or end bearing)";
    case kNewStrongRock: return "Strong Rock (FHWA Spec. - side friction + end bearing)";
    case kDecomposedRock: return "Decomposed Rock/Gravel (FHWA Spec.)";
    case kWeakRock: return "Weak Rock (FHWA Spec.)";
    case kGravellySand: return "Gravelly Sand (Rollins et al)";
    case kGravel: return "Gravel (Rollins et al)";
    default: return "Sand (FHWA Spec.)";
    }
}

const std::vector<TSoilField>& SoilFields()
{
    using P = TSoilPage;
    constexpr auto whole = TSoilFieldKind::Whole;
    // A static local built on first use. FieldsOfPage and the dialog keep pointers into it for the
    // rest of the run. Fields marked whole take integer limits from the template; the object names
    // become the control names.
    static const std::vector<TSoilField> fields{
        {P::Sand, "1. Total Unit Weight", "DataEdit1", "DataEdit2", SandColumn::kUnitWeight, "F/L2^3"},
        {P::Sand, "2. Coefficient of Lateral Earth Pressure, Ko", "DataEdit7", "DataEdit8", SandColumn::kKo, ""},
        {P::Sand, "3. Beta Value (*)", "DataEdit9", "DataEdit10", SandColumn::kBeta, ""},
        {P::Sand, "4. Preconsolidation Stress Exponent (**) (m)", "DataEdit51", "DataEdit52", SandColumn::kOCR, ""},
        {P::Sand, "5. Blow Counts from SPT", "DataEdit5", "DataEdit6", SandColumn::kBlowCounts, "", whole},
        {P::Sand, "6. Friction Angle (***)", "DataEdit3", "DataEdit4", SandColumn::kFrictionAngle, "Deg"},
        {P::Sand, "7. Interface Angle (****)", "DataEdit11", "DataEdit12", SandColumn::kInterfaceAngle, "Deg"},

        {P::Clay, "1. Total Unit Weight", "DataEdit17", "DataEdit20", ClayColumn::kUnitWeight, "F/L2^3"},
        {P::Clay, "2. Cohesion", "DataEdit18", "DataEdit21", ClayColumn::kCohesion, "F/L2^2"},
        {P::Clay, "3. Blow Counts from SPT (*)", "DataEdit19", "DataEdit22", ClayColumn::kBlowCounts, "", whole},
        {P::Clay, "4. Alpha Factor (**)", "DataEdit27", "DataEdit30", ClayColumn::kAlpha, ""},
        {P::Clay, "5. Bearing Capacity Coefficient, Nc (**)", "DataEdit28", "DataEdit31", ClayColumn::kNc, ""},

        {P::Rock, "1. Rock Compressive Strength", "DataEdit33", "DataEdit34", StrongRockColumn::kRockStrength,
         "F/L2^2"},
        {P::Rock, "2. Concrete Compressive Strength", "DataEdit35", "DataEdit37",
         StrongRockColumn::kConcreteStrength, "F/L2^2"},
        {P::Rock, "3. Discontinuity Spacing", "DataEdit36", "DataEdit38", StrongRockColumn::kSpacing, "L2"},
        {P::Rock, "4. Discontinuity Thickness", "DataEdit39", "DataEdit40", StrongRockColumn::kThickness, "L2"},
        {P::Rock, "5. Socket Diameter", "DataEdit14", "DataEdit13", StrongRockColumn::kSocketDiameter, "L2"},
        {P::Rock, "6. Elastic Modulus", "DataEdit41", "DataEdit43", StrongRockColumn::kModulus, "F/L^2"},
        {P::Rock, "7. RQD, %", "DataEdit15", "DataEdit16", StrongRockColumn::kRQD, ""},

        {P::DecomposedRock, "1. Total Unit Weight", "DataEdit47", "DataEdit48", DecomposedRockColumn::kUnitWeight,
         "F/L2^3"},
        {P::DecomposedRock, "2. Blow Counts from SPT", "DataEdit45", "DataEdit46", DecomposedRockColumn::kBlowCounts,
         "", whole},
        {P::DecomposedRock, "3. Poisson Ratio", "DataEdit42", "DataEdit44", DecomposedRockColumn::kPoissonRatio, ""},
        {P::DecomposedRock, "5. Socket Diameter", "DataEdit23", "DataEdit29", DecomposedRockColumn::kSocketDiameter,
         "L2"},
        {P::DecomposedRock, "6. Young Modulus (optional)", "DataEdit25", "DataEdit26",
         DecomposedRockColumn::kYoungModulus, "F/L^2"},

        {P::WeakRock, "1. Interface Condition Index (*)", "ComboBox1", "ComboBox2",
         WeakRockColumn::kInterfaceCondition, "", TSoilFieldKind::Choice},
        {P::WeakRock, "2. Rock Compressive Strength", "DataEdit61", "DataEdit62", WeakRockColumn::kRockStrength,
         "F/L2^2"},
        {P::WeakRock, "3. Concrete Slump", "DataEdit64", "DataEdit70", WeakRockColumn::kSlump, "L"},
        {P::WeakRock, "4. Interface Friction Angle", "DataEdit65", "DataEdit71", WeakRockColumn::kFrictionAngle,
         "Deg"},
        {P::WeakRock, "5. Socket Diameter", "DataEdit66", "DataEdit72", WeakRockColumn::kSocketDiameter, "L2"},
        {P::WeakRock, "6. Elastic Modulus of Rock Core", "DataEdit67", "DataEdit73", WeakRockColumn::kModulus,
         "F/L^2"},
        {P::WeakRock, "7. RQD, %", "DataEdit68", "DataEdit74", WeakRockColumn::kRQD, ""},

        {P::Gravel, "1. Total Unit Weight", "DataEdit24", "DataEdit32", GravelColumn::kUnitWeight, "F/L2^3"},
        {P::Gravel, "2. Blow Counts from SPT", "DataEdit49", "DataEdit55", GravelColumn::kBlowCounts, "", whole},
        {P::Gravel, "3. Beta Value", "DataEdit50", "DataEdit56", GravelColumn::kBeta, ""},
    };
    return fields;
}

// Keeps table order, so each page lists its fields in the order the table gives them.
std::vector<const TSoilField*> FieldsOfPage(TSoilPage page)
{
    std::vector<const TSoilField*> fields;
    for (const TSoilField& field : SoilFields())
        if (field.page == page)
            fields.push_back(&field);
    return fields;
}

long double ReadSoilField(const TGridTable& parameters, const TSoilField& field, int row)
{
    // Real fields are read as floats. Whole and Choice fields are read as integers and widened to
    // long double.
    if (field.kind == TSoilFieldKind::Real)
        return parameters.GetFloatValue(field.column, row);
    return parameters.GetIntValue(field.column, row);
}

bool WriteSoilField(TGridTable& parameters, const TSoilField& field, int row, long double value)
{
    // A real field is always stored.
    if (field.kind == TSoilFieldKind::Real) {
        parameters.SetFloatValue(field.column, row, value);
        return true;
    }
    // Whole and choice values are rounded, for example 2.5 to 2 and 3.5 to 4. A value that does
    // not fit in 32 bits returns false and leaves the cell unchanged.
    std::optional<int32_t> whole = RoundToInt32(value);
    if (!whole)
        return false;
    parameters.SetIntValue(field.column, row, *whole);
    return true;
}

int SandMethodOfCell(int cell)
{
    // Any code other than 2 or 3, such as 0 or 7, selects Ko (1).
    return cell == kBetaMethod || cell == kChenKulhawyMethod ? cell : kKoMethod;
}

bool SandColumnInUse(int column, int method)
{
    switch (column) {
    case SandColumn::kKo: return method == kKoMethod;
    case SandColumn::kBeta: return method == kBetaMethod;
    case SandColumn::kOCR: return method == kChenKulhawyMethod;
    case SandColumn::kInterfaceAngle: return method != kBetaMethod;
    // Unit weight, blow counts and friction angle fall through to here and are in use under every
    // method.
    default: return true;
    }
}

const std::vector<TSandNote>& SandNotes()
{
    // Order matters in two places. ApplySandMethod pairs each note with the label at the same
    // position, and BuildSandMethods puts the second note in the first note's row. shownWith is
    // indexed by method - 1.
    static const std::vector<TSandNote> notes{
        {"(*)  Program will estimate the value internally if it is left as zero ", {false, true, false}},
        {"(**)  Recommended values for m: 0.6 for clean quartzitic sands and 0.8 for silty sands to sandy silts.",
         {false, false, true}},
        {"(***)  Program will ignore friction angle value if blow counts value is defined", {true, true, false}},
        {"(***)  Program will assume interface angle equal to the friction angle.", {true, true, true}},
    };
    return notes;
}

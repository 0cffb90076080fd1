/*
 * Holds the scalar inputs of one project and converts them between English and SI units together
 * with the tables. A new project sets its defaults and resets each table to its minimum rows. A
 * record meant for a file starts from zeros and is filled by Read; unless the layout is current,
 * it then gets default settlements.
 */
#include "program_data.h"

#include "project_tables.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// The settlement defaults are in inches; InitPDSET divides them by kSmallLengthFactor for SI.
constexpr std::array<long double, kSettlementCount> kDefaultSettlementsInches{0.1L, 0.25L, 0.5L, 0.75L, 1, 1, 1, 1, 1, 1};

// SI to English: lbs per kN, tons per kN, inches per metre, feet per metre.
constexpr long double kForceFactor = 224.8089237L;
constexpr long double kLoadFactor = 0.1124044745L;
constexpr long double kSmallLengthFactor = 39.37007874L;
constexpr long double kLengthFactor = 3.280839895L;

} // namespace

TProgramData::TProgramData(TProjectTables& tables, TEmpty) : fTables(tables) {}

TProgramData::TProgramData(TProjectTables& tables) : fTables(tables)
{
    FileName = kNewProjectFileName;
    // fUnits is already 1 here, so SetUnits(1) sees no change: it sets the tables' units and
    // converts nothing.
    fUnits = 1;
    Title = "New Pile";
    SetUnits(1);
    METHOD = 2;
    KCYCL = 1;
    RCYCL = 1;
    PINC = 1;
    IMOD = 1;
    NLRFD = 2;
    FST = 2.5L;
    FSB = 3.0L;
    NPOINTPD = 5;
    PDSETT = kDefaultSettlementsInches;
    ID2 = 1;
    Yesnewversion = 1;
    // Each table is emptied and then grown back to its minimum rows.
    for (TGridTable* table : fTables.Tables()) {
        table->SetRowCount(0);
        table->SetRowCount(table->MinRows());
    }
}

void TProgramData::SetUnits(int units)
{
    units = std::clamp(units, 1, 2);
    bool english = units == 1;
    // The factors are English units per SI unit, so a change to English multiplies by them and a
    // change to SI multiplies by their reciprocals. For example, PD of 10 m becomes about 32.81
    // ft.
    long double force = english ? kForceFactor : 1 / kForceFactor;
    long double load = english ? kLoadFactor : 1 / kLoadFactor;
    long double smallLength = english ? kSmallLengthFactor : 1 / kSmallLengthFactor;
    long double length = english ? kLengthFactor : 1 / kLengthFactor;
    bool changed = units != fUnits;
    fUnits = units;
    fTables.SetUnits(units);
    if (changed) {
        for (long double* value : {&PINC, &DSTART, &DIALIM, &TOPLENG, &BS, &PD, &WTD, &PDMIN, &PDINCR, &DIAMINCR,
                                   &ValElevation})
            *value *= length;
        // Force over small length squared: 1 kN/m^2 becomes 224.8 / 39.37^2, about 0.145 lbs/in^2.
        EPILE *= force / (smallLength * smallLength);
        LPD *= load;
        // Only the settlements in use are converted, that is, the first NPOINTPD clamped to 0..10.
        for (int i = 0; i < std::clamp(NPOINTPD, 0, kSettlementCount); ++i)
            PDSETT[static_cast<size_t>(i)] *= smallLength;
    }
}

void TProgramData::InitPDSET()
{
    PDSETT = kDefaultSettlementsInches;
    if (fUnits == 2)
        for (long double& settlement : PDSETT)
            settlement /= kSmallLengthFactor;
}

TProgramData::TLayout TProgramData::LayoutOf(const std::string& fileName, int filter)
{
    switch (filter) {
    case kFilterCurrent: return TLayout::Current;
    case kFilter60: return TLayout::Version60;
    case kFilterAllFiles: {
        std::string extension = std::filesystem::path(fileName).extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The extension is compared in lower case, so "A.KQ8D" counts as current. kFilter2012 and
        // unknown filters reach the default.
        return extension == ".kq8d" ? TLayout::Current : TLayout::Version2012;
    }
    default: return TLayout::Version2012;
    }
}

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(TProjectTables& tables, const std::string& fileName,
                                                           int filter, std::string& readError)
{
    std::unique_ptr<TProgramData> project(new TProgramData(tables, TEmpty{}));
    TLayout layout = LayoutOf(fileName, filter);
    readError = project->Read(fileName, layout);
    // Older layouts get default settlements in the record's units, and this also happens after a
    // read error.
    if (layout != TLayout::Current)
        project->InitPDSET();
    return project;
}

/*
 * Writes the capacity section of a case's report: headings, the shaft data and the
 * predicted-result rows. Each is a format string run through WriteFormatted to one or more sinks.
 * Unit labels and column headings are pasted into those strings per unit system, so SI and English
 * share most of the text. The row layouts and the column headings each have eight columns. Which
 * values fill the last three row columns depends on NLRFD; ComputePredictedResults fills them to
 * match.
 */
#include "case_report.h"

#include "record_format.h"
#include "report_units.h"

#include <string>
#include <vector>

namespace engine {

namespace {

// Unit labels only; the numbers are converted by the callers, not here.
struct ShaftUnits {
    const char* length;
    const char* steel;
    const char* modulus;
    const char* volume;
};

constexpr ShaftUnits kEnglishShaftUnits{"FT.", "SQ.IN.", "LB/SQ IN", "CU.YDS."};
constexpr ShaftUnits kSiShaftUnits{"M", "SQ. M", "KN/SQ M", "CU. M"};

// Single quotes make the text a literal item of the format string, e.g. FT. becomes 'FT.'.
std::string Quoted(const char* text)
{
    return std::string("'") + text + "'";
}

// Nine edit descriptors, matched in order to the nine values built in WriteShaftInformation; the
// modulus uses E10.3 because its size is not suited to F9.3.
std::string ShaftInformationFormat(const ShaftUnits& u)
{
    const std::string len = Quoted(u.length);
    return "( / 6X 'DIAMETER OF STEM          =' F9.3 2X " + len +
           " / 1X 5X 'DIAMETER OF BASE          =' F9.3 2X " + len +
           " / 1X 5X 'END OF STEM TO BASE       =' F9.3 2X " + len +
           " / 1X 5X 'ANGLE OF BELL             =' F9.3 2X 'DEG.'"
           " / 1X 5X 'IGNORED TOP PORTION       =' F9.3 2X " + len +
           " / 1X 5X 'IGNORED BOTTOM PORTION    =' F9.3 2X " + len +
           " / 1X 5X 'AREA OF ONE PERCENT STEEL =' F9.3 2X " + Quoted(u.steel) +
           " / 1X 5X 'ELASTIC MODULUS, Ec       =' E10.3 1X " + Quoted(u.modulus) +
           " / 1X 5X 'VOLUME OF UNDERREAM       =' F9.3 2X " + Quoted(u.volume) + " )";
}

// The notes file gets only the two diameters, with the same labels as the full block.
std::string ShaftDiametersFormat(const ShaftUnits& u)
{
    const std::string len = Quoted(u.length);
    return "( / 6X 'DIAMETER OF STEM          =' F9.3 2X " + len +
           " / 1X 5X 'DIAMETER OF BASE          =' F9.3 2X " + len + " )";
}

// The ASD legend; its QBD and QDN match the design columns of an ASD row.
constexpr const char* kAsdLegend =
    "( / / / 5X 'PREDICTED RESULTS' / 5X '-----------------' / /"
    " 5X 'QS     = ULTIMATE SIDE RESISTANCE;' /"
    " 5X 'QB     = ULTIMATE BASE RESISTANCE;' /"
    " 5X 'WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);' /"
    " 5X 'QU     = TOTAL ULTIMATE RESISTANCE;' /"
    " 5X 'QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY' /"
    " 5X '         APPLIED TO THE ULTIMATE BASE RESISTANCE;' /"
    " 5X 'QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY' /"
    " 5X '         APPLIED TO THE ULTIMATE SIDE RESISTANCE AND' /"
    " 5X '         THE ULTIMATE BASE RESISTANCE.' )";

// The LRFD legend; LRFD QU is the sum of the two factored columns (see InRunUnits).
constexpr const char* kLrfdLegend =
    "( / / 5X 'PREDICTED RESULTS' / 5X '-----------------' / /"
    " 5X 'QS      = ULTIMATE SIDE RESISTANCE;' /"
    " 5X 'QB      = ULTIMATE BASE RESISTANCE;' /"
    " 5X 'WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);' /"
    " 5X 'QU      = TOTAL ULTIMATE RESISTANCE;' /"
    " 5X 'LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR' /"
    " 5X '          TO THE ULTIMATE SIDE RESISTANCE;' /"
    " 5X 'LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR' /"
    " 5X '          TO THE ULTIMATE BASE RESISTANCE' /"
    " 5X 'LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR.' )";

// Column headings; uplift runs show the shaft weight WT in place of the base resistance QB.
std::string ColumnHeadings(bool si, bool lrfd, bool uplift)
{
    // In uplift runs the fourth column holds the shaft weight that ComputePredictedResults puts in
    // QB, so the heading reads WT.
    const std::string base = uplift ? "'WT'" : "'QB'";
    if (!si && !lrfd)
        return "( / 5X 'LENGTH' 2X 'VOLUME' 5X 'QS' 6X " + base +
               " 6X 'QU' 7X 'QBD' 6X 'QDN' 6X 'QU/VOLUME' /"
               " 5X ' (FT) ' 2X '(CU.YDS)' 1X '(TONS)' 3X '(TONS)' 2X '(TONS)' 3X '(TONS)' 3X '(TONS)'"
               " 2X '(TONS/CU.YDS)' )";
    // English LRFD: in uplift the factored base column is also headed WT, since that row's LRFD QB
    // equals the weight.
    if (!si)
        return "( / 5X 'LENGTH' 2X 'VOLUME' 5X 'QS' 6X " + base + " 6X 'QU' 5X 'LRFD QS' " +
               (uplift ? "6X 'WT'" : "2X 'LRFD QB'") +
               " 3X 'LRFD QU' /"
               " 5X ' (FT) ' 2X '(CU.YDS)' 1X '(TONS)' 3X '(TONS)' 2X '(TONS)' 3X '(TONS)' 3X '(TONS)'"
               " 4X '(TONS)' )";
    // SI unit line shared by both SI layouts; only the unit of the last column is appended
    // afterwards.
    const std::string units = " 6X '( M ) ' 1X '(CU.M ) ' 1X '( KN )' 3X '( KN )' 2X '( KN )' 3X '( KN )'"
                              " 3X '( KN )' 2X ";
    // SI ASD: the last column is QU per volume in kN/cu m, but an uplift run labels it kN.
    if (!lrfd)
        return "( / 5X 'LENGTH' 2X 'VOLUME' 4X 'QS' 5X " + base +
               " 8X 'QU' 7X 'QBD' 5X 'QDN' 5X 'QU/VOLUME' /" + units + (uplift ? "'( KN ) '" : "'( KN /CU.M) '") +
               " )";
    // SI LRFD: every force column is in kN.
    return "( / 5X 'LENGTH' 2X 'VOLUME' 4X 'QS' 5X " + base +
           " 8X 'QU' 6X 'LRFD QS' 2X 'LRFD QB' 3X 'LRFD QU' /" + units + "'( KN ) ' )";
}

} // namespace

void WriteComputationHeading(RunState& run)
{
    WriteFormatted({&run.console, &run.files.report}, "( / / / / 5X 'COMPUTATION RESULTS' / 5X '-------------------' )");
}

void WriteCaseHeader(RunState& run)
{
    const CaseState& c = run.cases;
    // Case number and the length and diameter counters, three I5 fields; the notes file gets the
    // same block.
    WriteFormatted({&run.console, &run.files.report, &run.files.notes},
                   "( / / / 5X '- CASE ANALYZED      : ' I5 / 5X '  VARIATION LENGTH   : ' I5 /"
                   " 5X '  VARIATION DIAMETER : ' I5 )",
                   {c.caseNumber, c.ICASE, c.IDIAM});
    // A blank record after the header, in the notes file only.
    run.files.notes.WriteRecord("");
}

void WriteShaftInformation(RunState& run)
{
    WriteFormatted({&run.console, &run.files.report},
                   "( / / / 5X 'DRILLED SHAFT INFORMATION' / / 5X '-------------------------' )");
    const CaseState& c = run.cases;
    const InputState& in = run.input;
    const bool si = in.IsSI();
    const ShaftUnits& units = si ? kSiShaftUnits : kEnglishShaftUnits;
    // A divisor of 1 in English runs lets the same expressions serve both unit systems.
    const float length = si ? kFeetPerMetre : 1.0f;
    const std::vector<FormatValue> values{
        c.DIAM / length,
        c.DBASE / length,
        c.HBELL / length,
        in.BELANGL,
        in.TOPLENG / length,
        in.BS / length,
        si ? c.ASTEEL * kSquareMetresPerSquareInch : c.ASTEEL,
        in.EPILEIN,
        si ? c.VUNDER / kCubicYardsPerCubicMetre : c.VUNDER,
    };
    WriteFormatted({&run.console, &run.files.report}, ShaftInformationFormat(units), values);
    // The notes file gets only the diameters, in the same units as the report.
    WriteFormatted(run.files.notes, ShaftDiametersFormat(units), {c.DIAM / length, c.DBASE / length});
}

void WriteShaftLength(RunState& run)
{
    const bool si = run.input.IsSI();
    // DGH is kept in ft; SI runs divide by kFeetPerMetre. Written to the report and the notes, not
    // to the console.
    WriteFormatted({&run.files.report, &run.files.notes},
                   si ? "( 6X 'SHAFT LENGTH              =' F9.3 2X 'M' )"
                      : "( 6X 'SHAFT LENGTH              =' F9.3 2X 'FT.' )",
                   {si ? run.input.DGH / kFeetPerMetre : run.input.DGH});
}

void WritePredictedResultsHeading(RunState& run)
{
    const InputState& in = run.input;
    // NLRFD == 1 picks LRFD; every other value gives the ASD legend and headings.
    const bool lrfd = in.NLRFD == 1;
    WriteFormatted({&run.console, &run.files.report}, lrfd ? kLrfdLegend : kAsdLegend);
    // Any KCYCL other than 1 is treated as uplift for the headings.
    WriteFormatted({&run.console, &run.files.report}, ColumnHeadings(in.IsSI(), lrfd, in.KCYCL != 1));
}

void WriteResultRow(const RunState& run, std::initializer_list<RecordSink*> sinks, const ResultRow& row)
{
    // Parsed once, on the first call; SI forces show one decimal and English forces two, while the
    // last column has two decimals in both.
    static const RecordLayout kSiRow("( 1X F8.1 1X F8.1 F9.1 F9.1 F9.1 2F9.1 1X F9.2 )");
    static const RecordLayout kEnglishRow("( 1X F8.1 1X F8.2 F9.2 F9.2 F9.2 2F9.2 1X F9.2 )");
    // design holds QBD, QDN and QU per volume in ASD runs, or LRFD QS, LRFD QB and LRFD QU in LRFD
    // runs, as InRunUnits set them.
    WriteFormatted(sinks, run.input.IsSI() ? kSiRow : kEnglishRow,
                   {row.LENGTH, row.VOLUME, row.QS, row.QB, row.QU, row.design[0], row.design[1], row.design[2]});
}

} // namespace engine

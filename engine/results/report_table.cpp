#include "report_table.h"

#include "case_report.h"
#include "last_guard.h"
#include "report_units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {

namespace {

// k x PINC may lie a unit in the last place beyond the bound or the end row it stands for: 35 x 0.30480371 m
// above 35 ft held in metres, 100 x 0.3 ft above 30 ft. Within a few units in the last place of x it counts as
// that length.
constexpr float kRoundingUnits = 4.0f;

bool SameLength(float length, float x)
{
    return std::fabs(length - x) <= kRoundingUnits * std::numeric_limits<float>::epsilon() * std::fabs(x);
}

float Between(float a, float b, float t)
{
    return a + t * (b - a);
}

ResultRow Interpolate(const ResultRow& a, const ResultRow& b, float x)
{
    const float span = b.LENGTH - a.LENGTH;
    const float t = span > 0.0f ? (x - a.LENGTH) / span : 0.0f;
    ResultRow row;
    row.LENGTH = x;
    row.VOLUME = Between(a.VOLUME, b.VOLUME, t);
    row.QS = Between(a.QS, b.QS, t);
    row.QB = Between(a.QB, b.QB, t);
    row.QU = Between(a.QU, b.QU, t);
    for (std::size_t k = 0; k < row.design.size(); ++k)
        row.design[k] = Between(a.design[k], b.design[k], t);
    return row;
}

} // namespace

void WriteReportTable(RunState& run)
{
    const CaseResults& results = run.results;
    if (results.count == 0)
        return;
    const InputState& in = run.input;
    const CaseState& c = run.cases;
    const bool si = in.IsSI();
    const float lengthFactor = si ? kFeetPerMetre : 1.0f;
    const float shaftTop = in.TOPLENG / lengthFactor + c.BSR / lengthFactor + c.HBELL / lengthFactor;
    const float lastLength = results.rows[results.count - 1].LENGTH;
    const float bound = si && in.METHOD == 2 ? std::min(in.DGH / lengthFactor, lastLength) : lastLength;
    const float increment = in.PINC;

    const int steps = CountFrom(lastLength / increment + 1.0f, "number of output increments");
    int j = 0; // first stored row at or beyond x
    for (int k = 1; k <= steps; ++k) {
        const float x = static_cast<float>(k) * increment;
        if ((x > bound && !SameLength(bound, x)) || x <= shaftTop)
            continue;
        while (j < results.count && results.rows[j].LENGTH < x)
            ++j;
        // Between two rows x is interpolated: a rounding beside a row it gives that row's values within that
        // rounding. Beyond the first or the last row no pair brackets x; a rounding beyond, it is that row.
        if (j == results.count) {
            const ResultRow& last = results.rows[results.count - 1];
            if (SameLength(last.LENGTH, x))
                WriteResultRow(run, {&run.files.report}, last);
            break;
        }
        const ResultRow& upper = results.rows[j];
        if (upper.LENGTH == x || (j == 0 && SameLength(upper.LENGTH, x)))
            WriteResultRow(run, {&run.files.report}, upper);
        else if (j > 0)
            WriteResultRow(run, {&run.files.report}, Interpolate(results.rows[j - 1], upper, x));
    }
}

void CopyRockMessages(RunState& run)
{
    for (std::string record : run.files.rockMessages.records) {
        record.resize(80, ' ');
        run.files.report.WriteRecord(record);
    }
}

} // namespace engine

#include "report_table.h"

#include "case_report.h"
#include "last_guard.h"
#include "report_units.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr float kLengthTolerance = 0.01f; // of the output increment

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
    // k x PINC in single precision may lie a unit in the last place beside the row or the bound it stands for
    // (35 x 0.3048037 m lies above the 35 ft bound): lengths this close count as equal.
    const float tolerance = kLengthTolerance * increment;

    const int steps = CountFrom(lastLength / increment + 1.0f, "number of output increments");
    int j = 0; // first stored row at or beyond x
    for (int k = 1; k <= steps; ++k) {
        const float x = static_cast<float>(k) * increment;
        if (x > bound + tolerance || x <= shaftTop)
            continue;
        while (j < results.count && results.rows[j].LENGTH < x - tolerance)
            ++j;
        if (j == results.count)
            break;
        const ResultRow& upper = results.rows[j];
        if (std::fabs(upper.LENGTH - x) <= tolerance)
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

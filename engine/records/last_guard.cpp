/*
 * Stops the run when a count would not fit a 32-bit integer or a result about to be written is not
 * a finite number, throwing RunStop with kStatusNotFinite and a message naming the quantity.
 * CountFrom converts one float, while RequireFiniteResultRows and RequireFiniteSettlement walk
 * every value of the case's result rows and load-settlement lines through RequireFinite. The
 * quantity's name is built only when a check fails, so the walks over valid data build no strings.
 */
#include "last_guard.h"

#include "number_fields.h"
#include "run_status.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {

// Every check in this file ends the run through this throw.
[[noreturn]] void Stop(const std::string& message) { throw RunStop(kStatusNotFinite, message); }

// `quantity()` names the value; it is called only when the value is not finite.
template <typename Quantity>
void RequireFinite(float value, const Quantity& quantity)
{
    if (!std::isfinite(value))
        Stop("the " + quantity() + " is not a finite number (" + ShortestText(value) + ")");
}

} // namespace

int32_t CountFrom(float value, const char* quantity)
{
    // Truncation goes toward zero: -3.7 gives -3, 5.9 gives 5.
    const float whole = std::trunc(value);
    // The float nearest below 2^31 is the largest that converts.
    if (!(whole >= -2147483648.0f && whole < 2147483648.0f))
        Stop(std::string("the ") + quantity + " (" + ShortestText(value) + ") lies beyond the range of a count");
    // The negated test also refuses NaN, since every comparison with NaN is false; -2^31 itself
    // passes.
    return static_cast<int32_t>(whole);
}

void RequireFiniteResultRows(const RunState& run)
{
    const bool lrfd = run.input.NLRFD == 1;
    // The design columns' names come from the row picked by the LRFD flag: 1 picks the LRFD names,
    // any other value the first row.
    const char* const design[2][3] = {{"QBD", "QDN", "QU/VOLUME"}, {"LRFD QS", "LRFD QB", "LRFD QU"}};
    for (int k = 0; k < run.results.count; ++k) {
        const ResultRow& row = run.results.rows[static_cast<size_t>(k)];
        const auto named = [k](const char* name) {
            // The inner lambda copies the name and the row index, so the message text is built
            // only if a value fails; rows are numbered from 1.
            return [name, k] { return std::string(name) + " of result row " + std::to_string(k + 1); };
        };
        for (auto [name, value] : {std::pair{"LENGTH", row.LENGTH}, {"VOLUME", row.VOLUME}, {"QS", row.QS},
                                   {"QB", row.QB}, {"QU", row.QU}})
            RequireFinite(value, named(name));
        for (size_t c = 0; c < row.design.size(); ++c)
            RequireFinite(row.design[c], named(design[lrfd][c]));
    }
}

void RequireFiniteSettlement(const RunState& run)
{
    const auto& lines = run.settlement.boundLines;
    for (size_t line = 0; line < lines.size(); ++line)
        for (size_t k = 0; k < lines[line].size(); ++k) {
            const SettlementPoint& point = lines[line][k];
            for (auto [name, value] : {std::pair{"top load", point.topLoad}, {"top movement", point.topMovement},
                                       {"tip load", point.tipLoad}, {"tip movement", point.tipMovement}})
                RequireFinite(value, [name, k, line] {
                    // Points and bound lines are numbered from 1 in the message.
                    return name + (" of load-settlement point " + std::to_string(k + 1) + " of bound line " +
                                   std::to_string(line + 1));
                });
        }
}

} // namespace engine

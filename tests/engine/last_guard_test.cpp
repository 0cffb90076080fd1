/*
 * Tests the engine's last guards on numbers: CountFrom turns a float into a count or stops the
 * run, and RequireFiniteResultRows and RequireFiniteSettlement stop the run, naming the first
 * value that is not a finite number. StopMessage runs each call and hands back the message of the
 * RunStop it throws, after checking its status. The tests can therefore compare whole messages, or
 * expect an empty one when a call passes.
 */
#include "last_guard.h"
#include "run_state.h"
#include "run_status.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

// The message of the RunStop a call throws (empty when it throws none); the status must be kStatusNotFinite.
template <class Call>
std::string StopMessage(Call call)
{
    // Only RunStop is caught, so any other exception leaves the test; a call that returns normally
    // falls through to the empty message.
    try {
        call();
    } catch (const engine::RunStop& stop) {
        EXPECT_EQ(stop.Status(), engine::kStatusNotFinite);
        return stop.what();
    }
    return {};
}

TEST(LastGuard, CountsWithinRangeAreTruncatedOthersStopTheRun)
{
    EXPECT_EQ(engine::CountFrom(503.7f, "rows"), 503);
    // Truncation goes toward zero, not down: -2.5 becomes -2.
    EXPECT_EQ(engine::CountFrom(-2.5f, "rows"), -2);
    // 2147483520 is the largest float below 2^31 and still fits a 32-bit count; 2^31 itself, in
    // the list below, does not.
    EXPECT_EQ(engine::CountFrom(2147483520.0f, "rows"), 2147483520);
    const float beyond[] = {2147483648.0f, -3.0E9f, 2.0E10f, std::numeric_limits<float>::infinity(), std::nanf("")};
    for (float value : beyond)
        EXPECT_NE(StopMessage([&] { engine::CountFrom(value, "number of base-zone rows"); }).find(
                      "the number of base-zone rows ("),
                  std::string::npos)
            << value;
    // The message prints the value as 2e+10 and repeats the caller's name for the count.
    EXPECT_EQ(StopMessage([] { engine::CountFrom(2.0E10f, "number of base-zone rows"); }),
              "the number of base-zone rows (2e+10) lies beyond the range of a count");
}

TEST(LastGuard, AResultThatIsNotFiniteIsNamed)
{
    auto run = std::make_unique<engine::RunState>();
    run->results.count = 3;
    for (int k = 0; k < 3; ++k)
        run->results.rows[static_cast<size_t>(k)] = {10.0f + static_cast<float>(k), 1.0f, 2.0f, 3.0f, 5.0f, {4.0f, 3.0f, 5.0f}};
    EXPECT_EQ(StopMessage([&] { engine::RequireFiniteResultRows(*run); }), "");

    // Index 1 is reported as row 2: numbering in the message starts at one, and design slot 2 is
    // named QU/VOLUME.
    run->results.rows[1].design[2] = std::nanf("");
    EXPECT_EQ(StopMessage([&] { engine::RequireFiniteResultRows(*run); }),
              "the QU/VOLUME of result row 2 is not a finite number (nan)");
    // With NLRFD set, the same slot is named LRFD QU.
    run->input.NLRFD = 1;
    EXPECT_EQ(StopMessage([&] { engine::RequireFiniteResultRows(*run); }),
              "the LRFD QU of result row 2 is not a finite number (nan)");

    EXPECT_EQ(StopMessage([&] { engine::RequireFiniteSettlement(*run); }), "");
    run->settlement.boundLines[2][14].tipMovement = std::numeric_limits<float>::infinity();
    EXPECT_EQ(StopMessage([&] { engine::RequireFiniteSettlement(*run); }),
              "the tip movement of load-settlement point 15 of bound line 3 is not a finite number (inf)");
}

} // namespace

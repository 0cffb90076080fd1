/*
 * Checks that a newly made engine::RunState holds the input stage's starting values: zero status,
 * first case and diameter, default cycle and modulus settings, blank estimate markers and a closed
 * report file.
 */
#include "run_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(RunState, AFreshRunStartsFromTheInputStagesStartingValues)
{
    auto run = std::make_unique<engine::RunState>();
    EXPECT_EQ(run->status, 0);
    EXPECT_EQ(run->input.KCYCL, 1);
    EXPECT_EQ(run->input.IMOD, 1);
    EXPECT_FLOAT_EQ(run->input.RCYCL, 0.7f);
    EXPECT_FLOAT_EQ(run->input.PINC, 1.0f);
    EXPECT_EQ(run->input.NLRFD, 0);
    EXPECT_EQ(run->input.IPENT, 0);
    EXPECT_EQ(run->input.IChart, 0);
    EXPECT_EQ(run->input.PrintTZCurves, 0);
    EXPECT_EQ(run->cases.ICASE, 1);
    EXPECT_EQ(run->cases.IDIAM, 1);
    EXPECT_EQ(run->cases.ID2, 0);
    // Estimate markers start as five blanks, not as an empty string.
    EXPECT_EQ(run->estimates.markers[2].beta.top, "     ");
    EXPECT_FALSE(run->files.report.IsOpen());
}

} // namespace

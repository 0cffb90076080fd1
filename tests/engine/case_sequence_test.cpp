#include "case_sequence.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LoopCase {
    std::string what;
    int32_t IPENT;
    int32_t IChart;
    float DSTART;
    float DIALIM;
    float DIAMINCR;
    float DGH;
    float PDMIN;
    float PDINCR;
    int32_t plotted;
    int32_t diametersPerLength;
    int32_t lengths;
};

// Diameters step by 0.5 ft (DIAMINCR in design-chart runs) while below DIALIM + 0.02; lengths by PDINCR while
// above PDMIN - 0.02; at most 100 lengths and, in design-chart runs, 20 diameters per length (the loops end at
// the 21st). Every case is plotted but in design-chart runs without length variation, which plot the input length.
const LoopCase kLoopCases[] = {
    {"diameters 3 to 4 ft", 0, 0, 3.0f, 4.0f, 0.0f, 50.0f, 0.0f, 0.0f, 3, 3, 1},
    {"4.5 ft is below 4.51", 0, 0, 3.0f, 4.49f, 0.0f, 50.0f, 0.0f, 0.0f, 4, 4, 1},
    {"lengths 50 to 30 ft", 1, 0, 3.0f, 3.0f, 0.0f, 50.0f, 30.0f, 5.0f, 5, 1, 5},
    {"two diameters at three lengths", 1, 0, 3.0f, 3.5f, 0.0f, 30.0f, 20.0f, 5.0f, 6, 2, 3},
    {"charts: the input length", 0, 1, 3.0f, 4.5f, 0.5f, 30.0f, 20.0f, 2.5f, 4, 4, 5},
    {"charts with length variation", 1, 1, 3.0f, 4.5f, 0.5f, 30.0f, 20.0f, 2.5f, 20, 4, 5},
    {"charts: 25 diameters end the loops at the 21st", 0, 1, 1.0f, 13.0f, 0.5f, 30.0f, 20.0f, 2.5f, 20, 20, 1},
    {"150 lengths stop at 100", 1, 0, 2.0f, 2.0f, 0.0f, 160.0f, 10.0f, 1.0f, 100, 1, 100},
    {"charts with growing lengths", 0, 1, 3.0f, 3.5f, 0.5f, 30.0f, 20.0f, -1.0f, 2, 2, 100},
};

class CaseSequence : public testing::TestWithParam<LoopCase> {};

TEST_P(CaseSequence, CountsWhatTheLoopsRun)
{
    const LoopCase& c = GetParam();
    engine::InputState in;
    in.IPENT = c.IPENT;
    in.IChart = c.IChart;
    in.DSTART = c.DSTART;
    in.DIALIM = c.DIALIM;
    in.DIAMINCR = c.DIAMINCR;
    in.PDMIN = c.PDMIN;
    in.PDINCR = c.PDINCR;
    const engine::CaseCounts counts = engine::CountCases(in, c.DGH);
    EXPECT_EQ(counts.plotted, c.plotted);
    EXPECT_EQ(counts.diametersPerLength, c.diametersPerLength);
    EXPECT_EQ(counts.lengths, c.lengths);

    // Walking the loops case by case meets the same cases, and the last diameter of every length (the one that
    // shows the most efficient shaft), even where the diameter limit ends the loops.
    int32_t plotted = 0;
    int32_t cases = 0;
    int32_t lastDiameters = 0;
    engine::CasePosition position = engine::FirstCase(in, c.DGH);
    while (!engine::BeyondLimits(in, position)) {
        ++cases;
        plotted += engine::IsPlottedCase(in, c.DGH, position) ? 1 : 0;
        lastDiameters += engine::LastDiameterOfLength(in, position) ? 1 : 0;
        if (!engine::StepToNextCase(in, position))
            break;
    }
    EXPECT_EQ(plotted, c.plotted);
    EXPECT_EQ(lastDiameters, c.lengths);
    EXPECT_EQ(cases, c.IChart > 0 || c.IPENT > 0 ? c.lengths * c.diametersPerLength : c.diametersPerLength);
}

INSTANTIATE_TEST_SUITE_P(Loops, CaseSequence, testing::ValuesIn(kLoopCases),
                         [](const testing::TestParamInfo<LoopCase>& info) {
                             std::string name;
                             for (char ch : info.param.what)
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace

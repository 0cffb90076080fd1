#include "engine_run_support.h"
#include "input_reading.h"
#include "run_status.h"
#include "run_state.h"
#include "unit_conversion.h"

#include <gtest/gtest.h>

#include <memory>

using engine::RunState;

namespace {

// Runs the input stage (and the moduli step) on the lines of a project, with no file open.
std::unique_ptr<RunState> ReadProject(const std::vector<std::string>& lines)
{
    auto run = std::make_unique<RunState>();
    run->console = engine::Console(nullptr);
    run->files.input.emplace("Pile.kq8d", lines);
    engine::ReadInputStage(*run);
    engine::ConvertModuliToTsf(*run);
    return run;
}

TEST(InputStage, ReadsTheMainLinesAndASandLayer)
{
    auto run = ReadProject(SandProject());
    const engine::InputState& in = run->input;
    EXPECT_EQ(in.Title, "Test shaft in sand" + std::string(72 - 18, ' '));
    EXPECT_EQ(in.UNITCODE, "EN");
    EXPECT_EQ(in.METHOD, 2);
    EXPECT_EQ(in.NLRFD, 2);
    EXPECT_FLOAT_EQ(in.DSTART, 3.0f);
    EXPECT_FLOAT_EQ(in.DIALIM, 4.0f);
    EXPECT_FLOAT_EQ(in.TOPLENG, 5.0f);
    EXPECT_EQ(in.NLAYIN, 1);
    EXPECT_EQ(in.NLAYER, 2);
    EXPECT_FLOAT_EQ(in.P, 50.0f);
    EXPECT_FLOAT_EQ(in.DGH, 50.0f);
    EXPECT_FLOAT_EQ(in.FSB, 2.5f);
    // Shaft modulus: 3600000 psi x 144 / 2000 = 259200 tsf; EPILEIN keeps the input value.
    EXPECT_FLOAT_EQ(in.EPILE, 259200.0f);
    EXPECT_FLOAT_EQ(in.EPILEIN, 3600000.0f);

    const engine::LayerState& l = run->layers;
    EXPECT_EQ(l.ITYPE[2], engine::kSand);
    EXPECT_FLOAT_EQ(l.ZTOP[2], 0.0f);
    EXPECT_FLOAT_EQ(l.ZBOT[2], 70.0f);
    EXPECT_FLOAT_EQ(l.GAMMA[2].top, 115.0f);
    EXPECT_FLOAT_EQ(l.GAMMA[2].bot, 118.0f);
    EXPECT_FLOAT_EQ(l.PHI[2].bot, 33.0f);
    EXPECT_FLOAT_EQ(l.SPTN[2].top, 12.0f);
    EXPECT_EQ(l.SFMETH[2], 2);
    // Both ends have blow counts: the reported friction angles are estimated from them, and the interface
    // angles equal the reported friction angles. Zero limits mean no limit.
    EXPECT_NE(l.PHIC[2].bot, 33.0f);
    EXPECT_FLOAT_EQ(l.DELTA[2].top, l.PHIC[2].top);
    EXPECT_FLOAT_EQ(l.DELTA[2].bot, l.PHIC[2].bot);
    EXPECT_FLOAT_EQ(l.FMAX[2].top, 1.0E10f);
    EXPECT_FLOAT_EQ(l.QMAX[2].bot, 1.0E10f);
}

TEST(InputStage, LengthVariationDefaults)
{
    // IPENT 1, PDMIN 0, DGH 50 ft, DSTART 3 ft, TOPLENG 5 ft, BS 0: PDMIN = max(0.7 x 50, 6 x 3 + 5) = 35 ft;
    // with DSTART 6 ft it is max(35, 41) = 41 ft; PDINCR 0 gives 3 ft.
    std::vector<std::string> lines = SandProject();
    lines[2] = "2 1 1 1 1 2 1 0 0 0 0";
    lines.insert(lines.begin() + 5, "0 0");
    auto run = ReadProject(lines);
    EXPECT_FLOAT_EQ(run->input.PDMIN, 35.0f);
    EXPECT_FLOAT_EQ(run->input.PDINCR, 3.0f);

    lines[3] = "6 6 0 0 5 0 3600000";
    EXPECT_FLOAT_EQ(ReadProject(lines)->input.PDMIN, 41.0f);
}

TEST(InputStage, DesignChartDefaultsInAnSiRunAndLineSevenReplacesLineSix)
{
    // SI, DGH 20 m, DSTART 0.9 m, TOPLENG 1.5 m: PDMIN = max(0.3 x 20, 6 x 0.9 + 1.5) = 6.9 m, PDINCR 1 m,
    // DIAMINCR 0.15 m, then all three x 3.2808.
    std::vector<std::string> lines = {"SI charts", "2 ", "2 1 1 1 1 1 1 1 0 0 0", "0.9 1.2 0 0 1.5 0 25000000",
                                      "1 3 20 1 1", "17 2", "0 0 0 2", "0.01 0.025 ", "1 30 ",
                                      "0.0 18.5 32 0 15 0 0 1 1 ", "0.0 19 33 0 18 0 0 1 1 ", "2 ", "0 0 "};
    auto run = ReadProject(lines);
    const engine::InputState& in = run->input;
    EXPECT_FLOAT_EQ(in.PDMIN, 6.9f * 3.2808f);
    EXPECT_FLOAT_EQ(in.PDINCR, 3.2808f);
    EXPECT_FLOAT_EQ(in.DIAMINCR, 0.15f * 3.2808f);
    EXPECT_EQ(in.NPOINTPD, 2);
    // Settlements stay as read.
    EXPECT_FLOAT_EQ(in.PDSETT[1], 0.01f);
    EXPECT_FLOAT_EQ(in.PDSETT[2], 0.025f);
}

TEST(InputStage, SiConversionUsesTheFixedFactors)
{
    std::vector<std::string> lines = {"SI", "2 ", "1 1 1 0.5 1 2 0 0 0 0 1", "0.9 1.2 0 0 1.5 0.5 25000000",
                                      "3 3 500 2 2.5",
                                      "2 6 ", "0 19 0.0 50 8 120 0 1 1 ", "0 19.5 0.0 90 12 0 0 1 1 ", "0 0",
                                      "4 12 ", "5000 30000 0.6 0.01 1 0 10000000 80 0 1 1 ",
                                      "5000 30000 0.6 0.01 1 0 10000000 80 0 1 1 ",
                                      "6 20 ", "2000 2 0.18 30 1 0 500000 50 0 1 1 ",
                                      "2000 2 0.18 30 1 0 500000 50 0 1 1 ",
                                      "2", "2", "5"};
    auto run = ReadProject(lines);
    const engine::InputState& in = run->input;
    // METHOD 1 with 500 kN: P = 56.2 tons and DGH stays 0.
    EXPECT_FLOAT_EQ(in.P, 500.0f * 0.1124f);
    EXPECT_FLOAT_EQ(in.DGH, 0.0f);
    EXPECT_FLOAT_EQ(in.WTD, 3.0f * 3.2808f);
    EXPECT_FLOAT_EQ(in.DSTART, 0.9f * 3.2808f);
    EXPECT_FLOAT_EQ(in.BS, 0.5f * 3.2808f);
    EXPECT_FLOAT_EQ(in.PINC, 0.5f); // the output increment stays in metres
    EXPECT_FLOAT_EQ(in.TZDEPTH[1], 2.0f * 3.2808f);
    EXPECT_FLOAT_EQ(in.TZDEPTH[2], 5.0f * 3.2808f);
    // Shaft modulus: 25000000 kPa x 20.885 / 2000.
    EXPECT_FLOAT_EQ(in.EPILE, 25000000.0f * 20.885f / 2000.0f);
    EXPECT_EQ(in.NROCK, 2);

    const engine::LayerState& l = run->layers;
    // Clay: cohesion 50 kPa is 1044.25 psf; unit weight 19 kN/m3 is 120.95 pcf; depths in ft.
    EXPECT_FLOAT_EQ(l.COHES[2].top, 1044.25f);
    EXPECT_FLOAT_EQ(l.GAMMA[2].top, 19.0f * 6.3659f);
    EXPECT_FLOAT_EQ(l.FMAX[2].top, 120.0f * 20.885f);
    // A zero limit became 1.0E10 and is converted like any other value.
    EXPECT_FLOAT_EQ(l.FMAX[2].bot, 1.0E10f * 20.885f);
    EXPECT_FLOAT_EQ(l.ZBOT[2], 6.0f * 3.2808f);
    EXPECT_FLOAT_EQ(l.ZTOP[3], 6.0f * 3.2808f);
    EXPECT_FLOAT_EQ(l.ZBOT[4], 20.0f * 3.2808f);
    // Strong rock: strengths and lengths converted around the layer echo, the modulus in the last step.
    EXPECT_FLOAT_EQ(l.QU[3].top, 5000.0f * 20.885f);
    EXPECT_FLOAT_EQ(l.FCCON[3].bot, 30000.0f * 20.885f);
    EXPECT_FLOAT_EQ(l.SPACE[3].top, 0.6f * 3.2808f);
    EXPECT_FLOAT_EQ(l.THICK[3].top, 0.01f * 3.2808f);
    EXPECT_FLOAT_EQ(l.DSOCK[3].top, 3.2808f);
    EXPECT_FLOAT_EQ(l.EROCK[3].top, 10000000.0f * 20.885f / 2000.0f);
    EXPECT_FLOAT_EQ(l.RQD[3].top, 80.0f);
    // Weak rock: slump stays as read, the interface condition is an integer.
    EXPECT_FLOAT_EQ(l.SLUMP[4].top, 0.18f);
    EXPECT_EQ(l.IFACE[4].bot, 2);
    EXPECT_FLOAT_EQ(l.DELTR[4].top, 30.0f);
}

TEST(InputStage, ShaftRulesAndLayerValues)
{
    std::vector<std::string> lines = {"Rules", "1 ", "2 1 1 1 1 1 0 0 0 0 0", "3 2 1.0 30 0 0 3600000",
                                      "4 10 40 2 2.5",
                                      "1 10 ", "0.0 115 30 0 10 0 0 0.5 0.4 ", "0.0 115 31 25 10 0 0 0.6 0.45 ",
                                      "3 ", "1.2 1.3 ",
                                      "2 20 ", "7 120 0.0 1500 8 0 0 1 1 ", "8 121 0.0 1800 9 0 0 1 1 ", "0.5 0.45",
                                      "8 30 ", "125 30 0.9 0 0 1 1 ", "126 35 0.8 0 0 1 1 ",
                                      "5 40 ", "130 60 0.3 20000 3 0 0 1 1 ", "132 80 0.35 25000 3 0 0 1 1 "};
    auto run = ReadProject(lines);
    // RATIO 1.0 means no bell; DIALIM below DSTART becomes DSTART.
    EXPECT_FLOAT_EQ(run->input.RATIO, 0.0f);
    EXPECT_FLOAT_EQ(run->input.DIALIM, 3.0f);

    const engine::LayerState& l = run->layers;
    // Sand, interface angles 0 and 25 with the Chen and Kulhawy method: the interface angles end as the friction
    // angles as read (no estimate for this method); a given interface angle sets no marker. The bottom line's
    // LRFD factors are kept.
    EXPECT_FLOAT_EQ(l.DELTA[2].top, 30.0f);
    EXPECT_FLOAT_EQ(l.DELTA[2].bot, 31.0f);
    EXPECT_EQ(run->estimates.markers[2].delta.top, engine::kNoMarker);
    EXPECT_FLOAT_EQ(l.RFSIDE[2], 0.6f);
    EXPECT_FLOAT_EQ(l.RFTIP[2], 0.45f);
    EXPECT_EQ(l.SFMETH[2], 3);
    EXPECT_FLOAT_EQ(l.XMEXP[2].bot, 1.3f);
    // Clay: alpha and Nc as reported.
    EXPECT_FLOAT_EQ(l.SFREP[3].top, 0.5f);
    EXPECT_FLOAT_EQ(l.XNCK[3].bot, 8.0f);
    EXPECT_FLOAT_EQ(l.COHES[3].bot, 1800.0f);
    EXPECT_FLOAT_EQ(l.ZTOP[3], 10.0f);
    // Gravelly sand: beta.
    EXPECT_FLOAT_EQ(l.SFPAR[4].top, 0.9f);
    EXPECT_FLOAT_EQ(l.SPTN[4].bot, 35.0f);
    // Decomposed rock: modulus in tsf.
    EXPECT_FLOAT_EQ(l.POISS[5].bot, 0.35f);
    EXPECT_FLOAT_EQ(l.EROCK[5].top, 20000.0f * 144.0f / 2000.0f);
    EXPECT_EQ(run->input.NROCK, 0);
}

} // namespace

namespace {

TEST(InputStage, SandMethodIsReadAsARealAndOnlyAWholeValueNamesAMethod)
{
    // The method line is a real item: 2.0 is the Beta method. A value that is not 1, 2 or 3 names no method and
    // is refused.
    const std::pair<const char*, int32_t> methods[] = {{"2", 2}, {"2.0", 2}, {"3.", 3}, {"1", 1}};
    for (const auto& [text, method] : methods) {
        std::vector<std::string> lines = SandProject();
        lines[8] = text;
        EXPECT_EQ(ReadProject(lines)->layers.SFMETH[2], method) << text;
    }
    for (const char* text : {"2.5", "0", "4", "1E10", "-1E10", "3E9"}) {
        std::vector<std::string> lines = SandProject();
        lines[8] = text;
        try {
            ReadProject(lines);
            ADD_FAILURE() << text << " was read";
        } catch (const engine::RunStop& stop) {
            EXPECT_EQ(stop.Status(), engine::kStatusInputRefused) << text;
        }
    }
}

} // namespace

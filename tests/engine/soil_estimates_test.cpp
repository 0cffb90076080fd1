#include "engine_run_support.h"
#include "input_reading.h"
#include "run_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using engine::kEstimateMarker;
using engine::kNoMarker;
using engine::RunState;
using Lines = std::vector<std::string>;

namespace {

// A project with the given layers (each its own lines), first stem diameter 2 ft (or m), water table deep below.
Lines Project(const std::vector<Lines>& layers, const std::string& units = "1")
{
    Lines lines = {"Estimates", units, "2 1 1 1 1 2 0 0 0 0 0", "2 2 0 0 0 0 3600000",
                   std::to_string(layers.size()) + " 100 15 2 2.5"};
    for (const Lines& layer : layers)
        lines.insert(lines.end(), layer.begin(), layer.end());
    return lines;
}

// Runs the input stage on the lines, with no file open.
std::unique_ptr<RunState> ReadProject(const Lines& lines)
{
    auto run = std::make_unique<RunState>();
    run->console = engine::Console(nullptr);
    run->files.input.emplace("Pile.kq8d", lines);
    engine::ReadInputStage(*run);
    return run;
}

// Sand from the surface to `bottom` ft: friction angles, interface angles and blow counts at top and bottom,
// unit weight 120 pcf, the side-friction method and its two coefficients.
Lines Sand(const std::string& bottom, const std::string& phi, const std::string& delta, const std::string& n,
           const std::string& method, const std::string& coefficients)
{
    std::istringstream p(phi), d(delta), b(n);
    std::string p1, p2, d1, d2, b1, b2;
    p >> p1 >> p2;
    d >> d1 >> d2;
    b >> b1 >> b2;
    return {"1 " + bottom, "0 120 " + p1 + " " + d1 + " " + b1 + " 0 0 1 1", "0 120 " + p2 + " " + d2 + " " + b2 + " 0 0 1 1",
            method, coefficients};
}

// Clay (2) or shale (3) down to `bottom`: Nc and cohesion at top and bottom, alpha at top and bottom.
Lines Clay(const std::string& type, const std::string& bottom, const std::string& nc, const std::string& cohesion,
           const std::string& alpha)
{
    std::istringstream n(nc), c(cohesion);
    std::string n1, n2, c1, c2;
    n >> n1 >> n2;
    c >> c1 >> c2;
    return {type + " " + bottom, n1 + " 120 0 " + c1 + " 10 0 0 1 1", n2 + " 120 0 " + c2 + " 10 0 0 1 1", alpha};
}

void ExpectPair(const engine::TopBot& pair, float top, float bottom, float tolerance = 5e-4f)
{
    EXPECT_NEAR(pair.top, top, tolerance);
    EXPECT_NEAR(pair.bot, bottom, tolerance);
}

void ExpectMarkers(const engine::TopBottom<std::string>& markers, const char* top, const char* bottom)
{
    EXPECT_EQ(markers.top, top);
    EXPECT_EQ(markers.bot, bottom);
}

TEST(SoilEstimates, SandBetaFromDepthAndBlowCount)
{
    // 0 to 20 ft, N 10: top 1.5 x 10/15 = 1.0; bottom (1.5 - 0.135 x sqrt 20) x 10/15 = 0.598. The report and the
    // computation get the same values, both marked.
    auto run = ReadProject(Project({Sand("20", "32 33", "0 0", "10 10", "2", "0 0")}));
    ExpectPair(run->layers.SFREP[2], 1.0f, 0.598f);
    ExpectPair(run->layers.SFPAR[2], 1.0f, 0.598f);
    ExpectMarkers(run->estimates.markers[2].beta, kEstimateMarker, kEstimateMarker);
    EXPECT_EQ(run->estimates.SFEST[2], 1);
    EXPECT_EQ(run->estimates.ESTNOTE, 1);
}

TEST(SoilEstimates, SideCoefficientEnteredAtOneEndIsKeptAsShown)
{
    // Beta 0 at the top and 0.5 at the bottom: nothing is estimated; the computation interpolates what the report
    // shows. No blow counts and friction angles given, so nothing else is marked either.
    auto run = ReadProject(Project({Sand("20", "32 33", "0 0", "0 0", "2", "0 0.5")}));
    ExpectPair(run->layers.SFREP[2], 0.0f, 0.5f, 0.0f);
    ExpectPair(run->layers.SFPAR[2], 0.0f, 0.5f, 0.0f);
    ExpectMarkers(run->estimates.markers[2].beta, kNoMarker, kNoMarker);
    EXPECT_EQ(run->estimates.SFEST[2], 0);
    EXPECT_EQ(run->estimates.ESTNOTE, 0);

    // Coefficients too small to count (both below 1.0E-5) are estimated for the computation and so, to show what
    // it uses, also for the report, marked. The same for clay alpha and Nc.
    run = ReadProject(Project({Sand("20", "32 33", "0 0", "10 10", "2", "5E-6 5E-6"),
                               Clay("2", "30", "5E-6 5E-6", "2000 2000", "5E-6 5E-6")}));
    ExpectPair(run->layers.SFREP[2], 1.0f, 0.598f);
    ExpectPair(run->layers.SFPAR[2], 1.0f, 0.598f);
    ExpectMarkers(run->estimates.markers[2].beta, kEstimateMarker, kEstimateMarker);
    ExpectPair(run->layers.SFREP[3], 0.55f, 0.55f, 0.0f);
    ExpectPair(run->layers.SFPAR[3], 0.55f, 0.55f, 0.0f);
    ExpectMarkers(run->estimates.markers[3].alpha, kEstimateMarker, kEstimateMarker);
    ExpectPair(run->layers.XNC[3], 9.0f, 9.0f, 0.0f);
    ExpectPair(run->layers.XNCK[3], 9.0f, 9.0f, 0.0f);
    ExpectMarkers(run->estimates.markers[3].nc, kEstimateMarker, kEstimateMarker);
}

TEST(SoilEstimates, ClayAlphaFromCohesion)
{
    struct Case {
        const char* cohesion;
        float top;
        float bottom;
    };
    // r = c / 2116.8: 2000 (r 0.945) 0.55; 4233.6 (r 2.0) 0.55 - 0.1 x 0.5 = 0.50; 5292 (r 2.5) and above 0.4;
    // 3175.2 (r 1.5) still 0.55.
    const Case cases[] = {{"2000 4233.6", 0.55f, 0.50f}, {"5292 8000", 0.4f, 0.4f}, {"3175.2 0", 0.55f, 0.55f}};
    for (const Case& c : cases) {
        auto run = ReadProject(Project({Clay("2", "20", "9 9", c.cohesion, "0 0")}));
        SCOPED_TRACE(c.cohesion);
        ExpectPair(run->layers.SFPAR[2], c.top, c.bottom, 1e-5f);
        ExpectPair(run->layers.SFREP[2], c.top, c.bottom, 1e-5f);
        ExpectMarkers(run->estimates.markers[2].alpha, kEstimateMarker, kEstimateMarker);
        EXPECT_EQ(run->estimates.SFEST[2], 1);
        // Clay carries no friction angle in the computation.
        ExpectPair(run->layers.PHI[2], 0.0f, 0.0f, 0.0f);
    }
}

TEST(SoilEstimates, ShearStrengthWarningPerEndBeforeTheSafetyFactors)
{
    const Lines warning = {"       ..........WARNING..........",
                           "       THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH",
                           "       FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE",
                           "       GEOMATERIALS IS RECOMMENDED.", "", ""};
    auto expected = [&](int count) {
        Lines records = {"     -------------------", "", ""};
        for (int k = 0; k < count; ++k)
            records.insert(records.end(), warning.begin(), warning.end());
        records.push_back("");
        records.push_back("     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.00");
        return records;
    };
    struct Case {
        const char* cohesion;
        const char* alpha;
        int warnings;
    };
    // One warning for each end at r >= 2.5 (5292 psf), none when alpha is given.
    const Case cases[] = {{"5292 2000", "0 0", 1}, {"5292 6000", "0 0", 2}, {"4233.6 5291", "0 0", 0},
                          {"6000 6000", "0.5 0.5", 0}};
    for (const Case& c : cases) {
        const Lines report = ReportOf(Project({Clay("2", "20", "9 9", c.cohesion, c.alpha)}));
        EXPECT_LT(FindRecords(report, expected(c.warnings)), report.size()) << c.cohesion << " alpha " << c.alpha;
    }
}

TEST(SoilEstimates, BearingFactorFromDepthAndFirstDiameter)
{
    // Nc = 6 (1 + 0.2 z / 2 ft), at most 9 for clay and 7 for shale: clay 0-10 ft 6 and 12 -> 9; clay 10-20 ft 12
    // -> 9 at both ends; shale 20-30 ft 7 at both ends; a given Nc stays, unmarked.
    auto run = ReadProject(Project({Clay("2", "10", "0 0", "1000 1000", "0.5 0.5"),
                                    Clay("2", "20", "0 0", "1000 1000", "0.5 0.5"),
                                    Clay("3", "30", "0 0", "1000 1000", "0.5 0.5"),
                                    Clay("3", "40", "5 6", "1000 1000", "0.5 0.5")}));
    const engine::LayerState& l = run->layers;
    ExpectPair(l.XNC[2], 6.0f, 9.0f, 0.0f);
    ExpectPair(l.XNC[3], 9.0f, 9.0f, 0.0f);
    ExpectPair(l.XNC[4], 7.0f, 7.0f, 0.0f);
    ExpectPair(l.XNC[5], 5.0f, 6.0f, 0.0f);
    for (int i = 2; i <= 4; ++i) {
        ExpectPair(l.XNCK[i], l.XNC[i].top, l.XNC[i].bot, 0.0f);
        ExpectMarkers(run->estimates.markers[i].nc, kEstimateMarker, kEstimateMarker);
    }
    ExpectMarkers(run->estimates.markers[5].nc, kNoMarker, kNoMarker);
    // Alpha given everywhere: nothing estimated for the side.
    EXPECT_EQ(run->estimates.SFEST[2], 0);
    // Some layer had no Nc: the computation uses the clay Nc rule.
    EXPECT_EQ(run->estimates.NCFLAG, 1);

    run = ReadProject(Project({Clay("2", "10", "5 6", "1000 1000", "0.5 0.5")}));
    EXPECT_EQ(run->estimates.NCFLAG, 0);
    EXPECT_EQ(run->estimates.ESTNOTE, 0);
    // A sand layer's placeholder counts as no Nc.
    run = ReadProject(Project({Clay("2", "10", "5 6", "1000 1000", "0.5 0.5"),
                               Sand("20", "32 33", "0 0", "10 10", "1", "0.5 0.5")}));
    EXPECT_EQ(run->estimates.NCFLAG, 1);
}

TEST(SoilEstimates, GravellySandAndGravelBetasAtTenMetres)
{
    // SI: gravelly sand 0-10 m over gravel 10-20 m, betas 0. At 10 m (32.808 ft): gravelly sand
    // 2.0 - 0.15 x 10^0.75 = 1.156; gravel 3.4 x e^-0.85 = 1.453. At the surface gravelly sand is held at 1.8;
    // at 20 m gravel is 3.4 x e^-1.7 = 0.621. Not marked; both take the Beta method.
    auto run = ReadProject(Project({{"8 10", "19 20 0 0 0 1 1", "19 30 0 0 0 1 1"},
                                    {"9 20", "20 30 0 0 0 1 1", "20 40 0 0 0 1 1"}},
                                   "2"));
    const engine::LayerState& l = run->layers;
    ExpectPair(l.SFPAR[2], 1.8f, 1.156f);
    ExpectPair(l.SFPAR[3], 1.453f, 0.621f);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(run->estimates.SFEST[i], 1);
        EXPECT_EQ(l.SFMETH[i], 2);
        ExpectMarkers(run->estimates.markers[i].beta, kNoMarker, kNoMarker);
    }
    EXPECT_EQ(run->estimates.ESTNOTE, 0);
}

TEST(SoilEstimates, OtherLayersWithoutCoefficientTakeTheLeast)
{
    // Ko left at 0 computes (and is reported) with 0.25; Chen and Kulhawy with M 0 likewise gets 0.25 while M stays;
    // a given Ko stays.
    auto run = ReadProject(Project({Sand("10", "32 33", "0 0", "0 0", "1", "0 0"),
                                    Sand("20", "32 33", "0 0", "0 0", "3", "0 0"),
                                    Sand("30", "32 33", "0 0", "0 0", "1", "0.8 0.6")}));
    const engine::LayerState& l = run->layers;
    ExpectPair(l.SFPAR[2], 0.25f, 0.25f, 0.0f);
    ExpectPair(l.SFPAR[3], 0.25f, 0.25f, 0.0f);
    ExpectPair(l.XMEXP[3], 0.0f, 0.0f, 0.0f);
    ExpectPair(l.SFPAR[4], 0.8f, 0.6f, 0.0f);
    EXPECT_EQ(run->estimates.SFEST[2], 1);
    EXPECT_EQ(run->estimates.SFEST[4], 0);
    ExpectMarkers(run->estimates.markers[2].beta, kNoMarker, kNoMarker);
}

TEST(SoilEstimates, FrictionAnglesAndInterfaceAngles)
{
    struct Case {
        const char* name;
        Lines layer;
        float phiTop, phiBottom;
        const char* phiMarkerTop;
        const char* phiMarkerBottom;
        const char* deltaMarker;
        int estimateNote;
    };
    // Hand values: 120 pcf above the water table; 5 ft gives 600 psf = 4.17 psi, the surface 0 psi.
    // N 10 at 0 psi: 38 (0 psi curve). N 10 at 5 ft: A0 38 - 4.17 x (38 - 32) / 20 = 36.75.
    const Case cases[] = {
        // Interface angles 30 given, no blow counts: the friction angles as entered, and the interface angles
        // become them (34 and 36); no estimate.
        {"InterfaceGiven", Sand("5", "34 36", "30 30", "0 0", "1", "0.5 0.5"), 34.0f, 36.0f, kNoMarker, kNoMarker,
         kNoMarker, 0},
        {"BothBlowCounts", Sand("5", "34 36", "30 30", "10 10", "1", "0.5 0.5"), 38.0f, 36.75f, kEstimateMarker,
         kEstimateMarker, kNoMarker, 1},
        // A blow count at one end only: the other end keeps its entered angle.
        {"TopBlowCountOnly", Sand("5", "30 35", "0 0", "10 0", "1", "0.5 0.5"), 38.0f, 35.0f, kEstimateMarker,
         kNoMarker, kNoMarker, 1},
        {"BottomBlowCountOnly", Sand("5", "30 35", "0 0", "0 10", "1", "0.5 0.5"), 30.0f, 36.75f, kNoMarker,
         kEstimateMarker, kNoMarker, 1},
        // Neither angle nor interface angle nor blow count: the interface angle is marked as left to the program.
        {"NothingGiven", Sand("5", "0 0", "0 0", "0 0", "1", "0.5 0.5"), 0.0f, 0.0f, kNoMarker, kNoMarker,
         kEstimateMarker, 1},
        // Chen and Kulhawy: no angle is estimated, and the note is always written.
        {"ChenKulhawy", Sand("5", "34 36", "30 30", "10 10", "3", "0.5 0.5"), 34.0f, 36.0f, kNoMarker, kNoMarker,
         kNoMarker, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = ReadProject(Project({c.layer}));
        const engine::LayerState& l = run->layers;
        ExpectPair(l.PHIC[2], c.phiTop, c.phiBottom, 0.01f);
        ExpectPair(l.DELTA[2], l.PHIC[2].top, l.PHIC[2].bot, 0.0f);
        ExpectMarkers(run->estimates.markers[2].phi, c.phiMarkerTop, c.phiMarkerBottom);
        ExpectMarkers(run->estimates.markers[2].delta, c.deltaMarker, c.deltaMarker);
        EXPECT_EQ(run->estimates.ESTNOTE, c.estimateNote);
    }
}

} // namespace

#include "input_reading.h"

#include "input_bounds.h"
#include "input_checks.h"
#include "input_echo.h"
#include "record_format.h"
#include "soil_estimates.h"
#include "unit_conversion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr size_t kTitleWidth = 72;

enum class Side { Top, Bottom };

float* At(TopBot& pair, Side side) { return side == Side::Top ? &pair.top : &pair.bot; }
int32_t* At(TopBottom<int32_t>& pair, Side side) { return side == Side::Top ? &pair.top : &pair.bot; }

ListDirectedReader& Input(RunState& run) { return *run.files.input; }

// Lines 1 to 5.
void ReadMainLines(RunState& run)
{
    InputState& in = run.input;
    ListDirectedReader& input = Input(run);
    in.Title = input.ReadLine();
    in.Title.resize(kTitleWidth, ' ');
    WriteTitleEcho(run);

    input.Read({&in.IUNIT});
    in.UNITCODE = in.IUNIT == 2 ? "SI" : "EN";
    input.Read({&in.METHOD, &in.KCYCL, &in.RCYCL, &in.PINC, &in.IMOD, &in.NLRFD, &in.IPENT, &in.IChart,
                &in.UseElevation, &in.ValElevation, &in.PrintTZCurves});
    input.Read({&in.DSTART, &in.DIALIM, &in.RATIO, &in.BELANGL, &in.TOPLENG, &in.BS, &in.EPILE});
    input.Read({&in.NLAYIN, &in.WTD, &in.P, &in.FST, &in.FSB});
}

// PDMIN and PDINCR defaults of a length variation or design-chart run, in the input's units.
void ApplyLengthDefaults(InputState& in)
{
    if (in.PDMIN == 0.0f)
        in.PDMIN = ShortestLengthShare(in) * in.P;
    if (in.PDINCR == 0.0f)
        in.PDINCR = in.IUNIT == 2 ? 1.0f : 3.0f;
}

void ApplyShortestLength(InputState& in) { in.PDMIN = std::max(in.PDMIN, ShortestLengthOfShaft(in)); }

// Lines 6 to 8: length variation and design charts.
void ReadOptionalLines(RunState& run)
{
    InputState& in = run.input;
    ListDirectedReader& input = Input(run);
    if (in.IPENT > 0) {
        input.Read({&in.PDMIN, &in.PDINCR});
        in.PDMININ = in.PDMIN;
        ApplyLengthDefaults(in);
        ApplyShortestLength(in);
    }
    if (in.IChart > 0) {
        input.Read({&in.PDMIN, &in.PDINCR, &in.DIAMINCR, &in.NPOINTPD});
        in.PDMININ = in.PDMIN;
        RefuseSettlementCount(in.NPOINTPD);
        std::vector<ReadTarget> settlements;
        for (int k = 1; k <= in.NPOINTPD; ++k)
            settlements.push_back(&in.PDSETT[static_cast<size_t>(k)]);
        input.Read(settlements);
        ApplyLengthDefaults(in);
        if (in.DIAMINCR == 0.0f)
            in.DIAMINCR = in.IUNIT == 2 ? 0.15f : 0.5f;
        ApplyShortestLength(in);
    }
}

// The two lines of a layer, one read each, with the items of the layer's type in order.
template <class Items>
void ReadTopAndBottomLines(ListDirectedReader& input, Items items)
{
    for (Side side : {Side::Top, Side::Bottom}) {
        std::vector<ReadTarget> targets = items(side);
        input.Read(targets);
    }
}

void ReadLayerLines(RunState& run, int i)
{
    LayerState& l = run.layers;
    ListDirectedReader& input = Input(run);
    switch (l.ITYPE[i]) {
    case kSand:
    case kClay:
    case kShale:
        // Sand: placeholder, unit weight, friction angle, interface angle; clay and shale: Nc, unit weight,
        // placeholder, cohesion. The items land in the same arrays.
        ReadTopAndBottomLines(input, [&](Side s) -> std::vector<ReadTarget> {
            return {At(l.XNC[i], s), At(l.GAMMA[i], s), At(l.PHI[i], s), At(l.COHES[i], s), At(l.SPTN[i], s),
                    At(l.FMAX[i], s), At(l.QMAX[i], s), &l.RFSIDE[i], &l.RFTIP[i]};
        });
        if (l.ITYPE[i] == kSand) {
            float method = 0.0f;
            input.Read({&method});
            RefuseSandMethod(method, i - 1);
            l.SFMETH[i] = static_cast<int32_t>(method);
        }
        input.Read({&l.SFPAR[i].top, &l.SFPAR[i].bot});
        break;
    case kStrongRock:
    case kStrongRockBoth:
        ReadTopAndBottomLines(input, [&](Side s) -> std::vector<ReadTarget> {
            return {At(l.QU[i], s),   At(l.FCCON[i], s), At(l.SPACE[i], s), At(l.THICK[i], s),
                    At(l.DSOCK[i], s), At(l.FMAX[i], s), At(l.EROCK[i], s), At(l.RQD[i], s),
                    At(l.QMAX[i], s), &l.RFSIDE[i],     &l.RFTIP[i]};
        });
        break;
    case kDecomposedRock:
        ReadTopAndBottomLines(input, [&](Side s) -> std::vector<ReadTarget> {
            return {At(l.GAMMA[i], s), At(l.SPTN[i], s), At(l.POISS[i], s), At(l.EROCK[i], s), At(l.DSOCK[i], s),
                    At(l.FMAX[i], s),  At(l.QMAX[i], s), &l.RFSIDE[i],      &l.RFTIP[i]};
        });
        break;
    case kWeakRock:
        ReadTopAndBottomLines(input, [&](Side s) -> std::vector<ReadTarget> {
            return {At(l.QU[i], s),   At(l.IFACE[i], s), At(l.SLUMP[i], s), At(l.DELTR[i], s),
                    At(l.DSOCK[i], s), At(l.FMAX[i], s), At(l.EROCK[i], s), At(l.RQD[i], s),
                    At(l.QMAX[i], s), &l.RFSIDE[i],     &l.RFTIP[i]};
        });
        break;
    default: // gravelly sand, gravel
        ReadTopAndBottomLines(input, [&](Side s) -> std::vector<ReadTarget> {
            return {At(l.GAMMA[i], s), At(l.SPTN[i], s), At(l.SFPAR[i], s), At(l.FMAX[i], s), At(l.QMAX[i], s),
                    &l.RFSIDE[i],      &l.RFTIP[i]};
        });
        break;
    }
}

// Values the report and the computation take from what a layer's lines gave.
void SetDerivedLayerValues(RunState& run, int i)
{
    LayerState& l = run.layers;
    if (l.ITYPE[i] == kSand) {
        l.PHIC[i] = l.PHI[i];
        bool interfaceGiven = l.COHES[i].top > 0.0f || l.COHES[i].bot > 0.0f;
        l.DELTA[i] = interfaceGiven ? l.COHES[i] : l.PHI[i];
        if (l.SFMETH[i] == 2)
            l.SFREP[i] = l.SFPAR[i];
        if (l.SFMETH[i] == 3)
            l.XMEXP[i] = l.SFPAR[i];
    }
    if (l.ITYPE[i] == kClay || l.ITYPE[i] == kShale) {
        l.SFREP[i] = l.SFPAR[i];
        l.XNCK[i] = l.XNC[i];
    }
    // A zero limit means no limit.
    for (TopBot* limit : {&l.FMAX[i], &l.QMAX[i]})
        for (float* value : {&limit->top, &limit->bot})
            if (std::fabs(*value) < 1.0E-10f)
                *value = 1.0E10f;
}

void ReadLayers(RunState& run)
{
    InputState& in = run.input;
    LayerState& l = run.layers;
    RefuseLayerCount(in.NLAYIN);
    in.NLAYER = in.NLAYIN + 1;
    in.NROCK = 0;
    for (int i = 2; i <= in.NLAYER; ++i) {
        Input(run).Read({&l.SOILTYP[i], &l.ZBOT[i]});
        RefuseSoilType(l.SOILTYP[i], i - 1);
        l.ITYPE[i] = static_cast<int32_t>(l.SOILTYP[i]);
        l.ZTOP[i] = l.ZBOT[i - 1];
        if (l.ITYPE[i] == kStrongRock || l.ITYPE[i] == kWeakRock || l.ITYPE[i] == kStrongRockBoth)
            ++in.NROCK;
        ReadLayerLines(run, i);
        SetDerivedLayerValues(run, i);
    }
}

void ReadTzDepths(RunState& run)
{
    InputState& in = run.input;
    if (in.PrintTZCurves != 1)
        return;
    Input(run).Read({&in.NTZ});
    RefuseTzDepthCount(in.NTZ);
    for (int k = 1; k <= in.NTZ; ++k)
        Input(run).Read({&in.TZDEPTH[static_cast<size_t>(k)]});
}

// The proposed shaft length lies below the profile: warn in the run notes, then in the report; the run goes on.
void WarnWhenProfileIsShallow(RunState& run)
{
    if (!(run.input.DGH > run.layers.ZBOT[run.input.NLAYER]))
        return;
    for (RecordFile* file : {&run.files.notes, &run.files.report})
        WriteFormatted(*file, "( / / 5X '*********************WARNING**********************' / "
                              "5X 'PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER' / "
                              "5X 'THAN THE TIP OF DRILLED SHAFTS' / / )");
}

void ApplyShaftRules(InputState& in)
{
    if (in.RATIO == 1.0f)
        in.RATIO = 0.0f;
    in.DIALIM = std::max(in.DSTART, in.DIALIM);
}

// The water table as the computation takes it, in the input's units (the report shows it as read): one above the
// ground surface acts at the surface, where the effective stresses are the same and the whole shaft is submerged;
// one below the last depth row stands for none, as any deeper one would, and stays finite in feet.
void ApplyWaterTableRule(InputState& in) { in.WTD = std::clamp(in.WTD, 0.0f, static_cast<float>(kDepthRows)); }

void WriteEchoWithLayerConversion(RunState& run)
{
    WriteSafetyFactorEcho(run);
    WriteSoilInformationHeading(run);
    for (int i = 2; i <= run.input.NLAYER; ++i) {
        BackToInputUnits(run, i);
        WriteLayerEcho(run, i);
        AfterLayerEcho(run, i);
    }
    WriteEstimateNote(run);
    WriteShaftEcho(run);
    WriteLengthVariationEcho(run);
    WriteDesignChartEcho(run);
}

} // namespace

void ReadInputStage(RunState& run)
{
    ReadMainLines(run);
    ReadOptionalLines(run);
    if (run.input.METHOD == 2)
        run.input.DGH = run.input.P;
    WriteLoadEcho(run);
    ReadLayers(run);
    ReadTzDepths(run);
    WarnWhenProfileIsShallow(run);
    ApplyShaftRules(run.input);
    RefuseUnsoundValues(run);
    RefuseValuesOutOfBounds(run);
    ApplyWaterTableRule(run.input);
    ConvertInputToEnglish(run);
    RefuseProfileBeyondDepthRows(run);
    EstimateSoilParameters(run);
    WriteEchoWithLayerConversion(run);
}

} // namespace engine

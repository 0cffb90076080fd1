/*
 * Builds the 26 result plots with their captions, axis captions, unit placeholders and axis
 * placement, and exposes them both as one list and as indexed design charts. Unit strings such as
 * F2 or L2 are placeholders that AxisCaption turns into unit names. The constructor reaches the
 * ten design charts through Chart, which accepts indices 0 to 9.
 */
#include "result_plots.h"

#include <stdexcept>

namespace {

// One row of fixed plot texts; xOnTop goes straight into the plot's XOnTop.
struct TPlotCaptions {
    const char* caption;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
    bool xOnTop;
};

// Each text is copied in, overwriting whatever the plot held.
void Define(TGraphPlot& plot, const TPlotCaptions& c)
{
    plot.Caption = c.caption;
    plot.XCaption = c.xCaption;
    plot.XUnits = c.xUnits;
    plot.YCaption = c.yCaption;
    plot.YUnits = c.yUnits;
    plot.XOnTop = c.xOnTop;
}

// Shared by all ten design charts; the constructor replaces its empty caption for each chart.
constexpr TPlotCaptions kChart{"", "Axial Capacity", "F2", "Depth", "L2", true};

}  // namespace

TResultPlots::TResultPlots()
{
    Define(pltSkin, {"Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "F2", "Depth ", "L2", true});
    Define(pltTip, {"Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "F2", "Depth ", "L2", true});
    Define(pltTotal, {"Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "F2", "Depth ", "L2", true});
    Define(pltAxial, {"Axial Load vs Settlement (averaged)", "Axial Load ", "F2", "Settlement ", "L", true});
    Define(pltLoad, {"Load Distribution", "Total Capacity ", "F2", "Depth ", "L2", true});
    Define(pltCombine, {"Combined Plots vs Depth (ultimate)", "Ultimate Axial Capacity", "F2", "Depth", "L2", true});
    Define(pltCombineD, {"Combined Plots vs Depth (ASD/LRFD)", "Axial Capacity w/F. S.", "F2", "Depth", "L2", true});
    Define(FSpltSkin, {"ASD/LRFD Skin Friction vs Depth ", "Skin Friction w/F.S.", "F2", "Depth", "L2", true});
    Define(FSpltTip, {"ASD/LRFD Tip Resistance vs Depth ", "Tip Resistance w/F.S.", "F2", "Depth", "L2", true});
    Define(FSpltTotal, {"ASD/LRFD Total Capacity vs Depth", "Total Capacity w/F.S.", "F2", "Depth", "L2", true});
    Define(pltUpper, {"Axial Load vs Settlement (upper bound)", "Axial Load (upper bound)", "F2", "Settlement", "L", true});
    Define(pltLower, {"Axial Load vs Settlement (lower bound)", "Axial Load (lower bound)", "F2", "Settlement", "L", true});
    Define(pltCombinedSettle, {"Combined Plots of Load vs Settlement", "Axial Load", "F2", "Settlement", "L", true});
    for (int n = 0; n < 10; ++n) {
        TGraphPlot& chart = Chart(n);
        Define(chart, kChart);
        // Charts 1 to 9 get their number appended; the tenth uses its own literal caption.
        chart.Caption = n < 9 ? "Design Chart " + std::to_string(n + 1) : "Design Chart  10";
    }
    // The last three plots put the x axis below (xOnTop false); every other plot shows it on top.
    Define(pltQw, {"Q-w curves (averaged)", "Tip Displacement, w", "L", "Tip Load, Q", "F2", false});
    Define(pltTz, {"t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false});
    Define(pltTzAdd,
           {"Additional t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false});
}

std::vector<TGraphPlot*> TResultPlots::All()
{
    return {&pltSkin,    &pltTip,     &pltTotal,   &pltAxial,   &pltLoad,    &pltCombine, &pltCombineD,
            &FSpltSkin,  &FSpltTip,   &FSpltTotal, &pltUpper,   &pltLower,   &pltCombinedSettle,
            &PltChart1,  &PltChart2,  &PltChart3,  &PltChart4,  &PltChart5,  &PltChart6,  &PltChart7,
            &PltChart8,  &PltChart9,  &PltChart10, &pltQw,      &pltTz,      &pltTzAdd};
}

TGraphPlot& TResultPlots::Chart(int n)
{
    // A local table maps 0 to 9 onto the ten chart members, so index 0 is PltChart1.
    TGraphPlot* charts[] = {&PltChart1, &PltChart2, &PltChart3, &PltChart4, &PltChart5,
                            &PltChart6, &PltChart7, &PltChart8, &PltChart9, &PltChart10};
    // Indices outside 0 to 9 throw std::out_of_range instead of indexing the table.
    if (n < 0 || n > 9)
        throw std::out_of_range("design chart index out of range");
    return *charts[n];
}

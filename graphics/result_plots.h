#pragma once

#include "graph_plot.h"

#include <vector>

// The 26 result plots of the main window, made with their fixed captions and options.
struct TResultPlots {
    TResultPlots();
    TResultPlots(const TResultPlots&) = delete;
    TResultPlots& operator=(const TResultPlots&) = delete;

    TGraphPlot pltSkin;
    TGraphPlot pltTip;
    TGraphPlot pltTotal;
    TGraphPlot pltAxial;
    TGraphPlot pltLoad;
    TGraphPlot pltCombine;
    TGraphPlot pltCombineD;
    TGraphPlot FSpltSkin;
    TGraphPlot FSpltTip;
    TGraphPlot FSpltTotal;
    TGraphPlot pltUpper;
    TGraphPlot pltLower;
    TGraphPlot pltCombinedSettle;
    TGraphPlot PltChart1;
    TGraphPlot PltChart2;
    TGraphPlot PltChart3;
    TGraphPlot PltChart4;
    TGraphPlot PltChart5;
    TGraphPlot PltChart6;
    TGraphPlot PltChart7;
    TGraphPlot PltChart8;
    TGraphPlot PltChart9;
    TGraphPlot PltChart10;
    TGraphPlot pltQw;
    TGraphPlot pltTz;
    TGraphPlot pltTzAdd;

    // Every plot, in the order above.
    std::vector<TGraphPlot*> All();
    // Design chart n, 0 to 9.
    TGraphPlot& Chart(int n);
};

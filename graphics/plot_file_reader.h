#pragma once

#include "result_plots.h"

#include <string>
#include <vector>

// Reads the engine's plot data file (".kq8p") into the 26 result plots. GUI-free: the caller shows
// kPlotReadFailedMessage when it reports errors, and stores ID2 and ShowTzCurves.

class TProgramData;
class TProjectTables;

// The message the run command shows when the plot data file cannot be read.
inline constexpr const char* kPlotReadFailedMessage = "An error occured in running the main program.";

// One row of the soil-layer table as the plots' layer column shows it.
struct TPlotLayer {
    int SoilType = 0;        // soil type code, 1 to 9
    long double Bottom = 0;  // depth of the layer's bottom, ft or m
};

// The project settings that give the file its meaning: the file itself carries none.
struct TPlotReadSettings {
    int Units = 1;  // 1 English, 2 SI
    int UseElevation = 0;
    long double ValElevation = 0;
    int NLRFD = 2;  // 1 LRFD, 2 ASD
    int KCYCL = 1;  // 1 compression, 2 uplift
    int IPENT = 0;
    int IChart = 0;
    long double DSTART = 0;
    long double DIALIM = 0;
    long double DIAMINCR = 0;
    long double PD = 0;      // the shaft length, the first of several
    long double PDINCR = 0;
    long double FST = 1;
    long double FSB = 1;
    int PrintTZCurves = 0;
    int Yesnewversion = 1;  // 0: a project read from the 6.0 layout (four values after each depth)
    std::vector<TPlotLayer> Layers;  // the rows of table D, from the ground surface down
};

TPlotReadSettings PlotReadSettingsOf(const TProgramData& project, const TProjectTables& tables);

struct TPlotReadResult {
    bool Ok = false;            // the whole file was read
    bool NoCases = false;       // the file holds no case block (a run stopped before its first case)
    bool ShowTzCurves = false;  // the t-z and q-w curves were read
    int ID2 = 0;                // 3 when any case block carried three settlement sets, else the first header's
    std::string Error;          // why the read failed, naming the line
};

// Reads the whole file. Plots the file does not fill are emptied first; a failed read, or a file without a case
// block (empty, or a first header of no cases), leaves every curve and layer band empty and the plots' units as
// they were. Never throws for a bad file.
TPlotReadResult ReadPlotData(const std::string& plotFile, const TPlotReadSettings& settings, TResultPlots& plots);

#pragma once

#include "exceptions.h"
#include "graph_plot.h"

#include <string>
#include <vector>

// The spreadsheet workbook of chosen result plots: an index sheet "Legend", and for the n-th plot a
// worksheet "Page_n" with its values and a chart sheet "Plot_n" with an XY scatter chart of its curves.

// A chart shows at most this many curves; the worksheet keeps the values of every curve.
constexpr int kMaxChartSeries = 255;

// Plots that cannot be exported: one without values, or one beyond a worksheet's size.
class EExportError : public EAppError {
public:
    using EAppError::EAppError;
};

struct TWorkbookOptions {
    bool Markers = true;  // markers on the chart's curves
};

struct TWorkbookSummary {
    bool SeriesLimited = false;  // some chart shows only its first kMaxChartSeries curves
};

// Writes the workbook to fileName, which is replaced only once the whole workbook is written. Raises
// EExportError for a plot without a curve point or with more curves or points than a worksheet
// holds (nothing is written then), and EInOutError with the reason when the workbook cannot be
// built or the file cannot be written; an existing file is then left as it was.
TWorkbookSummary WritePlotWorkbook(const std::string& fileName, const std::vector<const TGraphPlot*>& plots,
                                   const TWorkbookOptions& options);

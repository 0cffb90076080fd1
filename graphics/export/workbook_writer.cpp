/*
 * Writes the chosen plots into an .xlsx workbook through libxlsxwriter. A Legend sheet gets one
 * row per plot that links to its Page_n worksheet, which holds the curves in paired X/Y columns,
 * and a Plot_n chartsheet draws scatter series from those columns. Every plot is checked to fit
 * before anything is written. The workbook is built in a scratch file under the C numeric locale,
 * and only its closed content goes to the named file. Library errors become exceptions.
 */
#include "workbook_writer.h"

#include "axis_title.h"
#include "c_numeric_locale.h"
#include "replace_file.h"
#include "scratch_file.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Rows and columns from 0: the workbook's row 2 is row 1 here.
constexpr lxw_row_t kHeadingRow = 1;
// Layout of a Page_n: caption and back link on row 0, X and Y titles on rows 1 and 2, curve names
// on row 3, X/Y headers on row 4, values from row 5 (Excel row 6).
constexpr lxw_row_t kCurveNameRow = 3;
constexpr lxw_row_t kXYRow = 4;
constexpr lxw_row_t kFirstValueRow = 5;
constexpr lxw_col_t kFirstHeadingColumn = 1;
constexpr lxw_col_t kBackLinkColumn = 6;

// The padding spaces set each Legend column's width, since WriteLegendHeadings uses the text
// length as the width.
constexpr std::array<const char*, 5> kHeadings{
    "     N    ", "                             Plot Name                             ", "  Sheet Name  ",
    "  Chart Name  ", "          Status          "};

// Frees a workbook that was never closed; WritePlotWorkbook releases the pointer before
// workbook_close, which frees it itself.
struct TWorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

// Turns any libxlsxwriter error code into an EInOutError carrying the library's text.
void Check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw EInOutError(std::string("The workbook cannot be written: ") + lxw_strerror(error));
}

template <class T>
T* Made(T* made)
{
    // A null from a libxlsxwriter constructor function is reported as lack of memory.
    if (!made)
        throw EInOutError("The workbook cannot be written: not enough memory");
    return made;
}

std::string PageName(int n)
{
    return "Page_" + std::to_string(n);
}

std::string ChartName(int n)
{
    return "Plot_" + std::to_string(n);
}

int LongestCurve(const TGraphPlot& plot)
{
    // The number of value rows a page needs: the point count of the longest curve, 0 for a plot
    // without curves.
    int longest = 0;
    for (int i = 0; i < plot.LineCount(); ++i)
        longest = std::max(longest, plot.Lines(i).Count());
    return longest;
}

void CheckFits(const TGraphPlot& plot)
{
    const std::string name = "The plot \"" + plot.Caption + "\"";
    // A plot whose curves are all empty would give a page without value rows.
    if (LongestCurve(plot) == 0)
        throw EExportError(name + " has no values to export.");
    // Each curve takes two columns, X and Y, so a sheet holds half its column count of curves.
    if (2L * plot.LineCount() > LXW_COL_MAX)
        throw EExportError(name + " has " + std::to_string(plot.LineCount()) +
                           " curves; a worksheet holds the values of at most " + std::to_string(LXW_COL_MAX / 2) +
                           " curves.");
    // Values start at row 5, so the longest curve must fit in the rows that remain.
    if (kFirstValueRow + static_cast<long>(LongestCurve(plot)) > LXW_ROW_MAX)
        throw EExportError(name + " has " + std::to_string(LongestCurve(plot)) +
                           " points in a curve; a worksheet holds at most " +
                           std::to_string(LXW_ROW_MAX - kFirstValueRow) + " points of a curve.");
}

std::string XTitle(const TGraphPlot& plot)
{
    return AxisTitle(plot.XCaption, plot.XUnits, plot.Units());
}

std::string YTitle(const TGraphPlot& plot)
{
    return AxisTitle(plot.YCaption, plot.YUnits, plot.Units());
}

void WriteLegendHeadings(lxw_workbook* workbook, lxw_worksheet* legend)
{
    lxw_format* heading = Made(workbook_add_format(workbook));
    format_set_bold(heading);
    format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
    for (size_t i = 0; i < kHeadings.size(); ++i) {
        const lxw_col_t column = kFirstHeadingColumn + static_cast<lxw_col_t>(i);
        Check(worksheet_write_string(legend, kHeadingRow, column, kHeadings[i], heading));
        const double width = static_cast<double>(std::string(kHeadings[i]).size());
        Check(worksheet_set_column(legend, column, column, width, nullptr));
    }
}

void WriteLegendRow(lxw_worksheet* legend, int n, const TGraphPlot& plot)
{
    // Plot n goes on row n + 1, just below the headings: plot 1 on Excel row 3.
    const lxw_row_t row = kHeadingRow + static_cast<lxw_row_t>(n);
    const std::string page = PageName(n);
    Check(worksheet_write_number(legend, row, 1, n, nullptr));
    Check(worksheet_write_string(legend, row, 2, plot.Caption.c_str(), nullptr));
    const std::string link = "internal:" + page + "!A1";
    // The cell shows "Page_n" and jumps to cell A1 of that sheet.
    Check(worksheet_write_url_opt(legend, row, 3, link.c_str(), nullptr, page.c_str(), nullptr));
    Check(worksheet_write_string(legend, row, 4, ChartName(n).c_str(), nullptr));
    Check(worksheet_write_string(legend, row, 5, "Complete", nullptr));
}

void WriteValue(lxw_worksheet* page, lxw_row_t row, lxw_col_t column, long double value)
{
    const double number = static_cast<double>(value);
    // Non-finite values leave the cell empty.
    if (std::isfinite(number))
        Check(worksheet_write_number(page, row, column, number, nullptr));
}

void WriteValues(lxw_worksheet* page, const TGraphPlot& plot)
{
    Check(worksheet_write_string(page, 0, 0, plot.Caption.c_str(), nullptr));
    Check(worksheet_write_url(page, 0, kBackLinkColumn, "internal:Legend!A1", nullptr));
    Check(worksheet_write_string(page, 1, 0, "X", nullptr));
    Check(worksheet_write_string(page, 1, 1, XTitle(plot).c_str(), nullptr));
    Check(worksheet_write_string(page, 2, 0, "Y", nullptr));
    Check(worksheet_write_string(page, 2, 1, YTitle(plot).c_str(), nullptr));
    for (int i = 0; i < plot.LineCount(); ++i)
        Check(worksheet_write_string(page, kCurveNameRow, static_cast<lxw_col_t>(2 * i),
                                     plot.Lines(i).LineName().c_str(), nullptr));
    for (int i = 0; i < plot.LineCount(); ++i) {
        Check(worksheet_write_string(page, kXYRow, static_cast<lxw_col_t>(2 * i), "X", nullptr));
        Check(worksheet_write_string(page, kXYRow, static_cast<lxw_col_t>(2 * i + 1), "Y", nullptr));
    }
    const int rows = LongestCurve(plot);
    // Rows are written top to bottom, as the constant-memory mode set in WritePlotWorkbook
    // requires.
    for (int point = 0; point < rows; ++point) {
        const lxw_row_t row = kFirstValueRow + static_cast<lxw_row_t>(point);
        for (int i = 0; i < plot.LineCount(); ++i) {
            const TLine& curve = plot.Lines(i);
            // A shorter curve leaves its cells empty below its last point.
            if (point >= curve.Count())
                continue;
            const TFloatPoint& value = curve.Point(point);
            WriteValue(page, row, static_cast<lxw_col_t>(2 * i), value.x);
            WriteValue(page, row, static_cast<lxw_col_t>(2 * i + 1), value.y);
        }
    }
}

// "=Page_n!$C$6:$C$R": a column of values over every value row of the plot.
std::string ValueColumn(const std::string& page, lxw_col_t column, int rows)
{
    // Page_2, column 2, 10 rows: "=Page_2!$C$6:$C$15".
    char letters[LXW_MAX_COL_NAME_LENGTH];
    lxw_col_to_name(letters, column, 0);
    const std::string first = std::to_string(kFirstValueRow + 1);
    const std::string last = std::to_string(kFirstValueRow + static_cast<lxw_row_t>(rows));
    return "=" + page + "!$" + letters + "$" + first + ":$" + letters + "$" + last;
}

void AddSeries(lxw_chart* chart, const std::string& page, const TGraphPlot& plot, int curve, bool markers)
{
    // Every series spans the longest curve's rows, so a shorter curve's series also covers its
    // empty cells.
    const int rows = LongestCurve(plot);
    const lxw_col_t x = static_cast<lxw_col_t>(2 * curve);
    lxw_chart_series* series =
        Made(chart_add_series(chart, ValueColumn(page, x, rows).c_str(), ValueColumn(page, x + 1, rows).c_str()));
    const std::string name = plot.Lines(curve).LineName();
    // A name beginning with "=" would be taken for a formula: the series then names its sheet cell.
    if (name.front() == '=')
        chart_series_set_name_range(series, page.c_str(), kCurveNameRow, x);
    else
        chart_series_set_name(series, name.c_str());
    if (!markers)
        chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
}

// The y axis runs downward for depth plots and upward for elevations; the x axis of a plot that
// has it on top stays at the top.
void SetAxes(lxw_chart* chart, const TGraphPlot& plot)
{
    chart_title_off(chart);
    chart_axis_set_name(chart->x_axis, XTitle(plot).c_str());
    chart_axis_set_name(chart->y_axis, YTitle(plot).c_str());
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    // Plots without the x axis on top keep the chart's default axes.
    if (!plot.XOnTop)
        return;
    if (plot.Yreversed) {
        // The x axis crosses the y axis at its maximum.
        chart_axis_set_crossing_max(chart->y_axis);
    } else {
        // Reversing the y axis puts its minimum at the top, where the x axis then crosses.
        chart_axis_set_reverse(chart->y_axis);
        chart_axis_set_crossing_min(chart->y_axis);
    }
}

// Returns whether the chart leaves curves out.
bool AddChartSheet(lxw_workbook* workbook, int n, const TGraphPlot& plot, bool markers)
{
    lxw_chartsheet* sheet = Made(workbook_add_chartsheet(workbook, ChartName(n).c_str()));
    lxw_chart* chart = Made(workbook_add_chart(workbook, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS));
    // At most kMaxChartSeries curves become series; the values of every curve stay on the page.
    const int series = std::min(plot.LineCount(), kMaxChartSeries);
    for (int i = 0; i < series; ++i)
        AddSeries(chart, PageName(n), plot, i, markers);
    SetAxes(chart, plot);
    Check(chartsheet_set_chart(sheet, chart));
    return series < plot.LineCount();
}

}  // namespace

TWorkbookSummary WritePlotWorkbook(const std::string& fileName, const std::vector<const TGraphPlot*>& plots,
                                   const TWorkbookOptions& options)
{
    // Every plot is checked before the scratch file exists, so a plot that does not fit stops the
    // export before any file is touched.
    for (const TGraphPlot* plot : plots)
        CheckFits(*plot);

    TScratchFile scratch(".xlsx");
    TWorkbookSummary summary;
    {
        // The C numeric locale lasts until the workbook is closed, so every number the library
        // prints has a '.' decimal point.
        TCNumericLocale numbers;
        // Constant-memory mode writes a row out once a later row is started, which keeps memory
        // low for long curves.
        lxw_workbook_options rowsWrittenOut{.constant_memory = LXW_TRUE, .tmpdir = nullptr, .use_zip64 = LXW_FALSE};
        std::unique_ptr<lxw_workbook, TWorkbookFree> workbook(
            Made(workbook_new_opt(scratch.Name().c_str(), &rowsWrittenOut)));
        lxw_worksheet* legend = Made(workbook_add_worksheet(workbook.get(), "Legend"));
        WriteLegendHeadings(workbook.get(), legend);
        for (size_t i = 0; i < plots.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const TGraphPlot& plot = *plots[i];
            // Legend rows, pages and chartsheets are added in plot order, so Legend row n, Page_n
            // and Plot_n belong together.
            WriteLegendRow(legend, n, plot);
            WriteValues(Made(workbook_add_worksheet(workbook.get(), PageName(n).c_str())), plot);
            if (AddChartSheet(workbook.get(), n, plot, options.Markers))
                summary.SeriesLimited = true;
        }
        // workbook_close writes the file and frees the workbook, so the pointer is released first;
        // an error while closing then throws with nothing left to free.
        Check(workbook_close(workbook.release()));
    }
    // Runs after the block, once the locale is restored and the scratch workbook is complete; the
    // scratch file is deleted when the function returns.
    ReplaceFileContent(fileName, scratch.Content());
    return summary;
}

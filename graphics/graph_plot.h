#pragma once

#include <memory>
#include <string>
#include <vector>

// One result plot: curves of extended-precision points, soil-layer bands, captions with unit
// placeholders and display options. GUI-free: the plot's window is kept by the application.

struct TFloatPoint {
    long double x = 0;
    long double y = 0;
};

class TGraphPlot;
class TLineSet;

// One curve or one soil-layer band.
class TLine {
public:
    TLine(TGraphPlot& owner, const TLineSet& set);
    TLine(const TLine&) = delete;
    TLine& operator=(const TLine&) = delete;

    int Count() const { return static_cast<int>(fData.size()); }
    // A negative count counts as 0; points are dropped from the end or (0, 0) points appended.
    void SetCount(int count);
    // Bounds-checked: an index outside the line throws std::out_of_range.
    TFloatPoint& Point(int index);
    const TFloatPoint& Point(int index) const;
    const std::vector<TFloatPoint>& Points() const { return fData; }

    long double Value() const { return fValue; }
    // The own name; else the plot's default name of this curve's index; else CurveName + Value.
    std::string LineName() const;
    void SetLineName(const std::string& name) { fValueS = name; }

    bool Visible = true;
    bool Active = true;

private:
    TGraphPlot& fOwner;
    const TLineSet& fSet;
    std::vector<TFloatPoint> fData;
    long double fValue = 0;
    std::string fValueS;
};

// A list of lines owned by a plot, all meant to hold the same number of points.
class TLineSet {
public:
    TLineSet(TGraphPlot& owner, bool curves) : fOwner(owner), fCurves(curves) {}

    int LineCount() const { return static_cast<int>(fLines.size()); }
    // A negative count counts as 0; lines are dropped from the end or new lines appended, each with
    // Count points and numbered LineCount + 1.
    void SetLineCount(int count);
    // Points of line 0, 0 without lines.
    int Count() const;
    // Every line to `count` points (negative counts as 0); nothing without lines.
    void SetCount(int count);

    // Bounds-checked: an index outside the set throws std::out_of_range.
    TLine& Lines(int index);
    const TLine& Lines(int index) const;
    TFloatPoint& Data(int line, int point) { return Lines(line).Point(point); }
    const TFloatPoint& Data(int line, int point) const { return Lines(line).Point(point); }

    bool IsCurves() const { return fCurves; }
    // Index of a line of this set, -1 when it is not one.
    int IndexOf(const TLine& line) const;

private:
    TGraphPlot& fOwner;
    bool fCurves;
    std::vector<std::unique_ptr<TLine>> fLines;
};

class TGraphPlot {
public:
    TGraphPlot();
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // Curves (fData) and soil-layer lines (gData).
    TLineSet Curves{*this, true};
    TLineSet Layers{*this, false};

    int LineCount() const { return Curves.LineCount(); }
    void SetLineCount(int count) { Curves.SetLineCount(count); }
    int Count() const { return Curves.Count(); }
    void SetCount(int count) { Curves.SetCount(count); }
    TLine& Lines(int index) { return Curves.Lines(index); }
    const TLine& Lines(int index) const { return Curves.Lines(index); }
    TFloatPoint& Data(int line, int point) { return Curves.Data(line, point); }
    const TFloatPoint& Data(int line, int point) const { return Curves.Data(line, point); }

    int LayerLineCount() const { return Layers.LineCount(); }
    void SetLayerLineCount(int count) { Layers.SetLineCount(count); }
    int LayerCount() const { return Layers.Count(); }
    void SetLayerCount(int count) { Layers.SetCount(count); }
    TLine& LayerLines(int index) { return Layers.Lines(index); }
    const TLine& LayerLines(int index) const { return Layers.Lines(index); }
    TFloatPoint& LayerData(int line, int point) { return Layers.Data(line, point); }
    const TFloatPoint& LayerData(int line, int point) const { return Layers.Data(line, point); }

    // At least one curve.
    bool HasSomethingToDraw() const { return LineCount() > 0; }

    // 1 English, 2 SI, 3 placeholders shown as they are; the setter clamps to 1..3.
    int Units() const { return fUnits; }
    void SetUnits(int units);

    std::string CurveName = "Curve #";
    std::string Caption;
    bool ShowLegend = true;
    bool ShowLayers = false;
    bool ShowFontWidth = true;
    // Marker spacing: 0 none, n a marker on every n-th point.
    int Markers = 1;
    // Text size factor in tenths (10: the canvas font's own height).
    int SizeFont = 10;
    // Legend font size in points at text factor 10.
    int LegendFont = 11;
    // Curve pen width factor.
    int WidthLine = 1;
    std::string XCaption;
    std::string XUnits;
    // x axis at the top, y growing downward.
    bool XOnTop = true;
    std::string YCaption;
    std::string YUnits;

    // A new window starts with at most 20 active curves.
    bool LimitActive = true;
    // Default names by curve index.
    std::vector<std::string> DefLineNames;
    // User title drawn inside the plot, above or below the graph.
    std::string UserCaption;
    bool UserCaptionOnTop = false;
    // Depth or elevation of the top of the soil-layer column.
    long double LayersTop = 0;
    // The y range is drawn reversed (elevation axes).
    bool Yreversed = false;

private:
    int fUnits = 1;
};

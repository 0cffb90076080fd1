/*
 * Holds a plot's curves and soil-layer bands as owned lists of lines. Each line is a resizable
 * vector of extended-precision points and keeps references to its plot and to its set. A line's
 * default name comes from the plot's naming fields and from the line's position in its set, so a
 * line must stay in the set that created it.
 */
#include "graph_plot.h"

#include "number_text.h"

#include <stdexcept>

namespace {
// Curve numbers in default names: the shortest general form, "." as separator.
constexpr int kNameDigits = 15;
}

TLine::TLine(TGraphPlot& owner, const TLineSet& set)
    : fOwner(owner), fSet(set), fData(static_cast<size_t>(set.Count())),
      fValue(static_cast<long double>(set.LineCount()) + 1)
{
}

void TLine::SetCount(int count)
{
    // Growing appends (0, 0) points and shrinking drops points from the end; the points that stay
    // keep their values.
    fData.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

TFloatPoint& TLine::Point(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("point index out of range");
    return fData[static_cast<size_t>(index)];
}

const TFloatPoint& TLine::Point(int index) const
{
    return const_cast<TLine*>(this)->Point(index);
}

std::string TLine::LineName() const
{
    if (!fValueS.empty())
        return fValueS;
    if (fSet.IsCurves()) {
        // Default names are looked up by the line's current position in the set, which is found by
        // a linear search.
        const int index = fSet.IndexOf(*this);
        if (index >= 0 && index < static_cast<int>(fOwner.DefLineNames.size()))
            return fOwner.DefLineNames[static_cast<size_t>(index)];
    }
    // For example, CurveName "Curve #" and value 3 give "Curve #3".
    return fOwner.CurveName + FormatGeneral(fValue, kNameDigits);
}

void TLineSet::SetLineCount(int count)
{
    const size_t wanted = static_cast<size_t>(count < 0 ? 0 : count);
    if (fLines.size() > wanted)
        fLines.resize(wanted);
    while (fLines.size() < wanted)
        fLines.push_back(std::make_unique<TLine>(fOwner, *this));
}

int TLineSet::Count() const
{
    return fLines.empty() ? 0 : fLines.front()->Count();
}

void TLineSet::SetCount(int count)
{
    for (auto& line : fLines)
        line->SetCount(count);
}

TLine& TLineSet::Lines(int index)
{
    if (index < 0 || index >= LineCount())
        throw std::out_of_range("line index out of range");
    return *fLines[static_cast<size_t>(index)];
}

const TLine& TLineSet::Lines(int index) const
{
    return const_cast<TLineSet*>(this)->Lines(index);
}

int TLineSet::IndexOf(const TLine& line) const
{
    for (size_t i = 0; i < fLines.size(); ++i)
        if (fLines[i].get() == &line)
            return static_cast<int>(i);
    return -1;
}

TGraphPlot::TGraphPlot() = default;

void TGraphPlot::SetUnits(int units)
{
    // For example, 0 becomes 1 and 7 becomes 3.
    fUnits = units > 3 ? 3 : (units < 1 ? 1 : units);
}

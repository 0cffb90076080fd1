/*
 * Finds the data range that holds every finite point of a plot's curves. TAxisRange collects each
 * axis's extremes, Rounded widens and rounds each axis outward with the bounds step, and
 * GetLogicBounds swaps the y ends of a reversed plot.
 */
#include "logic_bounds.h"

#include "axis_scale.h"
#include "graph_plot.h"

#include <cmath>
#include <utility>

namespace {

struct TAxisRange {
    long double Low = 0;
    long double High = 0;

    // Low and High both start at 0, so a collected range always includes 0 unless it is first
    // reset to a point. With Low <= High, no value is below Low and above High at once.
    void Take(long double v)
    {
        if (v < Low)
            Low = v;
        else if (v > High)
            High = v;
    }
};

// Widened when empty, rounded outward to its step; 0 to 1 when no finite range comes of it.
TAxisRange Rounded(TAxisRange axis)
{
    if (axis.Low == axis.High) {
        // Example: all points at 5 give 4.99 to 5.01 before rounding.
        axis.Low -= 0.01L;
        axis.High += 0.01L;
    }
    const long double range = axis.High - axis.Low;
    if (std::isfinite(range) && range > 0) {
        const long double p = BoundsStep(range);
        const TAxisRange rounded{StepsBelow(axis.Low, p) * p, StepsAbove(axis.High, p) * p};
        // Rounding very large values can overflow. The unrounded range is then used, and 0 to 1
        // only if that is not usable either.
        if (std::isfinite(rounded.High - rounded.Low) && rounded.High > rounded.Low)
            return rounded;
        if (axis.High > axis.Low)
            return axis;
    }
    return {0, 1};
}

bool IsFinite(const TFloatPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

TFloatRect GetLogicBounds(const TGraphPlot& plot)
{
    TAxisRange x;
    TAxisRange y;
    bool first = true;
    for (int i = 0; i < plot.LineCount(); ++i) {
        for (const TFloatPoint& p : plot.Lines(i).Points()) {
            if (!IsFinite(p))
                continue;
            // A reversed y range begins at its first finite point instead of at 0.
            if (first && plot.Yreversed)
                y = {p.y, p.y};
            first = false;
            x.Take(p.x);
            y.Take(p.y);
        }
    }
    x = Rounded(x);
    y = Rounded(y);
    if (plot.Yreversed)
        std::swap(y.Low, y.High);
    return {x.Low, x.High, y.Low, y.High};
}

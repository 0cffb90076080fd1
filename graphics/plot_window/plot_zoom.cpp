/*
 * Works on one axis at a time. Each pair of rectangle sides is sorted into a TSpan, zoomed or
 * panned within the sorted full span, then written back by Store in the full range's own order, so
 * a reversed axis stays reversed.
 */
#include "plot_zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The narrowest view is this fraction of the full extent.
constexpr long double kNarrowest = 20;

struct TSpan {
    long double Low;
    long double High;
    long double Extent() const { return High - Low; }
};

TSpan Sorted(long double a, long double b)
{
    return {std::min(a, b), std::max(a, b)};
}

// Writes a span back in the orientation of the full range's ends (first, second).
void Store(const TSpan& span, long double fullFirst, long double fullSecond, long double& first, long double& second)
{
    first = span.Low;
    second = span.High;
    if (fullFirst > fullSecond)
        std::swap(first, second);
}

TSpan ZoomAxis(const TSpan& full, long double a, long double b)
{
    TSpan span = Sorted(a, b);
    // A selection that is too narrow is widened about its middle: with a full span of 0..100,
    // corners 10 and 12 give 8.5..13.5.
    if (full.Extent() > kNarrowest * span.Extent()) {
        const long double middle = (span.Low + span.High) / 2;
        const long double half = full.Extent() / (2 * kNarrowest);
        span = {middle - half, middle + half};
    }
    // A span that sticks out keeps its width and slides back inside: corners 0 and 1 widen to
    // -2..3 and end as 0..5.
    if (span.Low < full.Low)
        span = {full.Low, full.Low + span.Extent()};
    else if (span.High > full.High)
        span = {full.High - span.Extent(), full.High};
    return span;
}

TSpan PanAxis(const TSpan& view, const TSpan& full, long double at)
{
    // e is half the new width, so the view doubles; capping e at half the full extent keeps the
    // view no wider than the full range.
    const long double e = std::min(view.Extent(), full.Extent() / 2);
    // Clamping the centre keeps both ends inside: view 20..30, full 0..100 and a click at 5 give
    // 0..20.
    const long double centre = std::clamp(at, full.Low + e, full.High - e);
    return {centre - e, centre + e};
}

}  // namespace

std::optional<TFloatRect> ZoomView(const TFloatRect& full, TFloatPoint corner1, TFloatPoint corner2)
{
    if (corner1.x == corner2.x || corner1.y == corner2.y)
        return std::nullopt;
    TFloatRect view;
    Store(ZoomAxis(Sorted(full.Left, full.Right), corner1.x, corner2.x), full.Left, full.Right, view.Left, view.Right);
    Store(ZoomAxis(Sorted(full.Top, full.Bottom), corner1.y, corner2.y), full.Top, full.Bottom, view.Top, view.Bottom);
    return view;
}

TFloatRect PanView(const TFloatRect& view, const TFloatRect& full, TFloatPoint at)
{
    TFloatRect panned;
    Store(PanAxis(Sorted(view.Left, view.Right), Sorted(full.Left, full.Right), at.x), full.Left, full.Right,
          panned.Left, panned.Right);
    Store(PanAxis(Sorted(view.Top, view.Bottom), Sorted(full.Top, full.Bottom), at.y), full.Top, full.Bottom,
          panned.Top, panned.Bottom);
    return panned;
}

#include "grid_snap.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace {

int Sum(const std::vector<int>& sizes, int first, int count)
{
    return std::accumulate(sizes.begin() + first, sizes.begin() + first + count, 0);
}

// The whole items from `first` that fit into `room`, at least one; when the last item is reached and room is
// left, items before `first` are taken in too. The first item and the count.
std::pair<int, int> Fit(const std::vector<int>& sizes, int first, int room)
{
    const int total = static_cast<int>(sizes.size());
    if (total == 0)
        return {0, 0};
    first = std::clamp(first, 0, total - 1);
    int count = 0;
    int used = 0;
    while (first + count < total && (count == 0 || used + sizes[static_cast<size_t>(first + count)] <= room)) {
        used += sizes[static_cast<size_t>(first + count)];
        ++count;
    }
    while (first + count == total && first > 0 && used + sizes[static_cast<size_t>(first - 1)] <= room) {
        --first;
        used += sizes[static_cast<size_t>(first)];
        ++count;
    }
    return {first, count};
}

} // namespace

bool NeedsColumnScrollBar(const TGridMetrics& metrics, const TGridView& view)
{
    return view.columns < static_cast<int>(metrics.columnWidths.size());
}

bool NeedsRowScrollBar(const TGridMetrics& metrics, const TGridView& view)
{
    return view.rows < static_cast<int>(metrics.rowHeights.size());
}

QSize GridSize(const TGridMetrics& metrics, const TGridView& view)
{
    return {metrics.fixedWidth + Sum(metrics.columnWidths, view.firstColumn, view.columns) +
                (NeedsRowScrollBar(metrics, view) ? metrics.scrollBar : 0),
            metrics.fixedHeight + Sum(metrics.rowHeights, view.firstRow, view.rows) +
                (NeedsColumnScrollBar(metrics, view) ? metrics.scrollBar : 0)};
}

QSize WindowSize(const TGridMetrics& metrics, const TGridView& view)
{
    const QSize grid = GridSize(metrics, view);
    return {std::max(grid.width() + metrics.extraWidth, metrics.minWidth), grid.height() + metrics.extraHeight};
}

TGridView SnapGrid(const TGridMetrics& metrics, const TGridView& from, QSize dragged)
{
    TGridView best = from;
    long long bestOutside = std::numeric_limits<long long>::max();
    long long bestArea = 0;
    const std::pair<bool, bool> layouts[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [across, down] : layouts) {
        const int roomX = dragged.width() - metrics.extraWidth - metrics.fixedWidth - (down ? metrics.scrollBar : 0);
        const int roomY = dragged.height() - metrics.extraHeight - metrics.fixedHeight -
                          (across ? metrics.scrollBar : 0);
        const auto [firstColumn, columns] = Fit(metrics.columnWidths, from.firstColumn, roomX);
        const auto [firstRow, rows] = Fit(metrics.rowHeights, from.firstRow, roomY);
        const TGridView view{firstColumn, firstRow, columns, rows};
        const QSize size = WindowSize(metrics, view);
        const long long area = static_cast<long long>(size.width()) * size.height();
        const long long outside = area - static_cast<long long>(std::min(size.width(), dragged.width())) *
                                             std::min(size.height(), dragged.height());
        if (outside < bestOutside || (outside == bestOutside && area > bestArea)) {
            best = view;
            bestOutside = outside;
            bestArea = area;
        }
    }
    return best;
}

/*
 * Gives each label a text-line offset so that no two label boxes overlap on the screen.
 * SeparateLabels turns each label's anchor into a pixel box, with y negated so it grows downwards.
 * LabelLines then places the boxes from the top down and writes back the line each label needs.
 */
#include "label_layout.h"

#include <algorithm>
#include <numeric>

namespace {

bool Overlap(const TLabelBox& a, int lineA, const TLabelBox& b, int lineB)
{
    const double bottomA = a.y + lineA * kLabelLineHeight;
    const double bottomB = b.y + lineB * kLabelLineHeight;
    return a.x < b.x + b.width && b.x < a.x + a.width && bottomA - kLabelLineHeight < bottomB &&
           bottomB - kLabelLineHeight < bottomA;
}

} // namespace

std::vector<int> LabelLines(const std::vector<TLabelBox>& boxes)
{
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The stable sort keeps labels at one height in input order.
    std::stable_sort(order.begin(), order.end(), [&boxes](size_t a, size_t b) { return boxes[a].y < boxes[b].y; });
    std::vector<int> lines(boxes.size(), 0);
    for (size_t placed = 0; placed < order.size(); ++placed) {
        const size_t i = order[placed];
        const auto overlapsPlaced = [&] {
            return std::any_of(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(placed), [&](size_t j) {
                return Overlap(boxes[i], lines[i], boxes[j], lines[j]);
            });
        };
        // This loop ends: each step moves the box down, so it soon lies below every placed box.
        while (overlapsPlaced())
            ++lines[i];
    }
    return lines;
}

void SeparateLabels(std::vector<TLabelPrimitive>& labels, const TLabelView& view)
{
    std::vector<TLabelBox> boxes;
    for (const TLabelPrimitive& label : labels) {
        const TPoint3 eye = view.modelView.Times(label.position);
        // With no textWidth every width is 0, the strict x test can never hold, and no label
        // moves.
        boxes.push_back({eye.x, -eye.y, view.textWidth ? view.textWidth(label.text) : 0});
    }
    const std::vector<int> lines = LabelLines(boxes);
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i].line = lines[i];
}

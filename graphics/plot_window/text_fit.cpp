/*
 * Picks a font size by binary search against the caller's fit test, and sets the floor that search
 * stops at.
 */
#include "text_fit.h"

#include <algorithm>

std::optional<int> LargestFittingFont(int start, int smallest, const std::function<bool(int)>& fits)
{
    smallest = std::max(1, smallest);
    if (start < smallest || !fits(smallest))
        return std::nullopt;
    int low = smallest;
    int high = start;
    while (low < high) {
        // Rounding middle up keeps the loop moving: with low 5 and high 6 it tests 6.
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

int SmallestTextPixels(int fontPixels)
{
    return std::max(1, fontPixels / 2);
}

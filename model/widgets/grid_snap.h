#pragma once

#include <QSize>

#include <vector>

// What the table editor's window is made of, in pixels: the grid's data columns and rows, its fixed row-number
// column and heading rows (each with the grid's frame), and what the window adds around the grid.
struct TGridMetrics {
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    int fixedWidth = 0;
    int fixedHeight = 0;
    int scrollBar = 0;
    int extraWidth = 0;   // margins beside the grid
    int extraHeight = 0;  // margins, buttons, comments and picture above and below the grid
    int minWidth = 0;     // the window is never narrower (the buttons' row)
};

// The part of the grid a window shows: its first column and row and how many of each, all whole.
struct TGridView {
    int firstColumn = 0;
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
};

// Whether the view needs a scroll bar across (not every column shown) or down (not every row shown).
bool NeedsColumnScrollBar(const TGridMetrics& metrics, const TGridView& view);
bool NeedsRowScrollBar(const TGridMetrics& metrics, const TGridView& view);
// The grid's size and the window's size that show the view, with the scroll bars it needs.
QSize GridSize(const TGridMetrics& metrics, const TGridView& view);
QSize WindowSize(const TGridMetrics& metrics, const TGridView& view);

// The view a window dragged to `dragged` snaps to. Four layouts are worked out (without scroll bars, with the
// one across, with the one down, with both), each fitting whole columns and rows from `from` (going back when
// the last ones are shown and there is room); the one whose window lies least outside the dragged size wins,
// and of those the largest. At least one column and one row are shown.
TGridView SnapGrid(const TGridMetrics& metrics, const TGridView& from, QSize dragged);

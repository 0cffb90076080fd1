/*
 * Test doubles for table code: TRecordingEditor implements TTableEditor by counting each
 * notification, storing cell changes as (column, row) pairs, reporting a settable modal flag and a
 * fixed 300 by 200 size. TFixedMetrics replaces measured text widths with arithmetic, so pixel
 * layouts can be worked out by hand.
 */
#pragma once

#include "table_editor.h"

#include <utility>
#include <vector>

// An editor window that only records what its table tells it.
class TRecordingEditor : public TTableEditor {
public:
    void MajorChange() override { ++majorChanges; }
    void CellChange(int column, int row) override { cellChanges.emplace_back(column, row); }
    void CaptionChange() override { ++captionChanges; }
    bool IsModal() const override { return modal; }
    int EditorWidth() const override { return 300; }
    int EditorHeight() const override { return 200; }
    void Raise() override { ++raised; }
    void CloseEditor() override { ++closed; }
    void FreeEditor() override { ++freed; }

    bool modal = false;
    int majorChanges = 0;
    int captionChanges = 0;
    int raised = 0;
    int closed = 0;
    int freed = 0;
    std::vector<std::pair<int, int>> cellChanges;
};

// Fixed text widths: 7 pixels per character, 96 pixels per inch.
class TFixedMetrics : public TTextMetrics {
public:
    // The width counts bytes, so a character taking several bytes in UTF-8 is counted once per
    // byte.
    int TextWidth(const std::string& text) const override { return 7 * static_cast<int>(text.size()); }
    int PixelsPerInch() const override { return 96; }
};

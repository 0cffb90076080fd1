#pragma once

#include <string>

// What a table needs of its editor window. The window attaches itself to the table when it is
// created (TGridTable::AttachEditor) and detaches itself when it goes.
class TTableEditor {
public:
    virtual ~TTableEditor() = default;
    // Columns, rows or units changed: rebuild from the table.
    virtual void MajorChange() = 0;
    // One cell changed: show its new value.
    virtual void CellChange(int column, int row) = 0;
    // The table's caption or identity changed.
    virtual void CaptionChange() = 0;
    virtual bool IsModal() const = 0;
    // Size of the window in pixels.
    virtual int EditorWidth() const = 0;
    virtual int EditorHeight() const = 0;
    // Shows the window and brings it forward; a modal window returns when it has closed.
    virtual void Raise() = 0;
    // Closes the window by its normal close handling, which commits the edit in progress and may
    // refuse to close.
    virtual void CloseEditor() = 0;
    // Frees the window at once.
    virtual void FreeEditor() = 0;
};

// Text widths for column sizing, in the pixels of the screen the editor shows on.
class TTextMetrics {
public:
    virtual ~TTextMetrics() = default;
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int PixelsPerInch() const = 0;
};

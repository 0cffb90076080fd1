#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

// The on-screen legend: one entry per active curve in the palette colour of its position, followed
// by " *" while the curve is visible. It floats over the plot, is dragged with any mouse button
// and stays inside the area its parent gives it; a double-click on an entry asks to toggle that
// entry's curve.
class TPlotLegend : public QWidget {
    Q_OBJECT

public:
    explicit TPlotLegend(QWidget* parent);

    // The legend font of `points` points: the item height is 3/2 of it; a new size starts the width
    // anew.
    void SetFontPoints(int points);
    // The size the legend takes with the font of `points` points.
    QSize SizeFor(int points) const;
    // Where a drag may take it, in its parent's coordinates.
    void SetArea(const QRect& area) { fArea = area; }
    // The entries and whether their curves are visible; the height fits them and the width grows
    // to fit the longest, never shrinking.
    void SetEntries(const QStringList& names, const std::vector<bool>& visible);
    const QStringList& Entries() const { return fNames; }
    // The text an entry shows.
    QString EntryText(int entry) const;
    int ItemHeight() const { return fItemHeight; }
    bool Dragged() const { return fDragged; }
    void ClearDragged() { fDragged = false; }

signals:
    void EntryDoubleClicked(int entry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Fit();
    // The size of the entries in `font` with items `itemHeight` high, the width at least `width`.
    QSize FittedSize(const QFont& font, int width, int itemHeight) const;

    QStringList fNames;
    std::vector<bool> fVisible;
    int fPoints = 0;
    int fItemHeight = 16;
    int fWidth = 21;
    QRect fArea;
    bool fDragging = false;
    bool fDragged = false;
    QPoint fDragPoint;
};

/*
 * Draws and sizes the floating legend. SetFontPoints picks the font and item height, SetEntries
 * stores names and visibility marks, and both end in Fit, which resizes the widget from
 * FittedSize. SizeFor lets the window try font sizes without changing the legend. Mouse handlers
 * move it within fArea and report which entry was double-clicked.
 */
#include "plot_legend.h"

#include "plot_fonts.h"
#include "plot_layout.h"
#include "plot_style.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kStartWidth = 21;
constexpr int kTextLeft = 4;

QFont LegendFont(int points, int pixelsPerInch)
{
    // Points to pixels, rounded: 11 points at 96 dpi give (1056 + 36) / 72 = 15 pixels.
    return PlotFont((points * pixelsPerInch + 36) / 72);
}

int LegendItemHeight(int points)
{
    // For example, 11 points give items 16 pixels high; never below one pixel.
    return std::max(1, 3 * points / 2);
}
}  // namespace

TPlotLegend::TPlotLegend(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SizeAllCursor);
}

void TPlotLegend::SetFontPoints(int points)
{
    // An unchanged size keeps the width grown so far.
    if (points == fPoints)
        return;
    fPoints = points;
    setFont(LegendFont(points, logicalDpiY()));
    fItemHeight = LegendItemHeight(points);
    // The width restarts so a smaller font can shrink the legend; Fit then widens it to the
    // longest entry.
    fWidth = kStartWidth;
    Fit();
}

QSize TPlotLegend::SizeFor(int points) const
{
    // At the current size the grown width is used, so the answer matches what Fit gives.
    return FittedSize(LegendFont(points, logicalDpiY()), points == fPoints ? fWidth : kStartWidth,
                      LegendItemHeight(points));
}

void TPlotLegend::SetEntries(const QStringList& names, const std::vector<bool>& visible)
{
    fNames = names;
    fVisible = visible;
    // Missing visibility flags count as visible; extra ones are dropped.
    fVisible.resize(static_cast<size_t>(fNames.size()), true);
    Fit();
}

QString TPlotLegend::EntryText(int entry) const
{
    return fNames.value(entry) + (fVisible[static_cast<size_t>(entry)] ? QStringLiteral(" *") : QString());
}

QSize TPlotLegend::FittedSize(const QFont& font, int width, int itemHeight) const
{
    const QFontMetrics metrics(font);
    for (const QString& name : fNames)
        width = std::max(width, metrics.horizontalAdvance(name + QStringLiteral(" *")) + logicalDpiX() / 4);
    // Entry i starts one pixel down at 1 + i * itemHeight; the extra pixels hold the border.
    return QSize(width, static_cast<int>(fNames.size()) * itemHeight + 3);
}

void TPlotLegend::Fit()
{
    const QSize size = FittedSize(font(), fWidth, fItemHeight);
    fWidth = size.width();
    resize(size);
    update();
}

void TPlotLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    const QFontMetrics metrics(font());
    for (int i = 0; i < fNames.size(); ++i) {
        painter.setPen(PaletteColour(i));
        const int top = 1 + i * fItemHeight;
        // Centres the text line within its item.
        painter.drawText(kTextLeft, top + (fItemHeight - metrics.height()) / 2 + metrics.ascent(), EntryText(i));
    }
}

void TPlotLegend::mousePressEvent(QMouseEvent* event)
{
    fDragging = true;
    fDragPoint = event->position().toPoint();
}

void TPlotLegend::mouseMoveEvent(QMouseEvent* event)
{
    if (!fDragging)
        return;
    // Subtracting the grab point keeps it under the cursor; KeepInside stops the box at the
    // allowed area.
    move(KeepInside(mapToParent(event->position().toPoint()) - fDragPoint, size(), fArea));
    fDragged = true;
}

void TPlotLegend::mouseReleaseEvent(QMouseEvent*)
{
    fDragging = false;
}

void TPlotLegend::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Entries start one pixel below the top; a click below the last entry emits nothing.
    const int entry = (event->position().toPoint().y() - 1) / std::max(1, fItemHeight);
    if (entry >= 0 && entry < fNames.size())
        emit EntryDoubleClicked(entry);
}

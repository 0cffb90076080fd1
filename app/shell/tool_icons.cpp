/*
 * Supplies tool bar icons keyed by each command's hint text. The three file commands use the
 * platform style's standard icons. Every other known hint gets a 24-pixel rounded tile, drawn on
 * each call, with a short white label. A hint found in neither set yields a null QIcon, so the
 * action shows no picture. The table of tiles is built once, on first use, and shared after that.
 */
#include "tool_icons.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

// Commands drawn as a short text on a coloured tile.
struct TTile {
    const char* text;
    QColor colour;
};

const QHash<QString, TTile>& Tiles()
{
    // The hash is a function-local static, built on the first call. Lookups are exact, so a hint
    // that differs in case or spacing finds no tile.
    static const QHash<QString, TTile> tiles{
        {"Borvik 2017", {"B", QColor(30, 70, 130)}},
        {"Title", {"T", QColor(70, 90, 140)}},
        {"Drilled Shaft Properties", {"DS", QColor(110, 80, 50)}},
        {"Soil Layer Data", {"SL", QColor(150, 110, 40)}},
        {"Factor of Safety (ASD)", {"FS", QColor(60, 120, 80)}},
        {"Run Data File", {"\u25B6", QColor(20, 130, 40)}},
        {"View Output", {"OUT", QColor(90, 90, 90)}},
        {"View Soil Profile", {"EL", QColor(140, 100, 60)}},
        {"3D View", {"3D", QColor(40, 90, 160)}},
        {"Combined Plot (Ultimate)", {"CU", QColor(160, 40, 40)}},
        {"Combined Plot (LRFD/ASD)", {"CD", QColor(160, 70, 40)}},
        {"Load vs. Settlement", {"QS", QColor(120, 40, 120)}},
        {"t-z curves", {"tz", QColor(40, 110, 120)}},
        {"Q-w curves", {"Qw", QColor(40, 80, 120)}},
        {"Panning", {"\u2725", QColor(60, 60, 60)}},
        {"Zooming", {"\u2195", QColor(60, 60, 60)}},
        {"Rotating", {"\u21BB", QColor(60, 60, 60)}},
        {"Zoom Window", {"\u25A2", QColor(60, 60, 60)}},
        {"Zoom In", {"+", QColor(60, 60, 60)}},
        {"Zoom Out", {"\u2212", QColor(60, 60, 60)}},
        {"Restart View", {"\u2302", QColor(60, 60, 60)}},
    };
    return tiles;
}

QIcon TileIcon(const TTile& tile)
{
    QPixmap pixmap(24, 24);
    // The pixmap is filled transparent first, so the corners outside the rounded rectangle show
    // the tool bar behind them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(tile.colour);
    painter.setPen(Qt::NoPen);
    // A 1-pixel margin on each side leaves a 22-pixel tile with corners of radius 4.
    painter.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    QFont font = painter.font();
    font.setBold(true);
    // Labels longer than two characters, such as "OUT", are drawn at 8 pixels so they fit. Labels
    // of one or two characters, including the single symbol glyphs, are drawn at 12 pixels.
    font.setPixelSize(QString(tile.text).size() > 2 ? 8 : 12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QString(tile.text));
    return QIcon(pixmap);
}

} // namespace

QIcon ToolIcon(const QString& hint)
{
    QStyle* style = QApplication::style();
    if (hint == "New File")
        return style->standardIcon(QStyle::SP_FileIcon);
    if (hint == "Open File")
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (hint == "Save File")
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    const auto found = Tiles().find(hint);
    // Both calls to Tiles() return the same static hash, so comparing with its end() is valid.
    return found == Tiles().end() ? QIcon() : TileIcon(*found);
}

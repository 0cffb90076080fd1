/*
 * Draws the fixed diagram of the shaft-properties window: a belled shaft and a straight shaft,
 * each under a hatched ground line, with dimension lines and their labels. paintEvent lays
 * everything out in a 300 by 280 design space and scales it to the widget, so the two helpers take
 * coordinates in that space. Dimension draws a line with an arrow head at each end and a label,
 * and Hatch draws a ground line.
 */
#include "shaft_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A dimension line between two points with arrow heads and its text beside the middle.
void Dimension(QPainter& painter, QPointF from, QPointF to, const QString& text, QPointF textOffset)
{
    painter.drawLine(from, to);
    const QLineF line(from, to);
    // Each tip gets two 7-unit strokes 25 degrees either side of the direction back into the line,
    // so the heads point outward; at `to` the angle is turned by 180 degrees.
    for (auto [tip, angle] : {std::pair{from, line.angle()}, std::pair{to, line.angle() + 180}}) {
        QLineF head = QLineF::fromPolar(7, angle + 25);
        QLineF other = QLineF::fromPolar(7, angle - 25);
        painter.drawLine(tip, tip + head.p2());
        painter.drawLine(tip, tip + other.p2());
    }
    painter.drawText((from + to) / 2 + textOffset, text);
}

void Hatch(QPainter& painter, qreal left, qreal right, qreal y)
{
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    // Ticks start 4 units in and repeat every 10 while below `right`, each slanting 6 down and
    // left; for 5..140 that is x = 9, 19, … 139, which gives 14 ticks.
    for (qreal x = left + 4; x < right; x += 10)
        painter.drawLine(QPointF(x, y), QPointF(x - 6, y + 6));
}

} // namespace

TShaftPicture::TShaftPicture(QWidget* parent) : QWidget(parent)
{
    // The minimum is the 300 by 280 hint, so the picture is never squeezed below its design size.
    setMinimumSize(sizeHint());
}

void TShaftPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // Independent factors stretch the design space to the widget; a 600 by 280 widget doubles
    // widths only.
    const qreal sx = width() / 300.0;
    const qreal sy = height() / 280.0;
    painter.scale(sx, sy);
    const QColor concrete(190, 190, 190);
    const QPen outline(palette().color(QPalette::Text), 1.2);
    const QPen marks(QColor(30, 60, 160), 1);

    // Belled shaft: stem 50..90, bell to 20..120 at the base.
    const qreal ground = 40, bellTop = 190, base = 240;
    Hatch(painter, 5, 140, ground);
    // The stem starts 10 above the ground line, so it stands proud of the hatching.
    QPainterPath belled;
    belled.moveTo(50, ground - 10);
    belled.lineTo(90, ground - 10);
    belled.lineTo(90, bellTop);
    belled.lineTo(120, base);
    belled.lineTo(20, base);
    belled.lineTo(50, bellTop);
    belled.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(concrete);
    painter.drawPath(belled);

    painter.setPen(marks);
    painter.setBrush(Qt::NoBrush);
    Dimension(painter, {50, 20}, {90, 20}, "B", {-4, -4});
    Dimension(painter, {100, ground}, {100, 85}, "Lue", {4, 4});
    Dimension(painter, {135, 150}, {135, bellTop}, "Lle", {4, 4});
    Dimension(painter, {20, base + 14}, {120, base + 14}, "Bb", {-8, 14});
    painter.drawLine(QPointF(50, bellTop), QPointF(50, base));
    // The arc is centred on the bell's upper corner with radius 30. It starts straight down (-90
    // degrees, in sixteenths) and sweeps 31 degrees clockwise to the bell side, which drops 50
    // while moving 30 outward (atan(30/50) is about 31 degrees).
    painter.drawArc(QRectF(50 - 30, bellTop - 30, 60, 60), -90 * 16, -31 * 16);
    painter.drawText(QPointF(30, bellTop + 45), "Ang");

    // Straight shaft: 200..240.
    Hatch(painter, 165, 295, ground);
    painter.setPen(outline);
    painter.setBrush(concrete);
    // The height is base - ground + 10 = 210, from the same top as the belled stem down to the
    // same base.
    painter.drawRect(QRectF(200, ground - 10, 40, base - ground + 10));
    painter.setPen(marks);
    painter.setBrush(Qt::NoBrush);
    Dimension(painter, {200, 20}, {240, 20}, "B", {-4, -4});
    Dimension(painter, {255, 190}, {255, base}, "Lle", {4, 4});
}

/*
 * Builds the plots' serif text face at a pixel height, and a measure that sizes a fixed set of
 * texts on one device at whatever height a fitting search asks for.
 */
#include "plot_fonts.h"

#include <QFontMetrics>

#include <algorithm>

QFont PlotFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

TTextMeasure PlotTextMeasure(const QStringList& texts, QPaintDevice* device)
{
    return [texts, device](int pixels) {
        const QFontMetrics metrics(PlotFont(pixels), device);
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max({widest, metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1});
        return QSize(widest, metrics.height());
    };
}

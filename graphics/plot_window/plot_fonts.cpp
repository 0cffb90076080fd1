#include "plot_fonts.h"

#include <algorithm>

QFont PlotFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

#pragma once

#include "text_fit.h"

#include <QFont>
#include <QStringList>

class QPaintDevice;

// The plots' text face "Times New Roman" (a serif face where it is missing) at `pixels` pixels.
QFont PlotFont(int pixels, bool bold = false);

// The width of the widest of `texts` in the plots' face on `device`, glyphs reaching past their
// advance included, and the text height, at a font height.
TTextMeasure PlotTextMeasure(const QStringList& texts, QPaintDevice* device);

#pragma once

#include "text_fit.h"

// Text of `characters` characters each 7/12 of the font height wide, as a serif face about takes,
// and a line 23/20 of the font height high.
inline TTextMeasure Characters(int characters)
{
    return [characters](int pixels) { return QSize(characters * pixels * 7 / 12, pixels * 23 / 20); };
}

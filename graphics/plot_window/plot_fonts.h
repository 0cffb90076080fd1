#pragma once

#include <QFont>

// The plots' text face "Times New Roman" (a serif face where it is missing) at `pixels` pixels.
QFont PlotFont(int pixels, bool bold = false);

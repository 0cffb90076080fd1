#pragma once

#include <QBrush>
#include <QImage>

// Fills of the soil-layer bands by fill code, tiled from small black-on-white pictures: 1 lines at 45 degrees rising from left to right, 2
// falling, 3 horizontal and vertical cross hatch, 4 cross hatch at 45 degrees, 5 horizontal lines,
// 6 vertical lines, 7 sand, 8 shale, 9 strong rock, 10 weak rock, 11 gravelly sand, 12 gravel and
// decomposed rock; any other code no fill. Hatches are black lines; the soil pictures are black on
// white, in a screen version and a printer version.

// The picture of codes 7 to 12: the screen version (80 x 80 or 30 x 42 pixels) or the printer
// version (96 x 96, 96 x 69 or 96 x 192 pixels, drawn for 300 pixels per inch). A null image for
// other codes.
QImage LayerPicture(int code, bool printerVersion);

// The brush of a fill code at `pixelsPerInch`, scaled on finer devices to keep its size on paper.
QBrush LayerFillBrush(int code, bool printerVersion, int pixelsPerInch);

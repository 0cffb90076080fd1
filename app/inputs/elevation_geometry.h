#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class TGridTable;
class TProgramData;

// The side elevation of a project in world coordinates: x across the shaft (0 on its axis), y downward
// from the shaft head, which stands two stem diameters above the ground (y = depth + 2B).

struct TWorldPoint {
    long double x = 0;
    long double y = 0;
};

// An outline of the shaft: the stem, or the bell.
struct TShaftOutline {
    TWorldPoint topLeft, topRight, bottomLeft, bottomRight;
};

struct TElevationLayer {
    int soilType;
    long double topDepth;
    long double bottomDepth;
};

// What the view draws, read from the project.
struct TElevationInput {
    long double stemDiameter = 0;  // DSTART
    long double shaftLength = 0;   // PD; below 0.0001 the shaft reaches the last layer's bottom
    long double bellAngle = 0;     // BELANGL, degrees
    long double baseRatio = 0;     // RATIO, base over stem diameter
    std::vector<TElevationLayer> layers;
};
TElevationInput ElevationInputOf(const TProgramData& project, const TGridTable& layers);

struct TWorldBounds {
    long double left = -10, right = 10, top = 0, bottom = 10;
};

struct TElevationScene {
    long double headHeight = 0;  // 2B: y of the ground surface
    std::vector<TShaftOutline> outlines;
    std::vector<TElevationLayer> layers;
    TWorldBounds bounds;
    // False without layers or without a depth span: only the background is drawn.
    bool drawable = false;
};
// The stem, the bell (only with a bell angle above 0 and a base ratio above 1) and the bounds of both and
// of the profile. A shaft without width gets bounds of 1 % of the depth span to each side.
TElevationScene BuildElevationScene(const TElevationInput& input);

// The bounds widened in x or in y so that a client area of the size keeps equal scales.
TWorldBounds FitToClient(const TWorldBounds& bounds, QSize client);
// World y of a client row, and the depth read-out the view's caption shows there ("  Depth: 12.3").
long double ClientRowToWorldY(const TWorldBounds& mapped, QSize client, int row);
QString DepthReadout(long double depth);

// A linear mapping of world values onto pixels: round((v - from) / (to - from) * pixels) + shift,
// kept within a range any device can draw.
struct TAxisMap {
    long double from = 0;
    long double to = 1;
    long double pixels = 0;
    int shift = 0;
    int operator()(long double value) const;
};

enum class TLabelStyle { Screen, Print };

// Where and how the elevation lies on a device; made for the window or for a printed page.
struct TElevationLayout {
    QRect background;  // filled with the background colour
    int lineLeft = 0;  // ground and layer lines run across this x range
    int lineRight = 0;
    TAxisMap x;
    TAxisMap y;  // maps world y (depth + 2B)
    int hatchCount = 0;
    int hatchFirstX = 0;  // stroke k (from 1) runs from (hatchFirstX + k * hatchStep, row)
    int hatchStep = 0;    // to (hatchFirstX + k * hatchStep + hatchWidth, row + hatchDrop)
    int hatchWidth = 0;
    int hatchDrop = 0;
    int labelX = 0;
    TLabelStyle labelStyle = TLabelStyle::Screen;
    int penWidth = 0;
};
// The window: the mapped bounds over the whole client area.
TElevationLayout ScreenLayout(const TWorldBounds& mapped, QSize client);
// A landscape page of W x H printer pixels: depths from the shaft head to the profile's bottom between 10 %
// and 90 % of the height, x as the window maps it.
TElevationLayout PrintLayout(const TElevationScene& scene, const TWorldBounds& mapped, QSize page);

// The label of a layer: on screen "depth= 0 - 10; Sand" for sand, clay, gravelly sand and gravel and the
// name alone for shale and rock; in print always the depths and the name.
QString LayerLabel(const TElevationLayer& layer, TLabelStyle style, char decimalSeparator);
// Whether the label sits one text line below the layer's top line (else at it).
bool LabelBelowTopLine(int soilType, TLabelStyle style);

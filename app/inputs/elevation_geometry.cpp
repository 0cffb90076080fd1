/*
 * Turns project data into a world-coordinate elevation scene and maps it to pixels for the screen
 * or a printed page. ElevationInputOf collects the shaft and layer values, and BuildElevationScene
 * derives the shaft and bell outlines and the world bounds. FitToClient widens one axis so the
 * window keeps the drawing's proportions. ScreenLayout or PrintLayout then turn the bounds into
 * the TAxisMap pairs and the line, hatch and label positions that DrawElevation uses. World y
 * grows downward from the shaft's top, with the ground headHeight below it.
 */
#include "elevation_geometry.h"

#include "grid_table.h"
#include "number_text.h"
#include "program_data.h"
#include "soil_types.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels beyond this magnitude are drawn at it.
constexpr long double kPixelLimit = 1.0e6L;

int Pixel(long double value)
{
    // NaN becomes 0 and other values are clamped to one million either way, so the int conversion
    // cannot overflow.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

bool Finite(const TWorldBounds& b)
{
    return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.top) && std::isfinite(b.bottom);
}

} // namespace

TElevationInput ElevationInputOf(const TProgramData& project, const TGridTable& layers)
{
    TElevationInput input{project.DSTART, project.PD, project.BELANGL, project.RATIO, {}};
    long double top = 0;
    for (int row = 0; row < layers.RowCount(); ++row) {
        const long double bottom = layers.GetFloatValue(LayerColumn::kBottomDepth, row);
        // Each layer's top is the previous row's bottom, the first starting at depth 0.
        input.layers.push_back({layers.GetIntValue(LayerColumn::kSoilType, row), top, bottom});
        top = bottom;
    }
    return input;
}

TElevationScene BuildElevationScene(const TElevationInput& input)
{
    TElevationScene scene;
    scene.layers = input.layers;
    if (input.layers.empty())
        return scene;
    const long double b = input.stemDiameter;
    const long double lastBottom = input.layers.back().bottomDepth;
    // A shaft length below 0.0001 is taken as a shaft reaching the last layer's bottom.
    const long double length = input.shaftLength < 0.0001L ? lastBottom : input.shaftLength;
    const long double tip = length + 2 * b;
    // The shaft's top is drawn two stem diameters above the ground, e.g. b = 2 and length 10 give
    // a head of 4 and a tip at 14.
    scene.headHeight = 2 * b;
    scene.outlines.push_back({{-b / 2, 0}, {b / 2, 0}, {-b / 2, tip}, {b / 2, tip}});
    if (input.bellAngle > 0 && input.baseRatio > 1) {
        const long double angle = input.bellAngle * 3.1416L / 180;
        // The bell widens from the stem to the base over a height of (ratio - 1) * b / 2 /
        // tan(angle). For example, b = 2, ratio 2 and angle 30 give about 1.73, so the bell starts
        // near 12.27 and a base 4 wide sits at the tip 14.
        const long double bellTop = tip - ((input.baseRatio - 1) * b / 2) * std::cos(angle) / std::sin(angle);
        const long double base = b * input.baseRatio;
        scene.outlines.push_back({{-b / 2, bellTop}, {b / 2, bellTop}, {-base / 2, tip}, {base / 2, tip}});
    }
    TWorldBounds bounds{0, 0, 0, 0};
    for (const TShaftOutline& outline : scene.outlines) {
        bounds.left = std::min({bounds.left, outline.topLeft.x, outline.bottomLeft.x});
        bounds.right = std::max({bounds.right, outline.topRight.x, outline.bottomRight.x});
        bounds.top = std::min({bounds.top, outline.topLeft.y, outline.topRight.y});
        bounds.bottom = std::max({bounds.bottom, outline.bottomLeft.y, outline.bottomRight.y});
    }
    // This keeps the last layer's bottom line, drawn at its depth plus the head, inside the
    // bounds.
    bounds.bottom = std::max(bounds.bottom, lastBottom + 2 * b);
    const long double span = bounds.bottom - bounds.top;
    // A zero-width shaft gets a width of one fiftieth of the height, so the x mapping has a span
    // that is not zero.
    if (bounds.right - bounds.left <= 0) {
        bounds.left = -span / 100;
        bounds.right = span / 100;
    }
    scene.bounds = bounds;
    scene.drawable = Finite(bounds) && span > 0;
    return scene;
}

TWorldBounds FitToClient(const TWorldBounds& bounds, QSize client)
{
    TWorldBounds mapped = bounds;
    if (client.width() <= 0 || client.height() <= 0)
        return mapped;
    // a is the client's width-to-height ratio divided by the world's. For example, a 400 by 200
    // client and a world 4 wide and 16 high give a = 8, so x is widened to 32 and the mapped ratio
    // matches the client's 2.
    const long double a = (static_cast<long double>(client.width()) / client.height())
                          / ((bounds.right - bounds.left) / (bounds.bottom - bounds.top));
    if (!std::isfinite(a) || a <= 0)
        return mapped;
    // Only one axis is stretched, and only outward, so the drawing is never cut to fit.
    if (a >= 1) {
        mapped.left *= a;
        mapped.right *= a;
    } else {
        mapped.top /= a;
        mapped.bottom /= a;
    }
    return mapped;
}

long double ClientRowToWorldY(const TWorldBounds& mapped, QSize client, int row)
{
    if (client.height() <= 0)
        return mapped.top;
    // The inverse of the screen's y map, e.g. row 100 of a 200-row client lies halfway between top
    // and bottom.
    return mapped.top + static_cast<long double>(row) / client.height() * (mapped.bottom - mapped.top);
}

QString DepthReadout(long double depth)
{
    // Rounded to one decimal, e.g. 3.26 shows 3.3.
    double shown = std::round(static_cast<double>(depth) * 10) / 10;
    if (shown == 0)
        shown = 0;  // no "-0.0" just above the ground
    return QStringLiteral("  Depth: ") + QString::number(shown, 'f', 1);
}

int TAxisMap::operator()(long double value) const
{
    // Scales the value's position between from and to onto pixels, then adds shift.
    return Pixel((value - from) / (to - from) * pixels) + shift;
}

TElevationLayout ScreenLayout(const TWorldBounds& mapped, QSize client)
{
    TElevationLayout layout;
    layout.background = QRect(QPoint(0, 0), client);
    layout.lineLeft = 0;
    layout.lineRight = client.width();
    layout.x = {mapped.left, mapped.right, static_cast<long double>(client.width()), 0};
    layout.y = {mapped.top, mapped.bottom, static_cast<long double>(client.height()), 0};
    layout.hatchCount = 20;
    layout.hatchFirstX = 100;
    layout.hatchStep = 20;
    layout.hatchWidth = 15;
    layout.hatchDrop = 5;
    layout.labelX = 0;
    layout.labelStyle = TLabelStyle::Screen;
    layout.penWidth = 0;
    return layout;
}

TElevationLayout PrintLayout(const TElevationScene& scene, const TWorldBounds& mapped, QSize page)
{
    const long double w = page.width();
    const long double h = page.height();
    TElevationLayout layout;
    layout.background = QRect(QPoint(Pixel(0.1L * w), Pixel(0.1L * h)), QPoint(Pixel(0.9L * w), Pixel(0.9L * h)));
    layout.lineLeft = Pixel(0.1L * w);
    layout.lineRight = Pixel(0.9L * w);
    layout.x = {mapped.left, mapped.right, w, 0};
    const long double lastBottom = scene.layers.empty() ? 0 : scene.layers.back().bottomDepth;
    // Printed depth runs from the shaft's top to the last layer's bottom over the middle 80% of
    // the page height, starting 10% down.
    layout.y = {0, lastBottom + scene.headHeight, 0.8L * h, Pixel(0.1L * h)};
    layout.hatchCount = 10;
    layout.hatchFirstX = Pixel(0.35L * h);
    layout.hatchStep = 50;
    layout.hatchWidth = Pixel(0.365L * h) - layout.hatchFirstX;
    layout.hatchDrop = 70;
    layout.labelX = Pixel(0.15L * h);
    layout.labelStyle = TLabelStyle::Print;
    layout.penWidth = 12;
    return layout;
}

namespace {

QString SoilName(int soilType, TLabelStyle style)
{
    switch (soilType) {
    case kSand: return QStringLiteral("Sand");
    case kClay: return QStringLiteral("Clay");
    case kShale: return QStringLiteral("Shale");
    case kStrongRock:
    case kNewStrongRock: return QStringLiteral("Strong Rock");
    case kDecomposedRock: return QStringLiteral("Decomposed Rock");
    // The same soil type is named differently on screen and in print.
    case kWeakRock: return style == TLabelStyle::Print ? QStringLiteral("Soft Rock") : QStringLiteral("Weak Rock");
    case kGravellySand: return QStringLiteral("Gravelly Sand");
    case kGravel: return QStringLiteral("Gravel");
    default: return {};
    }
}

bool ShowsDepths(int soilType, TLabelStyle style)
{
    // On screen only these four soils carry depths in their labels; in print every layer shows its
    // depths.
    return style == TLabelStyle::Print || soilType == kSand || soilType == kClay || soilType == kGravellySand
           || soilType == kGravel;
}

} // namespace

QString LayerLabel(const TElevationLayer& layer, TLabelStyle style, char decimalSeparator)
{
    const QString name = SoilName(layer.soilType, style);
    if (!ShowsDepths(layer.soilType, style))
        return name;
    return QStringLiteral("depth= ") + QString::fromStdString(FormatProjectValue(layer.topDepth, decimalSeparator))
           + QStringLiteral(" - ") + QString::fromStdString(FormatProjectValue(layer.bottomDepth, decimalSeparator))
           + QStringLiteral("; ") + name;
}

bool LabelBelowTopLine(int soilType, TLabelStyle style)
{
    return ShowsDepths(soilType, style);
}

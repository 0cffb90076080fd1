/*
 * Draws the black-on-white tiles behind the layer fill codes and hands them out as brushes.
 * HatchTile draws an 8-pixel line tile for codes 1 to 6. ScreenPicture and PrinterPicture build
 * the pictures of codes 7 to 12 from seeded dots, pebbles, dashes and bricks. LayerPicture draws
 * both versions once and keeps them. LayerFillBrush picks a tile and scales it up for finer
 * devices.
 */
#include "layer_fills.h"

#include <QPainter>

#include <array>
#include <cstdint>
#include <functional>

namespace {

// The hatches and the screen pictures are drawn for the screen's resolution, the printer pictures
// for this one; finer devices scale them up.
constexpr int kScreenInch = 96;
constexpr int kPrinterPictureInch = 300;

// A fixed sequence of pseudo-random numbers, so that every picture is the same on every run.
class TPictureRandom {
public:
    explicit TPictureRandom(uint32_t seed) : fState(seed) {}
    int Below(int n)
    {
        // A linear congruential step modulo 2^32, through unsigned wrap-around. The low 8 bits,
        // the least random, are dropped before the modulo. n must be positive.
        fState = fState * 1664525u + 1013904223u;
        return static_cast<int>((fState >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t fState;
};

QImage Picture(int width, int height, const std::function<void(QPainter&, int, int)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Every picture starts white with a 1-pixel black pen and no brush, so ellipses are drawn as
    // outlines.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    draw(painter, width, height);
    return image;
}

void Dots(QPainter& painter, int width, int height, int count, int size, uint32_t seed)
{
    TPictureRandom random(seed);
    for (int i = 0; i < count; ++i)
        painter.fillRect(random.Below(width - size + 1), random.Below(height - size + 1), size, size, Qt::black);
}

void Pebbles(QPainter& painter, int width, int height, int count, int minSize, int maxSize, uint32_t seed)
{
    TPictureRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const int w = minSize + random.Below(maxSize - minSize + 1);
        // For example, on the screen gravel tile, a width of 12 gives a height of 8 to 10.
        const int h = std::max(minSize, w * 2 / 3 + random.Below(3));
        // The 1-pixel margin on each side keeps an outline from being cut at the tile's edge.
        painter.drawEllipse(1 + random.Below(width - w - 2), 1 + random.Below(height - h - 2), w, h);
    }
}

// Rows of dashes: `rows` rows, each of dashes `dash` long with gaps `gap`, every second row shifted
// by half a period.
void Dashes(QPainter& painter, int width, int height, int rows, int dash, int gap, int thickness)
{
    const int period = dash + gap;
    for (int r = 0; r < rows; ++r) {
        // Each row sits in the middle of its band. The screen shale, 42 high with 6 rows, puts
        // rows at y 3, 10, 17, 24, 31 and 38.
        const int y = height * r / rows + height / (2 * rows);
        const int shift = (r % 2) * period / 2;
        // Starting one period left of the shift also draws the dash cut by the left edge, so
        // joined tiles show no gap.
        for (int x = shift - period; x < width; x += period)
            painter.fillRect(x, y, dash, thickness, Qt::black);
    }
}

// Courses of bricks: two courses with their joints half a brick apart; with strokes, a diagonal
// stroke inside each brick.
void Bricks(QPainter& painter, int width, int height, int thickness, bool strokes)
{
    const int courses[3] = {0, height / 2, height};
    for (int c = 0; c < 2; ++c) {
        const int top = courses[c];
        const int bottom = courses[c + 1];
        painter.fillRect(0, top, width, thickness, Qt::black);
        const int joint = c == 0 ? 0 : width / 2;
        painter.fillRect(joint, top, thickness, bottom - top, Qt::black);
        if (!strokes)
            continue;
        QPen pen(Qt::black, thickness);
        painter.setPen(pen);
        // Each course draws strokes for the brick starting at its joint and for the brick before
        // it, each again one tile width to the right. The strokes of bricks cut by the tile's
        // edges then continue across the join.
        for (int left : {joint - width, joint}) {
            const int x = left + width / 4;
            painter.drawLine(x, bottom - (bottom - top) / 4, x + width / 3, top + (bottom - top) / 4);
            painter.drawLine(x + width, bottom - (bottom - top) / 4, x + width + width / 3, top + (bottom - top) / 4);
        }
        painter.setPen(Qt::black);
    }
}

QImage ScreenPicture(int code)
{
    switch (code) {
    // Each code draws from its own fixed seed, so its picture is the same on every call and every
    // run.
    case 7: return Picture(80, 80, [](QPainter& p, int w, int h) { Dots(p, w, h, 110, 1, 7); });
    case 8: return Picture(30, 42, [](QPainter& p, int w, int h) { Dashes(p, w, h, 6, 9, 6, 1); });
    case 9: return Picture(30, 42, [](QPainter& p, int w, int h) { Bricks(p, w, h, 1, false); });
    case 10: return Picture(30, 42, [](QPainter& p, int w, int h) { Bricks(p, w, h, 1, true); });
    case 11:
        return Picture(80, 80, [](QPainter& p, int w, int h) {
            Dots(p, w, h, 70, 1, 11);
            Pebbles(p, w, h, 5, 6, 10, 12);
        });
    case 12: return Picture(80, 80, [](QPainter& p, int w, int h) { Pebbles(p, w, h, 11, 7, 14, 13); });
    default: return {};
    }
}

QImage PrinterPicture(int code)
{
    switch (code) {
    // The printer pictures are drawn for 300 pixels per inch.
    case 7: return Picture(96, 96, [](QPainter& p, int w, int h) { Dots(p, w, h, 24, 3, 7); });
    case 8: return Picture(96, 69, [](QPainter& p, int w, int h) { Dashes(p, w, h, 3, 30, 18, 2); });
    case 9: return Picture(96, 69, [](QPainter& p, int w, int h) { Bricks(p, w, h, 2, false); });
    case 10: return Picture(96, 69, [](QPainter& p, int w, int h) { Bricks(p, w, h, 2, true); });
    case 11:
        return Picture(96, 192, [](QPainter& p, int w, int h) {
            Dots(p, w, h, 40, 3, 11);
            p.setPen(QPen(Qt::black, 2));
            Pebbles(p, w, h, 5, 12, 20, 12);
        });
    case 12:
        return Picture(96, 192, [](QPainter& p, int w, int h) {
            p.setPen(QPen(Qt::black, 2));
            Pebbles(p, w, h, 9, 14, 26, 13);
        });
    default: return {};
    }
}

// One tile of hatch code 1 to 6: lines 8 pixels apart.
QImage HatchTile(int code)
{
    constexpr int kTile = 8;
    return Picture(kTile, kTile, [code](QPainter& p, int, int) {
        for (int i = 0; i < kTile; ++i) {
            // Image y grows downward, so points (i, 7 - i) rise to the right and points (i, i)
            // fall. Code 3's top row and left column repeat every 8 pixels when tiled, forming a
            // grid.
            const bool rising = code == 1 || code == 4;
            const bool falling = code == 2 || code == 4;
            if (rising)
                p.drawPoint(i, kTile - 1 - i);
            if (falling)
                p.drawPoint(i, i);
            if (code == 3 || code == 5)
                p.drawPoint(i, 0);
            if (code == 3 || code == 6)
                p.drawPoint(0, i);
        }
    });
}

bool IsPictureCode(int code)
{
    return code >= 7 && code <= 12;
}

}  // namespace

QImage LayerPicture(int code, bool printerVersion)
{
    // Built on the first call and indexed by the code itself; slots 0 to 6 stay null images.
    static const auto pictures = [] {
        std::array<std::array<QImage, 2>, 13> all;
        for (int c = 7; c <= 12; ++c)
            all[static_cast<size_t>(c)] = {ScreenPicture(c), PrinterPicture(c)};
        return all;
    }();
    if (!IsPictureCode(code))
        return {};
    return pictures[static_cast<size_t>(code)][printerVersion ? 1 : 0];
}

QBrush LayerFillBrush(int code, bool printerVersion, int pixelsPerInch)
{
    QBrush brush;
    int drawnFor = kScreenInch;
    // Hatches keep the screen scale in both versions; only the printer pictures count as drawn for
    // 300 pixels per inch.
    if (code >= 1 && code <= 6) {
        brush = QBrush(HatchTile(code));
    } else if (IsPictureCode(code)) {
        brush = QBrush(LayerPicture(code, printerVersion));
        if (printerVersion)
            drawnFor = kPrinterPictureInch;
    } else {
        return QBrush(Qt::NoBrush);
    }
    // Tiles are only enlarged, never shrunk. At 600 pixels per inch a printer picture is scaled by
    // 2 and a hatch by 6.25. At 96 or fewer, either is used as drawn.
    if (pixelsPerInch > drawnFor) {
        const qreal scale = static_cast<qreal>(pixelsPerInch) / drawnFor;
        brush.setTransform(QTransform::fromScale(scale, scale));
    }
    return brush;
}

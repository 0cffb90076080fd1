/*
 * Renders plots to images, bitmaps and PDF pages and inspects the pixels. The checks cover the
 * frame on the layout's edges, curve colours and markers, hatches and soil pictures, sound output
 * for degenerate data, legends in saved bitmaps, and grids kept inside the frame on paper. Render
 * lays out an area as the screen does, takes the full logical range as the view, and paints onto
 * an image pre-filled dark yellow so that unpainted pixels show. The drawing calls do not report
 * where they put things, so the tests repeat the same layout, legend and print calculations to
 * learn where to look.
 */
#include "layer_fills.h"
#include "legend_box.h"
#include "logic_bounds.h"
#include "plot_drawing.h"
#include "plot_fonts.h"
#include "plot_fixtures.h"
#include "plot_layout.h"
#include "plot_mapping.h"
#include "plot_output.h"
#include "plot_style.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Holds an image together with the layout and view it was drawn with, so tests can turn data
// values into the pixels where they landed.
struct TRendered {
    QImage Image;
    TDrawArea Area;
    TFloatRect View;

    QPoint Pixel(long double x, long double y, bool xOnTop = true) const
    {
        // Builds the same data-to-pixel mapping over the frame; xOnTop must match the plot's
        // setting for the pixel to be right.
        return TPlotMapping{View, Area.GraphArea, xOnTop}.DataToPixel(x, y);
    }
};

// The plot drawn as on a 96 pixels-per-inch screen, aliased, over its full range.
TRendered Render(const TGraphPlot& plot, QSize size = {800, 600})
{
    TRendered r;
    // Only the bounds are set; resolution and font come from TDrawArea's own defaults, unlike the
    // bitmap and print helpers, which set them.
    r.Area.Bounds = {0, 0, size.width(), size.height()};
    LayoutScreen(r.Area, plot);
    r.View = GetLogicBounds(plot);
    r.Image = QImage(size, QImage::Format_RGB32);
    // Dark yellow is neither white nor any checked colour, so a test that expects white shows the
    // drawing painted the background itself.
    r.Image.fill(Qt::darkYellow);
    QPainter painter(&r.Image);
    DrawPlot(painter, r.Area, plot, r.View, {});
    return r;
}

bool IsWhite(const QImage& image, QPoint p)
{
    return image.pixel(p) == qRgb(255, 255, 255);
}

int CountColour(const QImage& image, const QRect& region, QRgb colour)
{
    int n = 0;
    // Clipping the region to the image lets callers pass rects that run off its edges.
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Pixels within 60 of a colour on each channel, as antialiased text leaves them.
int CountNear(const QImage& image, const QRect& region, QColor colour)
{
    int n = 0;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when every channel is strictly within 60 of the colour, so blended
            // text edges still count.
            n += std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60
                && std::abs(c.blue() - colour.blue()) < 60;
        }
    return n;
}

bool HasInk(const QImage& image, const QRect& region)
{
    // Ink means at least one pixel of the clipped region is not pure white, whatever its colour,
    // dark yellow included.
    return CountColour(image, region, qRgb(255, 255, 255)) < region.intersected(image.rect()).width() * region.intersected(image.rect()).height();
}

void CheckFrame(const TRendered& r, const char* name)
{
    const TPixelRect& g = r.Area.GraphArea;
    const QRgb black = qRgb(0, 0, 0);
    const int midX = (g.Left + g.Right) / 2;
    const int midY = (g.Top + g.Bottom) / 2;
    // The outline must be black at the middle of each edge, on the frame's own outer rows and
    // columns, and the pixels 3 beyond the right and bottom edges must be white background.
    QVERIFY2(r.Image.pixel(g.Left, midY) == black, name);
    QVERIFY2(r.Image.pixel(g.Right, midY) == black, name);
    QVERIFY2(r.Image.pixel(midX, g.Top) == black, name);
    QVERIFY2(r.Image.pixel(midX, g.Bottom) == black, name);
    QVERIFY2(IsWhite(r.Image, QPoint(g.Right + 3, midY)), name);
    QVERIFY2(IsWhite(r.Image, QPoint(midX, g.Bottom + 3)), name);
}

// The rows and columns beside `frame` (the pixels its outline's outer edges fall in), from its edges to `depth`
// pixels beyond, along the middle of each side, that are not even along their length: a dotted fringe, where
// the outline's own edge is even.
int UnevenLinesBeside(const QImage& image, const QRect& frame, int depth)
{
    // A line is uneven when its grey levels along the run span more than 16.
    const auto uneven = [&](QPoint from, QPoint step, int count) {
        int low = 255;
        int high = 0;
        for (int i = 0; i < count; ++i) {
            const int grey = qGray(image.pixel(from + i * step));
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
        return high - low > 16;
    };
    // Each run skips an eighth of the frame's smaller side at both ends, leaving out the corners
    // where the other edges' outline lies.
    const int inset = std::min(frame.width(), frame.height()) / 8;
    const int across = frame.width() - 2 * inset;
    const int down = frame.height() - 2 * inset;
    int n = 0;
    // Depth 0 tests the rows and columns on the frame's own edges, where the outline's even edge
    // lies.
    for (int d = 0; d <= depth; ++d) {
        n += uneven({frame.left() - d, frame.top() + inset}, {0, 1}, down);
        n += uneven({frame.right() + d, frame.top() + inset}, {0, 1}, down);
        n += uneven({frame.left() + inset, frame.top() - d}, {1, 0}, across);
        n += uneven({frame.left() + inset, frame.bottom() + d}, {1, 0}, across);
    }
    return n;
}

// The plot printed to the PDF file `pdf` as the Print command prints it, and the page's layout at the
// printer's resolution; none when it could not be printed.
std::optional<TDrawArea> PrintToPdf(const TGraphPlot& plot, const TFloatRect& view, const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPlotPrinter(printer);
    printer.setOutputFileName(pdf);
    if (!PrintPlot(printer, plot, view, {}))
        return std::nullopt;
    // The page is laid out again with the printer's margins, resolution and font, giving in
    // printer pixels where the frame went; the checks rely on this matching PrintPlot's own
    // layout.
    const int ppi = printer.logicalDpiX();
    TDrawArea area;
    area.Bounds = PrintBounds(PrinterMargins(printer), {ppi, ppi}, {}, printer.pageLayout().fullRectPixels(ppi).size());
    area.PixelsPerInch = {ppi, ppi};
    area.FontPixels = BaseFontPixels(ppi);
    LayoutPrinted(area, plot);
    return area;
}

// Pixels darker than mid-grey in the ring `depth` pixels wide around `frame`, outside it, as far as the image
// reaches.
int InkAround(const QImage& image, const QRect& frame, int depth)
{
    // The ring is clipped to the image, and pixels of the frame itself are skipped one by one.
    const QRect outer = frame.adjusted(-depth, -depth, depth, depth).intersected(image.rect());
    int n = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            n += !frame.contains(x, y) && qGray(image.pixel(x, y)) < 128;
    return n;
}

// The legend box's text measure of a plot's curve names, on the device of `image`.
TTextMeasure WidestName(const TGraphPlot& plot, QImage& image)
{
    QStringList names;
    for (int i = 0; i < plot.LineCount(); ++i)
        names << QString::fromStdString(plot.Lines(i).LineName());
    // Measuring the curve names on the image's device sizes the box for the same text as on that
    // image.
    return PlotTextMeasure(names, &image);
}

// Four level curves at y = 1, 2, 3, 4 from x = 0 to 10 (the first turning up to 5), without markers.
void FillLevelCurves(TGraphPlot& plot)
{
    // The first curve's rise at x = 10 runs up the frame's right edge, which the grid test needs.
    FillCurves(plot, {{{0, 1}, {10, 1}, {10, 5}}, {{0, 2}, {10, 2}}, {{0, 3}, {10, 3}}, {{0, 4}, {10, 4}}});
    // With no markers, sampled colours come from the lines alone.
    plot.Markers = 0;
}

}  // namespace

class PlotDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void FrameLiesOnTheGraphAreaEdges()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 2, 10);
        const TRendered r = Render(plot);
        // The frame matches the layout test's 41 and 769; the top 16 rows and left 18 columns
        // carry ink, and the far corner is painted white.
        QCOMPARE(r.Area.GraphArea.Left, 41);
        QCOMPARE(r.Area.GraphArea.Right, 769);
        CheckFrame(r, "depth plot");
        QVERIFY(IsWhite(r.Image, {799, 599}));
        QVERIFY(HasInk(r.Image, QRect(0, 0, 800, 16)));
        QVERIFY(HasInk(r.Image, QRect(0, 41, 18, 528)));
    }

    void CurvesTakeTheColourOfTheirActivePosition()
    {
        TGraphPlot plot;
        FillLevelCurves(plot);
        const auto colourOf = [&](int curve) {
            const TRendered r = Render(plot);
            // Curve c is the level line at y = c + 1, sampled at x = 5.3 along it.
            return QColor(r.Image.pixel(r.Pixel(5.3L, curve + 1)));
        };
        for (int c = 0; c < 4; ++c)
            QCOMPARE(colourOf(c), PaletteColour(c));
        // A hidden curve keeps its colour slot: curves 2 and 3 keep colours 2 and 3, and nothing
        // of colour 1 is drawn at its level.
        plot.Lines(1).Visible = false;
        QCOMPARE(colourOf(2), PaletteColour(2));
        QCOMPARE(colourOf(3), PaletteColour(3));
        QVERIFY(colourOf(1) != PaletteColour(1));
        plot.Lines(1).Visible = true;
        // An inactive curve gives up its slot, so each later curve moves down one palette colour.
        plot.Lines(1).Active = false;
        QCOMPARE(colourOf(2), PaletteColour(1));
        QCOMPARE(colourOf(3), PaletteColour(2));
    }

    void MarkersGoOnEveryNthPoint()
    {
        TGraphPlot plot;
        FillCurves(plot, {{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}}, {{0, 10}, {10, 10}}});
        plot.Lines(0).Visible = false;
        plot.Markers = 2;
        const auto markerInk = [&](long double x) {
            const TRendered r = Render(plot);
            const QPoint at = r.Pixel(x, 10);
            // The 7 by 3 strip, from 4 to 2 rows above the point, stays above the curve's line, so
            // only a marker there gives colour 1.
            return CountColour(r.Image, QRect(at - QPoint(3, 4), QSize(7, 3)), PaletteColour(1).rgb());
        };
        // Curve 1 is refilled with six points 2 apart at y = 10; curve 0 is hidden, so only curve
        // 1 can mark in colour 1.
        plot.Lines(1).SetCount(6);
        for (int j = 0; j < 6; ++j)
            plot.Data(1, j) = {2.0L * j, 10};
        // With Markers = 2, points at x = 0 and 4 carry marks and the point at x = 2 has none.
        QVERIFY(markerInk(0) > 0);
        QVERIFY(markerInk(4) > 0);
        QCOMPARE(markerInk(2), 0);
        plot.Markers = 0;
        QCOMPARE(markerInk(4), 0);
    }

    void AreaUnderAnInchIsOnlyWhite()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 10);
        for (QSize size : {QSize(90, 600), QSize(600, 95)}) {
            const TRendered r = Render(plot, size);
            // Areas under an inch in either direction, 90 or 95 pixels, get only the white
            // background: no frame, curves or text.
            QCOMPARE(CountColour(r.Image, r.Image.rect(), qRgb(255, 255, 255)), size.width() * size.height());
        }
    }

    void NarrowFrameHasNoTicksButCaptionsAndCurves()
    {
        TGraphPlot plot;
        FillCurves(plot, {{{0, 0}, {10, 10}}});
        plot.XCaption = "Capacity";
        const TRendered r = Render(plot, {150, 600});
        // A frame narrower than six 14-pixel text heights gets no tick labels, so the strip left
        // of it stays white; the caption on top and the curve inside are still drawn.
        QVERIFY(r.Area.GraphArea.Width() < 6 * 14);
        const TPixelRect& g = r.Area.GraphArea;
        QVERIFY(!HasInk(r.Image, QRect(0, g.Top, g.Left - 1, g.Height())));
        QVERIFY(HasInk(r.Image, QRect(0, 0, 150, 16)));
        QVERIFY(CountColour(r.Image, g.Pixels(), PaletteColour(0).rgb()) > g.Height());
    }

    void HatchesRiseAndFallAsTheirCodesSay()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 1, 5, 60);
        // Band codes 1, 2 and 13 fill depths 0-20, 20-40 and 40-60.
        FillLayers(plot, {{1, 20}, {2, 40}, {13, 60}});
        plot.ShowLayers = true;
        const TRendered r = Render(plot);
        const TPixelRect& column = r.Area.LayersArea;
        // For each dark pixel inside a band, 4 pixels from its edges and away from the name in its
        // middle, this counts whether the next pixel up-right or down-right is also dark; rising
        // hatches link up-right and falling ones down-right.
        const auto direction = [&](long double top, long double bottom) {
            const int y0 = r.Pixel(0, top).y() + 4;
            const int y1 = r.Pixel(0, bottom).y() - 4;
            const int yText = (y0 + y1) / 2;
            int rising = 0;
            int falling = 0;
            for (int y = y0 + 1; y < y1 - 1; ++y) {
                if (std::abs(y - yText) < 12)
                    continue;
                for (int x = column.Left + 3; x < column.Right - 5; ++x) {
                    if (IsWhite(r.Image, {x, y}))
                        continue;
                    rising += !IsWhite(r.Image, {x + 1, y - 1});
                    falling += !IsWhite(r.Image, {x + 1, y + 1});
                }
            }
            return std::pair(rising, falling);
        };
        const auto [rising1, falling1] = direction(0, 20);
        // Code 1 must hatch rising only, code 2 falling only, and code 13 not at all.
        QVERIFY(rising1 > 50 && falling1 == 0);
        const auto [rising2, falling2] = direction(20, 40);
        QVERIFY(falling2 > 50 && rising2 == 0);
        const auto [rising13, falling13] = direction(40, 60);
        QCOMPARE(rising13 + falling13, 0);
        // At depth 50, in the plain code-13 band, the column's outline is black at its left edge
        // and two pixels in from its right.
        const int outline = r.Pixel(0, 50).y() - 6;
        QCOMPARE(QColor(r.Image.pixel(column.Left, outline)), QColor(Qt::black));
        QCOMPARE(QColor(r.Image.pixel(column.Right - 2, outline)), QColor(Qt::black));
    }

    void SoilPicturesHaveTheirSizesAndShowAPattern()
    {
        // Each picture code has one size on screen and another when printed; every printed picture
        // is 96 wide.
        const QList<std::tuple<int, QSize, QSize>> sizes{
            {7, {80, 80}, {96, 96}},  {8, {30, 42}, {96, 69}},  {9, {30, 42}, {96, 69}},
            {10, {30, 42}, {96, 69}}, {11, {80, 80}, {96, 192}}, {12, {80, 80}, {96, 192}},
        };
        for (const auto& [code, screen, printer] : sizes) {
            for (bool printed : {false, true}) {
                const QImage picture = LayerPicture(code, printed);
                QCOMPARE(picture.size(), printed ? printer : screen);
                const int black = CountColour(picture, picture.rect(), qRgb(0, 0, 0));
                QVERIFY(black > 0);
                // Some black but less than half the pixels means a pattern, neither blank nor
                // solid.
                QVERIFY(black < picture.width() * picture.height() / 2);
            }
        }
        // Code 13 has no picture and no brush, while a picture code yields a texture brush.
        QVERIFY(LayerPicture(13, false).isNull());
        QCOMPARE(LayerFillBrush(13, false, 96).style(), Qt::NoBrush);
        QCOMPARE(LayerFillBrush(9, false, 96).style(), Qt::TexturePattern);
    }

    void HostilePlotsDrawASoundFrame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no curves") << 0;
        QTest::newRow("curves without points") << 1;
        QTest::newRow("one point") << 2;
        QTest::newRow("equal x") << 3;
        QTest::newRow("huge range") << 4;
        QTest::newRow("tiny range") << 5;
        QTest::newRow("negative elevations") << 6;
        QTest::newRow("values that are not finite") << 7;
        QTest::newRow("reversed without curves") << 8;
        QTest::newRow("far from zero") << 9;
    }

    void HostilePlotsDrawASoundFrame()
    {
        QFETCH(int, kind);
        const long double inf = std::numeric_limits<long double>::infinity();
        TGraphPlot plot;
        plot.ShowLayers = true;
        // Two picture bands are added in every case, so the layer column is drawn next to the odd
        // data.
        FillLayers(plot, {{7, 5}, {9, 10}});
        switch (kind) {
        // Kind 1 has three curves without points, 2 a single point, 3 a vertical run of equal x, 4
        // values beyond double's range, 5 values near 1E-300, 6 elevations below zero, 7
        // infinities and NaN, 8 reversed with no data, and 9 a half-unit range a billion from
        // zero.
        case 1: plot.SetLineCount(3); break;
        case 2: FillCurves(plot, {{{3, 4}}}); break;
        case 3: FillCurves(plot, {{{2, 1}, {2, 5}, {2, 9}}}); break;
        case 4: FillCurves(plot, {{{-1E4000L, 1E4000L}, {1E4000L, -1E4000L}}}); break;
        case 5: FillCurves(plot, {{{1E-300L, 1E-300L}, {3E-300L, 2E-300L}}}); break;
        case 6:
            plot.Yreversed = true;
            FillCurves(plot, {{{0, -33}, {5, -12}, {9, 0}}});
            break;
        case 7: FillCurves(plot, {{{inf, 1}, {std::nanl(""), 2}, {-inf, inf}}}); break;
        case 8: plot.Yreversed = true; break;
        case 9:
            plot.Yreversed = true;
            FillCurves(plot, {{{1, 1E9L + 0.25L}, {2, 1E9L + 0.75L}}});
            break;
        default: break;
        }
        // Each case is drawn with the x axis on top and below, and the view and frame must come
        // out sound both times.
        for (bool xOnTop : {true, false}) {
            plot.XOnTop = xOnTop;
            const TRendered r = Render(plot);
            QVERIFY(std::isfinite(r.View.Left) && std::isfinite(r.View.Right));
            QVERIFY(std::isfinite(r.View.Top) && std::isfinite(r.View.Bottom));
            CheckFrame(r, "hostile plot");
        }
    }

    void NegativeElevationsStayInsideTheFrame()
    {
        TGraphPlot plot;
        plot.Yreversed = true;
        FillCurves(plot, {{{0, 0}, {10, 0}}, {{5, 0}, {5, -33}}});
        plot.Markers = 0;
        const TRendered r = Render(plot);
        // -33 rounds down to -40, so the deepest point lies above the frame's bottom, and the
        // vertical curve 1 reaches it in colour 1.
        QCOMPARE(static_cast<double>(r.View.Bottom), -40.0);
        const QPoint deepest = r.Pixel(5, -33);
        QVERIFY(deepest.y() < r.Area.GraphArea.Bottom);
        QCOMPARE(QColor(r.Image.pixel(deepest - QPoint(0, 1))), PaletteColour(1));
    }

    void BitmapsCarryTheLegendBoxOfVisibleCurves()
    {
        TGraphPlot plot;
        FillLevelCurves(plot);
        plot.Lines(1).Visible = false;
        TBitmapAttributes attributes;
        attributes.Colours = TBitmapColours::TrueColour;
        const QSize size = *BitmapPixelSize(attributes);
        const TLegendPlace place{{300, 200}, {400, 400}};
        QImage image = RenderPlotImage(plot, GetLogicBounds(plot), place, size, attributes)
                           .convertToFormat(QImage::Format_RGB32);
        // The image is 432 by 288, 6 by 4 inches at 72 per inch.
        QCOMPARE(image.size(), QSize(432, 288));
        // The layout and legend are recomputed as the bitmap drew them; the 3 entries are the
        // visible curves, with hidden curve 1 left out.
        TDrawArea area;
        area.Bounds = {0, 0, 432, 288};
        area.PixelsPerInch = {72, 72};
        area.FontPixels = BaseFontPixels(72);
        LayoutScreen(area, plot);
        const auto box = PlaceLegendBox(area, place, 3, area.TextPixels, WidestName(plot, image));
        QVERIFY(box);
        const QRect legend = box->Box;
        // No pixel anywhere has the hidden curve's colour, while the legend shows colours 2 and 3
        // and has a black outline corner.
        QCOMPARE(CountColour(image, image.rect(), PaletteColour(1).rgb()), 0);
        QVERIFY(CountNear(image, legend, PaletteColour(2)) > 5);
        QVERIFY(CountNear(image, legend, PaletteColour(3)) > 5);
        QCOMPARE(QColor(image.pixel(legend.topLeft())), QColor(Qt::black));
    }

    void BitmapsTakeTheChosenColours()
    {
        TGraphPlot plot;
        FillLevelCurves(plot);
        TBitmapAttributes attributes;
        const QSize size = *BitmapPixelSize(attributes);
        // Each colour choice sets the image's bit depth; Colours16 and Colours256 both give 8-bit
        // images, the first with at most 16 table entries, palette colour 3 among them.
        const QList<std::pair<TBitmapColours, int>> depths{{TBitmapColours::BlackAndWhite, 1},
                                                           {TBitmapColours::Colours16, 8},
                                                           {TBitmapColours::Colours256, 8},
                                                           {TBitmapColours::HighColour, 16},
                                                           {TBitmapColours::TrueColour, 24}};
        for (const auto& [colours, depth] : depths) {
            attributes.Colours = colours;
            const QImage image = RenderPlotImage(plot, GetLogicBounds(plot), {}, size, attributes);
            QCOMPARE(image.depth(), depth);
        }
        attributes.Colours = TBitmapColours::Colours16;
        const QImage sixteen = RenderPlotImage(plot, GetLogicBounds(plot), {}, size, attributes);
        QVERIFY(sixteen.colorCount() <= 16);
        QVERIFY(sixteen.colorTable().contains(PaletteColour(3).rgb()));
    }

    void SavedBitmapsKeepTheLegendWholeInsideTheFrame_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("sizeFont");
        QTest::addColumn<bool>("legendShown");
        // Every row expects a legend, down to half-size bitmaps with four times the text.
        QTest::newRow("72 ppi") << 72 << 1.0 << 10 << true;
        QTest::newRow("300 ppi") << 300 << 1.0 << 10 << true;
        QTest::newRow("72 ppi, four times the text") << 72 << 1.0 << 40 << true;
        QTest::newRow("300 ppi, twice the text") << 300 << 1.0 << 20 << true;
        QTest::newRow("smallest bitmap, four times the text") << 72 << 0.5 << 40 << true;
        QTest::newRow("300 ppi, smallest bitmap") << 300 << 0.5 << 10 << true;
    }

    // Bitmaps of 6 by 4 inches times `inches`, the on-screen legend at the frame's bottom-right corner.
    void SavedBitmapsKeepTheLegendWholeInsideTheFrame()
    {
        QFETCH(int, ppi);
        QFETCH(double, inches);
        QFETCH(int, sizeFont);
        QFETCH(bool, legendShown);
        TGraphPlot plot;
        FillDepthPlot(plot, 4, 10);
        for (int c = 0; c < 4; ++c)
            plot.Lines(c).SetLineName("Dia=" + std::to_string(4 + c) + " ft (Top)");
        FillLayers(plot, {{10, 20}, {7, 40}, {9, 60}});
        plot.ShowLayers = true;
        plot.SizeFont = sizeFont;
        TBitmapAttributes attributes{4 * inches, 6 * inches, ppi, TBitmapColours::TrueColour};
        const QSize size = *BitmapPixelSize(attributes);
        const TLegendPlace corner{{850, 600}, {1000, 700}};
        QImage image = RenderPlotImage(plot, GetLogicBounds(plot), corner, size, attributes)
                           .convertToFormat(QImage::Format_RGB32);
        TDrawArea area;
        area.Bounds = {0, 0, size.width(), size.height()};
        area.PixelsPerInch = {ppi, ppi};
        area.FontPixels = BaseFontPixels(ppi);
        LayoutScreen(area, plot);
        const QRect inside = FrameInside(area);
        // Curves are clipped to the frame: outside it only the legend could take their colours.
        for (int colour = 1; colour < 4; ++colour)
            QCOMPARE(CountNear(image, image.rect(), PaletteColour(colour))
                         - CountNear(image, inside, PaletteColour(colour)),
                     0);
        // The box is recomputed with four entries, one for each curve, at the corner place the
        // bitmap was drawn with.
        const auto box = PlaceLegendBox(area, corner, 4, area.TextPixels, WidestName(plot, image));
        QCOMPARE(bool(box), legendShown);
        if (!box)
            return;
        const QRect b = box->Box;
        QVERIFY(inside.contains(b));
        QVERIFY(!b.intersects(area.LayersArea.Pixels()));
        // The outline is black at the middle of each edge of the box, and the colours of curves 1
        // to 3 appear inside it.
        for (QPoint edge : {QPoint(b.center().x(), b.top()), QPoint(b.center().x(), b.bottom()),
                            QPoint(b.left(), b.center().y()), QPoint(b.right(), b.center().y())})
            QCOMPARE(QColor(image.pixel(edge)), QColor(Qt::black));
        for (int colour = 1; colour < 4; ++colour)
            QVERIFY(CountNear(image, b, PaletteColour(colour)) > 5);
    }

    void PrintedPagesHaveDottedGridsAndAClosedLayerColumn()
    {
        TGraphPlot plot;
        // There are no curves, only three bands, so the frame holds just grid and ticks.
        FillLayers(plot, {{1, 20}, {10, 40}, {7, 60}});
        plot.ShowLayers = true;
        const TFloatRect view{0, 100, 0, 60};
        QTemporaryDir folder;
        const QString pdf = folder.filePath("plot.pdf");
        const std::optional<TDrawArea> printed = PrintToPdf(plot, view, pdf);
        QVERIFY(printed);
        const TDrawArea& area = *printed;
        const int ppi = area.PixelsPerInch.x();

        constexpr int kPictureInch = 300;
        // The PDF is rasterised in grey at 300 per inch by the external pdftoppm program, which
        // must be present for the exit code 0; at() turns printer pixels into picture pixels.
        QCOMPARE(QProcess::execute("pdftoppm", {"-r", QString::number(kPictureInch), "-gray", "-png", "-singlefile",
                                                pdf, folder.filePath("page")}),
                 0);
        const QImage page(folder.filePath("page.png"));
        QVERIFY(!page.isNull());
        const auto at = [&](int printerPixel) { return printerPixel * kPictureInch / ppi; };
        const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };

        // Down every column of the frame's inside, away from the ticks: no column is solid, and the
        // vertical grid lines are dotted, about a third of their length dark.
        const TPixelRect& g = area.GraphArea;
        const int top = at(g.Top) + kPictureInch / 8;
        const int bottom = at(g.Bottom) - 4;
        double mostDark = 0;
        for (int x = at(g.Left) + kPictureInch / 8; x < at(g.Right) - 4; ++x) {
            int n = 0;
            for (int y = top; y < bottom; ++y)
                n += dark(x, y);
            mostDark = std::max(mostDark, static_cast<double>(n) / (bottom - top));
        }
        // A solid vertical line would give a dark share near 1, and a missing grid one near 0; the
        // window from 0.2 to 0.6 accepts dotted lines only.
        QVERIFY2(mostDark > 0.2 && mostDark < 0.6, qPrintable(QString::number(mostDark)));

        // Both sides of the soil-layer column are outlined all the way down.
        const TPixelRect& column = area.LayersArea;
        // The outline may lie anywhere from the column's edge to a pen width in, plus one picture
        // pixel for rounding, so each row needs a dark pixel in that span.
        const int pen = LinePixels(area.PixelsPerInch);
        const auto outlined = [&](int left, int right) {
            int gaps = 0;
            for (int y = at(column.Top) + 2; y < at(column.Bottom) - 2; ++y) {
                bool found = false;
                for (int x = at(left); x <= at(right) + 1; ++x)
                    found = found || dark(x, y);
                gaps += !found;
            }
            return gaps == 0;
        };
        QVERIFY(outlined(column.Left, column.Left + pen));
        QVERIFY(outlined(column.Right - 2 - pen, column.Right - 2));
    }

    // A plot whose range ends lie on grid lines, the frame's edges among them, and whose first curve runs up the
    // right edge: in a bitmap of 300 pixels per inch and on a page printed to PDF, no grid, tick or curve ink
    // lies outside the frame, where a line as wide as the frame's outline centred on an edge would leave a
    // dotted fringe.
    void GridStaysInsideTheFrameOnPaperAndInBitmaps()
    {
        TGraphPlot plot;
        FillLevelCurves(plot);
        FillLayers(plot, {{1, 2}, {7, 5}});
        plot.ShowLayers = true;
        const TFloatRect view = GetLogicBounds(plot);
        constexpr int kPictureInch = 300;
        const TBitmapAttributes attributes{4, 6, kPictureInch, TBitmapColours::TrueColour};
        const QSize size = *BitmapPixelSize(attributes);
        const QImage bitmap = RenderPlotImage(plot, view, {}, size, attributes);
        // BitmapArea gives the layout the bitmap was drawn with, so the frame's pixels are known
        // exactly.
        const QRect bitmapFrame = BitmapArea(plot, size, attributes).GraphArea.Pixels();
        // The tick labels keep 1/32 inch from the frame.
        QCOMPARE(InkAround(bitmap, bitmapFrame, kPictureInch / 32 - 1), 0);
        // Shrinking by a pixel puts the outline into the ring, so the empty ring above is known to
        // surround a drawn frame.
        QVERIFY(InkAround(bitmap, bitmapFrame.adjusted(1, 1, -1, -1), 1) > 0);  // the frame itself

        QTemporaryDir folder;
        const QString pdf = folder.filePath("plot.pdf");
        const std::optional<TDrawArea> page = PrintToPdf(plot, view, pdf);
        QVERIFY(page);
        const int ppi = page->PixelsPerInch.x();
        // The page read back as a viewer shows it, smoothed, at 300 pixels per inch: beside the frame, only the
        // even edge of its outline.
        QCOMPARE(QProcess::execute("pdftoppm", {"-r", QString::number(kPictureInch), "-gray", "-png", "-singlefile",
                                                pdf, folder.filePath("page")}),
                 0);
        const QImage picture(folder.filePath("page.png"));
        QVERIFY(!picture.isNull());
        const TPixelRect& g = page->GraphArea;
        const auto at = [&](int printerPixel) { return printerPixel * kPictureInch / ppi; };
        // The right and bottom edges take the next printer pixel, whose start is where the last
        // one ends, giving the outline's outer edges in picture pixels.
        const QRect frame(QPoint(at(g.Left), at(g.Top)), QPoint(at(g.Right + 1), at(g.Bottom + 1)));
        // 300/32 - 2 = 7 rows and columns beside each edge must be even.
        QCOMPARE(UnevenLinesBeside(picture, frame, kPictureInch / 32 - 2), 0);
    }

    void LayerNamesFitWholeInTheVisiblePartOfTheirBands()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 1, 5, 40);
        // Two plain code-13 bands, the first to depth 20 and the second to 100, while the view
        // stops at 40.
        FillLayers(plot, {{13, 20}, {13, 100}});
        plot.LayerLines(0).SetLineName(" WEAK ROCK ");
        plot.LayerLines(1).SetLineName("SAND");
        plot.ShowLayers = true;
        const TRendered r = Render(plot);
        QCOMPARE(static_cast<double>(r.View.Bottom), 40.0);
        const TPixelRect& column = r.Area.LayersArea;
        const int first = r.Pixel(0, 0).y();
        const int second = r.Pixel(0, 20).y();
        const int end = r.Area.GraphArea.Bottom;
        // The first name keeps clear of its band's sides, so none of it is cut off.
        for (int y = first + 2; y < second - 1; ++y) {
            // The columns next to the first band's sides stay white from its top to its bottom, so
            // its trimmed name keeps clear of them.
            QVERIFY(IsWhite(r.Image, {column.Left + 1, y}));
            QVERIFY(IsWhite(r.Image, {column.Right - 3, y}));
        }
        QVERIFY(HasInk(r.Image, QRect(column.Left + 2, first + 2, column.Width() - 5, second - first - 3)));
        // The second band reaches far below the plotted depth: its name stands in the part shown.
        QVERIFY(HasInk(r.Image, QRect(column.Left + 2, second + 2, column.Width() - 5, end - second - 3)));
    }
};

QTEST_MAIN(PlotDrawingTest)
#include "plot_drawing_test.moc"

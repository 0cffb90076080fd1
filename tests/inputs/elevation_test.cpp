/*
 * Checks the elevation pipeline without any window. BuildElevationScene turns a shaft and its soil
 * layers into outlines, bounds and a head height. FitToClient widens those bounds to a client's
 * shape, and ScreenLayout maps world coordinates to pixels. DrawElevation or PrintElevation then
 * paint the result. Scene tests read numbers from the scene, drawing tests paint into a QImage and
 * inspect single pixels, and the print test writes a PDF into a temporary folder; label and
 * depth-readout helpers are checked as plain string functions.
 */
#include "elevation_drawing.h"
#include "elevation_geometry.h"
#include "test_folder.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTest>

#include <cmath>

namespace {

// Sand 0-10, shale 10-25, weak rock 25-40.
TElevationInput ThreeLayers(long double diameter, long double length)
{
    // With both middle values zero the tests expect one straight outline; a test adds a bell by
    // setting bellAngle and baseRatio afterwards.
    return {diameter, length, 0, 0, {{1, 0, 10}, {3, 10, 25}, {6, 25, 40}}};
}

// Background, line and shaft-fill colours: the drawing checks expect white beside the shaft and
// over an empty profile, black for the ground and layer lines, and blue inside the shaft.
const TElevationColours kColours{Qt::white, Qt::black, Qt::blue};

// Gray is not among kColours, so any pixel still gray after drawing was never painted.
QImage Draw(const TElevationScene& scene, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    DrawElevation(painter, scene, ScreenLayout(FitToClient(scene.bounds, size), size), kColours);
    return image;
}

// Both edges of the rectangle are counted, since QRect's right() and bottom() are inclusive;
// pixel() on an RGB32 image returns an opaque value that matches rgb() of a named colour.
int CountColour(const QImage& image, QColor colour, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

} // namespace

class TestElevation : public QObject {
    Q_OBJECT

private slots:
    void bellOnlyWithAngleAndRatioAboveOne_data();
    void bellOnlyWithAngleAndRatioAboveOne();
    void designLoadProjectReachesTheLastLayer();
    void profileDeeperThanTheShaftSetsTheBottom();
    void shaftWithoutWidthStillDraws();
    void withoutLayersNothingIsDrawable();
    void fittingKeepsEqualScales_data();
    void fittingKeepsEqualScales();
    void groundRowReadsDepthZero();
    void labelsByTypeAndStyle_data();
    void labelsByTypeAndStyle();
    void labelDepthsShowTheDigitsTheyCarry();
    void pixelsStayInASafeRange();
    void drawsGroundLayersAndShaftOnAnImage();
    void drawsOnlyTheBackgroundWithoutLayers();
    void printsALandscapePdf();
};

// A bell outline is expected only when the angle is nonzero and the base ratio exceeds 1; a ratio
// of exactly 1, or of 0, keeps the single stem.
void TestElevation::bellOnlyWithAngleAndRatioAboveOne_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("outlines");
    QTest::newRow("straight") << 0.0 << 3.0 << 1;
    QTest::newRow("belled") << 45.0 << 3.0 << 2;
    QTest::newRow("angle without ratio") << 45.0 << 0.0 << 1;
    QTest::newRow("ratio 1") << 30.0 << 1.0 << 1;
}

void TestElevation::bellOnlyWithAngleAndRatioAboveOne()
{
    QFETCH(double, angle);
    QFETCH(double, ratio);
    QFETCH(int, outlines);
    TElevationInput input = ThreeLayers(2, 30);
    input.bellAngle = angle;
    input.baseRatio = ratio;
    const TElevationScene scene = BuildElevationScene(input);
    QCOMPARE(static_cast<int>(scene.outlines.size()), outlines);
    const TShaftOutline& stem = scene.outlines[0];
    QCOMPARE(stem.topLeft.x, -1.0L);
    QCOMPARE(stem.bottomRight.y, 34.0L);
    if (outlines == 2) {
        // Ratio 3 on diameter 2 gives a base 6 wide, so the bell's bottom corners sit at -3 and 3
        // and the scene's left bound widens to -3.
        const TShaftOutline& bell = scene.outlines[1];
        QCOMPARE(bell.bottomLeft.x, -3.0L);
        QCOMPARE(bell.bottomRight.x, 3.0L);
        // The bell's top sits above the tip by half the widening, (6 - 2) / 2 = 2, times the
        // cotangent of the angle, about 32 at 45 degrees; the 1e-9 tolerance only holds if the
        // scene uses the same 3.1416 for pi.
        const long double alpha = 45 * 3.1416L / 180;
        QVERIFY(std::fabs(bell.topLeft.y - (34 - 2 * std::cos(alpha) / std::sin(alpha))) < 1e-9L);
        QCOMPARE(scene.bounds.left, -3.0L);
    }
}

void TestElevation::designLoadProjectReachesTheLastLayer()
{
    // Length 0 makes the shaft run to the last layer's bottom: 40 plus the head height of 6, twice
    // the diameter 3 here, gives 46.
    const TElevationScene scene = BuildElevationScene(ThreeLayers(3, 0));
    QCOMPARE(scene.outlines[0].bottomLeft.y, 46.0L);
    QCOMPARE(scene.headHeight, 6.0L);
}

void TestElevation::profileDeeperThanTheShaftSetsTheBottom()
{
    // A length of 20 with head height 4 ends the shaft at 24, while the bounds still reach the
    // profile's 40 plus 4, which is 44.
    const TElevationScene scene = BuildElevationScene(ThreeLayers(2, 20));
    QCOMPARE(scene.outlines[0].bottomLeft.y, 24.0L);
    QCOMPARE(scene.bounds.bottom, 44.0L);
    QCOMPARE(scene.bounds.top, 0.0L);
}

void TestElevation::shaftWithoutWidthStillDraws()
{
    // Diameter and length 0 still give a drawable scene because the layers span 0 to 40, and the
    // bounds fall back to -0.4 and 0.4 around the axis; a single layer from 0 to 0 leaves nothing
    // to draw.
    const TElevationScene scene = BuildElevationScene(ThreeLayers(0, 0));
    QVERIFY(scene.drawable);
    QCOMPARE(scene.bounds.right, 0.4L);
    QCOMPARE(scene.bounds.left, -0.4L);
    TElevationInput zeroSpan{0, 0, 0, 0, {{1, 0, 0}}};
    QVERIFY(!BuildElevationScene(zeroSpan).drawable);
}

void TestElevation::withoutLayersNothingIsDrawable()
{
    // A diameter and a length alone are not enough: without a layer the scene stays empty.
    const TElevationScene scene = BuildElevationScene({3, 40, 0, 0, {}});
    QVERIFY(!scene.drawable);
    QVERIFY(scene.outlines.empty());
}

void TestElevation::fittingKeepsEqualScales_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("wide") << QSize(800, 400);
    QTest::newRow("tall") << QSize(300, 600);
    QTest::newRow("at creation") << QSize(632, 422);
}

void TestElevation::fittingKeepsEqualScales()
{
    QFETCH(QSize, client);
    const TElevationScene scene = BuildElevationScene(ThreeLayers(3, 30));
    // FitToClient must give one world unit the same number of pixels across and down, growing the
    // range that is too short for the client's shape while keeping the scene's left, right and
    // bottom inside; the rows cover a wide client, a tall one and the 632x422 size a new view
    // gets.
    const TWorldBounds mapped = FitToClient(scene.bounds, client);
    const long double xScale = client.width() / (mapped.right - mapped.left);
    const long double yScale = client.height() / (mapped.bottom - mapped.top);
    QVERIFY(std::fabs(xScale - yScale) < 1e-9L);
    QVERIFY(mapped.left <= scene.bounds.left && mapped.right >= scene.bounds.right);
    QVERIFY(mapped.bottom >= scene.bounds.bottom);
}

void TestElevation::groundRowReadsDepthZero()
{
    const QSize client(632, 422);
    const TElevationScene scene = BuildElevationScene(ThreeLayers(3, 30));
    const TWorldBounds mapped = FitToClient(scene.bounds, client);
    const int groundRow = ScreenLayout(mapped, client).y(scene.headHeight);
    // The ground row, converted back to world units, must read as depth 0.0 at one decimal, so the
    // pixel round trip may drift by less than 0.05; 12.345 shows as 12.3.
    const long double depth = ClientRowToWorldY(mapped, client, groundRow) - scene.headHeight;
    QCOMPARE(DepthReadout(depth), QString("  Depth: 0.0"));
    QCOMPARE(DepthReadout(12.345L), QString("  Depth: 12.3"));
}

void TestElevation::labelsByTypeAndStyle_data()
{
    // Screen labels drop the depth range for types 3 to 7, so only their name is drawn, while
    // print labels always carry it; type 6 is named Weak Rock on screen but Soft Rock in print.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("print");
    QTest::newRow("sand") << 1 << "depth= 0 - 10.5; Sand" << "depth= 0 - 10.5; Sand";
    QTest::newRow("clay") << 2 << "depth= 0 - 10.5; Clay" << "depth= 0 - 10.5; Clay";
    QTest::newRow("shale") << 3 << "Shale" << "depth= 0 - 10.5; Shale";
    QTest::newRow("strong rock") << 4 << "Strong Rock" << "depth= 0 - 10.5; Strong Rock";
    QTest::newRow("decomposed") << 5 << "Decomposed Rock" << "depth= 0 - 10.5; Decomposed Rock";
    QTest::newRow("weak rock") << 6 << "Weak Rock" << "depth= 0 - 10.5; Soft Rock";
    QTest::newRow("strong rock 7") << 7 << "Strong Rock" << "depth= 0 - 10.5; Strong Rock";
    QTest::newRow("gravelly sand") << 8 << "depth= 0 - 10.5; Gravelly Sand" << "depth= 0 - 10.5; Gravelly Sand";
    QTest::newRow("gravel") << 9 << "depth= 0 - 10.5; Gravel" << "depth= 0 - 10.5; Gravel";
}

void TestElevation::labelsByTypeAndStyle()
{
    QFETCH(int, type);
    QFETCH(QString, screen);
    QFETCH(QString, print);
    const TElevationLayer layer{type, 0, 10.5L};
    QCOMPARE(LayerLabel(layer, TLabelStyle::Screen, '.'), screen);
    QCOMPARE(LayerLabel(layer, TLabelStyle::Print, '.'), print);
    // LabelBelowTopLine is true exactly when the screen label starts with its depth range, and
    // always for print.
    QCOMPARE(LabelBelowTopLine(type, TLabelStyle::Screen), screen.startsWith("depth"));
    QVERIFY(LabelBelowTopLine(type, TLabelStyle::Print));
}

// 10 ft and 20.5 ft converted to metres carry digits of the conversion beyond those shown.
void TestElevation::labelDepthsShowTheDigitsTheyCarry()
{
    const TElevationLayer layer{1, 10 * 0.3048000000012192L, 20.5L * 0.3048000000012192L};
    // The third argument replaces the decimal point, so ',' yields 3,048 and 6,2484 (20.5 x
    // 0.3048).
    QCOMPARE(LayerLabel(layer, TLabelStyle::Screen, ','), QString("depth= 3,048 - 6,2484; Sand"));
}

void TestElevation::pixelsStayInASafeRange()
{
    // With the second field at 1e-30 or 0, the expected results are one million either way plus
    // the last field: 1000005 and -999995, while an input of 0 with a zero second field maps to 0.
    const TAxisMap map{0, 1e-30L, 1000, 5};
    QCOMPARE(map(1), 1000005);
    QCOMPARE(map(-1), -999995);
    QCOMPARE((TAxisMap{0, 0, 1000, 0})(1), 1000000);
    QCOMPARE((TAxisMap{0, 0, 1000, 0})(0), 0);
}

void TestElevation::drawsGroundLayersAndShaftOnAnImage()
{
    const QSize size(632, 422);
    const TElevationScene scene = BuildElevationScene(ThreeLayers(3, 30));
    const QImage image = Draw(scene, size);
    const TElevationLayout layout = ScreenLayout(FitToClient(scene.bounds, size), size);
    // The shaft is filled between its edges, from the head to the tip.
    const int left = layout.x(-1.5L);
    const int right = layout.x(1.5L);
    const int head = layout.y(0);
    const int tip = layout.y(36);
    // Two pixels are skipped on each side to stay clear of the outline, so the interior holds
    // (right - left - 3) by (tip - head - 3) pixels, every one of them blue.
    QVERIFY(CountColour(image, Qt::blue, QRect(QPoint(left + 2, head + 2), QPoint(right - 2, tip - 2)))
            == (right - left - 3) * (tip - head - 3));
    // Three pixels outside the left edge, at mid-height, the white background shows.
    QCOMPARE(image.pixel(left - 3, (head + tip) / 2), QColor(Qt::white).rgb());
    // The ground line and the layer bottoms run across the whole width, away from the shaft; the profile's
    // bottom is the client area's lower edge.
    QCOMPARE(layout.y(46), size.height());
    // Each line sits at its depth plus the head height 6, checked three pixels in from the right
    // edge.
    for (long double depth : {0.0L, 10.0L, 25.0L})
        QCOMPARE(image.pixel(size.width() - 3, layout.y(depth + 6)), QColor(Qt::black).rgb());
    // Twenty hatch strokes under the ground line.
    QCOMPARE(image.pixel(100 + 20 * 20 + 3, layout.y(6) + 1), QColor(Qt::black).rgb());
    // No gray pixel remains, so the painting covers the whole image, background included.
    QVERIFY(CountColour(image, Qt::gray, QRect(QPoint(0, 0), size)) == 0);
}

void TestElevation::drawsOnlyTheBackgroundWithoutLayers()
{
    const QSize size(200, 100);
    // Even with a bell angle of 45 and a ratio of 3, having no layers leaves only the white
    // background, all 200 x 100 pixels.
    const QImage image = Draw(BuildElevationScene({3, 40, 45, 3, {}}), size);
    QCOMPARE(CountColour(image, Qt::white, QRect(QPoint(0, 0), size)), 200 * 100);
}

void TestElevation::printsALandscapePdf()
{
    TestFolder folder;
    // Loops over a full profile and a default-built input with nothing drawable; both must still
    // produce a landscape PDF.
    for (const TElevationInput& input : {ThreeLayers(3, 30), TElevationInput{}}) {
        // The same file is rewritten on each pass; rfind at position 0 checks that it starts with
        // the %PDF header.
        const std::string file = folder / "profile.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file));
        const TElevationScene scene = BuildElevationScene(input);
        // The bounds are fitted to the 632x422 client size, and PrintElevation itself must set the
        // landscape orientation and the document name checked below, since the printer is built
        // without them.
        PrintElevation(printer, scene, FitToClient(scene.bounds, QSize(632, 422)), QFont(), Qt::white, Qt::black);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.docName(), QString("Soil-Pile Profile"));
        QVERIFY(printer.width() > printer.height());
        const std::string pdf = ReadBytes(file);
        QVERIFY(pdf.rfind("%PDF", 0) == 0);
    }
}

QTEST_MAIN(TestElevation)
#include "elevation_test.moc"

/*
 * Table-driven checks of three geometry functions: the main window's first size for a given
 * screen, moving a window rectangle into an area, and cascading a list of windows with a 30-pixel
 * step. Each data function's rows give inputs and the exact expected result, and the matching test
 * function compares the two.
 */
#include "child_placement.h"

#include <QtTest>

class ChildPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void firstMainWindowSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("size");
        // The wanted size is 1120 by 594 plus the extra 0 by 66, that is 1120 by 660. Any screen
        // at least that large gets it, 1280 by 800 included, while a 1024 by 600 screen caps it at
        // the screen size.
        QTest::newRow("large screen") << QSize(1600, 1000) << QSize(1120, 660);
        QTest::newRow("1280 x 800") << QSize(1280, 800) << QSize(1120, 660);
        QTest::newRow("smaller screen") << QSize(1024, 600) << QSize(1024, 600);
    }
    void firstMainWindowSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, size);
        QCOMPARE(FirstMainWindowSize(QSize(1120, 594), QSize(0, 66), screen), size);
    }

    void placeInside_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("inside stays") << QRect(10, 10, 200, 100) << false << QRect(10, 10, 200, 100);
        // The area is 500 by 400. Since 400 + 200 passes 500 by 100, x moves to 300; since 350 +
        // 100 passes 400, y moves to 300. The size is kept.
        QTest::newRow("beyond the right and bottom") << QRect(400, 350, 200, 100) << false << QRect(300, 300, 200, 100);
        QTest::newRow("above and left") << QRect(-20, -5, 200, 100) << true << QRect(0, 0, 200, 100);
        // A fixed window wider than the area keeps its 600 width, and only its left edge is
        // brought to 0.
        QTest::newRow("fixed and wider: left edge in the area") << QRect(50, 50, 600, 300) << false
                                                                << QRect(0, 50, 600, 300);
        // A resizable window larger than the area is cut to 500 by 400 at the origin.
        QTest::newRow("resizable and larger: cut to the area") << QRect(50, 50, 600, 500) << true
                                                               << QRect(0, 0, 500, 400);
        // A bottom at 156 + 300 = 456 passes 400, so the window moves up to y = 100.
        QTest::newRow("low window moved up") << QRect(0, 156, 450, 300) << true << QRect(0, 100, 450, 300);
    }
    void placeInside()
    {
        QFETCH(QRect, window);
        QFETCH(bool, resizable);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceInside(window, QSize(500, 400), resizable), placed);
    }

    void cascade_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QList<QSize>>("sizes");  // an empty size: the window can be resized
        QTest::addColumn<QList<QRect>>("rects");
        // A default QSize is invalid and isEmpty() is true for it, which cascade() below takes as
        // the resizable mark.
        const QSize resizable;
        QTest::newRow("none") << QSize(900, 600) << QList<QSize>{} << QList<QRect>{};
        // Three resizable windows in 900 by 600 get 900 - 2 * 30 = 840 by 600 - 60 = 540, so the
        // last one's corner reaches 60 + 840 = 900.
        QTest::newRow("three: the cascade fills the area")
            << QSize(900, 600) << QList<QSize>{resizable, resizable, resizable}
            << QList<QRect>{{0, 0, 840, 540}, {30, 30, 840, 540}, {60, 60, 840, 540}};
        // With ten windows the offsets stop at seven, 0 to 180, so each window is 900 - 180 = 720
        // by 600 - 180 = 420, and the eighth starts again at the origin.
        QTest::newRow("ten: begins again after seven, two thirds of the area at least")
            << QSize(900, 600) << QList<QSize>(10, resizable)
            << QList<QRect>{{0, 0, 720, 420},     {30, 30, 720, 420},   {60, 60, 720, 420}, {90, 90, 720, 420},
                            {120, 120, 720, 420}, {150, 150, 720, 420}, {180, 180, 720, 420}, {0, 0, 720, 420},
                            {30, 30, 720, 420},   {60, 60, 720, 420}};
        // The resizable window is sized 1120 - 60 by 594 - 60. The fixed 1100 by 580 window keeps
        // its size and is moved to (20, 14), so it ends at 1120 by 594.
        QTest::newRow("fixed sizes kept, moved inside")
            << QSize(1120, 594) << QList<QSize>{QSize(300, 100), resizable, QSize(1100, 580)}
            << QList<QRect>{{0, 0, 300, 100}, {30, 30, 1060, 534}, {20, 14, 1100, 580}};
        // An 80 by 60 area leaves no room for an offset, so both windows fill it at the origin.
        QTest::newRow("a small area keeps one place") << QSize(80, 60) << QList<QSize>{resizable, resizable}
                                                      << QList<QRect>{{0, 0, 80, 60}, {0, 0, 80, 60}};
    }
    void cascade()
    {
        QFETCH(QSize, area);
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<QRect>, rects);
        std::vector<TCascadeWindow> windows;
        for (const QSize& size : sizes)
            windows.push_back({size, size.isEmpty()});
        const std::vector<QRect> placed = CascadeRects(area, 30, windows);
        QCOMPARE(QList<QRect>(placed.begin(), placed.end()), rects);
    }
};

QTEST_MAIN(ChildPlacementTest)
#include "child_placement_test.moc"

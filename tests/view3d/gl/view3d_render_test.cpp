#include "glyph_font.h"
#include "plot_depths.h"
#include "sample_run.h"
#include "view_test_support.h"
#include "window_place.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWindow>

#include <GL/gl.h>

#include <cmath>

namespace {

const char* const kSamples[] = {"sand.kq8d",          "clay.kq8d",        "mixed_rock.kq8d",   "si_sand_clay.kq8d",
                                "design_load.kq8d",   "length_variation.kq8d", "design_chart.kq8d", "strong_rock.kq8d",
                                "decomposed_rock.kq8d", "weak_rock.kq8d",  "si_weak_rock.kq8d", "weak_rock_range.kq8d"};

constexpr QRgb kShaftGrey = qRgb(64, 64, 64);

// A view of a run sample with only the shaft and its diagrams: no soil, no water, no axes.
struct TBareView {
    explicit TBareView(const char* sample) : run(sample), view(run.document->Project(), run.document->Tables(), run.plots, nullptr, &messages)
    {
        TSceneOptions options;
        options.ShowSoilLayers = false;
        options.ShowWaterLevel = false;
        options.ShowLocalAxes = false;
        view.SetOptions(options);
    }
    // The diagrams shown, with their maximum values or without.
    void ShowDiagrams(bool values)
    {
        TSceneOptions options = view.Options();
        options.ShowUltimateEffects = true;
        options.ShowUltimateEffectsValues = values;
        view.SetOptions(options);
    }
    TSampleRun run;
    TScriptedMessages messages;
    TDlgBlock view;
};

// A point of the shaft's axis a little above its middle (off the layer boundaries of the samples).
QPoint ShaftMiddle(const TDlgBlock& view, const TProgramData& data, const TProjectTables& tables)
{
    return PixelOfModelPoint(view, {0, 0, -GetWallLength(data, tables) * 0.46});
}

void MouseDrag(QWidget* surface, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(surface, Qt::LeftButton, modifiers, from);
    QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::LeftButton, modifiers, to);
}

// A main window of the program's first size with a document area, shown.
struct TMainWindow {
    TMainWindow()
    {
        window.setCentralWidget(area);
        window.resize(1280, 860);
        window.show();
    }
    // The view in a sub-window of nine tenths of the area, as the main window opens it.
    QMdiSubWindow* Open(TDlgBlock* view)
    {
        QMdiSubWindow* sub = area->addSubWindow(view);
        sub->resize(area->size() * 0.9);
        sub->show();
        return sub;
    }
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
};

// The part of the frame that is not background, in screen coordinates.
QRect InkOnScreen(TDlgBlock& view, const QImage& frame)
{
    QRect ink;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!IsWhite(frame.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink.translated(view.Surface()->mapToGlobal(QPoint(0, 0)));
}

} // namespace

class View3dRenderTest : public QObject {
    Q_OBJECT
private slots:
    // Every sample opens: white background at the corners, the shaft darker than the soil beside it,
    // the combined diagrams in their colours.
    void everySampleShowsItsShaftAndDiagrams()
    {
        for (const char* sample : kSamples) {
            TSampleRun run(sample);
            QVERIFY2(run.ran && run.readOk, sample);
            const TProgramData& data = run.document->Project();
            TScriptedMessages messages;
            TDlgBlock view(data, run.document->Tables(), run.plots, nullptr, &messages);
            TSceneOptions options = view.Options();
            options.ShowUltimateEffects = true;
            options.ShowSoilLayerLabels = true;
            options.ShowSoilLayerDepthLabels = true;
            options.ShowUltimateEffectsValues = true;
            view.SetOptions(options);
            ShowView(view);
            const QImage frame = Frame(view, QString(sample).replace(".kq8d", ""));
            for (const QPoint corner : {QPoint(0, 0), QPoint(frame.width() - 1, 0), QPoint(0, frame.height() - 1),
                                        QPoint(frame.width() - 1, frame.height() - 1)})
                QVERIFY2(IsWhite(frame.pixel(corner)), sample);
            // Half-way between the shaft's axis (where the depth axis runs) and its left edge.
            const double halfWidth = GetWallWidth(data) * view.Navigator().PixelsPerUnit() / 2;
            const QPoint shaft = ShaftMiddle(view, data, run.document->Tables()) - QPoint(static_cast<int>(halfWidth / 2), 0);
            const QPoint beside = shaft - QPoint(static_cast<int>(halfWidth) + 4, 0);
            QVERIFY2(Brightness(frame.pixel(shaft)) + 60 < Brightness(frame.pixel(beside)),
                     qPrintable(QString("%1 %2 %3").arg(sample).arg(frame.pixel(shaft), 0, 16).arg(frame.pixel(beside), 0, 16)));
            QVERIFY2(!IsWhite(frame.pixel(beside)), sample);
            QVERIFY(messages.errors.isEmpty());
        }
    }

    // Without soil and water the shaft has its own colour and everything around it is background.
    void shaftColourWhereTheShaftStands()
    {
        TBareView bare("clay.kq8d");
        ShowView(bare.view);
        const QImage frame = Frame(bare.view, "clay_bare");
        const QPoint shaft = ShaftMiddle(bare.view, bare.run.document->Project(), bare.run.document->Tables());
        QVERIFY(Near(frame.pixel(shaft), 64, 64, 64));
        const double halfWidth = GetWallWidth(bare.run.document->Project()) * bare.view.Navigator().PixelsPerUnit() / 2;
        QVERIFY(IsWhite(frame.pixel(shaft + QPoint(static_cast<int>(halfWidth) + 3, 0))));
        QVERIFY(IsWhite(frame.pixel(shaft - QPoint(static_cast<int>(halfWidth) + 3, 0))));
        QVERIFY(IsWhite(frame.pixel(frame.width() / 2, 3)));

        bare.view.ShowShaftOption();
        QCOMPARE(CountColour(Frame(bare.view), kShaftGrey), 0);
    }

    // The diagrams of the combined plot are drawn in red, green and blue beside the shaft; "Show Plots"
    // off draws none.
    void combinedDiagrams()
    {
        TBareView bare("sand.kq8d");
        ShowView(bare.view);
        QCOMPARE(CountColour(Frame(bare.view), qRgb(255, 0, 0)), 0);
        bare.ShowDiagrams(false);
        const QImage frame = Frame(bare.view, "sand_diagrams");
        QVERIFY(CountColour(frame, qRgb(255, 0, 0)) > 20);
        QVERIFY(CountColour(frame, qRgb(0, 255, 0)) > 20);
        QVERIFY(CountColour(frame, qRgb(0, 0, 255)) > 20);
        // Only to the right of the shaft.
        const QPoint shaft = ShaftMiddle(bare.view, bare.run.document->Project(), bare.run.document->Tables());
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < shaft.x(); ++x)
                QVERIFY(frame.pixel(x, y) != qRgb(255, 0, 0));
    }

    // After a switch to SI units the scene is measured in metres and the diagrams, whose plots still
    // hold the run's English values, are left out until the project runs again.
    void unitSwitchRebuildsTheScene()
    {
        TBareView bare("sand.kq8d");
        bare.ShowDiagrams(false);
        ShowView(bare.view);
        const QImage english = Frame(bare.view);
        QVERIFY(CountColour(english, qRgb(255, 0, 0)) > 0);
        bare.run.document->SetUnits(2);
        bare.view.UnitsChanged();
        const QImage si = Frame(bare.view, "sand_si");
        QCOMPARE(CountColour(si, qRgb(255, 0, 0)), 0);
        const QPoint shaft = ShaftMiddle(bare.view, bare.run.document->Project(), bare.run.document->Tables());
        QVERIFY(Near(si.pixel(shaft), 64, 64, 64));
        QCOMPARE(CountColour(si, kShaftGrey), CountColour(english, kShaftGrey));
    }

    // The menu toggles rebuild the scene: the water table's blue goes, the labels' ink comes.
    void togglesRebuildTheScene()
    {
        TSampleRun run("sand.kq8d");
        TDlgBlock view(run.document->Project(), run.document->Tables(), run.plots);
        ShowView(view);
        const TProgramData& data = run.document->Project();
        const TSceneExtents extents = GetMaxDims(data, run.document->Tables());
        const QPoint water = PixelOfModelPoint(view, {extents.XMin / 2, 0, -static_cast<double>(data.WTD)});
        const auto blueAtWater = [water](const QImage& frame) {
            int blue = 0;
            for (int dy = -1; dy <= 1; ++dy)
                blue = std::max(blue, qBlue(frame.pixel(water + QPoint(0, dy))));
            return blue;
        };
        const QImage before = Frame(view);
        view.ShowWaterLevelOption();
        const QImage dry = Frame(view);
        QVERIFY(blueAtWater(dry) + 100 < blueAtWater(before));
        view.ShowSoilLayersOption();
        view.ShowLocalAxesOption();
        const QImage nothing = Frame(view);
        // Only the shaft is left: every other pixel is background.
        const int axis = PixelOfModelPoint(view, {0, 0, 0}).x();
        const int halfWidth = static_cast<int>(GetWallWidth(data) * view.Navigator().PixelsPerUnit() / 2) + 2;
        for (int y = 0; y < nothing.height(); ++y)
            for (int x = 0; x < nothing.width(); ++x)
                QVERIFY(std::abs(x - axis) <= halfWidth || IsWhite(nothing.pixel(x, y)));

        view.ShowSoilLayersOption();
        const QImage layers = Frame(view);
        view.ShowSoilLayerLabelsOption();
        const QImage labelled = Frame(view, "sand_labels");
        // The names stand at the back right corner of each layer, to the right of the scene's middle.
        const QPoint name = PixelOfModelPoint(view, {GetMaxDims(data, run.document->Tables()).XMax, 0, 0});
        int ink = 0;
        for (int y = 0; y < labelled.height(); ++y)
            for (int x = name.x(); x < std::min(name.x() + 120, labelled.width()); ++x)
                ink += labelled.pixel(x, y) != layers.pixel(x, y);
        QVERIFY(ink > 50);
    }

    // Each menu item inverts exactly its own option; "Restart View" keeps them and the mouse mode.
    void menuItemsInvertTheirOption()
    {
        TSampleRun run("sand.kq8d");
        TDlgBlock view(run.document->Project(), run.document->Tables(), run.plots);
        const struct {
            void (TDlgBlock::*item)();
            bool TSceneOptions::*option;
        } items[] = {{&TDlgBlock::ShowShaftOption, &TSceneOptions::ShowShaft},
                     {&TDlgBlock::ShowWaterLevelOption, &TSceneOptions::ShowWaterLevel},
                     {&TDlgBlock::ShowSoilLayersOption, &TSceneOptions::ShowSoilLayers},
                     {&TDlgBlock::ShowSoilLayerLabelsOption, &TSceneOptions::ShowSoilLayerLabels},
                     {&TDlgBlock::ShowSoilLayerDepthLabelsOption, &TSceneOptions::ShowSoilLayerDepthLabels},
                     {&TDlgBlock::ShowLocalAxesOption, &TSceneOptions::ShowLocalAxes},
                     {&TDlgBlock::ShowSkinFrictionOption, &TSceneOptions::ShowSkinFriction},
                     {&TDlgBlock::ShowTipResistanceOption, &TSceneOptions::ShowTipResistance},
                     {&TDlgBlock::ShowTotalCapacityOption, &TSceneOptions::ShowTotalCapacity}};
        for (const auto& entry : items) {
            TSceneOptions expected = view.Options();
            expected.*entry.option = !(expected.*entry.option);
            (view.*entry.item)();
            QVERIFY(view.Options() == expected);
        }
        view.SetMouseOption(kRotating);
        const TSceneOptions options = view.Options();
        view.RestartViewButtonClick();
        QVERIFY(view.Options() == options);
        QCOMPARE(view.MouseOption(), int(kRotating));
    }

    // Pan, zoom and rotate through the mouse as the tool buttons set them, and the zoom buttons.
    void navigation()
    {
        TBareView bare("sand.kq8d");
        TDlgBlock& view = bare.view;
        ShowView(view);
        const TProgramData& data = bare.run.document->Project();
        const TProjectTables& tables = bare.run.document->Tables();
        QWidget* surface = view.Surface();
        const QPoint start = ShaftMiddle(view, data, tables);
        QVERIFY(Near(Frame(view).pixel(start), 64, 64, 64));

        view.SetMouseOption(kPanning);
        MouseDrag(surface, {400, 200}, {500, 230});
        QImage frame = Frame(view);
        QVERIFY(IsWhite(frame.pixel(start)));
        QVERIFY(Near(frame.pixel(start + QPoint(100, 30)), 64, 64, 64));

        view.RestartViewButtonClick();
        const int width = static_cast<int>(GetWallWidth(data) * view.Navigator().PixelsPerUnit());
        view.Zooming(1.4142);
        view.Zooming(1.4142);
        frame = Frame(view);
        QVERIFY(Near(frame.pixel(start + QPoint(width * 3 / 4, 0)), 64, 64, 64));

        view.RestartViewButtonClick();
        view.SetMouseOption(kRotating);
        MouseDrag(surface, {100, 100}, {100, 100 + surface->height()});
        frame = Frame(view, "sand_rotated");
        QVERIFY(std::fabs(view.Navigator().ViewRotation().x - 90) < 1e-9);
        // Seen from below the shaft is its bottom disc: a circle in the window's centre region.
        QVERIFY(CountColour(frame, kShaftGrey) > 0);

        // The zoom-window box is drawn in green while it is dragged.
        view.RestartViewButtonClick();
        view.SetMouseOption(kZoomWindow);
        view.SetZoomWindowBoxEnabled(true);
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start - QPoint(50, 50));
        QMouseEvent move(QEvent::MouseMove, start + QPoint(50, 50), surface->mapToGlobal(start + QPoint(50, 50)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        frame = Frame(view, "sand_zoom_window");
        QVERIFY(frame.pixel(start + QPoint(0, 50)) == qRgb(0, 255, 0) || frame.pixel(start + QPoint(0, 49)) == qRgb(0, 255, 0));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, start + QPoint(50, 50));
        QVERIFY(CountColour(Frame(view), qRgb(0, 255, 0)) == 0);
        QVERIFY(view.Navigator().UserZoom() > 4);
        QVERIFY(Near(Frame(view).pixel(surface->width() / 2, surface->height() / 2), 64, 64, 64));
        QVERIFY(view.MouseOption() == kZoomWindow);
    }

    // Tiny windows and zooms far in and out keep the view finite and drawing.
    void tinySizesAndRepeatedZooms()
    {
        TSampleRun run("clay.kq8d");
        TDlgBlock view(run.document->Project(), run.document->Tables(), run.plots);
        ShowView(view);
        for (const QSize size : {QSize(1, 1), QSize(20, 12), QSize(51, 40), QSize(891, 542)}) {
            view.resize(size);
            QCoreApplication::processEvents();
            const QImage frame = Frame(view);
            QVERIFY(!frame.isNull());
            QVERIFY(view.Navigator().FitScale() > 0);
            for (const double value : view.Navigator().SavedViewMatrix().m)
                QVERIFY(std::isfinite(value));
        }
        for (int i = 0; i < 60; ++i)
            view.Zooming(1.4142);
        QVERIFY(!Frame(view).isNull());
        for (int i = 0; i < 120; ++i)
            view.Zooming(0.7071135624381276);
        Frame(view);
        QCOMPARE(view.Navigator().UserZoom(), TViewNavigator::kMinZoom);
        for (const double value : view.Navigator().SavedViewMatrix().m)
            QVERIFY(std::isfinite(value));
    }

    // The glyph lists and the scene lists are distinct lists of the view's own context; moved into
    // another window, the view keeps them and draws the same frame, labels included.
    void displayListsAcrossContexts()
    {
        TSampleRun run("sand.kq8d");
        TDlgBlock view(run.document->Project(), run.document->Tables(), run.plots);
        TSceneOptions options = view.Options();
        options.ShowSoilLayerLabels = true;
        view.SetOptions(options);
        ShowView(view);
        const QImage first = Frame(view);
        TglWindow* gl = view.Surface();
        const auto checkLists = [gl] {
            gl->makeCurrent();
            QVERIFY(gl->GlyphBase() != 0);
            for (unsigned name = gl->GlyphBase(); name < gl->GlyphBase() + 96; ++name)
                QVERIFY(glIsList(name));
            for (int i = 0; i < 2; ++i) {
                QVERIFY(glIsList(gl->SceneList(i)));
                QVERIFY(gl->SceneList(i) < gl->GlyphBase() || gl->SceneList(i) >= gl->GlyphBase() + 96);
            }
            gl->doneCurrent();
        };
        checkLists();

        QWidget otherWindow;
        otherWindow.resize(view.size());
        view.setParent(&otherWindow);
        view.show();
        otherWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otherWindow));
        const QImage second = Frame(view);
        checkLists();
        QCOMPARE(second, first);
        view.setParent(nullptr);
    }

    // "Combined Plots" makes one window over the view; closing the view frees it and says so.
    void combinedPlotsWindowAndClosing()
    {
        TSampleRun run("sand.kq8d");
        auto* view = new TDlgBlock(run.document->Project(), run.document->Tables(), run.plots);
        view->setAttribute(Qt::WA_DeleteOnClose);
        int closed = 0;
        QObject::connect(view, &TDlgBlock::Closed, [&closed] { ++closed; });
        ShowView(*view);
        view->UltimateEffectsWindow();
        QPointer<TDlgPileDiagrams> window = view->DiagramsWindow();
        QVERIFY(window && view->UltimateEffectsExists());
        view->UltimateEffectsWindow();
        QCOMPARE(view->DiagramsWindow(), window.data());
        window->findChild<QCheckBox*>()->click();
        QVERIFY(view->Options().ShowUltimateEffects);
        window->close();
        QTRY_VERIFY(window.isNull());
        QVERIFY(!view->UltimateEffectsExists());
        view->UltimateEffectsWindow();
        window = view->DiagramsWindow();
        QVERIFY(window->findChild<QCheckBox*>()->isChecked());
        QPointer<TDlgBlock> guard(view);
        view->close();
        QCOMPARE(closed, 1);
        QTRY_VERIFY(guard.isNull());
        QVERIFY(window.isNull());
    }

    // In the main window's MDI area: closing the sub-window closes the view, which says so.
    void closedFromItsSubWindow()
    {
        TSampleRun run("clay.kq8d");
        QMdiArea area;
        area.resize(1000, 700);
        auto* view = new TDlgBlock(run.document->Project(), run.document->Tables(), run.plots);
        int closed = 0;
        QObject::connect(view, &TDlgBlock::Closed, [&closed] { ++closed; });
        QMdiSubWindow* sub = area.addSubWindow(view);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        sub->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(sub->windowTitle(), QString("3-D View"));
        QVERIFY(CountColour(Frame(*view), kShaftGrey) == 0);  // the shaft is seen through the soil
        QVERIFY(!IsWhite(Frame(*view).pixel(ShaftMiddle(*view, run.document->Project(), run.document->Tables()))));
        QPointer<TDlgBlock> guard(view);
        sub->close();
        QCOMPARE(closed, 1);
        QTRY_VERIFY(guard.isNull());
    }

    // Opening the first view in a shown main window draws into the main window as it is: the window
    // system is never asked for a new main window, which shows black until it is drawn again, and the
    // main window's pixels stay those of its document area until the view's frame is there.
    void openingKeepsTheMainWindow()
    {
        TSampleRun run("clay.kq8d");
        TMainWindow main;
        QVERIFY(QTest::qWaitForWindowExposed(&main.window));
        const WId native = main.window.winId();
        QWindow* handle = main.window.windowHandle();
        QCOMPARE(handle->surfaceType(), QSurface::RasterSurface);
        auto* view = new TDlgBlock(run.document->Project(), run.document->Tables(), run.plots);
        main.Open(view);
        for (int i = 0; i < 20 && !view->Surface()->isValid(); ++i) {
            QTest::qWait(10);
            const QImage screen = main.window.screen()->grabWindow(0).toImage();
            const QRect inside = main.window.frameGeometry().adjusted(4, 4, -4, -4);
            int black = 0;
            for (int y = inside.top(); y < inside.bottom(); y += 16)
                for (int x = inside.left(); x < inside.right(); x += 16)
                    black += Brightness(screen.pixel(x, y)) < 30;
            QVERIFY2(black < 20, qPrintable(QString::number(black)));
        }
        QTRY_VERIFY(view->Surface()->isValid());
        QCOMPARE(main.window.winId(), native);
        QCOMPARE(main.window.windowHandle(), handle);
        QCOMPARE(handle->surfaceType(), QSurface::RasterSurface);
        QVERIFY(!IsWhite(Frame(*view).pixel(ShaftMiddle(*view, run.document->Project(), run.document->Tables()))));
    }

    // The design-load sample's run finds 80 ft; its last layer ends at 90 ft. While the run's results
    // are loaded the shaft ends at 80 ft, without them at 90 ft.
    void designLoadShaftAsTheRunFoundIt()
    {
        TBareView bare("design_load.kq8d");
        const TProgramData& data = bare.run.document->Project();
        QCOMPARE(DesignedLength(bare.run.plots, data), std::optional<double>(80));
        QCOMPARE(LastLayerBottom(bare.run.document->Tables()), 90.0);
        bare.view.SetResultsLoaded(true);
        ShowView(bare.view);
        const auto axisAt = [&](double depth) {
            return Frame(bare.view, "design_load_bare").pixel(PixelOfModelPoint(bare.view, {0.25, 0, -depth}));
        };
        QVERIFY(Near(axisAt(75), 64, 64, 64));
        QVERIFY(IsWhite(axisAt(85)));
        bare.view.SetResultsLoaded(false);
        QVERIFY(Near(axisAt(85), 64, 64, 64));
    }

    // The three maximum values of the design-load sample all stand at the tip (80 ft): skin friction
    // on the tip's line, tip resistance one line and total capacity two lines under it.
    void labelsAtTheTipOneUnderTheOther()
    {
        TBareView bare("design_load.kq8d");
        bare.view.SetResultsLoaded(true);
        bare.ShowDiagrams(true);
        ShowView(bare.view);
        const QImage frame = Frame(bare.view, "design_load_values");
        const int tip = PixelOfModelPoint(bare.view, {0, 0, -80}).y();
        const auto inkRows = [&frame](QRgb colour) {
            QList<int> rows;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    if (frame.pixel(x, y) == colour && !rows.contains(y))
                        rows << y;
            return rows;
        };
        // Below the diagrams, whose lines end at the tip, only the labels draw.
        const auto labelRows = [&](QRgb colour) {
            QList<int> rows = inkRows(colour);
            rows.removeIf([tip](int y) { return y <= tip + 4; });
            return rows;
        };
        QVERIFY(labelRows(qRgb(255, 0, 0)).isEmpty());
        const QList<int> green = labelRows(qRgb(0, 255, 0));
        const QList<int> blue = labelRows(qRgb(0, 0, 255));
        QVERIFY(!green.isEmpty() && !blue.isEmpty());
        QVERIFY(*std::max_element(green.begin(), green.end()) < *std::min_element(blue.begin(), blue.end()));
        QVERIFY(*std::min_element(blue.begin(), blue.end()) > tip + kLabelLineHeight);
    }

    // In the mixed-rock sample the largest tip resistance (34 ft) lies a foot above the largest skin
    // friction and total capacity (35 ft): the three labels' ink stands apart.
    void maximumValuesApartAtNearbyDepths()
    {
        TBareView bare("mixed_rock.kq8d");
        bare.ShowDiagrams(false);
        ShowView(bare.view);
        const QImage plain = Frame(bare.view);
        bare.ShowDiagrams(true);
        const QImage values = Frame(bare.view, "mixed_rock_values");
        QList<QRect> labels;
        for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
            QRect ink;
            for (int y = 0; y < values.height(); ++y)
                for (int x = 0; x < values.width(); ++x)
                    if (values.pixel(x, y) == colour && plain.pixel(x, y) != colour)
                        ink |= QRect(x, y, 1, 1);
            QVERIFY(ink.width() > 30 && ink.height() > 6);
            labels << ink;
        }
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].intersects(labels[j]), qPrintable(QString("%1 %2").arg(i).arg(j)));
    }

    // The maximum-value labels stand one text line apart: a line is at least as high as the glyphs.
    void labelLinesHoldTheGlyphs()
    {
        QVERIFY(QFontMetrics(LabelFont()).height() <= kLabelLineHeight);
        QVERIFY(RasterizeGlyph(LabelFont(), '1').height <= kLabelLineHeight);
    }

    // "Combined Plots" over a sample's view, its layer names and labels shown, in a main window of the
    // program's first size and of a larger one: the window opens inside the main window, beside
    // everything the scene draws where there is room, else where the main window's centre rule puts it.
    void combinedPlotsBesideTheScene()
    {
        const struct {
            const char* sample;
            QSize size;
            bool room;
        } cases[] = {{"design_load.kq8d", {975, 660}, true}, {"sand.kq8d", {975, 660}, true},
                     {"mixed_rock.kq8d", {975, 660}, false}, {"design_load.kq8d", {1280, 860}, true},
                     {"sand.kq8d", {1280, 860}, true},       {"mixed_rock.kq8d", {1280, 860}, true}};
        for (const auto& c : cases) {
            TSampleRun run(c.sample);
            TMainWindow main;
            main.window.resize(c.size);
            auto* view = new TDlgBlock(run.document->Project(), run.document->Tables(), run.plots);
            view->SetResultsLoaded(true);
            TSceneOptions options = view->Options();
            options.ShowSoilLayerLabels = true;
            options.ShowSoilLayerDepthLabels = true;
            options.ShowUltimateEffects = true;
            options.ShowUltimateEffectsValues = true;
            view->SetOptions(options);
            main.Open(view);
            QVERIFY(QTest::qWaitForWindowExposed(&main.window));
            QTRY_VERIFY(view->Surface()->isValid());
            const QRect ink = InkOnScreen(*view, Frame(*view, QString(c.sample).replace(".kq8d", "_labels")));
            QVERIFY(ink.width() > 100 && ink.height() > 100);
            view->UltimateEffectsWindow();
            TDlgPileDiagrams* window = view->DiagramsWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QRect placed = window->frameGeometry();
            const QRect outer = main.window.frameGeometry();
            const QString where = QString("%1 in %2x%3: %4,%5 %6x%7 over %8,%9 %10x%11")
                                      .arg(c.sample).arg(c.size.width()).arg(c.size.height())
                                      .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                      .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height());
            QVERIFY2(outer.contains(placed), qPrintable(where));
            QVERIFY2(placed.intersects(ink) != c.room, qPrintable(where));
            if (!c.room) {
                const TWindowPlace centred = PlaceCombinedPlots(outer.x(), outer.y(), outer.width(), outer.height(),
                                                                placed.width(), placed.height());
                QCOMPARE(placed.topLeft(), QPoint(centred.left, centred.top));
            }
        }
    }
};

QTEST_MAIN(View3dRenderTest)
#include "view3d_render_test.moc"

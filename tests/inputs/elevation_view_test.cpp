/*
 * Runs the elevation view inside a shown main window, opened on a new project or a sample file.
 * The view rebuilds its scene when it becomes active again. It shows the depth under the pointer
 * in its own title and its frame's, and it prints through a QPrintDialog whose exec the fixture's
 * dialogs hook answers. It keeps equal scales when its frame is resized. Each test reads the
 * view's Scene and MappedBounds and maps them to pixels with ScreenLayout.
 */
#include "data_edit.h"
#include "elevation_view.h"
#include "input_test_helpers.h"
#include "program_data.h"
#include "property_windows.h"
#include "test_folder.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// sendEvent delivers the move at once, so the title can be checked as soon as it returns; no
// button is held, as in a plain hover.
void MovePointer(QWidget& widget, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

} // namespace

class TestElevationView : public QObject {
    Q_OBJECT

private slots:
    void newProjectDrawsOnceTheShaftHasASize();
    void readsTheDepthUnderThePointer();
    void printsThroughThePrintDialog();
    void looksRightLargeAndSmall();
};

// A new project has neither a diameter nor a profile depth: the view draws its frame, and once the shaft has
// a diameter and the layer a depth, the next activation draws them.
void TestElevationView::newProjectDrawsOnceTheShaftHasASize()
{
    TShownMainForm f;
    auto& view = f.Open<TDlgSideView>(TChildKind::SideView);
    QCOMPARE(view.windowTitle(), QString("Elevation View"));
    QVERIFY(!view.Scene().drawable);
    auto& shaft = f.Open<TfrmShaftpeneta>(TChildKind::ShaftProps);
    // Entry 0 is the shaft's minimum diameter; the layer's depth goes straight into table D.
    TypeInto(shaft.Entry(0), "3");
    f.form->Tables().D.SetFloatValue(1, 0, 40);
    // Activating the view makes the shaft window store its diameter, and the view rebuilds from
    // the record.
    f.Activate(TChildKind::SideView);
    QVERIFY(view.Scene().drawable);
    QCOMPARE(view.Scene().outlines.size(), size_t{1});
    // With no length given, the shaft reaches the layer's 40 plus head height 6, which is 46; PD
    // stays 0, so the length itself was never set.
    QCOMPARE(view.Scene().outlines[0].bottomLeft.y, 46.0L);
    QCOMPARE(f.form->Project().PD, 0.0L);
}

void TestElevationView::readsTheDepthUnderThePointer()
{
    TShownMainForm f("sand.kq8d");
    auto& view = f.Open<TDlgSideView>(TChildKind::SideView);
    const QSize client = view.size();
    QCOMPARE(client, QSize(632, 422));
    const TElevationLayout layout = ScreenLayout(view.MappedBounds(), client);
    // Within the depth one pixel spans (0.18 ft here) of the line under the pointer.
    for (double depth : {0.0, 15.0, 40.0}) {
        MovePointer(view, QPoint(20, layout.y(view.Scene().headHeight + depth)));
        QVERIFY(view.windowTitle().startsWith("  Depth: "));
        // mid(9) drops the nine characters of "  Depth: ", and the 0.15 allowance covers the
        // pixel's span and the one-decimal readout.
        QVERIFY(std::fabs(view.windowTitle().mid(9).toDouble() - depth) < 0.15);
        // The subwindow frame carries the same title.
        QCOMPARE(view.parentWidget()->windowTitle(), view.windowTitle());
    }
}

void TestElevationView::printsThroughThePrintDialog()
{
    TShownMainForm f("clay.kq8d");
    auto& view = f.Open<TDlgSideView>(TChildKind::SideView);
    const std::string pdf = f.folder / "elevation.pdf";
    // The hook stands in for the dialog's exec: it points the dialog's printer at a PDF file and
    // accepts, so clicking the print button writes that file.
    f.dialogs.exec = [&](QDialog& dialog) {
        QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
        printer->setOutputFileName(QString::fromStdString(pdf));
        return QDialog::Accepted;
    };
    view.Button1->click();
    QVERIFY(ReadBytes(pdf).rfind("%PDF", 0) == 0);
    f.dialogs.exec = [](QDialog&) { return QDialog::Rejected; };
    // The file is removed before the rejected run, so its absence shows that a cancelled dialog
    // prints nothing.
    std::filesystem::remove(pdf);
    view.Button1->click();
    QVERIFY(!std::filesystem::exists(pdf));
}

// The window can be resized: widening it widens the x range and keeps the depths' scale.
void TestElevationView::looksRightLargeAndSmall()
{
    TShownMainForm f("clay.kq8d");
    auto& view = f.Open<TDlgSideView>(TChildKind::SideView);
    // The clay sample has a bell, hence two outlines.
    QVERIFY(view.Scene().outlines.size() == 2);
    QCoreApplication::processEvents();
    SavePicture(*view.parentWidget(), "elevation_view");
    QWidget& frame = *view.parentWidget();
    const TWorldBounds before = view.MappedBounds();
    frame.resize(frame.width() + 316, frame.height());
    // 632 plus 316 gives 948, exactly 1.5 times as wide, so the x range grows by 1.5 while the
    // depths keep their top and bottom.
    QCOMPARE(view.size(), QSize(948, 422));
    const TWorldBounds wider = view.MappedBounds();
    QCOMPARE(wider.top, before.top);
    QCOMPARE(wider.bottom, before.bottom);
    QVERIFY(std::fabs((wider.right - wider.left) / (before.right - before.left) - 1.5L) < 1e-9L);
    frame.resize(300, 220);
    QCOMPARE(frame.size(), QSize(300, 220));
    QCoreApplication::processEvents();
    SavePicture(frame, "elevation_view_small");
    const QImage image = view.grab().toImage();
    const TElevationLayout layout = ScreenLayout(view.MappedBounds(), view.size());
    // Five units below the ground on the axis lies inside the shaft, which the view fills with its
    // palette's WindowText colour.
    const QRgb shaft = view.palette().color(QPalette::WindowText).rgb();
    QCOMPARE(image.pixel(layout.x(0), layout.y(view.Scene().headHeight + 5)), shaft);
}

QTEST_MAIN(TestElevationView)
#include "elevation_view_test.moc"

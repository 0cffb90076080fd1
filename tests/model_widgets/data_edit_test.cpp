/*
 * Qt Test suite that drives TDataEdit in a real window that is shown and active. Before each test,
 * init sets the C locale and builds a fresh TEntryWindow. It then waits until the window is active
 * and the first entry has the focus. The tests type keys or set text, then leave the entry by Tab,
 * by a click or by CloseQuery. They check the message boxes that TMessageBoxCloser records, where
 * the focus ends up, OK(), and the text left in the entry. The only shared state is fWindow, which
 * init replaces each time, so no test sees another's entries.
 */
#include "data_edit.h"
#include "exceptions.h"
#include "message_box_closer.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// A window with two labelled entries, shown and active, the first one focused.
struct TEntryWindow {
    // Once the constructor adds the widgets created with new to the layout, they become children
    // of window and are deleted with it.
    QWidget window;
    QLabel* labelA = new QLabel;
    TDataEdit* a = new TDataEdit;
    QLabel* labelB = new QLabel;
    TDataEdit* b = new TDataEdit;

    TEntryWindow()
    {
        // Giving the layout &window as its parent installs it on the window.
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* widget : {static_cast<QWidget*>(labelA), static_cast<QWidget*>(a),
                                static_cast<QWidget*>(labelB), static_cast<QWidget*>(b)})
            layout->addWidget(widget);
        // The label test relies on this link: the label becomes the entry's buddy and shows its
        // caption and units.
        a->SetEditLabel(labelA);
        b->SetEditLabel(labelB);
        window.show();
        // The focus must really be in a: leaving an entry triggers its check, and init waits for
        // both the active window and the focus.
        window.activateWindow();
        a->setFocus();
    }
};

} // namespace

class TestDataEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void newEntryHoldsZero();
    void leavingChecksTheEntry_data();
    void leavingChecksTheEntry();
    void closeQueryStaysFalseAfterTheValueWasClamped();
    void enterSelectsAndAnOperatorAppends();
    void twoRefusedEntriesDoNotPassTheFocusBackAndForth();
    void labelShowsCaptionUnitsAndEnabledState();
    void hexEntry();
    void userLocaleWithDecimalComma();

private:
    // Recreated by every init, so each test starts with two entries that hold "0".
    std::unique_ptr<TEntryWindow> fWindow;
};

void TestDataEdit::init()
{
    // Puts '.' back as the decimal separator, since userLocaleWithDecimalComma changes the default
    // locale.
    QLocale::setDefault(QLocale::c());
    fWindow = std::make_unique<TEntryWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&fWindow->window));
    // QTRY polls because the focus arrives through the event loop, not at once.
    QTRY_VERIFY(fWindow->a->hasFocus());
}

void TestDataEdit::newEntryHoldsZero()
{
    TDataEdit* a = fWindow->a;
    QCOMPARE(a->text(), QString("0"));
    QCOMPARE(double(a->Number()), 0.0);
    QCOMPARE(a->Units(), 1);
    QVERIFY(!a->IntegerOnly());
    // A blank entry has no number: Number throws EAssignError rather than returning 0.
    a->setText("");
    QVERIFY_THROWS_EXCEPTION(EAssignError, a->Number());
}

void TestDataEdit::leavingChecksTheEntry_data()
{
    QTest::addColumn<bool>("integerOnly");
    QTest::addColumn<double>("minVal");
    QTest::addColumn<double>("maxVal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("textAfter");
    // ±1e100 serve as limits that no row reaches.
    const double low = -1e100, high = 1e100;
    QTest::newRow("blank") << false << low << high << "" << "Entry could not be evaluated:\nentry cannot be blank" << "";
    QTest::newRow("blank integer") << true << low << high << "" << "Entry must be a valid integer." << "";
    // A value out of range is replaced by the limit it broke: -5 becomes "0" here, 12 becomes "10"
    // two rows down. A fraction in an integer-only entry keeps its text "2.5".
    QTest::newRow("below minimum") << false << 0.0 << high << "-5" << "Entry must be greater than or equal to 0" << "0";
    QTest::newRow("fraction") << true << low << 10.0 << "2.5" << "Entry must be an integer." << "2.5";
    QTest::newRow("above maximum") << true << low << 10.0 << "12" << "Entry must be less than or equal to 10" << "10";
    QTest::newRow("not finite") << false << low << high << "1/0" << "Entry could not be evaluated:\nresult is not a finite number"
                                << "1/0";
    // An accepted result is rewritten with eight decimals: 1/3 shows as 0.33333333.
    QTest::newRow("accepted") << false << low << high << "1/3" << "" << "0.33333333";
    // Blanks and an expression are allowed: " 2 * 5" evaluates to 10, which lies within 0..10.
    QTest::newRow("accepted integer") << true << 0.0 << 10.0 << " 2 * 5" << "" << "10";
}

void TestDataEdit::leavingChecksTheEntry()
{
    QFETCH(bool, integerOnly);
    QFETCH(double, minVal);
    QFETCH(double, maxVal);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, textAfter);
    TDataEdit* a = fWindow->a;
    a->SetIntegerOnly(integerOnly);
    a->SetMaxVal(maxVal);
    a->SetMinVal(minVal);
    a->clear();
    QTest::keyClicks(a, typed);

    // The closer must exist before Tab, because the message box opens while the entry is being
    // left.
    TMessageBoxCloser closer;
    QTest::keyClick(a, Qt::Key_Tab);
    if (message.isEmpty()) {
        QTRY_VERIFY(fWindow->b->hasFocus());
        QVERIFY(a->OK());
    } else {
        QTRY_COMPARE(closer.Texts(), QStringList{message});
        QTRY_VERIFY(a->hasFocus());  // the refused entry keeps the focus
        QVERIFY(!a->OK());
    }
    QCOMPARE(a->text(), textAfter);
    // Waiting and counting again shows that no second message arrives late.
    QTest::qWait(50);
    QCOMPARE(closer.Texts().size(), message.isEmpty() ? 0 : 1);
}

void TestDataEdit::closeQueryStaysFalseAfterTheValueWasClamped()
{
    TDataEdit* a = fWindow->a;
    a->SetMinVal(0);
    a->setText("-5");
    TMessageBoxCloser closer;
    QSignalSpy exited(a, &TDataEdit::exited);
    // CloseQuery refuses -5, clamps the text to 0, shows one message and emits exited once. The
    // second call accepts the clamped "0".
    QVERIFY(!a->CloseQuery());
    QCOMPARE(a->text(), QString("0"));
    QCOMPARE(closer.Texts(), QStringList{"Entry must be greater than or equal to 0"});
    QCOMPARE(exited.count(), 1);
    QVERIFY(a->CloseQuery());  // the clamped text itself is accepted
}

void TestDataEdit::enterSelectsAndAnOperatorAppends()
{
    TDataEdit* a = fWindow->a;
    a->clear();
    QTest::keyClicks(a, "2");
    // Return evaluates the entry and selects the whole result, so the "*3" typed next is appended
    // to it rather than replacing it.
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(a->text(), QString("2"));
    QCOMPARE(a->selectedText(), QString("2"));
    QTest::keyClicks(a, "*3");
    QCOMPARE(a->text(), QString("2*3"));
    QTest::keyClick(a, Qt::Key_Enter);
    // Key_Enter works like Return: "2*3" becomes 6.
    QCOMPARE(a->text(), QString("6"));
    QVERIFY(a->OK());
    QTest::keyClicks(a, "5");  // a digit replaces the selected value
    QCOMPARE(a->text(), QString("5"));
    QTest::keyClick(a, Qt::Key_Return);
    // "^2" is appended to the selected 5, giving "5^2" = 25.
    QTest::keyClicks(a, "^2");
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(a->text(), QString("25"));
}

void TestDataEdit::twoRefusedEntriesDoNotPassTheFocusBackAndForth()
{
    TDataEdit* a = fWindow->a;
    TDataEdit* b = fWindow->b;
    // With both entries blank, clicking b leaves a, which refuses and takes the focus back. b must
    // not refuse in turn, so exactly one message appears, and the 300 ms waits confirm the focus
    // does not bounce.
    a->setText("");
    b->setText("");
    TMessageBoxCloser closer;
    QTest::mouseClick(b, Qt::LeftButton);
    QTRY_COMPARE(closer.Texts().size(), 1);
    QTRY_VERIFY(a->hasFocus());
    QTest::qWait(300);
    QCOMPARE(closer.Texts().size(), 1);
    QVERIFY(a->hasFocus());
    // Leaving again gives one message again, and still no loop.
    QTest::keyClick(a, Qt::Key_Tab);
    QTRY_COMPARE(closer.Texts().size(), 2);
    QTest::qWait(300);
    QCOMPARE(closer.Texts().size(), 2);
    QVERIFY(a->hasFocus());
}

void TestDataEdit::labelShowsCaptionUnitsAndEnabledState()
{
    TDataEdit* a = fWindow->a;
    QLabel* label = fWindow->labelA;
    QCOMPARE(label->buddy(), a);
    a->SetCaption("Total Unit Weight");
    QCOMPARE(label->text(), QString("Total Unit Weight"));
    // The units string is expanded per the unit system: "F/L2^3" gives lbs/ft^3 with units 1 and
    // kN/m^3 with units 2, and "F/L²" with units 1 gives lbs/in².
    a->SetUnitsString("F/L2^3");
    QCOMPARE(label->text(), QString("Total Unit Weight (lbs/ft^3)"));
    a->SetUnits(2);
    QCOMPARE(label->text(), QString("Total Unit Weight (kN/m^3)"));
    a->SetUnitsString("F/L²");
    a->SetUnits(1);
    QCOMPARE(label->text(), QString("Total Unit Weight (lbs/in²)"));
    // The label's enabled state follows the entry's.
    a->setEnabled(false);
    QVERIFY(!label->isEnabled());
    a->setEnabled(true);
    QVERIFY(label->isEnabled());
}

void TestDataEdit::hexEntry()
{
    TDataEdit* a = fWindow->a;
    // In hex mode, 255 shows as "$00FF" and reads back as 255.
    a->SetHex(true);
    a->SetNumber(255);
    QCOMPARE(a->text(), QString("$00FF"));
    QVERIFY(a->CloseQuery());
    QCOMPARE(double(a->Number()), 255.0);
}

void TestDataEdit::userLocaleWithDecimalComma()
{
    // In the German locale, ',' is the decimal separator for both input and output: "1,5*2" gives
    // 3, 1/4 shows "0,25", and "1.5" cannot be evaluated.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TDataEdit* a = fWindow->a;
    a->setText("1,5*2");
    QVERIFY(a->CloseQuery());
    QCOMPARE(a->text(), QString("3"));
    a->setText("1/4");
    QVERIFY(a->CloseQuery());
    QCOMPARE(a->text(), QString("0,25"));
    a->SetNumber(2.5);
    QCOMPARE(a->text(), QString("2,5"));
    a->setText("1.5");
    QVERIFY_THROWS_EXCEPTION(EAssignError, a->Number());
    QCOMPARE(TDataEdit::FormatEditNumber(false, 1.5e-6L), QString("1,5E-6"));
    // Reset here as well as in init, so the locale does not leak into anything else that runs
    // after this test.
    QLocale::setDefault(QLocale::c());
}

// QTEST_MAIN provides main with a QApplication; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestDataEdit)
#include "data_edit_test.moc"

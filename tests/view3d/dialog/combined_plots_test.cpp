/*
 * Drives the Combined Plots tool window against a fake host that stores the scene options and
 * counts each SetOptions call as one scene rebuild. Before each test, init sets the C locale,
 * resets the fake and the scripted messages, and shows a new window on them. Tests find controls
 * by caption or arrow type, click or type into them, then check the fake's options, its rebuild
 * count and the recorded error texts. cleanup deletes through a QPointer, which is already null
 * when a test has let the window free itself.
 */
#include "dlg_pile_diagrams.h"
#include "view_test_support.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

namespace {

// The 3-D view as the window sees it: options, and a count of the scene rebuilds they cause.
class TFakeView : public IDiagramOptionsHost {
public:
    const TSceneOptions& Options() const override { return options; }
    // Every call counts as a rebuild, even one that changes nothing.
    void SetOptions(const TSceneOptions& changed) override
    {
        options = changed;
        ++rebuilds;
    }
    TSceneOptions options;
    int rebuilds = 0;
};

// First check box with exactly this caption, or nullptr.
QCheckBox* Box(QWidget& window, const QString& caption)
{
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        if (box->text() == caption)
            return box;
    return nullptr;
}

// First radio button with exactly this caption, or nullptr.
QRadioButton* Radio(QWidget& window, const QString& caption)
{
    for (QRadioButton* radio : window.findChildren<QRadioButton*>())
        if (radio->text() == caption)
            return radio;
    return nullptr;
}

// First tool button showing this arrow, or nullptr.
QToolButton* Arrow(QWidget& window, Qt::ArrowType arrow)
{
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->arrowType() == arrow)
            return button;
    return nullptr;
}

} // namespace

class CombinedPlotsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Restores the C locale after sizeFactorWithDecimalComma, so entries here use a decimal
        // point.
        QLocale::setDefault(QLocale::c());
        // A fresh fake: default options and zero rebuilds for each test.
        view = TFakeView();
        messages.errors.clear();
        window = new TDlgPileDiagrams(view, messages);
        window->show();
    }
    // Deleting a null pointer does nothing, so a window that has already freed itself is fine.
    void cleanup() { delete window.data(); }

    // "Show Plots" unchecked disables every other control; checking it enables them and draws.
    void showPlotsEnablesTheOtherControls()
    {
        QCOMPARE(window->windowTitle(), QString("Combined Plots"));
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(window->size(), QSize(293, 390));
        // The size-factor entry is taken as the window's first line edit.
        const QList<QWidget*> controls{Box(*window, "Skin Friction"), Box(*window, "Tip Resistance"),
                                       Box(*window, "Total Capacity"), Box(*window, "Show Maximum Values"),
                                       Radio(*window, "Ultimate Effects"), window->findChild<QLineEdit*>(),
                                       Arrow(*window, Qt::UpArrow), Arrow(*window, Qt::DownArrow)};
        for (QWidget* control : controls)
            QVERIFY(!control->isEnabled());
        // One click turns the diagrams on with exactly one rebuild.
        Box(*window, "Show Plots")->click();
        QVERIFY(view.options.ShowUltimateEffects);
        QCOMPARE(view.rebuilds, 1);
        for (QWidget* control : controls)
            QVERIFY(control->isEnabled());
    }

    // Each control writes its own option and rebuilds the scene once.
    void eachControlWritesItsOption()
    {
        // The controls only take effect once "Show Plots" is on.
        Box(*window, "Show Plots")->click();
        struct Case {
            std::function<void()> click;
            std::function<bool(const TSceneOptions&)> changed;
        };
        // The predicates also show the starting state: the three curve boxes begin checked,
        // maximum values begin off, and the ASD/LRFD radio sets result kind 1.
        const Case cases[] = {
            {[this] { Box(*window, "Skin Friction")->click(); }, [](const TSceneOptions& o) { return !o.ShowSkinFriction; }},
            {[this] { Box(*window, "Tip Resistance")->click(); }, [](const TSceneOptions& o) { return !o.ShowTipResistance; }},
            {[this] { Box(*window, "Total Capacity")->click(); }, [](const TSceneOptions& o) { return !o.ShowTotalCapacity; }},
            {[this] { Box(*window, "Show Maximum Values")->click(); },
             [](const TSceneOptions& o) { return o.ShowUltimateEffectsValues; }},
            {[this] { Radio(*window, "ASD/LRFD Effects")->click(); },
             [](const TSceneOptions& o) { return o.ShowUltimateResults == 1; }},
        };
        for (const Case& c : cases) {
            const TSceneOptions before = view.options;
            const int rebuilds = view.rebuilds;
            c.click();
            QCOMPARE(view.rebuilds, rebuilds + 1);
            QVERIFY(c.changed(view.options));
            // Beyond the one named field, the options as a whole must differ from before the
            // click.
            QVERIFY(!(view.options == before));
        }
    }

    // Typing a factor draws at once; an empty entry or text that is not yet a number keeps the
    // factor without a box; the box comes when editing ends on text that is not a number.
    void sizeFactorEntry()
    {
        Box(*window, "Show Plots")->click();
        auto* entry = window->findChild<QLineEdit*>();
        QCOMPARE(entry->text(), QString("1"));
        entry->clear();
        // Each keystroke is applied at once: after "2.5" the factor is already 2.5.
        QTest::keyClicks(entry, "2.5");
        QCOMPARE(view.options.UltimateEffectsFactor, 2.5L);
        entry->selectAll();
        // Neither "-" nor "-x" parses, so the factor keeps 2.5 and no message is shown while
        // typing.
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, "-");
        QTest::keyClicks(entry, "x");
        QCOMPARE(view.options.UltimateEffectsFactor, 2.5L);
        QVERIFY(messages.errors.isEmpty());
        // Return ends editing: exactly one error message, the text is left as typed, and the
        // factor is unchanged.
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(messages.errors, QStringList{"'-x' is not a valid floating point value"});
        QCOMPARE(entry->text(), QString("-x"));
        QCOMPARE(view.options.UltimateEffectsFactor, 2.5L);
    }

    void sizeFactorWithDecimalComma()
    {
        // The locale is switched after init built the window, so FormActivate must reload the
        // entry, showing 1.5 as "1,5".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        view.options.ShowUltimateEffects = true;
        view.options.UltimateEffectsFactor = 1.5L;
        window->FormActivate();
        auto* entry = window->findChild<QLineEdit*>();
        QCOMPARE(entry->text(), QString("1,5"));
        entry->clear();
        QTest::keyClicks(entry, "2,25");
        QCOMPARE(view.options.UltimateEffectsFactor, 2.25L);
        // Down from 2.25 gives 1, and down again gives 0.9, written with a comma.
        Arrow(*window, Qt::DownArrow)->click();
        QCOMPARE(entry->text(), QString("1"));
        Arrow(*window, Qt::DownArrow)->click();
        QCOMPARE(entry->text(), QString("0,9"));
    }

    // Up from 8: 9, 10, 20, 30; down from 2: 1, 0.9; each click rebuilds once.
    void upDownSteps()
    {
        Box(*window, "Show Plots")->click();
        auto* entry = window->findChild<QLineEdit*>();
        entry->clear();
        QTest::keyClicks(entry, "8");
        // Traced steps: 8 to 9, 9 to 10, 10 to 20, 20 to 30, each with one rebuild.
        for (const char* expected : {"9", "10", "20", "30"}) {
            const int rebuilds = view.rebuilds;
            Arrow(*window, Qt::UpArrow)->click();
            QCOMPARE(entry->text(), QString(expected));
            QCOMPARE(view.rebuilds, rebuilds + 1);
        }
        QCOMPARE(view.options.UltimateEffectsFactor, 30.0L);
        entry->clear();
        QTest::keyClicks(entry, "2");
        for (const char* expected : {"1", "0.9"}) {
            Arrow(*window, Qt::DownArrow)->click();
            QCOMPARE(entry->text(), QString(expected));
        }
        // Compared as a double, because the long double 0.9L differs from the double literal 0.9.
        QCOMPARE(static_cast<double>(view.options.UltimateEffectsFactor), 0.9);
    }

    // A new window shows the view's current settings.
    void showsTheCurrentSettings()
    {
        // The old window goes first, so the new one reads the changed options when it is built;
        // zero rebuilds shows that building it calls no SetOptions.
        delete window.data();
        view.options.ShowUltimateEffects = true;
        view.options.ShowTipResistance = false;
        view.options.ShowUltimateResults = 1;
        view.options.ShowUltimateEffectsValues = true;
        view.options.UltimateEffectsFactor = 0.25L;
        window = new TDlgPileDiagrams(view, messages);
        window->show();
        QVERIFY(Box(*window, "Show Plots")->isChecked());
        QVERIFY(Box(*window, "Skin Friction")->isChecked());
        QVERIFY(!Box(*window, "Tip Resistance")->isChecked());
        QVERIFY(Box(*window, "Show Maximum Values")->isChecked());
        QVERIFY(Radio(*window, "ASD/LRFD Effects")->isChecked());
        QCOMPARE(window->findChild<QLineEdit*>()->text(), QString("0.25"));
        QCOMPARE(view.rebuilds, 0);
    }

    // "Close" frees the window.
    void closeFreesTheWindow()
    {
        // The window's first push button must be the Close button.
        QPushButton* closeButton = window->findChild<QPushButton*>();
        QCOMPARE(closeButton->text(), QString("Close"));
        closeButton->click();
        // Polls with event processing until the QPointer turns null, so a deferred delete also
        // passes.
        QTRY_VERIFY(window.isNull());
    }

private:
    TFakeView view;
    TScriptedMessages messages;
    // Turns null when the window deletes itself, which cleanup relies on.
    QPointer<TDlgPileDiagrams> window;
};

QTEST_MAIN(CombinedPlotsTest)
#include "combined_plots_test.moc"

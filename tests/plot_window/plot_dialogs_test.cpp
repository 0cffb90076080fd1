/*
 * Drives the plot window's dialogs through their widgets, found by object name, and checks what
 * each gives back: the legend-name editor, the active-curve toggler, the graph caption and the
 * bitmap save attributes, then the Qt dialog service that shows them modally. The legend editor's
 * messages go to a TScriptedPlotDialogs, whose Messages list is read back. Real message boxes are
 * closed by a TMessageBoxCloser, which yields their texts. The modal calls block, so each is
 * answered by a single-shot timer that finds the active modal widget after 50 milliseconds.
 */
#include "active_curves_dialog.h"
#include "data_edit.h"
#include "graph_caption_dialog.h"
#include "legend_names_dialog.h"
#include "message_box_closer.h"
#include "plot_style.h"
#include "save_attributes_dialog.h"
#include "scripted_plot_dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

// These are the three curve names shared by the tests; the legend dialog opens with the first one
// in its edit.
const std::vector<std::string> kNames{"D = 30 in", "D = 36 in", "D = 42 in"};

// Reads the list's texts in row order so a whole list can be compared at once.
QStringList Entries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

}  // namespace

class PlotDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void LegendDialogEditsTheSelectedName()
    {
        TScriptedPlotDialogs messages;
        TfrmLineNames dialog(kNames, messages);
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>("lbLines");
        auto* edit = dialog.findChild<QLineEdit*>("edLine");
        QCOMPARE(dialog.windowTitle(), QString("Legend"));
        QCOMPARE(edit->text(), QString("D = 30 in"));
        // Choosing row 1 loads its name into the edit, drawn in curve 1's palette colour.
        list->setCurrentRow(1);
        QCOMPARE(edit->text(), QString("D = 36 in"));
        QCOMPARE(edit->palette().color(QPalette::Text), PaletteColour(1));
        edit->setText("Shaft B");
        // Return writes the edited text into the selected row and leaves the dialog open.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(list->item(1)->text(), QString("Shaft B"));
        QVERIFY(dialog.isVisible());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Names(), (std::vector<std::string>{"D = 30 in", "Shaft B", "D = 42 in"}));
        QVERIFY(messages.Messages.isEmpty());
    }

    void LegendDialogRefusesAnEmptyNameButNotWhenCancelled()
    {
        TScriptedPlotDialogs messages;
        TfrmLineNames dialog(kNames, messages);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* list = dialog.findChild<QListWidget*>("lbLines");
        auto* edit = dialog.findChild<QLineEdit*>("edLine");
        // An empty name is refused on Return with one message, and both the edit and the row go
        // back to the stored name.
        edit->setText("");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(messages.Messages, QStringList{"The line must have a name!"});
        QCOMPARE(edit->text(), QString("D = 30 in"));
        QCOMPARE(list->item(0)->text(), QString("D = 30 in"));

        edit->setFocus();
        edit->setText("");
        // Moving the focus away from an empty edit runs the same check and gives a second message.
        list->setFocus();
        QCOMPARE(messages.Messages.size(), 2);
        QCOMPARE(edit->text(), QString("D = 30 in"));

        edit->setText("");
        // Accepting with an empty name gives a third message and keeps the dialog open.
        dialog.accept();
        QCOMPARE(messages.Messages.size(), 3);
        QVERIFY(dialog.isVisible());

        edit->setFocus();
        edit->setText("");
        // Cancel skips the check: no new message, a rejected result and the original names.
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QCOMPARE(messages.Messages.size(), 3);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.Names(), kNames);
    }

    void ActiveCurvesDialogTogglesCodes()
    {
        TfrmActiveLines dialog(kNames, {true, false, true});
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>("lbLines");
        QCOMPARE(dialog.windowTitle(), QString("Active Curves"));
        // Each entry shows yes or no, padded to one width, then the name; the flags come from the
        // constructor's second argument.
        QCOMPARE(Entries(list), (QStringList{" yes :    D = 30 in", " no  :    D = 36 in", " yes :    D = 42 in"}));
        list->item(0)->setSelected(true);
        list->item(1)->setSelected(true);
        // The toggle button flips every selected entry, so row 0 turns off and row 1 turns on; a
        // double click flips just its own row, and the other two buttons set all rows.
        dialog.findChild<QPushButton*>("ActivateDesactivateButton")->click();
        QCOMPARE(dialog.Active(), (std::vector<bool>{false, true, true}));
        QCOMPARE(list->item(1)->text(), QString(" yes :    D = 36 in"));
        emit list->itemDoubleClicked(list->item(2));
        QCOMPARE(dialog.Active(), (std::vector<bool>{false, true, false}));
        dialog.findChild<QPushButton*>("ActivateButton")->click();
        QCOMPARE(dialog.Active(), (std::vector<bool>{true, true, true}));
        dialog.findChild<QPushButton*>("DesactivateButton")->click();
        QCOMPARE(dialog.Active(), (std::vector<bool>{false, false, false}));
        QCOMPARE(list->item(2)->text(), QString(" no  :    D = 42 in"));
        // Asked for 50 by 50, the dialog keeps at least 190 by 234.
        dialog.resize(50, 50);
        QVERIFY(dialog.width() >= 190 && dialog.height() >= 234);
    }

    void GraphCaptionDialogGivesItsValuesHoweverClosed()
    {
        TfrmGraphCaption dialog({"Boring B-2", true});
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Graph Caption"));
        QVERIFY(dialog.findChild<QRadioButton*>("rbTop")->isChecked());
        dialog.findChild<QLineEdit*>("edtCaption")->setText("Boring B-3");
        dialog.findChild<QRadioButton*>("rbBottom")->setChecked(true);
        // Closing rather than accepting still reports the edited caption and the bottom position.
        dialog.close();
        QCOMPARE(dialog.Title().Caption, std::string("Boring B-3"));
        QVERIFY(!dialog.Title().OnTop);
    }

    void SaveAttributesDialogChecksItsEntries()
    {
        TdlgFormat dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Save Attributes"));
        const TBitmapAttributes defaults = dialog.Attributes();
        QCOMPARE(defaults.HeightInches, 4.0);
        QCOMPARE(defaults.WidthInches, 6.0);
        QCOMPARE(defaults.PixelsPerInch, 72);
        QVERIFY(defaults.Colours == TBitmapColours::Colours16);
        auto* ppi = dialog.findChild<TDataEdit*>("dePPI");
        // Five pixels per inch fails the check on accept: one message box appears, the entry is
        // raised to 10 and the dialog stays open; the closer's scope covers just that accept.
        ppi->setText("5");
        {
            TMessageBoxCloser closer;
            dialog.accept();
            QCOMPARE(closer.Texts().size(), 1);
        }
        QCOMPARE(ppi->text(), QString("10"));
        QVERIFY(dialog.isVisible());
        // The width entry takes the expression 2*4 and reads back as 8 inches once accepted.
        dialog.findChild<TDataEdit*>("deWidth")->setText("2*4");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Attributes().WidthInches, 8.0);
        QCOMPARE(dialog.Attributes().PixelsPerInch, 10);
    }

    void QtDialogsShowTheRealDialogsModally()
    {
        TQtPlotDialogs dialogs;
        // The timer answers the legend dialog while LegendNames blocks on it; accepting returns
        // the new names.
        QTimer::singleShot(50, [] {
            auto* dialog = qobject_cast<TfrmLineNames*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>("edLine")->setText("Renamed");
            dialog->accept();
        });
        const auto names = dialogs.LegendNames(kNames, nullptr);
        QVERIFY(names.has_value());
        QCOMPARE(names->front(), std::string("Renamed"));

        // Closing the active-curve dialog without accepting gives no result.
        QTimer::singleShot(50, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!dialogs.ActiveCurves(kNames, {true, true, true}, nullptr).has_value());

        // The caption dialog gives its caption even when it is closed.
        QTimer::singleShot(50, [] {
            auto* dialog = QApplication::activeModalWidget();
            dialog->findChild<QLineEdit*>("edtCaption")->setText("Title");
            dialog->close();
        });
        QCOMPARE(dialogs.GraphTitle({"", false}, nullptr).Caption, std::string("Title"));

        // The message box is shown for real, so a closer dismisses it and captures its text.
        TMessageBoxCloser closer;
        dialogs.Message("There is not enough memory to complete this task.", QMessageBox::Information, nullptr);
        QCOMPARE(closer.Texts(), QStringList{"There is not enough memory to complete this task."});
    }
};

QTEST_MAIN(PlotDialogsTest)
#include "plot_dialogs_test.moc"

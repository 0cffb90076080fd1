/*
 * Checks the Qt versions of the export prompts by letting each modal box come up and answering it
 * from a timer. Each prompt call blocks in the box's own event loop, so Answer must be armed
 * before the call. Its timer then finds the visible modal widget and runs the test's lambda on it,
 * which reads what the box shows and presses a button. The tests cover the save dialog's filter
 * and suffix, a cancelled save, and the question and error message boxes.
 */
#include "export_prompts.h"
#include "test_folder.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The Qt prompts of the export, each answered by a timer that finds the modal box.
class ExportPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void theFileDialogAddsTheWorkbookSuffix()
    {
        TestFolder folder;
        QString filter;
        Answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            filter = dialog->selectedNameFilter();
            // Typing a bare name with no suffix checks that the dialog adds .xlsx in the suggested
            // folder.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText("results");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString suggested = QString::fromStdString(folder / "shaft.xlsx");
        const QString chosen = TQtExportPrompts().SaveFileName(nullptr, suggested);
        QCOMPARE(chosen, QString::fromStdString(folder / "results.xlsx"));
        QCOMPARE(filter, QString("Excel Workbook (*.xlsx)"));
    }

    void aCancelledFileDialogGivesNoName()
    {
        // Rejecting the dialog stands for Cancel, which must give an empty name.
        Answer([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        QVERIFY(TQtExportPrompts().SaveFileName(nullptr, {}).isEmpty());
    }

    void theCompletionAsksAndTheErrorTells()
    {
        QString text;
        Answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            text = box->text();
            // Clicking No must make AskToOpen return false.
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!TQtExportPrompts().AskToOpen(nullptr, "Export to Excel Completed"));
        QCOMPARE(text, QString("Export to Excel Completed"));

        Answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        TQtExportPrompts().ShowError(nullptr, "Cannot write");
        QCOMPARE(text, QString("Cannot write"));
    }

private:
    // Runs `answer` on the modal window once one is shown.
    void Answer(std::function<void(QWidget*)> answer)
    {
        // The timer polls every 10 ms because the modal box appears only after the blocking call
        // has started.
        auto* timer = new QTimer(this);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [timer, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            // Until a visible modal is up, a tick does nothing and the timer keeps running.
            if (!modal || !modal->isVisible())
                return;
            // The timer is stopped and released before answering, so each Answer handles one box.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        });
        timer->start();
    }
};

QTEST_MAIN(ExportPromptsTest)
#include "export_prompts_test.moc"

/*
 * Drives the export dialog through its widgets, with TScriptedPrompts standing in for the file
 * chooser and message boxes. Before each test, init builds a fresh folder, plot set and dialog,
 * and gives every menu plot two curves of three points. The tests call ListPlots with a chosen
 * availability and project path, tick items and click buttons found by object name. The checks
 * then read what the prompts were asked and told, and the workbook the dialog wrote. cleanup
 * destroys the dialog before the plots it was built on.
 */
#include "dlg_export.h"
#include "plot_fixture.h"
#include "test_folder.h"
#include "workbook_dump.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Answers the dialog's questions from a script and keeps what it was told.
class TScriptedPrompts : public IExportPrompts {
public:
    // Records each suggested name and returns the scripted one; an empty fileName stands for a
    // cancelled file dialog.
    QString SaveFileName(QWidget*, const QString& suggested) override
    {
        suggestions << suggested;
        return fileName;
    }
    void ShowError(QWidget*, const QString& message) override { errors << message; }
    // The value returned from openAnswer decides whether the dialog goes on to call OpenFile.
    bool AskToOpen(QWidget*, const QString& message) override
    {
        completions << message;
        return openAnswer;
    }
    // Setting openWorks to false makes opening fail, which the dialog must then report.
    bool OpenFile(const QString& name) override
    {
        opened << name;
        return openWorks;
    }

    QString fileName;
    bool openAnswer = false;
    bool openWorks = true;
    QStringList suggestions;
    QStringList errors;
    QStringList completions;
    QStringList opened;
};

}  // namespace

class DlgExportTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder = std::make_unique<TestFolder>();
        plots = std::make_unique<TResultPlots>();
        auto scripted = std::make_unique<TScriptedPrompts>();
        // Ownership of the prompts moves into the dialog, so this raw pointer stays valid only
        // while the dialog lives.
        prompts = scripted.get();
        prompts->fileName = QString::fromStdString(*folder / "plots.xlsx");
        dialog = std::make_unique<TDlgExport>(*plots, nullptr, std::move(scripted));
        list = dialog->findChild<QListWidget*>("CheckListBoxPlots");
        generate = dialog->findChild<QPushButton*>("Button3");
        for (int n = 1; n <= kMenuPlotCount; ++n)
            SetGrid(MenuPlot(*plots, n), 2, 3);
    }

    void cleanup()
    {
        // The dialog was built on *plots, so it is destroyed first, then the plots, then the
        // folder.
        dialog.reset();
        plots.reset();
        folder.reset();
    }

    void listsTheAvailablePlotsCheckedInMenuOrder()
    {
        dialog->ListPlots(Availability(), Project());
        // The six plots left listed appear in menu order, and each caption must match exactly,
        // spaces included.
        QCOMPARE(ListTexts(), QStringList({"Ultimate Skin Friction vs Depth", "Ultimate Total Capacity vs Depth",
                                           "ASD/LRFD Skin Friction vs Depth ", "Axial Load vs Settlement (averaged)",
                                           "Design Chart 1", "Design Chart  10"}));
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->item(i)->checkState(), Qt::Checked);
        QVERIFY(generate->isEnabled());
        QCOMPARE(dialog->GetNPlots(), 6);
    }

    void generateNeedsACheckedPlot()
    {
        // An availability with no plots lists nothing and leaves Generate disabled.
        dialog->ListPlots({}, Project());
        QCOMPARE(list->count(), 0);
        QVERIFY(!generate->isEnabled());

        dialog->ListPlots(Availability(), Project());
        Click("Button2");  // Unselect All
        QCOMPARE(dialog->GetNPlots(), 0);
        QVERIFY(!generate->isEnabled());
        // Ticking a single item is enough to enable Generate, and unticking it disables it again.
        list->item(2)->setCheckState(Qt::Checked);
        QVERIFY(generate->isEnabled());
        list->item(2)->setCheckState(Qt::Unchecked);
        QVERIFY(!generate->isEnabled());
        Click("Button1");  // Select All
        QCOMPARE(dialog->GetNPlots(), list->count());
        QVERIFY(generate->isEnabled());
    }

    void writesTheCheckedPlotsAndOffersToOpenTheFile()
    {
        dialog->ListPlots(Availability(), Project());
        Click("Button2");
        // Only two plots are ticked, so the workbook has two pages, and PltChart10 is the second,
        // on Legend row 4.
        list->item(1)->setCheckState(Qt::Checked);  // pltTotal
        list->item(5)->setCheckState(Qt::Checked);  // PltChart10
        // Turning markers off must reach every series of the charts.
        dialog->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
        prompts->openAnswer = true;
        Click("Button3");

        // The first suggestion is the project path with its suffix changed to .xlsx.
        QCOMPARE(prompts->suggestions, QStringList({QString::fromStdString(*folder / "shaft.xlsx")}));
        QVERIFY(prompts->errors.isEmpty());
        QCOMPARE(prompts->completions.size(), 1);
        QVERIFY(prompts->completions[0].startsWith("Export to Excel Completed\n"));
        QVERIFY(prompts->completions[0].contains(prompts->fileName));
        // No plot here has more than 255 curves, so the completion carries no note about the
        // limit.
        QVERIFY(!prompts->completions[0].contains("255"));
        QCOMPARE(prompts->opened, QStringList({prompts->fileName}));

        const QJsonObject dump = DumpWorkbook(prompts->fileName.toStdString());
        QCOMPARE(SheetNames(dump), QStringList({"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"}));
        QCOMPARE(Cell(Sheet(dump, "Legend"), "C4")["v"].toString(), QString("Design Chart  10"));
        for (const QJsonValue& series : Chart(dump, "Plot_2")["series"].toArray())
            QCOMPARE(series["marker"].toString(), QString("none"));

        Click("Button3");  // the next export offers the workbook just written
        QCOMPARE(prompts->suggestions.last(), prompts->fileName);
        dialog->ListPlots(Availability(), QString::fromStdString(*folder / "other.kq8d"));
        Click("Button3");  // another project's first export offers its own name
        QCOMPARE(prompts->suggestions.last(), QString::fromStdString(*folder / "other.xlsx"));
    }

    void tellsOfChartsCutTo255Curves()
    {
        // 256 curves is one more than a chart shows, so the completion must add the note.
        // openAnswer stays false, so nothing is opened.
        SetGrid(plots->pltSkin, 256, 2);
        dialog->ListPlots(Availability(), Project());
        Click("Button3");
        QCOMPARE(prompts->completions.size(), 1);
        QVERIFY(prompts->completions[0].contains("Some plots show only 255 series because Excel limitation \n"));
        QVERIFY(prompts->opened.isEmpty());
    }

    void aCancelledFileDialogWritesNothing()
    {
        dialog->ListPlots(Availability(), Project());
        // An empty name is how the prompts report a cancelled file dialog.
        prompts->fileName.clear();
        Click("Button3");
        QVERIFY(prompts->errors.isEmpty());
        QVERIFY(prompts->completions.isEmpty());
        QVERIFY(std::filesystem::is_empty(folder->Path()));
    }

    void aFailureIsShownAndNeverCalledCompleted()
    {
        dialog->ListPlots(Availability(), Project());
        // The folder in this path does not exist, so the write fails.
        prompts->fileName = QString::fromStdString(*folder / "missing/plots.xlsx");
        Click("Button3");
        QCOMPARE(prompts->errors.size(), 1);
        QVERIFY(prompts->errors[0].contains("missing/plots.xlsx"));
        QVERIFY(prompts->completions.isEmpty());
        // No busy cursor may remain after the failure.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // Nothing may be created in the test folder, not even the missing subfolder.
        QVERIFY(std::filesystem::is_empty(folder->Path()));
    }

    void aFileNoProgramOpensIsReported()
    {
        dialog->ListPlots(Availability(), Project());
        prompts->openAnswer = true;
        // The user agrees to open the file but opening fails, which must come back as one error
        // naming the file.
        prompts->openWorks = false;
        Click("Button3");
        QCOMPARE(prompts->errors.size(), 1);
        QVERIFY(prompts->errors[0].contains(prompts->fileName));
    }

    void looksLikeTheExportDialog()
    {
        dialog->ListPlots(Availability(), Project());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->windowTitle(), QString("Export to Excel"));
        QCOMPARE(dialog->size(), QSize(344, 426));
        for (auto [name, caption] : {std::pair{"Button1", "Select All"}, {"Button2", "Unselect All"},
                                     {"Button3", "Generate Excel File"}, {"Button4", "Close Window"}})
            QCOMPARE(dialog->findChild<QPushButton*>(name)->text(), QString(caption));
        QCOMPARE(dialog->findChild<QCheckBox*>("CheckBox1")->text(), QString("Add markers in plots"));
        QVERIFY(dialog->findChild<QCheckBox*>("CheckBox1")->isChecked());
        // Setting EXPORT_DIALOG_PICTURE to a path saves a picture of the dialog as shown.
        const QString picture = qEnvironmentVariable("EXPORT_DIALOG_PICTURE");
        if (!picture.isEmpty())
            dialog->grab().save(picture);
        Click("Button4");
        // Close Window must hide the dialog.
        QVERIFY(!dialog->isVisible());
    }

private:
    TGraphicsMenuAvailability Availability() const
    {
        TResultsState state;
        state.ShowOutput = true;
        state.PlotFileExists = true;
        state.IChart = 1;
        state.NPOINTPD = 10;
        // Starts from what PlotAvailability offers for a run with output, a plot file and one
        // design chart, then unlists some entries. Menu numbers are one-based, hence the n - 1
        // index.
        TGraphicsMenuAvailability menu = PlotAvailability(state, *plots);
        // A few plots of each kind, as a project's results would offer them.
        for (int n : {2, 5, 6, 7, 8, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24})
            menu.Plots[static_cast<size_t>(n - 1)].Listed = false;
        return menu;
    }

    QString Project() const { return QString::fromStdString(*folder / "shaft.kq8d"); }

    QStringList ListTexts() const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // Buttons are looked up by their object names in the dialog.
    void Click(const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<TResultPlots> plots;
    std::unique_ptr<TDlgExport> dialog;
    TScriptedPrompts* prompts = nullptr;
    QListWidget* list = nullptr;
    QPushButton* generate = nullptr;
};

QTEST_MAIN(DlgExportTest)
#include "dlg_export_test.moc"

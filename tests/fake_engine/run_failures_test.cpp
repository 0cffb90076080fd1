/*
 * Triggers Run in the main window against the fake engine library beside this test program and
 * checks the boxes, output state and files each failure leaves. The fake engine is steered by
 * FAKE_ENGINE_* variables, and init clears them before every slot. Each slot builds a
 * TMainFormFixture, starts the form, queues the sand sample as the open dialog's answer and
 * triggers FileOpen, then CompRun. The boxes shown collect in f.dialogs.informations, where they
 * are compared.
 */
#include "engine_run.h"
#include "main_actions.h"
#include "main_form_fixture.h"
#include "result_plots.h"

#include <QAction>
#include <QtTest>

#include <cstdlib>
#include <fstream>

namespace {

// The closing sentence that both completion boxes carry after a line break.
const QString kCheck = "Please, check output file for results or error messages.";

// Reads the whole file in binary, so the \r\n line ends of names.copy stay for the byte-exact
// prefix check; a missing file gives an empty string.
std::string Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A plot data file of a real run of the sample, kept for the stand-in engine to copy.
std::string RealPlotFile(const TestFolder& folder)
{
    // The real sample is run in its own folder, so the output it leaves cannot mix with the
    // fixture's folder.
    const std::string project = folder / "real.kq8d";
    std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/sand.kq8d", project);
    const std::string command = std::string(BORVIK_BIN_DIR) + "/borvik-run " + project + " > /dev/null";
    // A command that does not exit with 0 gives an empty path, which the caller's QVERIFY rejects
    // before anything else runs.
    if (std::system(command.c_str()) != 0)
        return {};
    // borvik-run leaves the plot data beside the project under the .kq8p extension; that file is
    // what the fake engine later copies.
    return ReplaceExtension(project, ".kq8p");
}

} // namespace

// Each private slot is one case. QTEST_MAIN runs them in order and calls init before each one.
class RunFailuresTest : public QObject {
    Q_OBJECT

private slots:
    // The variables live in the process environment, so without this a slot that sets them would
    // steer every later run.
    void init()
    {
        for (const char* name : {"FAKE_ENGINE_STATUS", "FAKE_ENGINE_WRITE", "FAKE_ENGINE_SCRATCH", "FAKE_ENGINE_PLOT_SOURCE"})
            qunsetenv(name);
    }

    // Status 7 must not keep the results from loading. The fake engine copies the real plot file
    // to the plot name in names.dat, writes a report and leaves TZDIAM.DAT and the scratch files.
    // The form must then show output and load the curves, and it must delete those leftovers and
    // names.dat.
    void statusOtherThanZeroStillLoadsTheResults()
    {
        TestFolder real;
        const std::string plot = RealPlotFile(real);
        QVERIFY(!plot.empty());
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        qputenv("FAKE_ENGINE_STATUS", "7");
        qputenv("FAKE_ENGINE_WRITE", "both");
        qputenv("FAKE_ENGINE_PLOT_SOURCE", QByteArray::fromStdString(plot));
        qputenv("FAKE_ENGINE_SCRATCH", "1");
        f.form->Actions().CompRun->trigger();
        // The stand-in writes no run notes: the box gives the status and its meaning.
        QCOMPARE(f.dialogs.informations,
                 QStringList{"Computations are completed, but there may be errors.\n" + kCheck + "\n\nThe run stopped "
                             "with status 7: the soil profile ends before the shaft carries the design load (\"NEED "
                             "ANOTHER SOIL LAYER\")."});
        // Output shown, View Output enabled and skin curves present show that the read went ahead
        // despite the status.
        QVERIFY(f.form->ShowOutput());
        QVERIFY(f.form->Actions().ViewOutput->isEnabled());
        QVERIFY(f.form->Plots().pltSkin.LineCount() > 0);

        const std::string project = f.form->Project().FileName;
        const std::string names = Read(f.folder / "names.copy");
        // names.copy holds the names.dat the engine was given. rfind at position 0 checks that it
        // starts with two fixed lines, then the project path and the .kq8o report path, each ended
        // by \r\n.
        QVERIFY(names.rfind("2017.8.3\r\n0\r\n" + project + "\r\n" + ReplaceExtension(project, ".kq8o") + "\r\n", 0) == 0);
        // The scratch files at .kq8w, .kq8t and .kq8q, TZDIAM.DAT and names.dat must all be gone;
        // a failure names the path that stayed.
        for (const std::string& gone : {f.folder / "TZDIAM.DAT", ReplaceExtension(project, ".kq8w"),
                                       ReplaceExtension(project, ".kq8t"), ReplaceExtension(project, ".kq8q"),
                                       f.folder / "names.dat"})
            QVERIFY2(!std::filesystem::exists(gone), gone.c_str());
    }

    // Plot and report files already beside the project before the run must not count as this run's
    // results, since the fake engine writes nothing here. The box is then the plain completion
    // message, and output and View Output stay off.
    void resultsOfAnEarlierRunDoNotCount()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        std::ofstream(f.folder / "sand.kq8p") << "1 1 1\r\n";
        std::ofstream(f.folder / "sand.kq8o") << "old report\r\n";
        // Both files are backdated by an hour so that they are older than the run.
        const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(f.folder / "sand.kq8p", past);
        std::filesystem::last_write_time(f.folder / "sand.kq8o", past);
        f.form->Actions().CompRun->trigger();  // the stand-in writes nothing
        QCOMPARE(f.dialogs.informations, QStringList{"Computations are completed.\n" + kCheck});
        QVERIFY(!f.form->ShowOutput());
        QVERIFY(!f.form->Actions().ViewOutput->isEnabled());
    }

    // The plot file claims 2000000000 cases, which the reader refuses. Output stays hidden and
    // CombinedUltimate stays off, but View Output is enabled for the report written beside it.
    void unreadablePlotFileIsReported()
    {
        TestFolder sources;
        const std::string broken = sources / "broken.kq8p";
        std::ofstream(broken) << "2000000000 5 1\r\n";
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        qputenv("FAKE_ENGINE_WRITE", "both");
        qputenv("FAKE_ENGINE_PLOT_SOURCE", QByteArray::fromStdString(broken));
        f.form->Actions().CompRun->trigger();
        // The last of two boxes is the one reporting the failed read.
        QCOMPARE(f.dialogs.informations.size(), 2);
        QCOMPARE(f.dialogs.informations.last(), QString("An error occured in running the main program."));
        QVERIFY(!f.form->ShowOutput());
        QVERIFY(f.form->Actions().ViewOutput->isEnabled());
        QVERIFY(!f.form->Actions().CombinedUltimate->isEnabled());
    }

    // A NaN in DSTART makes the save fail. Run must stop there, before names.dat is written or the
    // engine is called.
    void aFailedSaveEndsTheRunBeforeTheFileList()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Project().DSTART = std::numeric_limits<long double>::quiet_NaN();
        f.form->Actions().CompRun->trigger();
        QCOMPARE(f.dialogs.informations, QStringList{"An error occured during saving"});
        // Only the engine writes names.copy, so its absence shows the engine never ran.
        QVERIFY(!std::filesystem::exists(f.folder / "names.copy"));
        QVERIFY(!std::filesystem::exists(f.folder / "names.dat"));
    }

    // Only this program lives beside the stand-in, so it may take the library away for a moment.
    void aMissingLibraryRunsNothingAndKeepsTheFileList()
    {
        // The library is looked for beside this program. Renaming it aside makes loading fail, and
        // it is renamed back before any check, so a failing comparison cannot leave it missing.
        const QString library = QCoreApplication::applicationDirPath() + "/" + kEngineLibraryName;
        const QString aside = library + ".aside";
        QVERIFY(QFile::rename(library, aside));
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Actions().CompRun->trigger();
        QVERIFY(QFile::rename(aside, library));
        QCOMPARE(f.dialogs.informations, QStringList{"Attempt to initialize DLL failed"});
        // names.dat is written before the load is tried, and it stays when the load fails.
        QVERIFY(std::filesystem::exists(f.folder / "names.dat"));
        QVERIFY(!f.form->ShowOutput());
    }

    // Saving under a 250-character folder name gives a project path longer than the engine takes.
    // Run must refuse with one box saying so and must write no names.dat.
    void aPathTooLongForTheEngineIsRefused()
    {
        TMainFormFixture f;
        f.form->Start({});
        const std::string deep = f.folder / std::string(250, 'd');
        std::filesystem::create_directory(deep);
        f.dialogs.saveChoices = {QString::fromStdString(deep + "/p.kq8d")};
        f.form->Actions().FileSaveAs->trigger();
        f.form->Actions().CompRun->trigger();
        QCOMPARE(f.dialogs.informations.size(), 1);
        QVERIFY(f.dialogs.informations.first().contains("too long"));
        QVERIFY(!std::filesystem::exists(deep + "/names.dat"));
    }
};

// QTEST_MAIN builds the application object the form needs and runs each slot. The .moc include
// supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(RunFailuresTest)
#include "run_failures_test.moc"

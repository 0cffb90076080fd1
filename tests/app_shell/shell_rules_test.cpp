/*
 * Unit tests for the shell's pure rules, with no form involved: each QTest _data table lists
 * inputs beside the results that the matching slot compares, and the other slots call the rule
 * directly with fixed values. They pin how project paths become display names, filters,
 * command-line projects and proposed save names. They also pin the length limit of the engine's
 * name field, the order and cap of the recent-file list, and which result buttons and Data menu
 * items are enabled.
 */
#include "action_rules.h"
#include "app_settings.h"
#include "program_data.h"
#include "project_paths.h"
#include "project_tables.h"

#include <QtTest>

class ShellRulesTest : public QObject {
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        // The folder is dropped and a lower-case first letter is raised; a ".KQ8" extension in any
        // case is removed, while ".kq8d" and ".kqd" stay; a one-letter name such as "p" is left as
        // it is.
        QTest::newRow("folder dropped, first letter raised") << "/data/plan.kq8d" << "Plan.kq8d";
        QTest::newRow("kq8 extension dropped") << "/data/plan.KQ8" << "Plan";
        QTest::newRow("one letter kept") << "/data/p" << "p";
        QTest::newRow("upper case kept") << "Pile.kqd" << "Pile.kqd";
        QTest::newRow("digit first") << "1st.kq8d" << "1st.kq8d";
        QTest::newRow("default name") << "NewShaft.kq8d" << "NewShaft.kq8d";
    }
    void displayName()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(ProjectDisplayName(file), shown);
    }

    void filterByExtension_data()
    {
        QTest::addColumn<QString>("file");
        // value_or(0) maps "no filter" to 0, so the table can hold it as an int.
        QTest::addColumn<int>("filter");  // 0: none
        QTest::newRow("current") << "/a/b.kq8d" << 1;
        QTest::newRow("current upper case") << "/a/B.KQ8D" << 1;
        QTest::newRow("older") << "/a/b.kqd" << 2;
        QTest::newRow("other") << "/a/b.txt" << 0;
        QTest::newRow("no extension") << "/a/kq8d" << 0;
        // Only the last path part's extension counts, so a dotted folder with a bare name matches
        // no filter.
        QTest::newRow("dot in folder only") << "/a.kq8d/b" << 0;
    }
    void filterByExtension()
    {
        QFETCH(QString, file);
        QFETCH(int, filter);
        QCOMPARE(FilterByExtension(file).value_or(0), filter);
    }

    void commandLineProject_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("project");
        // Relative arguments resolve against "/work/here", and ".kq8d" is appended only when the
        // file name has no extension; ".." is collapsed, and an existing extension keeps its case.
        QTest::newRow("relative without extension") << "sub/plan" << "/work/here/sub/plan.kq8d";
        QTest::newRow("absolute with extension") << "/x/plan.KQ8D" << "/x/plan.KQ8D";
        QTest::newRow("dot in folder") << "v1.2/plan" << "/work/here/v1.2/plan.kq8d";
        QTest::newRow("dotted name") << "../plan.kqd" << "/work/plan.kqd";
    }
    void commandLineProject()
    {
        QFETCH(QString, argument);
        QFETCH(QString, project);
        QCOMPARE(CommandLineProject(argument, "/work/here"), project);
    }

    void proposedSaveName()
    {
        // An older ".kqd" is replaced by ".kq8d", a current extension is kept in any case, and a
        // bare name gets ".kq8d".
        QCOMPARE(ProposedSaveName("/a/old.kqd"), QString("/a/old.kq8d"));
        QCOMPARE(ProposedSaveName("/a/plan.KQ8D"), QString("/a/plan.KQ8D"));
        QCOMPARE(ProposedSaveName("/a/plan"), QString("/a/plan.kq8d"));
    }

    void engineNameField()
    {
        // The folder is 231 characters long: with "/p.kq8d" the path is 238 characters and fits,
        // while 30 p's make it 266 and fail, so the limit lies between these lengths.
        const QString folder = "/" + QString(230, 'f');
        QVERIFY(FitsEngineNameField(folder + "/p.kq8d"));
        QVERIFY(!FitsEngineNameField(folder + "/" + QString(30, 'p') + ".kq8d"));
    }

    void recentList()
    {
        TAppSettings settings;
        // Eleven files are added to a list capped at kRecentFileCount, which NumberPrevFile shows
        // is 10, so the newest comes first and file 0 falls off the end.
        for (int i = 0; i < 11; ++i)
            QVERIFY(settings.UpdatePrevFile(QString("/p/%1.kq8d").arg(i)));
        QCOMPARE(settings.PrevFile.size(), kRecentFileCount);
        QCOMPARE(settings.PrevFile.first(), QString("/p/10.kq8d"));
        QCOMPARE(settings.PrevFile.last(), QString("/p/1.kq8d"));  // the oldest, 0, dropped
        // Adding the file already on top changes nothing and returns false; an existing entry
        // moves to the top, and the entries above it shift down in order.
        QVERIFY(!settings.UpdatePrevFile("/p/10.kq8d"));
        QVERIFY(settings.UpdatePrevFile("/p/7.kq8d"));  // the fourth moves to the top
        QCOMPARE(settings.PrevFile.mid(0, 5),
                 QStringList({"/p/7.kq8d", "/p/10.kq8d", "/p/9.kq8d", "/p/8.kq8d", "/p/6.kq8d"}));
        QCOMPARE(settings.NumberPrevFile(), 10);
    }

    void recentCaptions()
    {
        const QStringList files{"/work/here/a.kq8d", "/else/b.kq8d", "", "", "", "", "", "", "", ""};
        // Captions are numbered from 1; a file in the working folder shows only its name, others
        // their full path, and empty entries give no caption.
        QCOMPARE(RecentFileCaptions(files, "/work/here"), QStringList({"1 a.kq8d", "2 /else/b.kq8d"}));
    }

    void resultButtons()
    {
        QCOMPARE(ResultButtons(true, false, true).viewOutput, true);
        QCOMPARE(ResultButtons(true, false, true).combinedPlots, false);
        // These two calls differ only in the third flag, which switches tzQwCurves.
        QCOMPARE(ResultButtons(false, true, false).tzQwCurves, false);
        QCOMPARE(ResultButtons(false, true, true).tzQwCurves, true);
    }

    void dataMenuRules()
    {
        TProjectTables tables;
        TProgramData project(tables);
        project.NLRFD = 1;
        QVERIFY(!DataMenuRules(project).safetyFactorEnabled);
        // Any NLRFD other than 1 enables the safety factor item.
        project.NLRFD = 0;  // not LRFD: counts as ASD
        QVERIFY(DataMenuRules(project).safetyFactorEnabled);

        // METHOD 1 disables and unchecks both vary-length and design charts; METHOD 2 with IPENT 1
        // enables and checks vary-length only.
        project.METHOD = 1;
        TDataMenuRules designLoad = DataMenuRules(project);
        QVERIFY(!designLoad.varyLengthEnabled && !designLoad.designChartsEnabled);
        QVERIFY(!designLoad.varyLengthChecked && !designLoad.designChartsChecked);

        project.METHOD = 2;
        project.IPENT = 1;
        TDataMenuRules vary = DataMenuRules(project);
        // The checked states are optional and are dereferenced here, so the rules must give them a
        // value for this project.
        QVERIFY(vary.varyLengthEnabled && *vary.varyLengthChecked);
        QVERIFY(!vary.designChartsEnabled && !*vary.designChartsChecked);
    }
};

QTEST_MAIN(ShellRulesTest)
#include "shell_rules_test.moc"

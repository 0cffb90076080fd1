#include "project_document.h"
#include "result_plots.h"
#include "view_test_support.h"

// Run where no OpenGL context can be made: the view says so in a box and closes without a crash.
class View3dNoContextTest : public QObject {
    Q_OBJECT
private slots:
    void contextFailureClosesTheView()
    {
        TProjectDocument document;
        TResultPlots plots;
        TScriptedMessages messages;
        TDlgBlock view(document.Project(), document.Tables(), plots, nullptr, &messages);
        int closed = 0;
        QObject::connect(&view, &TDlgBlock::Closed, [&closed] { ++closed; });
        view.show();
        QTRY_COMPARE(messages.errors, QStringList{kContextFailedMessage});
        QCOMPARE(closed, 1);
        QVERIFY(!view.isVisible());
        view.Zooming(1.4142);
        view.ShowShaftOption();
        QCoreApplication::processEvents();
        QCOMPARE(messages.errors.size(), 1);
    }
};

QTEST_MAIN(View3dNoContextTest)
#include "view3d_no_context_test.moc"

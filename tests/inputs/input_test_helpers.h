#pragma once

#include "engine_run.h"
#include "input_window.h"
#include "main_form_fixture.h"

#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <fstream>
#include <string>

// A main window shown on screen, opened on a copy of a sample project, or on a new project.
struct TShownMainForm : TMainFormFixture {
    explicit TShownMainForm(const std::string& sample = {})
    {
        form->resize(1400, 1000);
        form->show();
        form->Start({});
        if (!sample.empty())
            form->OpenProject(Sample(sample), 1);
    }

    template <class W>
    W& Open(TChildKind kind)
    {
        auto* window = qobject_cast<W*>(form->ShowChild(kind));
        if (!window)
            qFatal("no window of that kind");
        return *window;
    }

    // Makes another window the active child, so the one left stores its values.
    void Activate(TChildKind kind) { form->ShowChild(kind); }

    QWidget* ActiveChild() const
    {
        QMdiSubWindow* sub = form->MdiArea().activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    // Saves the project and runs the engine as the Run command does (the windows commit first); the report.
    std::string SaveRunAndReadReport()
    {
        dialogs.informations.clear();
        form->RunCommand([this] { form->CompRun(); });
        std::ifstream in(ReplaceExtension(form->Project().FileName, ".kq8o"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Every line is in the report's echo of the input.
inline void VerifyEchoed(const std::string& report, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        QVERIFY2(report.find(line) != std::string::npos, line);
}

// Types text into an entry as the user does: focus, select all, keys.
inline void TypeInto(QLineEdit& edit, const QString& text)
{
    edit.setFocus(Qt::MouseFocusReason);
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

// Saves a picture of a window for a look at it.
inline void SavePicture(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("BORVIK_SHOTS");
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        window.grab().save(folder + "/" + name + ".png");
}

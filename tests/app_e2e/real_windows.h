#pragma once

#include "input_test_helpers.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QtTest>

// A main window on the X server, active, opened on a copy of a sample.
struct TActiveMainForm : TShownMainForm {
    explicit TActiveMainForm(const std::string& sample) : TShownMainForm(sample)
    {
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("main window not shown");
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
    }

    QMdiSubWindow& Frame(TChildKind kind) const { return *qobject_cast<QMdiSubWindow*>(form->Child(kind)->parentWidget()); }
};

// A press and a release through the window system at the middle of a widget (or of a rectangle in it).
inline void RealClick(QWidget& widget, QRect at = {})
{
    QWidget& top = *widget.window();
    const QPoint point = at.isNull() ? widget.rect().center() : at.center();
    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&top, point));
    QApplication::processEvents();
}

// Keys through the window system into whatever has the focus in the widget's window.
inline void RealType(QWidget& widget, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(widget.window()->windowHandle(), c.toLatin1());
    QApplication::processEvents();
}

inline void RealKey(QWidget& widget, Qt::Key key)
{
    QTest::keyClick(widget.window()->windowHandle(), key);
    QApplication::processEvents();
}

// Clicks an item of an open menu, once the menu shows.
inline void ClickMenuItem(QMenu& menu, QAction* item)
{
    QTRY_VERIFY(menu.isVisible());
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, menu.actionGeometry(item).center());
    QApplication::processEvents();
}

// Saves a picture of what the screen shows of a window, for a look at it.
inline void SaveScreenPicture(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("BORVIK_SHOTS");
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    if (!folder.isEmpty())
        QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), window.width(), window.height())
            .save(folder + "/" + name + ".png");
}

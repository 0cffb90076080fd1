#pragma once

#include "scene_options.h"

#include <QRect>
#include <QWidget>

#include <functional>

class IViewMessages;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

// What the "Combined Plots" window edits: the diagram options of the 3-D view, which rebuilds its
// scene on every change.
class IDiagramOptionsHost {
public:
    virtual ~IDiagramOptionsHost() = default;
    virtual const TSceneOptions& Options() const = 0;
    virtual void SetOptions(const TSceneOptions& options) = 0;
    // Where the scene's content lies on the screen, which the window keeps clear of; empty when unknown.
    virtual QRect SceneContent() const { return {}; }
};

// The "Combined Plots" window: a small tool window over the application that chooses which capacity
// diagrams the 3-D view draws beside the shaft, from which plot, with or without their maximum
// values, and their size factor. Every change goes to the view at once. It frees itself on close.
class TDlgPileDiagrams : public QWidget {
    Q_OBJECT
public:
    // `parent` is the 3-D view; the window is placed inside the main window that holds it, beside the
    // scene's content and clear of the main window's tool buttons where there is room.
    TDlgPileDiagrams(IDiagramOptionsHost& host, IViewMessages& messages, QWidget* parent = nullptr);

    // Loads the controls from the view's options.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Place();
    void EnableDiagramControls(bool enabled);
    void Change(const std::function<void(TSceneOptions&)>& edit);
    void EditDistFactorChange(const QString& text);
    void EditDistFactorFinished();
    void UpDownDistFactorClick(int direction);
    char DecimalSeparator() const;

    IDiagramOptionsHost& fHost;
    IViewMessages& fMessages;
    QCheckBox* fShowPlots;
    QGroupBox* fSelectPlots;
    QButtonGroup* fPlotChoice;
    QCheckBox* fSkinFriction;
    QCheckBox* fTipResistance;
    QCheckBox* fTotalCapacity;
    QCheckBox* fShowMaximumValues;
    QLineEdit* fSizeFactor;
    QToolButton* fFactorUp;
    QToolButton* fFactorDown;
};

// The message for a size factor that is not a number.
QString InvalidFloatMessage(const QString& text);

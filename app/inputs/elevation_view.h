#pragma once

#include "elevation_geometry.h"
#include "input_window.h"

class QLabel;
class QPrinter;
class QPushButton;

// "Elevation View": the ground, the soil layers with their depths and names and the shaft with its bell, to
// scale; the caption shows the depth under the pointer. It only reads the project and is rebuilt whenever it
// becomes active.
class TDlgSideView : public TInputWindow {
    Q_OBJECT

public:
    explicit TDlgSideView(TMainForm& main);

    void LoadFromProject() override;
    bool StoreToProject() override { return true; }
    bool IsResizable() const override { return true; }

    const TElevationScene& Scene() const { return fScene; }
    // The world bounds mapped onto the client area now.
    TWorldBounds MappedBounds() const;
    // Prints on a printer already set up (the Print button asks for it first).
    void PrintOn(QPrinter& printer) const;

    QPushButton* Button1;  // "Print"

    // The client area at creation.
    QSize sizeHint() const override { return {632, 422}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Print();
    void PlaceControls();

    TElevationScene fScene;
    QLabel* fLabel;
};

#pragma once

#include "scene_extents.h"
#include "view_matrix.h"

// Mouse buttons held and keyboard modifiers of a mouse event.
struct TShiftState {
    bool left = false;
    bool right = false;
    bool middle = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct TPixel {
    int x = 0;
    int y = 0;
};

// Mouse modes chosen on the main window's tool bar.
enum TMouseOption : int { kNoMouseOption = 0, kPanning = 1, kZooming = 2, kRotating = 3, kZoomWindow = 4 };

// The zoom factor of a zoom-mode drag `down` pixels downwards (negative upwards) in a window `height`
// pixels high: dragging up enlarges, 2 times per window height; dragging down reduces by the inverse,
// so that the reverse drag brings the zoom back to where it started.
double ZoomDragFactor(double down, double height);

// How the user looks at the scene: rotation, pan and zoom, the model-view matrix they give, and the
// mouse drags that change them. Positions are pixels of the drawing area, y downwards.
class TViewNavigator {
public:
    static constexpr double kMinZoom = 1e-3;
    static constexpr double kMaxZoom = 1e4;

    // Centres the view on the scene.
    void SetScene(const TSceneExtents& extents);
    void SetWindowSize(int width, int height);
    void SetFitScale(double scale) { fFitScale = scale; }

    const TPoint3& ViewRotation() const { return fRotation; }
    const TPoint3& ViewPan() const { return fPan; }
    double UserZoom() const { return fZoom; }
    double FitScale() const { return fFitScale; }
    // Pixels per model unit on the screen.
    double PixelsPerUnit() const { return fFitScale * fZoom; }

    // The model-view matrix of the current view: model z up on the screen, then the rotation, the
    // scale and the pan.
    TViewMatrix ModelView() const;
    // Keeps the matrix a frame is drawn with; the mouse maps screen moves through it.
    void SaveViewMatrix() { fSavedMatrix = ModelView(); }
    const TViewMatrix& SavedViewMatrix() const { return fSavedMatrix; }

    // The model displacement that moves the picture by (p, q) pixels, q upwards.
    TPoint3 ScreenToModel(double p, double q) const;

    // Multiplies the zoom, kept within kMinZoom to kMaxZoom.
    void Zooming(double factor);
    // Rotation 0, zoom 1, the scene centred.
    void RestartView();

    int MouseOption = kNoMouseOption;
    bool ZoomWindowBoxEnabled = false;

    // A button pressed, the mouse moved (true when the picture must be drawn again), a button
    // released (the picture is drawn again).
    void Press(TPixel at, bool leftButton);
    bool Move(TPixel at, const TShiftState& state);
    void Release(TPixel at, const TShiftState& state);

    // The zoom-window box while it is dragged: from the press to the mouse.
    bool BoxDragging() const { return fBoxDragging; }
    TPixel DragOrigin() const { return fDragOrigin; }
    TPixel BoxCorner() const { return fBoxCorner; }

private:
    enum TDragState { kIdle = 0, kPressed = 1, kReleased = 3 };

    void SetZoom(double zoom);
    void UpdateMouseMove(TPixel at, const TShiftState& state);

    TPoint3 fRotation;
    TPoint3 fPan;
    TPoint3 fCentre;
    double fZoom = 1;
    double fFitScale = 1;
    TViewMatrix fSavedMatrix = ModelView();
    int fWidth = 0;
    int fHeight = 0;

    TDragState fDragState = kIdle;
    TPixel fDragOrigin;
    TPoint3 fDragBase;
    double fDragBaseZoom = 1;
    bool fBoxDragging = false;
    TPixel fBoxCorner;
};

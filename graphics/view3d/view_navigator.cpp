/*
 * Holds the viewer's rotation, pan and zoom and turns mouse drags into changes of them. Press
 * records the drag origin and a base value for the current mouse mode; Move and Release recompute
 * the state from that base and the pixel offset, and Release returns to idle. In zoom-window mode
 * a drag only tracks a box, which is applied on release. Screen offsets reach model space through
 * the matrix last saved by SaveViewMatrix.
 */
#include "view_navigator.h"

#include <algorithm>
#include <cmath>

namespace {

// The smaller of two drag components set to 0, the first when they are equal.
void KeepDominant(double& first, double& second)
{
    if (std::fabs(first) <= std::fabs(second))
        first = 0;
    else
        second = 0;
}

TPoint3 Plus(const TPoint3& a, const TPoint3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

bool OnlyLeftWith(const TShiftState& s, bool shift, bool ctrl)
{
    return s.left && !s.right && !s.middle && !s.alt && s.shift == shift && s.ctrl == ctrl;
}

} // namespace

double ZoomDragFactor(double down, double height)
{
    const double drag = down / height;
    // Example: dragging up one full height gives drag = -1 and factor 2; dragging down one height
    // gives drag = 1 and factor 1 / 2.
    return drag <= 0 ? 1 - drag : 1 / (1 + drag);
}

void TViewNavigator::SetScene(const TSceneExtents& extents)
{
    fCentre = extents.Centre;
    fPan = {-fCentre.x, -fCentre.y, 0};
}

void TViewNavigator::SetWindowSize(int width, int height)
{
    fWidth = width;
    fHeight = height;
}

TViewMatrix TViewNavigator::ModelView() const
{
    TViewMatrix matrix;
    // Tilts the model so its z axis points up the screen; being added first, it applies last to
    // points, after the pan, scale and user rotation.
    matrix.Rotate(-90, 1, 0, 0);
    matrix.Rotate(fRotation.x, 1, 0, 0);
    matrix.Rotate(fRotation.y, 0, 1, 0);
    matrix.Rotate(fRotation.z, 0, 0, 1);
    matrix.Scale(fZoom);
    matrix.Scale(fFitScale);
    matrix.Translate(0, 0, -fCentre.z);
    matrix.Translate(fPan.x, fPan.y, fPan.z);
    return matrix;
}

TPoint3 TViewNavigator::ScreenToModel(double p, double q) const
{
    const double s = PixelsPerUnit();
    // The saved matrix's 3 x 3 part is the rotation times s, so its transpose maps the screen
    // offset back to model axes scaled by s; dividing by s squared leaves p / s model units.
    const TPoint3 v = fSavedMatrix.TransposedTimes({p, q, 0});
    return {v.x / (s * s), v.y / (s * s), v.z / (s * s)};
}

void TViewNavigator::SetZoom(double zoom)
{
    fZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void TViewNavigator::Zooming(double factor)
{
    SetZoom(fZoom * factor);
}

void TViewNavigator::RestartView()
{
    fRotation = {};
    fZoom = 1;
    fPan = {-fCentre.x, -fCentre.y, 0};
}

void TViewNavigator::Press(TPixel at, bool leftButton)
{
    fDragState = kPressed;
    fDragOrigin = at;
    if (ZoomWindowBoxEnabled && leftButton) {
        fBoxDragging = true;
        fDragBase = fPan;
        fDragBaseZoom = fZoom;
    }
    switch (MouseOption) {
    case kPanning:
        fDragBase = fPan;
        break;
    case kZooming:
        fDragBase.x = fZoom;
        break;
    case kRotating:
        fDragBase = fRotation;
        break;
    default:
        break;
    }
}

bool TViewNavigator::Move(TPixel at, const TShiftState& state)
{
    // Only the left button alone counts, optionally with Shift or with Ctrl but not both.
    if (!OnlyLeftWith(state, false, false) && !OnlyLeftWith(state, true, false) && !OnlyLeftWith(state, false, true))
        return false;
    if (ZoomWindowBoxEnabled) {
        fBoxCorner = at;
        return fBoxDragging;
    }
    if (fDragState == kIdle)
        return false;
    UpdateMouseMove(at, state);
    return true;
}

void TViewNavigator::Release(TPixel at, const TShiftState& state)
{
    // Marked released rather than idle so that the final UpdateMouseMove below still runs.
    fDragState = kReleased;
    if (ZoomWindowBoxEnabled) {
        fBoxCorner = at;
        const int dx = at.x - fDragOrigin.x;
        const int dy = at.y - fDragOrigin.y;
        if (fBoxDragging && dx != 0 && dy != 0) {
            // Offset from the box centre to the window centre, with q upward; the zoom grows by
            // the smaller ratio so the box fits, e.g. an 800 x 600 window and a 200 x 100 box give
            // min(4, 6) = 4.
            const double cx = fWidth / 2.0 - (at.x + fDragOrigin.x) / 2.0;
            const double cy = (at.y + fDragOrigin.y) / 2.0 - fHeight / 2.0;
            fPan = Plus(fDragBase, ScreenToModel(cx, cy));
            SetZoom(fDragBaseZoom * std::min(static_cast<double>(fWidth) / std::abs(dx),
                                             static_cast<double>(fHeight) / std::abs(dy)));
        }
        fBoxDragging = false;
    } else {
        UpdateMouseMove(at, state);
    }
    fDragState = kIdle;
}

void TViewNavigator::UpdateMouseMove(TPixel at, const TShiftState& state)
{
    if (fDragState == kIdle)
        return;
    const bool shiftHeld = state.shift && !state.ctrl && !state.alt && !state.right && !state.middle;
    const double width = std::max(fWidth, 1);
    const double height = std::max(fHeight, 1);
    switch (MouseOption) {
    case kPanning: {
        double p = at.x - fDragOrigin.x;
        double q = fDragOrigin.y - at.y;
        if (shiftHeld)
            KeepDominant(p, q);
        fPan = Plus(fDragBase, ScreenToModel(p, q));
        break;
    }
    case kZooming: {
        const double factor = ZoomDragFactor(at.y - fDragOrigin.y, height);
        fDragBase.y = factor;
        SetZoom(fDragBase.x * factor);
        break;
    }
    case kRotating: {
        // A drag across the full height or width turns 90 degrees; vertical drags feed the screen
        // x axis, horizontal drags the screen y axis.
        double a = 90 * (at.y - fDragOrigin.y) / height;
        double b = 90 * (at.x - fDragOrigin.x) / width;
        if (shiftHeld)
            KeepDominant(a, b);
        const double length = std::hypot(a, b);
        TPoint3 v = fSavedMatrix.TransposedTimes({a, b, 0});
        const double vLength = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // Rescaled to the drag's length because the transposed matrix also carries the scale; a
        // zero drag leaves v at zero.
        if (vLength > 0)
            v = {v.x * length / vLength, v.y * length / vLength, v.z * length / vLength};
        fRotation = Plus(fDragBase, v);
        break;
    }
    default:
        break;
    }
}

#include <gtest/gtest.h>

#include "view_navigator.h"

#include <cmath>

namespace {

constexpr TShiftState kLeft{.left = true};
constexpr TShiftState kShiftLeft{.left = true, .shift = true};
constexpr TShiftState kNone{};

void ExpectPoint(const TPoint3& actual, const TPoint3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// A 400 x 300 window on a scene centred at depth 30, 2 pixels per model unit, last frame drawn.
struct Navigator : testing::Test {
    Navigator()
    {
        TSceneExtents extents;
        extents.Centre = {0, 0, -30};
        view.SetScene(extents);
        view.SetWindowSize(400, 300);
        view.SetFitScale(2);
        view.SaveViewMatrix();
    }
    void Drag(TPixel from, TPixel to, const TShiftState& state = kLeft)
    {
        view.Press(from, state.left);
        view.Move(to, state);
        view.Release(to, state.left ? TShiftState{.shift = state.shift, .ctrl = state.ctrl} : kNone);
        view.SaveViewMatrix();
    }
    TViewNavigator view;
};

} // namespace

// Model z is up on the screen and model y into it; the scene's centre is at the window's centre.
TEST_F(Navigator, ModelViewMatrix)
{
    const TViewMatrix m = view.ModelView();
    ExpectPoint(m.Times({0, 0, -30}), {0, 0, 0});
    ExpectPoint(m.Times({1, 0, -30}), {2, 0, 0});
    ExpectPoint(m.Times({0, 0, -29}), {0, 2, 0});
    ExpectPoint(m.Times({0, 1, -30}), {0, 0, -2});
}

TEST_F(Navigator, ZoomButtonsAndRestart)
{
    view.MouseOption = kRotating;
    view.Zooming(1.4142);
    view.Zooming(0.7071135624381276);
    EXPECT_EQ(view.UserZoom(), 1.4142 * 0.7071135624381276);
    Drag({200, 150}, {300, 150});
    view.RestartView();
    EXPECT_EQ(view.UserZoom(), 1);
    ExpectPoint(view.ViewRotation(), {0, 0, 0});
    ExpectPoint(view.ViewPan(), {0, 0, 0});
    EXPECT_EQ(view.MouseOption, kRotating);
}

// At 2 pixels per unit a drag 10 right and 20 up moves the scene 5 along x and 10 up.
TEST_F(Navigator, Pan)
{
    view.MouseOption = kPanning;
    struct Case {
        TPixel to;
        TShiftState state;
        TPoint3 pan;
    };
    for (const Case c : {Case{{110, 80}, kLeft, {5, 0, 10}}, Case{{110, 104}, kShiftLeft, {5, 0, 0}},
                         Case{{107, 107}, kShiftLeft, {0, 0, -3.5}}}) {
        view.RestartView();
        view.SaveViewMatrix();
        Drag({100, 100}, c.to, c.state);
        ExpectPoint(view.ViewPan(), c.pan);
    }
}

// A drag with the right button or with Alt moves nothing while the mouse moves; the release applies it.
TEST_F(Navigator, OtherButtonsApplyTheDragOnRelease)
{
    view.MouseOption = kPanning;
    view.Press({100, 100}, false);
    EXPECT_FALSE(view.Move({110, 80}, TShiftState{.right = true}));
    EXPECT_FALSE(view.Move({110, 80}, TShiftState{.left = true, .alt = true}));
    ExpectPoint(view.ViewPan(), {0, 0, 0});
    view.Release({110, 80}, kNone);
    ExpectPoint(view.ViewPan(), {5, 0, 10});
    EXPECT_FALSE(view.Move({150, 50}, kLeft));  // no button pressed any more
}

// Dragging up enlarges by 1 + the drag in window heights (1.5 for half the height, 2 for all of it);
// dragging down reduces by the inverse, so that one window height down halves the zoom.
TEST_F(Navigator, ZoomDrag)
{
    view.MouseOption = kZooming;
    struct Case {
        int dy;
        double zoom;
    };
    for (const Case c : {Case{-150, 1.5}, Case{-300, 2}, Case{150, 1 / 1.5}, Case{300, 0.5}, Case{900, 0.25}}) {
        view.RestartView();
        Drag({200, 150}, {200, 150 + c.dy});
        EXPECT_DOUBLE_EQ(view.UserZoom(), c.zoom) << c.dy;
    }
}

// A zoom drag, then the same drag back, returns to the zoom it started from.
TEST_F(Navigator, ReverseZoomDragReturns)
{
    view.MouseOption = kZooming;
    for (const int dy : {300, -300, 150, -75, 900, 1}) {
        view.RestartView();
        view.Zooming(1.4142);
        Drag({200, 150}, {200, 150 + dy});
        EXPECT_NE(view.UserZoom(), 1.4142) << dy;
        Drag({200, 150 + dy}, {200, 150});
        EXPECT_NEAR(view.UserZoom(), 1.4142, 1e-12) << dy;
    }
}

// A horizontal drag of half the window width spins the shaft a quarter turn less a half: 45 degrees
// about the vertical axis; a vertical drag tilts it about x.
TEST_F(Navigator, Rotate)
{
    view.MouseOption = kRotating;
    Drag({100, 100}, {300, 100});
    ExpectPoint(view.ViewRotation(), {0, 0, 45});
    view.RestartView();
    view.SaveViewMatrix();
    Drag({100, 100}, {100, 250});
    ExpectPoint(view.ViewRotation(), {45, 0, 0});
}

// A 100 x 150 box at the top left: the zoom doubles (the smaller of 400/100 and 300/150) and the box
// centre (50, 75) comes to the window centre (200, 150): a move of 150 right and 75 down, at 2 pixels
// per unit.
TEST_F(Navigator, ZoomWindow)
{
    view.MouseOption = kZoomWindow;
    view.ZoomWindowBoxEnabled = true;
    view.Press({0, 0}, true);
    EXPECT_TRUE(view.Move({100, 150}, kLeft));
    EXPECT_TRUE(view.BoxDragging());
    EXPECT_EQ(view.BoxCorner().x, 100);
    view.Release({100, 150}, kNone);
    EXPECT_FALSE(view.BoxDragging());
    EXPECT_EQ(view.UserZoom(), 2);
    ExpectPoint(view.ViewPan(), {75, 0, -37.5});

    struct Case {
        TPixel to;
        bool left;
    };
    for (const Case c : {Case{{10, 10}, true}, Case{{10, 80}, true}, Case{{90, 10}, true}, Case{{90, 80}, false}}) {
        view.RestartView();
        view.Press({10, 10}, c.left);
        view.Move(c.to, kLeft);
        view.Release(c.to, kNone);
        EXPECT_EQ(view.UserZoom(), 1);
        ExpectPoint(view.ViewPan(), {0, 0, 0});
    }
}

// However far the user zooms, the zoom stays within its bounds and the view stays finite.
TEST_F(Navigator, ZoomStaysBounded)
{
    for (int i = 0; i < 200; ++i)
        view.Zooming(0.7071135624381276);
    EXPECT_EQ(view.UserZoom(), TViewNavigator::kMinZoom);
    for (int i = 0; i < 200; ++i)
        view.Zooming(1.4142);
    EXPECT_EQ(view.UserZoom(), TViewNavigator::kMaxZoom);
    view.MouseOption = kZoomWindow;
    view.ZoomWindowBoxEnabled = true;
    view.Press({0, 0}, true);
    view.Release({1, 1}, kNone);
    EXPECT_EQ(view.UserZoom(), TViewNavigator::kMaxZoom);
    view.SaveViewMatrix();
    for (double value : view.SavedViewMatrix().m)
        EXPECT_TRUE(std::isfinite(value));
}

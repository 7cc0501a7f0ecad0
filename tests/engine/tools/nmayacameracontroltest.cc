//------------------------------------------------------------------------------
//  tests/engine/tools/nmayacameracontroltest.cc
//------------------------------------------------------------------------------
#include "tools/nmayacameracontrol.h"

#include <gtest/gtest.h>

namespace
{
void
ExpectNear(const vector3& actual, const vector3& expected, float tolerance)
{
    // Each axis is compared on its own, and a tolerance of 0 demands equal values.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// a control at a distance, settled through a pending distance
nMayaCameraControl
AtDistance(float distance)
{
    // Update takes over the pending distance and rebuilds the view matrix from it, so callers get
    // a control whose matrix already matches its distance.
    nMayaCameraControl control;
    control.pendingViewerDistance = distance;
    control.Update();
    return control;
}
} // namespace

TEST(MayaCameraControlTest, NewControlLooksFromTheDefaultEyeAtTheOrigin)
{
    nMayaCameraControl control;
    // The eye (9, 9, 9) lies 9 * sqrt(3) = 15.588457 from the origin; rho is pi / 4, and theta is
    // negative for an eye above the center.
    EXPECT_NEAR(control.viewerDistance, 15.588457f, 1e-5f);
    EXPECT_NEAR(control.angles.theta, -0.6154797f, 1e-6f);
    EXPECT_NEAR(control.angles.rho, 0.7853982f, 1e-6f);
    ExpectNear(control.viewMatrix.GetPosition(), vector3(9.0f, 9.0f, 9.0f), 1e-4f);
    // the z axis points from the center to the eye
    ExpectNear(control.viewMatrix.GetZAxis(), vector3(0.57735f, 0.57735f, 0.57735f), 1e-5f);
}

TEST(MayaCameraControlTest, ResetPutsTheEyeAtTheDefaultEyeOnEitherSideOfTheCenter)
{
    // eyes below the center would be mirrored above it if theta were negated for them
    const vector3 eyes[] = { vector3(0.0f, 5.0f, 5.0f), vector3(0.0f, -5.0f, 5.0f), vector3(-3.0f, -4.0f, -12.0f),
                             vector3(2.0f, -1.0f, -2.0f) };
    for (const vector3& eye : eyes)
    {
        nMayaCameraControl control;
        control.defaultCenterOfInterest = vector3(1.0f, 2.0f, 3.0f);
        // The listed eyes are offsets from the center, so a Reset that measured its angles from
        // the origin would fail here.
        control.defaultEyePos = eye + control.defaultCenterOfInterest;
        control.Reset();
        ExpectNear(control.viewMatrix.GetPosition(), control.defaultEyePos, 1e-4f);
        ExpectNear(control.centerOfInterest, control.defaultCenterOfInterest, 0.0f);
    }
}

TEST(MayaCameraControlTest, PanAndZoomStepsFollowTheDistance)
{
    struct Case
    {
        float distance;
        bool fly;
        float panStep;
        float zoomStep;
    };
    // At distance 100 the steps are 0.08 and 0.25 of the distance, 8 and 25. At 0.5 those ratios
    // would give 0.04 and 0.125, but the steps stop at the minimums 0.08 and 0.5. Flying pans by a
    // fixed 0.5.
    const Case cases[] = { { 0.5f, false, 0.08f, 0.5f }, { 100.0f, false, 8.0f, 25.0f }, { 100.0f, true, 0.5f, 25.0f } };
    for (const Case& c : cases)
    {
        nMayaCameraControl panned = AtDistance(c.distance);
        panned.flyMode = c.fly;
        // In fly mode the center is expected to start from the eye, because flying brings the
        // viewer distance to 0. Both vectors are read before Update changes them.
        const vector3 before = panned.flyMode ? panned.viewMatrix.GetPosition() : panned.centerOfInterest;
        const vector3 xAxis = panned.viewMatrix.GetXAxis();
        panned.panButton = true;
        panned.mouseMovement = vector2(-1.0f, 0.0f);
        panned.Update();
        ExpectNear(panned.centerOfInterest, before + xAxis * c.panStep, 1e-4f);

        if (c.fly) continue;
        // the zoom drag takes -x - y of the movement
        nMayaCameraControl zoomed = AtDistance(c.distance);
        zoomed.zoomButton = true;
        zoomed.mouseMovement = vector2(1.0f, 2.0f);
        zoomed.Update();
        // The movement (1, 2) counts as -3 steps: 100 becomes 25, and 0.5 becomes -1, since a drag
        // may carry the distance below zero within one Update.
        EXPECT_FLOAT_EQ(zoomed.viewerDistance, c.distance - 3.0f * c.zoomStep) << c.distance;
    }
}

TEST(MayaCameraControlTest, PendingDistanceWinsOverTheZoomDragOnce)
{
    nMayaCameraControl control;
    control.zoomButton = true;
    control.mouseMovement = vector2(3.0f, 3.0f);
    // The button and movement stay set through both updates. The first takes only the pending 20
    // and puts back -1, which means nothing is pending; the second applies the drag, -6 steps of
    // 20 * 0.25 = 5, and ends at -10.
    control.pendingViewerDistance = 20.0f;
    control.Update();
    EXPECT_EQ(control.viewerDistance, 20.0f);
    EXPECT_EQ(control.pendingViewerDistance, -1.0f);
    control.Update();
    EXPECT_FLOAT_EQ(control.viewerDistance, 20.0f - 6.0f * 5.0f);
}

TEST(MayaCameraControlTest, ZoomingPastTheCenterMovesTheCenterToTheEye)
{
    nMayaCameraControl control = AtDistance(0.25f);
    // One zoom-in step at this distance is the minimum 0.5, so 0.25 becomes -0.25 and the eye
    // passes the center.
    control.zoomInButton = true;
    control.Update();
    EXPECT_FLOAT_EQ(control.viewerDistance, -0.25f);
    const vector3 eye = control.viewMatrix.GetPosition();
    // With the button released, the next Update only resolves the negative distance: the center
    // moves to the eye and the distance becomes 0, so the view does not jump.
    control.zoomInButton = false;
    control.Update();
    EXPECT_EQ(control.viewerDistance, 0.0f);
    ExpectNear(control.centerOfInterest, eye, 1e-6f);
    ExpectNear(control.viewMatrix.GetPosition(), eye, 1e-6f);
}

TEST(MayaCameraControlTest, OrbitTurnsByAQuarterRadianPerUnitAndFlyTogglesEveryUpdate)
{
    nMayaCameraControl control;
    const polar2 start = control.angles;
    control.orbitButton = true;
    control.mouseMovement = vector2(4.0f, 0.0f);
    control.Update();
    EXPECT_NEAR(control.angles.rho, start.rho - 1.0f, 1e-6f);
    control.mouseMovement = vector2(0.0f, 4.0f);
    control.Update();
    // Four units turn by one radian. Theta goes from about -0.615 to -1.615, beyond -pi / 2, so
    // the orbit is not clamped at the pole.
    EXPECT_NEAR(control.angles.theta, start.theta - 1.0f, 1e-6f);

    control.orbitButton = false;
    control.toggleFlyButton = true;
    control.Update();
    EXPECT_TRUE(control.flyMode);
    EXPECT_EQ(control.viewerDistance, 0.0f);
    // Update leaves toggleFlyButton set, so a button still held flips the mode back; resetButton,
    // in contrast, is cleared by Update.
    control.Update();
    EXPECT_FALSE(control.flyMode);
    EXPECT_TRUE(control.toggleFlyButton);
}

TEST(MayaCameraControlTest, ResetButtonRestoresTheDefaultsAndClearsItself)
{
    nMayaCameraControl control = AtDistance(3.0f);
    // Distance and angles both differ from the defaults here, so the checks below hold only if the
    // reset restores both.
    control.angles = polar2(0.1f, 0.2f);
    control.resetButton = true;
    control.Update();
    EXPECT_FALSE(control.resetButton);
    EXPECT_NEAR(control.viewerDistance, 15.588457f, 1e-5f);
    ExpectNear(control.viewMatrix.GetPosition(), vector3(9.0f, 9.0f, 9.0f), 1e-4f);
}

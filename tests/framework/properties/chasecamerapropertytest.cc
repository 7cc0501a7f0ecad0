//------------------------------------------------------------------------------
//  tests/framework/properties/chasecamerapropertytest.cc
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "message/cameramessages.h"
#include "properties/chasecameraproperty.h"

namespace
{
// The stops of -30 and 30 degrees from the attributes below, in radians, the unit in which the
// camera keeps its angles.
const float LowStop = -0.5235988f;
const float HighStop = 0.5235988f;

// Chase makes the entity, Orbit and Distance steer it by message, and the tests read the angles
// and distance from the property. The camera itself moves in OnRender, and only while the entity
// has the camera focus.
class ChaseCameraTest : public PropsTest::PropsFixture
{
protected:
    /// a chase camera entity at a transform with the default attributes
    Ptr<Game::Entity> Chase(const matrix44& transform = matrix44())
    {
        this->chase = Properties::ChaseCameraProperty::Create();
        // Units are mixed: the two stops are in degrees, while CameraDefaultTheta is already in
        // radians. CameraFocus is false, so a test that needs the focus has to ask the focus
        // manager for it.
        return this->MakeEntity({ this->chase },
            { Attr::Attribute(Attr::AttrId(nString("CameraFocus")), false),
              Attr::Attribute(Attr::AttrId(nString("CameraDistance")), 7.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraMinDistance")), 1.5f),
              Attr::Attribute(Attr::AttrId(nString("CameraMaxDistance")), 15.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraOffset")), vector3(0.0f, 1.5f, 0.0f)),
              Attr::Attribute(Attr::AttrId(nString("CameraLowStop")), -30.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraHighStop")), 30.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraAngularVelocity")), 6.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraDistanceStep")), 1.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraLinearGain")), -10.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraAngularGain")), -15.0f),
              Attr::Attribute(Attr::AttrId(nString("CameraDefaultTheta")), -0.34906587f) },
            transform);
    }
    /// send an orbit message
    static void Orbit(Game::Entity* entity, float h, float v)
    {
        // The values are rates, not angles: the property multiplies them by CameraAngularVelocity
        // and the input frame time, so they have no effect until input time has advanced.
        Ptr<Message::CameraOrbit> orbit = Message::CameraOrbit::Create();
        orbit->SetHorizontal(h);
        orbit->SetVertical(v);
        entity->GetDispatcher()->HandleMessage(orbit);
    }
    /// send a distance message
    static void Distance(Game::Entity* entity, float step)
    {
        Ptr<Message::CameraDistance> msg = Message::CameraDistance::Create();
        // The change is relative and may be negative. With a CameraDistanceStep of 1 it equals the
        // change in distance.
        msg->SetDistanceChange(step);
        entity->GetDispatcher()->HandleMessage(msg);
    }

    Ptr<Properties::ChaseCameraProperty> chase;
};

TEST_F(ChaseCameraTest, ActivationSetsTheDefaultThetaAsStoredAndTheDistance)
{
    this->Chase();
    // Compared exactly: the attribute is taken as it is, with no conversion from degrees as the
    // stops have.
    EXPECT_EQ(this->chase->GetCameraAngles().theta, -0.34906587f);
    EXPECT_EQ(this->chase->GetCameraDistance(), 7.0f);
}

TEST_F(ChaseCameraTest, OrbitsByTheInputFrameTimeWithinTheStops)
{
    Ptr<Game::Entity> entity = this->Chase();
    this->AdvanceInputTime(0.1);
    Orbit(entity, 0.5f, 0.25f);
    // Rate times angular velocity times frame time: 0.5 * 6 * 0.1 = 0.3. The vertical part is 0.25
    // * 6 * 0.1 = 0.15, added to the default theta.
    EXPECT_NEAR(this->chase->GetCameraAngles().rho, 0.3f, 1e-6f);
    EXPECT_NEAR(this->chase->GetCameraAngles().theta, -0.34906587f + 0.15f, 1e-6f);
    for (float v : { 1000.0f, -1000.0f })
    {
        // Each call asks for 1000 * 6 * 0.1 = 600 radians, far past either stop, so theta ends
        // exactly on the stop for the sign of v.
        Orbit(entity, 1000.0f, v);
        EXPECT_FLOAT_EQ(this->chase->GetCameraAngles().theta, v > 0 ? HighStop : LowStop);
    }
    // rho is not wrapped
    EXPECT_GT(this->chase->GetCameraAngles().rho, 1000.0f);
}

TEST_F(ChaseCameraTest, APausedInputTimeSourceChangesNothing)
{
    Ptr<Game::Entity> entity = this->Chase();
    // Time is advanced before the pause, so it is the pause that stops the orbit and not a frame
    // time that was zero from the start.
    this->AdvanceInputTime(0.1);
    this->inputTime->Pause();
    Orbit(entity, 3.0f, 3.0f);
    EXPECT_EQ(this->chase->GetCameraAngles().rho, 0.0f);
    EXPECT_EQ(this->chase->GetCameraAngles().theta, -0.34906587f);
    this->inputTime->Continue();
}

TEST_F(ChaseCameraTest, DistanceStepsAreClampedAndResetRestoresTheDefaults)
{
    Ptr<Game::Entity> entity = this->Chase();
    Distance(entity, 100.0f);
    EXPECT_EQ(this->chase->GetCameraDistance(), 15.0f);
    // The clamped value is what gets stored: 15 - 100 stops at 1.5, and the next step of 2 gives
    // 3.5 with no leftover from the overshoot.
    Distance(entity, -100.0f);
    EXPECT_EQ(this->chase->GetCameraDistance(), 1.5f);
    Distance(entity, 2.0f);
    EXPECT_EQ(this->chase->GetCameraDistance(), 3.5f);
    Ptr<Message::CameraReset> reset = Message::CameraReset::Create();
    entity->GetDispatcher()->HandleMessage(reset);
    // Back to CameraDistance, not to either limit.
    EXPECT_EQ(this->chase->GetCameraDistance(), 7.0f);
}

TEST_F(ChaseCameraTest, ACameraAtTheOriginJumpsToTheGoalsAndOtherwiseApproachesThem)
{
    Ptr<Game::Entity> entity = this->Chase();
    this->focusManager->SetCameraFocusEntity(entity);
    this->focusManager->OnFrame();
    // theta 0 and rho 0: the look-at point above the entity, the eye 7 behind it on +z
    this->AdvanceInputTime(0.1);
    // Solves rate * 6 * 0.1 = 0.34906587 for the rate, about 0.58, which lifts theta from its
    // default to 0 and makes the expected positions easy to state.
    this->chase->OrbitCamera(0.0f, 0.34906587f / (6.0f * 0.1f));
    EXPECT_NEAR(this->chase->GetCameraAngles().theta, 0.0f, 1e-6f);

    // An identity transform puts the camera at the origin, the case in which it jumps to its goals
    // in one frame instead of easing in.
    this->camera->SetTransform(matrix44());
    entity->OnRender();
    // The look-at goal is the entity's position plus CameraOffset. The eye goal is that point
    // moved back by the distance of 7 along z.
    EXPECT_TRUE(this->chase->GetLookatLoop().GetGoal().IsEqual(vector3(0.0f, 1.5f, 0.0f), 1e-5f));
    EXPECT_TRUE(this->chase->GetPositionLoop().GetGoal().IsEqual(vector3(0.0f, 1.5f, 7.0f), 1e-5f));
    EXPECT_TRUE(this->camera->GetTransform().GetPosition().IsEqual(vector3(0.0f, 1.5f, 7.0f), 1e-4f));
    // the camera looks along -z toward the look-at point
    EXPECT_TRUE(this->camera->GetTransform().GetZAxis().IsEqual(vector3(0.0f, 0.0f, 1.0f), 1e-4f));

    // a camera elsewhere moves toward the goal over several frames
    this->camera->SetTransform(At(vector3(0.0f, 1.5f, 20.0f)));
    // The camera was just placed by hand, so the focus is dropped and taken again before the next
    // frame.
    this->focusManager->SetCameraFocusEntity(nullptr);
    this->focusManager->SetCameraFocusEntity(entity);
    // One short frame, so the camera gets only part of the way: z must end strictly between its
    // start at 20 and the goal at 7.
    this->AdvanceInputTime(1.0 / 60.0);
    entity->OnRender();
    const float z = this->camera->GetTransform().GetPosition().z;
    EXPECT_LT(z, 20.0f);
    EXPECT_GT(z, 7.0f);
}

TEST_F(ChaseCameraTest, WithoutFocusTheCameraIsNotMovedButMessagesStillCount)
{
    Ptr<Game::Entity> entity = this->Chase();
    // A place away from the origin, so that any move by OnRender would break the exact comparison
    // below.
    this->camera->SetTransform(At(vector3(1, 2, 3)));
    entity->OnRender();
    EXPECT_EQ(this->camera->GetTransform(), At(vector3(1, 2, 3)));
    // Steering does not depend on the focus: 7 + 1 = 8 is stored even though the camera is not
    // driven.
    Distance(entity, 1.0f);
    EXPECT_EQ(this->chase->GetCameraDistance(), 8.0f);
}
} // namespace

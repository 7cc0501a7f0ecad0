//------------------------------------------------------------------------------
//  towercamerapropertytest.cc
//
//  The tower camera on the stock properties' world: no focus at start, the
//  glide from the current camera to the place behind the tower, the yaw
//  orbit and the turn with the tower's heading.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "foundation/factory.h"
#include "framework/properties/propsfixture.h"
#include "managers/focusmanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "properties/towercameraproperty.h"
#include "properties/towersettransform.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
// A quarter turn in radians. RotateY by this angle takes +z to +x, which keeps the expected
// vectors below on the axes.
const float HalfPi = std::numbers::pi_v<float> / 2.0f;

// The expected goals follow from the tower's attributes: the position goal is the tower's position
// plus offset plus camera position, and the look-at goal adds the look-at direction to that. For
// the default tower this is (10, 0, 10) + (0, 5, 0) + (0, 1, -4) = (10, 6, 6), and with (0, 0, 10)
// added (10, 6, 16).
class TowerCameraTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->tower = this->Tower(At(vector3(10, 0, 10)), -10.0f);
    }
    void TearDown() override
    {
        // The test's reference is dropped before the base fixture takes the world down.
        this->tower = nullptr;
        PropsFixture::TearDown();
    }
    /// a started tower at a transform whose camera asks for the focus, both gains the same
    Ptr<Game::Entity> Tower(const matrix44& transform, float gain)
    {
        // CameraFocus is set and the look-at direction left at zero on purpose: the start has to
        // clear the one and fill in the other, and a test checks both.
        Ptr<Game::Entity> entity = this->MakeEntity(
            { Properties::TowerCameraProperty::Create() },
            { Attr::Attribute(Attr::CameraFocus, true), Attr::Attribute(Attr::TowerCameraOffset, vector3(0, 5, 0)),
              Attr::Attribute(Attr::TowerCameraPosition, vector3(0, 1, -4)),
              Attr::Attribute(Attr::TowerCameraLookatDirection, vector3()),
              Attr::Attribute(Attr::TowerCameraShake, vector3(0.1f, 0.2f, 0.3f)),
              Attr::Attribute(Attr::CameraLinearGain, gain), Attr::Attribute(Attr::CameraAngularGain, gain) },
            transform);
        entity->OnStart();
        return entity;
    }
    Properties::TowerCameraProperty* CameraOf(Game::Entity* entity) const
    {
        return static_cast<Properties::TowerCameraProperty*>(
            entity->FindProperty(Properties::TowerCameraProperty::RTTI));
    }
    void Focus(Game::Entity* entity)
    {
        // A request followed by the focus manager's frame, which carries it out. Without the
        // second call the loops would not start.
        this->focusManager->SetCameraFocusEntity(entity);
        this->focusManager->OnFrame();
    }
    /// rendered frames of a length each
    void Frames(int count, double seconds)
    {
        for (int i = 0; i < count; i++)
        {
            // The time is moved before the entities run. A length of 0 is allowed and runs a frame
            // without moving the loops.
            this->AdvanceInputTime(seconds);
            this->entityManager->OnFrame();
        }
    }
    void Orbit(float horizontal, float vertical)
    {
        // The message goes straight to the default tower, whichever entity has the focus.
        Ptr<Message::CameraOrbit> msg = Message::CameraOrbit::Create();
        msg->SetHorizontal(horizontal);
        msg->SetVertical(vertical);
        this->tower->GetDispatcher()->HandleMessage(msg);
    }
    vector3 Vector(const Attr::AttributeDefinition<vector3>& id) const
    {
        return this->tower->GetVector3(id);
    }
    // For values that went through a rotation or a loop and carry rounding errors.
    static bool Near(const vector3& a, const vector3& b)
    {
        return a.IsEqual(b, 1e-4f);
    }
    // A tolerance of zero, for values that must be taken over unchanged rather than calculated.
    static bool Same(const vector3& a, const vector3& b)
    {
        return a.IsEqual(b, 0.0f);
    }

    Ptr<Game::Entity> tower;
};

TEST_F(TowerCameraTest, TheFactoryMakesItByNameAsACameraProperty)
{
    Ptr<Foundation::RefCounted> made = Foundation::Factory::Instance()->Create("Properties::TowerCameraProperty");
    ASSERT_TRUE(made->IsA(Properties::TowerCameraProperty::RTTI));
    // Compares the direct parent, which is stricter than IsA: a class in between would fail here.
    EXPECT_EQ(Properties::TowerCameraProperty::RTTI.GetParent(), &Properties::CameraProperty::RTTI);
}

TEST_F(TowerCameraTest, StartTakesNoFocusAndSetsTheLookAtDirectionAndShake)
{
    matrix44 heading;
    heading.RotateY(HalfPi);
    // A second tower beside the default one, with its heading along +x, so the look-at direction
    // must be 10 units along its own z axis and not along the world's.
    Ptr<Game::Entity> turned = this->Tower(heading, -1.0f);
    EXPECT_TRUE(Near(turned->GetVector3(Attr::TowerCameraLookatDirection), vector3(10, 0, 0)));
    EXPECT_FALSE(turned->GetBool(Attr::CameraFocus));
    EXPECT_FALSE(this->tower->GetBool(Attr::CameraFocus));
    // If a tower had asked for the focus during its start, this frame would grant it and the check
    // below would find an entity.
    this->focusManager->OnFrame();
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), nullptr);
    EXPECT_TRUE(Same(this->CameraOf(turned)->GetShakeVector(), vector3(0.1f, 0.2f, 0.3f)));
}

TEST_F(TowerCameraTest, TheCameraGlidesFromWhereItWasToItsPlaceBehindTheTower)
{
    // Must come before the focus, because the loops take the camera's transform at that moment as
    // their starting state.
    this->camera->SetTransform(At(vector3(0, 2, 0)));
    this->Focus(this->tower);
    EXPECT_TRUE(this->tower->GetBool(Attr::CameraFocus));
    const Properties::TowerCameraProperty* property = this->CameraOf(this->tower);
    EXPECT_TRUE(Same(property->GetPositionLoop().GetState(), vector3(0, 2, 0)));
    // A camera looks along its negative z axis, so the starting look-at point lies 10 units in
    // front of (0, 2, 0), at z -10.
    EXPECT_TRUE(Same(property->GetLookAtLoop().GetState(), vector3(0, 2, -10)));
    EXPECT_TRUE(Near(property->GetPositionLoop().GetGoal(), vector3(10, 6, 6)));
    EXPECT_TRUE(Near(property->GetLookAtLoop().GetGoal(), vector3(10, 6, 16)));

    // One short frame shows that the camera glides: x must have left 0 but not yet be near 10.
    this->Frames(1, 0.05);
    const vector3 between = this->camera->GetTransform().GetPosition();
    EXPECT_GT(between.x, 0.5f);
    EXPECT_LT(between.x, 9.5f);
    // Two more seconds, enough at gain -10 for both loops to settle at their goals.
    this->Frames(8, 0.25);
    // within the loop's float resolution: a step of gain × 0.0001 × error stalls below half a unit in the last place
    EXPECT_TRUE(this->camera->GetTransform().GetPosition().IsEqual(vector3(10, 6, 6), 1e-3f));
    // looking along +z: the camera's z axis points back
    EXPECT_TRUE(Near(this->camera->GetTransform().GetZAxis(), vector3(0, 0, -1)));
}

TEST_F(TowerCameraTest, GainZeroKeepsTheCameraWhereItWasWhenTheTowerTookTheFocus)
{
    // With gain 0 the loops get their goals like any other but never move toward them, so the
    // camera must stay at their starting state.
    Ptr<Game::Entity> still = this->Tower(At(vector3(10, 0, 10)), 0.0f);
    matrix44 view;
    // The rotation makes the test cover the heading too: it has to survive being turned into a
    // look-at point and back.
    view.RotateY(0.5f);
    view.Translate(vector3(3, 4, 5));
    this->camera->SetTransform(view);
    this->Focus(still);
    this->Frames(4, 0.25);
    EXPECT_TRUE(Near(this->camera->GetTransform().GetPosition(), view.GetPosition()));
    // The z axis gives the viewing direction, the x axis below shows that the camera has not
    // rolled about it.
    EXPECT_TRUE(Near(this->camera->GetTransform().GetZAxis(), view.GetZAxis()));
    EXPECT_TRUE(Near(this->camera->GetTransform().GetXAxis(), view.GetXAxis()));
}

TEST_F(TowerCameraTest, AFocusChangeRestartsTheLoopsFromTheCurrentCamera)
{
    Ptr<Game::Entity> other = this->Tower(At(vector3(-10, 0, -10)), -10.0f);
    this->Focus(this->tower);
    this->Frames(1, 0.05);
    this->Focus(other);
    // Read before the focus goes back, as this is the state the tower's loop must start from.
    const vector3 here = this->camera->GetTransform().GetPosition();
    this->Focus(this->tower);
    EXPECT_TRUE(Same(this->CameraOf(this->tower)->GetPositionLoop().GetState(), here));
    // A frame of zero length moves the camera to the loop's state without advancing it, so a jump
    // at the change of focus would show here.
    this->Frames(1, 0.0);
    EXPECT_TRUE(Near(this->camera->GetTransform().GetPosition(), here)) << "no jump";
}

TEST_F(TowerCameraTest, OrbitTurnsTheCameraVectorsByTheYawStepOnly)
{
    this->Focus(this->tower);
    // Only the vertical part is set. It has no effect, so the vectors are compared exactly.
    this->Orbit(0.0f, 0.3f);
    EXPECT_TRUE(Same(this->Vector(Attr::TowerCameraPosition), vector3(0, 1, -4)));
    EXPECT_TRUE(Same(this->Vector(Attr::TowerCameraLookatDirection), vector3(0, 0, 10)));
    EXPECT_TRUE(Near(this->CameraOf(this->tower)->GetPositionLoop().GetGoal(), vector3(10, 6, 6)));

    // The quarter turn takes the camera position from 4 behind the tower, (0, 1, -4), to (-4, 1,
    // 0). The offset lies on the turning axis and stays as it is.
    this->Orbit(HalfPi, 0.3f);
    EXPECT_TRUE(Near(this->Vector(Attr::TowerCameraPosition), vector3(-4, 1, 0)));
    EXPECT_TRUE(Near(this->Vector(Attr::TowerCameraOffset), vector3(0, 5, 0)));
    EXPECT_TRUE(Near(this->Vector(Attr::TowerCameraLookatDirection), vector3(10, 0, 0)));
    // (10, 0, 10) + (0, 5, 0) + (-4, 1, 0) = (6, 6, 10). The goals follow within the message,
    // before any frame has run.
    EXPECT_TRUE(Near(this->CameraOf(this->tower)->GetPositionLoop().GetGoal(), vector3(6, 6, 10)));
    EXPECT_TRUE(Near(this->CameraOf(this->tower)->GetLookAtLoop().GetGoal(), vector3(16, 6, 10)));
}

TEST_F(TowerCameraTest, TurningTheTowerTurnsTheVectorsWithItButLeavesTheGoals)
{
    this->Focus(this->tower);
    const vector3 goal = this->CameraOf(this->tower)->GetPositionLoop().GetGoal();
    // In the second round the entity's transform already equals the one in the message. A turn
    // taken from the difference of the two would then be zero, so the vectors would stay behind.
    for (bool movedFirst : { false, true })
    {
        // These are headings and not steps: from a quarter turn one way to a quarter turn the
        // other way is half a turn, and 0 brings the tower back for the next round.
        for (float angle : { HalfPi, -HalfPi, 0.0f })
        {
            Ptr<Message::TowerSetTransform> msg = Message::TowerSetTransform::Create();
            matrix44 m;
            m.RotateY(angle);
            // Translating after the rotation puts the tower at (10, 0, 10) whatever its heading,
            // so it turns on the spot.
            m.Translate(vector3(10, 0, 10));
            msg->SetTransform(m);
            // the tower property may have moved the entity before the move reaches the camera
            if (movedFirst)
            {
                this->tower->SetMatrix44(Attr::Transform, m);
            }
            this->tower->GetDispatcher()->HandleMessage(msg);
            // the look-at direction follows the tower's new z axis
            EXPECT_TRUE(Near(this->Vector(Attr::TowerCameraLookatDirection), m.GetZAxis() * 10.0f))
                << angle << (movedFirst ? " moved first" : "");
        }
    }
    // Compared exactly: a turn on the spot must not touch the goal at all, unlike an orbit, which
    // moves it at once.
    EXPECT_TRUE(Same(this->CameraOf(this->tower)->GetPositionLoop().GetGoal(), goal));
}
} // namespace

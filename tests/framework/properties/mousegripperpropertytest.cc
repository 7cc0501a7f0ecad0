//------------------------------------------------------------------------------
//  tests/framework/properties/mousegripperpropertytest.cc
//
//  The mouse gripper on a real physics level: gripping a body under the
//  mouse and dragging it, the grip breaking under a large joint force, the
//  Control key, gripping and releasing in one frame, a vanished body, and
//  letting go when the entity is deactivated before the level goes away.
//------------------------------------------------------------------------------
#include "mousefixture.h"
#include "gfx2/ngfxserver2.h"
#include "input2/key.h"
#include "physics/rigidbody.h"
#include "physics/server.h"
#include "properties/mousegripperproperty.h"

namespace
{
using Input2::InputEvent;
using Input2::Key;
using Input2::MouseButton;

/// the length of one physics step of the frames here
const double Step = 0.02;

class MouseGripperTest : public PropsTest::MouseFixture
{
protected:
    void SetUp() override
    {
        MouseFixture::SetUp();
        this->gripper = Properties::MouseGripperProperty::Create();
        this->gripperEntity = this->MakeEntity({ this->gripper },
            { Attr::Attribute(Attr::AttrId("MaxDistance"), 20.0f), Attr::Attribute(Attr::AttrId("Enabled"), true) });
        this->body = MakeSphereBody(nGfxServer2::Instance()->ComputeWorldMouseRay(Centre, 5.0f).End(), 0.3f);
        this->bodyEntity = this->AttachBodyEntity({ this->body });
        // the first frame reads the mouse position, the second finds the body under it
        this->Frame({}, Step);
        this->Frame({}, Step);
    }

    void TearDown() override
    {
        this->body = nullptr;
        this->bodyEntity = nullptr;
        this->gripperEntity = nullptr;
        this->gripper = nullptr;
        MouseFixture::TearDown();
    }

    /// the number of joints on the body's ODE body
    int BodyJoints() const
    {
        return dBodyGetNumJoints(this->body->GetOdeBodyId());
    }

    /// frames with the left button held while the mouse moves to a screen position
    void Drag(const vector2& to, int frames)
    {
        for (int i = 0; i < frames; i++)
        {
            this->Frame({ MoveTo(to) }, Step);
        }
    }

    Ptr<Properties::MouseGripperProperty> gripper;
    Ptr<Game::Entity> gripperEntity;
    Ptr<Physics::RigidBody> body;
    Ptr<Physics::Entity> bodyEntity;
};

TEST_F(MouseGripperTest, GripsTheBodyUnderTheMouseAndDragsItAlongTheMouseRay)
{
    EXPECT_EQ(this->gripper->GetContact().GetRigidBodyId(), this->body->GetUniqueId());
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton) }, Step);
    ASSERT_FALSE(this->gripper->IsReleased());
    EXPECT_EQ(this->BodyJoints(), 2);

    const vector2 right(0.7f, 0.5f);
    this->Drag(right, 150);
    ASSERT_FALSE(this->gripper->IsReleased());
    // the grip point sits at the grip distance on the new mouse ray; the body hangs below it
    const vector3 goal = nGfxServer2::Instance()->ComputeWorldMouseRay(right, 4.7f).End();
    const vector3 pos = this->body->GetTransform().GetPosition();
    EXPECT_LT(vector3::Distance(pos, goal), 0.5f) << pos.x << " " << pos.y << " " << pos.z;

    this->Frame({ Button(InputEvent::ButtonUp, MouseButton::LeftButton, right) }, Step);
    EXPECT_TRUE(this->gripper->IsReleased());
    EXPECT_EQ(this->BodyJoints(), 0);
}

TEST_F(MouseGripperTest, ABodyHeldInPlaceBreaksTheGripOnceTheJointForceExceedsTheLimit)
{
    dJointID lock = dJointCreateFixed(this->physicsServer->GetOdeWorldId(), nullptr);
    dJointAttach(lock, this->body->GetOdeBodyId(), nullptr);
    dJointSetFixed(lock);
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton) }, Step);
    ASSERT_FALSE(this->gripper->IsReleased());
    this->Drag(vector2(0.9f, 0.5f), 20);
    EXPECT_TRUE(this->gripper->IsReleased());
    EXPECT_EQ(this->BodyJoints(), 1);
    dJointDestroy(lock);
}

TEST_F(MouseGripperTest, NothingIsHeldWithControlOrWhenTheButtonGoesUpInTheSameFrame)
{
    this->Frame({ Event(InputEvent::KeyDown, Key::LeftControl), Button(InputEvent::ButtonDown, MouseButton::LeftButton) },
                Step);
    EXPECT_TRUE(this->gripper->IsReleased());
    this->Frame({ Event(InputEvent::KeyUp, Key::LeftControl), Button(InputEvent::ButtonUp, MouseButton::LeftButton) },
                Step);

    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton),
                  Button(InputEvent::ButtonUp, MouseButton::LeftButton) },
                Step);
    EXPECT_TRUE(this->gripper->IsReleased());
    EXPECT_EQ(this->BodyJoints(), 0);
}

TEST_F(MouseGripperTest, TheRightButtonAndTheLossOfTheBodyReleaseTheGrip)
{
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton) }, Step);
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::RightButton) }, Step);
    EXPECT_TRUE(this->gripper->IsReleased());

    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton) }, Step);
    ASSERT_FALSE(this->gripper->IsReleased());
    this->level->RemoveEntity(this->bodyEntity);
    this->Frame({}, Step);
    EXPECT_TRUE(this->gripper->IsReleased());
    EXPECT_EQ(this->gripper->GetContact().GetRigidBodyId(), 0);
}

// a gripper deactivated while holding used to leave the body hanging on the dummy body and
// destroy objects of an already destroyed world on its next release
TEST_F(MouseGripperTest, DeactivationWhileHoldingLetsGoBeforeTheLevelGoesAway)
{
    this->Frame({ Button(InputEvent::ButtonDown, MouseButton::LeftButton) }, Step);
    ASSERT_FALSE(this->gripper->IsReleased());
    this->Remove(this->gripperEntity);
    EXPECT_TRUE(this->gripper->IsReleased());
    EXPECT_EQ(this->BodyJoints(), 0);

    this->level->RemoveEntity(this->bodyEntity);
    this->physicsServer->SetLevel(Physics::Level::Create());
    this->gripperEntity = nullptr;
    this->gripper = nullptr;
}
} // namespace

//------------------------------------------------------------------------------
//  tests/framework/properties/stategraphicspropertytest.cc
//
//  An entity with a state property, a state graphics property and, in some
//  cases, a state physics property: the shown group follows the state, the
//  visibility messages, the state physics composite follows the state, and
//  the graphics follow the state physics.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "graphics/entity.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "physics/stateentity.h"
#include "properties/stategraphicsproperty.h"
#include "properties/statephysicsproperty.h"
#include "properties/stateproperty.h"

#include <gtest/gtest.h>

namespace
{
using Properties::StateGraphicsProperty;
using Properties::StatePhysicsProperty;
using Properties::StateProperty;

// Checks which door graphics are shown as an entity changes state, and that physics and graphics
// stay in step. Setup builds a door node with one flagged child per state and writes this physics
// file, whose composites carry the same names as those nodes, since the state name selects both.
// Each test calls Make once, then drives the entity through messages and reads the result from the
// property objects kept in the fixture. Teardown removes the entity before the door resource is
// given up.
const char* const DoorFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="closed" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="leaf" numShapes="1"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
    </Composite>
    <Composite name="open" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="leaf" numShapes="1"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
    </Composite>
</Physics>
)";

class StateGraphicsPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->Node("door");
        this->Node("door/model");
        for (const char* state : { "open", "closed" })
        {
            // The flag marks the node as a state object, and the node's name becomes the state
            // name. Creation order does not decide the result: open is made first, yet closed is
            // listed first.
            this->Node((std::string("door/model/") + state).c_str())->SetIntAttr("olStateObject", 1);
        }
        this->WritePhysics("door", DoorFile);
        // the nodes exist only in memory: hold the resource while entities load parts of it
        this->held = Graphics::ResourceManager::Instance()->LoadResource("test/door");
    }
    void TearDown() override
    {
        // Make may not have run, in which case there is no entity to remove.
        if (this->entity.isvalid())
        {
            this->Remove(this->entity);
        }
        Graphics::ResourceManager::Instance()->UnloadResource(this->held);
        this->held = nullptr;
        PropsFixture::TearDown();
    }
    /// a loaded door entity at x = 2 in a state; with a state physics property when physics is not null
    void Make(const char* state, const char* physics)
    {
        this->graphics = StateGraphicsProperty::Create();
        this->physicsProperty = StatePhysicsProperty::Create();
        Ptr<StateProperty> states = StateProperty::Create();
        // The named list keeps its array alive until Make returns, so either call below can read
        // it. StateBaseTransformSet is true, so the base transform given here counts as already
        // stored; it matches the entity's own x = 2.
        const std::initializer_list<Attr::Attribute> attrs = {
            Attr::Attribute(Attr::AttrId(nString("State")), nString(state)),
            Attr::Attribute(Attr::AttrId(nString("StateBaseTransform")), At(vector3(2, 0, 0))),
            Attr::Attribute(Attr::AttrId(nString("StateBaseTransformSet")), true),
            Attr::Attribute(Attr::AttrId(nString("EntityTriggerRadius")), 0.0f),
            Attr::Attribute(Attr::AttrId(nString("Graphics")), nString("test/door")),
            Attr::Attribute(Attr::AttrId(nString("Physics")), nString(physics ? physics : "")),
            Attr::Attribute(Attr::AttrId(nString("PhysicCategory")), nString("")),
            Attr::Attribute(Attr::AttrId(nString("VelocityVector")), vector3()) };
        // The choice rests on the pointer, not on the text: a non-null name attaches the state
        // physics property, ahead of the state and graphics properties.
        this->entity = physics ? this->MakeEntity({ this->physicsProperty, states, this->graphics }, attrs, At(vector3(2, 0, 0)))
                               : this->MakeEntity({ states, this->graphics }, attrs, At(vector3(2, 0, 0)));
        this->entity->OnLoad();
        this->entity->OnStart();
    }
    void Send(Message::Msg* msg)
    {
        Ptr<Message::Msg> hold = msg;
        this->entity->GetDispatcher()->HandleMessage(msg);
    }
    void Switch(const char* state)
    {
        Ptr<Message::SwitchActiveState> msg = Message::SwitchActiveState::Create();
        msg->SetStateName(state);
        this->Send(msg);
    }
    /// "c" and "o" for the shown entities of closed and open
    std::string Shown()
    {
        std::string shown;
        // Index 0 needs each state to have at least one graphics entity. Closed is tested first,
        // so both groups showing reads "co", never "oc".
        shown += this->graphics->GetStateGraphicsEntities("closed")[0]->IsActive() ? "c" : "";
        shown += this->graphics->GetStateGraphicsEntities("open")[0]->IsActive() ? "o" : "";
        return shown;
    }

    Ptr<Graphics::Resource> held;
    Ptr<StateGraphicsProperty> graphics;
    Ptr<StatePhysicsProperty> physicsProperty;
    Ptr<Game::Entity> entity;
};

TEST_F(StateGraphicsPropertyTest, OnlyTheActiveStatesGraphicsAreInTheLevel)
{
    this->Make("open", nullptr);
    EXPECT_EQ(this->graphics->GetActiveState(), "open");
    EXPECT_EQ(this->Shown(), "o");
    this->Switch("closed");
    EXPECT_EQ(this->Shown(), "c");

    Ptr<Message::GfxGetGraphicsEntities> ask = Message::GfxGetGraphicsEntities::Create();
    this->Send(ask);
    ASSERT_EQ(ask->GetEntities().Size(), 2);
    EXPECT_EQ(ask->GetEntities()[0]->GetResourceName(), "test/door/model/closed") << "state names ascending";
    EXPECT_EQ(ask->GetEntities()[1]->GetResourceName(), "test/door/model/open");
    // A state name without a node yields an empty array rather than a failure.
    EXPECT_TRUE(this->graphics->GetStateGraphicsEntities("ajar").IsEmpty());
}

TEST_F(StateGraphicsPropertyTest, VisibilityShowsEveryStateOrNone)
{
    this->Make("closed", nullptr);
    Ptr<Message::GfxSetVisible> visible = Message::GfxSetVisible::Create();
    visible->SetVisible(false);
    this->Send(visible);
    EXPECT_EQ(this->Shown(), "");
    visible->SetVisible(true);
    this->Send(visible);
    // Showing again does not bring back just the active state closed: both groups become active.
    EXPECT_EQ(this->Shown(), "co");
    // Leaving closed deactivates its group while open is already active, so "co" becomes "o".
    this->Switch("open");
    EXPECT_EQ(this->Shown(), "o") << "the switch removes only the old state's group";
}

TEST_F(StateGraphicsPropertyTest, AnUnknownStateShowsTheSmallestName)
{
    this->Make("ajar", nullptr);
    // No node is called ajar, so the active state falls back to the first name in ascending order,
    // closed before open.
    EXPECT_EQ(this->graphics->GetActiveState(), "closed");
    EXPECT_EQ(this->Shown(), "c");
}

TEST_F(StateGraphicsPropertyTest, StatePhysicsFollowsTheStateAndTheGraphicsFollowThePhysics)
{
    this->Make("closed", "door");
    ASSERT_TRUE(this->physicsProperty->IsEnabled());
    Physics::StateEntity* door = static_cast<Physics::StateEntity*>(this->physicsProperty->GetPhysicsEntity());
    ASSERT_TRUE(door->IsA(Physics::StateEntity::RTTI));
    // Without an argument GetComposite gives the current composite, with a name the one stored
    // under it, so equality shows which is in use.
    EXPECT_EQ(door->GetComposite(), door->GetComposite("closed"));
    this->Switch("open");
    EXPECT_EQ(door->GetComposite(), door->GetComposite("open"));
    // Sent directly in its internal form, because the state property drops unknown names in a
    // SwitchActiveState and the physics property would not see this one.
    Ptr<Message::InternalSwitchActiveState> unknown = Message::InternalSwitchActiveState::Create();
    unknown->SetStateName("ajar");
    this->Send(unknown);
    EXPECT_EQ(door->GetComposite(), door->GetComposite("open")) << "an unknown state is ignored";

    // Only the physics entity is moved, from x = 2 to (6, 0, 1). The test sets no transform on the
    // message that follows, so the graphics must have taken their new position from the physics.
    door->SetTransform(At(vector3(6, 0, 1)));
    this->Send(Message::UpdateTransform::Create());
    EXPECT_TRUE(this->graphics->GetStateGraphicsEntities("open")[0]->GetTransform().GetPosition().IsEqual(
        vector3(6, 0, 1), 1e-5f));
}

TEST_F(StateGraphicsPropertyTest, AnEmptyPhysicsNameLeavesTheStatePhysicsOff)
{
    this->Make("open", "");
    EXPECT_FALSE(this->physicsProperty->IsEnabled());
    EXPECT_EQ(this->physicsProperty->GetPhysicsEntity(), nullptr);
    EXPECT_EQ(this->Shown(), "o");
}
} // namespace

//------------------------------------------------------------------------------
//  tests/framework/util/stategfxutiltest.cc
//
//  The state groups built from a resource's flagged state nodes: the
//  configuration sent to the entity, node and shadow names, the "default"
//  group, groups split by a state composite's linked bodies with their root
//  nodes corrected once, and moving a state's graphics to its physics.
//------------------------------------------------------------------------------
#include "../properties/propsfixture.h"
#include "graphics/entity.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "message/cameramessages.h"
#include "physics/composite.h"
#include "physics/rigidbody.h"
#include "physics/stateentity.h"
#include "util/stategfxutil.h"

#include <gtest/gtest.h>

#include <string>

namespace PropsTest
{
/// journals the state node names of every ConfigureStates its entity gets
class ConfigureLog : public Game::Property
{
    // Checks how Util::StateGfxUtil turns the flagged children of a resource's model node into
    // named groups of graphics entities, and how physics bodies replace or move them. A property
    // on the game entity records the ConfigureStates messages that group creation sends. The
    // fixture builds the scene nodes in memory and writes a physics description on request. In the
    // linked case the groups are created first, which also corrects the root nodes of the linked
    // parts, and later the transforms are updated from the moved door. Resources loaded on the way
    // are given back before the fixture ends.
    FrameworkDeclareClass(ConfigureLog);

public:
    std::vector<std::string> configurations;

    void SetupAcceptedMessages() override
    {
        // The id is registered before the base class adds its own, so that ConfigureStates
        // messages are delivered to HandleMessage.
        this->AcceptMessage(Message::ConfigureStates::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        std::string names;
        for (const nRef<nSceneNode>& node : static_cast<Message::ConfigureStates*>(msg)->GetStateNodes())
        {
            // Each name is followed by a blank, the last one too, so three states read "open
            // closed ajar " and an empty list gives an empty string.
            names += std::string(node->GetName()) + " ";
        }
        // An entry is added even for an empty list, which lets the tests tell an empty message
        // from no message.
        this->configurations.push_back(names);
    }
};
FrameworkImplementClass(PropsTest::ConfigureLog, Game::Property);
} // namespace PropsTest

namespace
{
using Util::StateGfxUtil;
// The key is a state name, or "default" when there are no states; the value holds that state's
// graphics entities.
typedef Util::Dictionary<nString, Util::Array<Ptr<Graphics::Entity>>> StateGroups;

// the state "closed" links its second and fourth bodies to model nodes, "open" links nothing
const char* const DoorFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="closed" numBodies="4" numJoints="0" numMeshes="0">
        <RigidBody name="frame" numShapes="1" pos="0 0 0"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
        <RigidBody name="left" numShapes="1" pos="0 2 0" model="leftWing"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
        <RigidBody name="hinge" numShapes="1" pos="3 0 0"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
        <RigidBody name="right" numShapes="1" pos="0 0 4" model="rightWing" shadow="rightShadow"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
    </Composite>
    <Composite name="open" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="frame" numShapes="1" pos="0 0 0"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
    </Composite>
</Physics>
)";

class StateGfxUtilTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->Node("door");
        this->Node("door/model");
        for (const char* state : { "open", "closed", "ajar" })
        {
            // The attribute marks a node as a state. The handle below is a child of the same model
            // node without it, and must not become a group.
            this->Node((std::string("door/model/") + state).c_str())->SetIntAttr("olStateObject", 1);
        }
        this->Node("door/model/handle");
        this->Node("door/shadow");
        // The three nodes named by the model and shadow attributes of the physics description lie
        // beside the model node, not below it.
        this->Node("door/leftWing");
        this->Node("door/rightWing");
        this->Node("door/rightShadow");
        // The crate has no model node at all, while the barrel has one whose only child is
        // unflagged. Both end in the default group, but by different paths.
        this->Node("crate");
        this->Node("barrel");
        this->Node("barrel/model");
        this->Node("barrel/model/lid");
        this->log = PropsTest::ConfigureLog::Create();
        // The log has to be a property of the entity passed to CreateStateGraphicsEntities, since
        // that entity receives the configuration message.
        this->entity = this->MakeEntity({ this->log }, {}, At(vector3(7, 0, 0)));
    }
    /// the door's state entity at x = 7, attached to the physics level
    Ptr<Physics::StateEntity> Door()
    {
        // The description is written before an entity names the resource, so that it is there when
        // the states are looked up.
        this->WritePhysics("door", DoorFile);
        Ptr<Physics::StateEntity> door = Physics::StateEntity::Create();
        door->SetResourceName("door");
        door->SetTransform(At(vector3(7, 0, 0)));
        this->level->AttachEntity(door);
        return door;
    }

    /// give back the resources the groups loaded, as their owner does when it shows and hides them
    void Release(const StateGroups& groups)
    {
        for (IndexT i = 0; i < groups.Size(); i++)
        {
            for (const Ptr<Graphics::Entity>& graphicsEntity : groups.ValueAtIndex(i))
            {
                // An entity that loaded no resource has nothing to give back, and attaching it
                // would only load one.
                if (0 == graphicsEntity->GetResource())
                {
                    continue;
                }
                this->graphicsLevel->AttachEntity(graphicsEntity);
                this->graphicsLevel->RemoveEntity(graphicsEntity);
            }
        }
    }

    Ptr<PropsTest::ConfigureLog> log;
    Ptr<Game::Entity> entity;
};

TEST_F(StateGfxUtilTest, FlaggedStateNodesBecomeGroupsNamedAfterTheirNodes)
{
    // The path ends in a slash here and has none in the linked test. The names expected below
    // contain a single slash either way.
    StateGroups groups = StateGfxUtil::CreateStateGraphicsEntities(this->entity, "test/door/", nullptr, At(vector3(7, 0, 0)));
    ASSERT_EQ(this->log->configurations.size(), 1u);
    EXPECT_EQ(this->log->configurations[0], "open closed ajar ") << "child order, the unflagged node left out";
    ASSERT_EQ(groups.Size(), 3);
    for (const char* state : { "open", "closed", "ajar" })
    {
        SCOPED_TRACE(state);
        const Util::Array<Ptr<Graphics::Entity>>& group = groups[state];
        ASSERT_EQ(group.Size(), 1);
        EXPECT_EQ(group[0]->GetResourceName(), nString("test/door/model/") + state);
        // The shadow node has no children in this fixture, so the shadow name is composed from the
        // path and the state, not taken from a node that was found.
        EXPECT_EQ(group[0]->GetShadowResourceName(), nString("test/door/shadow/") + state);
        EXPECT_TRUE(group[0]->GetTransform().GetPosition().IsEqual(vector3(7, 0, 0), 0.0f));
        EXPECT_FALSE(group[0]->IsActive());
    }
}

TEST_F(StateGfxUtilTest, WithoutStateObjectsThereIsOneDefaultGroup)
{
    struct Case
    {
        const char* resource;
        size_t configurations;
    };
    for (const Case& c : { Case{ "test/crate", 0 }, Case{ "test/barrel", 1 } })
    {
        SCOPED_TRACE(c.resource);
        // The log is shared by both rounds; without clearing it the second count would include
        // messages from the first.
        this->log->configurations.clear();
        StateGroups groups = StateGfxUtil::CreateStateGraphicsEntities(this->entity, c.resource, nullptr, matrix44());
        ASSERT_EQ(this->log->configurations.size(), c.configurations) << "a model node sends even an empty list";
        ASSERT_EQ(groups.Size(), 1);
        EXPECT_EQ(groups.KeyAtIndex(0), "default");
        ASSERT_EQ(groups.ValueAtIndex(0).Size(), 1);
        EXPECT_EQ(groups.ValueAtIndex(0)[0]->GetResourceName(), c.resource);
    }
}

TEST_F(StateGfxUtilTest, LinkedBodiesSplitAStateAndTheirNodesAreCorrectedOnce)
{
    Ptr<Physics::StateEntity> door = this->Door();
    // held while the groups show their nodes: the nodes exist only in memory
    Ptr<Graphics::Resource> held = Graphics::ResourceManager::Instance()->LoadResource("test/door");
    // With a state entity passed in, the states it has a composite for may be split by their
    // bodies. The null pointer of the tests above skips that.
    StateGroups groups = StateGfxUtil::CreateStateGraphicsEntities(this->entity, "test/door", door, At(vector3(7, 0, 0)));
    Physics::Composite* closed = door->GetComposite("closed");
    // A link index is the position of the body's entity in the group's array. Bodies 1 and 3 carry
    // a model name and get 0 and 1; -1 marks a body without one, so body numbers and array
    // positions must not be mixed up.
    const int expected[] = { -1, 0, -1, 1 };
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(closed->GetBodyAt(i)->GetLinkIndex(), expected[i]) << "body " << i;
    }
    const Util::Array<Ptr<Graphics::Entity>>& wings = groups["closed"];
    ASSERT_EQ(wings.Size(), 2);
    EXPECT_EQ(wings[0]->GetResourceName(), "test/door/leftWing");
    // The left body names no shadow, and the name stays empty instead of being composed as for
    // plain state nodes.
    EXPECT_EQ(wings[0]->GetShadowResourceName(), "");
    EXPECT_EQ(wings[1]->GetResourceName(), "test/door/rightWing");
    EXPECT_EQ(wings[1]->GetShadowResourceName(), "test/door/rightShadow");
    // The door at 7, 0, 0 and the body's offset 0, 2, 0 add up to 7, 2, 0: a linked entity stands
    // where its body is.
    EXPECT_TRUE(wings[0]->GetTransform().GetPosition().IsEqual(vector3(7, 2, 0), 1e-5f));
    ASSERT_EQ(groups["open"].Size(), 1) << "a composite without model links keeps the state node";
    EXPECT_EQ(groups["open"][0]->GetResourceName(), "test/door/model/open");
    ASSERT_EQ(groups["ajar"].Size(), 1) << "a state the physics lacks keeps the state node";
    EXPECT_TRUE(groups["ajar"][0]->GetTransform().GetPosition().IsEqual(vector3(7, 0, 0), 0.0f));

    nTransformNode* left = static_cast<nTransformNode*>(this->kernel->Lookup("/res/gfx/test/door/leftWing"));
    nTransformNode* shadow = static_cast<nTransformNode*>(this->kernel->Lookup("/res/gfx/test/door/rightShadow"));
    // The node takes the inverse of its body's offset. Entity at 7, 2, 0 plus node at 0, -2, 0
    // gives 7, 0, 0, so the wing is still drawn where it was modelled although its entity moved to
    // the body.
    EXPECT_TRUE(left->GetTransform().GetPosition().IsEqual(vector3(0, -2, 0), 1e-5f));
    EXPECT_TRUE(shadow->GetTransform().GetPosition().IsEqual(vector3(0, 0, -4), 1e-5f));
    Ptr<Graphics::Entity> second = Graphics::Entity::Create();
    second->SetResourceName("test/door/leftWing");
    // A second entity on the same node asks for the same correction. Applied twice it would put
    // the node at 0, -4, 0.
    StateGfxUtil::AdjustLinkNodeTransforms(closed->GetBodyAt(1), second);
    EXPECT_TRUE(left->GetTransform().GetPosition().IsEqual(vector3(0, -2, 0), 1e-5f)) << "the lock keeps the first correction";
    // Attaching and removing gives back the resource this extra entity loaded, as Release does for
    // the groups.
    this->graphicsLevel->AttachEntity(second);
    this->graphicsLevel->RemoveEntity(second);

    door->SetTransform(At(vector3(1, 0, 1)));
    StateGfxUtil::UpdateStateGraphicsTransforms("closed", door, groups);
    // With the door at 1, 0, 1 the left body's offset 0, 2, 0 leads to 1, 2, 1 and the right
    // body's 0, 0, 4 to 1, 0, 5. The link indices pick the entity for each body.
    EXPECT_TRUE(wings[0]->GetTransform().GetPosition().IsEqual(vector3(1, 2, 1), 1e-5f));
    EXPECT_TRUE(wings[1]->GetTransform().GetPosition().IsEqual(vector3(1, 0, 5), 1e-5f));
    // The groups let go first, while the held resource still keeps the nodes alive; that one is
    // unloaded next, and the door leaves the level last.
    this->Release(groups);
    Graphics::ResourceManager::Instance()->UnloadResource(held);
    this->level->RemoveEntity(door);
}
} // namespace

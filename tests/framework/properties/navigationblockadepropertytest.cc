//------------------------------------------------------------------------------
//  tests/framework/properties/navigationblockadepropertytest.cc
//
//  The blockade properties on entities of a grid map and a physics level.
//------------------------------------------------------------------------------
#include "../navigation/navigationfixture.h"
#include "attr/attributetable.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "game/entity.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "navigation/blockade.h"
#include "physics/boxshape.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "properties/navigationblockadeproperty.h"
#include "properties/statephysicsproperty.h"
#include "properties/statenaviblockadeproperty.h"
#include "support/materialsfile.h"

#include <cmath>
#include <filesystem>
#include <fstream>

using Properties::NavigationBlockadeProperty;
using Properties::StateNaviBlockadeProperty;

namespace
{
/// the attribute values of a blockade entity
struct BlockadeEntityData
{
    // The defaults describe an inactive box without any state, and a test overrides just the
    // fields it is about. Make called with {} uses them as they stand.
    const char* shape = "box";
    vector3 scale = vector3(2, 3, 4);
    bool active = false;
    // Used by the state variant, where it wins over the scale. Left at zero, the size comes from
    // the physics composite or, without one, from a fixed fallback.
    vector3 size = vector3(0, 0, 0);
    const char* blockadeState = "";
    // Takes the place of blockadeState when that one is empty. With both empty the state variant
    // creates no blockade.
    const char* state = "";
    /// a state physics composite for the entity, none when null
    const char* physics = nullptr;
};

// Holds the navigation map and the physics level together, because a blockade lives in both: it
// disables nodes of the map and puts a shape into the level.
class NavigationBlockadePropertyTest : public NavigationFixture
{
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        const std::string data = this->Native("data");
        // The data folder is registered twice, in two notations: the file server gets a plain path
        // with a closing slash, the assign registry a file URI without one.
        nFileServer2::Instance()->SetAssign("data", (data + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("data", ("file:///" + data).c_str()));
        MaterialsFile::WriteStandard(data);
        this->physicsServer = Physics::Server::Create();
        // A failure here ends SetUp, and the test body is then skipped, while TearDown still runs.
        ASSERT_TRUE(this->physicsServer->Open());
        this->physicsServer->SetLevel(Physics::Level::Create());
        this->map = GridMap(21, 21);
        this->server->SetMap(this->map);
    }

    // The entities go first, while the level and the map still exist, because deactivating one
    // takes its shape out of the level and its blockade off the navigation server.
    void TearDown() override
    {
        for (const Ptr<Game::Entity>& entity : this->entities)
        {
            // A test may have deactivated its entity already, as the box test does; such an entity
            // must not be deactivated twice.
            if (entity->IsActive())
            {
                entity->OnDeactivate();
            }
        }
        this->entities.clear();
        this->physicsServer->SetLevel(nullptr);
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->map = nullptr;
        NavigationFixture::TearDown();
    }

    /// an active entity at (10, 0, 10), turned about y and scaled, with a blockade property
    template<class PROPERTY> PROPERTY* Make(const BlockadeEntityData& d, int pool = Game::Entity::LivePool)
    {
        // Each entity gets a table of its own with a single row, so entities made in the same test
        // share no attribute values.
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        for (const Attr::AttrId& id : { Attr::AttrId(Attr::Transform), Attr::AttrId(Attr::BlockadeShape),
                                        Attr::AttrId(Attr::BlockadeIsActive), Attr::AttrId(Attr::BlockadeSize),
                                        Attr::AttrId(Attr::BlockadeState), Attr::AttrId(Attr::State),
                                        Attr::AttrId(Attr::Physics), Attr::AttrId(Attr::PhysicCategory),
                                        Attr::AttrId(Attr::VelocityVector) })
        {
            table->AddColumn(id);
        }
        const IndexT row = table->AddRow();
        matrix44 m;
        // The order matters: scaling before turning keeps the axis lengths at 2, 3 and 4. Turned
        // by 0.5 first and scaled afterwards, the z axis would be about 3.64 long instead of 4.
        // The position is written last, so neither step affects it.
        m.Scale(d.scale);
        m.RotateY(0.5f);
        m.SetPosition(vector3(10, 0, 10));
        table->SetMatrix44(Attr::Transform, row, m);
        table->SetString(Attr::BlockadeShape, row, d.shape);
        table->SetBool(Attr::BlockadeIsActive, row, d.active);
        table->SetVector3(Attr::BlockadeSize, row, d.size);
        table->SetString(Attr::BlockadeState, row, d.blockadeState);
        table->SetString(Attr::State, row, d.state);
        table->SetString(Attr::Physics, row, d.physics ? d.physics : "");

        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Test");
        entity->SetEntityPool(pool);
        entity->SetAttrTable(table);
        entity->SetAttrTableRowIndex(row);
        entity->SetExcludeNewRowFromSave(true);
        // The state physics property is attached only for a named composite; its box is what the
        // state variant measures when no size is given.
        if (d.physics)
        {
            entity->AttachProperty(Properties::StatePhysicsProperty::Create());
        }
        Ptr<PROPERTY> property = PROPERTY::Create();
        entity->AttachProperty(property);
        entity->OnActivate();
        entity->OnStart();
        // The list keeps the entity alive, and the entity its property, so the raw pointer
        // returned below stays usable until TearDown clears the list.
        this->entities.push_back(entity);
        return property;
    }

    /// send a message to the entity of a property
    static void Send(Game::Property* property, Message::Msg* msg)
    {
        // Tests pass freshly created messages as raw pointers. This reference keeps such a message
        // alive during the dispatch and frees it afterwards; a caller that wants to read an
        // answer, as with the radius, holds its own Ptr.
        Ptr<Message::Msg> hold = msg;
        property->GetEntity()->GetDispatcher()->HandleMessage(msg);
    }

    /// the number of disabled map nodes
    int DisabledNodes() const
    {
        // Counts over the whole map, so the result is the sum for all active blockades and not the
        // share of one.
        int count = 0;
        for (int i = 0; i < this->map->nodes.Size(); i++)
        {
            count += this->map->nodes[i].enabled ? 0 : 1;
        }
        return count;
    }

    Ptr<Physics::Server> physicsServer;
    Ptr<Navigation::Map> map;
    std::vector<Ptr<Game::Entity>> entities;
};
} // namespace

TEST_F(NavigationBlockadePropertyTest, BoxFollowsTheMessagesAndMirrorsTheFlag)
{
    NavigationBlockadeProperty* prop = this->Make<NavigationBlockadeProperty>({});
    Physics::BoxShape* shape = static_cast<Physics::BoxShape*>(prop->GetBlockadeShape());
    ASSERT_NE(shape, nullptr);
    ASSERT_NE(prop->GetBlockade(), nullptr);
    EXPECT_EQ(this->server->GetBlockades().Size(), 1);
    EXPECT_EQ(this->physicsServer->GetLevel()->GetNumShapes(), 1);
    EXPECT_EQ(shape->GetShapeTag(), 7);
    // The box takes its edge lengths from the scale of the entity's transform.
    EXPECT_TRUE(shape->GetSize().IsEqual(vector3(2, 3, 4), 1e-5f));
    // the shape stands at the unscaled transform, the blockade keeps the scale
    const matrix44& shapeM = shape->GetTransform();
    const matrix44& blockadeM = prop->GetBlockade()->GetTransform();
    EXPECT_NEAR(shapeM.GetZAxis().Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(blockadeM.GetZAxis().Length(), 4.0f, 1e-5f);
    EXPECT_NEAR(blockadeM.GetXAxis().x, std::cos(0.5f) * 2.0f, 1e-5f);
    EXPECT_TRUE(blockadeM.GetPosition().IsEqual(vector3(10, 0, 10), 0.0f));

    Ptr<Message::GetBlockadeRadius> radius = Message::GetBlockadeRadius::Create();
    Send(prop, radius);
    // Half the diagonal of the 2 x 3 x 4 box with 5 percent added: sqrt(4 + 9 + 16) = 5.385,
    // halved 2.693, times 1.05 about 2.827.
    EXPECT_NEAR(radius->GetRadius(), std::sqrt(29.0f) / 2.0f * 1.05f, 1e-4f);

    // While inactive the shape is already in the level but has no category bits, and the nodes
    // stay enabled. Activation changes both.
    EXPECT_EQ(shape->GetCategoryBits(), 0u);
    EXPECT_EQ(this->DisabledNodes(), 0);
    Send(prop, Message::ActivateBlockade::Create());
    EXPECT_TRUE(prop->GetEntity()->GetBool(Attr::BlockadeIsActive));
    EXPECT_EQ(shape->GetCategoryBits(), (uint32_t)Physics::NavMapBorder);
    EXPECT_EQ(shape->GetCollideBits(), Physics::GetCollideMaskForCategory(Physics::NavMapBorder));
    const int disabled = this->DisabledNodes();
    // No node was disabled before, so the total must equal the number of nodes the blockade
    // covers.
    EXPECT_EQ(disabled, prop->GetBlockade()->GetNodes().Size());
    EXPECT_GT(disabled, 4);

    // again: the flag and the bits are rewritten, the map is left alone
    this->map->nodes[prop->GetBlockade()->GetNodes()[0]].enabled = true;
    Send(prop, Message::ActivateBlockade::Create());
    // The node enabled by hand stays enabled. Had the second activation gone over the nodes again,
    // the count would be back at the full number.
    EXPECT_EQ(this->DisabledNodes(), disabled - 1);

    prop->GetEntity()->OnSave();
    EXPECT_TRUE(prop->GetEntity()->GetBool(Attr::BlockadeIsActive));
    Send(prop, Message::DeactivateBlockade::Create());
    EXPECT_FALSE(prop->GetEntity()->GetBool(Attr::BlockadeIsActive));
    EXPECT_EQ(shape->GetCategoryBits(), 0u);
    EXPECT_EQ(shape->GetCollideBits(), 0u);
    // Deactivation leaves the whole map enabled, including the node that was enabled by hand
    // before.
    EXPECT_EQ(this->DisabledNodes(), 0);

    prop->GetEntity()->OnDeactivate();
    EXPECT_TRUE(this->server->GetBlockades().IsEmpty());
    EXPECT_EQ(this->physicsServer->GetLevel()->GetNumShapes(), 0);
}

TEST_F(NavigationBlockadePropertyTest, SphereAndStartConditions)
{
    BlockadeEntityData sphere;
    sphere.shape = "sphere";
    sphere.scale = vector3(2, 5, 5);
    sphere.active = true;
    NavigationBlockadeProperty* prop = this->Make<NavigationBlockadeProperty>(sphere);
    Physics::SphereShape* shape = static_cast<Physics::SphereShape*>(prop->GetBlockadeShape());
    // With the scale (2, 5, 5) a radius of 2 rules out the larger components, or an average, as
    // its source.
    EXPECT_NEAR(shape->GetRadius(), 2.0f, 1e-5f);
    Ptr<Message::GetBlockadeRadius> radius = Message::GetBlockadeRadius::Create();
    Send(prop, radius);
    // The same 5 percent margin as for the box: 2 * 1.05 = 2.1.
    EXPECT_NEAR(radius->GetRadius(), 2.1f, 1e-5f);
    // active from the attribute at start
    EXPECT_TRUE(prop->GetBlockade()->IsActive());
    EXPECT_GT(this->DisabledNodes(), 0);

    // a sleeping entity and an empty shape name create nothing
    EXPECT_EQ(this->Make<NavigationBlockadeProperty>({}, Game::Entity::SleepingPool)->GetBlockade(), nullptr);
    BlockadeEntityData none;
    none.shape = "";
    EXPECT_EQ(this->Make<NavigationBlockadeProperty>(none)->GetBlockade(), nullptr);
    // Still just the sphere's blockade: the two entities made after it have registered nothing
    // with the server.
    EXPECT_EQ(this->server->GetBlockades().Size(), 1);
}

TEST_F(NavigationBlockadePropertyTest, BadShapesAreFatal)
{
    BlockadeEntityData upper;
    upper.shape = "Box";
    // Shape names are case sensitive. Unlike an empty name, which is accepted quietly, an unknown
    // one ends in the assertion. The death test runs the statement in a child process, so the
    // servers and the entity list of this process stay as they are.
    EXPECT_DEATH(this->Make<NavigationBlockadeProperty>(upper), "this->blockade.isvalid\\(\\)");
    BlockadeEntityData flat;
    flat.scale = vector3(2, 0, 2);
    // One zero component is enough, here y, with x and z valid.
    EXPECT_DEATH(this->Make<NavigationBlockadeProperty>(flat), "Zero scale in NavigationBlockade!");
}

TEST_F(NavigationBlockadePropertyTest, StateVariantFollowsItsState)
{
    BlockadeEntityData door;
    door.blockadeState = "open";
    door.size = vector3(3, 1, 3);
    StateNaviBlockadeProperty* prop = this->Make<StateNaviBlockadeProperty>(door);
    Physics::BoxShape* shape = static_cast<Physics::BoxShape*>(prop->GetBlockadeShape());
    ASSERT_NE(shape, nullptr);
    // The size attribute decides, although the transform still carries the default scale (2, 3,
    // 4).
    EXPECT_TRUE(shape->GetSize().IsEqual(vector3(3, 1, 3), 0.0f));
    // Activity follows an exact comparison with the blockade state "open": another name switches
    // it off, and so does "Open" with a capital letter. Since the last entry leaves the blockade
    // inactive, the activation message sent after the loop has a visible effect.
    for (auto [state, active] : { std::pair{ "open", true }, { "closed", false }, { "open", true }, { "Open", false } })
    {
        Message::InternalSwitchActiveState* msg = Message::InternalSwitchActiveState::Create();
        msg->SetStateName(state);
        Send(prop, msg);
        EXPECT_EQ(prop->GetBlockade()->IsActive(), active) << state;
        EXPECT_EQ(prop->GetEntity()->GetBool(Attr::BlockadeIsActive), active) << state;
    }
    // the base messages still work
    Send(prop, Message::ActivateBlockade::Create());
    EXPECT_TRUE(prop->GetBlockade()->IsActive());

    // no size: the fallback; no blockade state: the entity's state
    BlockadeEntityData fallback;
    fallback.state = "closed";
    StateNaviBlockadeProperty* second = this->Make<StateNaviBlockadeProperty>(fallback);
    // The entity's state is written into the blockade state attribute, not merely used in its
    // place.
    EXPECT_EQ(std::string(second->GetEntity()->GetString(Attr::BlockadeState).Get()), "closed");
    shape = static_cast<Physics::BoxShape*>(second->GetBlockadeShape());
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->GetSize().IsEqual(vector3(1.2f, 4.0f, 1.2f), 0.0f));

    // neither: nothing at all
    EXPECT_EQ(this->Make<StateNaviBlockadeProperty>({})->GetBlockade(), nullptr);
}

TEST_F(NavigationBlockadePropertyTest, StateVariantWithoutSizeMeasuresTheStatesPhysicsBox)
{
    const std::string physicsDir = this->Native("data/physics");
    std::filesystem::create_directories(physicsDir);
    nFileServer2::Instance()->SetAssign("physics", (physicsDir + "/").c_str());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir).c_str()));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Make activates the entity that needs it.
    std::ofstream(physicsDir + "/gate.xml") << R"(<?xml version="1.0"?>
<Physics>
    <Composite name="open" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="leaf" numShapes="1"><SphereShape pos="0 0 0" radius="0.2" mat="Metal"/></RigidBody>
    </Composite>
</Physics>
)";
    BlockadeEntityData gate;
    // The blockade state is also the name of the composite to measure, here "open" in gate.xml.
    gate.blockadeState = "open";
    gate.physics = "gate";
    StateNaviBlockadeProperty* prop = this->Make<StateNaviBlockadeProperty>(gate);
    // The leaf's sphere belongs to a rigid body and does not count. If it did, its diameter of 0.4
    // plus the 0.25 margin would give edges of 0.65.
    Physics::BoxShape* shape = static_cast<Physics::BoxShape*>(prop->GetBlockadeShape());
    ASSERT_NE(shape, nullptr);
    // a composite without static shapes has the zero box: its size is the margin alone, not the fallback
    EXPECT_TRUE(shape->GetSize().IsEqual(vector3(0.25f, 0.25f, 0.25f), 1e-6f));
    EXPECT_TRUE(shape->GetTransform().GetPosition().IsEqual(vector3(10, 0, 10), 1e-5f));
}

//------------------------------------------------------------------------------
//  tests/framework/properties/graphicspropertytest.cc
//
//  Graphics entities made from physics composites (one per linked body, or
//  one for all) and from segmented resources, and the graphics property that
//  places and moves them.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "graphics/charentity.h"
#include "graphics/resource.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "physics/composite.h"
#include "physics/ragdoll.h"
#include "physics/rigidbody.h"
#include "properties/graphicsproperty.h"
#include "properties/physicsproperty.h"
#include "util/physicsgfxutil.h"
#include "util/segmentedgfxutil.h"
#include "attrids/coreattrids.h"

namespace
{
// four bodies; the second and the fourth name model nodes, the fourth a shadow node too
const char* const TankFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="tank" numBodies="4" numJoints="0" numMeshes="0">
        <RigidBody name="base" numShapes="1" pos="0 0 0">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Metal"/>
        </RigidBody>
        <RigidBody name="turret" numShapes="1" pos="0 2 0" model="turretNode">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Metal"/>
        </RigidBody>
        <RigidBody name="track" numShapes="1" pos="3 0 0">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Metal"/>
        </RigidBody>
        <RigidBody name="hull" numShapes="1" pos="0 0 4" model="hullNode" shadow="hullShadow">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Metal"/>
        </RigidBody>
    </Composite>
</Physics>
)";
// The only body names no model node, so this composite has no model links. It covers the case
// where one graphics entity stands for the whole composite under the plain resource name.
const char* const CrateFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="crate" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Wood"/>
        </RigidBody>
    </Composite>
</Physics>
)";

const auto& GraphicsAttr = Attr::Graphics;

// Writes the two physics files and builds a node tree to match them, so that names put together
// from a resource and a model link lead to real nodes. Tests either call PhysicsGfxUtil directly
// on an entity from AttachPhysics, or build a game entity with the property and look at the result
// through GraphicsOf.
class GraphicsPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->WritePhysics("tank", TankFile);
        this->WritePhysics("crate", CrateFile);
        // The child names repeat the model and shadow attributes in TankFile. Rename one in both
        // places, or a name such as "test/tank/hullNode" no longer matches a node.
        this->Node("tank");
        this->turretNode = this->Node("tank/turretNode");
        this->hullNode = this->Node("tank/hullNode");
        this->hullShadow = this->Node("tank/hullShadow");
        this->Node("crate");
    }

    /// a physics entity of a composite file at a position, attached to the physics level
    Ptr<Physics::Entity> AttachPhysics(const char* name, const vector3& pos)
    {
        // Name and transform are set before the attach. Tests read GetComposite() and the body
        // transforms straight afterwards, so the composite has to be loaded and placed by then.
        Ptr<Physics::Entity> entity = Physics::Entity::Create();
        entity->SetResourceName(name);
        entity->SetTransform(At(pos));
        this->level->AttachEntity(entity);
        return entity;
    }

    /// the graphics entities the entity answers with
    static Util::Array<Ptr<Graphics::Entity>> GraphicsOf(Game::Entity* entity)
    {
        // The message is both question and answer: HandleMessage runs the handlers at once, and
        // the entities are read back from the same object. If no handler adds any, the array stays
        // empty, which the sleeping entity test relies on.
        Ptr<Message::GfxGetGraphicsEntities> ask = Message::GfxGetGraphicsEntities::Create();
        entity->GetDispatcher()->HandleMessage(ask);
        return ask->GetEntities();
    }

    /// send UpdateTransform to an entity
    static void SendUpdate(Game::Entity* entity, const matrix44& m)
    {
        Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
        update->SetTransform(m);
        entity->GetDispatcher()->HandleMessage(update);
    }

    nTransformNode* turretNode = nullptr;
    // Kept so that a test can move the node before the resource is set up and read its corrected
    // transform afterwards.
    nTransformNode* hullNode = nullptr;
    nTransformNode* hullShadow = nullptr;
};

TEST_F(GraphicsPropertyTest, ALinkedCompositeGetsOneGraphicsEntityPerModelLinkInBodyOrder)
{
    Ptr<Physics::Entity> tank = this->AttachPhysics("tank", vector3(10, 0, 0));
    Physics::Composite* composite = tank->GetComposite();
    Util::Array<Ptr<Graphics::Entity>> entities = Util::PhysicsGfxUtil::CreateGraphicsEntities(tank);
    ASSERT_EQ(entities.Size(), 2);
    // A link index counts only the bodies that name a model node, and is the position in the
    // entity array. Base and track have none (-1), turret gets 0 and hull gets 1, so four bodies
    // lead to two entities.
    const int expected[] = { -1, 0, -1, 1 };
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(composite->GetBodyAt(i)->GetLinkIndex(), expected[i]) << "body " << i;
    }

    // The last argument attaches the entities to the graphics level, which is why both have a cell
    // below. Each resource name is the given name, a "/" and the model node of the linked body.
    Util::PhysicsGfxUtil::SetupGraphicsEntities("test/tank", tank, entities, true);
    EXPECT_EQ(entities[0]->GetResourceName(), "test/tank/turretNode");
    // The turret body has no shadow attribute, so the shadow name stays empty instead of being
    // derived from the model name.
    EXPECT_TRUE(entities[0]->GetShadowResourceName().IsEmpty());
    EXPECT_EQ(entities[1]->GetResourceName(), "test/tank/hullNode");
    EXPECT_EQ(entities[1]->GetShadowResourceName(), "test/tank/hullShadow");
    EXPECT_EQ(entities[0]->GetTransform(), composite->GetBodyAt(1)->GetTransform());
    // The tank stands at (10, 0, 0) and the hull body at (0, 0, 4) inside it, so the z of 4 comes
    // from the body and not from the entity's own transform.
    EXPECT_EQ(entities[1]->GetTransform().GetPosition().z, 4.0f);
    EXPECT_NE(entities[0]->GetCell(), nullptr);
    EXPECT_NE(entities[1]->GetCell(), nullptr);

    // updates follow the bodies: entity 0 with body 2, entity 1 with body 4
    composite->GetBodyAt(1)->SetTransform(At(vector3(1, 2, 3)));
    // The bodies get different positions, so using the body index in place of the link index would
    // show: entity 1 has to take the transform of the body at index 3, not of the one at index 1.
    composite->GetBodyAt(3)->SetTransform(At(vector3(4, 5, 6)));
    Util::PhysicsGfxUtil::UpdateGraphicsTransforms(tank, entities);
    EXPECT_EQ(entities[0]->GetTransform(), At(vector3(1, 2, 3)));
    EXPECT_EQ(entities[1]->GetTransform(), At(vector3(4, 5, 6)));
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        // The utility attached these entities and no property owns them, so the test has to take
        // them out of the level itself.
        this->graphicsLevel->RemoveEntity(entities[i]);
    }
}

TEST_F(GraphicsPropertyTest, WithoutAttachTheLinkedCaseLoadsAndCorrectsSharedRootNodesOnce)
{
    // The height of 7 is not in the physics file, so it tells a correction from a reset: (0, 7, 4)
    // less the body's (0, 0, 4) leaves (0, 7, 0), while a node that was merely reset would end at
    // (0, 0, 0).
    this->hullNode->SetPosition(vector3(0, 7, 4));
    Ptr<Physics::Entity> tank = this->AttachPhysics("tank", vector3(0, 0, 0));
    Util::Array<Ptr<Graphics::Entity>> first = Util::PhysicsGfxUtil::CreateGraphicsEntities(tank);
    // a trailing "/" makes the same names
    Util::PhysicsGfxUtil::SetupGraphicsEntities("test/tank//", tank, first, false);
    EXPECT_EQ(first[1]->GetResourceName(), "test/tank/hullNode");
    EXPECT_EQ(first[1]->GetShadowResourceName(), "test/tank/hullShadow");
    // Not being in a level means no cell, yet the resource is loaded all the same, because the
    // nodes must exist before their transforms can be corrected.
    EXPECT_EQ(first[1]->GetCell(), nullptr);
    ASSERT_NE(first[1]->GetResource(), nullptr);
    EXPECT_TRUE(first[1]->GetResource()->IsLoaded());

    // the hull body starts at (0, 0, 4): the model moves to the body's origin and is locked
    EXPECT_TRUE(this->hullNode->GetNodeTransform().IsLocked());
    EXPECT_TRUE(this->hullNode->GetTransform().GetPosition().IsEqual(vector3(0, 7, 0), 1e-6f));
    EXPECT_TRUE(this->hullShadow->GetNodeTransform().IsLocked());
    // The shadow node started at the origin, so taking off the body's (0, 0, 4) puts it at z = -4.
    // Model and shadow are corrected by the same offset.
    EXPECT_TRUE(this->hullShadow->GetTransform().GetPosition().IsEqual(vector3(0, 0, -4), 1e-6f));

    // a second entity of the same resource shares the nodes: no second correction
    Util::Array<Ptr<Graphics::Entity>> second = Util::PhysicsGfxUtil::CreateGraphicsEntities(tank);
    Util::PhysicsGfxUtil::SetupGraphicsEntities("test/tank", tank, second, false);
    // Had the offset been taken off again, the node would now be at (0, 7, -4), and the first
    // entity, which shares it, would be drawn in the wrong place too.
    EXPECT_TRUE(this->hullNode->GetTransform().GetPosition().IsEqual(vector3(0, 7, 0), 1e-6f));

    // their owner attaches them later; leaving the level gives the loaded resources back
    for (Util::Array<Ptr<Graphics::Entity>>* entities : { &first, &second })
    {
        for (IndexT i = 0; i < entities->Size(); i++)
        {
            this->graphicsLevel->AttachEntity((*entities)[i]);
            this->graphicsLevel->RemoveEntity((*entities)[i]);
        }
    }
}

TEST_F(GraphicsPropertyTest, ACompositeWithoutModelLinksGetsOneEntityAtItsTransform)
{
    Ptr<Physics::Entity> crate = this->AttachPhysics("crate", vector3(3, 0, 0));
    Util::Array<Ptr<Graphics::Entity>> entities = Util::PhysicsGfxUtil::CreateGraphicsEntities(crate);
    ASSERT_EQ(entities.Size(), 1);
    // With no linked body there is no node name to add, so the resource name is used as it is and
    // the transform comes from the physics entity as a whole.
    Util::PhysicsGfxUtil::SetupGraphicsEntities("test/crate", crate, entities, true);
    EXPECT_EQ(entities[0]->GetResourceName(), "test/crate");
    EXPECT_EQ(entities[0]->GetTransform(), At(vector3(3, 0, 0)));
    // Here the physics entity is moved, not a single body as in the linked case.
    crate->SetTransform(At(vector3(0, 0, 9)));
    Util::PhysicsGfxUtil::UpdateGraphicsTransforms(crate, entities);
    EXPECT_EQ(entities[0]->GetTransform(), At(vector3(0, 0, 9)));
    this->graphicsLevel->RemoveEntity(entities[0]);
}

TEST_F(GraphicsPropertyTest, ARagdollGetsOneCharacterEntityAndRefusesAnyOther)
{
    Ptr<Physics::Entity> body = Physics::Entity::Create();
    Ptr<Physics::Ragdoll> ragdoll = this->physicsServer->CreateRagdoll();
    // The ragdoll is set directly as the composite, with no physics file and no attach to a level;
    // the choice of a character entity depends only on the kind of composite.
    body->SetComposite(ragdoll);
    Util::Array<Ptr<Graphics::Entity>> entities = Util::PhysicsGfxUtil::CreateGraphicsEntities(body);
    ASSERT_EQ(entities.Size(), 1);
    EXPECT_TRUE(entities[0]->IsA(Graphics::CharEntity::RTTI));

    Util::Array<Ptr<Graphics::Entity>> plain;
    // One plain entity gives the array the size expected for a ragdoll, so that only the wrong
    // type can set off the assertion.
    plain.Append(Graphics::Entity::Create());
    // The statement runs in a child process, so the abort does not end the test run. The text is a
    // regular expression matched against the assertion's output, hence the escaped parentheses;
    // rewording the asserted condition means changing it here as well.
    EXPECT_DEATH(Util::PhysicsGfxUtil::UpdateGraphicsTransforms(body, plain),
        "graphicsEntity && graphicsEntity->IsA\\(Graphics::CharEntity::RTTI\\)");
}

//------------------------------------------------------------------------------
//  Segmented resources
//------------------------------------------------------------------------------
class SegmentedGfxTest : public GraphicsPropertyTest
{
protected:
    void SetUp() override
    {
        GraphicsPropertyTest::SetUp();
        this->Node("wall");
        this->Node("wall/model");
        for (const char* name : { "left", "right" })
        {
            // The hint is what makes a child of the model node a segment. Without it these two
            // would be treated like "plain" below.
            this->Node((std::string("wall/model/") + name).c_str())->AddHints(Util::SegmentedGfxUtil::SegmentHint);
        }
        // a transform node without the segment hint is no segment
        this->Node("wall/model/plain");
        this->Node("wall/shadow");
        // Only the left segment has a shadow node, so one resource covers both a segment with a
        // shadow and one without.
        this->Node("wall/shadow/left");

        this->Node("plainwall");
        this->Node("plainwall/model");
        // This child has the name of a segment but no hint, so "plainwall" has to count as a
        // resource without segments.
        this->Node("plainwall/model/left");
    }
};

TEST_F(SegmentedGfxTest, ASegmentedResourceGetsOneEntityPerSegmentWithItsShadowWhereThereIsOne)
{
    for (const char* name : { "test/wall", "test/wall/" })
    {
        // With false as the last argument the entities stay out of the level, so there is nothing
        // to remove at the end of the loop. Both spellings of the name have to give the same
        // paths, without a double "/".
        Util::Array<Ptr<Graphics::Entity>> entities =
            Util::SegmentedGfxUtil::CreateGraphicsEntities(name, At(vector3(1, 2, 3)), false);
        ASSERT_EQ(entities.Size(), 2) << name;
        EXPECT_EQ(entities[0]->GetResourceName(), "test/wall/model/left");
        EXPECT_EQ(entities[0]->GetShadowResourceName(), "test/wall/shadow/left");
        EXPECT_EQ(entities[1]->GetResourceName(), "test/wall/model/right");
        EXPECT_TRUE(entities[1]->GetShadowResourceName().IsEmpty());
        EXPECT_EQ(entities[1]->GetTransform(), At(vector3(1, 2, 3)));
        EXPECT_EQ(entities[0]->GetCell(), nullptr);
    }
}

TEST_F(SegmentedGfxTest, AResourceWithoutSegmentsGetsOneEntityUnderItsOwnName)
{
    // The cases are a model node whose child has no hint, a resource with no model node at all,
    // and a name ending in "/".
    for (const char* name : { "test/plainwall", "test/crate", "test/plainwall/" })
    {
        Util::Array<Ptr<Graphics::Entity>> entities =
            Util::SegmentedGfxUtil::CreateGraphicsEntities(name, At(vector3(0, 1, 0)), true);
        ASSERT_EQ(entities.Size(), 1) << name;
        // Without segments the name is passed on exactly as given, so "test/plainwall/" keeps its
        // slash, unlike the names built for segments.
        EXPECT_EQ(entities[0]->GetResourceName(), name);
        EXPECT_NE(entities[0]->GetCell(), nullptr);
        this->graphicsLevel->RemoveEntity(entities[0]);
    }
}

//------------------------------------------------------------------------------
//  The property
//------------------------------------------------------------------------------
TEST_F(GraphicsPropertyTest, WithoutPhysicsEveryUpdateMovesAllGraphicsEntities)
{
    Ptr<Game::Entity> entity = this->MakeEntity({ Properties::GraphicsProperty::Create() },
        { Attr::Attribute(GraphicsAttr, "test/crate") }, At(vector3(0, 0, 5)));
    Util::Array<Ptr<Graphics::Entity>> entities = GraphicsOf(entity);
    ASSERT_EQ(entities.Size(), 1);
    EXPECT_EQ(entities[0]->GetTransform(), At(vector3(0, 0, 5)));
    EXPECT_TRUE(entities[0]->IsActive());
    // The entity has no physics property, so the message alone decides where the graphics go.
    SendUpdate(entity, At(vector3(7, 0, 0)));
    EXPECT_EQ(entities[0]->GetTransform(), At(vector3(7, 0, 0)));
}

TEST_F(GraphicsPropertyTest, WithEnabledPhysicsTheGraphicsFollowTheBodiesNotTheMessage)
{
    // the physics property comes first, so that it is enabled when the graphics property activates
    Ptr<Game::Entity> entity = this->MakeEntity({ Properties::PhysicsProperty::Create(),
        Properties::GraphicsProperty::Create() },
        { Attr::Attribute(GraphicsAttr, "test/tank"), Attr::Attribute(Attr::Physics, "tank"),
          Attr::Attribute(Attr::AttrId(nString("PhysicCategory")), ""),
          Attr::Attribute(Attr::AttrId(nString("VelocityVector")), vector3(0, 0, 0)) },
        At(vector3(0, 5, 0)));
    Util::Array<Ptr<Graphics::Entity>> entities = GraphicsOf(entity);
    ASSERT_EQ(entities.Size(), 2);
    EXPECT_EQ(entities[1]->GetResourceName(), "test/tank/hullNode");
    // The entity stands at (0, 5, 0) and the hull body at (0, 0, 4) within it, which adds up to
    // (0, 5, 4). The tolerance allows for rounding on the way through the physics.
    EXPECT_TRUE(entities[1]->GetTransform().GetPosition().IsEqual(vector3(0, 5, 4), 1e-5f));
    // The message asks for x = 100, but the graphics are placed from the bodies, so the hull has
    // to stay at (0, 5, 4).
    SendUpdate(entity, At(vector3(100, 0, 0)));
    EXPECT_TRUE(entities[1]->GetTransform().GetPosition().IsEqual(vector3(0, 5, 4), 1e-5f));
}

TEST_F(GraphicsPropertyTest, DisabledPhysicsFreezesTheGraphicsUnlessForced)
{
    // no Physics attribute: the physics property stays disabled
    Ptr<Properties::GraphicsProperty> graphics = Properties::GraphicsProperty::Create();
    Ptr<Game::Entity> entity = this->MakeEntity({ Properties::PhysicsProperty::Create(), graphics },
        { Attr::Attribute(GraphicsAttr, "test/crate"), Attr::Attribute(Attr::AttrId(nString("PhysicCategory")), ""),
          Attr::Attribute(Attr::AttrId(nString("VelocityVector")), vector3(0, 0, 0)) },
        At(vector3(1, 0, 0)));
    Util::Array<Ptr<Graphics::Entity>> entities = GraphicsOf(entity);
    ASSERT_EQ(entities.Size(), 1);
    SendUpdate(entity, At(vector3(2, 0, 0)));
    EXPECT_EQ(entities[0]->GetTransform(), At(vector3(1, 0, 0)));
    // The second argument forces the move in spite of the disabled physics property. The plain
    // message just before left the entity at (1, 0, 0).
    graphics->UpdateTransform(At(vector3(3, 0, 0)), true);
    EXPECT_EQ(entities[0]->GetTransform(), At(vector3(3, 0, 0)));
}

TEST_F(GraphicsPropertyTest, VisibilityAndDeactivation)
{
    Ptr<Game::Entity> entity = this->MakeEntity({ Properties::GraphicsProperty::Create() },
        { Attr::Attribute(GraphicsAttr, "test/crate") });
    // This reference keeps the graphics entity alive after the game entity is removed, so that its
    // state can still be checked at the end.
    Ptr<Graphics::Entity> gfx = GraphicsOf(entity)[0];
    EXPECT_TRUE(gfx->GetVisible());
    // The entity starts visible, so hiding comes first; that way each of the two messages has to
    // change something.
    for (bool visible : { false, true })
    {
        Ptr<Message::GfxSetVisible> show = Message::GfxSetVisible::Create();
        show->SetVisible(visible);
        entity->GetDispatcher()->HandleMessage(show);
        EXPECT_EQ(gfx->GetVisible(), visible);
    }
    this->Remove(entity);
    EXPECT_FALSE(gfx->IsActive());
    EXPECT_EQ(gfx->GetCell(), nullptr);
}

TEST_F(GraphicsPropertyTest, ASleepingEntityHasNoGraphicsEntities)
{
    // The final false leaves the attach to the test, so that the pool can be chosen before the
    // entity manager takes the entity in.
    Ptr<Game::Entity> entity = this->MakeEntity({ Properties::GraphicsProperty::Create() },
        { Attr::Attribute(GraphicsAttr, "test/crate") }, matrix44(), false);
    entity->SetEntityPool(Game::Entity::SleepingPool);
    this->entityManager->AttachEntity(entity);
    EXPECT_TRUE(GraphicsOf(entity).IsEmpty());
}
} // namespace

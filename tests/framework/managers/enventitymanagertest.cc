//------------------------------------------------------------------------------
//  tests/framework/managers/enventitymanagertest.cc
//
//  Static level objects folded into one environment entity; animated and
//  physics objects as entities of their own; moving and deleting objects.
//------------------------------------------------------------------------------
#include "enventityfixture.h"
#include "foundation/factory.h"
#include "graphics/entity.h"
#include "managers/envquerymanager.h"
#include "managers/posteffectmanager.h"
#include "managers/vegetationmanager.h"
#include "message/entitymessages.h"
#include "message/port.h"
#include "physics/boxshape.h"
#include "physics/collidecategory.h"
#include "physics/materialtable.h"
#include "physics/meshshape.h"
#include "properties/environmentcollideproperty.h"
#include "properties/environmentgraphicsproperty.h"

namespace EnvEntityTest
{
/// keeps the transform of the last SetTransform sent to its entity
class TransformRecorder : public Message::Port
{
    FrameworkDeclareClass(TransformRecorder);

public:
    // Counts each handled message, so a test can tell one delivery from several.
    int numMessages = 0;
    matrix44 transform;

    void SetupAcceptedMessages() override
    {
        // Only this class's own message is named here; the base class then adds what it accepts
        // itself.
        this->AcceptMessage(Message::SetTransform::Id);
        Message::Port::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        this->numMessages++;
        // The cast does no check of its own. It rests on SetTransform being the message this class
        // signs up for.
        this->transform = static_cast<Message::SetTransform*>(msg)->GetTransform();
    }
};
FrameworkImplementClass(EnvEntityTest::TransformRecorder, Message::Port);
} // namespace EnvEntityTest

namespace
{
using Managers::EnvEntityManager;

const char* const Sky = "|Level|Environment|sky_1";

matrix44
Translation(float x, float y, float z)
{
    // Only the position is set, so the rotation stays that of a default matrix.
    matrix44 m;
    m.SetPosition(vector3(x, y, z));
    return m;
}

class EnvEntityManagerTest : public EnvEntityFixture
{
protected:
    // Valid only after a first object was created: until then there is no environment entity to
    // search. The static cast holds because the property was looked up by the RTTI of the same
    // class.
    Properties::EnvironmentGraphicsProperty* GraphicsProperty() const
    {
        Game::Property* p =
            this->envEntityManager->GetEnvironmentEntity()->FindProperty(Properties::EnvironmentGraphicsProperty::RTTI);
        return static_cast<Properties::EnvironmentGraphicsProperty*>(p);
    }
    // The same precondition as for GraphicsProperty: the shared entity must exist already.
    Properties::EnvironmentCollideProperty* CollideProperty() const
    {
        Game::Property* p =
            this->envEntityManager->GetEnvironmentEntity()->FindProperty(Properties::EnvironmentCollideProperty::RTTI);
        return static_cast<Properties::EnvironmentCollideProperty*>(p);
    }
};

TEST_F(EnvEntityManagerTest, FoldsStaticObjectsAndMakesAnimatedAndPhysicsObjectsEntities)
{
    this->OpenWorld();
    this->CreateLevelObjects();

    Game::Entity* envEntity = this->envEntityManager->GetEnvironmentEntity();
    ASSERT_NE(envEntity, nullptr);
    EXPECT_EQ(envEntity->GetCategory(), "_Environment");
    EXPECT_TRUE(envEntity->IsActive());
    // The string also fixes the order of the two properties on the shared entity.
    EXPECT_EQ(PropertyNames(envEntity), "EnvironmentGraphicsProperty EnvironmentCollideProperty");

    // the sky is folded with graphics only, the rock with graphics and its two mesh shapes
    Util::Array<Ptr<Graphics::Entity>> sky = this->envEntityManager->GetEnvironmentGraphicsEntities(nString(Sky));
    // Asserted rather than expected: the checks after it describe the folded state and mean little
    // without the sky.
    ASSERT_EQ(sky.Size(), 1);
    EXPECT_FALSE(this->CollideProperty()->HasShapes(Util::StringAtom(Sky)));
    EXPECT_EQ(this->envEntityManager->GetEnvironmentGraphicsEntities(nString("rock_1")).Size(), 1);
    const Util::Array<Ptr<Physics::Shape>>& shapes = this->CollideProperty()->GetShapes(Util::StringAtom("rock_1")).items;
    ASSERT_EQ(shapes.Size(), 2);
    // The shapes keep the order of the MeshShape elements in the rock's physics file.
    EXPECT_EQ(static_cast<Physics::MeshShape*>(shapes[0].get())->GetFileName(), "meshes:floor.nvx2");
    EXPECT_EQ(static_cast<Physics::MeshShape*>(shapes[1].get())->GetFileName(), "meshes:quad.nvx2");
    // The mesh shapes have no offset in the file, so each ends up at the object's own transform,
    // M(5, 0, 0).
    EXPECT_EQ(shapes[1]->GetTransform(), Translation(5, 0, 0));
    EXPECT_EQ(shapes[0]->GetCategoryBits(), (uint32_t)Physics::Environment);
    EXPECT_EQ(shapes[0]->GetCollideBits(), 23u);

    // the door (bodies in its physics file) and the bird (animated, although its resource has mesh shapes)
    Game::Entity* door = this->ObjectEntity("door_1");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(PropertyNames(door), "PhysicsProperty GraphicsProperty");
    // An object entity works directly on its row of the instance table, unlike the shared entity,
    // which has a different attribute table.
    EXPECT_EQ(door->GetAttrTable(), this->envTable.GetRaw());
    EXPECT_EQ(door->GetAttrTableRowIndex(), this->RowOf("door_1"));
    Game::Entity* bird = this->ObjectEntity("bird_1");
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(PropertyNames(bird), "GraphicsProperty PathAnimProperty");
    EXPECT_EQ(bird->GetCategory(), "_Environment");
    // The graphics queries cover folded parts only, so an object with its own entity yields an
    // empty array although it exists.
    EXPECT_TRUE(this->envEntityManager->GetEnvironmentGraphicsEntities(nString("door_1")).IsEmpty());
    EXPECT_TRUE(this->envEntityManager->GetEnvironmentGraphicsEntities(nString("bird_1")).IsEmpty());
    EXPECT_FALSE(this->GraphicsProperty()->HasGraphicsEntities(Util::StringAtom("bird_1")));
    // Three entities stand for four objects: the shared one holding sky and rock, the door and the
    // bird.
    EXPECT_EQ(this->entityManager->GetEntities().Size(), 3);

    // Existence covers both kinds of object, folded parts and entities of their own.
    for (const char* id : { Sky, "rock_1", "door_1", "bird_1" })
    {
        EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObject(nString(id))) << id;
    }
    // This row belongs to L2, which was never loaded.
    EXPECT_FALSE(this->envEntityManager->ExistsEnvironmentObject(nString("far_1")));
    // The Guids are the numbers given to AddInstance: 11 is the folded sky, 13 the door with its
    // own entity, 15 the row of L2.
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObjectByGuid(Guid(11)));
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObjectByGuid(Guid(13)));
    EXPECT_FALSE(this->envEntityManager->ExistsEnvironmentObjectByGuid(Guid(15)));
    EXPECT_EQ(this->envEntityManager->GetEnvironmentGraphicsEntities(Guid(11)).Size(), 1);
    // Guid 14 is the bird, which has its own entity and so no folded graphics.
    EXPECT_TRUE(this->envEntityManager->GetEnvironmentGraphicsEntities(Guid(14)).IsEmpty());
}

TEST_F(EnvEntityManagerTest, TheFirstObjectSetsUpTheSharedEntityAndTheCategoryColumns)
{
    this->OpenWorld();
    // The shared entity is made on demand: activating the manager alone doesn't create it, and
    // queries before that simply find nothing.
    EXPECT_EQ(this->envEntityManager->GetEnvironmentEntity(), nullptr);
    EXPECT_FALSE(this->envEntityManager->ExistsEnvironmentObject(nString(Sky)));
    this->envEntityManager->CreateEnvironmentObject(this->envTable, this->RowOf(Sky));
    // Holding a reference keeps the entity alive, so the pointer comparison below can't match a
    // new entity at a reused address.
    Ptr<Game::Entity> envEntity = this->envEntityManager->GetEnvironmentEntity();
    ASSERT_TRUE(envEntity.isvalid());
    // The shared entity stands for many rows, so it must not be bound to the instance table.
    EXPECT_NE(envEntity->GetAttrTable(), this->envTable.GetRaw());
    // The fixture's SetUp declares only AnimPath, Graphics and Transform of these. The other five,
    // such as AnimLoop, must be in the table by the time the first object exists.
    for (const char* column : { "AnimPath", "AnimLoop", "AnimPlaying", "EntityTriggerRadius", "PhysicCategory",
                                "VelocityVector", "Graphics", "Transform" })
    {
        EXPECT_TRUE(this->envTable->HasColumn(Attr::AttrId(nString(column)))) << column;
    }
    this->envEntityManager->CreateEnvironmentObject(this->envTable, this->RowOf("rock_1"));
    EXPECT_EQ(this->envEntityManager->GetEnvironmentEntity(), envEntity.GetRaw());
    // The rock joins the entity made for the sky, so the count stays at one.
    EXPECT_EQ(this->entityManager->GetEntities().Size(), 1);
}

TEST_F(EnvEntityManagerTest, MovingAFoldedObjectKeepsTheOffsetsOfItsShapes)
{
    this->OpenWorld();
    this->CreateLevelObjects();

    // a second folded object at (5, 0, 0) whose shape lies one unit along its x axis
    Ptr<Physics::Shape> side = this->physicsServer->CreateBoxShape(Translation(6, 0, 0),
        Physics::MaterialTable::StringToMaterialType("Wood"), vector3(1, 1, 1), 8);
    Util::Array<Ptr<Physics::Shape>> parts;
    parts.Append(side);
    // The shape goes straight into the property under its own id and an unused Guid, with no
    // instance row and no graphics. The move below therefore has to work from the collide part
    // alone.
    this->CollideProperty()->AddShapes(Util::StringAtom("rock_side"), Guid(40), Translation(5, 0, 0), parts);

    matrix44 turned;
    // A quarter turn about y. The offset must turn with the object: the box ends one unit from
    // (10, 0, 0) along the turned x axis, so its x stays near 10 instead of becoming 11.
    turned.RotateY(1.5707964f);
    turned.SetPosition(vector3(10, 0, 0));
    this->envEntityManager->SetEnvironmentObjectTransform(nString("rock_side"), turned);
    // Compared with a tolerance, because the rotated offset goes through float arithmetic.
    EXPECT_TRUE(side->GetTransform().GetPosition().IsEqual(turned.TransformPoint(vector3(1, 0, 0)), 1e-5f));
    EXPECT_TRUE(side->GetTransform().GetXAxis().IsEqual(turned.GetXAxis(), 1e-5f));

    // the rock's shapes sit at its origin
    this->envEntityManager->SetEnvironmentObjectTransform(nString("rock_1"), turned);
    const Util::Array<Ptr<Physics::Shape>>& shapes = this->CollideProperty()->GetShapes(Util::StringAtom("rock_1")).items;
    // With no offset to apply, the shapes must take the new transform exactly.
    EXPECT_EQ(shapes[0]->GetTransform(), turned);
    EXPECT_EQ(shapes[1]->GetTransform(), turned);
}

TEST_F(EnvEntityManagerTest, MovingAFoldedObjectWithGraphicsOnlySendsNoMessage)
{
    this->OpenWorld();
    this->CreateLevelObjects();
    // The sky has neither shapes nor an entity of its own. An id that is found nowhere is fatal
    // here, as MisuseIsFatal shows, so coming back from this call means that the folded graphics
    // were enough to accept the id.
    this->envEntityManager->SetEnvironmentObjectTransform(nString(Sky), Translation(1, 2, 3));
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObject(nString(Sky)));
}

TEST_F(EnvEntityManagerTest, MovingAnObjectEntitySendsItSetTransform)
{
    this->OpenWorld();
    this->CreateLevelObjects();
    // The reference held here keeps the recorder readable whatever the door does with its port.
    Ptr<EnvEntityTest::TransformRecorder> recorder = EnvEntityTest::TransformRecorder::Create();
    this->ObjectEntity("door_1")->AttachPort(recorder);
    this->envEntityManager->SetEnvironmentObjectTransform(nString("door_1"), Translation(1, 2, 3));
    // The message is handled before the call returns; no frame has to pass in between.
    EXPECT_EQ(recorder->numMessages, 1);
    EXPECT_EQ(recorder->transform, Translation(1, 2, 3));
    // Detached while the door is still alive, ahead of the fixture's teardown.
    this->ObjectEntity("door_1")->RemovePort(recorder);
}

TEST_F(EnvEntityManagerTest, DeletesFoldedPartsAndEntitiesOfAnId)
{
    this->OpenWorld();
    this->CreateLevelObjects();
    // a folded object that shares its id with a live entity
    Ptr<Graphics::Entity> part = Graphics::Entity::Create();
    part->SetResourceName("test/door");
    Util::Array<Ptr<Graphics::Entity>> parts;
    parts.Append(part);
    // "door_1" now names both a folded part and an entity. Deleting must deal with both and not
    // stop at the first match.
    this->GraphicsProperty()->AddGraphicsEntities(Util::StringAtom("door_1"), Guid(41), matrix44(), parts);
    // The reference keeps the door valid for the check after its deletion.
    Ptr<Game::Entity> door = this->ObjectEntity("door_1");

    this->envEntityManager->DeleteEnvironmentObject(nString("door_1"));
    EXPECT_FALSE(this->GraphicsProperty()->HasGraphicsEntities(Util::StringAtom("door_1")));
    // Folded parts vanish at once, but an entity is only queued for removal, so the test looks for
    // the pending job and not for a missing entity.
    EXPECT_TRUE(this->entityManager->HasDelayedJob(door));

    this->envEntityManager->DeleteEnvironmentObject(nString("rock_1"));
    EXPECT_FALSE(this->envEntityManager->ExistsEnvironmentObject(nString("rock_1")));
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObject(nString(Sky)));
    // Deleting the rock must leave the other folded parts of the shared entity in place, still
    // reachable by Guid.
    EXPECT_EQ(this->envEntityManager->GetEnvironmentGraphicsEntities(Guid(11)).Size(), 1);

    // Deleting an unknown id does nothing, whereas moving one is fatal.
    this->envEntityManager->DeleteEnvironmentObject(nString("nothing"));
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObject(nString(Sky)));
}

TEST_F(EnvEntityManagerTest, CreatesAnObjectFromAttributesInANewInstanceRow)
{
    this->OpenWorld();
    SizeT numRows = this->envTable->GetNumRows();
    // No level data is involved: the attributes alone describe the object. Guid 50 is free, since
    // the fixture's rows use 11 to 15.
    this->envEntityManager->CreateEnvironmentObject(Attrs({
        Attr::Attribute(Attr::AttrId(nString("_ID")), "stone_9"),
        Attr::Attribute(Attr::AttrId(nString("Guid")), Guid(50)),
        Attr::Attribute(Attr::AttrId(nString("Graphics")), "test/rock"),
        Attr::Attribute(Attr::AttrId(nString("Transform")), Translation(0, 0, 9)),
    }));
    EXPECT_EQ(this->envTable->GetNumRows(), numRows + 1);
    // The object is checked through both keys, its shapes by Guid and its graphics by id.
    EXPECT_TRUE(this->CollideProperty()->HasShapes(Guid(50)));
    EXPECT_EQ(this->CollideProperty()->GetShapes(Guid(50)).items[0]->GetTransform(), Translation(0, 0, 9));
    EXPECT_EQ(this->envEntityManager->GetEnvironmentGraphicsEntities(nString("stone_9")).Size(), 1);
}

TEST_F(EnvEntityManagerTest, DeactivationDropsTheSharedEntity)
{
    this->OpenWorld();
    this->CreateLevelObjects();
    this->envEntityManager->OnDeactivate();
    EXPECT_EQ(this->envEntityManager->GetEnvironmentEntity(), nullptr);
    // Without a shared entity the query answers with an empty array instead of failing.
    EXPECT_TRUE(this->envEntityManager->GetEnvironmentGraphicsEntities(nString(Sky)).IsEmpty());
    // Restores the state OpenWorld left, so CloseEntities goes through its usual deactivation,
    // which it skips for an inactive manager.
    this->envEntityManager->OnActivate();
}

// Needs no world: it reads static class records and the factory only.
TEST(EnvManagerRegistrationTest, ManagersAndEnvironmentPropertiesHaveTheirRecordsAndFactoryEntries)
{
    const Foundation::Rtti* managers[] = { &Managers::EnvQueryManager::RTTI, &Managers::EnvEntityManager::RTTI,
                                           &Managers::PostEffectManager::RTTI, &Managers::VegetationManager::RTTI };
    const char* names[] = { "Managers::EnvQueryManager", "Managers::EnvEntityManager", "Managers::PostEffectManager",
                            "Managers::VegetationManager" };
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(managers[i]->GetName(), names[i]);
        EXPECT_EQ(managers[i]->GetParent(), &Game::Manager::RTTI);
        // The managers have class records but can't be created by name, while the properties below
        // have both.
        EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(names[i]));
    }
    // offered by the units of the environment entity and post effect managers
    for (const char* name : { "Properties::EnvironmentGraphicsProperty", "Properties::EnvironmentCollideProperty",
                              "Properties::PathAnimProperty" })
    {
        // Stops the test before Create is asked for a class the factory doesn't know.
        ASSERT_TRUE(Foundation::Factory::Instance()->ClassExists(name)) << name;
        Ptr<Foundation::RefCounted> property = Foundation::Factory::Instance()->Create(name);
        EXPECT_EQ(property->GetRtti()->GetName(), name);
        EXPECT_EQ(property->GetRtti()->GetParent(), &Game::Property::RTTI);
    }
}

// Each death statement runs in a child process, so the fatal call leaves the fixture of this
// process untouched. The texts are regular expressions, hence the escaped parentheses.
TEST_F(EnvEntityManagerTest, MisuseIsFatal)
{
    this->OpenWorld();
    EXPECT_DEATH(this->envEntityManager->CreateEnvironmentObject(nullptr, 0), "0 != instTable");
    EXPECT_DEATH(this->envEntityManager->CreateEnvironmentObject(this->envTable, InvalidIndex),
                 "InvalidIndex != instTableRowIndex");
    // A default string holds no id and is refused before any lookup; the unknown but valid id
    // below gets as far as the entity search.
    EXPECT_DEATH(this->envEntityManager->SetEnvironmentObjectTransform(nString(), matrix44()), "id.IsValid\\(\\)");
    EXPECT_DEATH(this->envEntityManager->SetEnvironmentObjectTransform(nString("nothing"), matrix44()),
                 "no entity found \\(attr: _ID=nothing\\)");
}
} // namespace

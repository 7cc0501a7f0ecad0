//------------------------------------------------------------------------------
//  tests/framework/properties/physicspropertytest.cc
//
//  Game entities whose physics property loads a composite file written in the
//  test: a projectile fired at a locked tower, the transform and velocity
//  written back, sleeping and waking, entities without a physics composite.
//------------------------------------------------------------------------------
#include "../physics/physicsfixture.h"
#include "attr/attributetable.h"
#include "kernel/nfileserver2.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "message/entitymessages.h"
#include "foundation/factory.h"
#include "physics/boxshape.h"
#include "physics/capsuleshape.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "properties/physicsproperty.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace PhysicsTest
{
/// counts the UpdateTransform messages its entity gets and records the collided entities
class MoveRecorder : public Game::Property
{
    FrameworkDeclareClass(MoveRecorder);

public:
    // Running total; a test sets it back to zero or compares it with an earlier value, so what
    // counts is the difference over a frame.
    int updates = 0;
    // Raw pointers in order of arrival, holding no reference. The tests use them for identity
    // checks while their own Ptr keeps the entities alive.
    std::vector<Game::Entity*> collided;

    void SetupAcceptedMessages() override
    {
        // HandleMessage tests for UpdateTransform and takes whatever else arrives for a Collide.
        // Another id accepted here needs its own branch there, or the static_cast is applied to
        // the wrong message type.
        this->AcceptMessage(Message::UpdateTransform::Id);
        this->AcceptMessage(Message::Collide::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Message::UpdateTransform::Id))
        {
            this->updates++;
        }
        else
        {
            this->collided.push_back(static_cast<Message::Collide*>(msg)->GetCollidedEntity());
        }
    }
};
FrameworkImplementClass(PhysicsTest::MoveRecorder, Game::Property);
} // namespace PhysicsTest

namespace
{
using PhysicsTest::MoveRecorder;

// Radius 0.25: a ball centred at x = -3 has its front at -2.75.
const char* const BallFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="ball" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1">
            <SphereShape pos="0 0 0" radius="0.25" mat="Metal"/>
        </RigidBody>
    </Composite>
</Physics>
)";
// The size gives full edge lengths, so a tower centred at x = 0 reaches from -1 to 1, and the ball
// touches it when its own centre is near x = -1.25.
const char* const TowerFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="tower" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="2 2 2" mat="Wood"/>
        </RigidBody>
    </Composite>
</Physics>
)";

// The shapes stand in the order capsule, sphere, box, which differs from the order they are
// expected in after loading, and the sphere carries a "rot" that must have no effect. The second
// composite has another name and no bodies, so loading the wrong one shows at once.
const char* const PairFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="first" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="hull" numShapes="3" pos="1 2 3" rot="0 0 0 1" model="hullNode">
            <CapsuleShape pos="0 0 0" rot="0 0 0 1" radius="0.2" length="1" mat="Metal"/>
            <SphereShape pos="0 1 0" rot="0.7 0 0 0.7" radius="0.5" mat="Metal"/>
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Wood"/>
        </RigidBody>
    </Composite>
    <Composite name="second" numBodies="0" numJoints="0" numMeshes="0"/>
</Physics>
)";
// Well-formed XML with the expected root element, so loading fails for the lack of a composite and
// not on a parse error.
const char* const NoCompositeFile = R"(<?xml version="1.0"?>
<Physics/>
)";

const auto& TransformAttr = Attr::Transform;
const auto& PhysicsAttr = Attr::Physics;
const auto& CategoryAttr = Attr::PhysicCategory;
const auto& VelocityAttr = Attr::VelocityVector;

// Sets the position on a default-constructed matrix, so the result is a translation without
// rotation. The tests compare it with ==, so a loaded transform has to match exactly.
matrix44
At(const vector3& pos)
{
    matrix44 m;
    m.SetPosition(pos);
    return m;
}

class PhysicsPropertyTest : public PhysicsTest::PhysicsFixture
{
protected:
    // The kernel server has to exist before the base set-up runs, while the physics files have to
    // wait until after it, because the data folder comes from the fixture's materials.
    void SetUp() override
    {
        this->kernel = new nKernelServer;
        PhysicsFixture::SetUp();
        const std::filesystem::path physicsDir = this->materials.DataFolder() / "physics";
        std::filesystem::create_directories(physicsDir);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything loads it.
        std::ofstream(physicsDir / "ball.xml") << BallFile;
        std::ofstream(physicsDir / "tower.xml") << TowerFile;
        std::ofstream(physicsDir / "pair.xml") << PairFile;
        std::ofstream(physicsDir / "nothing.xml") << NoCompositeFile;
        // The same folder is registered under "physics" in two places, the Nebula file server and
        // the IO assign registry. The first gets a plain path with a trailing slash, the second a
        // file URI without one; keep both in step when the folder changes.
        nFileServer2::Instance()->SetAssign("physics", (physicsDir.string() + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir.string()).c_str()));
    }
    void TearDown() override
    {
        // The reverse of SetUp: entities go while the level and the servers of the base fixture
        // still exist, and the kernel, created first, is deleted last.
        this->entityManager->RemoveAllEntities();
        PhysicsFixture::TearDown();
        delete this->kernel;
    }

    /// a live game entity at a position with a physics property and a recorder; no Physics column for nullopt
    Ptr<Game::Entity> MakeGameEntity(std::optional<const char*> physics, const char* category, const vector3& pos,
                                     MoveRecorder** recorder = nullptr)
    {
        // Each entity gets a table of its own with a single row. The columns are declared between
        // BeginAddColumns and EndAddColumns, before the row is added and filled.
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        table->BeginAddColumns();
        table->AddColumn(TransformAttr);
        table->AddColumn(CategoryAttr);
        table->AddColumn(VelocityAttr);
        // For nullopt the column itself is left out, which is a different case from a column
        // holding an empty string.
        if (physics)
        {
            table->AddColumn(PhysicsAttr);
        }
        table->EndAddColumns();
        IndexT row = table->AddRow();
        matrix44 m;
        m.SetPosition(pos);
        table->SetMatrix44(TransformAttr, row, m);
        table->SetString(CategoryAttr, row, category);
        if (physics)
        {
            table->SetString(PhysicsAttr, row, *physics);
        }
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Test");
        entity->SetAttrTable(table);
        entity->SetAttrTableRowIndex(row);
        entity->AttachProperty(Properties::PhysicsProperty::Create());
        // The caller gets a raw pointer to this recorder. The local Ptr ends with the function, so
        // the pointer is good for as long as the entity keeps the property attached.
        Ptr<MoveRecorder> moves = MoveRecorder::Create();
        entity->AttachProperty(moves);
        if (recorder)
        {
            *recorder = moves;
        }
        // Comes last, since attaching makes the entity live: the row and both properties must be
        // in place by then, and the tests ask for the physics entity as soon as this function
        // returns.
        this->entityManager->AttachEntity(entity);
        return entity;
    }
    /// the physics entity the entity's physics property answers with
    static Ptr<Physics::Entity> PhysicsOf(Game::Entity* entity)
    {
        // The message carries the answer back. If no enabled physics property fills it in, the
        // returned Ptr is invalid, which the test without a Physics column relies on.
        Ptr<Message::GetPhysicsEntity> ask = Message::GetPhysicsEntity::Create();
        entity->GetDispatcher()->HandleMessage(ask);
        return ask->GetEntity();
    }
    /// one frame: the physics steps, then the entities' MoveAfter hooks
    void StepFrame(std::initializer_list<Game::Entity*> entities)
    {
        // The step has to come before the hooks, because OnMoveAfter carries the result of the
        // simulation back to the game entity. In the other order the attributes would lag a frame
        // behind.
        this->Advance(0.02);
        for (Game::Entity* entity : entities)
        {
            entity->OnMoveAfter();
        }
    }

    // Owned by the fixture through a raw pointer, from new in SetUp to delete in TearDown.
    nKernelServer* kernel = nullptr;
};

TEST_F(PhysicsPropertyTest, AProjectileHitsALockedTowerThatSnapsBack)
{
    MoveRecorder* ballMoves = nullptr;
    MoveRecorder* towerMoves = nullptr;
    Ptr<Game::Entity> ball = this->MakeGameEntity("ball", "Projectile", vector3(-3, 10, 0), &ballMoves);
    Ptr<Game::Entity> tower = this->MakeGameEntity("tower", "Tower", vector3(0, 10, 0), &towerMoves);
    Ptr<Physics::Entity> towerPhysics = PhysicsOf(tower);
    ASSERT_TRUE(towerPhysics.isvalid());
    // The user data holds the id of the game entity, which ties a physics entity back to its
    // owner.
    EXPECT_EQ(towerPhysics->GetUserData(), (int)tower->GetUniqueId());
    EXPECT_EQ(towerPhysics->GetCollideCategory(), 0x40000u);
    EXPECT_EQ(towerPhysics->GetCollideMask(), 0x80u);
    // Checks that the category reaches the collision shape and is not just stored on the entity.
    EXPECT_EQ(towerPhysics->GetComposite()->GetBodyAt(0)->GetShapeAt(0)->GetCategoryBits(), 0x40000u);
    towerPhysics->Lock();
    // Taken after Lock() as the reference for the exact comparisons below.
    const matrix44 locked = towerPhysics->GetTransform();

    // asleep since attaching: a frame without movement sends nothing
    this->StepFrame({ ball, tower });
    // Whatever the first frame sent is discarded, so the zero counts below describe the second
    // frame alone.
    ballMoves->updates = 0;
    towerMoves->updates = 0;
    this->StepFrame({ ball, tower });
    EXPECT_EQ(ballMoves->updates, 0);
    EXPECT_EQ(towerMoves->updates, 0);
    EXPECT_TRUE(ball->GetVector3(VelocityAttr).IsEqual(vector3(0, 0, 0), 0.0f));

    Ptr<Message::ApplyImpulseAtPos> fire = Message::ApplyImpulseAtPos::Create();
    fire->SetImpulse(vector3(20, 0, 0));
    // This is the ball's centre, so the impulse pushes it straight along x without making it spin.
    fire->SetPosition(vector3(-3, 10, 0));
    // Scaling by the mass makes the impulse a change of velocity: 20 units per second whatever the
    // ball weighs, or about 0.4 per frame of 0.02 s. The 1.75 units to the tower take roughly five
    // frames.
    fire->SetMultiplyByMass(true);
    ball->GetDispatcher()->HandleMessage(fire);
    // Ends at the first collision. The limit of 30 frames, 0.6 s, keeps a ball that misses from
    // looping forever.
    for (int frame = 0; (frame < 30) && ballMoves->collided.empty(); frame++)
    {
        const int before = ballMoves->updates;
        this->StepFrame({ ball, tower });
        // A moving ball sends exactly one UpdateTransform per frame, however many physics steps
        // the frame contains.
        EXPECT_EQ(ballMoves->updates, before + 1);
        // Checked in the frame of the hit as well: the tower must be back at the exact locked
        // transform and still be disabled when the frame ends.
        EXPECT_TRUE(towerPhysics->GetTransform() == locked);
        EXPECT_FALSE(towerPhysics->IsEnabled());
    }
    // Has to be an ASSERT, as front() on an empty vector is undefined.
    ASSERT_FALSE(ballMoves->collided.empty());
    EXPECT_EQ(ballMoves->collided.front(), tower.GetRaw());
    ASSERT_FALSE(towerMoves->collided.empty());
    EXPECT_EQ(towerMoves->collided.front(), ball.GetRaw());
    // The ball started at x = -3, so this shows that its flight was written back to the game
    // entity; contact is expected near -1.25.
    EXPECT_GT(ball->GetTransform().GetPosition().x, -2.0f);
    EXPECT_GT(ball->GetVector3(VelocityAttr).Length(), 1.0f);
    EXPECT_TRUE(tower->GetTransform() == locked);
}

TEST_F(PhysicsPropertyTest, SleepingAndWakingMakesANewPhysicsEntityAtTheCachedTransform)
{
    Ptr<Game::Entity> ball = this->MakeGameEntity("ball", "Projectile", vector3(1, 2, 3));
    Ptr<Physics::Entity> first = PhysicsOf(ball);
    ASSERT_TRUE(first.isvalid());
    EXPECT_TRUE(first->IsAttached());
    matrix44 moved;
    moved.SetPosition(vector3(4, 5, 6));
    Ptr<Message::SetTransform> move = Message::SetTransform::Create();
    // The cast is needed because inside the class SetTransform that name means the class itself
    // and hides the setter inherited from UpdateTransform.
    static_cast<Message::UpdateTransform*>(move.get())->SetTransform(moved);
    ball->GetDispatcher()->HandleMessage(move);
    EXPECT_TRUE(first->GetTransform() == moved);
    EXPECT_TRUE(ball->GetTransform() == moved);

    ball->ConvertToSleeping();
    // The test's own Ptr keeps the old physics entity alive after it has left the level, so it can
    // still be queried.
    EXPECT_FALSE(first->IsAttached());
    EXPECT_EQ(this->level->GetNumEntities(), 0);
    ball->ConvertToLive();
    Ptr<Physics::Entity> second = PhysicsOf(ball);
    ASSERT_TRUE(second.isvalid());
    // Since the first entity is still held, its address cannot be reused, and a different pointer
    // proves that a new object was made.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsAttached());
    // The row was created with (1, 2, 3), so finding (4, 5, 6) shows that waking uses the latest
    // transform and not the initial one. The master body must agree with the entity.
    EXPECT_TRUE(second->GetTransform() == moved);
    EXPECT_TRUE(second->GetComposite()->GetMasterBody()->GetTransform() == moved);
}

TEST_F(PhysicsPropertyTest, WithoutPhysicsColumnThePropertyStaysDisabledAndStillMoves)
{
    Ptr<Game::Entity> entity = this->MakeGameEntity(std::nullopt, "", vector3(0, 0, 0));
    Properties::PhysicsProperty* prop =
        static_cast<Properties::PhysicsProperty*>(entity->FindProperty(Properties::PhysicsProperty::RTTI));
    EXPECT_FALSE(prop->IsEnabled());
    EXPECT_FALSE(PhysicsOf(entity).isvalid());
    EXPECT_EQ(this->level->GetNumEntities(), 0);
    EXPECT_EQ(prop->GetCollideCategory(), 0);
    matrix44 moved;
    moved.SetPosition(vector3(7, 0, 0));
    Ptr<Message::SetTransform> move = Message::SetTransform::Create();
    static_cast<Message::UpdateTransform*>(move.get())->SetTransform(moved);
    // Sent to a disabled property on purpose: the entity's transform must follow even though there
    // is no physics entity to move.
    entity->GetDispatcher()->HandleMessage(move);
    EXPECT_TRUE(entity->GetTransform() == moved);
}

TEST_F(PhysicsPropertyTest, AnEntityLoadsTheFirstCompositeOfItsFile)
{
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    entity->SetResourceName("pair");
    // Attaching to the level is what loads the file, so the resource name has to be set beforehand
    // and the composite is read afterwards.
    this->level->AttachEntity(entity);
    Physics::Composite* composite = entity->GetComposite();
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->GetName(), "first");
    ASSERT_EQ(composite->GetNumBodies(), 1);
    Physics::RigidBody* body = composite->GetBodyAt(0);
    EXPECT_EQ(body->GetName(), "hull");
    EXPECT_EQ(body->GetLinkName(Physics::RigidBody::ModelNode), "hullNode");
    EXPECT_TRUE(body->GetInitialTransform() == At(vector3(1, 2, 3)));
    // boxes, then spheres, then capsules, whatever the document order; a sphere ignores "rot"
    ASSERT_EQ(body->GetNumShapes(), 3);
    EXPECT_TRUE(body->GetShapeAt(0)->IsA(Physics::BoxShape::RTTI));
    EXPECT_TRUE(body->GetShapeAt(1)->IsA(Physics::SphereShape::RTTI));
    EXPECT_TRUE(body->GetShapeAt(1)->GetTransform() == At(vector3(0, 1, 0)));
    EXPECT_TRUE(body->GetShapeAt(2)->IsA(Physics::CapsuleShape::RTTI));
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(body->GetShapeAt(i)->GetShapeTag(), 3);
        // The shapes lead back to the entity that owns the composite, not just to their body.
        EXPECT_EQ(body->GetShapeAt(i)->GetEntity(), entity.GetRaw());
    }
    // The entity keeps its default transform, so the body's current position equals the initial
    // one from the file.
    EXPECT_TRUE(body->GetTransform() == At(vector3(1, 2, 3)));
}

TEST_F(PhysicsPropertyTest, AnEntityWithoutCompositeToUseIsFatal)
{
    Ptr<Physics::Entity> unnamed = Physics::Entity::Create();
    // The death test runs the statement in a child process, so the level of this process stays as
    // it was for the second case.
    EXPECT_DEATH(this->level->AttachEntity(unnamed), "no valid physics composite name given");
    Ptr<Physics::Entity> empty = Physics::Entity::Create();
    empty->SetResourceName("nothing");
    EXPECT_DEATH(this->level->AttachEntity(empty), "'nothing' holds no composite");
}

TEST_F(PhysicsPropertyTest, ThePropertiesAreOfferedByNameAndThePhysicsEntityIsNot)
{
    struct Case
    {
        const char* name;
        const Foundation::Rtti* parent;
    };
    const Case cases[] = {
        { "Properties::TransformableProperty", &Game::Property::RTTI },
        { "Properties::AbstractPhysicsProperty", &Properties::TransformableProperty::RTTI },
        { "Properties::PhysicsProperty", &Properties::AbstractPhysicsProperty::RTTI },
    };
    Foundation::Factory* factory = Foundation::Factory::Instance();
    for (const Case& c : cases)
    {
        ASSERT_TRUE(factory->ClassExists(c.name)) << c.name;
        Ptr<Foundation::RefCounted> property = factory->Create(c.name);
        EXPECT_EQ(property->GetRtti()->GetName(), c.name);
        // Compares addresses, as a class has a single Rtti object. The cases thus also pin the
        // inheritance chain, each class being the parent of the next.
        EXPECT_EQ(property->GetRtti()->GetParent(), c.parent);
    }
    // The other tests make this class through its own Create(), which does not depend on the
    // factory knowing the name.
    EXPECT_FALSE(factory->ClassExists("Physics::Entity"));
}
} // namespace

//------------------------------------------------------------------------------
//  tests/framework/physics/servertest.cc
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "physics/boxshape.h"
#include "physics/impulse.h"
#include "physics/server.h"

#include <gtest/gtest.h>

namespace PhysicsTest
{
/// a level that counts its activations
class CountingLevel : public Physics::Level
{
    FrameworkDeclareClass(CountingLevel);

public:
    int activations = 0;
    int deactivations = 0;

    void OnActivate() override
    {
        // Counted before the base call, which must stay in both overrides: the counters only add
        // to the level's real activation and deactivation.
        this->activations++;
        Physics::Level::OnActivate();
    }
    void OnDeactivate() override
    {
        this->deactivations++;
        Physics::Level::OnDeactivate();
    }
};
FrameworkImplementClass(PhysicsTest::CountingLevel, Physics::Level);
} // namespace PhysicsTest

namespace
{
using PhysicsTest::CountingLevel;
using PhysicsServerTest = PhysicsTest::PhysicsFixture;

TEST_F(PhysicsServerTest, SettingALevelAgainReactivatesIt)
{
    Ptr<CountingLevel> counting = CountingLevel::Create();
    this->physicsServer->SetLevel(counting);
    // The same pointer again is no shortcut. The counts go from 1 and 0 to 2 and 1, so the level
    // is deactivated once and then activated a second time.
    this->physicsServer->SetLevel(counting);
    EXPECT_EQ(counting->activations, 2);
    EXPECT_EQ(counting->deactivations, 1);
    EXPECT_NE(this->physicsServer->GetOdeWorldId(), nullptr);
    // Null deactivates the current level and puts none in its place. The counters can still be
    // read afterwards because the test holds a Ptr of its own.
    this->physicsServer->SetLevel(nullptr);
    EXPECT_EQ(counting->deactivations, 2);
    EXPECT_EQ(this->physicsServer->GetLevel(), nullptr);
    // without a level a frame does nothing
    this->Advance(0.02);
    // Puts back the fixture's own level, which the first SetLevel of this test displaced.
    this->physicsServer->SetLevel(this->level);
}

TEST_F(PhysicsServerTest, EntitiesRegisterThemselvesUnderIncreasingIdsUntilTheyGo)
{
    Ptr<Physics::Entity> first = Physics::Entity::Create();
    Ptr<Physics::Entity> second = Physics::Entity::Create();
    EXPECT_GT(first->GetUniqueId(), 0);
    EXPECT_GT(second->GetUniqueId(), first->GetUniqueId());
    EXPECT_EQ(this->physicsServer->FindEntityByUniqueId(first->GetUniqueId()), first.get());
    EXPECT_EQ(this->physicsServer->FindEntityByUniqueId(second->GetUniqueId()), second.get());
    // Ids start above 0, so 0 can stand for "no entity" and finds nothing.
    EXPECT_EQ(this->physicsServer->FindEntityByUniqueId(0), nullptr);
    // The id is copied out first, since the entity is gone once its Ptr is cleared.
    const int firstId = first->GetUniqueId();
    first = nullptr;
    // A null result shows that the server's registry holds no reference that would keep an entity
    // alive.
    EXPECT_EQ(this->physicsServer->FindEntityByUniqueId(firstId), nullptr);
    EXPECT_EQ(this->physicsServer->FindEntityByUniqueId(second->GetUniqueId()), second.get());
}

TEST_F(PhysicsServerTest, CreatedShapesCarryTheirValuesWithoutGeometry)
{
    matrix44 m;
    m.Scale(vector3(2, 2, 2));
    m.SetPosition(vector3(1, 2, 3));
    Ptr<Physics::BoxShape> box = this->physicsServer->CreateBoxShape(m, 1, vector3(2, 3, 4), 7);
    // No Attach has been called, so the shape has its values but no ODE geometry yet.
    EXPECT_FALSE(box->IsValid());
    EXPECT_EQ(box->GetMaterialType(), 1);
    EXPECT_EQ(box->GetShapeTag(), 7);
    EXPECT_TRUE(box->GetSize().IsEqual(vector3(2, 3, 4), 0.0f));
    // The factor 2 of the matrix does not survive: the shape's transform keeps axes of unit
    // length.
    EXPECT_NEAR(box->GetTransform().GetXAxis().Length(), 1.0f, 1e-6f);
    EXPECT_EQ(box->GetCategoryBits(), 0xffffu);
    EXPECT_EQ(box->GetCollideBits(), 0xffffffffu);
}

TEST_F(PhysicsServerTest, ANullImpulseIsFatal)
{
    // The statement runs in a child process, so the abort leaves this process intact. The text is
    // a pattern searched for in the child's error output.
    EXPECT_DEATH(this->physicsServer->ApplyImpulse(nullptr), "impulse");
}
} // namespace

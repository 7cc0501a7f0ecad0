//------------------------------------------------------------------------------
//  tests/framework/util/physicentityboxtest.cc
//
//  The box of a composite's static shapes and of a state entity's state.
//------------------------------------------------------------------------------
#include "../physics/physicsfixture.h"
#include "physics/boxshape.h"
#include "physics/composite.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/stateentity.h"
#include "util/physicentitybox.h"

#include <gtest/gtest.h>

namespace
{
using PhysicsTest::PhysicsFixture;

// Checks the bounding boxes that Util::PhysicEntityBox computes, for a composite before and after
// it gets shapes and for a state entity whose state cannot be found. Both empty situations must
// give a box with its two corners at the origin, compared with zero tolerance.
class PhysicEntityBoxTest : public PhysicsFixture
{
};

TEST_F(PhysicEntityBoxTest, SpansTheStaticShapesOrIsZero)
{
    Physics::Server* server = Physics::Server::Instance();
    const int wood = Physics::MaterialTable::StringToMaterialType("Wood");
    Ptr<Physics::Composite> composite = server->CreateComposite();
    EXPECT_TRUE(Util::PhysicEntityBox::ComputeCompositeBox(composite).vmax.IsEqual(vector3(), 0.0f));
    EXPECT_TRUE(Util::PhysicEntityBox::ComputeCompositeBox(composite).vmin.IsEqual(vector3(), 0.0f));

    // The number announced here matches the AddShape calls that follow before EndShapes.
    composite->BeginShapes(2);
    composite->AddShape(server->CreateBoxShape(matrix44(), wood, vector3(2, 4, 6), 0));
    composite->AddShape(server->CreateBoxShape(matrix44(), wood, vector3(8, 2, 2), 0));
    composite->EndShapes();
    const bbox3 box = Util::PhysicEntityBox::ComputeCompositeBox(composite);
    // The vectors are full edge lengths around the origin: 2, 4, 6 reaches 1, 2, 3 and 8, 2, 2
    // reaches 4, 1, 1. The larger reach on each axis gives 4, 2, 3, so both shapes contribute.
    EXPECT_TRUE(box.vmin.IsEqual(vector3(-4, -2, -3), 1e-6f));
    EXPECT_TRUE(box.vmax.IsEqual(vector3(4, 2, 3), 1e-6f));
}

TEST_F(PhysicEntityBoxTest, AnUnknownStateHasTheZeroBox)
{
    // This test writes no physics description for the door, and the entity is not attached to a
    // level.
    Ptr<Physics::StateEntity> entity = Physics::StateEntity::Create();
    entity->SetResourceName("door");
    const bbox3 box = Util::PhysicEntityBox::ComputeStateBox(entity, "open");
    EXPECT_TRUE(box.vmin.IsEqual(vector3(), 0.0f));
    EXPECT_TRUE(box.vmax.IsEqual(vector3(), 0.0f));
}
} // namespace

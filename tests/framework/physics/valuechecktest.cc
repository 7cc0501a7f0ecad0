//------------------------------------------------------------------------------
//  tests/framework/physics/valuechecktest.cc
//
//  The physics layer's entry points refuse what would end the simulation.
//------------------------------------------------------------------------------
#include "../application/warningcapture.h"
#include "physicsfixture.h"
#include "physics/server.h"
#include "physics/valuecheck.h"
#include "support/badtransforms.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using PhysicsTest::PhysicsFixture;
using TestSupport::BadTransform;

// Both values are needed: NaN makes every ordered comparison false, while infinity compares
// normally and slips through a check for NaN alone.
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

class PhysicsTransformTest : public PhysicsFixture, public testing::WithParamInterface<BadTransform>
{
};

// Sets the same matrix through an entity and directly on a body, since both entry points have to
// check it. A degenerate one must leave the old place; the rest must be accepted.
TEST_P(PhysicsTransformTest, BodiesAndEntitiesRefuseDegenerateTransformsAndTakeTheRest)
{
    const BadTransform& bad = GetParam();
    EXPECT_FALSE(Physics::ValueCheck::IsRotation(bad.m));
    // No case is a pure rotation, yet those not marked degenerate are usable. IsRotation is
    // therefore the stricter check and would refuse too much at the entry points.
    EXPECT_EQ(Physics::ValueCheck::IsUsableTransform(bad.m), !bad.degenerate);

    PrintCapture print;
    // Started before the transforms are set, so that their warnings end up in the captured text.
    WarningCapture warnings;
    Ptr<Physics::Entity> entity = this->AttachBodyEntity({ MakeSphereBody(vector3(0.0f, 5.0f, 0.0f), 0.5f) });
    // a body set directly, not through its entity
    Ptr<Physics::RigidBody> loose = MakeSphereBody(vector3(3.0f, 5.0f, 0.0f), 0.5f);
    // The body's warning quotes this name, which the check below searches for.
    loose->SetName("ball");
    Ptr<Physics::Entity> owner = this->AttachBodyEntity({ loose });
    entity->SetTransform(bad.m);
    loose->SetTransform(bad.m);
    // One step lets a wrongly accepted transform reach the simulation before the positions are
    // read.
    this->Advance(0.02);
    if (bad.degenerate)
    {
        EXPECT_NE(warnings.Text().find("Physics::Entity::SetTransform(): refused"), std::string::npos) << warnings.Text();
        EXPECT_NE(warnings.Text().find("body 'ball' refused"), std::string::npos) << warnings.Text();
        EXPECT_NEAR(entity->GetTransform().GetPosition().x, 0.0f, 1e-3f);
        // The bodies start at x = 0 and x = 3, so both refusals can be told from a reset to the
        // origin.
        EXPECT_NEAR(loose->GetTransform().GetPosition().x, 3.0f, 1e-3f);
    }
    else
    {
        EXPECT_EQ(warnings.Text().find("refused"), std::string::npos) << warnings.Text();
        // placed at x = 10, its body's offset within the entity turned by the axes
        EXPECT_GT(entity->GetTransform().GetPosition().x, 5.0f);
    }
    // Holds for every case, refused or taken: no NaN may come out of the step.
    EXPECT_TRUE(Physics::ValueCheck::IsFinite(entity->GetTransform()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsTransformTest, testing::ValuesIn(TestSupport::BadTransforms()),
                         [](const testing::TestParamInfo<BadTransform>& info) { return std::string(info.param.name); });

using PhysicsValueTest = PhysicsFixture;

TEST_F(PhysicsValueTest, NonFiniteImpulsesAndZeroOrNonFiniteRaysAreRefused)
{
    PrintCapture print;
    WarningCapture warnings;
    Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(0.0f, 0.0f, 0.0f), 0.5f);
    Ptr<Physics::Entity> entity = this->AttachBodyEntity({ body });
    // One bad component in each vector, at different places, so a check of a single component
    // would not do.
    for (const vector3& impulse : { vector3(NaN, 0.0f, 0.0f), vector3(0.0f, Inf, 0.0f) })
    {
        entity->ApplyImpulseAtPos(impulse, vector3(0.0f, 0.0f, 0.0f), false);
    }
    // Here the impulse is finite and the point of attack is not; it goes straight to the body and
    // must be refused as well.
    body->ApplyImpulseAtPos(vector3(0.0f, 1.0f, 0.0f), vector3(0.0f, -Inf, 0.0f), false);
    // Read before any step, because ODE clears the accumulated force when it steps. The y
    // component is where the infinite impulse and the upward one would have shown.
    EXPECT_EQ(dBodyGetForce(body->GetOdeBodyId())[1], 0.0);
    EXPECT_NE(warnings.Text().find("refused a non-finite impulse"), std::string::npos) << warnings.Text();

    Physics::FilterSet none;
    Physics::Server* server = Physics::Server::Instance();
    struct RayCase { vector3 start; vector3 vec; };
    // A zero vector, a NaN direction, an infinite start, and a tiny vector. Squared, 1e-30 is
    // 1e-60, below the smallest float, so its length computes as 0 although the component is not
    // zero.
    for (const RayCase& ray : { RayCase{ vector3(0, 5, 0), vector3(0, 0, 0) },
                                RayCase{ vector3(0, 5, 0), vector3(0, NaN, 0) },
                                RayCase{ vector3(Inf, 5, 0), vector3(0, -10, 0) },
                                RayCase{ vector3(0, 5, 0), vector3(0, -1e-30f, 0) } })
    {
        EXPECT_FALSE(server->RayCheck(ray.start, ray.vec, none, false));
    }
    EXPECT_NE(warnings.Text().find("Physics::Ray::DoRayCheck(): refused"), std::string::npos) << warnings.Text();
    // an ordinary ray still finds the body
    EXPECT_TRUE(server->RayCheck(vector3(0, 5, 0), vector3(0, -10, 0), none, false));
    this->Advance(0.02);
    EXPECT_TRUE(Physics::ValueCheck::IsFinite(entity->GetTransform()));
}
} // namespace

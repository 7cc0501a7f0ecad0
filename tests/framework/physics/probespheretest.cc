//------------------------------------------------------------------------------
//  tests/framework/physics/probespheretest.cc
//
//  The probe sphere: its contacts against a space without its owner's, and
//  no collide bits outside a check.
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "physics/collidecategory.h"
#include "physics/materialtable.h"
#include "physics/probesphere.h"
#include "physics/server.h"

#include <gtest/gtest.h>

namespace
{
using PhysicsTest::PhysicsFixture;

// Surrounds the origin with a static box and two single-sphere bodies and counts the contacts a
// probe sphere finds in the level's common space. The same probe checks three times: without an
// owner, with one of the bodies' entities as owner, and after the targets have left the level.
class ProbeSphereTest : public PhysicsFixture
{
};

TEST_F(ProbeSphereTest, FindsContactsButNotItsOwnersAndKeepsNoBits)
{
    // Each target is centred 1.2 from the origin and reaches 0.5 towards it, so each leaves the
    // same gap of 0.7.
    Ptr<Physics::Shape> box = MakeStaticBox(vector3(1.2f, 0, 0), vector3(1, 1, 1));
    box->SetCategoryBits(Physics::Environment);
    this->level->AttachShape(box);
    Ptr<Physics::RigidBody> ownBody = MakeSphereBody(vector3(-1.2f, 0, 0), 0.5f);
    Ptr<Physics::Entity> owner = this->AttachBodyEntity({ ownBody });
    Ptr<Physics::RigidBody> otherBody = MakeSphereBody(vector3(0, 0, 1.2f), 0.5f);
    Ptr<Physics::Entity> other = this->AttachBodyEntity({ otherBody });

    Ptr<Physics::ProbeSphere> probe = Physics::ProbeSphere::Create();
    probe->SetMaterialType(Physics::MaterialTable::StringToMaterialType("Probe"));
    probe->Attach();
    probe->CheckContacts(this->level->GetOdeCommonSpaceId());
    // With no owner set, the box and both spheres count.
    EXPECT_EQ(probe->GetContacts().Size(), 3);

    probe->SetOwnerEntity(owner);
    probe->CheckContacts(this->level->GetOdeCommonSpaceId());
    // The owner's sphere drops out. The count going from 3 to 2 also shows that a check replaces
    // the earlier contacts; appending would give 5.
    ASSERT_EQ(probe->GetContacts().Size(), 2);
    for (const Physics::ContactPoint& contact : probe->GetContacts())
    {
        EXPECT_NE(contact.GetEntityId(), owner->GetUniqueId());
    }
    EXPECT_EQ(probe->GetCategoryBits(), 0u);
    EXPECT_EQ(probe->GetCollideBits(), 0u);
    EXPECT_FALSE(probe->IsAttached());

    this->level->RemoveShape(box);
    this->level->RemoveEntity(owner);
    this->level->RemoveEntity(other);
    // Nothing is left to touch, so this check must also clear the two contacts of the previous
    // one.
    probe->CheckContacts(this->level->GetOdeCommonSpaceId());
    EXPECT_TRUE(probe->GetContacts().IsEmpty());
}
} // namespace

//------------------------------------------------------------------------------
//  tests/framework/physics/raytest.cc
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "physics/lineofsight.h"
#include "physics/materialtable.h"
#include "physics/ray.h"
#include "physics/server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace PhysicsTest
{
// Casts rays at static boxes and a sphere body and checks what is hit, where, and how far away.
// AddStaticBox both attaches a box and remembers it, so that TearDown can take it out of the level
// again. The tests go through a Ray object, the server's RayCheck with its contact list and filter
// set, and the four-ray line of sight.
class RayTest : public PhysicsFixture
{
protected:
    /// a static box attached to the level
    Ptr<Physics::Shape> AddStaticBox(const vector3& pos, const vector3& size)
    {
        Ptr<Physics::Shape> box = MakeStaticBox(pos, size);
        this->level->AttachShape(box);
        this->statics.push_back(box);
        return box;
    }

    void TearDown() override
    {
        // The base TearDown removes entities but no shapes and then drops the level, so the boxes
        // have to leave first.
        for (const Ptr<Physics::Shape>& shape : this->statics)
        {
            this->level->RemoveShape(shape);
        }
        this->statics.clear();
        PhysicsFixture::TearDown();
    }

    std::vector<Ptr<Physics::Shape>> statics;
};

TEST_F(RayTest, ACheckAppendsEveryCrossedGeometryAtStartPlusDirectionTimesDepth)
{
    for (float x : { 2.0f, 5.0f, 8.0f })
    {
        this->AddStaticBox(vector3(x, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f));
    }
    Physics::Server* server = this->physicsServer;
    Ptr<Physics::Ray> ray = server->CreateRay(vector3(0.0f, 0.0f, 0.0f), vector3(10.0f, 0.0f, 0.0f));
    Util::Array<Physics::ContactPoint> contacts;
    // One contact is in the array beforehand to tell appending from replacing: three hits must
    // make four entries, and the loop below starts at 1 to skip it.
    contacts.Append(Physics::ContactPoint());

    matrix44 m;
    // The matrix moves the ray sideways by 0.25, still inside the boxes, which reach 0.5 to each
    // side. The hits must carry this z.
    m.SetPosition(vector3(0.0f, 0.0f, 0.25f));
    ASSERT_EQ(3, ray->DoRayCheck(m, contacts, true));

    ASSERT_EQ(4, contacts.Size());
    std::vector<float> depths;
    int wood = Physics::MaterialTable::StringToMaterialType("Wood");
    for (IndexT i = 1; i < contacts.Size(); i++)
    {
        const Physics::ContactPoint& c = contacts[i];
        depths.push_back(c.GetDepth());
        // The ray starts at x 0 and runs along x, so depth and x position are the same number. It
        // also shows that depth is a distance and not a fraction of the ray's length of 10.
        EXPECT_FLOAT_EQ(c.GetDepth(), c.GetPosition().x);
        EXPECT_FLOAT_EQ(0.25f, c.GetPosition().z);
        EXPECT_FLOAT_EQ(1.0f, std::fabs(c.GetUpVector().x));
        // A box attached as a bare shape belongs to no physics entity, so the id is 0 and the
        // pointer null.
        EXPECT_EQ(0, c.GetEntityId());
        EXPECT_EQ(nullptr, c.GetEntity());
        EXPECT_EQ(wood, c.GetMaterial());
    }
    // The test does not rely on the order of the hits. Sorted, they are the near faces: 2 - 0.5, 5
    // - 0.5 and 8 - 0.5.
    std::sort(depths.begin(), depths.end());
    EXPECT_NEAR(1.5f, depths[0], 1e-4f);
    EXPECT_NEAR(4.5f, depths[1], 1e-4f);
    EXPECT_NEAR(7.5f, depths[2], 1e-4f);
}

TEST_F(RayTest, TheRayEndsAtTheVectorsLength)
{
    // The near face is at 4.5, so a ray of 4.4 stops short of it and one of 4.6 reaches it.
    this->AddStaticBox(vector3(5.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f));
    Physics::FilterSet all;
    EXPECT_FALSE(this->physicsServer->RayCheck(vector3(0.0f, 0.0f, 0.0f), vector3(4.4f, 0.0f, 0.0f), all, true));
    EXPECT_TRUE(this->physicsServer->GetContactPoints().IsEmpty());
    EXPECT_TRUE(this->physicsServer->RayCheck(vector3(0.0f, 0.0f, 0.0f), vector3(4.6f, 0.0f, 0.0f), all, true));
    EXPECT_EQ(1, this->physicsServer->GetContactPoints().Size());
}

TEST_F(RayTest, TheFilterSetExcludesCategoriesMaterialsEntitiesAndBodies)
{
    Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(3.0f, 0.0f, 0.0f), 1.0f);
    Ptr<Physics::Entity> entity = this->AttachBodyEntity({ body });
    int metal = Physics::MaterialTable::StringToMaterialType("Metal");
    struct Case
    {
        const char* name;
        std::function<void(Physics::FilterSet&)> fill;
        bool hit;
    };
    // Collide bits let a shape through when at least one bit is shared, while the material, entity
    // and body lists exclude what they name. The last case lists the entity's id plus one, so a
    // filled list alone must not block the hit.
    const Case cases[] = {
        { "everything passes", [](Physics::FilterSet&) {}, true },
        { "no collide bits", [](Physics::FilterSet& f) { f.SetCollideBits(0); }, false },
        { "other category only", [](Physics::FilterSet& f) { f.SetCollideBits(0x10000); }, false },
        { "one shared bit", [](Physics::FilterSet& f) { f.SetCollideBits(0x1); }, true },
        { "material listed", [&](Physics::FilterSet& f) { f.MaterialTypes().Append(metal); }, false },
        { "entity listed", [&](Physics::FilterSet& f) { f.EntityIds().Append(entity->GetUniqueId()); }, false },
        { "body listed", [&](Physics::FilterSet& f) { f.RigidBodyIds().Append(body->GetUniqueId()); }, false },
        { "other entity listed", [&](Physics::FilterSet& f) { f.EntityIds().Append(entity->GetUniqueId() + 1); },
          true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new filter for each case keeps one case's exclusions from leaking into the next.
        Physics::FilterSet filter;
        c.fill(filter);
        // Asserted rather than expected, since the code below reads contact 0, which exists only
        // after a hit.
        ASSERT_EQ(c.hit, this->physicsServer->RayCheck(vector3(0.0f, 0.0f, 0.0f), vector3(10.0f, 0.0f, 0.0f), filter,
                                                       true));
        if (c.hit)
        {
            const Physics::ContactPoint& contact = this->physicsServer->GetContactPoints()[0];
            EXPECT_EQ(entity->GetUniqueId(), contact.GetEntityId());
            EXPECT_EQ(body->GetUniqueId(), contact.GetRigidBodyId());
        }
    }
}

TEST_F(RayTest, LineOfSightMeasuresTheNearestBlockerFromTheStart)
{
    vector3 from(0.0f, 0.0f, 0.0f);
    vector3 to(10.0f, 0.0f, 0.0f);
    vector3 up(0.0f, 1.0f, 0.0f);
    vector3 side(0.0f, 0.0f, 1.0f);
    Physics::FilterSet all;
    // Starts at a value no distance can have, so the check below proves that it is written even
    // when nothing blocks the view; it then holds the full length of 10.
    float distance = -1.0f;
    EXPECT_FALSE(Physics::CheckLineOfSightFourRays(from, to, up, side, 0.25f, all, distance));
    EXPECT_FLOAT_EQ(10.0f, distance);

    // a thin blocker above the middle line is seen only by the upper ray
    this->AddStaticBox(vector3(6.0f, 0.6f, 0.0f), vector3(1.0f, 0.8f, 1.0f));
    // The box spans y from 0.2 to 1.0. The ray raised by 0.25 runs into it, while those at y 0 and
    // -0.25 pass below.
    EXPECT_TRUE(Physics::CheckLineOfSightFourRays(from, to, up, side, 0.25f, all, distance));
    vector3 upperHit(5.5f, 0.25f, 0.0f);
    // The distance runs from the common start to the hit point, not along the raised ray: the
    // square root of 5.5² + 0.25² is about 5.506 instead of 5.5, a difference well above the
    // tolerance.
    EXPECT_NEAR(upperHit.Length(), distance, 1e-4f);
}

TEST_F(RayTest, ARayCheckWithoutLevelIsFatal)
{
    this->physicsServer->SetLevel(nullptr);
    Physics::FilterSet all;
    // The check dies in a child process, so this process carries on. The fixture's own reference
    // keeps the level alive while the server has none, and it is set again afterwards for
    // TearDown.
    EXPECT_DEATH(this->physicsServer->RayCheck(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 0.0f, 0.0f), all, true),
                 "curLevel");
    this->physicsServer->SetLevel(this->level);
}
} // namespace PhysicsTest

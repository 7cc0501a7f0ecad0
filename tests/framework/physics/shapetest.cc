//------------------------------------------------------------------------------
//  tests/framework/physics/shapetest.cc
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "debugdrawfixture.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"
#include "managers/debugmanager.h"
#include "physics/boxshape.h"
#include "physics/capsuleshape.h"
#include "physics/collidecategory.h"
#include "physics/filterset.h"
#include "physics/materialtable.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "support/collidemeshfiles.h"

#include <cstdio>
#include <functional>
#include <string>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using PhysicsTest::PhysicsFixture;
using ShapeTest = PhysicsFixture;

/// expect a box from min to max within 1e-6
void
ExpectNearBox(const bbox3& box, const vector3& vmin, const vector3& vmax)
{
    // The streamed numbers show the actual corner when the comparison fails; a bare EXPECT_TRUE
    // would print only "false".
    EXPECT_TRUE(box.vmin.IsEqual(vmin, 1e-6f)) << box.vmin.x << " " << box.vmin.y << " " << box.vmin.z;
    EXPECT_TRUE(box.vmax.IsEqual(vmax, 1e-6f)) << box.vmax.x << " " << box.vmax.y << " " << box.vmax.z;
}

TEST_F(ShapeTest, LocalBoundingBoxesSpanTheShapes)
{
    Physics::Server* server = this->physicsServer;
    // The size is given in full edge lengths, so 2, 4, 6 becomes half extents of 1, 2, 3 around
    // the origin. The shape is not attached here: its box comes from the stored values, not from
    // ODE.
    Ptr<Physics::BoxShape> box = server->CreateBoxShape(matrix44::identity, 0, vector3(2, 4, 6), 0);
    ExpectNearBox(box->GetBoundingBox(), vector3(-1, -2, -3), vector3(1, 2, 3));
    Ptr<Physics::SphereShape> sphere = server->CreateSphereShape(matrix44::identity, 0, 2.0f, 0);
    ExpectNearBox(sphere->GetBoundingBox(), vector3(-2, -2, -2), vector3(2, 2, 2));
    // the capsule lies along z
    Ptr<Physics::CapsuleShape> capsule = server->CreateCapsuleShape(matrix44::identity, 0, 1.0f, 2.0f, 0);
    // Radius 1 gives 1 in x and y. Along z the half length 1 and the cap radius 1 add up to 2, so
    // the length 2 does not include the caps.
    ExpectNearBox(capsule->GetBoundingBox(), vector3(-1, -1, -2), vector3(1, 1, 2));

    // a resized attached box changes its geometry and its box
    box->Attach();
    // With geometry present the new size has to reach both the ODE box and the shape's own values;
    // the two checks below read one each.
    box->SetSize(vector3(1, 1, 8));
    dVector3 lengths;
    dGeomBoxGetLengths(box->GetGeomId(), lengths);
    EXPECT_EQ(lengths[2], 8.0);
    ExpectNearBox(box->GetBoundingBox(), vector3(-0.5f, -0.5f, -4), vector3(0.5f, 0.5f, 4));
}

// A shape without a body places its geometry itself, while the geometry of a body's shape follows
// the body. The test sets the same scaled matrix on one of each kind.
TEST_F(ShapeTest, TransformsKeepUnitRowsAndMoveOnlyStaticGeometry)
{
    matrix44 scaled;
    scaled.Scale(vector3(2, 3, 4));
    scaled.SetPosition(vector3(1, 2, 3));
    Ptr<Physics::Shape> box = MakeStaticBox(vector3(0, 0, 0), vector3(1, 1, 1));
    // The factors 2, 3, 4 differ per axis, so each row has to be normalised by its own length to
    // pass the loop below.
    box->SetTransform(scaled);
    for (const vector3& axis : { box->GetTransform().GetXAxis(), box->GetTransform().GetYAxis(),
                                 box->GetTransform().GetZAxis() })
    {
        EXPECT_NEAR(axis.Length(), 1.0f, 1e-6f);
    }
    // ODE sees the new z of 3 at once, with no simulation step between.
    EXPECT_EQ(dGeomGetPosition(box->GetGeomId())[2], 3.0);

    Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(0, 0, 0), 0.5f);
    this->AttachBodyEntity({ body });
    Physics::Shape* bodyShape = body->GetShapeAt(0);
    bodyShape->SetTransform(scaled);
    // The body still stands at the origin, so its geometry stays at z = 0 although the shape was
    // given z = 3.
    EXPECT_EQ(dGeomGetPosition(bodyShape->GetGeomId())[2], 0.0);
}

// One filter and the number of contacts it leaves. The filter is a callback because entity and
// body ids exist only after the test has created those objects.
struct ExclusionCase
{
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(Physics::FilterSet&, const Physics::RigidBody*)> filter;
    int contacts;
};

class ShapeCollideTest : public PhysicsFixture, public testing::WithParamInterface<ExclusionCase>
{
};

// Two neighbours touch the probe, and each case says how many of them remain after filtering. What
// is left is told apart by its entity id.
TEST_P(ShapeCollideTest, ReportsOneContactPerUnfilteredGeometry)
{
    // a wooden environment box to the right, a metal body sphere to the left, the probe between
    Ptr<Physics::Shape> box = MakeStaticBox(vector3(1.2f, 0, 0), vector3(1, 1, 1));
    // Gives the box a category other than Dynamic, so that the "Category" case can drop it and
    // keep the body.
    box->SetCategoryBits(Physics::Environment);
    this->level->AttachShape(box);
    // The near side of this sphere lies at -1.2 + 0.5 = -0.7 and the probe of radius 1 reaches -1,
    // so they overlap by 0.3. Deep overlap keeps the result away from rounding at a mere touch.
    Ptr<Physics::RigidBody> body = MakeSphereBody(vector3(-1.2f, 0, 0), 0.5f);
    Ptr<Physics::Entity> entity = this->AttachBodyEntity({ body });
    Ptr<Physics::Shape> probe = this->physicsServer->CreateSphereShape(matrix44::identity, 0, 1.0f, 2);
    // The probe needs geometry for the collision test, but it is not handed to the level.
    probe->Attach();

    Physics::FilterSet filter;
    // Called after the body has been attached to its entity, because the "Entity" case reads the
    // id through the body's GetEntity().
    GetParam().filter(filter, body);
    Util::Array<Physics::ContactPoint> contacts;
    // A leftover entry put in on purpose: the exact counts below, down to 0, hold only if Collide
    // empties the array before it adds contacts.
    contacts.Append(Physics::ContactPoint());
    probe->Collide(filter, this->level->GetOdeCommonSpaceId(), contacts);
    ASSERT_EQ(contacts.Size(), GetParam().contacts);
    for (const Physics::ContactPoint& contact : contacts)
    {
        // A static shape belongs to no entity and reports id 0, which no entity gets. That picks
        // the branch: body contact with metal, or environment contact with wood.
        if (contact.GetEntityId())
        {
            EXPECT_EQ(contact.GetEntityId(), entity->GetUniqueId());
            EXPECT_EQ(contact.GetRigidBodyId(), body->GetUniqueId());
            EXPECT_EQ(contact.GetMaterial(), Physics::MaterialTable::StringToMaterialType("Metal"));
        }
        else
        {
            EXPECT_EQ(contact.GetRigidBodyId(), 0);
            EXPECT_EQ(contact.GetMaterial(), Physics::MaterialTable::StringToMaterialType("Wood"));
        }
    }
    this->level->RemoveShape(box);
}

// "Category" and "Material" drop the wooden box, "Entity" and "Body" drop the sphere, so each
// leaves one of the two contacts. Collide bits of 0 match no category and leave none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeCollideTest,
    testing::Values(
        ExclusionCase{ "Nothing", [](Physics::FilterSet&, const Physics::RigidBody*) {}, 2 },
        ExclusionCase{ "Category",
                       [](Physics::FilterSet& f, const Physics::RigidBody*) { f.SetCollideBits(Physics::Dynamic); }, 1 },
        ExclusionCase{ "Material",
                       [](Physics::FilterSet& f, const Physics::RigidBody*) {
                           f.MaterialTypes().Append(Physics::MaterialTable::StringToMaterialType("Wood"));
                       },
                       1 },
        ExclusionCase{ "Entity",
                       [](Physics::FilterSet& f, const Physics::RigidBody* b) {
                           // The entity's id excludes the contact although the geometry belongs to
                           // a body, so a filter on an entity covers its bodies' shapes.
                           f.EntityIds().Append(b->GetEntity()->GetUniqueId());
                       },
                       1 },
        ExclusionCase{ "Body",
                       [](Physics::FilterSet& f, const Physics::RigidBody* b) { f.RigidBodyIds().Append(b->GetUniqueId()); },
                       1 },
        ExclusionCase{ "AllCategories", [](Physics::FilterSet& f, const Physics::RigidBody*) { f.SetCollideBits(0); }, 0 }),
    [](const testing::TestParamInfo<ExclusionCase>& info) { return std::string(info.param.name); });

TEST_F(ShapeTest, AShapeDoesNotTouchItselfOrItsBody)
{
    Physics::Server* server = this->physicsServer;
    const int metal = Physics::MaterialTable::StringToMaterialType("Metal");
    Ptr<Physics::RigidBody> body = server->CreateRigidBody();
    // The count announced here matches the two AddShape calls that follow before EndShapes.
    body->BeginShapes(2);
    body->AddShape(server->CreateSphereShape(matrix44::identity, metal, 0.5f, 3));
    // Same centre as the sphere, so the two overlap fully and would yield contacts if shapes of
    // one body were tested against each other.
    body->AddShape(server->CreateBoxShape(matrix44::identity, metal, vector3(1, 1, 1), 3));
    body->EndShapes();
    this->AttachBodyEntity({ body });
    Util::Array<Physics::ContactPoint> contacts;
    // The filter is empty, so it cannot be what removes the hits. The space holds both of the
    // body's geometries, and the shape has to skip itself and its sibling.
    body->GetShapeAt(0)->Collide(Physics::FilterSet(), this->level->GetOdeCommonSpaceId(), contacts);
    EXPECT_EQ(contacts.Size(), 0);
}

TEST(FilterSetTest, ACategoryOfNoBitsIsAlwaysExcluded)
{
    Physics::FilterSet filter;
    // True means excluded. A category passes when it shares a bit with the collide bits, and 0
    // shares none with any mask.
    EXPECT_TRUE(filter.CheckCategory(0));
    EXPECT_FALSE(filter.CheckCategory(Physics::Camera));
    filter.SetCollideBits(0);
    // With an empty mask even the category with all bits has nothing in common with it.
    EXPECT_TRUE(filter.CheckCategory(Physics::All));
    Physics::FilterSet copy = filter;
    // The id goes into the copy alone; the original must not see it, so the two sets may not share
    // their arrays.
    copy.EntityIds().Append(7);
    EXPECT_TRUE(copy.CheckEntityId(7));
    EXPECT_FALSE(filter.CheckEntityId(7));
}

using ShapeDebugTest = PhysicsTest::DebugDrawFixture;

TEST_F(ShapeDebugTest, ShapesDrawByFlagInTheColourOfTheirState)
{
    // The recorded draws begin with the numeric shape type, followed by the four colour values.
    // Building the expected text from the enum keeps it right if the enum is renumbered.
    const std::string box0 = std::to_string((int)nGfxServer2::Box), sphere = std::to_string((int)nGfxServer2::Sphere),
                      cylinder = std::to_string((int)nGfxServer2::Cylinder);
    const int wood = Physics::MaterialTable::StringToMaterialType("Wood");
    Ptr<Physics::Shape> box = this->server->CreateBoxShape(matrix44::identity, wood, vector3(1, 1, 1), 0);
    box->Attach();
    this->level->AttachShape(box);
    Ptr<Physics::RigidBody> body = this->server->CreateRigidBody();
    body->BeginShapes(1);
    body->AddShape(this->server->CreateCapsuleShape(matrix44::identity, wood, 0.5f, 1.0f, 3));
    body->EndShapes();
    Ptr<Physics::Entity> entity = PhysicsTest::MakeBodyEntity({ body });
    this->level->AttachEntity(entity);
    // The capsule's colour depends on its body being awake, so the entity is enabled before
    // anything is drawn.
    entity->SetEnabled(true);

    EXPECT_TRUE(this->Drawn().empty());
    // This flag alone draws neither shape: it belongs to the category NavMapBorder, which neither
    // of them has.
    this->debugManager->SetDebugFlag(4, true);
    EXPECT_TRUE(this->Drawn().empty());
    this->debugManager->SetDebugFlag(2, true);
    // the static box yellow, then the awake capsule green: two spheres and a cylinder
    const std::vector<std::string> awake = { box0 + " 1 1 0 0.3", sphere + " 0 1 0 0.035", sphere + " 0 1 0 0.035",
                                             cylinder + " 0 1 0 0.035" };
    EXPECT_EQ(this->Drawn(), awake);
    body->SetEnabled(false);
    // The cylinder is the last of the capsule's three parts and stands for its colour: blue for a
    // disabled body, green before.
    EXPECT_EQ(this->Drawn().back(), cylinder + " 0 0 1 0.035");
    // The level's debug drawing must close its own BeginShapes bracket, or the next BeginShapes
    // would meet an open one.
    EXPECT_FALSE(this->gfx->InBeginShapes());

    // Both leave the level before the hand-made drawing below, which takes the box out of its
    // space while its geometry remains.
    this->level->RemoveEntity(entity);
    this->level->RemoveShape(box);
    // valid but in no space: a box is not drawn, a sphere is
    Ptr<Physics::Shape> sphere0 = this->server->CreateSphereShape(matrix44::identity, wood, 1.0f, 0);
    sphere0->Attach();
    // Drops the draws of the earlier checks, so the log holds just the two calls below.
    // RenderDebug is called directly here, so the test supplies the BeginShapes and EndShapes
    // bracket itself.
    this->recording->Log().Clear();
    this->gfx->BeginShapes();
    box->RenderDebug(matrix44::identity);
    sphere0->RenderDebug(matrix44::identity);
    this->gfx->EndShapes();
    const std::vector<std::string> drawn = this->recording->DrawnShapes();
    ASSERT_EQ(drawn.size(), 1u);
    // Compares the shape type and the blank after it, and leaves the colour open. Two characters
    // suffice because the type number has one digit.
    EXPECT_EQ(drawn[0].substr(0, 2), sphere + " ");
}
} // namespace

/// the user-pointer primitive draws since the log was cleared, as "<colour>: <draw call>"
std::vector<std::string>
DrawnUserPrimitives(Gfx::CallLog& log)
{
    // Walks the log in order and remembers the last colour set, so each draw is paired with the
    // colour in force at that moment. A draw before any colour keeps the "?".
    std::vector<std::string> drawn;
    std::string color = "?";
    for (const std::string& line : log.GetLines())
    {
        int location = 0;
        float r = 0, g = 0, b = 0, a = 0;
        // sscanf returns the number of fields it filled. 5 means a location and four floats; a
        // uniform call with fewer values does not match and leaves the remembered colour alone.
        if (5 == sscanf(line.c_str(), "SetUniformFloats(%d, %g, %g, %g, %g", &location, &r, &g, &b, &a))
        {
            char text[64];
            // %g drops trailing zeros, so 1, 1, 0, 0.3 becomes "1 1 0 0.3", the form the expected
            // strings use.
            snprintf(text, sizeof(text), "%g %g %g %g", r, g, b, a);
            color = text;
        }
        else if (0 == line.rfind("DrawIndexedPrimitiveUP(", 0))
        {
            drawn.push_back(color + ": " + line);
        }
    }
    return drawn;
}

// Two shapes from the same mesh file differ in group and category. The category decides both the
// flag that shows a shape and its colour.
TEST_F(ShapeDebugTest, MeshShapesDrawTheirGroupUnderTheFlagOfTheirCategory)
{
    CollideMeshFiles files;
    Physics::MeshCache::Instance()->Open();
    const int wood = Physics::MaterialTable::StringToMaterialType("Wood");
    // group 1 of the floor file: 2 triangles over the file's 8 vertices of 5 floats, 32-bit indices
    Ptr<Physics::MeshShape> step = this->server->CreateMeshShape(matrix44::identity, wood,
                                                                 CollideMeshFiles::Name("floor").c_str(), 1, 4);
    Ptr<Physics::MeshShape> border = this->server->CreateMeshShape(matrix44::identity, wood,
                                                                   CollideMeshFiles::Name("floor").c_str(), 0, 4);
    // Moves this shape from flag 2 to flag 4; the other keeps its default category.
    border->SetCategoryBits(Physics::NavMapBorder);
    for (Physics::MeshShape* shape : { step.get(), border.get() })
    {
        // Attach can fail for a mesh shape, and a shape without geometry would make the draw
        // checks below meaningless, hence ASSERT.
        ASSERT_TRUE(shape->Attach());
        this->level->AttachShape(shape);
    }
    // Draws one whole frame into an emptied log, so each result belongs to the flags set at the
    // time of the call. The debug drawing has to lie between BeginScene and EndScene.
    const auto drawn = [this]() {
        this->recording->Log().Clear();
        EXPECT_TRUE(this->gfx->BeginFrame());
        EXPECT_TRUE(this->gfx->BeginScene());
        this->server->RenderDebug();
        this->gfx->EndScene();
        this->gfx->EndFrame();
        return DrawnUserPrimitives(this->recording->Log());
    };
    // 8 vertices, 2 triangles and a stride of 20, which is 5 floats of 4 bytes. Both groups yield
    // the same call, so the colour alone tells the two shapes apart.
    const std::string call = ": DrawIndexedPrimitiveUP(4, 0, 8, 2, 102, 20)";

    EXPECT_TRUE(drawn().empty());
    this->debugManager->SetDebugFlag(2, true);
    EXPECT_EQ(drawn(), std::vector<std::string>{ "1 1 0 0.3" + call });
    this->debugManager->SetDebugFlag(4, true);
    // the level keeps its static shapes in no particular order
    EXPECT_THAT(drawn(), testing::UnorderedElementsAre("1 1 0 0.3" + call, "1 0.3 0.2 0.5" + call));
    // Clearing one flag leaves the other in force: the flags act independently.
    this->debugManager->SetDebugFlag(2, false);
    EXPECT_EQ(drawn(), std::vector<std::string>{ "1 0.3 0.2 0.5" + call });

    for (Physics::MeshShape* shape : { step.get(), border.get() })
    {
        this->level->RemoveShape(shape);
    }
}

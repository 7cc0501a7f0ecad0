//------------------------------------------------------------------------------
//  tests/framework/physics/meshtest.cc
//
//  Collide meshes read from nvx2 files written by Python, the mesh cache,
//  meshes assembled by appending, and mesh shapes in the level.
//------------------------------------------------------------------------------
#include "../application/warningcapture.h"
#include "physicsfixture.h"
#include "physics/collidecategory.h"
#include "physics/materialtable.h"
#include "physics/mesh.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "support/collidemeshfiles.h"

#include <limits>
#include <memory>
#include <gtest/gtest.h>

namespace
{
// Adds mesh files on disk and a newly opened mesh cache to the physics fixture. Shapes made
// through AttachMeshShape are remembered in `statics`, so that TearDown can take them out of the
// level while it still exists.
class MeshTest : public PhysicsTest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        this->files = std::make_unique<CollideMeshFiles>();
        // Opening empties the cache, so no mesh loaded by an earlier test can be handed out here.
        Physics::MeshCache::Instance()->Open();
    }
    void TearDown() override
    {
        // Must come before the base class's TearDown, as it still uses the fixture's level.
        for (const Ptr<Physics::Shape>& shape : this->statics)
        {
            this->level->RemoveShape(shape);
        }
        this->statics.Clear();
        this->files.reset();
        PhysicsFixture::TearDown();
    }

    /// a loaded mesh of a fixture, outside the cache
    static Ptr<Physics::Mesh> Load(const char* fixture)
    {
        Ptr<Physics::Mesh> mesh = Physics::Mesh::Create();
        mesh->SetFilename(CollideMeshFiles::Name(fixture).c_str());
        // EXPECT and not ASSERT: a fatal assertion needs a function returning void, and this one
        // returns the mesh.
        EXPECT_TRUE(mesh->Load());
        return mesh;
    }
    /// a mesh shape of a fixture's group, attached to the level's static space
    Ptr<Physics::MeshShape> AttachMeshShape(const char* fixture, int group)
    {
        Ptr<Physics::MeshShape> shape = this->physicsServer->CreateMeshShape(
            matrix44::identity, Physics::MaterialTable::StringToMaterialType("Wood"),
            CollideMeshFiles::Name(fixture).c_str(), group, 4);
        // Attach comes before the shape is given to the level, and it may succeed once per shape;
        // a second call asserts that the shape is not yet valid.
        EXPECT_TRUE(shape->Attach());
        this->level->AttachShape(shape);
        // Kept for TearDown, so tests do not remove their mesh shapes themselves.
        this->statics.Append(shape.get());
        return shape;
    }

    std::unique_ptr<CollideMeshFiles> files;
    Util::Array<Ptr<Physics::Shape>> statics;
};

void
ExpectExactBox(const bbox3& box, const vector3& vmin, const vector3& vmax)
{
    // A tolerance of 0 asks for exact equality. That is sound here because the expected corners
    // are whole numbers, which a float holds exactly. The corner is printed on failure, as IsEqual
    // yields just true or false.
    EXPECT_TRUE(box.vmin.IsEqual(vmin, 0.0f)) << box.vmin.x << " " << box.vmin.y << " " << box.vmin.z;
    EXPECT_TRUE(box.vmax.IsEqual(vmax, 0.0f)) << box.vmax.x << " " << box.vmax.y << " " << box.vmax.z;
}

TEST_F(MeshTest, TwoGroupsShareOneVertexArrayWithTheirOwnIndexSlicesAndBoxes)
{
    Ptr<Physics::Mesh> mesh = Load("floor");
    ASSERT_EQ(mesh->GetNumGroups(), 2);
    EXPECT_EQ(mesh->GetNumVertices(), 8);
    EXPECT_EQ(mesh->GetVertexWidth(), 5);
    EXPECT_EQ(mesh->GetNumIndices(), 12);
    EXPECT_EQ(mesh->GetGroupNumIndices(1), 6);
    EXPECT_EQ(mesh->GetGroupIndexPointer(0), mesh->GetIndexPointer());
    EXPECT_EQ(mesh->GetGroupIndexPointer(1), mesh->GetIndexPointer() + 6);
    // Indices count from the start of the shared vertex array, not from the group's own first
    // vertex: the second group begins at vertex 4.
    EXPECT_EQ(mesh->GetGroupIndexPointer(1)[0], 4u);
    // the uv words are carried along: vertex 7's first uv
    EXPECT_FLOAT_EQ(mesh->GetVertexPointer()[7 * 5 + 3], 1.75f);
    ExpectExactBox(mesh->GetGroupBoundingBox(0), vector3(-20, 0, -20), vector3(20, 0, 20));
    ExpectExactBox(mesh->GetGroupBoundingBox(1), vector3(5, 1, -1), vector3(6, 1, 1));
    EXPECT_NE(mesh->GetGroupTriMeshDataId(0), nullptr);
    EXPECT_NE(mesh->GetGroupTriMeshDataId(1), nullptr);
    EXPECT_NE(mesh->GetGroupTriMeshDataId(0), mesh->GetGroupTriMeshDataId(1));

    // each group's geometry holds only its own triangles
    Ptr<Physics::MeshShape> floor = this->AttachMeshShape("floor", 0);
    Ptr<Physics::MeshShape> step = this->AttachMeshShape("floor", 1);
    vector3 contact;
    // The second argument is the whole ray, length included: from y = 3 it runs down to -2 and
    // crosses the step at y = 1.
    EXPECT_TRUE(step->RayCheck(vector3(5.5f, 3, 0), vector3(0, -5, 0), contact));
    EXPECT_TRUE(contact.IsEqual(vector3(5.5f, 1, 0), 1e-5f));
    // The step covers x from 5 to 6, so the same ray at x = 0 misses it but hits the floor,
    // although both groups come from one vertex array.
    EXPECT_FALSE(step->RayCheck(vector3(0, 3, 0), vector3(0, -5, 0), contact));
    EXPECT_TRUE(floor->RayCheck(vector3(0, 3, 0), vector3(0, -5, 0), contact));
    EXPECT_TRUE(contact.IsEqual(vector3(0, 0, 0), 1e-5f));
    ExpectExactBox(step->GetBoundingBox(), vector3(5, 1, -1), vector3(6, 1, 1));
}

TEST_F(MeshTest, ARayMissesAndTheContactStays)
{
    Ptr<Physics::MeshShape> floor = this->AttachMeshShape("floor", 0);
    // A value that no ray below could produce, so a write to the contact by a miss or a refusal is
    // noticed at the end.
    vector3 contact(7, 7, 7);
    // too short, beside the floor, and from below (the back face)
    EXPECT_FALSE(floor->RayCheck(vector3(0, 3, 0), vector3(0, -2, 0), contact));
    EXPECT_FALSE(floor->RayCheck(vector3(30, 3, 0), vector3(0, -5, 0), contact));
    EXPECT_FALSE(floor->RayCheck(vector3(0, -3, 0), vector3(0, 5, 0), contact));
    // a zero or non-finite ray is refused with a warning instead of reaching the simulation
    WarningCapture warnings;
    EXPECT_FALSE(floor->RayCheck(vector3(0, 3, 0), vector3(0, 0, 0), contact));
    // Negating a NaN gives a NaN, so the minus sign does not alter the case.
    EXPECT_FALSE(floor->RayCheck(vector3(0, 3, 0), vector3(0, -std::numeric_limits<float>::quiet_NaN(), 0), contact));
    EXPECT_FALSE(floor->RayCheck(vector3(std::numeric_limits<float>::infinity(), 3, 0), vector3(0, -5, 0), contact));
    EXPECT_NE(warnings.Text().find("Physics::MeshShape::RayCheck(): refused"), std::string::npos) << warnings.Text();
    EXPECT_TRUE(contact.IsEqual(vector3(7, 7, 7), 0.0f));
}

TEST_F(MeshTest, AMeshShapeIsAMasslessStaticEnvironmentShape)
{
    Ptr<Physics::MeshShape> floor = this->AttachMeshShape("floor", 0);
    EXPECT_EQ(floor->GetType(), Physics::Shape::MeshShapeType);
    EXPECT_EQ(floor->GetCategoryBits(), (uint32_t)Physics::Environment);
    EXPECT_EQ(floor->GetCollideBits(), Physics::GetCollideMaskForCategory(Physics::Environment));
    // The shape carries no mass of its own, so it adds nothing to simulate; it is there for others
    // to collide with.
    EXPECT_EQ(floor->GetMass().mass, 0.0);
    EXPECT_EQ(dGeomGetClass(floor->GetGeomId()), dTriMeshClass);
    // The helper has already attached this shape, which makes this the second call.
    EXPECT_DEATH(floor->Attach(), "!this->IsValid()");
    Ptr<Physics::MeshShape> empty = Physics::MeshShape::Create();
    EXPECT_DEATH(empty->Attach(), "0 != this->sharedMesh");
}

TEST_F(MeshTest, ASphereComesToRestOnATriMeshFloor)
{
    this->AttachMeshShape("floor", 0);
    Ptr<Physics::RigidBody> ball = MakeSphereBody(vector3(0, 2, 0), 0.5f);
    Ptr<Physics::Entity> entity = this->AttachBodyEntity({ ball });
    // 150 steps of 0.02 are three simulated seconds, in which the ball has to drop 1.5 and settle.
    // The speed is checked along with the height, so a ball just passing through 0.5 does not pass
    // the test.
    for (int i = 0; i < 150; i++)
    {
        this->Advance(0.02);
    }
    EXPECT_NEAR(ball->GetTransform().GetPosition().y, 0.5f, 0.02f);
    EXPECT_LT(ball->GetLinearVelocity().Length(), 0.05f);
}

TEST_F(MeshTest, TheCacheKeepsOneMeshPerExactNameUntilReopened)
{
    Physics::MeshCache* cache = Physics::MeshCache::Instance();
    Ptr<Physics::Mesh> first = cache->NewMesh(CollideMeshFiles::Name("floor").c_str());
    EXPECT_EQ(cache->NewMesh(CollideMeshFiles::Name("floor").c_str()), first);
    // Names are compared exactly as given, so a difference in case alone makes a second entry.
    Ptr<Physics::Mesh> upper = cache->NewMesh(CollideMeshFiles::Name("Floor").c_str());
    EXPECT_NE(upper, first);
    EXPECT_EQ(cache->GetNumMeshes(), 2);
    // two shapes of one file and group share the mesh, not the geometry
    Ptr<Physics::MeshShape> a = this->AttachMeshShape("floor", 0);
    Ptr<Physics::MeshShape> b = this->AttachMeshShape("floor", 0);
    // The shapes obtain their mesh through the same cache and are given the one loaded above.
    EXPECT_EQ(a->GetMesh(), first.get());
    EXPECT_EQ(b->GetMesh(), first.get());
    EXPECT_NE(a->GetGeomId(), b->GetGeomId());

    cache->Open();
    EXPECT_EQ(cache->GetNumMeshes(), 0);
    // `first` still holds the old mesh, so its address cannot be reused for the new one and the
    // inequality really means a second load.
    EXPECT_NE(cache->NewMesh(CollideMeshFiles::Name("floor").c_str()), first) << "a new world loads again";
    cache->Close();
    EXPECT_FALSE(cache->IsOpen());
}

TEST_F(MeshTest, AppendingOffsetsIndicesAndPlacesPositions)
{
    Ptr<Physics::Mesh> quad = Load("quad");
    Ptr<Physics::Mesh> hexa = Load("hexa");
    Ptr<Physics::Mesh> merged = Physics::Mesh::Create();
    // Room for exactly both meshes: 4 + 6 vertices and 6 + 12 indices, at 5 words per vertex.
    merged->BeginAppend(10, 18, 5);
    EXPECT_TRUE(merged->Append(quad, matrix44::identity));
    matrix44 m;
    m.SetPosition(vector3(0, 10, 0));
    EXPECT_TRUE(merged->Append(hexa, m));
    // Asserts unless the vertices announced in BeginAppend have all been filled, so it comes after
    // the last Append.
    merged->EndAppend();
    ASSERT_EQ(merged->GetNumGroups(), 1);
    EXPECT_EQ(merged->GetGroupNumIndices(0), 18);
    for (int i = 0; i < 12; i++)
    {
        // The quad takes index slots 0 to 5 and vertices 0 to 3. The second mesh's indices
        // therefore start at slot 6 and are raised by 4, so that they still point at its own
        // vertices.
        EXPECT_EQ(merged->GetIndexPointer()[6 + i], hexa->GetIndexPointer()[i] + 4) << "index " << i;
    }
    // Vertex 9 of the merged mesh is vertex 9 - 4 = 5 of the second one. Its height shows the move
    // by 10, while the words after the position are taken over unchanged.
    const float* v = merged->GetVertexPointer() + 9 * 5;
    EXPECT_FLOAT_EQ(v[0], 2.0f);
    EXPECT_FLOAT_EQ(v[1], 10.0f);
    EXPECT_FLOAT_EQ(v[3], hexa->GetVertexPointer()[5 * 5 + 3]) << "the other words are copied";
    // One box spans both parts: the quad at y = 0 and the second mesh lifted to y = 10.
    ExpectExactBox(merged->GetGroupBoundingBox(0), vector3(-20, 0, -20), vector3(20, 10, 20));
    EXPECT_NE(merged->GetGroupTriMeshDataId(0), nullptr);
}

TEST_F(MeshTest, AppendingRefusesWhatDoesNotFit)
{
    Ptr<Physics::Mesh> quad = Load("quad");
    Ptr<Physics::Mesh> hexa = Load("hexa");
    Ptr<Physics::Mesh> merged = Physics::Mesh::Create();
    // One vertex short of the 4 + 6 that both meshes need, while the 18 indices would fit.
    merged->BeginAppend(9, 18, 5);
    EXPECT_TRUE(merged->Append(quad, matrix44::identity));
    EXPECT_FALSE(merged->Append(hexa, matrix44::identity)) << "10 vertices into room for 9";
    Ptr<Physics::Mesh> unloaded = Physics::Mesh::Create();
    EXPECT_FALSE(merged->Append(unloaded, matrix44::identity));
    EXPECT_FALSE(merged->Append(Ptr<Physics::Mesh>(), matrix44::identity));
    Ptr<Physics::Mesh> narrow = Physics::Mesh::Create();
    // Vertex and index counts match the quad exactly, so the width of 6 against 5 is the sole
    // reason for the refusal.
    narrow->BeginAppend(4, 6, 6);
    EXPECT_FALSE(narrow->Append(quad, matrix44::identity)) << "another vertex width";
    // The refused meshes added nothing, so 4 of the 9 announced vertices are filled and the
    // assertion fires.
    EXPECT_DEATH(merged->EndAppend(), "this->appendVertexIndex == this->numVertices");
}

// One unusable mesh file: `fixture` selects the file and also names the test, and `message` is the
// text expected when loading it ends the process.
struct HostileCase
{
    const char* fixture;
    const char* message;
};

class MeshDeathTest : public MeshTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(MeshDeathTest, AHostileFileIsFatalNamingIt)
{
    const HostileCase& c = GetParam();
    const std::string name = CollideMeshFiles::Name(c.fixture);
    // The pattern has two alternatives, since some messages put the file name after the text and
    // others before it. Either way the quoted name must appear.
    EXPECT_DEATH(Physics::MeshCache::Instance()->NewMesh(name.c_str()), std::string(c.message) + ".*'" + name + "'|'" +
                                                                         name + "'.*" + c.message);
}

// Three of the cases fail while the file is being opened and share one message. The others get
// past opening and are stopped by a check on their content: more than one triangle, vertices wide
// enough for a position, and indices within the vertex array.
INSTANTIATE_TEST_SUITE_P(Files, MeshDeathTest, testing::Values(
    HostileCase{ "missing", "Failed to open mesh file" },
    HostileCase{ "onetriangle", "collide mesh with only 1 triangle detected in" },
    HostileCase{ "narrow", "narrower than a position" },
    HostileCase{ "badindex", "an index past its vertices" },
    // the nvx2 loader refuses the group at open
    HostileCase{ "groupbeyond", "Failed to open mesh file" },
    HostileCase{ "empty", "Failed to open mesh file" }),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.fixture); });
} // namespace

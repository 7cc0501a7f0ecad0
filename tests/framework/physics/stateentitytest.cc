//------------------------------------------------------------------------------
//  tests/framework/physics/stateentitytest.cc
//
//  A state entity of the composites "closed" and "open": state 0 after
//  activation, switches at the same transform, also to the current state;
//  the environment reader of static collide meshes.
//------------------------------------------------------------------------------
#include "../properties/propsfixture.h"
#include "physics/composite.h"
#include "physics/shape.h"
#include "physics/stateentity.h"
#include "support/collidemeshfiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class StateEntityTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsTest::PropsFixture::SetUp();
        // Made after the base fixture is set up and dropped before it is torn down, so the mesh
        // files live entirely within the base fixture's lifetime.
        this->meshFiles = std::make_unique<CollideMeshFiles>();
    }
    void TearDown() override
    {
        this->meshFiles.reset();
        PropsTest::PropsFixture::TearDown();
    }

    // Held by pointer because the files must start in SetUp and end in TearDown, not with the
    // construction of the fixture.
    std::unique_ptr<CollideMeshFiles> meshFiles;
};

/// a physics file of one composite of mesh shapes alone
std::string
MeshOnly(const std::string& meshes, int numMeshes)
{
    // The count is written as given and not derived, so callers keep numMeshes equal to the number
    // of elements in meshes.
    return "<?xml version=\"1.0\"?>\n<Physics>\n<Composite name=\"c\" numBodies=\"0\" numJoints=\"0\" numMeshes=\"" +
           std::to_string(numMeshes) + "\">\n" + meshes + "</Composite>\n</Physics>\n";
}

/// a composite of one body with a sphere
std::string
OneBody(const char* name)
{
    return std::string("<Composite name=\"") + name +
           "\" numBodies=\"1\" numJoints=\"0\" numMeshes=\"0\">\n"
           "  <RigidBody name=\"b\" numShapes=\"1\"><SphereShape pos=\"0 0 0\" radius=\"0.2\" mat=\"Metal\"/>"
           "</RigidBody>\n</Composite>\n";
}

TEST_F(StateEntityTest, SwitchesStatesAtTheCurrentTransform)
{
    // The order in the file gives the state indices: "closed" becomes 0 and "open" 1.
    const std::string file = "<?xml version=\"1.0\"?>\n<Physics>\n" + OneBody("closed") + OneBody("open") + "</Physics>\n";
    this->WritePhysics("door", file.c_str());
    Ptr<Physics::StateEntity> door = Physics::StateEntity::Create();
    // Set before the entity is attached, since attaching is what makes the states of this resource
    // available.
    door->SetResourceName("door");
    this->level->AttachEntity(door);

    ASSERT_EQ(door->GetNumStates(), 2);
    EXPECT_EQ(door->FindStateIndex("closed"), 0);
    EXPECT_EQ(door->FindStateIndex("open"), 1);
    // State names are compared with case, and an unknown one yields -1.
    EXPECT_EQ(door->FindStateIndex("Open"), -1);
    EXPECT_EQ(door->GetComposite()->GetName(), "closed");
    EXPECT_TRUE(door->GetComposite()->IsAttached());

    // A place away from the origin, so a composite attached without the entity's transform would
    // show up in the position check.
    door->SetTransform(At(vector3(5, 0, 2)));
    // The second "open" switches to the state already current, which must leave the composite
    // attached and in place. "closed" then goes back to the first one.
    for (const char* state : { "open", "open", "closed" })
    {
        SCOPED_TRACE(state);
        door->SetState(state);
        // Without an argument GetComposite returns the current state's composite, with a name the
        // composite of that state.
        EXPECT_EQ(door->GetComposite(), door->GetComposite(state));
        EXPECT_TRUE(door->GetComposite()->IsAttached());
        EXPECT_TRUE(door->GetTransform().GetPosition().IsEqual(vector3(5, 0, 2), 1e-5f));
    }
    // Leaving a state detaches its composite, so the two never stand in the world together.
    EXPECT_FALSE(door->GetComposite("open")->IsAttached());

    this->level->RemoveEntity(door);
    EXPECT_FALSE(door->GetComposite()->IsAttached());
    this->level->AttachEntity(door);
    EXPECT_EQ(door->GetComposite()->GetName(), "closed");
    // Still 2 and not 4: attaching a second time does not add the file's composites to those
    // already there.
    EXPECT_EQ(door->GetNumStates(), 2);
}

TEST_F(StateEntityTest, EnvironmentShapesComeOnlyFromAMeshOnlyFirstComposite)
{
    std::string meshes;
    for (int group = 0; group < 3; group++)
    {
        // Yields the groups 0, 1, 0. The floor mesh has two groups, and naming one twice still
        // gives a shape per element, three in all.
        meshes += "  <MeshShape file=\"meshes:floor.nvx2\" mat=\"Wood\" meshGroup=\"" + std::to_string(group % 2) + "\"/>\n";
    }
    this->WritePhysics("rocks", MeshOnly(meshes, 3).c_str());
    Util::Array<Ptr<Physics::Shape>> shapes = Physics::LoadEnvironmentCollideShapes("rocks", At(vector3(1, 2, 3)), 8);
    ASSERT_EQ(shapes.Size(), 3);
    for (const Ptr<Physics::Shape>& shape : shapes)
    {
        EXPECT_EQ(shape->GetType(), Physics::Shape::MeshShapeType);
        EXPECT_EQ(shape->GetShapeTag(), 8);
        // Tolerance 0: the elements carry no placement of their own, so each shape takes the given
        // position unchanged.
        EXPECT_TRUE(shape->GetTransform().GetPosition().IsEqual(vector3(1, 2, 3), 0.0f));
    }

    const std::string bodyFile = "<?xml version=\"1.0\"?>\n<Physics>\n" + OneBody("closed") + "</Physics>\n";
    this->WritePhysics("door", bodyFile.c_str());
    // A first composite with a body gives an empty array and no error, which tells the caller that
    // the file is not a pure environment mesh.
    EXPECT_TRUE(Physics::LoadEnvironmentCollideShapes("door", matrix44(), 8).IsEmpty());
}

// One broken MeshShape element. The name serves twice, as test suffix and as physics file name, so
// it must suit both.
struct MalformedMesh
{
    const char* name;
    const char* element;
    // Part of a regular expression, matched after the element's path.
    const char* message;
};

// Builds on the state entity fixture for its mesh files: with floor.nvx2 present, just the
// attribute under test can stop the reader.
class EnvironmentShapeDeathTest : public StateEntityTest, public testing::WithParamInterface<MalformedMesh> {};

TEST_P(EnvironmentShapeDeathTest, AMalformedMeshElementIsFatalNamingFileAndElement)
{
    const MalformedMesh& c = GetParam();
    this->WritePhysics(c.name, MeshOnly(std::string("  ") + c.element + "\n", 1).c_str());
    // The pattern asks for the file name, then the element's path, then the attribute. The dot
    // before "xml" is escaped because a bare dot would match any character.
    EXPECT_DEATH(Physics::LoadEnvironmentCollideShapes(c.name, matrix44(), 8),
                 std::string("physics:") + c.name + "\\.xml.*/Physics/Composite/MeshShape attribute " + c.message);
}

// The floor mesh has groups 0 and 1, so 2 is the first one beyond. -1 gets a different message: it
// is refused as a count, not as a missing group.
INSTANTIATE_TEST_SUITE_P(Files, EnvironmentShapeDeathTest, testing::Values(
    MalformedMesh{ "unknownmaterial", "<MeshShape file=\"meshes:floor.nvx2\" mat=\"Cheese\" meshGroup=\"0\"/>",
                   "'mat' names an unknown material" },
    MalformedMesh{ "groupbeyond", "<MeshShape file=\"meshes:floor.nvx2\" mat=\"Wood\" meshGroup=\"2\"/>",
                   "'meshGroup' names no group of the mesh" },
    MalformedMesh{ "negativegroup", "<MeshShape file=\"meshes:floor.nvx2\" mat=\"Wood\" meshGroup=\"-1\"/>",
                   "'meshGroup' is no count" },
    MalformedMesh{ "nofile", "<MeshShape mat=\"Wood\" meshGroup=\"0\"/>", "'file' is missing" }),
    [](const testing::TestParamInfo<MalformedMesh>& info) { return std::string(info.param.name); });
} // namespace

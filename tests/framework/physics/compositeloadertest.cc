//------------------------------------------------------------------------------
//  tests/framework/physics/compositeloadertest.cc
//
//  Composite files written in the test (and checked with xmllint): bodies,
//  shapes and joints in loading order with their units converted, ragdolls
//  by exact type, and malformed files ending in one error that names the
//  file, the element and the attribute.
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "physics/balljoint.h"
#include "physics/boxshape.h"
#include "physics/capsuleshape.h"
#include "physics/compositeloader.h"
#include "physics/hinge2joint.h"
#include "physics/hingejoint.h"
#include "physics/materialtable.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/ragdoll.h"
#include "physics/server.h"
#include "physics/sliderjoint.h"
#include "physics/sphereshape.h"
#include "physics/universaljoint.h"
#include "support/collidemeshfiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <gtest/gtest.h>

namespace
{
/// the axis parameters every joint axis needs, for axis 0 or 1
std::string
Params(int k, const std::string& stops = "")
{
    // The digit is appended to each attribute name, so one element can carry the parameters of two
    // axes. The text starts with a space and can follow an attribute directly. The stops are left
    // to the caller because they are optional, and leaving one out has a meaning of its own.
    const std::string n = std::to_string(k);
    return " " + stops + " vel" + n + "=\"180\" fmax" + n + "=\"5\" fudge" + n + "=\"0.5\" bounce" + n + "=\"0.25\" cfm" +
           n + "=\"0.01\" stopErp" + n + "=\"0.3\" stopCfm" + n + "=\"0.02\"";
}

/// a file of composites
std::string
PhysicsFile(const std::string& composites)
{
    // The root element must be Physics; a file with another root is fatal, as the last test shows.
    return "<?xml version=\"1.0\"?>\n<Physics>\n" + composites + "</Physics>\n";
}

/// a composite of two bodies "a" and "b" with one sphere each, and joints
std::string
TwoBodies(const std::string& joints, int numJoints, const std::string& type = "")
{
    // Body "a" has no pos and rot on purpose, to show the default transform, while "b" stands one
    // unit along x. The type text has to bring its own leading space, since it is put right behind
    // the name. The number of joints is passed separately because the loader compares it with the
    // elements it finds.
    return "<Composite name=\"pair\"" + type + " numBodies=\"2\" numJoints=\"" + std::to_string(numJoints) +
           "\" numMeshes=\"0\">\n"
           "  <RigidBody name=\"a\" numShapes=\"1\"><SphereShape pos=\"0 0 0\" radius=\"0.2\" mat=\"Metal\"/></RigidBody>\n"
           "  <RigidBody name=\"b\" numShapes=\"1\" pos=\"1 0 0\"><SphereShape pos=\"0 0 0\" radius=\"0.2\" "
           "mat=\"Metal\"/></RigidBody>\n" +
           joints + "</Composite>\n";
}

// Writes each composite file into a temporary data folder and loads it through the physics:
// assign, so the tests cover the path from the text of a file to finished composites. The level of
// the base fixture lets a test attach what it has loaded.
class CompositeLoaderTest : public PhysicsTest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        // The kernel server is made before the base fixture starts and deleted after it has shut
        // down, because the file server used below depends on it.
        this->kernel = new nKernelServer;
        PhysicsFixture::SetUp();
        this->physicsDir = this->materials.DataFolder() / "physics";
        std::filesystem::create_directories(this->physicsDir);
        // The same folder is registered twice, once with the old file server and once with the
        // assign registry, so that physics: leads to it in both systems.
        nFileServer2::Instance()->SetAssign("physics", (this->physicsDir.string() + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(
            IO::Assign("physics", ("file:///" + this->physicsDir.string()).c_str()));
        this->meshFiles = std::make_unique<CollideMeshFiles>();
        Physics::MeshCache::Instance()->Open();
    }
    void TearDown() override
    {
        // The mesh files go while the base fixture is still up, in the reverse order of SetUp.
        this->meshFiles.reset();
        PhysicsFixture::TearDown();
        delete this->kernel;
    }

    /// write physics:<name>.xml, checked by xmllint, and load it
    Util::Array<Ptr<Physics::Composite>> Load(const char* name, const std::string& text)
    {
        const std::filesystem::path file = this->physicsDir / (std::string(name) + ".xml");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before xmllint and the loader open it.
        std::ofstream(file) << text;
        // Needs xmllint on the path. It checks that the text is well-formed XML, so a file that is
        // refused later fails for its content and not for its syntax.
        EXPECT_EQ(0, std::system(("xmllint --noout " + file.string()).c_str()));
        // The loader is given the bare name and adds the assign and the extension itself.
        return Physics::CompositeLoader::Load(name);
    }

    nKernelServer* kernel = nullptr;
    std::filesystem::path physicsDir;
    std::unique_ptr<CollideMeshFiles> meshFiles;
};

TEST_F(CompositeLoaderTest, BodiesShapesAndJointsLoadInTheirOrderWithUnitsConverted)
{
    // The joints stand in the order hinge, ball, slider, hinge-2, universal, which differs from
    // the order they are loaded in. Vectors are written with spaces, with commas and with a tab,
    // so the separators are tested along the way. The ball joint names no bodies and the slider
    // just one.
    const std::string joints =
        "  <Hinge body1=\"a\" body2=\"b\" joint=\"knee\" anchor=\"0.5 0 0\" axis=\"0,0,1\"" +
        Params(0, "lostop0=\"-45\"") + "/>\n"
        "  <BallAndSocket anchor=\"0.5\t0 0\"/>\n"
        "  <Slider body1=\"b\" axis=\"1 0 0\"" + Params(0, "lostop0=\"90\" histop0=\"120\"") + "/>\n"
        "  <Hinge2 body1=\"a\" body2=\"b\" anchor=\"1 0 0\" axis1=\"0 1 0\" axis2=\"0 0 1\"" + Params(0) + Params(1) +
        " suspERP=\"0.4\" suspCFM=\"0.05\"/>\n"
        "  <UniversalJoint body1=\"a\" body2=\"b\" anchor=\"0.5 0 0\" axis1=\"0 0 1\" axis2=\"0 1 0\"" + Params(0) +
        Params(1, "histop1=\"30\"") + "/>\n";
    // Four composites: the pair with its joints, one body with three kinds of shapes, and two
    // pairs without joints whose types differ in the case of the first letter.
    const std::string file = PhysicsFile(
        TwoBodies(joints, 5) +
        "<Composite name=\"shapes\" numBodies=\"1\" numJoints=\"0\" numMeshes=\"0\">\n"
        "  <RigidBody name=\"body\" numShapes=\"3\" jointCollide=\"true\" model=\"m\" joint=\"j\" pos=\"1 2 3\" "
        "rot=\"0 0 0 1\">\n"
        "    <CapsuleShape pos=\"0 0 0\" rot=\"0 0 0 1\" radius=\"0.5\" length=\"2\" mat=\"Wood\"/>\n"
        "    <SphereShape pos=\"0 1 0\" rot=\"1 0 0 0\" radius=\"0.25\" mat=\"Metal\"/>\n"
        "    <BoxShape pos=\"0 0 1\" rot=\"0 0 0 1\" size=\"1 2 3\" mat=\"Wood\"/>\n"
        "  </RigidBody>\n"
        "</Composite>\n" +
        TwoBodies("", 0, " type=\"Ragdoll\"") + TwoBodies("", 0, " type=\"ragdoll\""));
    Util::Array<Ptr<Physics::Composite>> composites = this->Load("full", file);
    ASSERT_EQ(composites.Size(), 4);

    Physics::Composite* pair = composites[0];
    EXPECT_EQ(pair->GetName(), "pair");
    // The casts below depend on the joints and their order, so a wrong number ends the test here.
    ASSERT_EQ(pair->GetNumJoints(), 5);
    // grouped by kind: ball, hinge, universal, slider, hinge-2
    const int kinds[5] = { 0, 1, 2, 3, 4 };
    for (int i = 0; i < 5; i++)
    {
        EXPECT_EQ(pair->GetJointAt(i)->GetType(), kinds[i]) << "joint " << i;
    }
    Physics::BallJoint* ball = static_cast<Physics::BallJoint*>(pair->GetJointAt(0));
    // A joint that names no body has null there, which is not an error; an unknown name is one, as
    // the malformed files show.
    EXPECT_EQ(ball->GetBody1(), nullptr);
    EXPECT_EQ(ball->GetBody2(), nullptr);
    EXPECT_TRUE(ball->GetAnchor().IsEqual(vector3(0.5f, 0, 0), 0.0f));
    Physics::HingeJoint* hinge = static_cast<Physics::HingeJoint*>(pair->GetJointAt(1));
    EXPECT_EQ(hinge->GetBody1(), pair->GetBodyByName("a"));
    EXPECT_EQ(hinge->GetBody2(), pair->GetBodyByName("b"));
    EXPECT_EQ(hinge->GetLinkName(), "knee");
    EXPECT_TRUE(hinge->AxisParams().axis.IsEqual(vector3(0, 0, 1), 0.0f));
    EXPECT_TRUE(hinge->AxisParams().loStopEnabled);
    // Angles are written in degrees and kept in radians: -45 becomes -pi / 4, and the velocity of
    // 180 becomes pi.
    EXPECT_FLOAT_EQ(hinge->AxisParams().loStop, -std::numbers::pi_v<float> / 4.0f);
    // A missing stop attribute leaves the stop disabled; it does not become a stop at 0.
    EXPECT_FALSE(hinge->AxisParams().hiStopEnabled);
    EXPECT_FLOAT_EQ(hinge->AxisParams().velocity, std::numbers::pi_v<float>);
    // The remaining parameters are taken over as they are written, without a conversion.
    EXPECT_FLOAT_EQ(hinge->AxisParams().fMax, 5.0f);
    EXPECT_FLOAT_EQ(hinge->AxisParams().fudgeFactor, 0.5f);
    EXPECT_FLOAT_EQ(hinge->AxisParams().bounce, 0.25f);
    EXPECT_FLOAT_EQ(hinge->AxisParams().cfm, 0.01f);
    EXPECT_FLOAT_EQ(hinge->AxisParams().stopErp, 0.3f);
    EXPECT_FLOAT_EQ(hinge->AxisParams().stopCfm, 0.02f);
    Physics::UniversalJoint* universal = static_cast<Physics::UniversalJoint*>(pair->GetJointAt(2));
    // The file gives histop1 and no histop0, so the second axis has an upper stop and the first
    // has none.
    EXPECT_FALSE(universal->AxisParams(0).hiStopEnabled);
    EXPECT_TRUE(universal->AxisParams(1).hiStopEnabled);
    EXPECT_FLOAT_EQ(universal->AxisParams(1).hiStop, std::numbers::pi_v<float> / 6.0f);
    Physics::SliderJoint* slider = static_cast<Physics::SliderJoint*>(pair->GetJointAt(3));
    // The slider's stops go through the same conversion as the hinge's: 90 is kept as pi / 2 and
    // 120 as 2 pi / 3.
    EXPECT_FLOAT_EQ(slider->AxisParams().loStop, std::numbers::pi_v<float> / 2.0f);
    EXPECT_FLOAT_EQ(slider->AxisParams().hiStop, std::numbers::pi_v<float> * 2.0f / 3.0f);
    EXPECT_EQ(slider->GetBody2(), nullptr);
    Physics::Hinge2Joint* hinge2 = static_cast<Physics::Hinge2Joint*>(pair->GetJointAt(4));
    EXPECT_FLOAT_EQ(hinge2->GetSuspensionErp(), 0.4f);
    EXPECT_FLOAT_EQ(hinge2->GetSuspensionCfm(), 0.05f);
    // bodies without pos and rot stand at the identity
    EXPECT_TRUE(pair->GetBodyAt(0)->GetInitialTransform() == matrix44::identity);

    Physics::Composite* shapes = composites[1];
    Physics::RigidBody* body = shapes->GetBodyAt(0);
    matrix44 translation;
    translation.SetPosition(vector3(1, 2, 3));
    // The rotation (0, 0, 0, 1) is the identity, so the pure translation must match exactly.
    EXPECT_TRUE(body->GetInitialTransform() == translation);
    EXPECT_TRUE(body->GetJointCollide());
    EXPECT_EQ(body->GetLinkName(Physics::RigidBody::ModelNode), "m");
    EXPECT_EQ(body->GetLinkName(Physics::RigidBody::JointNode), "j");
    // The file has no attribute for the shadow node, and a link that is left out counts as
    // invalid, unlike the model and joint links above.
    EXPECT_FALSE(body->IsLinkValid(Physics::RigidBody::ShadowNode));
    // box, sphere, capsule, whatever the file's order; the sphere ignores its rot
    ASSERT_EQ(body->GetNumShapes(), 3);
    EXPECT_EQ(body->GetShapeAt(0)->GetType(), Physics::Shape::BoxShapeType);
    EXPECT_EQ(body->GetShapeAt(1)->GetType(), Physics::Shape::SphereShapeType);
    EXPECT_EQ(body->GetShapeAt(2)->GetType(), Physics::Shape::CapsuleShapeType);
    matrix44 up;
    up.SetPosition(vector3(0, 1, 0));
    EXPECT_TRUE(body->GetShapeAt(1)->GetTransform() == up);
    EXPECT_EQ(body->GetShapeAt(0)->GetShapeTag(), 3);
    EXPECT_TRUE(static_cast<Physics::BoxShape*>(body->GetShapeAt(0))->GetSize().IsEqual(vector3(1, 2, 3), 0.0f));

    // Index 2 is the pair with the type "Ragdoll", which is loaded as a plain composite and raises
    // no error.
    EXPECT_FALSE(composites[2]->IsA(Physics::Ragdoll::RTTI)) << "the type is case-sensitive";
    EXPECT_TRUE(composites[3]->IsA(Physics::Ragdoll::RTTI));

    // the joints and bodies attach and step
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    // The loaded objects are used in a running level here, since wrong bodies or axes might show
    // up only when ODE receives them.
    entity->SetComposite(pair);
    this->level->AttachEntity(entity);
    entity->SetEnabled(true);
    this->Advance(0.1);
    EXPECT_TRUE(hinge2->IsAttached());
}

TEST_F(CompositeLoaderTest, AQuaternionIsUsedUnnormalisedAndEmptyCompositesHaveEmptyArrays)
{
    const std::string file = PhysicsFile(
        "<Composite name=\"empty\" numBodies=\"0\" numJoints=\"0\" numMeshes=\"0\"/>\n"
        "<Composite name=\"turned\" numBodies=\"1\" numJoints=\"0\" numMeshes=\"0\">\n"
        "  <RigidBody name=\"b\" numShapes=\"0\" rot=\"0 0 1 1\"/>\n"
        "</Composite>\n");
    Util::Array<Ptr<Physics::Composite>> composites = this->Load("turned", file);
    ASSERT_EQ(composites.Size(), 2);
    EXPECT_EQ(composites[0]->GetNumBodies(), 0);
    EXPECT_EQ(composites[0]->GetNumJoints(), 0);
    EXPECT_EQ(composites[0]->GetNumShapes(), 0);
    // (0, 0, 1, 1) taken as it is: the z turn by 90 degrees scaled by 2 in x and y
    const matrix44& m = composites[1]->GetBodyAt(0)->GetInitialTransform();
    // With x = y = 0 and z = w = 1 the element is 1 - 2 (y² + z²) = -1, and the next one is 2 (xy
    // + zw) = 2. A normalised quaternion would give 0 and 1 instead.
    EXPECT_FLOAT_EQ(m.m[0][0], -1.0f);
    EXPECT_FLOAT_EQ(m.m[0][1], 2.0f);
    EXPECT_FLOAT_EQ(m.m[1][0], -2.0f);
    EXPECT_FLOAT_EQ(m.m[2][2], 1.0f);
    // The matrix is no pure rotation, so its transpose is not its inverse. The body has to keep
    // the result of a full inversion.
    matrix44 inverse = m;
    inverse.Invert();
    EXPECT_TRUE(composites[1]->GetBodyAt(0)->GetInverseInitialTransform() == inverse);
}

TEST_F(CompositeLoaderTest, MeshShapesAreStaticShapesWithTheirMeshLoadedAtOnce)
{
    // The first mesh carries a pos so that the test can show it being ignored. Both shapes name
    // the same file with different groups.
    const std::string file = PhysicsFile(
        "<Composite name=\"rock\" numBodies=\"0\" numJoints=\"0\" numMeshes=\"2\">\n"
        "  <MeshShape file=\"meshes:floor.nvx2\" mat=\"Wood\" meshGroup=\"1\" pos=\"9 9 9\"/>\n"
        "  <MeshShape file=\"meshes:floor.nvx2\" mat=\"Metal\" meshGroup=\"0\"/>\n"
        "</Composite>\n");
    Util::Array<Ptr<Physics::Composite>> composites = this->Load("rock", file);
    ASSERT_EQ(composites.Size(), 1);
    Physics::Composite* rock = composites[0];
    ASSERT_EQ(rock->GetNumShapes(), 2);
    auto* step = static_cast<Physics::MeshShape*>(rock->GetShapeAt(0));
    auto* floor = static_cast<Physics::MeshShape*>(rock->GetShapeAt(1));
    EXPECT_EQ(step->GetMeshGroupIndex(), 1);
    EXPECT_EQ(step->GetShapeTag(), 4);
    EXPECT_TRUE(step->GetTransform() == matrix44::identity) << "no pos is read";
    // The shape is valid before it is attached to anything, so the mesh was loaded together with
    // the composite.
    EXPECT_TRUE(step->IsValid());
    // Both shapes share one mesh object although they use different groups of it.
    EXPECT_EQ(step->GetMesh(), floor->GetMesh());
    EXPECT_EQ(floor->GetMaterialType(), Physics::MaterialTable::StringToMaterialType("Metal"));

    // attached through an entity, the meshes stand in the static space where the entity stands
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    entity->SetComposite(rock);
    matrix44 m;
    m.SetPosition(vector3(0, 2, 0));
    // Set before the attachment, so the static shapes enter the level at the entity's place.
    entity->SetTransform(m);
    this->level->AttachEntity(entity);
    EXPECT_EQ(step->GetSpaceId(), this->level->GetOdeStaticSpaceId());
    vector3 contact;
    // The ray starts at height 10 and runs 20 units straight down. It hits at y = 3: the entity
    // stands at 2 and the surface of group 1 lies 1 above its origin.
    EXPECT_TRUE(step->RayCheck(vector3(5.5f, 10, 0), vector3(0, -20, 0), contact));
    EXPECT_NEAR(contact.y, 3.0f, 1e-5f);
}

struct MalformedCompositeCase
{
    // Serves both as the file name and as the name of the test, so it may hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    std::string composites;
    // Part of a regular expression that must match the error text behind the file name.
    const char* message;
};

// Takes over the folder, the assigns and Load from the fixture above and adds the malformed file
// as its parameter.
class CompositeLoaderDeathTest : public CompositeLoaderTest, public testing::WithParamInterface<MalformedCompositeCase> {};

TEST_P(CompositeLoaderDeathTest, AMalformedFileNamesFileElementAndAttribute)
{
    const MalformedCompositeCase& c = GetParam();
    const std::string text = PhysicsFile(c.composites);
    // Load runs in the child process of the death test, so the file is written, checked and read
    // there. The pattern asks for the file name first and the element with its attribute later in
    // the same message.
    EXPECT_DEATH(this->Load(c.name, text), std::string("physics:") + c.name + "\\.xml.*" + c.message);
}

// Must stay above GoodBody and the table of cases: globals of one source file are initialised in
// the order of their definitions, and both build on this text.
const std::string Sphere = "<SphereShape pos=\"0 0 0\" radius=\"1\" mat=\"Metal\"/>";
std::string
OneBody(const std::string& body, const std::string& joints = "", int numJoints = 0)
{
    // The number of bodies is fixed at 1 whatever text is passed in. The case "toomanybodies" uses
    // this by passing two, and "missingjoints" announces one joint and passes none.
    return "<Composite name=\"c\" numBodies=\"1\" numJoints=\"" + std::to_string(numJoints) +
           "\" numMeshes=\"0\">" + body + joints + "</Composite>";
}
const std::string GoodBody = "<RigidBody name=\"a\" numShapes=\"1\">" + Sphere + "</RigidBody>";

// Nearly every case breaks a single attribute of an otherwise complete composite, so the message
// can be tied to that attribute. In "parallelaxes" the second axis is -2 times the first, so
// opposite directions and other lengths count as parallel too. In "infinitestop" 1e99 is a proper
// number in the text but exceeds the largest float, about 3.4e38. In "meshgroup" the file is the
// one whose groups 0 and 1 are loaded above, and 2 is past them. The function at the end names
// each test after its case.
INSTANTIATE_TEST_SUITE_P(Files, CompositeLoaderDeathTest, testing::Values(
    MalformedCompositeCase{ "negativecount", "<Composite name=\"c\" numBodies=\"-1\" numJoints=\"0\" numMeshes=\"0\"/>",
                   "/Physics/Composite attribute 'numBodies' is no count" },
    MalformedCompositeCase{ "toomanybodies", OneBody(GoodBody + GoodBody),
                   "/Physics/Composite attribute 'numBodies' differs" },
    MalformedCompositeCase{ "missingjoints", OneBody(GoodBody, "", 1),
                   "/Physics/Composite attribute 'numJoints' differs" },
    MalformedCompositeCase{ "shapecount", OneBody("<RigidBody name=\"a\" numShapes=\"2\">" + Sphere + "</RigidBody>"),
                   "/Physics/Composite/RigidBody attribute 'numShapes' differs" },
    MalformedCompositeCase{ "missingname", "<Composite numBodies=\"0\" numJoints=\"0\" numMeshes=\"0\"/>",
                   "/Physics/Composite attribute 'name' is missing" },
    MalformedCompositeCase{ "arity", OneBody("<RigidBody name=\"a\" numShapes=\"0\" pos=\"1 2\"/>"),
                   "/Physics/Composite/RigidBody attribute 'pos' needs 3 components" },
    MalformedCompositeCase{ "nanrotation", OneBody("<RigidBody name=\"a\" numShapes=\"0\" rot=\"0 nan 0 1\"/>"),
                   "/Physics/Composite/RigidBody attribute 'rot' is no finite number" },
    MalformedCompositeCase{ "notanumber", OneBody("<RigidBody name=\"a\" numShapes=\"1\"><SphereShape pos=\"0 0 0\" "
                                         "radius=\"big\" mat=\"Metal\"/></RigidBody>"),
                   "/Physics/Composite/RigidBody/SphereShape attribute 'radius' is no finite number" },
    MalformedCompositeCase{ "negativeradius", OneBody("<RigidBody name=\"a\" numShapes=\"1\"><SphereShape pos=\"0 0 0\" "
                                             "radius=\"-1\" mat=\"Metal\"/></RigidBody>"),
                   "SphereShape attribute 'radius' is negative" },
    MalformedCompositeCase{ "negativesize", OneBody("<RigidBody name=\"a\" numShapes=\"1\"><BoxShape pos=\"0 0 0\" "
                                           "rot=\"0 0 0 1\" size=\"1 -1 1\" mat=\"Metal\"/></RigidBody>"),
                   "BoxShape attribute 'size' is negative" },
    MalformedCompositeCase{ "material", OneBody("<RigidBody name=\"a\" numShapes=\"1\"><SphereShape pos=\"0 0 0\" "
                                       "radius=\"1\" mat=\"Cheese\"/></RigidBody>"),
                   "SphereShape attribute 'mat' names an unknown material" },
    MalformedCompositeCase{ "unknownbody", OneBody(GoodBody, "<BallAndSocket body1=\"nobody\" anchor=\"0 0 0\"/>", 1),
                   "/Physics/Composite/BallAndSocket attribute 'body1' names no body" },
    MalformedCompositeCase{ "zeroaxis", OneBody(GoodBody, "<Hinge body1=\"a\" anchor=\"0 0 0\" axis=\"0 0 0\"" +
                                       Params(0) + "/>", 1),
                   "/Physics/Composite/Hinge attribute 'axis' is a zero axis" },
    MalformedCompositeCase{ "parallelaxes", OneBody(GoodBody, "<Hinge2 body1=\"a\" anchor=\"0 0 0\" axis1=\"0 1 0\" "
                                           "axis2=\"0 -2 0\"" + Params(0) + Params(1) +
                                           " suspERP=\"0.2\" suspCFM=\"0\"/>", 1),
                   "/Physics/Composite/Hinge2 attribute 'axis2' is parallel" },
    MalformedCompositeCase{ "missingparam", OneBody(GoodBody, "<Slider body1=\"a\" axis=\"1 0 0\" vel0=\"0\"/>", 1),
                   "/Physics/Composite/Slider attribute 'fmax0' is missing" },
    MalformedCompositeCase{ "meshgroup", "<Composite name=\"c\" numBodies=\"0\" numJoints=\"0\" numMeshes=\"1\">"
                                "<MeshShape file=\"meshes:floor.nvx2\" mat=\"Wood\" meshGroup=\"2\"/></Composite>",
                   "/Physics/Composite/MeshShape attribute 'meshGroup' names no group" },
    MalformedCompositeCase{ "infinitestop", OneBody(GoodBody, "<Hinge body1=\"a\" anchor=\"0 0 0\" axis=\"0 0 1\"" +
                                           Params(0, "lostop0=\"1e99\"") + "/>", 1),
                   "/Physics/Composite/Hinge attribute 'lostop0' is no finite number" }),
    [](const testing::TestParamInfo<MalformedCompositeCase>& info) { return std::string(info.param.name); });

TEST_F(CompositeLoaderTest, AFileWithoutPhysicsRootIsFatal)
{
    // The text is well-formed XML and passes xmllint; it is refused for the name of its root
    // alone. The message names the file with its assign and extension, although Load was given the
    // bare name.
    EXPECT_DEATH(this->Load("noroot", "<?xml version=\"1.0\"?>\n<Other/>\n"),
                 "Not a valid physics composite file: 'physics:noroot.xml'!");
}
} // namespace

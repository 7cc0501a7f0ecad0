//------------------------------------------------------------------------------
//  tests/towergame/tornloberdatatest.cc
//
//  The Tornlober's files as the generator writes them, read back through
//  the engine: the run clip through the memory animation (its samples are
//  the poses it was written from), the animation table through its loader
//  and the scenes through the kernel, each a skin animator with the
//  skeleton and clip, skinned shapes whose palette holds every joint, and
//  the skinned shadow.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "character.h"
#include "character/nskinanimator.h"
#include "character/nskinshapenode.h"
#include "graphics/animtable.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "shadow2/nshadowskinshapenode.h"
#include "support/tempfolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Builds a small kernel by hand, lets the generator write into a temporary folder and points the
// assigns there, so each test loads the files through the engine's ordinary paths. Expected values
// come from DemoData::Character itself, which keeps the tests valid when the poses or joints
// change.
class TornloberDataTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("tornloberdata"));
        // The kernel comes first because the servers are created through it, and the generator
        // takes it as well.
        this->kernel = new nKernelServer;
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        // Kept in a member because the tests create animations from it and TearDown releases it.
        this->animServer = static_cast<nAnimationServer*>(this->kernel->New("nanimationserver", "/sys/servers/anim"));
        const std::filesystem::path exportFolder = this->folder.Path() / "export";
        // The first folder receives the exported resources, the second the source data such as
        // tables/anims.xml.
        ASSERT_TRUE(DemoData::Character(this->kernel).Write(exportFolder, this->folder.Path() / "data"));
        nFileServer2::Instance()->SetAssign("export", (exportFolder.string() + "/").c_str());
        for (const char* assign : { "anims", "gfxlib", "meshes" })
        {
            // The path is kept without a trailing slash: the file server gets it with one added,
            // the IO registry gets it as a file URL. Both need the assign, as each keeps its own
            // table.
            const std::string path = (exportFolder / assign).string();
            nFileServer2::Instance()->SetAssign(assign, (path + "/").c_str());
            IO::AssignRegistry::Instance()->SetAssign(IO::Assign(assign, ("file:///" + path).c_str()));
        }
    }

    void TearDown() override
    {
        // Released while the kernel that created it still exists; the folder goes last, after
        // everything that read from it.
        this->animServer->Release();
        delete this->kernel;
        this->folder.Leave();
    }

    TempFolder folder;
    nKernelServer* kernel = nullptr;
    nAnimationServer* animServer = nullptr;
};

/// true when two unit quaternions turn alike (q and -q are one rotation)
bool
SameRotation(const vector4& a, const quaternion& b)
{
    // The dot product of unit quaternions is the cosine of half the angle between them. Above
    // 0.9999 the half angle is below about 0.81 degrees, so the rotations differ by less than
    // about 1.6 degrees.
    return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.9999f;
}
} // namespace

TEST_F(TornloberDataTest, RunClipSamplesThePosesItWasWrittenFromAndLoops)
{
    nAnimation* anim = this->animServer->NewMemoryAnimation("");
    // The filename must be set before Load, which reads it.
    anim->SetFilename("anims:tornlober.nax2");
    ASSERT_TRUE(anim->Load());
    ASSERT_EQ(anim->GetNumGroups(), 1);
    const nAnimation::Group& run = anim->GetGroupAt(0);
    const int numJoints = (int)DemoData::Character::Joints().size();
    // Each joint owns three curves in a row: translation at 3 * j, rotation at 3 * j + 1 and scale
    // at 3 * j + 2. Joint 2 therefore uses curves 6, 7 and 8.
    ASSERT_EQ(run.GetNumCurves(), 3 * numJoints);
    EXPECT_EQ(run.GetLoopType(), nAnimation::Repeat);
    // Keys times key time gives the full cycle, so the last key lies one key time before the end
    // and does not repeat the first.
    EXPECT_NEAR(run.GetNumKeys() * run.GetKeyTime(), DemoData::Character::RunSeconds, 1e-5f);
    // SampleCurves fills one vector for each requested curve, so the buffer needs room for all of
    // them.
    std::vector<vector4> keys(run.GetNumCurves());
    // key times of the first, a middle and the last key, and a time one cycle on (the clip repeats)
    for (float time : { 0.0f, 0.28f, 0.96f, 1.28f })
    {
        anim->SampleCurves(time, 0, 0, run.GetNumCurves(), keys.data());
        // The generator's functions get the time within one cycle: 1.28 folds back to 0.28, so
        // both samples must give the same pose.
        const float clipTime = std::fmod(time, DemoData::Character::RunSeconds);
        for (int j = 0; j < numJoints; j++)
        {
            const vector3 t = DemoData::Character::RunTranslation(j, clipTime);
            EXPECT_NEAR(keys[3 * j].x, t.x, 1e-5f) << "joint " << j << " at " << time;
            EXPECT_NEAR(keys[3 * j].y, t.y, 1e-5f) << "joint " << j << " at " << time;
            EXPECT_NEAR(keys[3 * j].z, t.z, 1e-5f) << "joint " << j << " at " << time;
            // The sign of a quaternion may differ between file and generator, so the components
            // are not compared one by one.
            EXPECT_TRUE(SameRotation(keys[3 * j + 1], DemoData::Character::RunRotation(j, clipTime)))
                << "joint " << j << " at " << time;
            EXPECT_NEAR(keys[3 * j + 2].x * keys[3 * j + 2].y * keys[3 * j + 2].z, 1.0f, 1e-6f) << "joint " << j;
        }
    }
    // the legs swing: a quarter cycle turns the left thigh well away from its pose at the start
    int thigh = 0;
    // The loop ends only at the named joint, so the skeleton must contain "thigh_l".
    while (std::string(DemoData::Character::Joints()[thigh].name) != "thigh_l")
    {
        thigh++;
    }
    anim->SampleCurves(0.0f, 0, 0, run.GetNumCurves(), keys.data());
    // This is a copy because the next SampleCurves overwrites the buffer; the later pose can stay
    // a reference.
    const vector4 start = keys[3 * thigh + 1];
    anim->SampleCurves(0.24f, 0, 0, run.GetNumCurves(), keys.data());
    const vector4& quarter = keys[3 * thigh + 1];
    // Below 0.97 the half angle exceeds about 14 degrees, so the thigh has turned by more than 28.
    EXPECT_LT(std::fabs(start.x * quarter.x + start.y * quarter.y + start.z * quarter.z + start.w * quarter.w), 0.97f);
    anim->Release();
}

TEST_F(TornloberDataTest, AnimationTableNamesTheRunClipForRunAndTheDebugFallback)
{
    // Checked apart from Open, so that a file the generator did not write shows up as such.
    EXPECT_TRUE(nFileServer2::Instance()->FileExists((this->folder.Path() / "data/tables/anims.xml").string().c_str()));
    Ptr<Graphics::AnimTable> table = Graphics::AnimTable::Create();
    ASSERT_TRUE(table->Open());
    for (const char* name : { "run", "debug" })
    {
        EXPECT_TRUE(table->HasAnimation(name)) << name;
        const Graphics::AnimTable::AnimTableEntry& entry = table->GetAnimInfo(DemoData::Character::AnimSet, name);
        // Fatal, because firstAnim is used as an index on the next line.
        ASSERT_EQ(entry.numAnims, 1) << name;
        EXPECT_STREQ(table->GetClipName(entry.firstAnim).Value(), DemoData::Character::RunClip) << name;
    }
    table->Close();
}

TEST_F(TornloberDataTest, ScenesSkinTheBodyAndEyesOnEveryJointOfTheirAnimator)
{
    for (const DemoData::Character::Tornlober& tornlober : DemoData::Character::Tornlobers())
    {
        nRoot* root = this->kernel->Load(("gfxlib:tornlobers/" + std::string(tornlober.name) + ".hx2").c_str());
        ASSERT_NE(root, nullptr) << tornlober.name;
        nSkinAnimator* animator = static_cast<nSkinAnimator*>(root->Find("skinanimator"));
        // The static_cast checks nothing, so the pointer and its class are verified before the
        // animator is used.
        ASSERT_TRUE(animator && animator->IsA(this->kernel->FindClass("nskinanimator"))) << tornlober.name;
        const std::vector<DemoData::Character::Joint>& joints = DemoData::Character::Joints();
        ASSERT_EQ(animator->GetNumJoints(), (int)joints.size());
        for (int i = 0; i < (int)joints.size(); i++)
        {
            int parent;
            vector3 translate, scale;
            quaternion rotate;
            nString name;
            animator->GetJoint(i, parent, translate, rotate, scale, name);
            EXPECT_EQ(parent, joints[i].parent) << i;
            // For joint 0 this demands a negative parent, which makes it a root. With parents
            // first, one forward pass can build all joint matrices.
            EXPECT_LT(parent, i) << "parents come before their children";
            EXPECT_STREQ(name.Get(), joints[i].name);
        }
        // Index 0 agrees with the single group found in the clip file.
        EXPECT_EQ(animator->GetClipIndexByName(DemoData::Character::RunClip), 0);
        EXPECT_STREQ(animator->GetAnim().Get(), "anims:tornlober.nax2");
        const std::pair<const char*, int> shapes[] = { { "model", 0 }, { "eyes", 1 } };
        for (const auto& [shapeName, group] : shapes)
        {
            nSkinShapeNode* shape = static_cast<nSkinShapeNode*>(root->Find(shapeName));
            ASSERT_TRUE(shape && shape->IsA(this->kernel->FindClass("nskinshapenode"))) << shapeName;
            EXPECT_STREQ(shape->GetShader(), "skinned");
            // The path is relative to the shape, so shape and animator are siblings under the
            // scene root.
            EXPECT_STREQ(shape->GetSkinAnimator(), "../skinanimator");
            ASSERT_EQ(shape->GetNumFragments(), 1);
            EXPECT_EQ(shape->GetFragGroupIndex(0), group);
            ASSERT_EQ(shape->GetJointPaletteSize(0), (int)joints.size());
            for (int i = 0; i < (int)joints.size(); i++)
            {
                // Palette slot and joint index are the same number, so the joint indices in the
                // mesh need no remapping.
                EXPECT_EQ(shape->GetJointIndex(0, i), i) << shapeName;
            }
            EXPECT_TRUE(nFileServer2::Instance()->FileExists(shape->GetMesh()));
        }
        nSkinShapeNode* body = static_cast<nSkinShapeNode*>(root->Find("model"));
        const std::string colour = body->GetTexture(nShaderState::DiffMap0);
        // The texture name must contain this Tornlober's colour, which tells the scenes apart.
        EXPECT_NE(colour.find(tornlober.colour), std::string::npos) << tornlober.name;
        nShadowSkinShapeNode* shadow = static_cast<nShadowSkinShapeNode*>(root->Find("shadow"));
        ASSERT_TRUE(shadow && shadow->IsA(this->kernel->FindClass("nshadowskinshapenode")));
        EXPECT_TRUE(nFileServer2::Instance()->FileExists(shadow->GetMesh()));
        // The shadow uses the same animator as the body, so both follow one pose.
        EXPECT_STREQ(shadow->GetSkinAnimator(), "../skinanimator");
        // Each scene is released before the next one loads and before TearDown deletes the kernel.
        root->Release();
    }
}

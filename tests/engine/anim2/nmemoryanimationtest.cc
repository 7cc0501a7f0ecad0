//------------------------------------------------------------------------------
//  tests/engine/anim2/nmemoryanimationtest.cc
//
//  nax2 files written by an independent Python writer (tests/support/
//  nax2write.py): loading, sampling, sharing through the animation server,
//  and the refusal of damaged files before anything is allocated by them.
//------------------------------------------------------------------------------
#include "anim2/nanimationserver.h"
#include "anim2/nmemoryanimation.h"
#include "character/ncharacter2.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Loads generated animation files through a real kernel with its resource, variable and animation
// servers. The fixture class starts these in a temp folder, and its helpers build on one another:
// a script writes the file, a new animation is given its name, and Load reads it. The tests then
// compare sampled curves with values worked out by hand, follow an animation through unloading,
// sharing and the server's end, or expect the program to stop with a certain message. Tests
// release the animations they create before the fixture takes the servers down.
void
ExpectKeyNear(const vector4& actual, const vector4& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-5f) << what;
}

/// a rotation about z as the writer makes it
vector4
RotationZ(float angle)
{
    // A unit quaternion holds the sine and cosine of half the angle: 0.5 rad gives z = sin(0.25)
    // and w = cos(0.25).
    return vector4(0.0f, 0.0f, std::sin(0.5f * angle), std::cos(0.5f * angle));
}

/// a kernel (with its core and IO servers), the resource and animation servers, and a folder for the fixtures
class MemoryAnimationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // the kernel's IO server takes the temp folder from TMPDIR
        ASSERT_TRUE(this->folder.Enter("nax2test"));
        this->kernel = new nKernelServer;
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        // animators take their channel handle from the variable server
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        this->animServer = static_cast<nAnimationServer*>(this->kernel->New("nanimationserver", "/sys/servers/anim"));
    }

    void TearDown() override
    {
        // The animation server goes before the kernel that created it, and the folder is left only
        // after both are gone.
        this->animServer->Release();
        delete this->kernel;
        this->folder.Leave();
    }

    /// write a fixture with the Python writer; its file name under the "temp" assign
    std::string Fixture(const std::string& name) const
    {
        // Starts as a failure, so the check passes only if the command reports success.
        int status = -1;
        // The script writes into the "tmp" subfolder, where the "temp" assign used in the returned
        // name finds the file.
        TestSupport::RunCommand("python3 " NAX2_WRITER " " + (this->folder.Path() / "tmp").string() + " " + name, &status);
        EXPECT_EQ(status, 0) << name;
        return "temp:" + name + ".nax2";
    }

    /// the bytes of a fixture
    std::vector<char> FixtureBytes(const std::string& name) const
    {
        // Called for the file it writes; the returned name is of no use to a standard stream,
        // which needs the real path.
        this->Fixture(name);
        std::ifstream in(this->folder.Path() / "tmp" / (name + ".nax2"), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    /// a new animation of the fixture, not loaded
    nAnimation* NewAnimation(const std::string& fixture)
    {
        // An empty name is not shared, so each call gives an animation of its own.
        nAnimation* anim = this->animServer->NewMemoryAnimation("");
        anim->SetFilename(this->Fixture(fixture).c_str());
        return anim;
    }

    /// a loaded animation of the fixture
    nAnimation* Load(const std::string& fixture)
    {
        nAnimation* anim = this->NewAnimation(fixture);
        // An ASSERT macro cannot be used in a function that returns a value, so a failed load is
        // recorded and the test goes on.
        EXPECT_TRUE(anim->Load()) << fixture;
        return anim;
    }

    TempFolder folder;
    nKernelServer* kernel = nullptr;
    // Released in TearDown, so a test that releases it early must put a new server here.
    nAnimationServer* animServer = nullptr;
};
} // namespace

TEST_F(MemoryAnimationTest, LoadsGroupCurvesAndMetaDataOfThePythonFile)
{
    nAnimation* anim = this->Load("base");
    EXPECT_EQ(anim->GetState(), nResource::Valid);
    // 4 keys of 6 curves make 24 vectors of 16 bytes, 384 bytes in all.
    EXPECT_EQ(anim->GetByteSize(), 24 * 16);
    ASSERT_EQ(anim->GetNumGroups(), 1);
    const nAnimation::Group& group = anim->GetGroupAt(0);
    EXPECT_EQ(group.GetNumCurves(), 6);
    EXPECT_EQ(group.GetStartFrame(), 0);
    EXPECT_EQ(group.GetNumKeys(), 4);
    EXPECT_EQ(group.GetKeyStride(), 6);
    EXPECT_EQ(group.GetKeyTime(), 0.04f);
    EXPECT_EQ(group.GetFadeInFrames(), 2.0f);
    EXPECT_EQ(group.GetLoopType(), nAnimation::Repeat);
    const nAnimation::Curve::IpolType types[] = { nAnimation::Curve::Linear, nAnimation::Curve::Quat, nAnimation::Curve::Step };
    // The types repeat in threes: linear, quaternion, step. Curve 5 alone has no keys; its first
    // key index is -1 and its value comes from the constant.
    for (int c = 0; c < 6; c++)
    {
        EXPECT_EQ(group.GetCurveAt(c).GetIpolType(), types[c % 3]) << c;
        EXPECT_EQ(group.GetCurveAt(c).GetFirstKeyIndex(), (c < 5) ? c : -1) << c;
        EXPECT_EQ(group.GetCurveAt(c).IsAnimated(), (c < 5) ? 1 : 0) << c;
    }
    ExpectKeyNear(group.GetCurveAt(5).GetConstValue(), vector4(1.0f, 1.0f, 1.0f, 0.0f), "constant");
    EXPECT_FLOAT_EQ(group.GetMetaData()["Weighting"].GetFloat(), 1.0f);
    ASSERT_EQ(group.GetHotspots().Size(), 1);
    // Hotspot number 5 becomes 0.2 s; it is not cut to the 0.16 s that the group's 4 keys last.
    EXPECT_EQ(group.GetHotspots().KeyAtIndex(0), (double)(5.0f * 0.04f));
    EXPECT_STREQ(group.GetHotspots().ValueAtIndex(0)[0].Get(), "Hit");
    anim->Release();
}

TEST_F(MemoryAnimationTest, SamplesEachInterpolationBetweenTheTwoKeysAroundATime)
{
    nAnimation* anim = this->Load("base");
    struct SampleCase
    {
        float time;
        vector4 expected[6];
    };
    const vector4 scale1(1.0f, 1.0f, 1.0f, 0.0f);
    // Key k holds (k, k, -k) in curve 0, an angle of k rad in curve 1 and a scale of k + 1 in
    // curve 2; curve 3 is like curve 0 with 30 added to x. Time 0.0799 is frame 1.9975, so linear
    // curves are nearly at key 2 while step still gives key 1's scale of 2. Time 0.14 is frame
    // 3.5, halfway from key 3 back to key 0: linear gives 1.5, step keeps 4.
    const SampleCase cases[] = {
        // halfway between keys 0 and 1
        { 0.02f, { vector4(0.5f, 0.5f, -0.5f, 1.0f), RotationZ(0.5f), vector4(1, 1, 1, 0), vector4(30.5f, 0.5f, -0.5f, 1.0f),
                   RotationZ(0.5f), scale1 } },
        // just before key 2: step keeps key 1
        { 0.0799f, { vector4(1.9975f, 1.9975f, -1.9975f, 1.0f), RotationZ(1.9975f), vector4(2, 2, 2, 0),
                     vector4(31.9975f, 1.9975f, -1.9975f, 1.0f), RotationZ(1.9975f), scale1 } },
        // between the last key and the first: Repeat wraps
        { 0.14f, { vector4(1.5f, 1.5f, -1.5f, 1.0f), RotationZ(1.5f), vector4(4, 4, 4, 0), vector4(31.5f, 1.5f, -1.5f, 1.0f),
                   RotationZ(1.5f), scale1 } },
    };
    for (const SampleCase& c : cases)
    {
        vector4 keys[6];
        anim->SampleCurves(c.time, 0, 0, 6, keys);
        for (int i = 0; i < 6; i++)
        {
            ExpectKeyNear(keys[i], c.expected[i], (std::to_string(c.time) + " curve " + std::to_string(i)).c_str());
        }
        // a range of curves is written from the first destination element on
        vector4 tail[3];
        // Starting at curve 3, the first element written is curve 3's value, not the fourth.
        anim->SampleCurves(c.time, 0, 3, 3, tail);
        for (int i = 0; i < 3; i++)
        {
            ExpectKeyNear(tail[i], c.expected[3 + i], "range");
        }
    }
    anim->Release();
}

TEST_F(MemoryAnimationTest, FileWithoutKeysSamplesItsConstantsAtAnyTime)
{
    nAnimation* anim = this->Load("constants");
    EXPECT_EQ(anim->GetByteSize(), 0);
    // Converting a time to key indices asserts on a group without keys, so sampling must get by
    // without it here. That is why negative and huge times work as well.
    for (float time : { 0.0f, 0.5f, -3.0f, 1e20f })
    {
        vector4 keys[6];
        anim->SampleCurves(time, 0, 0, 6, keys);
        for (int i = 0; i < 6; i++)
        {
            ExpectKeyNear(keys[i], vector4((float)i, 2.0f * i, 3.0f * i, 4.0f * i), "constant");
        }
    }
    Util::Array<nAnimation::AnimEvent> events;
    EXPECT_EQ(anim->GetGroupAt(0).EmitAnimEvents(0.0, 1.0, events), 0);
    anim->Release();
}

TEST_F(MemoryAnimationTest, UnloadsAndLoadsAnotherFile)
{
    nAnimation* anim = this->Load("base");
    // Unloading drops the groups but keeps the object, which can then be given another file.
    anim->Unload();
    EXPECT_EQ(anim->GetState(), nResource::Unloaded);
    EXPECT_EQ(anim->GetNumGroups(), 0);
    anim->SetFilename(this->Fixture("constants").c_str());
    EXPECT_TRUE(anim->Load());
    // Nothing of the first file's 384 bytes of keys may still be counted.
    EXPECT_EQ(anim->GetByteSize(), 0);
    EXPECT_EQ(anim->GetGroupAt(0).GetNumKeys(), 0);
    anim->Release();
}

TEST_F(MemoryAnimationTest, SameNameSharesOneAnimation)
{
    // These animations are never loaded, so no such file has to exist.
    nAnimation* first = this->animServer->NewMemoryAnimation("anims:walk.nax2");
    nAnimation* second = this->animServer->NewMemoryAnimation("anims:walk.nax2");
    nAnimation* unnamed = this->animServer->NewMemoryAnimation("");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, unnamed);
    EXPECT_TRUE(first->IsA(this->kernel->FindClass("nmemoryanimation")));
    unnamed->Release();
    // One object, but each request by name took a reference, so it is released twice.
    second->Release();
    first->Release();
}

TEST_F(MemoryAnimationTest, ServerUnloadsEveryAnimationWhenItGoes)
{
    nAnimation* anim = this->Load("base");
    // The server unloads the animation as it goes, but the object itself lives on and the test
    // still has to release it.
    this->animServer->Release();
    EXPECT_FALSE(anim->IsLoaded());
    anim->Release();
    // Gives TearDown a server to release.
    this->animServer = static_cast<nAnimationServer*>(this->kernel->New("nanimationserver", "/sys/servers/anim"));
}

TEST_F(MemoryAnimationTest, CharacterPlaysTheFileClipIntoItsJoints)
{
    nAnimation* anim = this->Load("base");
    nSkinAnimator* skinAnimator = static_cast<nSkinAnimator*>(this->kernel->New("nskinanimator", "/skin"));
    // Two joints use the file's six curves, three for each in the order translation, rotation,
    // scale: curves 0 to 2 for the hip, 3 to 5 for the knee.
    skinAnimator->BeginJoints(2);
    skinAnimator->SetJoint(0, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "hip");
    skinAnimator->SetJoint(1, 0, vector3(1, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "knee");
    skinAnimator->BeginClips(1);
    skinAnimator->SetClip(0, 0, "walk");
    {
        // The inner block ends the character's life before the skin animator and the animation it
        // was set up with are released.
        nCharacter2 character;
        character.Setup(skinAnimator, anim);
        // Set directly, so the clip has full weight without a fade-in first.
        character.GetClipScheduler().GetClipAt(0).weight = 1.0f;
        // Time 0.02 is halfway between keys 0 and 1, so the joints should show the values of the
        // first sampling case.
        character.EvaluateSkeleton(0.02f, 1, false);
        const nCharJoint& hip = character.GetSkeleton().GetJointAt(0);
        const nCharJoint& knee = character.GetSkeleton().GetJointAt(1);
        ExpectKeyNear(vector4(hip.GetTranslate(), 1.0f), vector4(0.5f, 0.5f, -0.5f, 1.0f), "hip translate");
        const quaternion& q = hip.GetRotate();
        ExpectKeyNear(vector4(q.x, q.y, q.z, q.w), RotationZ(0.5f), "hip rotate");
        ExpectKeyNear(vector4(hip.GetScale(), 0.0f), vector4(1.0f, 1.0f, 1.0f, 0.0f), "hip scale");
        ExpectKeyNear(vector4(knee.GetTranslate(), 1.0f), vector4(30.5f, 0.5f, -0.5f, 1.0f), "knee translate");
        ExpectKeyNear(vector4(knee.GetScale(), 0.0f), vector4(1.0f, 1.0f, 1.0f, 0.0f), "knee constant scale");
        // the knee's offset turns with the hip
        const vector3 kneePosition = knee.GetLocalScaledMatrix().GetPosition();
        // The expected place is the knee's own translation carried through the hip's matrix, so a
        // knee left in its parent's space would fail.
        const vector3 expected = hip.GetLocalUnscaledMatrix().TransformPoint(vector3(30.5f, 0.5f, -0.5f));
        EXPECT_TRUE(kneePosition.IsEqual(expected, 1e-4f));
    }
    skinAnimator->Release();
    anim->Release();
}

TEST_F(MemoryAnimationTest, LayoutCheckAcceptsOnlyFilesTheLoaderTakes)
{
    // Each call writes and reads the file again. The temporaries live until the whole expression
    // is done, so the pointer stays valid during the check.
    EXPECT_TRUE(nMemoryAnimation::IsSoundNax2(this->FixtureBytes("base").data(), (int)this->FixtureBytes("base").size()));
    EXPECT_TRUE(nMemoryAnimation::IsSoundNax2(this->FixtureBytes("constants").data(), (int)this->FixtureBytes("constants").size()));
    // The check only returns false, so it can run in the test's own process, whereas loading such
    // files ends the program. It also refuses a bad magic and a file with zero groups, for which
    // the loader has messages of their own.
    for (const char* name : { "bad-magic", "zero-groups", "negative-groups", "huge-keys", "cut-in-curves", "keys-past-block",
                              "unterminated-metadata", "nan-key-time" })
    {
        const std::vector<char> bytes = this->FixtureBytes(name);
        EXPECT_FALSE(nMemoryAnimation::IsSoundNax2(bytes.data(), (int)bytes.size())) << name;
    }
}

namespace
{
// A file the script can write and a regular expression for the message that loading it must end
// with.
struct DamagedCase
{
    const char* fixture;
    const char* message;
};

class DamagedNax2DeathTest : public MemoryAnimationTest, public testing::WithParamInterface<DamagedCase>
{
};

// Matches any file name under the assign, so the cases with this outcome can share it.
const char* const Damaged = "nMemoryAnimation::LoadNax2\\(\\): File temp:.*\\.nax2 is damaged!";
} // namespace

TEST_P(DamagedNax2DeathTest, LoadStopsWithItsMessage)
{
    nAnimation* anim = this->NewAnimation(GetParam().fixture);
    // Only Load runs in the process that is expected to die; the animation here stays unloaded and
    // is released as usual.
    EXPECT_DEATH(anim->Load(), GetParam().message);
    anim->Release();
}

// Most damage ends in the shared message. A bad magic, missing groups, malformed metadata and the
// interpolation type None each have a different one, so these cases also show which check stopped
// the load.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedNax2DeathTest,
    testing::Values(
        DamagedCase{ "bad-magic", "File temp:bad-magic.nax2 has obsolete file format!" },
        DamagedCase{ "zero-groups", "File temp:zero-groups.nax2 has no groups! Invalid Export \\?" },
        DamagedCase{ "negative-groups", Damaged }, DamagedCase{ "huge-groups", Damaged },
        DamagedCase{ "negative-keys", Damaged }, DamagedCase{ "huge-keys", Damaged },
        DamagedCase{ "negative-curves", Damaged }, DamagedCase{ "too-many-curves", Damaged },
        DamagedCase{ "negative-group-keys", Damaged }, DamagedCase{ "zero-group-keys", Damaged },
        DamagedCase{ "negative-stride", Damaged }, DamagedCase{ "zero-key-time", Damaged },
        DamagedCase{ "infinite-key-time", Damaged }, DamagedCase{ "nan-key-time", Damaged },
        DamagedCase{ "unterminated-metadata", Damaged }, DamagedCase{ "keys-past-block", Damaged },
        DamagedCase{ "first-key-below-minus-one", Damaged }, DamagedCase{ "cut-in-header", Damaged },
        DamagedCase{ "cut-in-groups", Damaged }, DamagedCase{ "cut-in-curves", Damaged },
        DamagedCase{ "cut-in-keys", Damaged },
        DamagedCase{ "malformed-metadata", "MetaData error:\n String: A=B=C=D\n Name: unique.*\n File: temp:malformed-metadata.nax2" },
        DamagedCase{ "interpolation-none", "t != None" }),
    [](const testing::TestParamInfo<DamagedCase>& info) {
        // Test names may hold letters, digits and underscores only, so "bad-magic" becomes
        // "bad_magic".
        std::string name = info.param.fixture;
        for (char& c : name)
        {
            c = (c == '-') ? '_' : c;
        }
        return name;
    });

TEST_F(MemoryAnimationTest, MissingFileIsFatal)
{
    nAnimation* anim = this->animServer->NewMemoryAnimation("");
    anim->SetFilename("temp:missing.nax2");
    EXPECT_DEATH(anim->Load(), "nMemoryAnimation::LoadNax2\\(\\): Could not open file temp:missing.nax2!");
    anim->Release();
}

TEST_F(MemoryAnimationTest, InvalidInterpolationFailsWhenSampled)
{
    nAnimation* anim = this->Load("interpolation-four");
    vector4 keys[6];
    // Curves 1 to 5 sample normally, which shows that the bad type belongs to curve 0 and is
    // noticed only when that curve is read.
    anim->SampleCurves(0.0f, 0, 1, 5, keys);
    EXPECT_DEATH(anim->SampleCurves(0.0f, 0, 0, 6, keys), "nMemoryAnimation::SampleCurves\\(\\): invalid curveIpolType 4!");
    anim->Release();
}

TEST_F(MemoryAnimationTest, KeyedCurveWithoutKeyBlockFails)
{
    nAnimation* anim = this->Load("constants");
    nAnimation::Group& group = anim->GetGroupAt(0);
    // One key and a key time let the time conversion succeed, so the failure comes from the key
    // data: the file brought none, yet curve 0 now claims to start at key 0.
    group.SetNumKeys(1);
    group.SetKeyTime(0.04f);
    group.GetCurveAt(0).SetFirstKeyIndex(0);
    vector4 keys[1];
    EXPECT_DEATH(anim->SampleCurves(0.0f, 0, 0, 1, keys), "0 != srcKeys");
    anim->Release();
}

TEST_F(MemoryAnimationTest, StreamingAnimationEndsTheProgram)
{
    // no such class: the kernel reports it and the resource server stops on the missing object
    EXPECT_DEATH(this->animServer->NewStreamingAnimation(), "expression: obj");
}

//------------------------------------------------------------------------------
//  tests/engine/character/ncharacter2test.cc
//
//  Characters sampling an animation of the test's own, whose keys depend on
//  group, curve and time: clip setup, blending by weight and animated flag,
//  the first pose, frame gating and the guards of the shared buffers.
//------------------------------------------------------------------------------
#include "character/ncharacter2.h"
#include "kernel/nclassmodule.h"
#include "kernel/nkernelserver.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace
{
/// an animation whose key of curve c in group g at time t is known to the test
class nTestAnimation : public nAnimation
{
public:
    // One call comes in per clip that the character samples, so the entries in sampledTimes count
    // sampled clips as well as recording their times. The override fills keyArray from index 0
    // with numCurves keys.
    void SampleCurves(float time, int groupIndex, int firstCurveIndex, int numCurves, vector4* keyArray) override
    {
        this->sampledTimes.push_back(time);
        for (int i = 0; i < numCurves; i++)
        {
            // The curve number passed on is absolute, which keeps the translation, rotation, scale
            // cycle of Key in step when sampling starts past curve 0: firstCurveIndex 3 with i 1
            // gives curve 4, a rotation.
            keyArray[i] = Key(groupIndex, firstCurveIndex + i, time);
        }
    }

    /// translation, rotation about z and scale of one joint, by group and time
    static vector4 Key(int group, int curve, float time)
    {
        // The time enters the y of the translation alone, so a wrong sample time shows up there
        // and not in rotation or scale. Key(1, 0, 0.5) is (2, 10.5, -2, 0).
        switch (curve % 3)
        {
        case 0: return vector4(1.0f + group, 10.0f * group + time, -2.0f * group, 0.0f);
        // Sine and cosine of the same angle give a unit quaternion. The angle is half the
        // rotation, so group 1 turns by 0.6 rad, and group 0 is the identity.
        case 1: return vector4(0.0f, 0.0f, std::sin(0.3f * group), std::cos(0.3f * group));
        default: return vector4(1.0f + 0.5f * group, 1.0f, 2.0f, 0.0f);
        }
    }

    // Sample times in call order. Nothing here empties the list by itself, so a test that counts
    // from zero later on has to clear it first.
    std::vector<float> sampledTimes;
};
} // namespace

nImplementEngineClass(nTestAnimation, "nanimation");

// Makes the class name known before SetUp creates an object by it. It runs for each test, because
// each fixture object has a kernel of its own.
static void
RegisterTestAnimation()
{
    nRegisterEngineClass(nTestAnimation, "ntestanimation");
}

namespace
{
// Compares x, y and z and ignores the w of the expected key, which carries no meaning for
// translation and scale. The tolerance absorbs float rounding from chained blends.
void
ExpectNear(const vector3& actual, const vector4& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Compares component by component, so q and -q count as different although they describe the same
// rotation.
void
ExpectNear(const quaternion& actual, const quaternion& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-5f) << what;
}

// Plain copy in x, y, z, w order without normalising, so the keys go into the expected Slerp
// exactly as they were sampled.
quaternion
AsQuaternion(const vector4& v)
{
    return quaternion(v.x, v.y, v.z, v.w);
}

/// a skin animator of one joint and an animation of groups of 3 curves (linear, quaternion, linear)
class Character2Test : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestAnimation();
        // animators take their channel handle from the variable server
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        this->skinAnimator = static_cast<nSkinAnimator*>(this->kernel.New("nskinanimator", "/skin"));
        this->skinAnimator->BeginJoints(1);
        // Parent -1 makes this joint a root. One joint takes three curves (translation, rotation,
        // scale), which is why SetGroups is called with 3 curves below.
        this->skinAnimator->SetJoint(0, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "root");
        this->skinAnimator->EndJoints();
        this->anim = static_cast<nTestAnimation*>(this->kernel.New("ntestanimation", "/anim"));
        this->SetGroups(3, 3);
    }

    // Both objects are released while the kernel member still exists, as members are destroyed
    // after TearDown has returned.
    void TearDown() override
    {
        this->anim->Release();
        this->skinAnimator->Release();
    }

    /// give the animation groups of 25 keys of 0.04 s, 2 fade-in frames, with a number of curves
    void SetGroups(int numGroups, int numCurves)
    {
        this->anim->SetNumGroups(numGroups);
        for (int g = 0; g < numGroups; g++)
        {
            nAnimation::Group& group = this->anim->GetGroupAt(g);
            // Key count and fade-in frames grow with the group index, so that a clip built from
            // the wrong group has the wrong times. Group 1 lasts 26 * 0.04 = 1.04 s and fades over
            // 3 * 0.04 = 0.12 s.
            group.SetNumKeys(25 + g);
            group.SetKeyTime(0.04f);
            group.SetFadeInFrames(2.0f + g);
            group.SetLoopType((g == 1) ? nAnimation::Clamp : nAnimation::Repeat);
            group.SetNumCurves(numCurves);
            for (int c = 0; c < numCurves; c++)
            {
                // The second curve of each triple holds a quaternion and must be blended by Slerp;
                // the other two are blended linearly.
                group.GetCurveAt(c).SetIpolType((1 == c % 3) ? nAnimation::Curve::Quat : nAnimation::Curve::Linear);
            }
        }
    }

    /// a character set up with the animator and the animation, clip weights set by the test
    void SetWeights(nCharacter2& character, std::initializer_list<float> weights)
    {
        // Weights go to the clips from index 0 on. Clips past the end of the list keep their
        // weight, which is 0 after Setup, and the list must not be longer than the number of
        // clips.
        int i = 0;
        for (float w : weights)
        {
            character.GetClipScheduler().GetClipAt(i++).weight = w;
        }
        // The weights were written through a reference into the scheduler. The dirty flag makes
        // the next evaluation take them up even for a frame id that was already evaluated.
        character.GetClipScheduler().SetDirty(true);
    }

    const nCharJoint& Joint(nCharacter2& character)
    {
        return character.GetSkeleton().GetJointAt(0);
    }

    // Held by value, so it is there before SetUp runs and outlives the releases in TearDown.
    nKernelServer kernel;
    nSkinAnimator* skinAnimator = nullptr;
    nTestAnimation* anim = nullptr;
};
} // namespace

TEST_F(Character2Test, SetupGivesEachGroupAnEndlessClipWithoutWeight)
{
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    EXPECT_EQ(character.GetSkeleton().GetNumJoints(), 1);
    nAnimClipScheduler& scheduler = character.GetClipScheduler();
    ASSERT_EQ(scheduler.GetNumClips(), 3);
    for (int i = 0; i < 3; i++)
    {
        const nAnimClipScheduler::Clip& clip = scheduler.GetClipAt(i);
        EXPECT_EQ(clip.weight, 0.0f);
        EXPECT_EQ(clip.playCount, 0);
        // Duration is key count times key time: clip 2 has 27 * 0.04 = 1.08 s. The group's fade-in
        // frames serve for both fades, 4 * 0.04 = 0.16 s for the same clip.
        EXPECT_FLOAT_EQ(clip.duration, (25 + i) * 0.04f);
        EXPECT_FLOAT_EQ(clip.fadeInTime, 0.04f * (2 + i));
        EXPECT_FLOAT_EQ(clip.fadeOutTime, 0.04f * (2 + i));
        EXPECT_EQ(clip.animGroup, i);
        EXPECT_EQ(clip.looping, (i == 1) ? 0 : 1);
    }
}

TEST_F(Character2Test, ThreeClipsBlendInOrderByTheirWeights)
{
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    this->SetWeights(character, { 1.0f, 0.5f, 0.25f });
    character.EvaluateSkeleton(0.5f, 1, false);

    vector4 key[3][3];
    for (int g = 0; g < 3; g++)
    {
        for (int c = 0; c < 3; c++)
        {
            key[g][c] = nTestAnimation::Key(g, c, 0.5f);
        }
    }
    // The weights are not normalised: each further clip is blended over the result so far by its
    // own weight. For translation x with keys 1, 2 and 3 that is 1.5 after clip 1 and 1.5 + 0.25 *
    // 1.5 = 1.875 after clip 2. Another clip order would give another result.
    const vector4 translate = vector4::Lerp(vector4::Lerp(key[0][0], key[1][0], 0.5f), key[2][0], 0.25f);
    const vector4 scale = vector4::Lerp(vector4::Lerp(key[0][2], key[1][2], 0.5f), key[2][2], 0.25f);
    const quaternion blended = quaternion::Slerp(quaternion::Slerp(AsQuaternion(key[0][1]), AsQuaternion(key[1][1]), 0.5f),
                                                 AsQuaternion(key[2][1]), 0.25f);
    // the joint stores its rotation normalised
    const quaternion rotate = blended * (1.0f / std::sqrt(blended.Dot(blended)));
    ExpectNear(this->Joint(character).GetTranslate(), translate, "translate");
    ExpectNear(this->Joint(character).GetScale(), scale, "scale");
    ExpectNear(this->Joint(character).GetRotate(), rotate, "rotate");
    EXPECT_FALSE(this->Joint(character).IsMatrixDirty());
}

TEST_F(Character2Test, CurveAnimatedInOnlyOneClipTakesThatClipsKey)
{
    // Clip 0 lacks the translation and clip 1 the scale. The key of the one animated clip must
    // arrive whole, not scaled by its weight: translation y is 10.2 at 0.2 s, where blending both
    // clips by 0.5 would give 5.2.
    this->anim->GetGroupAt(0).GetCurveAt(0).SetIsAnimated(0);
    this->anim->GetGroupAt(1).GetCurveAt(2).SetIsAnimated(0);
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    this->SetWeights(character, { 1.0f, 0.5f });
    character.EvaluateSkeleton(0.2f, 1, false);
    ExpectNear(this->Joint(character).GetTranslate(), nTestAnimation::Key(1, 0, 0.2f), "translate from clip 1");
    ExpectNear(this->Joint(character).GetScale(), nTestAnimation::Key(0, 2, 0.2f), "scale from clip 0");
}

TEST_F(Character2Test, ClipTimeRunsFromTheClipStartWithItsSpeedAndOffset)
{
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    nAnimClipScheduler::Clip& clip = character.GetClipScheduler().GetClipAt(2);
    clip.startTime = 1.0f;
    clip.speed = 2.0f;
    clip.timeOffset = 0.1f;
    // Clips 0 and 1 stay without weight and are not sampled, so the single recorded time belongs
    // to clip 2: (1.25 - 1.0) * 2 + 0.1 = 0.6.
    this->SetWeights(character, { 0.0f, 0.0f, 1.0f });
    character.EvaluateSkeleton(1.25f, 1, false);
    ASSERT_EQ(this->anim->sampledTimes.size(), 1u);
    EXPECT_FLOAT_EQ(this->anim->sampledTimes[0], 0.6f);
}

TEST_F(Character2Test, EvaluatesOncePerFrameUnlessForcedOrChanged)
{
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    this->SetWeights(character, { 1.0f });
    character.EvaluateSkeleton(0.1f, 7, false);
    // Same frame id with another time: the call is skipped, as the frame id decides and not the
    // time.
    character.EvaluateSkeleton(0.2f, 7, false);
    EXPECT_EQ(this->anim->sampledTimes.size(), 1u);

    // forcing evaluates but leaves the frame id to the unforced evaluation
    character.EvaluateSkeleton(0.3f, 8, true);
    EXPECT_EQ(this->anim->sampledTimes.size(), 2u);
    EXPECT_EQ(character.GetLastEvaluationFrameId(), 7);
    // Frame 7 is still the last evaluated id after the forced call for frame 8, so this call adds
    // no sample.
    character.EvaluateSkeleton(0.3f, 7, false);
    EXPECT_EQ(this->anim->sampledTimes.size(), 2u);

    character.GetClipScheduler().SetDirty(true);
    character.EvaluateSkeleton(0.4f, 7, false);
    EXPECT_EQ(this->anim->sampledTimes.size(), 3u);
    character.EvaluateSkeleton(0.5f, 8, false);
    EXPECT_EQ(this->anim->sampledTimes.size(), 4u);
    EXPECT_EQ(character.GetLastEvaluationFrameId(), 8);
}

TEST_F(Character2Test, FirstEvaluationPosesTheFirstClipAtTimeZero)
{
    struct FirstPoseCase
    {
        int numGroups;
        float weightAfter;
    };
    // a single clip keeps playing; with more clips the first one gets its weight back
    for (FirstPoseCase c : { FirstPoseCase{ 1, 1.0f }, FirstPoseCase{ 3, 0.0f } })
    {
        // The groups must be in place before Setup, which creates one clip per group. The
        // animation is shared by both rounds, hence the cleared sample list.
        this->SetGroups(c.numGroups, 3);
        this->anim->sampledTimes.clear();
        nCharacter2 character;
        character.Setup(this->skinAnimator, this->anim);
        character.EvaluateSkeleton(3.0f, 1, false);
        ASSERT_EQ(this->anim->sampledTimes.size(), 1u);
        // The time passed in is 3.0, yet the first pose is taken at 0. With three clips, clip 0 is
        // weighted just for this pose and goes back to 0.
        EXPECT_EQ(this->anim->sampledTimes[0], 0.0f);
        ExpectNear(this->Joint(character).GetTranslate(), nTestAnimation::Key(0, 0, 0.0f), "first pose");
        EXPECT_EQ(character.GetClipScheduler().GetClipAt(0).weight, c.weightAfter);
    }
}

TEST_F(Character2Test, DisabledCharacterChangesNothing)
{
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    character.SetAnimEnabled(false);
    character.EvaluateSkeleton(1.0f, 1, false);
    EXPECT_TRUE(this->anim->sampledTimes.empty());
    EXPECT_EQ(character.GetLastEvaluationFrameId(), -1);
    EXPECT_TRUE(this->Joint(character).IsMatrixDirty());
    // still the first evaluation once enabled
    character.SetAnimEnabled(true);
    // Frame id 1 again: the disabled call left the last id at -1, so this one is not taken for a
    // repeat.
    character.EvaluateSkeleton(1.0f, 1, false);
    ASSERT_EQ(this->anim->sampledTimes.size(), 1u);
    EXPECT_EQ(this->anim->sampledTimes[0], 0.0f);
}

TEST_F(Character2Test, ClipFadingInWithoutWeightSamplesButLeavesTheJoints)
{
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    // Uses up the first-pose evaluation, which would otherwise pose clip 0 in the call under test.
    character.EvaluateSkeleton(0.0f, 1, false);
    // A copy by value, since Joint returns a reference into the skeleton that the next evaluation
    // may write to.
    const vector3 before = this->Joint(character).GetTranslate();
    character.GetClipScheduler().SetClipParams(2, 5.0f, nAnimClipScheduler::FadingIn, 1.0f);
    character.GetClipScheduler().SetDirty(true);
    this->anim->sampledTimes.clear();
    character.EvaluateSkeleton(5.0f, 2, false);
    EXPECT_EQ(this->anim->sampledTimes.size(), 1u);
    // Compared with zero tolerance: a clip of weight 0 must not move the joint at all, although
    // its curves were sampled.
    EXPECT_TRUE(this->Joint(character).GetTranslate().IsEqual(before, 0.0f));
}

TEST_F(Character2Test, EventsOfActiveClipsCarryTheClipWeight)
{
    ASSERT_TRUE(this->anim->GetGroupAt(0).SetMetaData("Hotspot=Step#5,15"));
    ASSERT_TRUE(this->anim->GetGroupAt(2).SetMetaData("Hotspot=Hit#5"));
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    this->SetWeights(character, { 1.0f, 0.0f, 0.5f });
    character.EvaluateSkeleton(0.0f, 1, false);
    Util::Array<nAnimation::AnimEvent> events;
    // With keys 0.04 s apart, keys 5 and 15 lie at 0.2 s and 0.6 s, both inside the range. That
    // makes two Step events and one Hit.
    EXPECT_EQ(character.EmitAnimEvents(0.1, 0.7, events), 3);
    ASSERT_EQ(events.Size(), 3);
    EXPECT_STREQ(events[0].name.Get(), "Step");
    EXPECT_EQ(events[0].weight, 1.0f);
    // Events are grouped by clip and not sorted by time: Hit at 0.2 s comes after the Step at 0.6
    // s.
    EXPECT_STREQ(events[2].name.Get(), "Hit");
    EXPECT_EQ(events[2].weight, 0.5f);
}

TEST_F(Character2Test, GroupWiderThanTheSharedBuffersFails)
{
    this->SetGroups(2, nCharacter2::MaxCurves + 1);
    nCharacter2 character;
    character.Setup(this->skinAnimator, this->anim);
    // the second clip's group is over-wide: every sampled group is checked, not only the first
    this->anim->GetGroupAt(0).SetNumCurves(3);
    // Both clips need weight so that both groups are sampled; group 0 passes the check and group 1
    // trips it. Setup accepted the wide groups, so the check belongs to the evaluation.
    this->SetWeights(character, { 1.0f, 1.0f });
    EXPECT_DEATH(character.EvaluateSkeleton(0.0f, 1, false), "nCharacter2::MaxCurves >= numCurves");
}

TEST_F(Character2Test, SkeletonWiderThanTheSharedBuffersFails)
{
    // Integer division plus one gives the smallest joint count whose three curves per joint exceed
    // the limit. A limit of 100, for example, would give 34 joints and 102 curves.
    const int numJoints = nCharacter2::MaxCurves / 3 + 1;
    this->skinAnimator->BeginJoints(numJoints);
    for (int i = 0; i < numJoints; i++)
    {
        nString name;
        name.Format("j%d", i);
        this->skinAnimator->SetJoint(i, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), name);
    }
    nCharacter2 character;
    // The text is a regular expression matched against the error output of a child process, hence
    // the escaped brackets and star.
    EXPECT_DEATH(character.Setup(this->skinAnimator, this->anim), "GetNumJoints\\(\\) \\* 3 <= nCharacter2::MaxCurves");
}

//------------------------------------------------------------------------------
//  tests/engine/scene/ntransformcurveanimatortest.cc
//
//  The transform curve animator on nax2 files written by the independent
//  Python writer: sampling into a transform node, sharing the animation,
//  a missing name or group, and saving.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "scene/nrendercontext.h"
#include "scene/ntransformcurveanimator.h"
#include "scene/ntransformnode.h"
#include "support/printcapture.h"
#include "support/python.h"
#include "variable/nvariableserver.h"

#include <cmath>

namespace
{
// Samples a real animation file into a transform node and follows who holds the loaded animation.
// Before each test a Python script writes the file into the temporary directory, and a fresh node
// is made. Tests then name the animation on an animator, set the time in the render context, call
// Animate and read the node. Loaded animations are shared through the animation server, so their
// reference count tells how many animators use one.
class CurveAnimatorTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below use its kernel and its temporary
        // directory.
        SceneTest::SetUp();
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        // Starting at -1 means that a command which never reports a status counts as failed.
        int status = -1;
        TestSupport::RunCommand("python3 " NAX2_WRITER " " + this->tempDir + " base", &status);
        // A fatal failure during SetUp makes the test framework skip the test body, so no test
        // runs without its animation file or with a null node.
        ASSERT_EQ(status, 0);
        this->animFile = this->TempPath("base.nax2");
        this->node = this->New<nTransformNode>("ntransformnode", "/node");
    }

    /// a new curve animator on the fixture
    nTransformCurveAnimator* NewAnimator(const char* path)
    {
        nTransformCurveAnimator* animator = this->New<nTransformCurveAnimator>("ntransformcurveanimator", path);
        // This only names the animation. Loading happens in LoadResources or, when that was not
        // called, in Animate.
        animator->SetAnimation(this->animFile.c_str());
        return animator;
    }

    /// put "time" into the render context
    void SetTime(float t)
    {
        this->context.AddVariable(nVariable(nVariableServer::Instance()->GetVariableHandleByName("time"), t));
    }

    /// the number of users of the fixture's animation (without the one this call adds)
    int AnimationUsers()
    {
        // Asking for the same name returns the shared animation with one more reference, which is
        // subtracted from the count and released again. With no other user the count is 1 - 1 = 0,
        // and the probe itself keeps nothing loaded.
        nAnimation* animation = nAnimationServer::Instance()->NewMemoryAnimation(this->animFile.c_str());
        int users = animation->GetRefCount() - 1;
        animation->Release();
        return users;
    }

    std::string animFile;
    nTransformNode* node = nullptr;
    nRenderContext context;
};
} // namespace

TEST_F(CurveAnimatorTest, SamplesTranslationQuaternionAndScaleOfTheGroup)
{
    nTransformCurveAnimator* animator = this->NewAnimator("/anim");
    EXPECT_EQ(animator->GetAnimatorType(), nAnimator::Transform);
    // The node is put into Euler mode first, so the IsEuler check below shows that the sampled
    // quaternion replaced the angles.
    this->node->SetEuler(vector3(1.0f, 0.0f, 0.0f));
    // half way between keys 1 and 2 (0.04 s apart)
    this->SetTime(0.06f);
    // LoadResources was not called, so this run loads the animation itself, as the next check
    // confirms.
    animator->Animate(this->node, &this->context);
    EXPECT_TRUE(animator->AreResourcesValid());
    EXPECT_FALSE(this->node->GetNodeTransform().IsEuler());
    EXPECT_NEAR(this->node->GetPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(this->node->GetPosition().z, -1.5f, 1e-5f);
    // The sampled rotation is 1.5 radians about z; a quaternion stores half of that, hence 0.75.
    EXPECT_NEAR(this->node->GetQuat().z, std::sin(0.75f), 1e-5f);
    EXPECT_NEAR(this->node->GetQuat().w, std::cos(0.75f), 1e-5f);
    EXPECT_EQ(this->node->GetScale().x, 2.0f);

    // the loop type is the animation's own
    const vector3 before = this->node->GetPosition();
    animator->SetLoopType(nAnimator::Clamp);
    animator->Animate(this->node, &this->context);
    EXPECT_EQ(this->node->GetPosition().x, before.x);
}

TEST_F(CurveAnimatorTest, AnimatorsShareOneLoadedAnimationAndReleaseTheirOwnUse)
{
    nTransformCurveAnimator* first = this->NewAnimator("/first");
    nTransformCurveAnimator* second = this->NewAnimator("/second");
    EXPECT_TRUE(first->LoadResources());
    EXPECT_TRUE(second->LoadResources());
    // Two animators loaded the same name, so one animation has two users; two separate copies
    // would give a count of 1 here.
    EXPECT_EQ(this->AnimationUsers(), 2);
    first->UnloadResources();
    EXPECT_FALSE(first->AreResourcesValid());
    EXPECT_EQ(this->AnimationUsers(), 1);
    // naming the same animation again still drops it at once; the next animate picks it up
    second->SetAnimation(this->animFile.c_str());
    EXPECT_EQ(this->AnimationUsers(), 0);
    this->SetTime(0.0f);
    // The animator has already let go of its animation, so this second unload must not release
    // anything again. Animate then loads it anew, and the count is 1 because the first animator
    // stays unloaded.
    second->UnloadResources();
    second->Animate(this->node, &this->context);
    EXPECT_EQ(this->AnimationUsers(), 1);
}

TEST_F(CurveAnimatorTest, WithoutAnAnimationOrItsGroupTheNodeStaysUnchanged)
{
    // The 7 serves as a marker: the check at the end shows that neither of the two animators wrote
    // the node.
    this->node->SetPosition(vector3(7.0f, 0.0f, 0.0f));
    this->SetTime(0.02f);

    nTransformCurveAnimator* unnamed = this->New<nTransformCurveAnimator>("ntransformcurveanimator", "/unnamed");
    // Having no animation name is a valid state: loading succeeds with nothing to load, and
    // Animate leaves the node alone.
    EXPECT_TRUE(unnamed->LoadResources());
    EXPECT_TRUE(unnamed->AreResourcesValid());
    unnamed->Animate(this->node, &this->context);

    // (a missing or damaged file is fatal in the animation loader, so a failed load cannot be made here)
    PrintCapture capture;
    nTransformCurveAnimator* badGroup = this->NewAnimator("/badgroup");
    // The animation loads, but it lacks a group 1 with the three curves for translation, rotation
    // and scale. The animator reports this and skips the node.
    this->Run(badGroup, "setanimationgroup", { 1 });
    badGroup->Animate(this->node, &this->context);
    EXPECT_TRUE(capture.Contains("has no group 1 with 3 curves\n"));

    EXPECT_EQ(this->node->GetPosition().x, 7.0f);
    EXPECT_EQ(this->node->GetQuat().w, 1.0f);
}

TEST_F(CurveAnimatorTest, MissingChannelWarnsAndSamplesTimeZero)
{
    nTransformCurveAnimator* animator = this->NewAnimator("/anim");
    // Position and scale start away from the expected results, so the 0 and 1 below can only come
    // from the sample at time 0.
    this->node->SetPosition(vector3(7.0f, 7.0f, 7.0f));
    this->node->SetScale(vector3(3.0f, 3.0f, 3.0f));
    PrintCapture capture;
    animator->Animate(this->node, &this->context);
    // The comparison is exact, so loading the animation within the same call must print nothing.
    EXPECT_EQ(capture.Text(), "Warning: nTransformCurveAnimator::Animate() ChannelVariable 'time' not found!\n");
    EXPECT_EQ(this->node->GetPosition().x, 0.0f);
    EXPECT_EQ(this->node->GetScale().x, 1.0f);
}

TEST_F(CurveAnimatorTest, SavesTheNameEvenWhenEmptyAndTheGroup)
{
    // Only this animator's own two commands need a format here: a string for the name and an
    // integer for the group.
    const char* formats = "\"SANI\": \"s\", \"SAGR\": \"i\"";
    nTransformCurveAnimator* fresh = this->New<nTransformCurveAnimator>("ntransformcurveanimator", "/fresh");
    // An empty name is still written, which leaves a space after SANI, and the group is written
    // even at its default of 0.
    EXPECT_EQ(this->SaveAndDecodeWith(fresh, "fresh.hx2", formats), "SCHN time\nSLPT loop\nSANI \nSAGR 0\n");

    nTransformCurveAnimator* animator = this->New<nTransformCurveAnimator>("ntransformcurveanimator", "/anim");
    // The name is kept and saved just as given, with its "anims:" prefix. Setting it does not open
    // the file, so none has to exist for this test.
    this->Run(animator, "setanimation", { "anims:walk.nax2" });
    this->Run(animator, "setanimationgroup", { 2 });
    EXPECT_EQ(this->Run(animator, "getanimation"), "anims:walk.nax2");
    EXPECT_EQ(this->Run(animator, "getanimationgroup"), "2");
    const char* saved = "SCHN time\nSLPT loop\nSANI anims:walk.nax2\nSAGR 2\n";
    EXPECT_EQ(this->SaveAndDecodeWith(animator, "anim.hx2", formats), saved);
    animator->Release();
    nRoot* loaded = this->kernel->Load(this->TempPath("anim.hx2").c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(this->SaveAndDecodeWith(loaded, "again.hx2", formats), saved);
}

//------------------------------------------------------------------------------
//  tests/engine/character/nskinanimatortest.cc
//
//  The skin animators on nax2 files of the independent Python writer: bind
//  poses, clips, saving and loading, one character per render context,
//  frame gating, and the variations of the character skin animator.
//------------------------------------------------------------------------------
#include "engine/scene/scenetest.h"
#include "anim2/nanimation.h"
#include "character/ncharacter2.h"
#include "character/ncharacter3skinanimator.h"
#include "character/nskinshapenode.h"
#include "scene/nrendercontext.h"
#include "scene/nshapenode.h"
#include "support/printcapture.h"
#include "support/matrixnear.h"
#include "support/python.h"
#include "variable/nvariableserver.h"

#include <cmath>
#include <memory>

namespace
{
using TestSupport::ExpectMatrixNear;

/// the argument letters of the skin animators' commands for the object file decoder
const char* const SkinAnimatorFormats = "\"SANM\": \"s\", \"BJNT\": \"i\", \"SJNT\": \"ii\" + 10 * \"f\" + \"s\", "
                                        "\"EJNT\": \"\", \"BGCL\": \"i\", \"STCL\": \"iis\", \"EDCL\": \"\", "
                                        "\"SVRT\": \"s\", \"BGVT\": \"i\", \"STVT\": \"iis\", \"EDVT\": \"\"";

// Gives each test the resource and animation servers, freshly written nax2 files and helpers for
// animators and render contexts. The contexts belong to the fixture, which announces them to their
// root node and takes them back in TearDown.
class SkinAnimatorTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        // Starts as a failure, so a command that sets no status is not taken for success. A failed
        // assertion here skips the test body.
        int status = -1;
        TestSupport::RunCommand("python3 " NAX2_WRITER " " + this->tempDir + " base three-groups", &status);
        ASSERT_EQ(status, 0);
        this->animFile = this->TempPath("base.nax2");
        this->timeHandle = nVariableServer::Instance()->GetVariableHandleByName("time");
        // The animator stores each context's character under this variable, where Character()
        // finds it.
        this->charHandle = nVariableServer::Instance()->GetVariableHandleByName("charPointer");
    }

    void TearDown() override
    {
        // The root nodes are told before the contexts go, and both happen before the base
        // fixture's teardown, since GetRootNode() has to lead to a living node.
        for (auto& context : this->contexts)
        {
            context->GetRootNode()->RenderContextDestroyed(context.get());
        }
        this->contexts.clear();
        SceneTest::TearDown();
    }

    /// an animator of a class on the base file: joints "root" and "child", clips "walk" (group 0) and "idle"
    template<class TYPE = nSkinAnimator> TYPE* NewAnimator(const char* path, const char* className = "nskinanimator")
    {
        // className picks the class the kernel creates and TYPE the pointer type handed back, so
        // the two have to fit together.
        TYPE* animator = this->New<TYPE>(className, path);
        animator->SetAnim(this->animFile.c_str());
        animator->BeginJoints(2);
        animator->SetJoint(0, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "root");
        animator->SetJoint(1, 0, vector3(0, 1, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "child");
        animator->EndJoints();
        // Clips follow the joints because SetClip reads the joint count: with two joints each clip
        // gets 6 curves.
        animator->BeginClips(2);
        animator->SetClip(0, 0, "walk");
        animator->SetClip(1, 0, "idle");
        animator->EndClips();
        return animator;
    }

    /// a render context rooted at a node that announced it to the node, at a time and a frame id
    nRenderContext* Context(nSceneNode* root, float time, uint frameId)
    {
        // Held through unique_ptr so that the addresses handed to nodes and tests stay valid when
        // the vector grows.
        this->contexts.push_back(std::make_unique<nRenderContext>());
        nRenderContext* context = this->contexts.back().get();
        // The root is set before the announcement and is what TearDown asks for later. The
        // context's character exists once RenderContextCreated returns, so the animator should be
        // set up by then.
        context->SetRootNode(root);
        root->RenderContextCreated(context);
        this->SetTime(context, time, frameId);
        return context;
    }

    void SetTime(nRenderContext* context, float time, uint frameId)
    {
        // The animator reads the time variable as its channel until SetChannel names another; it
        // evaluates again only when the frame id changes as well.
        context->GetVariableContext().SetVariable(nVariable(this->timeHandle, time));
        context->SetFrameId(frameId);
    }

    nCharacter2* Character(nRenderContext* context)
    {
        // Counts on the context having been announced to an animator, which puts the character in
        // the variable.
        return static_cast<nCharacter2*>(context->GetVariable(this->charHandle)->GetObj());
    }

    /// joint 0's translation x, which the base file keys as k at k × 0.04 s
    float RootX(nRenderContext* context)
    {
        return this->Character(context)->GetSkeleton().GetJointAt(0).GetTranslate().x;
    }

    std::string animFile;
    nVariable::Handle timeHandle = nVariable::InvalidHandle;
    nVariable::Handle charHandle = nVariable::InvalidHandle;
    std::vector<std::unique_ptr<nRenderContext>> contexts;
};

TEST_F(SkinAnimatorTest, SetJointBuildsPoseTimesParentPoseAndItsInverse)
{
    nSkinAnimator* animator = this->New<nSkinAnimator>("nskinanimator", "/skin");
    this->Run(animator, "beginjoints", { 2 });
    const float s = std::sqrt(0.5f);
    // The arguments are index, parent, translation, rotation as x, y, z, w, scale and name;
    // getjoint below returns the same without the index.
    this->Run(animator, "setjoint", { 0, -1, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 1.0f, 2.0f, 2.0f, 2.0f, "root" });
    this->Run(animator, "setjoint", { 1, 0, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, s, s, 1.0f, 1.0f, 1.0f, "child" });
    this->Run(animator, "endjoints");
    EXPECT_EQ(this->Run(animator, "getnumjoints"), "2");
    EXPECT_EQ(this->Run(animator, "getjoint", { 1 }), "0 0 1 0 0 0 0.70710677 0.70710677 1 1 1 child");

    // the child's local pose (a quarter turn about z, then up by 1) times the root's (scale 2, then (1, 2, 3))
    const nCharJointTemplate& child = animator->GetSkeletonTemplate().GetJointAt(1);
    // A pose is the full product, so the root's scale of 2 lengthens the child's axes too. The
    // offset (0, 1, 0) becomes (0, 2, 0) and, moved by (1, 2, 3), ends at (1, 4, 3).
    const matrix44 expected(0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 1, 4, 3, 1);
    ExpectMatrixNear(child.GetPoseMatrix(), expected);
    ExpectMatrixNear(child.GetPoseMatrix() * child.GetInvPoseMatrix(), matrix44());

    // a second beginjoints forgets the names, so they can be set again
    animator->BeginJoints(1);
    animator->SetJoint(0, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "root");
    EXPECT_EQ(animator->GetNumJoints(), 1);
}

TEST_F(SkinAnimatorTest, ClipsTakeThreeCurvesPerJointWhenTheyAreSet)
{
    nSkinAnimator* animator = this->New<nSkinAnimator>("nskinanimator", "/skin");
    animator->BeginJoints(20);
    animator->BeginClips(2);
    // The joints are counted as soon as BeginJoints reserves them, none has to be set: 20 × 3 = 60
    // curves.
    animator->SetClip(0, 3, "walk");
    // Shrinking to 4 joints keeps the clips: clip 0 stays at 60 curves, and the clip set next gets
    // 4 × 3 = 12.
    animator->BeginJoints(4);
    animator->SetClip(1, 1, "run");
    EXPECT_EQ(animator->GetClipAt(0).GetNumCurves(), 60);
    EXPECT_EQ(animator->GetClipAt(0).GetAnimGroupIndex(), 3);
    EXPECT_EQ(animator->GetClipAt(1).GetNumCurves(), 12);
    EXPECT_EQ(animator->GetClipIndexByName("run"), 1);
    EXPECT_EQ(this->Run(animator, "getclipat", { 0 }), "walk");
    EXPECT_EQ(this->Run(animator, "getnumclips"), "2");
}

TEST_F(SkinAnimatorTest, JointOrClipOutsideItsArrayWarnsAndSetsNothing)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    PrintCapture capture;
    animator->SetJoint(2, -1, vector3(5, 5, 5), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "third");
    // Joint 1 itself is in range; its parent 2 is not, and that alone rejects the call. A parent
    // of -1 stands for a root and is accepted.
    animator->SetJoint(1, 2, vector3(5, 5, 5), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "late");
    animator->SetJoint(-1, -1, vector3(5, 5, 5), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "negative");
    animator->SetClip(2, 0, "extra");
    EXPECT_TRUE(capture.Contains("nSkinAnimator::SetJoint(): joint 2 with parent -1 outside the 2 joints")) << capture.Text();
    EXPECT_TRUE(capture.Contains("joint 1 with parent 2 outside")) << capture.Text();
    EXPECT_TRUE(capture.Contains("nSkinAnimator::SetClip(): clip 2 outside the 2 clips")) << capture.Text();
    // A rejected call leaves the whole joint as it was: joint 1 still has its first name and
    // parent, and the refused names cannot be looked up.
    EXPECT_EQ(animator->GetSkeletonTemplate().GetJointAt(1).GetName(), nString("child"));
    EXPECT_EQ(animator->GetSkeletonTemplate().GetJointAt(1).GetParentJointIndex(), 0);
    EXPECT_EQ(animator->GetSkeletonTemplate().GetJointIndexByName("third"), -1);
    EXPECT_EQ(animator->GetClipIndexByName("extra"), -1);
}

TEST_F(SkinAnimatorTest, EmptyJointNameIsFatal)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    EXPECT_DEATH(animator->SetJoint(0, -1, vector3(), quaternion(), vector3(1, 1, 1), ""),
                 "Empty joint name in skin animator \\(anim=.*base.nax2\\)");
}

TEST_F(SkinAnimatorTest, SavedCommandsLoadBackTheJointsAndClips)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    // Switched off before saving, so that the loaded copy's enabled state shows the default and
    // not a saved flag.
    animator->SetAnimEnabled(false);
    const std::string decoded = this->SaveAndDecodeWith(animator, "skin.hx2", SkinAnimatorFormats);
    // Loading replays these commands in order. The joint block has to stand before the clips,
    // since each STCL takes its curve count from the joints: 2 × 3 = 6 for the copy.
    const std::string expected = "SANM " + this->animFile + "\n"
                                 "BJNT 2\n"
                                 "SJNT 0 -1 0 0 0 0 0 0 1 1 1 1 root\n"
                                 "SJNT 1 0 0 1 0 0 0 0 1 1 1 1 child\n"
                                 "EJNT\n"
                                 "BGCL 2\n"
                                 "STCL 0 0 walk\n"
                                 "STCL 1 0 idle\n"
                                 "EDCL\n";
    EXPECT_NE(decoded.find(expected), std::string::npos) << decoded;

    nSkinAnimator* loaded = static_cast<nSkinAnimator*>(this->kernel->LoadNamed(this->TempPath("skin.hx2").c_str(), "copy"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetAnim(), nString(this->animFile.c_str()));
    EXPECT_EQ(this->Run(loaded, "getjoint", { 1 }), "0 0 1 0 0 0 0 1 1 1 1 child");
    EXPECT_EQ(loaded->GetClipAt(1).GetClipName(), nString("idle"));
    EXPECT_EQ(loaded->GetClipAt(1).GetNumCurves(), 6);
    EXPECT_TRUE(loaded->IsAnimEnabled()) << "the enabled flag is not saved";
    loaded->Release();
}

TEST_F(SkinAnimatorTest, AnimatorWithoutJointsOrClipsSavesNeitherBlockAndLoadsBack)
{
    nSkinAnimator* animator = this->New<nSkinAnimator>("nskinanimator", "/skin");
    // An array of zero clips counts as none, so no clip block is written.
    animator->BeginClips(0);
    const std::string decoded = this->SaveAndDecodeWith(animator, "empty.hx2", SkinAnimatorFormats);
    EXPECT_NE(decoded.find("SANM \n"), std::string::npos) << decoded;
    EXPECT_EQ(decoded.find("BJNT"), std::string::npos) << decoded;
    EXPECT_EQ(decoded.find("BGCL"), std::string::npos) << decoded;
    nSkinAnimator* loaded = static_cast<nSkinAnimator*>(this->kernel->LoadNamed(this->TempPath("empty.hx2").c_str(), "copy"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetNumJoints(), 0);
    loaded->Release();
}

TEST_F(SkinAnimatorTest, ClipDurationIsKeysTimesKeyTimeOfTheLoadedAnimation)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    EXPECT_TRUE(animator->LoadResources());
    // Four keys of 0.04 s each make 0.16 s. The length comes from the loaded file, so
    // LoadResources has to run first.
    EXPECT_FLOAT_EQ(animator->GetClipDuration(0), 4 * 0.04f);
    EXPECT_EQ(animator->GetAnimation()->GetNumGroups(), 1);
    animator->UnloadResources();
    EXPECT_DEATH(animator->GetAnimation(), "this->refAnim.isvalid\\(\\)");
}

TEST_F(SkinAnimatorTest, EachRenderContextAnimatesItsOwnCharacter)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    nSkinShapeNode* shape = this->New<nSkinShapeNode>("nskinshapenode", "/shape");
    nRenderContext* first = this->Context(animator, 0.0f, 1);
    nRenderContext* second = this->Context(animator, 0.08f, 1);
    ASSERT_NE(this->Character(first), this->Character(second));

    // One shape serves both contexts: each Animate points it at the skeleton of the context it was
    // given, so the last call wins.
    animator->Animate(shape, first);
    EXPECT_EQ(shape->GetCharSkeleton(), &this->Character(first)->GetSkeleton());
    animator->Animate(shape, second);
    EXPECT_EQ(shape->GetCharSkeleton(), &this->Character(second)->GetSkeleton());
    // after the first pose each character samples its own context's time
    this->SetTime(first, 0.04f, 2);
    this->SetTime(second, 0.08f, 2);
    animator->Animate(shape, first);
    animator->Animate(shape, second);
    EXPECT_FLOAT_EQ(this->RootX(first), 1.0f);
    EXPECT_FLOAT_EQ(this->RootX(second), 2.0f);
    EXPECT_EQ(this->Character(first)->GetAnimation(), this->Character(second)->GetAnimation());

    nCharacter2* character = this->Character(first);
    // An extra reference keeps the character alive while the animator gives up its own, so the
    // count can still be read. The Release below then ends it.
    character->AddRef();
    animator->RenderContextDestroyed(first);
    EXPECT_EQ(first->GetVariable(this->charHandle)->GetObj(), nullptr);
    EXPECT_EQ(character->GetRefCount(), 0) << "the animator's reference is gone";
    character->Release();
    // The first context was already taken back by hand; removing it stops TearDown from announcing
    // its end a second time.
    this->contexts.erase(this->contexts.begin());
}

TEST_F(SkinAnimatorTest, CharacterIsEvaluatedOncePerFrameIdAtTheChannelTime)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    nSkinShapeNode* shape = this->New<nSkinShapeNode>("nskinshapenode", "/shape");
    nRenderContext* context = this->Context(animator, 0.0f, 1);
    animator->Animate(shape, context);
    // the only clip keeps the weight of the first pose
    EXPECT_EQ(animator->GetClipScheduler(context)->GetClipAt(0).weight, 1.0f);

    this->SetTime(context, 0.08f, 2);
    // Frame id 2 is new, so the character samples key 0.08 / 0.04 = 2. The next call changes the
    // time alone and must leave x at 2; frame id 3 then brings key 1.
    animator->Animate(shape, context);
    EXPECT_NEAR(this->RootX(context), 2.0f, 1e-4f) << "key 2 at 0.08 s";
    this->SetTime(context, 0.04f, 2);
    animator->Animate(shape, context);
    EXPECT_NEAR(this->RootX(context), 2.0f, 1e-4f) << "same frame id: not evaluated again";
    this->SetTime(context, 0.04f, 3);
    animator->Animate(shape, context);
    EXPECT_NEAR(this->RootX(context), 1.0f, 1e-4f);

    // disabled characters keep their pose; without a channel variable the time is 0, silently
    animator->SetAnimEnabled(false);
    // Key 3 would give x = 3 at this time and the frame id is new, so an unchanged x of 1 is due
    // to the disabled flag alone.
    this->SetTime(context, 0.12f, 4);
    animator->Animate(shape, context);
    EXPECT_NEAR(this->RootX(context), 1.0f, 1e-4f);
    animator->SetAnimEnabled(true);
    animator->SetChannel("nochannel");
    // The context holds no variable called "nochannel", so time 0 is used and key 0 gives x = 0.
    // Only the frame id is advanced, as it still gates the evaluation.
    context->SetFrameId(5);
    PrintCapture capture;
    animator->Animate(shape, context);
    EXPECT_NEAR(this->RootX(context), 0.0f, 1e-4f);
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(SkinAnimatorTest, WithoutAnAnimationTheCharacterKeepsItsRestPose)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    // Cleared before the context is made, because the character takes its animation when the
    // context is announced.
    animator->SetAnim("");
    nSkinShapeNode* shape = this->New<nSkinShapeNode>("nskinshapenode", "/shape");
    nRenderContext* context = this->Context(animator, 0.5f, 1);
    EXPECT_EQ(this->Character(context)->GetAnimation(), nullptr);
    animator->Animate(shape, context);
    const nCharJoint& child = this->Character(context)->GetSkeleton().GetJointAt(1);
    // With no curves to sample the child stays at its pose matrix, so inverse pose times pose
    // leaves an identity skin matrix.
    ExpectMatrixNear(child.GetLocalScaledMatrix(), child.GetTemplate()->GetPoseMatrix());
    ExpectMatrixNear(child.GetSkinMatrix(), matrix44());
}

TEST_F(SkinAnimatorTest, AnimatingANodeOfAnotherClassIsFatal)
{
    nSkinAnimator* animator = this->NewAnimator("/skin");
    nShapeNode* shape = this->New<nShapeNode>("nshapenode", "/shape");
    nRenderContext* context = this->Context(animator, 0.0f, 1);
    // A plain shape node takes no skeleton, so Animate checks the node's class and stops.
    EXPECT_DEATH(animator->Animate(shape, context), "nSkinAnimator::Animate\\(\\): invalid scene node class");
    // a skinned shadow node is one of the two skinned classes: it gets the skeleton, which an unloaded node has no caster for
    EXPECT_DEATH(animator->Animate(this->New<nSceneNode>("nshadowskinshapenode", "/shadow"), context), "Null pointer access through nRef!");
}

TEST_F(SkinAnimatorTest, VariationIsBuiltFromTheGroupOfItsIndexAndSavesItsOwnGroup)
{
    auto* animator = this->NewAnimator<nCharacter3SkinAnimator>("/skin", "ncharacter3skinanimator");
    animator->SetVariationsFile(this->TempPath("three-groups.nax2").c_str());
    animator->BeginVariations(3);
    // The second argument is stored and saved but does not pick the group: variation 0 names group
    // 5 of a file with three groups and is still built from group 0, the one at its own index.
    animator->SetVariation(0, 5, "thin");
    animator->SetVariation(1, 1, "wide");
    animator->SetVariation(2, 0, "tall");
    animator->EndVariations();
    EXPECT_TRUE(animator->LoadResources());
    for (int v = 0; v < 3; v++)
    {
        const auto& joints = animator->GetVariationAt(v).joints;
        ASSERT_EQ(joints.Size(), 2);
        for (int j = 0; j < 2; j++)
        {
            const vector3& scale = joints[j].GetScale();
            // The file's scales rise with group and joint, so a mix-up shows: variation 2, joint 1
            // has x = 1 + 2 + 1 = 4 and z = 6.
            EXPECT_FLOAT_EQ(scale.x, 1.0f + v + j) << "variation " << v << " joint " << j;
            EXPECT_FLOAT_EQ(scale.z, 3.0f + v + j) << "variation " << v << " joint " << j;
        }
    }
    EXPECT_EQ(animator->GetVariationIndex("tall"), 2);
    EXPECT_EQ(animator->GetVariationIndex("none"), -1);
    const std::string decoded = this->SaveAndDecodeWith(animator, "var.hx2", SkinAnimatorFormats);
    EXPECT_NE(decoded.find("SVRT " + this->TempPath("three-groups.nax2") + "\nBGVT 3\nSTVT 0 5 thin\nSTVT 1 1 wide\n"
                           "STVT 2 0 tall\nEDVT\n"),
              std::string::npos)
        << decoded;
}

TEST_F(SkinAnimatorTest, VariationsWithoutAGroupStayEmptyWithAWarning)
{
    auto* animator = this->NewAnimator<nCharacter3SkinAnimator>("/skin", "ncharacter3skinanimator");
    animator->SetVariationsFile(this->TempPath("three-groups.nax2").c_str());
    // One variation more than the file has groups: indices 0 to 2 are built, index 3 has none.
    animator->BeginVariations(4);
    for (int v = 0; v < 4; v++)
    {
        animator->SetVariation(v, v, ("v" + std::to_string(v)).c_str());
    }
    PrintCapture capture;
    // A missing group is reported but does not fail the load.
    EXPECT_TRUE(animator->LoadResources());
    EXPECT_EQ(animator->GetVariationAt(2).joints.Size(), 2);
    EXPECT_EQ(animator->GetVariationAt(3).joints.Size(), 0);
    EXPECT_TRUE(capture.Contains("variation 'v3' of 'skin' has no group")) << capture.Text();
    EXPECT_FALSE(capture.Contains("'v2'")) << capture.Text();
}

TEST_F(SkinAnimatorTest, WithoutVariationFileOnlyTheAnimationLoads)
{
    auto* animator = this->NewAnimator<nCharacter3SkinAnimator>("/skin", "ncharacter3skinanimator");
    animator->BeginVariations(1);
    animator->SetVariation(0, 0, "thin");
    EXPECT_TRUE(animator->LoadResources());
    EXPECT_EQ(animator->GetVariationAt(0).joints.Size(), 0);
    EXPECT_FLOAT_EQ(animator->GetClipDuration(0), 4 * 0.04f);

    // animation files that do not open are fatal
    animator->SetVariationsFile(this->TempPath("missing.nax2").c_str());
    // Unloading first makes the next LoadResources open the files again, this time with the
    // missing one among them.
    animator->UnloadResources();
    EXPECT_DEATH(animator->LoadResources(), "Could not open file .*missing.nax2");
}
} // namespace

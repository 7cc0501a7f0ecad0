//------------------------------------------------------------------------------
//  tests/framework/graphics/charentitytest.cc
//
//  The character graphics entity on the fixture's character: activation,
//  the base, overlay and mix layers and the fades as the real clip
//  scheduler sees them, joints, the render transform and the shadow
//  registration.
//------------------------------------------------------------------------------
#include "character/ncharacter2.h"
#include "character/ncharacter3node.h"
#include "character/ncharacter3set.h"
#include "character/ncharjoint.h"
#include "character/nskinanimator.h"
#include "charfixture.h"
#include "graphics/charshadowselector.h"
#include "support/matrixnear.h"
#include "variable/nvariableserver.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <string>

namespace
{
using TestSupport::ExpectMatrixNear;

// These values are the clip numbers the tests hand to Clip() and IsClipActive(), so their order
// has to match the order of the fixture's clips. The activation test pins down only the count of 6
// and "wave" at 3; a swap of two other clips would show up as confusing failures elsewhere.
enum ClipIndex
{
    Idle = 0,
    WalkA,
    WalkB,
    Wave,
    Nod,
    Dbg,
};

using Scheduler = nAnimClipScheduler;

// Keeps the order of the braces, which matters because the mix calls pair names and weights by
// position.
Util::Array<nString>
Names(std::initializer_list<const char*> names)
{
    Util::Array<nString> list;
    for (const char* name : names)
    {
        list.Append(name);
    }
    return list;
}

// The counterpart of Names(): entry i is the weight of name i, so both lists in a call need the
// same length.
Util::Array<float>
Weights(std::initializer_list<float> weights)
{
    Util::Array<float> list;
    for (float weight : weights)
    {
        list.Append(weight);
    }
    return list;
}

/// rotation by pi about y, then a translation
matrix44
TurnedAt(const vector3& position)
{
    // The rotation has to come first so that the position itself is not turned. With the two steps
    // swapped, (1, 2, 3) would end up at (-1, 2, -3).
    matrix44 m;
    m.RotateY(std::numbers::pi_v<float>);
    m.Translate(position);
    return m;
}

// Compares the corners by distance, so the tolerance of 1e-5 applies to a whole corner and not to
// each component; the label tells which corner is off.
void
ExpectBoxNear(const bbox3& actual, const bbox3& expected)
{
    EXPECT_NEAR((actual.vmin - expected.vmin).Length(), 0.0f, 1e-5f) << "min";
    EXPECT_NEAR((actual.vmax - expected.vmax).Length(), 0.0f, 1e-5f) << "max";
}

// Most tests here follow one pattern: make a request on the character, run Frame() at a chosen
// time, then read the clip's state from the scheduler. Where a test reads the state without a
// Frame() in between, it is checking that the call took effect by itself.
class GraphicsCharEntityTest : public CharacterTest
{
protected:
    /// a base animation switched to at once, its pending variation applied
    void StandIdle()
    {
        // A zero fade switches within the call, so idle stands at full weight with nothing to
        // blend from.
        this->character->SetBaseAnimation("idle", 0.0, 0.0, 0.0f, false);
        // The switch still leaves a variation pending. Running a frame at the unchanged time uses
        // it up, so that it cannot mix with the request a test makes next, and no animation time
        // passes.
        this->Frame(this->server->GetTime());
    }

    /// a fade of a clip by clip name with loop count 0, time factor 1, no fixed time
    void Fade(const char* clip, float weight, double fadeIn, bool restart)
    {
        // The fade-out is always 0.2 s. The last two flags leave the other clips running and take
        // the name as a clip name instead of looking it up in the animation table.
        this->character->FadeAnimation(clip, weight, fadeIn, 0.2, 0.0f, 0.0f, 1.0f, 0.0, restart, false, true);
    }
};

TEST_F(GraphicsCharEntityTest, ActivationFindsCharacterSetAndNodeAndTakesTheNodeBox)
{
    // Set before the character is created, because activation is the step that copies the node's
    // box to the entity.
    this->charNode->SetLocalBox(Box(vector3(0, 2, 0), vector3(1, 2, 1)));
    this->character = this->NewCharacter();
    ASSERT_NE(this->character->GetHalCharacter(), nullptr);
    ASSERT_TRUE(this->character->HasCharacter3Set());
    EXPECT_EQ(this->character->GetCharacter3Set()->GetCharacterNode(), this->charNode);
    EXPECT_EQ(this->character->GetCharacter3Set()->GetCharacter(), this->character->GetHalCharacter());
    // Compared by address: the entity hands out the scheduler of its own character, so state read
    // through either path is the same.
    EXPECT_EQ(this->character->GetClipScheduler(), &this->character->GetHalCharacter()->GetClipScheduler());
    EXPECT_EQ(this->character->GetNumClips(), 6);
    EXPECT_EQ(this->character->FindClip("wave"), Wave);
    EXPECT_EQ(this->character->FindClip("walk_c"), -1);
    EXPECT_EQ(this->character->GetCharacter(), this->character->GetHalCharacter()->GetSkinAnimator());
    ExpectBoxNear(this->character->GetLocalBox(), Box(vector3(0, 2, 0), vector3(1, 2, 1)));
    EXPECT_TRUE(this->character->GetRenderContext().GetVariable(
        nVariableServer::Instance()->GetVariableHandleByName("chnRestartAnim")));
}

TEST_F(GraphicsCharEntityTest, CharacterSetReadsTheSkinListOfTheResourceAndTheSetName)
{
    // The folder follows from the resource name "test/hero" and the file name from the character
    // set "red"; together they give the path expected below.
    const std::filesystem::path lists = this->folder.Path() / "gfxlib/test/hero/skinlists";
    std::filesystem::create_directories(lists);
    // The stream is a temporary, so it is closed and written out at the end of this statement,
    // before activation reads the file.
    std::ofstream(lists / "red.xml") << "<skins><a><b><body/></b></a></skins>";
    this->server->SetTime(0.0);
    // Built step by step instead of through NewCharacter(), since the set name must be in place
    // before OnActivate() looks for the skin list.
    this->character = Graphics::CharEntity::Create();
    this->character->SetResourceName("test/hero");
    this->character->SetCharacterSet("red");
    this->character->OnActivate();
    nCharacter3Set* set = this->character->GetCharacter3Set();
    EXPECT_EQ(set->GetSkinListFileName(), nString("gfxlib:test/hero/skinlists/red.xml"));
    EXPECT_TRUE(set->IsSkinVisible(0));
}

TEST_F(GraphicsCharEntityTest, WithoutCharacterRequestsChangeNothing)
{
    // A resource with a shape node but no character in it. The entity activates all the same, and
    // its character and set stay null.
    this->Node("plain", Box(vector3(0, 0, 0), vector3(1, 1, 1)));
    this->server->SetTime(0.0);
    this->character = Graphics::CharEntity::Create();
    this->character->SetResourceName("test/plain");
    this->character->SetAnimationMapping("human");
    this->character->SetTransform(At(vector3(1, 2, 3)));
    this->character->OnActivate();
    EXPECT_EQ(this->character->GetHalCharacter(), nullptr);
    EXPECT_FALSE(this->character->HasCharacter3Set());
    // The names used from here on are ones the fixture's character knows, so a request without
    // effect is down to the absent character and not to an unknown name.
    this->character->SetBaseAnimation("idle", 0.0, 0.0, 0.0f, false);
    this->character->SetOverlayAnimation("wave", 0.1, 0.0, false, 0.0f, false);
    this->character->SetBaseAnimationMix(Names({ "nod" }), Weights({ 1.0f }), 0.1, 0.0, 0.0f);
    this->character->FadeAnimation("nod", 1.0f, 0.1, 0.1, 0.0f, 0.0f, 1.0f, 0.0, false, false, false);
    this->character->StopOverlayAnimation(0.1);
    this->character->EvaluateCharacter(true);
    this->character->OnRenderBefore();
    // The slots stay empty too: a request made without a character is dropped, not kept for a
    // later activation.
    EXPECT_EQ(this->character->GetBaseAnimation(), nString());
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString());
    EXPECT_EQ(this->character->GetCharacter(), nullptr);
    EXPECT_EQ(this->character->GetNumClips(), 0);
    EXPECT_EQ(this->character->FindClip("wave"), -1);
    // "root" is joint 0 on the fixture's character; here the lookups fall back to -1, null and the
    // identity matrix instead of failing.
    EXPECT_EQ(this->character->GetJointIndex("root"), -1);
    EXPECT_EQ(this->character->GetJoint(0), nullptr);
    ExpectMatrixNear(this->character->GetJointMatrix(0, true), matrix44());
    // the render transform stays unturned
    this->character->UpdateRenderContextVariables();
    ExpectMatrixNear(this->character->GetRenderContext().GetTransform(), At(vector3(1, 2, 3)));
}

TEST_F(GraphicsCharEntityTest, ReactivationFindsTheCharacterAgainAndKeepsTheSlots)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    // The negative fade asks for the default from the animation table.
    this->character->SetOverlayAnimation("wave", -1.0, 0.0, false, 0.0f, false);
    Util::Array<Ptr<Graphics::Entity>> attached;
    attached.Append(this->NewEntity("hero", vector3(0, 0, 0)));
    this->character->SetAttachedEntities(attached);
    // Deactivation lets go of the character, its set and the attached entities, but not of the
    // names in the base and overlay slots. That is why the animations are still there after the
    // second OnActivate(), while the attached list has to be set again.
    this->character->OnDeactivate();
    EXPECT_EQ(this->character->GetHalCharacter(), nullptr);
    EXPECT_FALSE(this->character->HasCharacter3Set());
    EXPECT_TRUE(this->character->GetAttachedEntities().IsEmpty());
    this->character->OnActivate();
    EXPECT_NE(this->character->GetHalCharacter(), nullptr);
    EXPECT_TRUE(this->character->HasCharacter3Set());
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString("wave"));
    EXPECT_EQ(this->character->GetBaseAnimation(), nString("idle"));
}

//------------------------------------------------------------------------------
//  Base layer
//------------------------------------------------------------------------------
struct SwitchCase
{
    double fadeIn;
    // Weight of the new clip straight after the call; idle is expected to hold the rest, 1 minus
    // this value.
    float weightInTheCall;
};

class GraphicsCharEntitySwitchTest : public GraphicsCharEntityTest, public testing::WithParamInterface<SwitchCase> {};

// There is no Frame() between the request and the checks, so only what SetBaseAnimation() does by
// itself can show.
TEST_P(GraphicsCharEntitySwitchTest, OnlyAZeroFadeSwitchesWithinTheCall)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->character->SetBaseAnimation("nod", GetParam().fadeIn, 0.0, 0.0f, false);
    EXPECT_EQ(this->character->GetBaseAnimation(), nString("nod"));
    EXPECT_FLOAT_EQ(this->Clip(Nod).weight, GetParam().weightInTheCall);
    EXPECT_FLOAT_EQ(this->Clip(Idle).weight, 1.0f - GetParam().weightInTheCall);
}

// 5e-8 is treated as zero, so the test for an immediate switch has a tolerance. 0.3 and the
// negative "use the default" value both wait for the next update, which leaves nod at 0 and idle
// at 1.
INSTANTIATE_TEST_SUITE_P(Cases, GraphicsCharEntitySwitchTest, testing::Values(
    SwitchCase{ 0.0, 1.0f },
    SwitchCase{ 5e-8, 1.0f },
    SwitchCase{ 0.3, 0.0f },
    SwitchCase{ -1.0, 0.0f }));

TEST_F(GraphicsCharEntityTest, ImmediateSwitchPosesAtOnceAndLeavesAVariationWithTheTableFadePending)
{
    // Placed away from the origin to show that the joint matrix read below does not include the
    // entity's transform.
    this->character = this->NewCharacter(vector3(5, 0, 0));
    this->StandIdle();
    this->server->SetTime(1.0);
    this->character->SetBaseAnimation("nod", 0.0, 0.0, 0.0f, false);
    EXPECT_FLOAT_EQ(this->Clip(Nod).weight, 1.0f);
    EXPECT_FLOAT_EQ(this->Clip(Idle).weight, 0.0f);
    // No frame has run since the switch, so the call itself must have posed the skeleton. The 4
    // comes from nod's pose, as idle keeps the root joint at the origin, and the entity's x of 5
    // is not added.
    EXPECT_NEAR(this->character->GetJointMatrix(0, false).GetPosition().x, 4.0f, 1e-5f);
    // the pending variation carries the table's fade: the next update gives the clip 0.2 s
    this->Frame(1.0);
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeOutTime, 0.2f);
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeInTime, 0.0f) << "the first base animation after a switch fades in 0";
    EXPECT_FLOAT_EQ(this->Clip(Nod).weight, 1.0f);
}

TEST_F(GraphicsCharEntityTest, FirstBaseAnimationFadesInAtOnceAndLaterOnesFade)
{
    // StandIdle() is left out on purpose: nod has to be the first base animation this character
    // gets.
    this->character = this->NewCharacter();
    this->character->SetBaseAnimation("nod", 0.3, 0.0, 0.0f, false);
    this->Frame(0.0);
    // The requested 0.3 s is overridden with 0 because there is no earlier base animation to blend
    // from.
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeInTime, 0.0f);
    EXPECT_FLOAT_EQ(this->Clip(Nod).weight, 1.0f);
    // The layers are told apart by priority: 0 for the base, 1 for the overlay and 2 for the mix,
    // as the tests further down check.
    EXPECT_EQ(this->Clip(Nod).priority, 0);

    this->character->SetBaseAnimation("wave", 0.3, 0.0, 0.0f, false);
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::NoFade) << "applied by the next update only";
    this->Frame(0.1);
    EXPECT_FLOAT_EQ(this->Clip(Wave).fadeInTime, 0.3f);
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingIn);
    EXPECT_EQ(this->Clip(Nod).fadeState, Scheduler::FadingOut);
    // The outgoing clip takes over the fade time of the incoming one, so both blends last the same
    // 0.3 s.
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeOutTime, 0.3f);
    EXPECT_EQ(this->character->GetBaseAnimationClip(), nString("wave"));
}

TEST_F(GraphicsCharEntityTest, BaseReplacedBeforeTheSchedulerUpdatedFadesOut)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->character->SetBaseAnimation("nod", 0.3, 0.0, 0.0f, false);
    // OnRenderBefore() applies the pending animation without updating the scheduler. A whole
    // Frame() would do both, and the case under test would not arise.
    this->character->OnRenderBefore();
    ASSERT_EQ(this->Clip(Nod).fadeState, Scheduler::FadingIn);
    // nod started since the scheduler's last update, and still goes
    this->character->SetBaseAnimation("wave", 0.3, 0.0, 0.0f, false);
    this->character->OnRenderBefore();
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingIn);
    // nod has had no time to gain weight, yet it must be faded out. If it were passed over as not
    // yet playing, it would go on fading in beside wave.
    EXPECT_EQ(this->Clip(Nod).fadeState, Scheduler::FadingOut);
}

TEST_F(GraphicsCharEntityTest, RepeatedBaseAnimationKeepsPlayingWithoutRestart)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->Frame(0.5);
    this->character->SetBaseAnimation("idle", 0.2, 0.0, 0.0f, false);
    this->Frame(0.6);
    // The start time of 0 comes from StandIdle(). A restart would have moved it to 0.6, and a new
    // fade would have pulled the weight below 1.
    EXPECT_FLOAT_EQ(this->Clip(Idle).startTime, 0.0f);
    EXPECT_FLOAT_EQ(this->Clip(Idle).weight, 1.0f);
}

TEST_F(GraphicsCharEntityTest, NegativeFadeGivesEveryVariationTheFirstDefaultAndBothVariationsGetPicked)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    std::set<std::string> picked;
    // The variation is picked at random, so the loop runs until both have turned up. The limit of
    // 200 makes a picker stuck on one variation fail at the comparison below instead of looping
    // forever.
    for (int i = 0; (i < 200) && (picked.size() < 2); i++)
    {
        this->character->SetBaseAnimation("walk", -1.0, 0.0, 0.0f, false);
        this->Frame(0.0);
        const nString clipName = this->character->GetBaseAnimationClip();
        picked.insert(clipName.Get());
        const int clip = ("walk_a" == clipName) ? WalkA : WalkB;
        // walk_a's default is 0.4 s, walk_b's own 0.2 s
        EXPECT_FLOAT_EQ(this->Clip(clip).fadeInTime, 0.4f) << clipName.Get();
        // The fade-out follows the same rule: walk_b gets 0.4 s as well, although its own default
        // is 0.2 s.
        EXPECT_FLOAT_EQ(this->Clip(clip).fadeOutTime, 0.4f) << clipName.Get();
    }
    EXPECT_EQ(picked, (std::set<std::string>{ "walk_a", "walk_b" }));
    // Every frame in the loop runs at time 0, so the fade of idle has started but cannot have
    // finished.
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::FadingOut);
}

TEST_F(GraphicsCharEntityTest, ClipNamesBypassTheTableAndTimeOffsetReachesTheClip)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    // The last argument marks the name as a clip name. It goes into the slot as it is, with no
    // variation picked, whereas "walk" could have led to walk_a as well.
    this->character->SetBaseAnimation("walk_b", 0.25, 0.5, 0.0f, true);
    this->Frame(0.0);
    EXPECT_EQ(this->character->GetBaseAnimation(), nString("walk_b"));
    EXPECT_EQ(this->Clip(WalkB).fadeState, Scheduler::FadingIn);
    EXPECT_FLOAT_EQ(this->Clip(WalkB).fadeInTime, 0.25f);
    EXPECT_FLOAT_EQ(this->Clip(WalkB).timeOffset, 0.5f);
    // An unknown clip name is fatal here, while FadeAnimation() just skips one. The death test
    // runs the call in a child process, so the character in this process is unaffected.
    EXPECT_DEATH(this->character->SetBaseAnimation("walk_c", 0.2, 0.0, 0.0f, true),
                 "AnimTable: Load AnimData failed! Clip walk_c not found.");
}

//------------------------------------------------------------------------------
//  Overlay
//------------------------------------------------------------------------------
struct HiddenCase
{
    bool visible;
    bool shapeVisible;
};

class GraphicsCharEntityHiddenTest : public GraphicsCharEntityTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(GraphicsCharEntityHiddenTest, OverlayOfAnUndrawnCharacterIsDropped)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->character->SetVisible(GetParam().visible);
    // The flag belongs to the render context and is separate from SetVisible(); either one being
    // false is enough to drop the request.
    this->character->GetRenderContext().SetFlag(nRenderContext::ShapeVisible, GetParam().shapeVisible);
    this->character->SetOverlayAnimation("wave", 0.1, 0.0, false, 0.0f, false);
    // Half a second is well past the 0.1 s fade, so an overlay that had started after all would
    // show in idle's weight.
    this->Frame(0.5);
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString());
    EXPECT_FALSE(this->character->GetClipScheduler()->IsClipActive(Wave));
    EXPECT_FLOAT_EQ(this->Clip(Idle).weight, 1.0f);
}

// Each case switches off one of the two conditions and leaves the other on, so neither can hide a
// missing check of the other.
INSTANTIATE_TEST_SUITE_P(Cases, GraphicsCharEntityHiddenTest, testing::Values(
    HiddenCase{ false, true },
    HiddenCase{ true, false }));

TEST_F(GraphicsCharEntityTest, OverlayPlaysOverTheBaseWithItsOwnPriority)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    // The clock is set before the request, so the start time expected below is 0.5 and not the 0
    // of StandIdle().
    this->server->SetTime(0.5);
    this->character->SetOverlayAnimation("wave", -1.0, 0.0, false, 0.0f, false);
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString("wave"));
    EXPECT_EQ(this->character->GetOverlayAnimationClip(), nString("wave"));
    this->Frame(0.5);
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingIn);
    EXPECT_FLOAT_EQ(this->Clip(Wave).fadeInTime, 0.1f) << "the table's default";
    EXPECT_FLOAT_EQ(this->Clip(Wave).startTime, 0.5f);
    EXPECT_EQ(this->Clip(Wave).priority, 1);
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::FadingOut);
    // The base makes room over the overlay's 0.1 s, not over its own default of 0.2 s.
    EXPECT_FLOAT_EQ(this->Clip(Idle).fadeOutTime, 0.1f);
}

TEST_F(GraphicsCharEntityTest, OnlyIfInactiveKeepsTheRunningOverlayClip)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->character->SetOverlayAnimation("wave", 0.1, 0.0, false, 0.0f, false);
    this->Frame(0.0);

    this->server->SetTime(0.5);
    // The fourth argument asks for a start only if the animation is not already running. wave is
    // running, so the request is ignored and its start time stays 0.
    this->character->SetOverlayAnimation("wave", 0.1, 0.0, true, 0.0f, false);
    this->Frame(0.5);
    EXPECT_FLOAT_EQ(this->Clip(Wave).startTime, 0.0f) << "the running overlay is left alone";

    this->character->SetOverlayAnimation("wave", 0.1, 0.0, false, 0.0f, false);
    this->Frame(0.5);
    EXPECT_FLOAT_EQ(this->Clip(Wave).startTime, 0.5f) << "restarted without the flag";

    this->server->SetTime(0.7);
    // The flag looks at the requested animation and not at the overlay slot as a whole: nod is not
    // running, so it replaces wave even with the flag set.
    this->character->SetOverlayAnimation("nod", 0.1, 0.0, true, 0.0f, false);
    this->Frame(0.7);
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString("nod"));
    EXPECT_EQ(this->Clip(Nod).fadeState, Scheduler::FadingIn);
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingOut);
}

struct OverlayEndCase
{
    // Zero stands for the length of the clip.
    double duration;
    // The time on the server's clock, not the time since the start, at which the overlay gives way
    // to the base.
    double end;
};

class GraphicsCharEntityOverlayEndTest : public GraphicsCharEntityTest, public testing::WithParamInterface<OverlayEndCase> {};

TEST_P(GraphicsCharEntityOverlayEndTest, OverlayEndsItsDurationLessTheBaseFadeBeforeAndTheBaseReturns)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->server->SetTime(1.0);
    this->character->SetOverlayAnimation("wave", 0.1, GetParam().duration, false, 0.0f, false);
    this->Frame(1.0);
    // One frame just before and one just after the expected end narrow the moment down to 0.02 s.
    this->Frame(GetParam().end - 0.01);
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString("wave"));
    EXPECT_EQ(this->Clip(Idle).weight, 0.0f);

    this->Frame(GetParam().end + 0.01);
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString());
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingOut);
    // The overlay ends early by this amount so that the blend back to the base is over when its
    // duration is: with the 2 s clip started at 1.0, the fade runs from 2.8 to 3.0.
    EXPECT_FLOAT_EQ(this->Clip(Wave).fadeOutTime, 0.2f) << "the base variation's fade";
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::FadingIn);
    EXPECT_FLOAT_EQ(this->Clip(Idle).fadeTargetWeight, 1.0f);
}

// Both overlays start at 1.0: 1.0 + 2.0 - 0.2 gives 2.8, and 1.0 + 1.0 - 0.2 gives 1.8.
INSTANTIATE_TEST_SUITE_P(Cases, GraphicsCharEntityOverlayEndTest, testing::Values(
    // the clip's 2 s, less idle's 0.2 s fade
    OverlayEndCase{ 0.0, 2.8 },
    // an explicit duration, not the clip's length
    OverlayEndCase{ 1.0, 1.8 }));

TEST_F(GraphicsCharEntityTest, StopOverlayFadesItOutWithTheGivenTimeAndBringsTheBaseBack)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->character->SetOverlayAnimation("wave", 0.1, 0.0, false, 0.0f, false);
    this->Frame(0.0);
    this->Frame(0.5);
    // 0.35 differs from the defaults of wave (0.1) and idle (0.2), so the check below shows that
    // the argument is what counts.
    this->character->StopOverlayAnimation(0.35);
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingOut);
    EXPECT_FLOAT_EQ(this->Clip(Wave).fadeOutTime, 0.35f);
    EXPECT_EQ(this->character->GetOverlayAnimation(), nString());
    this->Frame(0.5);
    // Stopping fades the overlay out within the call, but the base clip is brought back only by
    // the next update.
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::FadingIn);
}

//------------------------------------------------------------------------------
//  Mix
//------------------------------------------------------------------------------
TEST_F(GraphicsCharEntityTest, MixStartsAtOnceKeepsOverlayAndBaseAndIsKeptByLaterRequests)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    // Starts the debug clip beside idle without touching it, so the mix below meets a clip that is
    // already active and has to take it over with its own priority and fade.
    this->Fade("dbg", 1.0f, 0.2, false);
    this->Frame(0.0);
    ASSERT_TRUE(this->character->GetClipScheduler()->IsClipActive(Dbg));

    this->server->SetTime(0.1);
    // "nod" and "walk" are table names and are resolved to clips, each with the weight at the same
    // position: nod 0.5, walk_a 0.25.
    this->character->SetBaseAnimationMix(Names({ "nod", "walk", "ghost" }), Weights({ 0.5f, 0.25f, 0.1f }), 0.3, 0.0,
                                         0.0f);
    // applied within the call: the random value 0 picks walk_a, the ghost resolves to the debug clip
    for (int clip : { Nod, WalkA, Dbg })
    {
        EXPECT_EQ(this->Clip(clip).fadeState, Scheduler::FadingIn) << clip;
        EXPECT_EQ(this->Clip(clip).priority, 2) << clip;
        EXPECT_FLOAT_EQ(this->Clip(clip).fadeInTime, 0.3f) << clip;
    }
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeTargetWeight, 0.5f);
    EXPECT_FLOAT_EQ(this->Clip(WalkA).fadeTargetWeight, 0.25f);
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::NoFade) << "the base clip is kept";
    EXPECT_FLOAT_EQ(this->Clip(Idle).weight, 1.0f);

    // a new base animation fades the old one but keeps the mix
    this->character->SetBaseAnimation("wave", 0.2, 0.0, 0.0f, false);
    this->Frame(0.2);
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingIn);
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::FadingOut);
    for (int clip : { Nod, WalkA })
    {
        // Only a fade-out is ruled out. The mix began at 0.1 with a fade of 0.3 s, so at 0.2 its
        // clips may still be on their way in.
        EXPECT_NE(this->Clip(clip).fadeState, Scheduler::FadingOut) << clip;
    }
}

TEST_F(GraphicsCharEntityTest, MixFadesOutOtherClipsButNotTheOverlay)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->character->SetOverlayAnimation("wave", 0.1, 0.0, false, 0.0f, false);
    this->Frame(0.0);
    // walk_b plays outside the base and overlay slots, which makes it one of the clips a mix
    // clears away.
    this->Fade("walk_b", 1.0f, 0.2, false);
    this->character->SetBaseAnimationMix(Names({ "nod" }), Weights({ 1.0f }), 0.3, 0.0, 0.0f);
    EXPECT_EQ(this->Clip(Wave).fadeState, Scheduler::FadingIn);
    EXPECT_EQ(this->Clip(WalkB).fadeState, Scheduler::FadingOut);
    // Fade() gave walk_b a fade-out of 0.2 s; the mix replaces it with its own.
    EXPECT_FLOAT_EQ(this->Clip(WalkB).fadeOutTime, 0.3f) << "the mix's fade";
}

//------------------------------------------------------------------------------
//  Fades
//------------------------------------------------------------------------------
TEST_F(GraphicsCharEntityTest, FadeTowardsTheCurrentWeightLeavesTheClipAlone)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    // A fade-in of 0 puts nod at full weight after one frame, so that the next request for 1.0
    // matches the current weight.
    this->Fade("nod", 1.0f, 0.0, false);
    this->Frame(0.0);
    ASSERT_FLOAT_EQ(this->Clip(Nod).weight, 1.0f);

    this->server->SetTime(0.5);
    // The whole request is ignored when the target equals the current weight, even the restart:
    // the start time stays 0 and the 0.3 s fade is not taken over.
    this->Fade("nod", 1.0f, 0.3, true);
    EXPECT_FLOAT_EQ(this->Clip(Nod).startTime, 0.0f);
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeInTime, 0.0f);
    EXPECT_EQ(this->Clip(Nod).fadeState, Scheduler::NoFade);

    this->Fade("nod", 0.5f, 0.3, true);
    EXPECT_FLOAT_EQ(this->Clip(Nod).startTime, 0.5f);
    // FadingOut means heading for a lower weight, not for silence: the clip goes from 1.0 to 0.5
    // and keeps playing. This time the restart is honoured as well.
    EXPECT_EQ(this->Clip(Nod).fadeState, Scheduler::FadingOut);
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeTargetWeight, 0.5f);
}

TEST_F(GraphicsCharEntityTest, FadeSetsTheClipTimingAndCanFadeOutTheOthers)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    this->server->SetTime(0.3);
    // After the weight and the two fade times come the time offset, loop count 2, speed 1.5 and
    // fixed time 0.75. The second of the three flags fades out the other clips, which is why idle
    // goes. It all takes effect within the call.
    this->character->FadeAnimation("wave", 0.8f, 0.25, 0.15, 0.0f, 2.0f, 1.5f, 0.75, false, true, false);
    const nAnimClipScheduler::Clip& wave = this->Clip(Wave);
    EXPECT_EQ(wave.fadeState, Scheduler::FadingIn);
    EXPECT_FLOAT_EQ(wave.fadeTargetWeight, 0.8f);
    EXPECT_EQ(wave.playCount, 2);
    EXPECT_FLOAT_EQ(wave.speed, 1.5f);
    EXPECT_FLOAT_EQ(wave.fixedTime, 0.75f);
    EXPECT_FLOAT_EQ(wave.fadeInTime, 0.25f);
    EXPECT_FLOAT_EQ(wave.fadeOutTime, 0.15f);
    EXPECT_FLOAT_EQ(wave.startTime, 0.3f);
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::FadingOut);
    // an unknown clip name is skipped
    this->Fade("nothing", 1.0f, 0.1, false);
}

TEST_F(GraphicsCharEntityTest, FadeAnimationMixGivesItsWeightToEveryName)
{
    this->character = this->NewCharacter();
    // The weight is given to each name in full and not shared out, so the targets here add up to
    // 1.4.
    this->character->FadeAnimationMix(Names({ "idle", "nod" }), 0.7f, 0.2, 0.2, 0.0f, 0.0f, 1.0f, 0.0, false, false,
                                      false);
    for (int clip : { Idle, Nod })
    {
        EXPECT_EQ(this->Clip(clip).fadeState, Scheduler::FadingIn) << clip;
        EXPECT_FLOAT_EQ(this->Clip(clip).fadeTargetWeight, 0.7f) << clip;
    }
    // Here the weights go by position. The 0.0 turns idle's fade-in into a fade-out, and the 0.9
    // moves nod's target up from 0.7.
    this->character->FadeAnimationWeighted(Names({ "idle", "nod" }), Weights({ 0.0f, 0.9f }), 0.2, 0.2, 0.0f, 0.0f,
                                           1.0f, 0.0, false, false, false);
    EXPECT_EQ(this->Clip(Idle).fadeState, Scheduler::FadingOut);
    EXPECT_FLOAT_EQ(this->Clip(Nod).fadeTargetWeight, 0.9f);
}

//------------------------------------------------------------------------------
//  Joints, transform and shadows
//------------------------------------------------------------------------------
TEST_F(GraphicsCharEntityTest, JointWorldMatrixTurnsTheJointAboutYBeforeTheEntityTransform)
{
    this->character = this->NewCharacter();
    this->StandIdle();
    ASSERT_EQ(this->character->GetJointIndex("root"), 0);
    ASSERT_EQ(this->character->GetJointIndex("child"), 1);
    EXPECT_EQ(this->character->GetJointIndex("nose"), -1);
    // Compared by address: the result points into the character's own skeleton.
    EXPECT_EQ(this->character->GetJoint(1), &this->character->GetHalCharacter()->GetSkeleton().GetJointAt(1));
    // a joint at the origin: a pure half turn about y
    ExpectMatrixNear(this->character->GetJointWorldMatrix(0, true), TurnedAt(vector3(0, 0, 0)));

    this->character->SetTransform(At(vector3(5, 0, 0)));
    this->character->SetBaseAnimation("walk_b", 0.0, 0.0, 0.0f, true);
    // walk_b puts the root joint at x 2. The half turn makes that -2 and the entity's position
    // adds 5, which gives 3; turning after the move would give -7.
    ExpectMatrixNear(this->character->GetJointWorldMatrix(0, true), TurnedAt(vector3(3, 0, 0)));
    // The child sits 1 above the root, and a turn about y leaves that height alone.
    ExpectMatrixNear(this->character->GetJointWorldMatrix("child"), TurnedAt(vector3(3, 1, 0)));
    EXPECT_DEATH(this->character->GetJointWorldMatrix("nose"), "Joint index for joint with name 'nose' not found");
    // GetJointIndex() answers -1 for an unknown name, and passing that on is fatal, so a caller
    // has to check the index first.
    EXPECT_DEATH(this->character->GetJointWorldMatrix(-1, false), "Invalid joint index");
}

TEST_F(GraphicsCharEntityTest, RenderTransformIsTurnedOnBothRenderContexts)
{
    this->character = this->NewCharacter(vector3(1, 2, 3));
    this->character->UpdateRenderContextVariables();
    ExpectMatrixNear(this->character->GetRenderContext().GetTransform(), TurnedAt(vector3(1, 2, 3)));
    // The shadow context is separate and needs the same half turn, or the shadow would face the
    // other way from the character.
    ExpectMatrixNear(this->character->GetShadowRenderContext().GetTransform(), TurnedAt(vector3(1, 2, 3)));
}

TEST_F(GraphicsCharEntityTest, FrameWorkRegistersForAShadowAndRefreshesTheBox)
{
    this->character = this->NewCharacter();
    Util::Array<Ptr<Graphics::Entity>> attached;
    attached.Append(this->NewEntity("hero", vector3(0, 0, 0)));
    this->character->SetAttachedEntities(attached);
    // Changed after activation, so the entity still holds the old box until the frame work
    // refreshes it.
    this->charNode->SetLocalBox(Box(vector3(0, 3, 0), vector3(2, 3, 2)));

    Graphics::CharShadowSelector* selector = Graphics::CharShadowSelector::Instance();
    // With a limit of 0 no character may cast a shadow, so the flag has to end up cleared however
    // near the character is.
    selector->SetMaxNumShadowCastingCharacters(0);
    selector->Begin(vector3(0, 0, 0));
    // Has to run between Begin() and End(), because this is where the character registers itself.
    // The same call picks up the node's new box.
    this->character->OnRenderBefore();
    selector->End();
    EXPECT_FALSE(this->character->GetRenderContext().GetFlag(nRenderContext::ShadowVisible));
    // The selector's decision reaches the attached entities too, so that they do not cast a shadow
    // without their character.
    EXPECT_FALSE(attached[0]->GetRenderContext().GetFlag(nRenderContext::ShadowVisible));
    ExpectBoxNear(this->character->GetLocalBox(), Box(vector3(0, 3, 0), vector3(2, 3, 2)));
}
} // namespace

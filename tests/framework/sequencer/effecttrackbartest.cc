//------------------------------------------------------------------------------
//  tests/framework/sequencer/effecttrackbartest.cc
//
//  The depth of field, ambience bubble and debug text track bars played in
//  a sequence.
//------------------------------------------------------------------------------
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/entity.h"
#include "renderpath/nrppass.h"
#include "sequencer/ambiencebubbletrackbar.h"
#include "sequencer/debugtexttrackbar.h"
#include "trackbarworld.h"
#include "attrids/posteffectattrids.h"

#include <cstdio>

namespace
{
using namespace SequencerTest;
using Journal = std::vector<std::string>;
using Sequencer::TrackSequencer;

// Plays documents with a single effect bar and checks what the bar leaves outside itself. Load
// reads the document, Play makes the first update, and PlayTo moves on to a given frame; frame 12
// lies past the end of a bar that OneBar makes. Depth of field is read back from the post effects
// server, a bubble through its entity and the message log, and debug text through the recorded
// draw calls. The servers are shared by all sequences of a test, so a value seen there is the last
// one sent.
const auto& FogHeight = Attr::FogHeight;
const auto& SkyBloomScale = Attr::SkyBloomScale;
const auto& SkyBloomFade = Attr::SkyBloomFade;
// FadeTime and Priority are shorter than the attributes they stand for, PEFadeTime and
// AmbienceBubblePriority; the other names here match theirs.
const auto& FadeTime = Attr::PEFadeTime;
const auto& FogColor = Attr::FogColor;
const auto& BloomColor = Attr::BloomColor;
const auto& Priority = Attr::AmbienceBubblePriority;
const auto& SkyTexture = Attr::SkyTexture;

/// a one-track document of a bar over frames 0 to 10
std::string
OneBar(const char* type, const std::string& attributes)
{
    return DocOf(TrackOf(0, BarOf(type, 0, 10, attributes)), Rate(25, 20));
}

class EffectTrackBarTest : public TrackBarWorld
{
protected:
    /// the depth of field as "(distance, length, filter)"
    std::string DepthOfField() const
    {
        const PostEffects::DepthOfFieldParams& p = this->postEffectsServer->GetDepthOfField();
        // %g prints whole numbers without decimals, hence texts like "(0, 100, 0)", and keeps
        // three floats well within 64 characters.
        char text[64];
        snprintf(text, sizeof(text), "(%g, %g, %g)", p.GetFocusDistance(), p.GetFocusLength(), p.GetFilterSize());
        return text;
    }

    /// put a depth of field in place that no bar sends
    void Scribble()
    {
        PostEffects::DepthOfFieldParams p;
        // No document here produces -1, so if the bar's own values are back after the next update,
        // the bar must have sent them again.
        p.SetFocusDistance(-1.0f);
        this->postEffectsServer->SetDepthOfField(p);
    }

    /// the triangles of the queued text, drawn now
    int DrawnTriangles()
    {
        // Clearing the log first limits the count to this one draw. Drawing also empties the text
        // queue, so each call counts just the text queued since the previous call.
        Gfx::CallLog& log = this->engine->Recording().GetLog();
        log.Clear();
        nGfxServer2::Instance()->DrawTextBuffer();
        int triangles = 0;
        for (const std::string& line : log.GetLines())
        {
            unsigned vertices = 0, count = 0;
            // Both numbers must be read for a line to count, which skips the other recorded calls.
            if (2 == sscanf(line.c_str(), "DrawIndexedPrimitiveUP(4, 0, %u, %u, 101, 20)", &vertices, &count))
            {
                triangles += (int)count;
            }
        }
        return triangles;
    }
};

TEST_F(EffectTrackBarTest, DepthOfFieldWithoutAttributesSendsItsDefaultsEveryFrameAndSwitchesBackAfterwards)
{
    Ptr<TrackSequencer> sequence = this->Load(OneBar("DepthOfFieldTrackBar", ""));
    this->Play(sequence);
    EXPECT_EQ(this->postEffectsServer->GetComposeFlags(), 3);
    EXPECT_EQ(this->postEffectsServer->GetComposePass()->GetName(), "compose_gui_dof");
    EXPECT_EQ(this->DepthOfField(), "(0, 100, 0)");
    this->Scribble();
    this->PlayTo(sequence, 5.0f);
    EXPECT_EQ(this->DepthOfField(), "(0, 100, 0)");

    // Past its end the bar zeroes the values, and the compose flags go from 3 back to 1, which
    // brings back the pass without depth of field.
    this->PlayTo(sequence, 12.0f);
    EXPECT_EQ(this->DepthOfField(), "(0, 0, 0)");
    EXPECT_EQ(this->postEffectsServer->GetComposeFlags(), 1);
    EXPECT_EQ(this->postEffectsServer->GetComposePass()->GetName(), "compose_gui");
}

TEST_F(EffectTrackBarTest, DepthOfFieldCurveIsUsedWhilePlayingOrAfterTheFirstStandingFrame)
{
    const std::string doc = OneBar("DepthOfFieldTrackBar",
        Ramp("focusdistance", 3.0f, 0.0f, 10.0f, 10) + Constant("focuslength", 50.0f) + Constant("filtersize", 2.0f));
    Ptr<TrackSequencer> standing = this->Load(doc);
    standing->SetType(TrackSequencer::EDITOR);
    // The first standing pass over the bar uses the constant 3, although the curve would give 5 at
    // this frame. From the second pass on the curve is read, giving 6 at frame 6.
    standing->SetPlaybackPosition(5.0f);
    EXPECT_EQ(this->DepthOfField(), "(3, 50, 2)") << "the constant before the bar has run";
    standing->SetPlaybackPosition(6.0f);
    EXPECT_EQ(this->DepthOfField(), "(6, 50, 2)");

    // a bar first reached while the sequence plays
    Ptr<TrackSequencer> playing =
        this->Load(DocOf(TrackOf(0, BarOf("DepthOfFieldTrackBar", 2, 10, Ramp("focusdistance", 3.0f, 0.0f, 10.0f, 10))), Rate(25, 20)));
    // Play starts at frame 0, before the bar's start at 2. At frame 4 the curve gives 4, not 2, so
    // it runs on sequence frames and not from the bar's start.
    this->Play(playing);
    this->PlayTo(playing, 4.0f);
    EXPECT_EQ(this->DepthOfField(), "(4, 100, 0)") << "the curve from the first frame";
}

TEST_F(EffectTrackBarTest, DiscardingADepthOfFieldZeroesItAndKeepsThePass)
{
    Ptr<TrackSequencer> sequence = this->Load(OneBar("DepthOfFieldTrackBar", Constant("focusdistance", 8.0f)));
    this->Play(sequence);
    EXPECT_EQ(this->DepthOfField(), "(8, 100, 0)");
    // Unlike running past the end, Clear zeroes the values but leaves the flags at 3.
    sequence->Clear();
    EXPECT_EQ(this->DepthOfField(), "(0, 0, 0)");
    EXPECT_EQ(this->postEffectsServer->GetComposeFlags(), 3);
}

TEST_F(EffectTrackBarTest, BubbleLivesWhileItsBarIsActiveAndHearsOfEveryFrame)
{
    // Counted first so that requests made during set-up do not matter.
    const size_t before = this->factory->requests.size();
    Ptr<TrackSequencer> sequence = this->Load(OneBar("AmbienceBubbleTrackBar", AttrOf("skyTexture", "dusk")));
    auto* bar = static_cast<Sequencer::AmbienceBubbleTrackBar*>(sequence->GetAllTrackBars()[0].get());
    EXPECT_EQ(this->factory->requests.size(), before) << "nothing is made while reading";
    this->Play(sequence);
    ASSERT_EQ(this->factory->requests.size(), before + 1);
    EXPECT_EQ(this->factory->requests.back(), "AmbienceBubble/Sphere 1");
    // This reference keeps the entity alive for the check after the bar has let go of it.
    Ptr<Game::Entity> bubble = bar->GetBubbleEntity();
    ASSERT_TRUE(bubble.isvalid());
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_EQ(bubble->GetInt(Priority), 10000);
    EXPECT_EQ(bubble->GetString(SkyTexture), "dusk");
    this->PlayTo(sequence, 5.0f);
    Ptr<MessageLog> log = this->bubbleLog;
    // One enable, then an attributes and transform pair for each update: the first from Play, the
    // second from PlayTo.
    EXPECT_EQ(log->journal, (Journal{ "enable 1", "attributes", "transform", "attributes", "transform" }));

    this->PlayTo(sequence, 12.0f);
    EXPECT_EQ(log->journal.back(), "enable 0");
    EXPECT_EQ(bar->GetBubbleEntity(), nullptr);
    // The bar drops its entity at once, but the entity is only deactivated when the entity manager
    // runs its next frame.
    this->entityManager->OnFrame();
    EXPECT_FALSE(bubble->IsActive()) << "deleted by the entity manager";
}

TEST_F(EffectTrackBarTest, BubbleWritesOnlyItsOwnAttributesWithColoursOutOf255AndTheLaterOfTwoNames)
{
    // Colour channels are written in 0 to 255 and divided by 255: 128 arrives as 0.50196.
    const std::string color = Transform("fogColor", Constant("r", 255.0f) + Constant("g", 128.0f) + Constant("b", 0.0f) + Constant("a", 255.0f));
    Ptr<TrackSequencer> sequence = this->Load(OneBar("AmbienceBubbleTrackBar",
        color + Constant("skyBloomIntensity", 2.0f) + Constant("fadeTime", 1.0f) + Constant("fadeTime", 4.0f) + Constant("unknown", 5.0f)));
    this->Play(sequence);
    Game::Entity* bubble = static_cast<Sequencer::AmbienceBubbleTrackBar*>(sequence->GetAllTrackBars()[0].get())->GetBubbleEntity();
    ASSERT_NE(bubble, nullptr);
    const vector4 fog = bubble->GetVector4(FogColor);
    EXPECT_FLOAT_EQ(fog.x, 1.0f);
    EXPECT_NEAR(fog.y, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(fog.z, 0.0f);
    EXPECT_FLOAT_EQ(fog.w, 1.0f);
    EXPECT_FLOAT_EQ(bubble->GetFloat(SkyBloomScale), 2.0f) << "skyBloomIntensity feeds SkyBloomScale";
    EXPECT_FLOAT_EQ(bubble->GetFloat(FadeTime), 4.0f) << "the later fadeTime decides";
    // the template's values stay where the document says nothing
    EXPECT_FLOAT_EQ(bubble->GetFloat(SkyBloomFade), 7.0f);
    EXPECT_FLOAT_EQ(bubble->GetFloat(FogHeight), 7.0f);
    EXPECT_FLOAT_EQ(bubble->GetVector4(BloomColor).x, 9.0f);
}

TEST_F(EffectTrackBarTest, AReloadedBubbleNoLongerWritesWhatItsElementDropped)
{
    const std::string fog = Transform("fogColor", Constant("r", 255.0f) + Constant("g", 0.0f) + Constant("b", 0.0f) + Constant("a", 255.0f));
    Ptr<TrackSequencer> sequence = this->Load(OneBar("AmbienceBubbleTrackBar", fog + Constant("fogHeight", 1.0f)));
    Sequencer::TrackBar* bar = sequence->GetAllTrackBars()[0].get();
    // Reloading the same bar object must forget the old fogColor. If it were kept, the red channel
    // would be 255 / 255 = 1 instead of the template's 9.
    ASSERT_TRUE(Reload(bar, BarOf("AmbienceBubbleTrackBar", 0, 10, Constant("fogHeight", 2.0f))));
    this->Play(sequence);
    Game::Entity* bubble = static_cast<Sequencer::AmbienceBubbleTrackBar*>(bar)->GetBubbleEntity();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->GetVector4(FogColor).x, 9.0f) << "the template's colour";
    EXPECT_FLOAT_EQ(bubble->GetFloat(FogHeight), 2.0f);
}

TEST_F(EffectTrackBarTest, BubbleWithoutTransformSitsAtTheOriginAndOtherwiseFollowsItsCurveWhilePlaying)
{
    Ptr<TrackSequencer> plain = this->Load(OneBar("AmbienceBubbleTrackBar", ""));
    this->Play(plain);
    EXPECT_EQ(this->bubbleLog->transform, matrix44()) << "no translation, rotation or scale";
    plain->Stop();

    Ptr<TrackSequencer> moving = this->Load(OneBar("AmbienceBubbleTrackBar", Transform("transform", Ramp("tx", 9.0f, 0.0f, 10.0f, 10) + Constant("ty", 2.0f))));
    // tx has both a constant 9 and a curve; while playing the curve wins, giving 5 at frame 5. ty
    // has no curve and stays at 2.
    this->Play(moving);
    this->PlayTo(moving, 5.0f);
    EXPECT_NEAR(this->bubbleLog->transform.GetPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(this->bubbleLog->transform.GetPosition().y, 2.0f, 1e-4f);
}

TEST_F(EffectTrackBarTest, DebugTextTurnsBackslashNIntoLineBreaksAndTheLaterTextWins)
{
    // The document holds a backslash and an n, which become a real line break on reading, so no
    // playing is needed. The second debugtext replaces "x".
    Ptr<TrackSequencer> sequence = this->Load(OneBar("DebugTextTrackBar", AttrOf("debugtext", "x") + AttrOf("debugtext", "First\\nSecond")));
    auto* bar = static_cast<Sequencer::DebugTextTrackBar*>(sequence->GetAllTrackBars()[0].get());
    EXPECT_EQ(bar->GetText(), "First\nSecond");
}

TEST_F(EffectTrackBarTest, DebugTextIsQueuedInTheDebugFontWhileCurrentAndOnStandingPasses)
{
    Ptr<TrackSequencer> sequence = this->Load(OneBar("DebugTextTrackBar", AttrOf("debugtext", "Hi")));
    sequence->SetType(TrackSequencer::EDITOR);
    // Throws away text queued so far, so that the next count covers a single update.
    this->DrawnTriangles();
    sequence->Update();
    // The triangles of one "Hi" serve as the unit below, which keeps the test free of font
    // details.
    const int once = this->DrawnTriangles();
    EXPECT_GT(once, 0) << "a still-frame pass over the bar draws the text";
    EXPECT_EQ(nGfxServer2::Instance()->GetFont(), this->sequencerManager->GetDebugTextFont()) << "the font is not set back";

    sequence->SetType(TrackSequencer::SEQUENCE);
    this->Play(sequence);
    this->PlayTo(sequence, 3.0f);
    // Play and PlayTo each make one update and each queues the text once.
    EXPECT_EQ(this->DrawnTriangles(), 2 * once) << "once per update while current";
    this->PlayTo(sequence, 12.0f);
    EXPECT_EQ(this->DrawnTriangles(), 0);
}
} // namespace

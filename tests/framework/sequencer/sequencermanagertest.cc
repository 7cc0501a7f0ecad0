//------------------------------------------------------------------------------
//  tests/framework/sequencer/sequencermanagertest.cc
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "sequencer/track.h"
#include "sequencerworld.h"
#include "xml/nstream.h"

namespace
{
using Sequencer::TrackSequencer;

// Fixture for the manager's lists of active, inactive and cutscene sequences. The tests make small
// sequences, hand them over and watch how list changes affect play state and set-up.
class SequencerManagerTest : public SequencerTest::SequencerWorld
{
protected:
    /// a sequence of one test track bar over frames 0 to 100
    Ptr<TrackSequencer> MakeSequence(bool cutscene = false)
    {
        // The sequence is returned parsed and stopped and belongs to no list yet; adding it is up
        // to the test. Frames per second are not given, so the default applies.
        Ptr<TrackSequencer> sequencer = TrackSequencer::Create();
        nStream stream;
        const std::string xml = std::string("<TrackEditor><GlobalParameter isCutscene=\"") + (cutscene ? "1" : "0") +
            "\"/><TrackList><Track id=\"0\"><TrackBar type=\"TestTrackBar\" name=\"A\" endFrame=\"100\"/></Track></TrackList></TrackEditor>";
        // Non-fatal checks, as the method has to return a sequence in any case.
        EXPECT_TRUE(stream.OpenFromString(xml.c_str()));
        EXPECT_TRUE(sequencer->Parse(stream));
        return sequencer;
    }

    Managers::SequencerManager* Manager()
    {
        return this->sequencerManager.get();
    }
};

TEST_F(SequencerManagerTest, DeactivationClearsEveryEntitySequenceButNoCutscene)
{
    // The test holds its own references, so the sequences can still be examined after the manager
    // has let go of them.
    std::vector<Ptr<TrackSequencer>> sequences;
    for (int i = 0; i < 5; i++)
    {
        sequences.push_back(this->MakeSequence());
        // A newly added sequence starts in the inactive list, which is why five added and three
        // activated leave two there.
        this->Manager()->AddSequencer(sequences.back());
    }
    // Both lists end up with several entries, so a clearing loop that skipped a neighbour while
    // removing would leave one behind.
    for (int i = 0; i < 3; i++)
    {
        this->Manager()->ActivateSequencer(sequences[i]);
    }
    EXPECT_EQ(this->Manager()->GetActiveSequencers().Size(), 3);
    EXPECT_EQ(this->Manager()->GetInactiveSequencers().Size(), 2);
    Ptr<TrackSequencer> cutscene = this->MakeSequence(true);
    this->Manager()->AddCutscene(cutscene);
    nStream stream;
    // Gives the editor sequence a track, so that its being empty afterwards is an effect of the
    // deactivation.
    ASSERT_TRUE(stream.OpenFromString("<TrackEditor><TrackList><Track id=\"1\"/></TrackList></TrackEditor>"));
    ASSERT_TRUE(this->Manager()->GetEditorSequencer()->Parse(stream));

    this->Manager()->OnDeactivate();
    EXPECT_TRUE(this->Manager()->GetActiveSequencers().IsEmpty());
    EXPECT_TRUE(this->Manager()->GetInactiveSequencers().IsEmpty());
    for (const Ptr<TrackSequencer>& s : sequences)
    {
        EXPECT_FALSE(s->IsSetup());
        EXPECT_TRUE(s->GetTracks().IsEmpty());
    }
    EXPECT_TRUE(this->Manager()->GetEditorSequencer()->GetTracks().IsEmpty());
    // Cutscenes are the exception: the list entry and the set-up sequence both survive.
    ASSERT_EQ(this->Manager()->GetCutscenes().Size(), 1);
    EXPECT_TRUE(cutscene->IsSetup());
}

TEST_F(SequencerManagerTest, OnlyActiveSequencesAndCutscenesAdvance)
{
    Ptr<TrackSequencer> active = this->MakeSequence();
    Ptr<TrackSequencer> inactive = this->MakeSequence();
    this->Manager()->AddSequencer(active);
    this->Manager()->AddSequencer(inactive);
    active->Play();
    // Both sequences are playing, so only their list can explain why one moves and the other
    // stands still.
    inactive->Play();
    this->Manager()->ActivateSequencer(active);
    // The repeated activation must not enter the sequence twice.
    this->Manager()->ActivateSequencer(active);
    EXPECT_EQ(this->Manager()->GetActiveSequencers().Size(), 1);
    this->Advance(0.4);
    this->Manager()->OnBeginFrame();
    // At the default of 25 frames per second, 0.4 seconds make 10 frames. The position changes in
    // OnBeginFrame, not when the time is advanced.
    EXPECT_FLOAT_EQ(active->GetPlaybackPosition(), 10.0f);
    EXPECT_FLOAT_EQ(inactive->GetPlaybackPosition(), 0.0f);
}

// Activation resumes a paused sequence and deactivation pauses a playing one, but a stopped
// sequence stays stopped through both.
TEST_F(SequencerManagerTest, ActivityPlaysAndPausesUnlessStopped)
{
    Ptr<TrackSequencer> paused = this->MakeSequence();
    Ptr<TrackSequencer> stopped = this->MakeSequence();
    this->Manager()->AddSequencer(paused);
    this->Manager()->AddSequencer(stopped);
    paused->Pause();
    this->Manager()->ActivateSequencer(paused);
    this->Manager()->ActivateSequencer(stopped);
    EXPECT_EQ(paused->GetPlayState(), TrackSequencer::Playing);
    EXPECT_EQ(stopped->GetPlayState(), TrackSequencer::Stopped);
    this->Manager()->DeactivateSequencer(paused);
    this->Manager()->DeactivateSequencer(stopped);
    EXPECT_EQ(paused->GetPlayState(), TrackSequencer::Paused);
    EXPECT_EQ(stopped->GetPlayState(), TrackSequencer::Stopped);
    // Deactivated sequences move back to the inactive list and remain set up until they are
    // removed.
    EXPECT_EQ(this->Manager()->GetInactiveSequencers().Size(), 2);
    this->Manager()->RemoveSequencer(paused);
    EXPECT_EQ(this->Manager()->GetInactiveSequencers().Size(), 1);
    // RemoveSequencer also clears the sequence, not just its list entry.
    EXPECT_FALSE(paused->IsSetup());
}

TEST_F(SequencerManagerTest, CutscenePlayingFollowsTheLastFirstPass)
{
    Ptr<TrackSequencer> playing = this->MakeSequence(true);
    Ptr<TrackSequencer> paused = this->MakeSequence(true);
    this->Manager()->AddCutscene(playing);
    this->Manager()->AddCutscene(paused);
    playing->Play();
    // A paused cutscene in the list must not count as playing, as the last check shows once the
    // other one has stopped.
    paused->Pause();
    this->Manager()->OnBeginFrame();
    EXPECT_TRUE(this->Manager()->IsCutscenePlaying());
    playing->Stop();
    // The answer is worked out in OnBeginFrame and kept until the next one, so stopping has no
    // effect on it yet.
    EXPECT_TRUE(this->Manager()->IsCutscenePlaying());
    this->Manager()->OnBeginFrame();
    EXPECT_FALSE(this->Manager()->IsCutscenePlaying());
    this->Manager()->RemoveCutscene(playing);
    EXPECT_EQ(this->Manager()->GetCutscenes().Size(), 1);
    // Unlike RemoveSequencer, RemoveCutscene leaves the sequence set up, so the test clears it
    // itself.
    EXPECT_TRUE(playing->IsSetup());
    playing->Clear();
}

TEST_F(SequencerManagerTest, WithoutACameraEntityNothingIsLent)
{
    // Its address serves as the key of a borrower; the value is irrelevant.
    int key = 0;
    this->Manager()->UseCutsceneCamera(&key);
    EXPECT_FALSE(this->Manager()->IsCutsceneCameraInUse());
    EXPECT_FALSE(this->Manager()->GetCutsceneCamera(&key).isvalid());
    // Releasing a camera that was not lent must be harmless and, like the request before it, print
    // no complaint.
    this->Manager()->ReleaseCutsceneCamera(&key);
    EXPECT_FALSE(this->Manager()->IsCutsceneCameraOwner(&key));
    EXPECT_FALSE(this->prints->Contains("cutscene camera"));
}

TEST_F(SequencerManagerTest, LoadsBoldArialFontsForTextAndOverlay)
{
    struct Expected { nFont2* font; int height; };
    // The two fonts differ only in height, 12 for debug text and 24 for the overlay, so the
    // remaining checks are shared.
    for (const Expected& e : { Expected{ this->Manager()->GetDebugTextFont(), 12 }, Expected{ this->Manager()->GetGuiTextFont(), 24 } })
    {
        ASSERT_NE(e.font, nullptr);
        EXPECT_TRUE(e.font->IsLoaded());
        EXPECT_EQ(e.font->GetFontDesc().GetHeight(), e.height);
        EXPECT_EQ(e.font->GetFontDesc().GetWeight(), nFontDesc::Bold);
        EXPECT_TRUE(e.font->GetFontDesc().GetAntiAliased());
        EXPECT_STREQ(e.font->GetFontDesc().GetTypeFace().Get(), "Arial");
    }
    // The initial state of editing: mode off, and the null guid, which bars without a guid carry,
    // does not count as selected.
    EXPECT_FALSE(this->Manager()->IsEditModeActive());
    EXPECT_FALSE(this->Manager()->IsTrackBarSelected(nGuid()));
}
} // namespace

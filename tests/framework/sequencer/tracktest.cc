//------------------------------------------------------------------------------
//  tests/framework/sequencer/tracktest.cc
//------------------------------------------------------------------------------
#include "sequencerclock.h"

namespace Sequencer
{
/// a class of the sequencer's namespace that is no track bar
class NotATrackBar : public Foundation::RefCounted
{
    // The type derives from RefCounted and not from the track bar class, so a TrackBar element
    // naming it reaches a class that exists but can't serve as a bar.
    // ReadsIdMuteAndChildsAndSkipsUnknownBars needs that refusal as well as the one for an unknown
    // name.
    FrameworkDeclareClass(NotATrackBar);
};
FrameworkRegisterClass(NotATrackBar);
FrameworkImplementClass(Sequencer::NotATrackBar, Foundation::RefCounted);
} // namespace Sequencer

namespace
{
using Journal = std::vector<std::string>;

class TrackTest : public SequencerClockTest
{
protected:
    /// the first track of a document of bars
    Ptr<Sequencer::Track> TrackOf(const std::string& bars, const char* trackAttrs = "id=\"0\"")
    {
        // The document holds one track. The caller gets a Ptr to that track only, and the local
        // sequencer reference ends with this method.
        Ptr<Sequencer::TrackSequencer> sequencer = this->Load(Doc("", bars, trackAttrs));
        // Loading may already have written entries. Emptying the journal here lets each test start
        // its expectations at its own first call.
        this->TakeJournal();
        return sequencer->GetTracks()[0];
    }
};

TEST_F(TrackTest, RoundsTheFrameToFindBarsButPassesItExactly)
{
    Ptr<Sequencer::Track> track = this->TrackOf(Bar("A", 10, 20));
    // 9.4 rounds to 9, which is before the bar's start at 10. 9.5 rounds to 10 and finds the bar,
    // yet the bar is handed 9.5 and not the rounded 10.
    track->Update(9.4f);
    EXPECT_EQ(this->TakeJournal(), Journal{});
    track->Update(9.5f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A activate", "A frame 9.5" }));
}

// The parameter tells whether the later bar stands first in the document. The expected journals
// are the same for both values.
class TrackHandOverTest : public TrackTest, public testing::WithParamInterface<bool> {};

TEST_P(TrackHandOverTest, HandsOverOnTheSharedFrameWhateverTheDocumentOrder)
{
    const bool reversed = GetParam();
    Ptr<Sequencer::Track> track = this->TrackOf(reversed ? Bar("B", 10, 20) + Bar("A", 0, 10) : Bar("A", 0, 10) + Bar("B", 10, 20));
    track->Update(5.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A activate", "A frame 5" }));
    // Frame 10 is both A's end and B's start. B alone gets it, and A is deactivated before B is
    // activated, so the two are never active together here.
    track->Update(10.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A deactivate", "B activate", "B frame 10" }));
    track->Update(11.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "B frame 11" }));
    // Frame 25 lies past every bar, so B is deactivated and no bar gets a frame call.
    track->Update(25.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "B deactivate" }));
}

INSTANTIATE_TEST_SUITE_P(Orders, TrackHandOverTest, testing::Bool());

TEST_F(TrackTest, JumpIntoAnOverlapResolvesOverTwoUpdates)
{
    Ptr<Sequencer::Track> track = this->TrackOf(Bar("A", 0, 6) + Bar("B", 10, 20) + Bar("C", 12, 30));
    track->Update(5.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A activate", "A frame 5" }));
    track->Update(15.0f);
    // Frames 15 and 18 both lie in the overlap of B (10 to 20) and C (12 to 30). The second update
    // shows that nothing is settled as long as both bars cover the frame.
    track->Update(18.0f);
    // C is current without activation, A stays active, B is never activated
    EXPECT_EQ(this->TakeJournal(), (Journal{ "C frame 15", "C frame 18" }));
    // Frame 21 is past B's end at 20, so C is the only bar left. Only now is A deactivated,
    // although it ended at 6, and C gets the activation that it missed at 15.
    track->Update(21.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A deactivate", "C activate", "C frame 21" }));
}

TEST_F(TrackTest, MutedBarsAndTracksAreSkipped)
{
    // M covers the same frames as A, so an entry from M would show that its mute attribute was
    // ignored.
    Ptr<Sequencer::Track> track = this->TrackOf(Bar("A", 0, 10) + Bar("M", 0, 10, "mute=\"true\"") + Bar("B", 20, 30));
    track->Update(5.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A activate", "A frame 5" }));
    // a bar muted while active is never deactivated by its track
    track->GetTrackBarAt(0)->SetMute(true);
    // Frame 25 is outside A's range of 0 to 10. Unmuted, A would be deactivated here before B
    // starts.
    track->Update(25.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "B activate", "B frame 25" }));
    EXPECT_TRUE(track->GetTrackBarAt(0)->IsActive());

    Ptr<Sequencer::Track> muted = this->TrackOf(Bar("A", 0, 10), "id=\"1\" mute=\"1\"");
    muted->Update(5.0f);
    EXPECT_EQ(this->TakeJournal(), Journal{});
}

TEST_F(TrackTest, EditFramePassesUseTheUnroundedFrame)
{
    // 9.6 would round to 10 and find A in Update, but the edit passes compare 9.6 itself with the
    // start at 10. M covers both tested frames and stays silent because it is muted.
    Ptr<Sequencer::Track> track = this->TrackOf(Bar("A", 10, 20) + Bar("M", 0, 20, "mute=\"1\""));
    track->OnEditFrame(9.6f);
    track->OnPostEditFrame(9.6f);
    EXPECT_EQ(this->TakeJournal(), Journal{});
    track->OnEditFrame(10.0f);
    track->OnPostEditFrame(10.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A edit 10", "A postedit 10" }));
}

TEST_F(TrackTest, ReadsIdMuteAndChildsAndSkipsUnknownBars)
{
    // One bar of a known class stands beside an unknown type, an element that is no TrackBar and a
    // class that is no bar. Only the first becomes a bar, and the others don't stop the load.
    Ptr<Sequencer::Track> track = this->TrackOf(Bar("A", 0, 10) + "<TrackBar type=\"NoSuchTrackBar\" name=\"X\"/><Other/>"
        "<TrackBar type=\"NotATrackBar\" name=\"Y\"/>",
        "id=\"7\" mute=\"True\" childs=\"3;;5\"");
    EXPECT_EQ(track->GetId(), 7);
    EXPECT_TRUE(track->IsMuted());
    // The empty piece between the two semicolons of "3;;5" is dropped, which leaves two names.
    // They are kept as text, not as numbers.
    ASSERT_EQ(track->GetChilds().Size(), 2);
    EXPECT_STREQ(track->GetChilds()[0].Get(), "3");
    EXPECT_STREQ(track->GetChilds()[1].Get(), "5");
    ASSERT_EQ(track->GetNumTrackBars(), 1);
    EXPECT_STREQ(track->GetTrackBarAt(0)->GetType().Get(), "Sequencer::TestTrackBar");
    EXPECT_EQ(track->GetTrackBarAt(0)->GetTrack().get(), track.get());
    EXPECT_TRUE(this->prints->Contains("'Sequencer::NotATrackBar' is no track bar"));
}

TEST_F(TrackTest, RemoveTrackBarRemovesEveryBarOfTheGuid)
{
    const char* guid = "guid=\"0f8fad5b-d9cb-469f-a165-70867728950e\"";
    // A and C share one guid. Removal goes by guid and not by object, so passing A takes C away
    // too and only B is left.
    Ptr<Sequencer::Track> track = this->TrackOf(Bar("A", 0, 5, guid) + Bar("B", 6, 9) + Bar("C", 10, 15, guid));
    track->RemoveTrackBar(track->GetTrackBarAt(0));
    ASSERT_EQ(track->GetNumTrackBars(), 1);
    EXPECT_STREQ(track->GetTrackBarAt(0)->GetName().Get(), "B");
}
} // namespace

//------------------------------------------------------------------------------
//  tests/framework/sequencer/tracksequencertest.cc
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"
#include "sequencerclock.h"

#include <cmath>

namespace
{
using Journal = std::vector<std::string>;
using Sequencer::TrackSequencer;

// Checks how a sequence reads its document, moves its position with the clock, repeats, stops and
// passes calls on to its bars. Each case loads a small document, moves time with Advance or Run,
// and compares the position, the play state or the journal of the test bars. The clock and the
// sequence are separate, so a step has no effect on the sequence until Update is called.
// Parameterized suites cover the end of play, the repeat counts and malformed documents.
class TrackSequencerTest : public SequencerClockTest
{
protected:
    /// advance and update, count times
    void Run(TrackSequencer* sequencer, int count, double step)
    {
        // Each step gets its own update, because one long step would pass a selection end or a bar
        // boundary only once.
        for (int i = 0; i < count; i++)
        {
            this->Advance(step);
            sequencer->Update();
        }
    }
};

TEST_F(TrackSequencerTest, WithoutGlobalParametersPlaysThreeHundredFrames)
{
    Ptr<TrackSequencer> sequencer = this->Load(Doc("", Bar("A", 0, 10)));
    // The default length is 300 as it stands. The extra frame seen in the next test comes with
    // reading a GlobalParameter element.
    EXPECT_EQ(sequencer->GetPlayLength(), 300);
    EXPECT_EQ(sequencer->GetFramesPerSecond(), 25);
    EXPECT_EQ(sequencer->GetType(), TrackSequencer::SEQUENCE);
    EXPECT_TRUE(sequencer->IsSetup());
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A loaded" }));
}

TEST_F(TrackSequencerTest, GlobalParametersAddAFrameAndFillAnEmptySelection)
{
    // Start and end of the selection are both 7, so it is empty and its end is moved to 100, the
    // length as written in the document, while the play length becomes 101.
    Ptr<TrackSequencer> sequencer = this->Load(Doc("<GlobalParameter playLength=\"100\" framesPerSecond=\"50\" selectionStart=\"7\" "
        "selectionEnd=\"7\" playbackPosition=\"12\" position=\"1,2,3\" rotation=\"0,1.5707964,0\" scale=\"2,2,2\"/>", ""));
    EXPECT_EQ(sequencer->GetPlayLength(), 101);
    EXPECT_EQ(sequencer->GetSelectionEnd(), 100);
    EXPECT_EQ(sequencer->GetFramesPerSecond(), 50);
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), 12.0f);
    // the rotation is radians already: a quarter turn about y takes x to -z
    const matrix44& m = sequencer->GetGlobalTransform();
    // The point (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by (1, 2, 3),
    // which gives (1, 2, 1).
    const vector3 x = m.TransformCoord(vector3(1, 0, 0));
    EXPECT_NEAR(x.x, 1.0f, 1e-5);
    EXPECT_NEAR(x.y, 2.0f, 1e-5);
    EXPECT_NEAR(x.z, 3.0f - 2.0f, 1e-5);

    // a second reading without a length still adds the frame; a rate of 0 is refused
    nStream stream;
    ASSERT_TRUE(stream.OpenFromString("<GlobalParameter framesPerSecond=\"0\" isCutscene=\"1\"/>"));
    // The refused rate does not fail the element: parsing returns true, isCutscene is still taken
    // over and the old rate of 50 stays.
    EXPECT_TRUE(sequencer->ParseGlobalParameters(stream));
    EXPECT_EQ(sequencer->GetPlayLength(), 101);
    EXPECT_EQ(sequencer->GetType(), TrackSequencer::CUTSCENE);
    EXPECT_EQ(sequencer->GetFramesPerSecond(), 50);
    EXPECT_TRUE(this->prints->Contains("framesPerSecond 0 refused"));
}

// The flag is text because it is pasted into the document. The resting frame is the position after
// the sequence has stopped by itself.
struct EndCase
{
    const char* isCutscene;
    int restingFrame;
};

class TrackSequencerEndTest : public TrackSequencerTest, public testing::WithParamInterface<EndCase> {};

TEST_P(TrackSequencerEndTest, StopsPastTheLength)
{
    // At 32 frames per second a step of 1/32 s is exact in binary, so the steps add up without
    // rounding and each update moves by one whole frame. The bar reaches to 200, so it does not
    // end before the sequence.
    Ptr<TrackSequencer> sequencer = this->Load(Doc(std::string("<GlobalParameter playLength=\"100\" isCutscene=\"") +
        GetParam().isCutscene + "\" framesPerSecond=\"32\"/>", Bar("A", 0, 200)));
    const int length = sequencer->GetPlayLength();
    sequencer->Play();
    // one update per frame up to the length
    this->Run(sequencer.get(), length, 1.0 / 32);
    // At a position equal to the length the sequence still plays. It takes one more frame, past
    // the length, to stop it.
    EXPECT_EQ(sequencer->GetPlayState(), TrackSequencer::Playing);
    this->Run(sequencer.get(), 1, 1.0 / 32);
    EXPECT_EQ(sequencer->GetPlayState(), TrackSequencer::Stopped);
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), (float)GetParam().restingFrame);
}

INSTANTIATE_TEST_SUITE_P(Types, TrackSequencerEndTest, testing::Values(
    EndCase{ "0", 0 },      // a sequence of length 100 plays to 101 and rewinds
    EndCase{ "1", 100 }));  // a cutscene rests on its last frame

// A repeat count with the state and position expected after 40 updates. A count of 0 means
// endless.
struct RepeatCase
{
    int numOfRepeats;
    TrackSequencer::PlayState state;
    float position;
};

class TrackSequencerRepeatTest : public TrackSequencerTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(TrackSequencerRepeatTest, PlaysOneFewerPassesThanRepeats)
{
    const RepeatCase& c = GetParam();
    // No rate is given, so the default of 25 applies and a step of 0.125 s moves 3.125 frames. The
    // positions run 3.125, 6.25, 9.375 and 12.5, and the last is past the selection end of 10 and
    // jumps back to 0.
    Ptr<TrackSequencer> sequencer = this->Load(Doc("<GlobalParameter repeat=\"1\" selectionStart=\"0\" selectionEnd=\"10\" numOfRepeats=\"" +
        std::to_string(c.numOfRepeats) + "\"/>", Bar("A", 0, 10)));
    sequencer->Play();
    this->TakeJournal();
    // 3.125 frames per update: 12.5 jumps back, the repeat test comes first
    this->Run(sequencer.get(), 40, 0.125);
    EXPECT_EQ(sequencer->GetPlayState(), c.state) << c.numOfRepeats;
    // Stopping by the repeat count leaves the position where it was. With a count of 1 the first
    // update already stops at 3.125; with 3 the ninth does, after two full passes.
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), c.position) << c.numOfRepeats;
}

INSTANTIATE_TEST_SUITE_P(Counts, TrackSequencerRepeatTest, testing::Values(
    RepeatCase{ 1, TrackSequencer::Stopped, 3.125f },
    RepeatCase{ 3, TrackSequencer::Stopped, 3.125f },
    // endless: 40 updates are 10 passes of four, the last at 12.5 jumped back to 0
    RepeatCase{ 0, TrackSequencer::Playing, 0.0f }));

TEST_F(TrackSequencerTest, ThreeRepeatsPassTheSelectionEndTwice)
{
    Ptr<TrackSequencer> sequencer = this->Load(Doc("<GlobalParameter repeat=\"1\" selectionEnd=\"10\" numOfRepeats=\"3\"/>", ""));
    sequencer->Play();
    // Eight updates are two passes of four. The counter starts at 1 and rises with each jump back,
    // so it is 3 here while the sequence still plays.
    this->Run(sequencer.get(), 8, 0.125);
    EXPECT_EQ(sequencer->GetRepeatCounter(), 3);
    EXPECT_EQ(sequencer->GetPlayState(), TrackSequencer::Playing);
    // The count is tested on the next update, which is the one that stops the sequence.
    this->Run(sequencer.get(), 1, 0.125);
    EXPECT_EQ(sequencer->GetPlayState(), TrackSequencer::Stopped);
}

TEST_F(TrackSequencerTest, LoopingCutsceneIsRefusedAndPlaysOn)
{
    Ptr<TrackSequencer> sequencer = this->Load(Doc("<GlobalParameter isCutscene=\"1\" playLength=\"20\" repeat=\"1\" selectionEnd=\"5\"/>", ""));
    sequencer->Play();
    // Four steps of 3.125 frames reach 12.5, past the selection end of 5 but short of the length
    // of 20. The position is not taken back and the counter keeps its starting value of 1.
    this->Run(sequencer.get(), 4, 0.125);
    EXPECT_TRUE(this->prints->Contains("TrackSequencer: Tried to loop a cutscene!"));
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), 12.5f);
    EXPECT_EQ(sequencer->GetRepeatCounter(), 1);
}

TEST_F(TrackSequencerTest, PositionWithinAThousandthMovesOnlyTheEditor)
{
    Ptr<TrackSequencer> sequencer = this->Load(Doc("", Bar("A", 0, 10)));
    this->TakeJournal();
    // The clock moves on without an update, which must not influence the position of a stopped
    // sequence.
    this->Advance(3.0);
    sequencer->SetPlaybackPosition(0.0005f);
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), 0.0f);

    // The same small move now counts: an editor sequence takes the new position, activates the bar
    // there and gives it a frame.
    sequencer->SetType(TrackSequencer::EDITOR);
    sequencer->SetPlaybackPosition(0.0005f);
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), 0.0005f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A activate", "A frame 0.0005" }));
    // a standing editor sequence gives its bars the two still-frame passes
    sequencer->Update();
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A edit 0.0005", "A postedit 0.0005" }));
}

TEST_F(TrackSequencerTest, PlayFromStopActivatesMutedBarsToo)
{
    // Both bars lie over the same frames of one track. Two bars may share a frame; the malformed
    // cases below show that three may not.
    Ptr<TrackSequencer> sequencer = this->Load(Doc("", Bar("A", 0, 10) + Bar("M", 0, 10, "mute=\"1\""), "id=\"0\"") );
    this->TakeJournal();
    sequencer->Play();
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A activate", "A frame 0", "M activate", "M frame 0" }));
    sequencer->Pause();
    // A second passes while paused. After the next Play, 0.2 s leads to frame 5 and not to 30, so
    // paused time is not caught up.
    this->Advance(1.0);
    sequencer->Update();
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), 0.0f);
    sequencer->Play();
    this->Advance(0.2);
    sequencer->Update();
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), 5.0f);
    // Activation on Play includes the muted bar, but during play only A is given frames. Resuming
    // from a pause activates nothing again.
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A frame 5" }));
}

TEST_F(TrackSequencerTest, EndWaitingAndAbortSkipFinishedBars)
{
    Ptr<TrackSequencer> sequencer = this->Load(Doc("", Bar("A", 0, 10) + Bar("B", 11, 20) + Bar("M", 30, 40, "mute=\"1\"")));
    sequencer->Play();
    // 0.48 s at 25 frames per second is frame 12, which lies in B. M starts at 30 and has not been
    // reached.
    this->Run(sequencer.get(), 1, 0.48);  // frame 12: A handed over to B
    this->TakeJournal();
    sequencer->Abort();
    // Only the bar being played is told of the abort. A is finished, and M has not begun.
    EXPECT_EQ(this->TakeJournal(), (Journal{ "B abort", "B deactivate" }));
    EXPECT_EQ(sequencer->GetPlayState(), TrackSequencer::Stopped);
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), 0.0f);
    // both bars are done: only the stop deactivates the bar at frame 0
    sequencer->EndWaiting();
    EXPECT_EQ(this->TakeJournal(), (Journal{ "A deactivate" }));
}

TEST_F(TrackSequencerTest, QueriesFindBarsByGuidAndFrame)
{
    const char* g1 = "guid=\"0f8fad5b-d9cb-469f-a165-70867728950e\"";
    const char* g2 = "guid=\"7c9e6679-7425-40de-944b-e07fc1f90ae7\"";
    Ptr<TrackSequencer> sequencer = this->Load("<TrackEditor><TrackList><Track id=\"4\">" + Bar("A", 0, 10, g1) + Bar("B", 20, 30) +
        "</Track><Track id=\"9\">" + Bar("C", 5, 25, g2) + "</Track></TrackList></TrackEditor>");
    EXPECT_EQ(sequencer->FindTrackById(9)->GetId(), 9);
    EXPECT_FALSE(sequencer->FindTrackById(5).isvalid());
    EXPECT_STREQ(sequencer->FindTrackBarByGuid(nGuid::FromString("7c9e6679-7425-40de-944b-e07fc1f90ae7"))->GetName().Get(), "C");
    Util::Array<nGuid> guids;
    // The guids are given in the order C, A, but the bars come back in the order of the document,
    // A before C.
    guids.Append(nGuid::FromString("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
    guids.Append(nGuid::FromString("0f8fad5b-d9cb-469f-a165-70867728950e"));
    Util::Array<Ptr<Sequencer::TrackBar>> found = sequencer->GetTrackBarsByGuids(guids);
    ASSERT_EQ(found.Size(), 2);
    EXPECT_STREQ(found[0]->GetName().Get(), "A");
    EXPECT_STREQ(found[1]->GetName().Get(), "C");
    EXPECT_EQ(sequencer->GetAllTrackBars().Size(), 3);
    // Frame 22 lies in B (20 to 30) and in C (5 to 25) on the other track. At 10.5 A has already
    // ended at 10, so only C is left.
    EXPECT_EQ(sequencer->GetTrackBarsAtFrame(22.0f).Size(), 2);
    EXPECT_EQ(sequencer->GetTrackBarsAtFrame(10.5f).Size(), 1);
}

// A document that must be refused, with a part of the message expected in the prints. The first
// field only labels failures.
struct MalformedTrackCase
{
    const char* what;
    std::string xml;
    const char* printed;
};

class TrackSequencerMalformedTest : public TrackSequencerTest, public testing::WithParamInterface<MalformedTrackCase> {};

TEST_P(TrackSequencerMalformedTest, RefusesTheDocumentAndStaysEmpty)
{
    const MalformedTrackCase& c = GetParam();
    Ptr<TrackSequencer> sequencer = this->Load(c.xml, false);
    EXPECT_FALSE(sequencer->IsSetup()) << c.what;
    EXPECT_TRUE(sequencer->GetTracks().IsEmpty()) << c.what;
    EXPECT_TRUE(this->prints->Contains(c.printed)) << c.what << ": " << this->prints->Text();
    // Several cases hold a good bar before the bad element. It must not be told that it was
    // loaded, since the document is refused as a whole.
    EXPECT_EQ(this->TakeJournal(), Journal{}) << c.what;
    // a refused sequencer reads a good document afterwards
    nStream stream;
    ASSERT_TRUE(stream.OpenFromString(Doc("", Bar("A", 0, 10)).c_str()));
    // The same object is parsed again, and the count of one bar shows that nothing of the refused
    // document was kept.
    EXPECT_TRUE(sequencer->Parse(stream));
    EXPECT_EQ(sequencer->GetAllTrackBars().Size(), 1);
}

const std::string Good = Bar("G", 0, 5);

// Each document has one fault. The bars X (0 to 10), Y (5 to 15) and Z (8 to 9) first all meet at
// frame 8, which the message names. The refusing bar lies clear of the good one, so only its
// attribute can cause the refusal. In the last case a good first track must be dropped along with
// the bad second one.
INSTANTIATE_TEST_SUITE_P(Cases, TrackSequencerMalformedTest, testing::Values(
    MalformedTrackCase{ "no track id", Doc("", Good, "mute=\"0\""), "Id not valid." },
    MalformedTrackCase{ "negative track id", Doc("", Good, "id=\"-3\""), "Id not valid." },
    MalformedTrackCase{ "bar without type", Doc("", Good + "<TrackBar name=\"X\"/>"), "attribute 'type' doesn't exist" },
    MalformedTrackCase{ "bad guid", Doc("", Bar("X", 0, 5, "guid=\"not-a-guid\"")), "is not a guid" },
    MalformedTrackCase{ "three bars over a frame", Doc("", Bar("X", 0, 10) + Bar("Y", 5, 15) + Bar("Z", 8, 9)), "cover frame 8" },
    MalformedTrackCase{ "bar refusing its element", Doc("", Good + Bar("X", 6, 8, "refuse=\"1\"")), "refused" },
    MalformedTrackCase{ "bad position", Doc("<GlobalParameter position=\"1,2\"/>", Good), "is not a vector of three numbers" },
    MalformedTrackCase{ "second track bad", "<TrackEditor><TrackList><Track id=\"1\">" + Good + "</Track><Track id=\"2\"><TrackBar/></Track></TrackList></TrackEditor>",
        "attribute 'type' doesn't exist" }));
} // namespace

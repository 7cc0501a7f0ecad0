//------------------------------------------------------------------------------
//  tests/framework/sequencer/remotexmlhandlertest.cc
//
//  Changes sent by the track editor applied to the editor sequence in
//  place: modified track bars read again and shown at the current frame,
//  modified settings, ignored sections, and refused track bars that clear
//  the editor sequence.
//------------------------------------------------------------------------------
#include "barworld.h"
#include "leveleditor/animationpath/animpatheditor.h"
#include "remote/xmlcommands/createsequence.h"
#include "remote/xmlcommands/updatedsequencedata.h"
#include "sequencer/graphicsobjecttrackbar.h"
#include "sequencer/remotexmlhandler.h"

#include <gtest/gtest.h>

using namespace SequencerTest;

namespace
{
// A modified bar is matched to the one it replaces by its guid, so each bar of the editor sequence
// needs its own.
const char* const G1 = "guid=\"0f8fad5b-d9cb-469f-a165-70867728950e\"";
const char* const G2 = "guid=\"7c9e6679-7425-40de-944b-e07fc1f90ae7\"";
const char* const G3 = "guid=\"16fd2706-8baf-433b-82eb-8c7fada847da\"";

/// a graphics object bar at a constant x between two frames
std::string
Bar(int start, int end, float x, const char* guid)
{
    // The constant x works as a label: the entity's position tells which version of the bar was
    // read last.
    return BarOf("GraphicsObjectTrackBar", start, end,
                 AttrOf("graphicsname", "test/obj") + Transform("graphicstrans", Constant("tx", x)), guid);
}

// Fixture that sends XML commands to the manager's editor sequence and inspects that same sequence
// afterwards. Since changes are made in place, the tests share one starting state, rebuilt by
// ReadEditorSequence.
class RemoteXmlHandlerTest : public BarWorld
{
protected:
    void SetUp() override
    {
        BarWorld::SetUp();
        this->Node("obj");
        this->editor = this->sequencerManager->GetEditorSequencer();
        // Needs both the "obj" node and the editor member, so it comes last.
        this->ReadEditorSequence();
    }

    /// the editor sequence of three bars on one track, two of them overlapping, at frame 5
    void ReadEditorSequence()
    {
        // Empties what an earlier call left behind, so the method can be repeated within a test.
        this->editor->Clear();
        nStream stream;
        // Frames 15..20 are covered by the second and third bars. Two bars at once are accepted
        // and a third is not, which makes frame 15 the limit for stretching the first one.
        ASSERT_TRUE(stream.OpenFromString(
            DocOf(TrackOf(0, Bar(0, 10, 1.0f, G1) + Bar(11, 20, 2.0f, G2) + Bar(15, 30, 3.0f, G3))).c_str()));
        ASSERT_TRUE(this->editor->Parse(stream));
        stream.Close(true);
        // Frame 5 lies inside the first bar only. The position is the current frame for later
        // changes, and the tracks are updated by hand to bring the bars to it.
        this->editor->SetPlaybackPosition(5.0f);
        UpdateTracks(this->editor, 5.0f);
    }

    /// the command "updatedsequencedata" with an "UpdatedData" of sections
    bool Apply(const std::string& sections)
    {
        // Empty sections still produce an UpdatedData element, which is a valid change of nothing.
        return this->Command("<UpdatedData>" + sections + "</UpdatedData>");
    }
    /// the command "updatedsequencedata" with a body
    bool Command(const std::string& body)
    {
        // Sends the body without the UpdatedData wrapper, so a command lacking that element can be
        // tried as well.
        return this->Run<Remote::UpdatedSequenceData>("updatedsequencedata", body);
    }
    /// an XML command of a name with a body, through its handler
    template<class HANDLER> bool Run(const char* name, const std::string& body)
    {
        const std::string xml = std::string("<Command name=\"") + name + "\">" + body + "</Command>";
        nStream stream;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns bool.
        EXPECT_TRUE(stream.OpenFromString(xml.c_str()));
        Ptr<HANDLER> command = HANDLER::Create();
        const bool ok = command->HandleCommand(stream);
        // The handler has to leave the stream on the node where it found it, whether it accepted
        // the body or refused it.
        EXPECT_EQ(stream.GetCurrentNodeName(), nString("Command"));
        stream.Close(true);
        return ok;
    }
    Sequencer::GraphicsObjectTrackBar* First() const
    {
        // Index 0 is the bar with G1, the first in the document. The cast relies on every bar here
        // being a graphics object bar.
        return static_cast<Sequencer::GraphicsObjectTrackBar*>(this->editor->GetAllTrackBars()[0].get());
    }

    Ptr<Sequencer::TrackSequencer> editor;
};

TEST_F(RemoteXmlHandlerTest, AModifiedBarIsReadAgainAndShownAtTheCurrentFrame)
{
    // G1 appears twice: at x 9 in CreatedTrackbars, which is ignored, and at x 4 in
    // ModifiedTrackbars. The unknown element between them must not stop the reading of the later
    // section.
    EXPECT_TRUE(this->Apply("<CreatedTrackbars>" + Bar(30, 40, 9.0f, G1) + "</CreatedTrackbars><Other/>" +
                            "<ModifiedTrackbars>" + Bar(0, 10, 4.0f, G1) + Bar(11, 20, 6.0f, G2) +
                            "</ModifiedTrackbars>"));
    // Still three bars: the ignored section added none, and the modified ones took the place of
    // their predecessors.
    ASSERT_EQ(this->editor->GetAllTrackBars().Size(), 3);
    Sequencer::GraphicsObjectTrackBar* bar = this->First();
    EXPECT_TRUE(bar->IsActive());
    // x 4 and not 9 or the former 1, with no Update from the test: applying the change also shows
    // the bar at frame 5.
    ExpectPositionNear(bar->GetGraphicsEntity()->GetTransform(), vector3(4.0f, 0.0f, 0.0f));
    EXPECT_TRUE(bar->GetGraphicsEntity()->GetVisible());

    // moved off the current frame: read again inactive and hidden
    EXPECT_TRUE(this->Apply("<ModifiedTrackbars>" + Bar(12, 14, 4.0f, G1) + "</ModifiedTrackbars>"));
    // The playback position is still 5, which lies before the new range 12..14.
    EXPECT_FALSE(this->First()->IsActive());
}

TEST_F(RemoteXmlHandlerTest, ModifiedSettingsAreReadFromTheirGlobalParameter)
{
    EXPECT_TRUE(this->Apply("<ModifiedSettings><GlobalParameter playLength=\"200\"/></ModifiedSettings>"));
    // The editor sequence holds one frame more than the document states, so 200 is read as 201.
    EXPECT_EQ(this->editor->GetPlayLength(), 201);
    // A playLength on the section element itself is not a setting. The command still succeeds and
    // the former 201 stays.
    EXPECT_TRUE(this->Apply("<ModifiedSettings playLength=\"50\"/>"));
    EXPECT_EQ(this->editor->GetPlayLength(), 201);
}

// Each refused change empties the entire editor sequence, not just the bar concerned. The cases
// are a bar given no guid, a malformed guid, and a third bar over the same frames.
TEST_F(RemoteXmlHandlerTest, RefusedBarsClearTheEditorSequenceAndAnswerFalse)
{
    const std::string refused[] = {
        "<ModifiedTrackbars>" + BarOf("GraphicsObjectTrackBar", 0, 10, AttrOf("graphicsname", "test/obj")) +
            "</ModifiedTrackbars>",
        "<ModifiedTrackbars>" + Bar(0, 10, 1.0f, "guid=\"not-a-guid\"") + "</ModifiedTrackbars>",
        // the first bar reaching frame 15, where the other two already overlap
        "<ModifiedTrackbars>" + Bar(0, 16, 1.0f, G1) + "</ModifiedTrackbars>",
    };
    for (const std::string& sections : refused)
    {
        // The previous refusal left the sequence empty, so every case starts by reading the three
        // bars again.
        this->ReadEditorSequence();
        EXPECT_FALSE(this->Apply(sections)) << sections;
        EXPECT_EQ(this->editor->GetAllTrackBars().Size(), 0) << sections;
    }
    this->ReadEditorSequence();
    // The counterpart to the refused end at 16: up to frame 14 the first bar meets only the
    // second, in 11..14, so no frame holds three.
    EXPECT_TRUE(this->Apply("<ModifiedTrackbars>" + Bar(0, 14, 1.0f, G1) + "</ModifiedTrackbars>"));
    EXPECT_EQ(this->editor->GetAllTrackBars().Size(), 3);
    // A command without UpdatedData is refused, while an empty UpdatedData is accepted.
    EXPECT_FALSE(this->Command("<Other/>"));
    EXPECT_TRUE(this->Apply(""));
}

TEST_F(RemoteXmlHandlerTest, CreateSequenceReadsTheDocumentIntoTheEditorAndItsPaths)
{
    // Switched on before the command runs, since the path is gathered while the new sequence is
    // taken over.
    this->sequencerManager->GetAnimPathEditor()->enabled = true;
    EXPECT_TRUE(this->Run<Remote::CreateSequence>(
        "createsequence", DocOf(TrackOf(0, BarOf("GraphicsObjectTrackBar", 0, 10,
                                                 AttrOf("graphicsname", "test/obj") +
                                                     Transform("graphicstrans", Ramp("tx", 0.0f, 0.0f, 5.0f, 10)))))));
    // The new document replaces the three bars of the set-up and is not added to them; its one
    // moving bar yields one path.
    EXPECT_EQ(this->editor->GetAllTrackBars().Size(), 1);
    EXPECT_EQ(this->sequencerManager->GetAnimPathEditor()->paths.Size(), 1);

    // Bars over 0..10, 5..20 and 8..30 put three on frames 8..10. The document is refused, and the
    // bar from the accepted command is gone too.
    EXPECT_FALSE(this->Run<Remote::CreateSequence>(
        "createsequence", DocOf(TrackOf(0, Bar(0, 10, 1.0f, G1) + Bar(5, 20, 2.0f, G2) + Bar(8, 30, 3.0f, G3)))));
    EXPECT_EQ(this->editor->GetAllTrackBars().Size(), 0);
    EXPECT_FALSE(this->Run<Remote::CreateSequence>("createsequence", "<Other/>"));
}
} // namespace

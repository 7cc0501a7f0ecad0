//------------------------------------------------------------------------------
//  tests/framework/sequencer/sequencerdocumenttest.cc
//------------------------------------------------------------------------------
#include "sequencer/track.h"
#include "sequencer/trackbar.h"
#include "sequencerworld.h"
#include "xml/nstream.h"

namespace
{
using Sequencer::TrackSequencer;

// Adds nothing to the base; it names the suite and is the common parent of the parameterised load
// failures.
class SequencerDocumentTest : public SequencerTest::SequencerWorld {};

// Mixes accepted and skipped content: the Notes and Other elements and a bar of unknown type must
// be passed over without failing. It also spells booleans as "True", "true" and "1" and leaves an
// empty entry in childs.
const char* const Document =
    "<TrackEditor>\n"
    "  <Notes text=\"skipped\"/>\n"
    "  <GlobalParameter playLength=\"120\" framesPerSecond=\"30\" selectionStart=\"10\" isCutscene=\"True\" selectionEnd=\"90\"\n"
    "                   repeat=\"0\" numOfRepeats=\"2\" position=\"1,2,3\" scale=\"1,1,2\"/>\n"
    "  <TrackList>\n"
    "    <Track id=\"3\" childs=\"4;;5\">\n"
    "      <TrackBar type=\"TestTrackBar\" startFrame=\"0\" endFrame=\"40\" name=\"first\" guid=\"0f8fad5b-d9cb-469f-a165-70867728950e\"/>\n"
    "      <TrackBar type=\"Unknown\" startFrame=\"41\" endFrame=\"50\" name=\"skipped\"/>\n"
    "    </Track>\n"
    "    <Other/>\n"
    "    <Track id=\"4\" mute=\"1\">\n"
    "      <TrackBar type=\"TestTrackBar\" startFrame=\"5\" endFrame=\"60\" name=\"second\" mute=\"true\"/>\n"
    "    </Track>\n"
    "  </TrackList>\n"
    "</TrackEditor>\n";

/// what a sequencer holds, as text
std::string
Describe(const TrackSequencer* s)
{
    // Flattens the sequence into one string, so that two sequences can be compared at once and a
    // mismatch shows the differing field. The name is left out because only a sequence set up from
    // a file is given one here.
    std::string text = std::to_string(s->GetType()) + " " + std::to_string(s->GetPlayLength()) + " " + std::to_string(s->GetFramesPerSecond()) +
        " " + std::to_string(s->GetSelectionStart()) + "-" + std::to_string(s->GetSelectionEnd()) + " " +
        std::to_string(s->GetNumOfRepeats()) + " " + std::to_string(s->GetGlobalTransform().GetPosition().z);
    for (const Ptr<Sequencer::Track>& track : s->GetTracks())
    {
        // A trailing "m" marks a muted track, as it does for bars below, so a lost mute flag
        // changes the text.
        text += " | " + std::to_string(track->GetId()) + (track->IsMuted() ? "m" : "") + " childs " + std::to_string(track->GetChilds().Size());
        // Only bars that were really created are listed, so a skipped one shows by its absence.
        for (int i = 0; i < track->GetNumTrackBars(); i++)
        {
            const Sequencer::TrackBar* bar = track->GetTrackBarAt(i).get();
            text += std::string(" ") + bar->GetName().Get() + " " + std::to_string(bar->GetStartFrame()) + "-" + std::to_string(bar->GetEndFrame()) +
                (bar->IsMuted() ? "m " : " ") + bar->GetGuid().AsString().Get();
        }
    }
    return text;
}

// Reads one document by two routes, through the file written by WriteSequence and directly as
// text, and expects the same sequence from both.
TEST_F(SequencerDocumentTest, BinaryAndTextDocumentsGiveEqualSequences)
{
    this->WriteSequence("intro", Document);
    Ptr<TrackSequencer> fromFile = TrackSequencer::Create();
    ASSERT_TRUE(fromFile->SetupFromFile("intro"));
    EXPECT_STREQ(fromFile->GetName().Get(), "intro");

    Ptr<TrackSequencer> fromText = TrackSequencer::Create();
    nStream stream;
    ASSERT_TRUE(stream.OpenFromString(Document));
    ASSERT_TRUE(fromText->Parse(stream));
    stream.Close(true);

    // Equality alone would also hold if both routes lost the same data, hence the literal
    // comparison that follows.
    EXPECT_EQ(Describe(fromFile.get()), Describe(fromText.get()));
    // "4;;5" counts as 2 childs because the empty entry is dropped, and the z of position "1,2,3"
    // prints as 3.000000. The second bar has no guid and shows the null one; the "Unknown" bar is
    // missing.
    EXPECT_EQ(Describe(fromFile.get()),
        "0 120 30 10-90 2 3.000000 | 3 childs 2 first 0-40 0f8fad5b-d9cb-469f-a165-70867728950e"
        " | 4m childs 0 second 5-60m 00000000-0000-0000-0000-000000000000");
    fromFile->Clear();
    fromText->Clear();
}

// The document says isCutscene, yet the manager's editor sequence must keep its own type when it
// parses it.
TEST_F(SequencerDocumentTest, EditorSequenceStaysEditorForACutsceneDocument)
{
    const Ptr<TrackSequencer>& editor = this->sequencerManager->GetEditorSequencer();
    nStream stream;
    ASSERT_TRUE(stream.OpenFromString(Document));
    ASSERT_TRUE(editor->Parse(stream));
    EXPECT_EQ(editor->GetType(), TrackSequencer::EDITOR);
    // The same playLength of 120 gives 120 in a plain sequence and 121 here, since the editor
    // sequence holds one frame more.
    EXPECT_EQ(editor->GetPlayLength(), 121);
}

// One way for SetupFromFile to fail, together with the message expected for it.
struct LoadFailure
{
    const char* name;
    // Null means that no file is written at all, which is how the missing file is produced.
    const char* content;
    // Matched as a part of the captured prints, so other output around it does no harm.
    const char* printed;
};

// The parent is an ordinary fixture, so the parameter access that TEST_P needs is mixed in through
// WithParamInterface.
class SequencerLoadFailureTest : public SequencerDocumentTest, public testing::WithParamInterface<LoadFailure> {};

TEST_P(SequencerLoadFailureTest, PrintsWhyAndReadsNothing)
{
    const LoadFailure& c = GetParam();
    // Only cases with content write a file; the name is then looked up in the same way for all of
    // them.
    if (c.content)
    {
        this->WriteSequence(c.name, c.content);
    }
    Ptr<TrackSequencer> sequencer = TrackSequencer::Create();
    EXPECT_FALSE(sequencer->SetupFromFile(c.name));
    // A false result has to leave the sequence as if nothing had been read: not set up and without
    // tracks, even where the failure came from a bar deep in the document.
    EXPECT_FALSE(sequencer->IsSetup());
    EXPECT_TRUE(sequencer->GetTracks().IsEmpty());
    EXPECT_TRUE(this->prints->Contains(c.printed)) << this->prints->Text();
}

// The failures come at successive depths: no file, wrong root, a bar without a type, then bars
// whose resource is refused. A missing type is an error, whereas an unknown type is merely
// skipped. In the last case "nobody/base/wave" is looked up by its first part, as
// 'characters/nobody'.
INSTANTIATE_TEST_SUITE_P(Cases, SequencerLoadFailureTest, testing::Values(
    LoadFailure{ "missing", nullptr, "Sequence file not found:export:sequences/missing.bxml" },
    LoadFailure{ "wrongroot", "<Sequence/>", "SequencerProperty::SetupFromFile): not a valid track sequencer file!" },
    LoadFailure{ "badbar", "<TrackEditor><TrackList><Track id=\"1\"><TrackBar name=\"x\"/></Track></TrackList></TrackEditor>",
        "attribute 'type' doesn't exist on node 'TrackBar'" },
    // resource names, which a remote tool may send too, that leave the data folders or name nothing
    LoadFailure{ "outsidegraphics", "<TrackEditor><TrackList><Track id=\"1\"><TrackBar type=\"GraphicsObjectTrackBar\" "
        "startFrame=\"0\" endFrame=\"9\"><Attribute name=\"graphicsname\" value=\"test/../../outside\"/></TrackBar>"
        "</Track></TrackList></TrackEditor>", "no graphics resource 'test/../../outside'; the track bar is refused" },
    LoadFailure{ "missingcharacter", "<TrackEditor><TrackList><Track id=\"1\"><TrackBar type=\"CharacterTrackBar\" "
        "startFrame=\"0\" endFrame=\"9\"><Attribute name=\"characterobject\" value=\"nobody/base/wave\"/></TrackBar>"
        "</Track></TrackList></TrackEditor>", "no graphics resource 'characters/nobody'; the track bar is refused" }));
} // namespace

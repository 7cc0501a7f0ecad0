//------------------------------------------------------------------------------
//  tests/framework/sequencer/editorcommandstest.cc
//
//  The track editor's commands for the editor sequence and the camera key
//  request, sent by a tool through the remote server of an editing host.
//------------------------------------------------------------------------------
#include "editmodehost.h"
#include "graphics/cameraentity.h"
#include "leveleditor/animationpath/animpatheditor.h"

#include <cstdio>
#include <cstring>

namespace
{
using namespace SequencerTest;
using Sequencer::TrackSequencer;

// Sends the text commands of a track editor tool to an editing host and checks both the reply and
// the state left behind. SetUp loads one graphics bar and one camera bar under fixed guids, by
// which selections and key messages name them. An "<ok>" alone does not prove an effect, so the
// tests read the state back from the manager and the editor sequence. Commands that send data
// answer with it first and with "<ok>" as a second message, fetched by tool.Next().
class EditorCommandsTest : public EditModeHost
{
protected:
    // The node is made before the document whose graphics bar names test/obj, and the sequence
    // pointer is fetched last, once the tracks are loaded.
    void SetUp() override
    {
        EditModeHost::SetUp();
        this->Node("obj");
        this->LoadEditor(DocOf(TrackOf(0, BarOf("GraphicsObjectTrackBar", 0, 40, AttrOf("graphicsname", "test/obj"),
                                                std::string("guid=\"") + ObjGuid + "\"")) +
                                   TrackOf(1, BarOf("CameraTrackBar", 0, 40, "", std::string("guid=\"") + CamGuid + "\"")),
                               Rate(25, 50)));
        this->editor = this->sequencerManager->GetEditorSequencer().get();
    }

    /// the reply to a "sequencercommand" line
    std::string Sequencer(const std::string& arguments)
    {
        return this->Command("sequencercommand " + arguments);
    }

    TrackSequencer* editor = nullptr;
};

// Outside edit mode play and iskeyall answer "<ok>" but change nothing. The steps after
// EnterEditMode build on each other, so their order matters.
TEST_F(EditorCommandsTest, SequencerCommandsActOnlyInTheActiveEditMode)
{
    EXPECT_EQ(this->Sequencer("command=play repeat=true"), "<ok>");
    EXPECT_EQ(this->editor->GetPlayState(), TrackSequencer::Stopped);
    EXPECT_EQ(this->Sequencer("command=iskeyall isKeyAll=true"), "<ok>");
    EXPECT_FALSE(this->sequencerManager->GetKeyAll());

    this->EnterEditMode();
    EXPECT_EQ(this->Sequencer("command=play repeat=true"), "<ok>");
    EXPECT_EQ(this->editor->GetPlayState(), TrackSequencer::Playing);
    EXPECT_TRUE(this->editor->GetRepeat());
    EXPECT_EQ(this->Sequencer("command=pause"), "<ok>");
    EXPECT_EQ(this->editor->GetPlayState(), TrackSequencer::Paused);
    EXPECT_EQ(this->Sequencer("command=goto frame=7"), "<ok>");
    EXPECT_FLOAT_EQ(this->editor->GetPlaybackPosition(), 7.0f);
    // Stop takes the paused sequence from frame 7 back to 0 but leaves it Paused; Stopped is the
    // state before the first play.
    EXPECT_EQ(this->Sequencer("command=stop"), "<ok>");
    EXPECT_EQ(this->editor->GetPlayState(), TrackSequencer::Paused);
    EXPECT_FLOAT_EQ(this->editor->GetPlaybackPosition(), 0.0f);
    EXPECT_EQ(this->editor->GetRepeatCounter(), 1);

    // The list starts with an empty entry and has another between the guids. Both are skipped
    // instead of failing the command.
    const std::string ids = std::string("command=settrackbarselection ids=;") + ObjGuid + ";;" + CamGuid;
    EXPECT_EQ(this->Sequencer(ids), "<ok>");
    EXPECT_TRUE(this->sequencerManager->IsTrackBarSelected(nGuid::FromString(ObjGuid)));
    EXPECT_TRUE(this->sequencerManager->IsTrackBarSelected(nGuid::FromString(CamGuid)));
    EXPECT_EQ(this->Sequencer("command=setcameramode mode=Local"), "<ok>");
    EXPECT_EQ(this->sequencerManager->GetCameraMode(), 1);
    EXPECT_EQ(this->Sequencer("command=iskeyall isKeyAll=true"), "<ok>");
    EXPECT_TRUE(this->sequencerManager->GetKeyAll());
    EXPECT_EQ(this->Sequencer("command=animpatheditorenabled animPathEditorEnabled=true"), "<ok>");
    EXPECT_TRUE(this->sequencerManager->GetAnimPathEditor()->enabled);
    EXPECT_EQ(this->Sequencer("command=updateanim guid=0f8fad5b-d9cb-469f-a165-70867728950e"), "<ok>");

    // the keys of the selected bars; the camera bar's key comes from the graphics camera
    const std::string keys = this->Sequencer("command=insertkey keyAll=false");
    EXPECT_NE(keys.find(std::string("trackBarGUID=\"") + ObjGuid), std::string::npos) << keys;
    EXPECT_NE(keys.find(std::string("trackBarGUID=\"") + CamGuid), std::string::npos) << keys;
    // Left unread, this second message would still be waiting when quit looks for its reply.
    EXPECT_EQ(this->tool.Next(), "<ok>");

    // Quit empties the sequence, so checks that need the bars come before it.
    EXPECT_EQ(this->Sequencer("command=quit"), "<ok>");
    EXPECT_TRUE(this->editor->GetTracks().IsEmpty());
}

TEST_F(EditorCommandsTest, AdoptingTheCameraKeysAStaticCameraKeyOfTheFirstSelectedCameraBar)
{
    this->EnterEditMode();
    matrix44 view;
    view.Translate(vector3(1.0f, 2.0f, 3.0f));
    this->camera->SetTransform(view);
    // With only the graphics bar selected no key is sent, and "<ok>" is the first reply.
    this->Sequencer(std::string("command=settrackbarselection ids=") + ObjGuid);
    EXPECT_EQ(this->Sequencer("command=adoptcameratransform"), "<ok>") << "the first bar is no camera bar";

    this->Sequencer(std::string("command=settrackbarselection ids=") + CamGuid);
    // The message includes a closing zero byte. It is added as a one-character string, since
    // appending the literal "\0" would add nothing.
    EXPECT_EQ(this->Sequencer("command=adoptcameratransform"),
              TransformKeysText(KeyText(CamGuid, "1.000000,2.000000,3.000000", "0.000000,0.000000,0.000000",
                                        "1.000000,1.000000,1.000000", "0.000000", true)) +
                  std::string(1, '\0'));
    EXPECT_EQ(this->tool.Next(), "<ok>");
}

TEST_F(EditorCommandsTest, HostileSequencerCommandsFailWithNothingChanged)
{
    // Outside edit mode even valid commands change nothing, so the unchanged state checked below
    // would prove little.
    this->EnterEditMode();
    this->Sequencer(std::string("command=settrackbarselection ids=") + ObjGuid);
    // Covers a missing command word, missing arguments, and unreadable ones such as maybe or 2 for
    // a boolean.
    const char* const lines[] = {
        "",
        "command=play",
        "command=play repeat=maybe",
        "command=goto",
        "command=settrackbarselection ids=nonsense",
        "command=settrackbarselection",
        "command=setcameramode mode=Orbit",
        "command=insertkey",
        "command=iskeyall isKeyAll=2",
    };
    for (const char* line : lines)
    {
        EXPECT_EQ(this->Sequencer(line), "<failed>") << line;
    }
    EXPECT_TRUE(this->prints->Contains("Not a valid camera mode."));
    EXPECT_EQ(this->editor->GetPlayState(), TrackSequencer::Stopped);
    // A failed settrackbarselection keeps the earlier selection instead of clearing it.
    EXPECT_TRUE(this->sequencerManager->IsTrackBarSelected(nGuid::FromString(ObjGuid)));
    EXPECT_EQ(this->sequencerManager->GetCameraMode(), 0);
    EXPECT_FALSE(this->sequencerManager->GetKeyAll());
    EXPECT_EQ(this->Sequencer("command=rewindall"), "<ok>") << "an unknown command word does nothing";
}

// Needs no EnterEditMode: this request is answered with data outside edit mode too.
TEST_F(EditorCommandsTest, TheCameraKeyRequestSendsTheCameraPlacementToTheTool)
{
    struct Case
    {
        matrix44 transform;
        const char* position;
        const char* rotationX;
    };
    matrix44 turnedX;
    turnedX.RotateX(0.5f);
    // The same 0.5 around +x is reported as 0.500000 after RotateX but as -0.500000 after
    // RotateAxis, so the two turn in opposite senses.
    matrix44 turnedAxis;
    turnedAxis.RotateAxis(vector3(1.0f, 0.0f, 0.0f), 0.5f);
    const Case cases[] = {
        { matrix44(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1), "1.000000,2.000000,3.000000", nullptr },
        { turnedX, "0.000000,0.000000,0.000000", "0.500000" },
        { turnedAxis, "0.000000,0.000000,0.000000", "-0.500000" },
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor><Command handlerClassName=\"SetCameraKeyHandler\" "
                             "position=\"";
    for (const Case& c : cases)
    {
        this->camera->SetTransform(c.transform);
        std::string message = this->Command("setcamkeyrequest");
        ASSERT_FALSE(message.empty());
        // The closing zero byte is part of the message and has to come off before the XML check.
        EXPECT_EQ(message.back(), '\0');
        message.pop_back();
        EXPECT_TRUE(WellFormed(message)) << message;
        EXPECT_EQ(message.compare(0, head.size() + strlen(c.position), head + c.position), 0) << message;
        float x = 1.0f, y = 1.0f, z = 1.0f;
        const size_t at = message.find("rotation=\"");
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(sscanf(message.c_str() + at, "rotation=\"%f,%f,%f\"", &x, &y, &z), 3) << message;
        if (c.rotationX)
        {
            // Ten characters skip the text rotation=" to reach the x number. Comparing the comma
            // too keeps 0.500000 from matching the start of a longer number.
            EXPECT_EQ(message.compare(at + 10, strlen(c.rotationX) + 1, std::string(c.rotationX) + ","), 0) << message;
        }
        // Compared as numbers, so a text of -0.000000 passes as well.
        EXPECT_EQ(y, 0.0f);
        EXPECT_EQ(z, 0.0f);
        EXPECT_EQ(this->tool.Next(), "<ok>");
    }
}
} // namespace

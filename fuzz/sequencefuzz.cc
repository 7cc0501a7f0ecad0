//------------------------------------------------------------------------------
//  sequencefuzz.cc
//
//  Sequence documents as the remote control server passes them on. The
//  input is the text of an XML command; as the server does, the harness
//  reads it into an XML stream (a text that is no XML or nests too deeply
//  is refused unparsed), requires the root "Command" with a name and hands
//  the stream to the XML command handler the open server registered under
//  that name: "createsequence" loads its "TrackEditor" document into the
//  editor sequence, "updatedsequencedata" applies its "UpdatedData" to the
//  editor sequence, which every input finds holding the same three bars.
//  Then the editor sequence is shown at a few frames. The world is the
//  sequencer tests' track bar world (graphics, physics and audio servers,
//  the editor dummies, the cutscene camera, the scene resource "test/obj").
//  No document a tool sends may end the program: every abort is a defect.
//------------------------------------------------------------------------------
#include "foundation/net/nettestutil.h"
#include "remote/remoteserver.h"
#include "remote/xmlcommandhandler.h"
#include "trackbarworld.h"
#include "xml/nstream.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
/// the editor sequence every input starts from: three bars of the scene resource on one track
const char* const EditorSequence =
    "<TrackEditor><GlobalParameter playLength=\"40\" fps=\"25\"/><TrackList><Track id=\"0\">"
    "<TrackBar type=\"GraphicsObjectTrackBar\" startFrame=\"0\" endFrame=\"10\" "
    "guid=\"0f8fad5b-d9cb-469f-a165-70867728950e\"><Attribute name=\"graphicsname\" value=\"test/obj\"/></TrackBar>"
    "<TrackBar type=\"GraphicsObjectTrackBar\" startFrame=\"11\" endFrame=\"20\" "
    "guid=\"7c9e6679-7425-40de-944b-e07fc1f90ae7\"><Attribute name=\"graphicsname\" value=\"test/obj\"/></TrackBar>"
    "<TrackBar type=\"CameraTrackBar\" startFrame=\"21\" endFrame=\"30\" "
    "guid=\"16fd2706-8baf-433b-82eb-8c7fada847da\"/>"
    "</Track></TrackList></TrackEditor>";

/// the frames the editor sequence is shown at after each command
const float Frames[] = { 0.0f, 5.0f, 15.0f, 25.0f, 100.0f };

/// the sequencer tests' track bar world with an open remote server, opened once for the process
class SequenceWorld : public SequencerTest::TrackBarWorld
{
public:
    /// the world and the server; false when the server cannot listen
    bool Open()
    {
        this->SetUp();
        this->Node("obj");
        this->server = Remote::RemoteServer::Create();
        this->server->SetPort(NetTest::FindFreePort());
        return this->server->Open();
    }
    /// the server and the world closed
    void Close()
    {
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
        this->server = nullptr;
        this->TearDown();
    }
    /// the editor sequence of the three bars, fresh captured prints
    void Reset()
    {
        this->prints = std::make_unique<PrintCapture>();
        this->sequencerManager->CloseEditorSequence();
        nStream stream;
        if (stream.OpenFromString(EditorSequence))
        {
            this->sequencerManager->LoadEditorSequence(stream);
            stream.Close(true);
        }
    }
    /// handle a text as the server handles an XML command
    void Command(const nString& text)
    {
        nStream xml;
        if (!xml.OpenFromString(text))
        {
            return;
        }
        if (xml.HasCurrentNode() && (nString("Command") == xml.GetCurrentNodeName()) && xml.HasAttr("name") &&
            xml.GetString("name").IsValid())
        {
            Ptr<Remote::XmlCommandHandler> handler;
            if (this->server->GetXmlCommandHandlers().Find(xml.GetString("name"), handler))
            {
                handler->HandleCommand(xml);
            }
        }
        xml.Close(true);
    }
    /// show the editor sequence at the frames
    void Show()
    {
        const Ptr<Sequencer::TrackSequencer>& editor = this->sequencerManager->GetEditorSequencer();
        for (float frame : Frames)
        {
            editor->SetPlaybackPosition(frame);
            UpdateTracks(editor, frame);
        }
    }

private:
    void TestBody() override
    {
    }

    Ptr<Remote::RemoteServer> server;
};

SequenceWorld* TheWorld = nullptr;

/// close the world before the statics it uses are destroyed
void
CloseWorld()
{
    TheWorld->Close();
    delete TheWorld;
    TheWorld = nullptr;
}

/// the world opened, or null when the server cannot listen
SequenceWorld*
OpenWorld()
{
    TheWorld = new SequenceWorld;
    const bool listening = TheWorld->Open();
    std::atexit(CloseWorld);
    if (!listening)
    {
        fprintf(stderr, "sequencefuzz: the remote server cannot listen\n");
        return nullptr;
    }
    return TheWorld;
}

/// the world, opened on first use; null when it does not open
SequenceWorld*
World()
{
    static SequenceWorld* const world = OpenWorld();
    return world;
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SequenceWorld* world = World();
    if (nullptr == world)
    {
        return 0;
    }
    world->Reset();
    // the server reads a message up to its first zero byte
    nString text;
    text.Set((const char*)data, (int)strnlen((const char*)data, size));
    world->Command(text);
    world->Show();
    return 0;
}

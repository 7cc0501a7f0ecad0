//------------------------------------------------------------------------------
//  tests/framework/sequencer/editmodehost.cc
//------------------------------------------------------------------------------
#include "editmodehost.h"
#include "input2/inputserver.h"
#include "support/remotetool.h"
#include "xml/nstream.h"

namespace SequencerTest
{
namespace
{
// The text builders below append one Command element and the closing TrackEditor tag to this.
// Tests compare whole strings, so a changed space here or in a builder makes them fail.
const char* const Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor>";
/// the text the host sends itself to mark the end of a frame's messages
const char* const Marker = "<Marker/>";
} // namespace

void
EditModeHost::SetUp()
{
    TrackBarWorld::SetUp();
    ASSERT_TRUE(OpenServerWithTool(this->server, this->tool));
}

void
EditModeHost::TearDown()
{
    // A test may end while still editing. The mode is then left with the same keys as a user would
    // press: releasing E starts the leaving and releasing Control ends it, while the managers
    // still exist.
    if (this->sequencerManager->IsEditModeActive())
    {
        using Input2::InputEvent;
        this->Frame({ KeyEvent(InputEvent::KeyDown, Input2::Key::Control), KeyEvent(InputEvent::KeyDown, Input2::Key::E_Key),
                      KeyEvent(InputEvent::KeyUp, Input2::Key::E_Key) });
        this->Frame({ KeyEvent(InputEvent::KeyUp, Input2::Key::Control) });
    }
    // A test may have closed the server itself to see what happens without one.
    if (this->server->IsOpen())
    {
        this->server->Close();
    }
    this->server = nullptr;
    TrackBarWorld::TearDown();
}

// The order matters: events are put between BeginFrame and EndFrame so that the edit mode step can
// still see them, and the server handles the tool's commands first, so their effects are in place
// for that step.
void
EditModeHost::Frame(const std::vector<Input2::InputEvent>& events)
{
    this->inputServer->BeginFrame();
    for (const Input2::InputEvent& event : events)
    {
        this->inputServer->PutEvent(event);
    }
    if (this->server->IsOpen())
    {
        this->server->OnFrame();
    }
    this->sequencerManager->UpdateEditMode();
    this->inputServer->EndFrame();
}

// Each inner list is one frame. An empty one is a frame without input, which lets a pending change
// of state happen.
void
EditModeHost::Run(const std::vector<std::vector<Input2::InputEvent>>& frames)
{
    for (const std::vector<Input2::InputEvent>& events : frames)
    {
        this->Frame(events);
    }
}

Input2::InputEvent
KeyEvent(Input2::InputEvent::Type type, Input2::Key::Code key)
{
    Input2::InputEvent event;
    event.SetType(type);
    event.SetKey(key);
    return event;
}

Input2::InputEvent
ButtonEvent(Input2::InputEvent::Type type, Input2::MouseButton::Code button)
{
    Input2::InputEvent event;
    event.SetType(type);
    event.SetButton(button);
    return event;
}

Input2::InputEvent
MotionEvent(const vector2& distance)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::MouseMotion);
    // The distance travels in the event's absolute position field, which motion events use for
    // their movement.
    event.SetAbsMousePos(distance);
    return event;
}

void
EditModeHost::EnterEditMode()
{
    using Input2::InputEvent;
    // E goes up in a frame of its own and Control in a third, as the mode enters on the first
    // release and becomes active on the second.
    this->Frame({ KeyEvent(InputEvent::KeyDown, Input2::Key::Control), KeyEvent(InputEvent::KeyDown, Input2::Key::E_Key) });
    this->Frame({ KeyEvent(InputEvent::KeyUp, Input2::Key::E_Key) });
    this->Frame({ KeyEvent(InputEvent::KeyUp, Input2::Key::Control) });
    ASSERT_TRUE(this->sequencerManager->IsEditModeActive());
}

void
EditModeHost::LoadEditor(const std::string& xml)
{
    nStream stream;
    ASSERT_TRUE(stream.OpenFromString(xml.c_str()));
    EXPECT_TRUE(this->sequencerManager->LoadEditorSequence(stream)) << xml;
    stream.Close(true);
}

// The marker goes out behind whatever was sent before, so reading up to it collects exactly the
// earlier messages, and an empty result needs no waiting for a timeout. The server must be open.
std::vector<std::string>
EditModeHost::Messages()
{
    this->server->SendCommand(Marker);
    std::vector<std::string> messages;
    for (std::string payload = this->tool.Next(); !payload.empty(); payload = this->tool.Next())
    {
        EXPECT_EQ(payload.back(), '\0');
        // The closing zero is taken off so that callers can compare with plain strings. The loop
        // condition has ruled out an empty payload.
        payload.pop_back();
        if (payload == Marker)
        {
            return messages;
        }
        EXPECT_TRUE(WellFormed(payload)) << payload;
        messages.push_back(payload);
    }
    // An empty payload ended the loop before the marker was seen. The test fails, but what was
    // read is still returned.
    ADD_FAILURE() << "the marker did not arrive";
    return messages;
}

// This steps the server alone and not the edit mode. It gives up after 500 rounds with an empty
// string, and a reply is returned as it was read, without the check and removal of the closing
// zero that Messages does.
std::string
EditModeHost::Command(const std::string& text)
{
    EXPECT_TRUE(this->tool.Send(text));
    for (int i = 0; i < 500; i++)
    {
        this->server->OnFrame();
        const std::string reply = this->tool.Next(10);
        if (!reply.empty())
        {
            return reply;
        }
    }
    return std::string();
}

std::string
PlaybackText(const char* playback)
{
    return std::string(Head) + "<Command handlerClassName=\"PlaybackHandler\" playback=\"" + playback + "\" /></TrackEditor>";
}

std::string
TrackEditText(const char* edit)
{
    return std::string(Head) + "<Command handlerClassName=\"TrackEditHandler\" trackedit=\"" + edit + "\" /></TrackEditor>";
}

std::string
CameraModeText(const char* mode)
{
    // The space after "mode=" belongs to the expected text, as does the missing one before the
    // closing slash.
    return std::string(Head) + "<Command handlerClassName=\"CorrindelRequestHandler\" request=\"changecameramode\" mode= \"" + mode +
        "\"/></TrackEditor>";
}

std::string
TransformKeysText(const std::string& keys)
{
    return std::string(Head) + "<Command handlerClassName=\"SetTransformKeyHandler\">" + keys + "</Command></TrackEditor>";
}

// Numbers are passed as text so that a test states their exact formatting. The space at the end
// lets several elements be joined into one SetTransformKeyHandler document.
std::string
KeyText(const char* guid, const char* position, const char* rotation, const char* scale, const char* frame, bool staticValue)
{
    return std::string("<TransformKey trackBarGUID=\"") + guid + "\" position=\"" + position + "\" rotation=\"" + rotation +
        "\" scale=\"" + scale + "\" frame=\"" + frame + "\" staticValue=\"" + (staticValue ? "true" : "false") + "\"/> ";
}
} // namespace SequencerTest

#pragma once
//------------------------------------------------------------------------------
//  The track bar world as a track editor's host: a remote server open on a
//  free loopback port with a connected tool, and frames that deliver input
//  events, let the server handle the tool's commands and step the
//  sequencer manager's edit mode.
//------------------------------------------------------------------------------
#include "remote/remoteserver.h"
#include "support/toolclient.h"
#include "trackbarworld.h"

#include <string>
#include <vector>

namespace SequencerTest
{
class EditModeHost : public TrackBarWorld
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// one host frame: the events, the server's commands, the edit mode step
    void Frame(const std::vector<Input2::InputEvent>& events);
    /// host frames of events
    void Run(const std::vector<std::vector<Input2::InputEvent>>& frames);
    /// hold Control, press and release E, let go of Control: Off to Entering to Active
    void EnterEditMode();
    /// read a track-editor document into the manager's editor sequence
    void LoadEditor(const std::string& xml);
    /// the messages sent to the tool since the last call, each checked to end in a zero and to be well-formed
    std::vector<std::string> Messages();
    /// send a command line or document and run frames until the tool reads something: the first message
    std::string Command(const std::string& text);

    Ptr<Remote::RemoteServer> server;
    ToolClient tool;
};

/// a key going down or up
Input2::InputEvent KeyEvent(Input2::InputEvent::Type type, Input2::Key::Code key);
/// a mouse button going down or up
Input2::InputEvent ButtonEvent(Input2::InputEvent::Type type, Input2::MouseButton::Code button);
/// a mouse motion by a distance
Input2::InputEvent MotionEvent(const vector2& distance);
/// a PlaybackHandler document
std::string PlaybackText(const char* playback);
/// a TrackEditHandler document
std::string TrackEditText(const char* edit);
/// a camera mode document
std::string CameraModeText(const char* mode);
/// a SetTransformKeyHandler document of key elements
std::string TransformKeysText(const std::string& keys);
/// a TransformKey element
std::string KeyText(const char* guid, const char* position, const char* rotation, const char* scale, const char* frame,
                    bool staticValue);

/// the GUIDs of the graphics object and the camera the edit mode documents name
inline constexpr const char* ObjGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* CamGuid = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
} // namespace SequencerTest

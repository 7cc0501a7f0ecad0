#pragma once
//------------------------------------------------------------------------------
//  Camera, state, picking, ambience and sequencer messages.
//
//  Each class has its own Id and type record (parent Message::Msg) and
//  public fields with one setter and one getter each; the sender creates
//  it, sends it through an entity's dispatcher and reads the answers in
//  place. The classes are implemented in message/messageclasses.cc.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "message/msg.h"
#include "scene/nscenenode.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Message
{
/// turns a camera about its target
class CameraOrbit : public Message::Msg
{
    FrameworkDeclareClass(CameraOrbit);
    MessageDeclareId();

public:
    void SetHorizontal(float v) { this->horizontal = v; }
    float GetHorizontal() const { return this->horizontal; }
    void SetVertical(float v) { this->vertical = v; }
    float GetVertical() const { return this->vertical; }

    float horizontal = 0.0f;
    float vertical = 0.0f;
};

/// puts a camera back to its default view
class CameraReset : public Message::Msg
{
    FrameworkDeclareClass(CameraReset);
    MessageDeclareId();
};

/// changes a camera's distance
class CameraDistance : public Message::Msg
{
    FrameworkDeclareClass(CameraDistance);
    MessageDeclareId();

public:
    void SetDistanceChange(float v) { this->distanceChange = v; }
    float GetDistanceChange() const { return this->distanceChange; }

    float distanceChange = 0.0f;
};

/// plays (0), pauses (1) or rewinds (2) the cutscene
class CutsceneControl : public Message::Msg
{
    FrameworkDeclareClass(CutsceneControl);
    MessageDeclareId();

public:
    void SetCommand(int32_t v) { this->command = v; }
    int32_t GetCommand() const { return this->command; }

    int32_t command = 0;
};

/// tells the state-dependent properties the new state
class InternalSwitchActiveState : public Message::Msg
{
    FrameworkDeclareClass(InternalSwitchActiveState);
    MessageDeclareId();

public:
    void SetStateName(const nString& v) { this->stateName = v; }
    const nString& GetStateName() const { return this->stateName; }

    nString stateName;
};

/// asks for the active state
class GetActiveState : public Message::Msg
{
    FrameworkDeclareClass(GetActiveState);
    MessageDeclareId();

public:
    void SetStateName(const nString& v) { this->stateName = v; }
    const nString& GetStateName() const { return this->stateName; }

    nString stateName;
};

/// asks to switch to a state
class SwitchActiveState : public Message::Msg
{
    FrameworkDeclareClass(SwitchActiveState);
    MessageDeclareId();

public:
    void SetStateName(const nString& v) { this->stateName = v; }
    const nString& GetStateName() const { return this->stateName; }

    nString stateName;
};

/// gives the state property its states
class ConfigureStates : public Message::Msg
{
    FrameworkDeclareClass(ConfigureStates);
    MessageDeclareId();

public:
    void SetStateNodes(const Util::Array<nRef<nSceneNode>>& v) { this->stateNodes = v; }
    const Util::Array<nRef<nSceneNode>>& GetStateNodes() const { return this->stateNodes; }

    Util::Array<nRef<nSceneNode>> stateNodes{0, 8};
};

/// asks whether a state exists
class ContainsState : public Message::Msg
{
    FrameworkDeclareClass(ContainsState);
    MessageDeclareId();

public:
    void SetStateName(const nString& v) { this->stateName = v; }
    const nString& GetStateName() const { return this->stateName; }
    void SetContains(bool v) { this->contains = v; }
    bool GetContains() const { return this->contains; }

    nString stateName;
    bool contains = false;
};

/// switches the ambience bubble
class EnableAmbienceBubble : public Message::Msg
{
    FrameworkDeclareClass(EnableAmbienceBubble);
    MessageDeclareId();

public:
    void SetEnable(bool v) { this->enable = v; }
    bool GetEnable() const { return this->enable; }

    bool enable = false;
};

/// starts picking an entity with the mouse
class BeginPicking : public Message::Msg
{
    FrameworkDeclareClass(BeginPicking);
    MessageDeclareId();

public:
    void SetRayStart(const vector3& v) { this->rayStart = v; }
    const vector3& GetRayStart() const { return this->rayStart; }
    void SetRayVector(const vector3& v) { this->rayVector = v; }
    const vector3& GetRayVector() const { return this->rayVector; }

    vector3 rayStart;
    vector3 rayVector;
};

/// ends the picking
class EndPicking : public Message::Msg
{
    FrameworkDeclareClass(EndPicking);
    MessageDeclareId();
};

/// plays the entity's sequence
class SequencerPlay : public Message::Msg
{
    FrameworkDeclareClass(SequencerPlay);
    MessageDeclareId();
};

/// stops the sequence
class SequencerStop : public Message::Msg
{
    FrameworkDeclareClass(SequencerStop);
    MessageDeclareId();
};

/// asks whether the sequence plays
class SequencerIsPlaying : public Message::Msg
{
    FrameworkDeclareClass(SequencerIsPlaying);
    MessageDeclareId();

public:
    void SetIsPlaying(bool v) { this->isPlaying = v; }
    bool GetIsPlaying() const { return this->isPlaying; }

    bool isPlaying = false;
};

/// asks whether the sequence has ended
class SequencerHasEnded : public Message::Msg
{
    FrameworkDeclareClass(SequencerHasEnded);
    MessageDeclareId();

public:
    void SetHasEnded(bool v) { this->hasEnded = v; }
    bool GetHasEnded() const { return this->hasEnded; }

    bool hasEnded = false;
};

/// aborts the sequence
class SequencerAbort : public Message::Msg
{
    FrameworkDeclareClass(SequencerAbort);
    MessageDeclareId();
};

/// ends a waiting sequence
class EndWaitingSequence : public Message::Msg
{
    FrameworkDeclareClass(EndWaitingSequence);
    MessageDeclareId();
};

/// gives the sequencer camera a status value
class SequencerStatus : public Message::Msg
{
    FrameworkDeclareClass(SequencerStatus);
    MessageDeclareId();

public:
    void SetStatus(int32_t v);
    int32_t GetStatus() const;

    int32_t status = 0;
};

/// the mouse state for the sequencer camera
class MayaCameraInputState : public Message::Msg
{
    FrameworkDeclareClass(MayaCameraInputState);
    MessageDeclareId();

public:
    void SetReset(bool v) { this->reset = v; }
    bool GetReset() const { return this->reset; }
    void SetPan(bool v) { this->pan = v; }
    bool GetPan() const { return this->pan; }
    void SetZoom(bool v) { this->zoom = v; }
    bool GetZoom() const { return this->zoom; }
    void SetOrbit(bool v) { this->orbit = v; }
    bool GetOrbit() const { return this->orbit; }
    void SetZoomIn(bool v) { this->zoomIn = v; }
    bool GetZoomIn() const { return this->zoomIn; }
    void SetZoomOut(bool v) { this->zoomOut = v; }
    bool GetZoomOut() const { return this->zoomOut; }
    void SetToggleMode(bool v) { this->toggleMode = v; }
    bool GetToggleMode() const { return this->toggleMode; }
    void SetMouseMovementX(float v) { this->mouseMovementX = v; }
    float GetMouseMovementX() const { return this->mouseMovementX; }
    void SetMouseMovementY(float v) { this->mouseMovementY = v; }
    float GetMouseMovementY() const { return this->mouseMovementY; }

    bool reset = false;
    bool pan = false;
    bool zoom = false;
    bool orbit = false;
    bool zoomIn = false;
    bool zoomOut = false;
    bool toggleMode = false;
    float mouseMovementX = 0.0f;
    float mouseMovementY = 0.0f;
};

/// places the sequencer camera
class UpdateCameraTransform : public Message::Msg
{
    FrameworkDeclareClass(UpdateCameraTransform);
    MessageDeclareId();

public:
    void SetPosition(const vector3& v) { this->position = v; }
    const vector3& GetPosition() const { return this->position; }
    void SetTransform(const matrix44& v) { this->transform = v; }
    const matrix44& GetTransform() const { return this->transform; }

    vector3 position;
    matrix44 transform;
};

/// a new viewer distance for the sequencer camera; -1 for none
class SetMayaCameraViewerDistance : public Message::Msg
{
    FrameworkDeclareClass(SetMayaCameraViewerDistance);
    MessageDeclareId();

public:
    void SetDistance(float v) { this->distance = v; }
    float GetDistance() const { return this->distance; }

    float distance = -1.0f;
};

/// sets the current camera's field of view (degrees)
class SetCameraAngleOfView : public Message::Msg
{
    FrameworkDeclareClass(SetCameraAngleOfView);
    MessageDeclareId();

public:
    void SetAngleOfView(float v) { this->angleOfView = v; }
    float GetAngleOfView() const { return this->angleOfView; }

    float angleOfView = 0.0f;
};

} // namespace Message

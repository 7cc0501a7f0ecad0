#pragma once
//------------------------------------------------------------------------------
//  Properties::SequencerCameraProperty
//
//  The camera of sequences: it follows its entity, or, while the sequence
//  editor steers it, an orbit-pan-zoom control. It sets the camera's angle
//  of view (authored for 4:3, kept horizontally on wider displays) and moves
//  the audio listener with the camera.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"
#include "tools/nmayacameracontrol.h"

namespace Message
{
class MayaCameraInputState;
class UpdateCameraTransform;
}

namespace Properties
{
class SequencerCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(SequencerCameraProperty);

public:
    /// constructor
    SequencerCameraProperty();

    /// the camera messages, then the camera property's
    void SetupAcceptedMessages() override;
    /// editor input, camera placement and angle of view
    void HandleMessage(Message::Msg* msg) override;
    /// drop the focus flag and reset the control at the entity
    void OnActivate() override;
    /// for the camera focus entity: place the camera and the listener
    void OnRender() override;

    /// the orbit control
    const nMayaCameraControl& GetCameraControl() const;
    /// true while the control steers the camera
    bool IsUsingCameraControl() const;
    /// the last status received
    int GetSequencerStatus() const;

protected:
    /// destructor
    virtual ~SequencerCameraProperty();

private:
    /// give the control the view angles of Euler angles
    void SetViewAngles(const vector3& euler);
    /// pass the editor's input state to the control
    void HandleInputState(const Message::MayaCameraInputState* msg);
    /// place the entity and aim the control
    void HandleCameraTransform(const Message::UpdateCameraTransform* msg);
    /// set the graphics camera's angle of view from degrees
    static void SetAngleOfView(float degrees);

    nMayaCameraControl cameraControl;
    int sequencerStatus;
    vector3 cameraAngles;
    bool useCameraControl;
};
FrameworkRegisterClass(SequencerCameraProperty);

//------------------------------------------------------------------------------
inline const nMayaCameraControl&
SequencerCameraProperty::GetCameraControl() const
{
    return this->cameraControl;
}

inline bool
SequencerCameraProperty::IsUsingCameraControl() const
{
    return this->useCameraControl;
}

inline int
SequencerCameraProperty::GetSequencerStatus() const
{
    return this->sequencerStatus;
}
} // namespace Properties

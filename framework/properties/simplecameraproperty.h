#pragma once
//------------------------------------------------------------------------------
//  Properties::SimpleCameraProperty
//
//  A free-flying camera: while its entity has the camera focus, the frame's
//  orbit and move messages turn and move the graphics camera directly; the
//  audio listener follows the camera.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"
#include "util/freecameracontrols.h"

namespace Properties
{
class SimpleCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(SimpleCameraProperty);

public:
    /// constructor: nothing accumulated
    SimpleCameraProperty();

    /// CameraOrbit and MoveDirection, then the inherited ones
    void SetupAcceptedMessages() override;
    /// add up orbit and move messages while the entity has the camera focus
    void HandleMessage(Message::Msg* msg) override;
    /// for the camera focus entity: turn and move the camera, then place the listener there
    void OnRender() override;

    /// the accumulated input
    const Util::FreeCameraControls& GetControls() const;

protected:
    /// destructor
    virtual ~SimpleCameraProperty();

private:
    Util::FreeCameraControls controls;
};
FrameworkRegisterClass(SimpleCameraProperty);
} // namespace Properties

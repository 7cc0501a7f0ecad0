#pragma once
//------------------------------------------------------------------------------
//  Properties::VideoCameraProperty
//
//  A viewer camera: the mouse orbits, pans and zooms it about a centre of
//  interest while the entity has input focus. UpdateTransform places the
//  camera directly; an entity with a path animation (AnimPath) leaves the
//  camera to it.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"
#include "tools/nmayacameracontrol.h"

namespace Properties
{
class VideoCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(VideoCameraProperty);

public:
    /// constructor
    VideoCameraProperty();

    /// UpdateTransform
    void SetupAcceptedMessages() override;
    /// place the graphics camera at the message's transform
    void HandleMessage(Message::Msg* msg) override;
    /// add the centre of interest and up vector after the camera's attributes
    void SetupCategoryAttrs() override;
    /// reset the control from the entity's position and the attributes
    void OnActivate() override;
    /// feed the control from the input while focused and place the camera
    void OnRender() override;

    /// the orbit control
    const nMayaCameraControl& GetCameraControl() const;

protected:
    /// destructor
    virtual ~VideoCameraProperty();

private:
    /// feed this frame's mouse and keyboard into the control and update it
    void FeedInput();
    /// true when the entity has a non-empty AnimPath
    bool HasAnimPath() const;

    nMayaCameraControl cameraControl;
};
FrameworkRegisterClass(VideoCameraProperty);
} // namespace Properties

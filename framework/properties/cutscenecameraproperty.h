#pragma once
//------------------------------------------------------------------------------
//  Properties::CutsceneCameraProperty
//
//  A camera that follows its entity's path animation; CutsceneControl plays,
//  pauses and rewinds it.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"

namespace Properties
{
class CutsceneCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(CutsceneCameraProperty);

public:
    /// constructor
    CutsceneCameraProperty();

    /// UpdateTransform and CutsceneControl
    void SetupAcceptedMessages() override;
    /// control the cutscene or follow the entity
    void HandleMessage(Message::Msg* msg) override;
    /// register for BeginFrame, then Render
    void SetupCallbacks() override;
    /// stop the path animation until the cutscene plays
    void OnActivate() override;
    /// nothing per frame
    void OnBeginFrame() override;

    /// rewind and play the path, take input and camera focus
    virtual void Play();
    /// stop the path
    virtual void Pause();
    /// the same as Play
    virtual void Rewind();
    /// place the graphics camera while the entity has camera focus
    virtual void ApplyCameraTransform(const matrix44& transform);

protected:
    /// destructor
    virtual ~CutsceneCameraProperty();
};
FrameworkRegisterClass(CutsceneCameraProperty);
} // namespace Properties

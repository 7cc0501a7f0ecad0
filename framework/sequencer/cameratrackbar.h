#pragma once
//------------------------------------------------------------------------------
//  Sequencer::CameraTrackBar
//
//  Steers the sequencer manager's cutscene camera while it runs: sends it an
//  animated transformation and angle of view every frame. Only the first
//  active camera bar of the sequence, in track order, acts; it takes the
//  camera when it is free and gives it back when it is left.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"
#include "util/array.h"

namespace Sequencer
{
class CameraTrackBar : public TrackBar
{
    FrameworkDeclareClass(CameraTrackBar);

public:
    /// constructor: at the origin, angle of view 45 degrees
    CameraTrackBar();
    /// the animated translation
    const AnimatedParameter<3>* GetTranslationParameter() const override;
    /// the animated rotation
    const AnimatedParameter<3>* GetRotationParameter() const override;

    /// take the camera when free and send it the frame's placement and angle
    void OnFrame(float frame) override;
    /// give the camera back when this sequence holds it
    void OnDeactivate() override;
    /// read "cameratrans" and "angleofview", then take the sequence's transformation
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;
    /// give the camera back when this sequence holds it
    void Discard() override;

    /// set the constants of the translation and the rotation (radians)
    void SetConstantPlacement(const vector3& position, const vector3& angles);
    /// the active camera bars of the sequence: tracks in order, each track's bars in order
    Util::Array<Ptr<CameraTrackBar>> GetActiveCameraTrackBars() const;

protected:
    /// destructor
    virtual ~CameraTrackBar();

private:
    /// append the active camera bars of the sequence to bars; without bars, return the first one (or null)
    CameraTrackBar* CollectActiveCameraTrackBars(Util::Array<Ptr<CameraTrackBar>>* bars) const;
    /// send the placement and angle of view to the camera this sequence holds
    void SendToCamera(float frame, bool curves);
    /// give the camera back when this sequence holds it
    void ReleaseCamera();

    AnimatedParameter<3> translation;
    AnimatedParameter<3> rotation;
    AnimatedParameter<3> scale;
    AnimatedComponent angleOfView;
    bool updated;
};
FrameworkRegisterClass(CameraTrackBar);
} // namespace Sequencer

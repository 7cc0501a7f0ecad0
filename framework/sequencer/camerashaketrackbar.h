#pragma once
//------------------------------------------------------------------------------
//  Sequencer::CameraShakeTrackBar
//
//  Starts a camera shake of the visual-effects server at a place each time
//  its bar becomes active. The shake lasts the bar's length in seconds after
//  its start delay and runs to its end even when the sequence stops first.
//  Nothing of the bar is animated.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"

namespace Sequencer
{
class CameraShakeTrackBar : public TrackBar
{
    FrameworkDeclareClass(CameraShakeTrackBar);

public:
    /// constructor: range 1, intensity 1, no delay
    CameraShakeTrackBar();

    /// place the editor dummy
    void OnFrame(float frame) override;
    /// show the editor dummy while the sequencer manager is editing
    void OnEditFrame(float frame) override;
    /// start a new shake
    void OnActivate() override;
    /// hide the editor dummy; a started shake runs on
    void OnDeactivate() override;
    /// read "startdelay", "range", "intensity" and "shaketrans", make the dummy, compute the duration
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;
    /// take the dummy out of the level
    void Discard() override;

    /// make the invisible editor dummy
    void SetupDummy();
    /// the dummy while the sequencer manager is editing, else null
    Graphics::Entity* GetDummyEntity() const;
    /// the shake's length in seconds
    double GetDuration() const;

protected:
    /// destructor
    virtual ~CameraShakeTrackBar();

private:
    vector3 translation;
    vector3 scale;
    vector3 rotation;
    double startDelay;
    double duration;
    float range;
    float intensity;
    bool updated;
    Ptr<Graphics::Entity> graphicsEntity;
    nString dummyName;
};
FrameworkRegisterClass(CameraShakeTrackBar);

//------------------------------------------------------------------------------
inline double
CameraShakeTrackBar::GetDuration() const
{
    return this->duration;
}
} // namespace Sequencer

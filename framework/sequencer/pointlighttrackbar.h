#pragma once
//------------------------------------------------------------------------------
//  Sequencer::PointLightTrackBar
//
//  Puts an animated point light into the level for the frames of its bar:
//  colour (0..255) times intensity, range, shadow and flicker. The light is
//  made, invisible, when the bar is read; activation shows it. While the
//  editor sequence stands still the light follows its editor dummy, so a
//  dummy dragged in the editor carries the light.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "sequencer/trackbar.h"
#include "util/lightflickerutil.h"

namespace Graphics
{
class LightEntity;
}

namespace Sequencer
{
class PointLightTrackBar : public TrackBar
{
    FrameworkDeclareClass(PointLightTrackBar);

public:
    /// constructor: white (1 of 255), intensity 1, range 10, no shadow, no flicker
    PointLightTrackBar();
    /// the animated translation
    const AnimatedParameter<3>* GetTranslationParameter() const override;
    /// the animated rotation
    const AnimatedParameter<3>* GetRotationParameter() const override;

    /// place the light and refresh its description and flicker
    void OnFrame(float frame) override;
    /// show the dummy while editing and move the light to the dummy
    void OnEditFrame(float frame) override;
    /// show the light
    void OnActivate() override;
    /// hide the light and the dummy
    void OnDeactivate() override;
    /// read the light's attributes, then make the light and the dummy
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;
    /// take the light and the dummy out of the level
    void Discard() override;

    /// make the invisible light and, when there is none yet, the dummy
    void SetupLight();
    /// refresh the light description for a frame and hand it to the light
    void UpdateLight(float frame);
    /// refresh the flicker parameters for a frame
    void UpdateFlicker(float frame);
    /// the dummy while the sequencer manager is editing, else null
    Graphics::Entity* GetDummyEntity() const;
    /// the light, null before it is made
    Graphics::LightEntity* GetLightEntity() const;

protected:
    /// destructor
    virtual ~PointLightTrackBar();

private:
    /// a one-component value by the placement rule: its curve at the frame or its constant
    float ValueAt(const AnimatedComponent& component, float frame) const;
    /// true when the dummy may be seen: editing, with the dummy enabled
    bool ShowsDummy() const;

    Ptr<Graphics::LightEntity> lightEntity;
    nLight light;
    Util::LightFlickerUtil flicker;
    int lightType;
    AnimatedParameter<4> color;
    AnimatedComponent intensity;
    AnimatedComponent range;
    bool castShadows;
    AnimatedComponent shadowIntensity;
    bool flickerEnabled;
    AnimatedComponent flickerFrequency;
    AnimatedComponent flickerIntensity;
    AnimatedComponent flickerPosition;
    bool forceVisible;
    AnimatedParameter<3> translation;
    AnimatedParameter<3> scale;
    AnimatedParameter<3> rotation;
    bool updated;
    bool enableGraphicDummy;
    Ptr<Graphics::Entity> graphicsEntity;
    nString dummyName;
};
FrameworkRegisterClass(PointLightTrackBar);
} // namespace Sequencer

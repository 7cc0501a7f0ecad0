#pragma once
//------------------------------------------------------------------------------
//  Properties::AmbienceBubbleProperty
//
//  Makes its entity an ambience bubble: a post-effect volume (sphere, box or
//  a very large sphere) carrying the entity's post-effect, fog, sky and
//  light parameters. Messages move it, reload its parameters and switch it
//  on or off.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "mathlib/matrix44.h"

namespace PostEffects
{
class PostEffectsEntity;
}

namespace Properties
{
class AmbienceBubbleProperty : public Game::Property
{
    FrameworkDeclareClass(AmbienceBubbleProperty);

public:
    /// constructor
    AmbienceBubbleProperty();

    /// UpdateTransform, AttributesUpdated, EnableAmbienceBubble
    void SetupAcceptedMessages() override;
    /// move the volume, reload the parameters, switch the volume
    void HandleMessage(Message::Msg* msg) override;
    /// add the thirty post-effect and light attributes
    void SetupCategoryAttrs() override;
    /// register for RenderDebug
    void SetupCallbacks() override;
    /// create the post-effect volume from the attributes and attach it to the post-effects server
    void OnActivate() override;
    /// remove the post-effect volume from the post-effects server
    void OnDeactivate() override;
    /// draw the volume while the debug flag 0x10 is set
    void OnRenderDebug() override;

    /// the post-effect volume, null while inactive
    PostEffects::PostEffectsEntity* GetPostEffectsEntity() const;

protected:
    /// destructor
    virtual ~AmbienceBubbleProperty();

private:
    /// the volume transform of an entity transform: a BigSphere spans 10000 units around the position
    matrix44 VolumeTransform(const matrix44& m) const;
    /// place the volume at an entity transform; its light shines from the volume's transform
    void PlaceVolume(const matrix44& m);
    /// copy the attributes into the volume's parameters
    void LoadParameters();
    /// the sky texture name of the SkyTexture attribute; a new name reloads the texture
    void LoadSkyTexture();
    /// true in the live pool with a volume
    bool IsLiveWithVolume() const;

    Ptr<PostEffects::PostEffectsEntity> postEffectsEntity;
};
FrameworkRegisterClass(AmbienceBubbleProperty);
} // namespace Properties

#pragma once
//------------------------------------------------------------------------------
//  Properties::LightProperty
//
//  Makes its entity a light source of the graphics level: one light entity
//  filled from the light attributes, placed at the entity's transform and
//  optionally flickering over game time. A light type other than point or
//  directional (a spot light among them) shines as a point light, with a
//  warning that names the entity.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "gfx2/nlight.h"
#include "util/lightflickerutil.h"

namespace Graphics
{
class LightEntity;
}

namespace Properties
{
class LightProperty : public Game::Property
{
    FrameworkDeclareClass(LightProperty);

public:
    /// constructor: no light entity, a default light description
    LightProperty();

    /// UpdateTransform, AttributesUpdated and GfxSetVisible
    void SetupAcceptedMessages() override;
    /// move, refresh or show the light
    void HandleMessage(Message::Msg* msg) override;
    /// the live pool only
    int GetActiveEntityPools() const override;
    /// add the light attributes after the inherited ones
    void SetupCategoryAttrs() override;
    /// register for Render
    void SetupCallbacks() override;
    /// create the light entity and attach it to the graphics level
    void OnActivate() override;
    /// remove the light entity from the graphics level
    void OnDeactivate() override;
    /// let the light flicker
    void OnRender() override;

    /// the light entity, null while inactive
    Graphics::LightEntity* GetLightEntity() const;
    /// the flicker
    const Util::LightFlickerUtil& GetFlicker() const;

protected:
    /// destructor
    virtual ~LightProperty();

private:
    /// the light type of an entity's "LightType", point for any type not rendered
    static nLight::Type LightTypeOf(const Game::Entity* entity);
    /// read the light attributes into the description and hand it to the light entity
    void UpdateLightFromAttributes();
    /// read the flicker attributes into the flicker
    void UpdateFlickerFromAttributes();

    Ptr<Graphics::LightEntity> lightEntity;
    nLight light;
    Util::LightFlickerUtil flicker;
};
FrameworkRegisterClass(LightProperty);
} // namespace Properties

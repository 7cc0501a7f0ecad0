#pragma once
//------------------------------------------------------------------------------
//  Graphics::LightEntity
//
//  The graphics entity of a light source. While active it owns a light node
//  in the graphics resource pool ("lights/lightN") that serves as its scene
//  resource, pushes the light description into the node's parameters and
//  answers which boxes the light reaches.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "graphics/entity.h"
#include "kernel/nref.h"
#include "scene/nlightnode.h"

namespace Graphics
{
class LightEntity : public Entity
{
    FrameworkDeclareClass(LightEntity);

public:
    /// constructor, a point light, no node
    LightEntity();
    /// the entity's type: Light
    Type GetType() const override;
    /// create the light node and load it as the scene resource
    void OnActivate() override;
    /// give the resource back and destroy the light node
    void OnDeactivate() override;
    /// a translucent sphere of the light's range
    void RenderDebug() override;
    /// which part of a box the light reaches
    ClipStatus GetBoxClipStatus(const bbox3& box) override;
    /// true when the light is worth rendering for the current camera
    bool ComputeCameraClipStatus() override;
    /// base variables, the flickering diffuse colour and the flicker offset
    void UpdateRenderContextVariables() override;

    /// set the light description; a point light is scaled by its range
    void SetLight(const nLight& l);
    /// the light description
    const nLight& GetLight() const;
    /// set the factor on the diffuse colour
    void SetFlickerIntensity(float f);
    /// the factor on the diffuse colour
    float GetFlickerIntensity() const;
    /// set the matrix put before the entity transform
    void SetFlickerOffset(const matrix44& m);
    /// the matrix put before the entity transform
    const matrix44& GetFlickerOffset() const;
    /// the light node while active
    nLightNode* GetLightNode() const;

protected:
    /// destructor
    virtual ~LightEntity();

private:
    /// push the description into the light node
    void UpdateLightNode();
    /// how far the light reaches: huge for a directional light, else its range
    float GetReach() const;

    nLight light;
    nRef<nLightNode> refLightNode;
    matrix44 flickerOffset;
    float flickerIntensity;
};

//------------------------------------------------------------------------------
inline const nLight&
LightEntity::GetLight() const
{
    return this->light;
}

inline void
LightEntity::SetFlickerIntensity(float f)
{
    this->flickerIntensity = f;
}

inline float
LightEntity::GetFlickerIntensity() const
{
    return this->flickerIntensity;
}

inline void
LightEntity::SetFlickerOffset(const matrix44& m)
{
    this->flickerOffset = m;
}

inline const matrix44&
LightEntity::GetFlickerOffset() const
{
    return this->flickerOffset;
}

inline nLightNode*
LightEntity::GetLightNode() const
{
    return this->refLightNode.isvalid() ? this->refLightNode.get() : nullptr;
}
} // namespace Graphics

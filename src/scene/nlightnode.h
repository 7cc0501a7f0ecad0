#pragma once
//------------------------------------------------------------------------------
//  nLightNode
//
//  A light source in the scene graph. Its shader parameters give the colours
//  and the range, its group the transform; the scene server turns it into a
//  light for the graphics server once per lit phase and sets it on the
//  current shader before every lit shape.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "scene/nabstractshadernode.h"

class nLightNode : public nAbstractShaderNode
{
public:
    /// a point light that casts no shadow
    nLightNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// true
    virtual bool HasLight() const override;
    /// fill the light from the parameters and add it to the graphics server
    virtual const nLight& ApplyLight(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& lightTransform,
                                     const vector4& shadowLightMask) override;
    /// set the light transform and the light position of the current shader
    virtual nLight& RenderLight(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& lightTransform) override;

    /// set the light type
    void SetType(nLight::Type t);
    /// the light type
    nLight::Type GetType() const;
    /// set whether the light casts shadows
    void SetCastShadows(bool b);
    /// whether the light casts shadows
    bool GetCastShadows() const;
    /// the light as the last ApplyLight left it
    const nLight& GetLight() const;
    /// the "LightShadowIntensity" parameter when set, else the light's shadow intensity
    float GetShadowIntensity() const;
    /// true when the "LightRange" parameter is above 0; warns once per node when it is not
    bool CheckLightRange();

private:
    nLight light;
    bool rangeWarned;
};

//------------------------------------------------------------------------------
inline void
nLightNode::SetType(nLight::Type t)
{
    this->light.SetType(t);
}

inline nLight::Type
nLightNode::GetType() const
{
    return this->light.GetType();
}

inline void
nLightNode::SetCastShadows(bool b)
{
    this->light.SetCastShadows(b);
}

inline bool
nLightNode::GetCastShadows() const
{
    return this->light.GetCastShadows();
}

inline const nLight&
nLightNode::GetLight() const
{
    return this->light;
}

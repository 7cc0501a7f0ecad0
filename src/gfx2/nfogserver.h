#pragma once
//------------------------------------------------------------------------------
//  nFogServer
//
//  The scene's fog: two fog layers for the shared shader and a directional
//  fog term in world space for the shader of each shape. The framework
//  writes the values; the scene server applies them.
//------------------------------------------------------------------------------
#include "gfx2/nfogparams.h"
#include "kernel/nroot.h"

class nFogServer : public nRoot
{
public:
    enum
    {
        NumFogLayers = 2,
    };

    /// become the singleton
    nFogServer();
    /// give up the singleton
    virtual ~nFogServer();
    /// the singleton
    static nFogServer* Instance();

    /// set a fog layer
    void SetFogParams(int layer, const nFogParams& params);
    /// a fog layer
    const nFogParams& GetFogParams(int layer) const;
    /// set the direction of the directional fog in world space (w 0)
    void SetFogDirection(const vector4& dir);
    /// the direction of the directional fog
    const vector4& GetFogDirection() const;
    /// set the opening of the directional fog in radians
    void SetConeAngle(float angle);
    /// the opening of the directional fog
    float GetConeAngle() const;

    /// put both layers into the shared shader: FogDistances and FogColor
    void ApplyFog();
    /// put the directional fog, in the current model space, into the current shader's DirFogParams
    void ApplyFogCenter();

private:
    static nFogServer* Singleton;

    nFogParams fogLayers[NumFogLayers];
    vector4 fogDirection;
    float coneAngle;
};

//------------------------------------------------------------------------------
inline void
nFogServer::SetFogParams(int layer, const nFogParams& params)
{
    n_assert((layer >= 0) && (layer < NumFogLayers));
    this->fogLayers[layer] = params;
}

inline const nFogParams&
nFogServer::GetFogParams(int layer) const
{
    n_assert((layer >= 0) && (layer < NumFogLayers));
    return this->fogLayers[layer];
}

inline void
nFogServer::SetFogDirection(const vector4& dir)
{
    this->fogDirection = dir;
}

inline const vector4&
nFogServer::GetFogDirection() const
{
    return this->fogDirection;
}

inline void
nFogServer::SetConeAngle(float angle)
{
    this->coneAngle = angle;
}

inline float
nFogServer::GetConeAngle() const
{
    return this->coneAngle;
}

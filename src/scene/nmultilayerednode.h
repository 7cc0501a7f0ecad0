#pragma once
//------------------------------------------------------------------------------
//  nMultiLayeredNode
//
//  A shape node drawn with several material layers, each with a uv stretch
//  factor and a specular intensity that the shader receives as two float4
//  arrays.
//------------------------------------------------------------------------------
#include "scene/nshapenode.h"

class nMultiLayeredNode : public nShapeNode
{
public:
    /// number of layers
    static const int MaxLayers = 8;

    /// every stretch and intensity 1
    nMultiLayeredNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// hand the layer values to the shader, then as a material node
    virtual bool ApplyShader(nSceneServer* sceneServer, nShader2* shader) override;

    /// set a layer's uv stretch; a layer outside 0..7 is warned about and ignored
    void SetUVStretch(int layer, float value);
    /// a layer's uv stretch, 1 for a layer outside 0..7
    float GetUVStretch(int layer) const;
    /// set a layer's specular intensity; a layer outside 0..7 is warned about and ignored
    void SetSpecIntensity(int layer, float value);
    /// a layer's specular intensity, 1 for a layer outside 0..7
    float GetSpecIntensity(int layer) const;

private:
    /// true for a layer inside 0..7, else prints a warning
    bool CheckLayer(int layer) const;

    float uvStretch[MaxLayers];
    float specIntensity[MaxLayers];
};

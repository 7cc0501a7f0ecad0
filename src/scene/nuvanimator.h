#pragma once
//------------------------------------------------------------------------------
//  nUvAnimator
//
//  Animates the uv transforms of a shader node: per texture layer, keys
//  for the uv offset, rotation (radians) and scale, sampled at the channel
//  time. A layer outside the texture stages is refused with a warning.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "mathlib/vector2.h"
#include "scene/nanimator.h"
#include "util/nanimkeyarray.h"

class nUvAnimator : public nAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// Shader
    virtual Type GetAnimatorType() const override;
    /// write the sampled values into the shader node's uv transforms
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// append a uv offset key to a layer
    void AddPosKey(uint texLayer, float time, const vector2& key);
    /// append a uv rotation key in radians to a layer
    void AddEulerKey(uint texLayer, float time, const vector2& key);
    /// append a uv scale key to a layer
    void AddScaleKey(uint texLayer, float time, const vector2& key);
    /// number of uv offset keys of a layer
    int GetNumPosKeys(uint texLayer) const;
    /// number of uv rotation keys of a layer
    int GetNumEulerKeys(uint texLayer) const;
    /// number of uv scale keys of a layer
    int GetNumScaleKeys(uint texLayer) const;
    /// the uv offset key of a layer at an index
    void GetPosKeyAt(uint texLayer, int index, float& time, vector2& key) const;
    /// the uv rotation key of a layer at an index, in radians
    void GetEulerKeyAt(uint texLayer, int index, float& time, vector2& key) const;
    /// the uv scale key of a layer at an index
    void GetScaleKeyAt(uint texLayer, int index, float& time, vector2& key) const;

private:
    typedef nAnimKeyArray<vector2> KeyArray;

    /// true for a layer below MaxTextureStages, else a warning
    bool CheckLayer(uint texLayer) const;
    /// append a key to a layer's array, refusing a bad layer
    void AddKey(KeyArray* arrays, uint texLayer, float time, const vector2& key);
    /// number of keys of a layer's array, 0 for a bad layer
    int GetNumKeys(const KeyArray* arrays, uint texLayer) const;
    /// a key of a layer's array; time 0 and a zero value for a bad layer
    void GetKeyAt(const KeyArray* arrays, uint texLayer, int index, float& time, vector2& key) const;
    /// one command per key of a layer, angles converted to degrees when asked
    void SaveKeys(nPersistServer* ps, uint cmdId, uint texLayer, const KeyArray& keys, bool degrees);

    KeyArray posArray[nGfxServer2::MaxTextureStages];
    KeyArray eulerArray[nGfxServer2::MaxTextureStages];
    KeyArray scaleArray[nGfxServer2::MaxTextureStages];
};

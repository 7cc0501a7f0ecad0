#pragma once
//------------------------------------------------------------------------------
//  nFloatAnimator
//
//  Drives a float shader parameter from time-stamped keys, sampled linearly at the
//  channel time.
//  Without a parameter it does nothing at all.
//------------------------------------------------------------------------------
#include "scene/nshaderanimator.h"
#include "util/nanimkeyarray.h"

class nFloatAnimator : public nShaderAnimator
{
public:
    /// no keys
    nFloatAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// write the sampled value into the shader node's parameter
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// append a key
    void AddKey(float time, float key);
    /// number of keys
    int GetNumKeys() const;
    /// the key at an index
    void GetKeyAt(int index, float& time, float& key) const;

private:
    nAnimKeyArray<float> keyArray;
};

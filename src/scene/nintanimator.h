#pragma once
//------------------------------------------------------------------------------
//  nIntAnimator
//
//  Drives an integer shader parameter from time-stamped keys, sampled linearly at the
//  channel time.
//  Without a parameter the shader node warns each time it runs.
//------------------------------------------------------------------------------
#include "scene/nshaderanimator.h"
#include "util/nanimkeyarray.h"

class nIntAnimator : public nShaderAnimator
{
public:
    /// no keys
    nIntAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// write the sampled value into the shader node's parameter
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// append a key
    void AddKey(float time, int key);
    /// number of keys
    int GetNumKeys() const;
    /// the key at an index
    void GetKeyAt(int index, float& time, int& key) const;

private:
    nAnimKeyArray<int> keyArray;
};

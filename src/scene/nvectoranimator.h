#pragma once
//------------------------------------------------------------------------------
//  nVectorAnimator
//
//  Drives a vector shader parameter (four floats) from time-stamped keys, sampled linearly at the
//  channel time.
//  Without a parameter the shader node warns each time it runs.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "scene/nshaderanimator.h"
#include "util/nanimkeyarray.h"

class nVectorAnimator : public nShaderAnimator
{
public:
    /// no keys
    nVectorAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// write the sampled value into the shader node's parameter
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// append a key
    void AddKey(float time, const vector4& key);
    /// number of keys
    int GetNumKeys() const;
    /// the key at an index
    void GetKeyAt(int index, float& time, vector4& key) const;

private:
    nAnimKeyArray<vector4> keyArray;
};

#pragma once
//------------------------------------------------------------------------------
//  nTransformAnimator
//
//  Moves, turns (Euler angles in radians) and scales a transform node from
//  three key arrays sampled at the channel time. An array with fewer than
//  two keys leaves its part of the transformation alone.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "scene/nanimator.h"
#include "util/nanimkeyarray.h"

class nTransformAnimator : public nAnimator
{
public:
    /// no keys
    nTransformAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// Transform
    virtual Type GetAnimatorType() const override;
    /// write the sampled values into the transform node
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// append a translation key
    void AddPosKey(float time, const vector3& key);
    /// append an Euler angle key in radians
    void AddEulerKey(float time, const vector3& key);
    /// append a scale key
    void AddScaleKey(float time, const vector3& key);
    /// number of translation keys
    int GetNumPosKeys() const;
    /// number of Euler angle keys
    int GetNumEulerKeys() const;
    /// number of scale keys
    int GetNumScaleKeys() const;
    /// the translation key at an index
    void GetPosKeyAt(int index, float& time, vector3& key) const;
    /// the Euler angle key at an index, in radians
    void GetEulerKeyAt(int index, float& time, vector3& key) const;
    /// the scale key at an index
    void GetScaleKeyAt(int index, float& time, vector3& key) const;

private:
    /// the key of an array at an index
    static void GetKeyAt(const nAnimKeyArray<vector3>& keys, int index, float& time, vector3& key);
    /// one command per key, angles converted to degrees when asked
    void SaveKeys(nPersistServer* ps, uint cmdId, const nAnimKeyArray<vector3>& keys, bool degrees);

    nAnimKeyArray<vector3> posArray;
    nAnimKeyArray<vector3> eulerArray;
    nAnimKeyArray<vector3> scaleArray;
};

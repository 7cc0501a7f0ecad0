#pragma once
//------------------------------------------------------------------------------
//  nTestShadowCaster, nTestShadowNode
//
//  A caster whose volume is the unit box placed by the model transform, and a
//  transform node that casts the shadow of one such caster. Both log their
//  calls.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "scene/ntransformnode.h"
#include "shadow2/nshadowcaster2.h"

#include <string>

class nTestShadowCaster : public nShadowCaster2
{
public:
    /// remembers the light and its transform
    virtual void PrepareVolume(const nLight& light, const matrix44& lightTransform) override;
    /// draws the unit box within the current pass
    virtual void DrawVolume() override;

    /// "prepare" and "draw" entries, blank separated
    std::string log;
    nLight light;
    matrix44 lightTransform;
};

class nTestShadowNode : public nTransformNode
{
public:
    /// true
    virtual bool HasShadow() const override;
    /// draws the caster at the model matrix
    virtual bool RenderShadow(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix) override;

    nShadowCaster2* caster = nullptr;
    /// one "name" entry per RenderShadow call
    static std::string log;
};

/// register "ntestshadowcaster" and "ntestshadownode"
void RegisterShadowTestClasses();

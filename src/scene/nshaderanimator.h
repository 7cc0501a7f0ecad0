#pragma once
//------------------------------------------------------------------------------
//  nShaderAnimator
//
//  Base of the animators of one shader parameter of a shader node; run in
//  the material node's shader step. A plain shader animator changes nothing.
//------------------------------------------------------------------------------
#include "gfx2/nshaderstate.h"
#include "scene/nanimator.h"

class nShaderAnimator : public nAnimator
{
public:
    /// no parameter
    nShaderAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// Shader
    virtual Type GetAnimatorType() const override;

    /// set the animated parameter by name; an unknown name gives no parameter
    void SetParamName(const char* paramName);
    /// the animated parameter's name, null when none
    const char* GetParamName() const;

protected:
    nShaderState::ParamId param;
};

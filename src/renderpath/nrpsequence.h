#pragma once
//------------------------------------------------------------------------------
//  nRpSequence
//
//  A step of a render path phase: names the render path shader whose shape
//  bucket it draws, with constant and variable-fed shader parameters, a
//  technique and the MvpOnly hint it holds while it runs.
//------------------------------------------------------------------------------
#include "gfx2/nshaderparams.h"
#include "util/narray.h"
#include "util/nstring.h"
#include "variable/nvariable.h"

class nRenderPath2;
class nShader2;
class nTexture2;

class nRpSequence
{
public:
    /// no shader, shader updates on
    nRpSequence();

    /// set the render path
    void SetRenderPath(nRenderPath2* rp);
    /// the render path
    nRenderPath2* GetRenderPath() const;
    void SetShaderAlias(const nString& s);
    const nString& GetShaderAlias() const;
    void SetTechnique(const nString& t);
    const nString& GetTechnique() const;
    void SetFirstLightAlpha(bool b);
    bool GetFirstLightAlpha() const;
    void SetShaderUpdatesEnabled(bool b);
    bool GetShaderUpdatesEnabled() const;
    void SetMvpOnly(bool b);
    bool GetMvpOnly() const;
    /// the constant and variable-fed parameters
    const nShaderParams& GetShaderParams() const;
    /// the resolved index of the sequence shader, -1 until resolved
    int GetShaderIndex() const;
    /// true when the parameters, or the global variables that feed them, hold a texture
    bool Binds(const nTexture2* texture) const;

    /// resolve the shader alias; an unknown alias is fatal
    void Validate();
    /// the shape bucket of the sequence shader
    int GetShaderBucketIndex() const;
    /// begin a variant of the sequence shader, the number of shader passes
    int Begin(int variant);
    /// begin a shader pass
    void BeginPass(int pass);
    /// end the shader pass
    void EndPass();
    /// end the shader and clear the MvpOnly hint
    void End();
    /// the shader between Begin and End
    nShader2* GetShader() const;

    /// add a constant parameter
    void AddConstShaderParam(nShaderState::ParamId state, const nShaderArg& arg);
    /// add a parameter fed by a global variable at every Begin
    void AddVariableShaderParam(const char* varName, nShaderState::ParamId state, const nShaderArg& arg);

private:
    nRenderPath2* renderPath;
    nString shaderAlias;
    nShaderParams shaderParams;
    nArray<nVariable> variableBindings;
    nString technique;
    int rpShaderIndex;
    bool firstLightAlpha;
    bool shaderUpdates;
    bool mvpOnly;
    nShader2* shader;
};

//------------------------------------------------------------------------------
inline void
nRpSequence::SetRenderPath(nRenderPath2* rp)
{
    n_assert(rp);
    this->renderPath = rp;
}

inline nRenderPath2*
nRpSequence::GetRenderPath() const
{
    return this->renderPath;
}

inline void
nRpSequence::SetShaderAlias(const nString& s)
{
    this->shaderAlias = s;
}

inline const nString&
nRpSequence::GetShaderAlias() const
{
    return this->shaderAlias;
}

inline void
nRpSequence::SetTechnique(const nString& t)
{
    this->technique = t;
}

inline const nString&
nRpSequence::GetTechnique() const
{
    return this->technique;
}

inline void
nRpSequence::SetFirstLightAlpha(bool b)
{
    this->firstLightAlpha = b;
}

inline bool
nRpSequence::GetFirstLightAlpha() const
{
    return this->firstLightAlpha;
}

inline void
nRpSequence::SetShaderUpdatesEnabled(bool b)
{
    this->shaderUpdates = b;
}

inline bool
nRpSequence::GetShaderUpdatesEnabled() const
{
    return this->shaderUpdates;
}

inline void
nRpSequence::SetMvpOnly(bool b)
{
    this->mvpOnly = b;
}

inline bool
nRpSequence::GetMvpOnly() const
{
    return this->mvpOnly;
}

inline const nShaderParams&
nRpSequence::GetShaderParams() const
{
    return this->shaderParams;
}

inline int
nRpSequence::GetShaderIndex() const
{
    return this->rpShaderIndex;
}

inline nShader2*
nRpSequence::GetShader() const
{
    n_assert(0 != this->shader);
    return this->shader;
}

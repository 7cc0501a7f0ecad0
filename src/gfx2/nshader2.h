#pragma once
//------------------------------------------------------------------------------
//  nShader2
//
//  The shader resource: an effect file whose parameters are named by shader
//  state, with techniques selected by name and passes walked as
//  Begin, BeginPass, (CommitChanges), EndPass, End. Every operation of
//  this base does nothing and returns false, 0 or null.
//------------------------------------------------------------------------------
#include "gfx2/nshaderstate.h"
#include "resource/nresource.h"

class matrix44;
struct nFloat4;
class nShaderParams;
class nTexture2;
class vector3;
class vector4;

class nShader2 : public nResource
{
public:
    /// true when the effect has a technique of the name
    virtual bool HasTechnique(const char* t) const;
    /// select a technique by name
    virtual bool SetTechnique(const char* t);
    /// the name of the current technique
    virtual const char* GetTechnique() const;
    /// true when the effect has a parameter of the state
    virtual bool IsParameterUsed(nShaderState::ParamId p);

    virtual void SetBool(nShaderState::ParamId p, bool val);
    virtual void SetInt(nShaderState::ParamId p, int val);
    virtual void SetFloat(nShaderState::ParamId p, float val);
    virtual void SetVector4(nShaderState::ParamId p, const vector4& val);
    /// x, y, z with w = 1
    virtual void SetVector3(nShaderState::ParamId p, const vector3& val);
    virtual void SetFloat4(nShaderState::ParamId p, const nFloat4& val);
    virtual void SetMatrix(nShaderState::ParamId p, const matrix44& val);
    /// a texture, null for none
    virtual void SetTexture(nShaderState::ParamId p, nTexture2* tex);
    virtual void SetBoolArray(nShaderState::ParamId p, const bool* array, int count);
    virtual void SetIntArray(nShaderState::ParamId p, const int* array, int count);
    virtual void SetFloatArray(nShaderState::ParamId p, const float* array, int count);
    virtual void SetVector4Array(nShaderState::ParamId p, const vector4* array, int count);
    virtual void SetFloat4Array(nShaderState::ParamId p, const nFloat4* array, int count);
    virtual void SetMatrixArray(nShaderState::ParamId p, const matrix44* array, int count);
    virtual void SetMatrixPointerArray(nShaderState::ParamId p, const matrix44** array, int count);
    /// set the values of a parameter set that differ from the last ones set
    virtual void SetParams(const nShaderParams& params);

    /// start the current technique; the number of passes
    virtual int Begin(bool saveState);
    virtual void BeginPass(int pass);
    virtual void CommitChanges();
    virtual void EndPass();
    virtual void End();
};

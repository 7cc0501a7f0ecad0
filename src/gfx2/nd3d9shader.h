#pragma once
//------------------------------------------------------------------------------
//  nD3D9Shader
//
//  The shader resource on the device: the effect file of the device's
//  shader profiles ("shaders:water.fx" loads "shaders:water_vs_3_0_ps_3_0",
//  falling back to "shaders:obsolete_<vs>_<ps>") made into a Gfx::Effect in
//  the server's effect pool. Effect parameters bind to shader states by
//  exact name; the values set through the shader are cached so SetParams
//  and SetTexture skip repeated ones.
//------------------------------------------------------------------------------
#include "gfx2/nshader2.h"
#include "gfx2/nshaderparams.h"
#include "util/nstring.h"

#include <string>

namespace Gfx
{
class Effect;
class Texture;
}

class nD3D9Shader : public nShader2
{
public:
    nD3D9Shader();
    /// unload a loaded shader
    virtual ~nD3D9Shader();

    bool LoadResource() override;
    void UnloadResource() override;
    void OnLost() override;
    void OnRestored() override;

    bool HasTechnique(const char* t) const override;
    bool SetTechnique(const char* t) override;
    const char* GetTechnique() const override;
    bool IsParameterUsed(nShaderState::ParamId p) override;

    void SetBool(nShaderState::ParamId p, bool val) override;
    void SetInt(nShaderState::ParamId p, int val) override;
    void SetFloat(nShaderState::ParamId p, float val) override;
    void SetVector4(nShaderState::ParamId p, const vector4& val) override;
    void SetVector3(nShaderState::ParamId p, const vector3& val) override;
    void SetFloat4(nShaderState::ParamId p, const nFloat4& val) override;
    void SetMatrix(nShaderState::ParamId p, const matrix44& val) override;
    void SetTexture(nShaderState::ParamId p, nTexture2* tex) override;
    void SetBoolArray(nShaderState::ParamId p, const bool* array, int count) override;
    void SetIntArray(nShaderState::ParamId p, const int* array, int count) override;
    void SetFloatArray(nShaderState::ParamId p, const float* array, int count) override;
    void SetVector4Array(nShaderState::ParamId p, const vector4* array, int count) override;
    void SetFloat4Array(nShaderState::ParamId p, const nFloat4* array, int count) override;
    void SetMatrixArray(nShaderState::ParamId p, const matrix44* array, int count) override;
    void SetMatrixPointerArray(nShaderState::ParamId p, const matrix44** array, int count) override;
    void SetParams(const nShaderParams& params) override;

    int Begin(bool saveState) override;
    void BeginPass(int pass) override;
    void CommitChanges() override;
    void EndPass() override;
    void End() override;

    /// the effect file of a resource file name and the two profiles
    static nString ProfilePath(const nString& filename, const char* vs, const char* ps);

private:
    /// choose the vertex processing mode and the starting technique
    void Validate();
    /// map effect parameters to shader states
    void UpdateParameterHandles();
    /// run techniques with vertex shaders in software while they are emulated
    void UpdateSoftwareProcessing();
    /// the effect file's text, with the obsolete fallback; false when neither opens
    bool ReadEffectFile(nString& path, std::string& text);
    /// the effect's texture for a texture resource
    static Gfx::Texture* DeviceTexture(nTexture2* tex);
    /// the handle of a state after the setters' checks
    int Handle(nShaderState::ParamId p) const;

    /// report the errors of an effect that failed to load, or of a pass program that failed on its first use,
    /// as a failed load, and end
    void FailOnEffectErrors(const std::string& errors) const;

    Gfx::Effect* effect;
    /// the effect file the effect was made from
    nString effectPath;
    bool hasBeenValidated;
    bool usesVertexShader;
    int parameterHandles[nShaderState::NumParameters];
    nShaderParams currentParams;
};

#pragma once
//------------------------------------------------------------------------------
//  nAbstractShaderNode
//
//  A transform node with what a shader needs: textures bound to shader
//  parameters (loaded with the node's resources), plain shader arguments
//  and a uv transform per texture layer.
//------------------------------------------------------------------------------
#include "gfx2/nshaderparams.h"
#include "gfx2/nshaderstate.h"
#include "gfx2/ntexture2.h"
#include "kernel/nref.h"
#include "mathlib/matrix33.h"
#include "mathlib/vector2.h"
#include "scene/ntransformnode.h"

class nAbstractShaderNode : public nTransformNode
{
public:
    /// number of texture layers with a uv transform
    static const int NumUvLayers = 4;

    /// no bindings, arguments or uv transforms
    nAbstractShaderNode();
    /// releases the loaded textures
    virtual ~nAbstractShaderNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the bound textures
    virtual bool LoadResources() override;
    /// release the bound textures
    virtual void UnloadResources() override;
    /// true when the shader uses the texture parameter; always true here
    virtual bool IsTextureUsed(nShaderState::ParamId param);

    /// bind a texture name to a parameter
    void SetTexture(nShaderState::ParamId param, const char* texName);
    /// the texture name bound to a parameter, null when none
    const char* GetTexture(nShaderState::ParamId param) const;
    /// the loaded texture bound to a parameter, empty when none
    nRef<nTexture2> GetShaderArg(nShaderState::ParamId param) const;
    /// the parameter block
    nShaderParams& GetShaderParams();

    /// store an int argument
    void SetInt(nShaderState::ParamId param, int val);
    /// the int argument of a parameter
    int GetInt(nShaderState::ParamId param) const;
    /// store a float argument
    void SetFloat(nShaderState::ParamId param, float val);
    /// the float argument of a parameter
    float GetFloat(nShaderState::ParamId param) const;
    /// store a four-float argument
    void SetVector(nShaderState::ParamId param, const vector4& val);
    /// the four-float argument of a parameter
    vector4 GetVector(nShaderState::ParamId param) const;
    using nTransformNode::SetMatrix;
    /// store a matrix argument
    void SetMatrix(nShaderState::ParamId param, const matrix44& val);
    /// the matrix argument of a parameter
    const matrix44& GetMatrix(nShaderState::ParamId param) const;

    /// set a layer's uv offset
    void SetUvPos(int layer, const vector2& p);
    /// a layer's uv offset
    const vector2& GetUvPos(int layer) const;
    /// set a layer's uv rotation
    void SetUvEuler(int layer, const vector2& e);
    /// a layer's uv rotation
    const vector2& GetUvEuler(int layer) const;
    /// set a layer's uv scale
    void SetUvScale(int layer, const vector2& s);
    /// a layer's uv scale
    const vector2& GetUvScale(int layer) const;

    /// load the texture of a binding; false when it failed to load
    bool LoadTexture(int index);
    /// release the texture of a binding
    void UnloadTexture(int index);

protected:
    /// a texture name bound to a shader parameter
    struct TextureBinding
    {
        nShaderState::ParamId shaderParameter = nShaderState::NoParameter;
        nString texName;
        nRef<nTexture2> refTexture;
    };
    /// the uv transform of a texture layer
    struct UvTransform
    {
        /// set by every uv setter
        static const uchar Changed = (1 << 0);

        vector2 pos{ 0.0f, 0.0f };
        vector2 euler{ 0.0f, 0.0f };
        vector2 scale{ 1.0f, 1.0f };
        matrix33 matrix;
        uchar flags = 0;
    };

    /// true for a storable parameter, else the warning
    bool CheckParam(nShaderState::ParamId param) const;
    /// the uv transform of a layer for writing, null (after a warning) for a layer out of range
    UvTransform* UvLayerForWrite(int layer);
    /// the uv transform of a layer, the default one (after a warning) for a layer out of range
    const UvTransform& UvLayer(int layer) const;
    /// the index of the binding of a parameter, -1 when none
    int FindBinding(nShaderState::ParamId param) const;
    /// write the uv transforms that differ from the defaults
    void SaveUvTransforms(nPersistServer* ps);
    /// write the plain arguments
    void SaveShaderArgs(nPersistServer* ps);

    Util::Array<TextureBinding> texNodeArray;
    UvTransform uvTransform[NumUvLayers];
    nShaderParams shaderParams;
};

inline nShaderParams&
nAbstractShaderNode::GetShaderParams()
{
    return this->shaderParams;
}

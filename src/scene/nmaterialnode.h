#pragma once
//------------------------------------------------------------------------------
//  nMaterialNode
//
//  A shader node drawn by a named render path shader. Loading resolves the
//  name to the shader's bucket index; rendering hands the node's shader
//  parameters, and a render context's overrides, to the shader.
//------------------------------------------------------------------------------
#include "scene/nabstractshadernode.h"

class nMaterialNode : public nAbstractShaderNode
{
public:
    /// no shader, shader index -1
    nMaterialNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// resolve the shader and load the textures
    virtual bool LoadResources() override;
    /// true
    virtual bool HasShader() const override;
    /// hand the parameters to the shader (without animators) and make it current
    virtual bool ApplyShader(nSceneServer* sceneServer, nShader2* shader) override;
    /// run the shader animators and hand changed parameters and overrides to the shader
    virtual bool RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext) override;

    /// set the render path shader's name
    void SetShader(const char* name);
    /// the render path shader's name
    const char* GetShader() const;
    /// set the authoring tool's shader name
    void SetMayaShaderName(const nString& name);
    /// the authoring tool's shader name
    nString GetMayaShaderName() const;
    /// the bucket index of the shader, -1 until resolved
    int GetShaderIndex() const;

protected:
    nString mayaShaderName;
    nString shaderName;
    int shaderIndex;
    bool paramsDirty;
};

inline void
nMaterialNode::SetShader(const char* name)
{
    n_assert(name);
    this->shaderName = name;
}

inline const char*
nMaterialNode::GetShader() const
{
    return this->shaderName.Get();
}

inline void
nMaterialNode::SetMayaShaderName(const nString& name)
{
    this->mayaShaderName = name;
}

inline nString
nMaterialNode::GetMayaShaderName() const
{
    return this->mayaShaderName;
}

inline int
nMaterialNode::GetShaderIndex() const
{
    return this->shaderIndex;
}

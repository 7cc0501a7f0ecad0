#pragma once
//------------------------------------------------------------------------------
//  nCharacter3SkinShapeNode
//
//  A skin shape node of an exchangeable skin, with a skin category: when
//  the render context's character set lists texture overrides for the
//  category, they replace the node's textures on the shader.
//------------------------------------------------------------------------------
#include "character/nskinshapenode.h"
#include "variable/nvariable.h"

class nCharacter3SkinShapeNode : public nSkinShapeNode
{
public:
    /// no category; looks up the character set's variable handle
    nCharacter3SkinShapeNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// the material's parameters, then the character set's textures of the category
    virtual bool RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext) override;

    /// set the skin category
    void SetSkinCategory(const nString& name);
    /// the skin category, empty when none
    const nString& GetSkinCategory() const;

private:
    nString skinCategory;
    nVariable::Handle charSetVarHandle;
};

inline void
nCharacter3SkinShapeNode::SetSkinCategory(const nString& name)
{
    this->skinCategory = name;
}

inline const nString&
nCharacter3SkinShapeNode::GetSkinCategory() const
{
    return this->skinCategory;
}

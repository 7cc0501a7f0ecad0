//------------------------------------------------------------------------------
//  character/ncharacter3skinshapenode_main.cc
//------------------------------------------------------------------------------
#include "character/ncharacter3skinshapenode.h"
#include "character/ncharacter3set.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nrendercontext.h"
#include "variable/nvariableserver.h"

// Draws a skin with its own material, then lets the render context's character set swap textures
// by skin category. The constructor looks up the variable name "charSetPointer", the same one the
// skin animator stores the set under, and that shared name is the link between the two classes.
nImplementEngineClassWithCmds(nCharacter3SkinShapeNode, "nskinshapenode");

nCharacter3SkinShapeNode::nCharacter3SkinShapeNode() :
    charSetVarHandle(nVariableServer::Instance()->GetVariableHandleByName("charSetPointer"))
{
}

bool
nCharacter3SkinShapeNode::RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext)
{
    // Runs first so that the overrides set below replace the material's textures instead of being
    // overwritten by them.
    if (!nMaterialNode::RenderShader(sceneServer, shader, renderContext))
    {
        return false;
    }
    nVariable* var = renderContext->GetVariable(this->charSetVarHandle);
    // Checked before the category, so even a node without one needs a render context that holds a
    // character set.
    n_assert(0 != var);
    n_assert_text(nVariable::Object == var->GetType(), "Object == this->type");
    const nCharacter3Set* characterSet = static_cast<const nCharacter3Set*>(var->GetObj());
    n_assert(0 != characterSet);
    if (this->skinCategory.IsEmpty())
    {
        return true;
    }
    const Util::Array<nCharacter3Set::TextureOverride>* overrides =
        characterSet->GetSkinCategoryTextures(this->skinCategory);
    if (!overrides)
    {
        return true;
    }
    for (const nCharacter3Set::TextureOverride& textureOverride : *overrides)
    {
        shader->SetTexture(textureOverride.shaderParameter, textureOverride.refTexture.get());
    }
    // the next node drawn with the shader sets its own textures again
    this->paramsDirty = true;
    return true;
}

bool
nCharacter3SkinShapeNode::SaveCmds(nPersistServer* ps)
{
    if (!nSkinShapeNode::SaveCmds(ps))
    {
        return false;
    }
    // An empty category is not written, since a newly constructed node already has none.
    if (!this->skinCategory.IsEmpty())
    {
        nCmd* cmd = ps->GetCmd(this, 'SSCT');
        cmd->In()->SetString(this->skinCategory.Get());
        ps->PutCmd(cmd);
    }
    return true;
}

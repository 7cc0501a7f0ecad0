//------------------------------------------------------------------------------
//  renderpath/nrpphase.cc
//------------------------------------------------------------------------------
#include "renderpath/nrpphase.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "renderpath/nrenderpath2.h"

#include <cstring>

//------------------------------------------------------------------------------
nRpPhase::nRpPhase() :
    renderPath(nullptr),
    inBegin(false),
    rpShaderIndex(-1),
    sortingOrder(FrontToBack),
    lightMode(Off)
{
}

//------------------------------------------------------------------------------
void
nRpPhase::Validate()
{
    // The path must be set before this call, because both the sequences and the alias lookup below
    // depend on it.
    n_assert(this->renderPath);
    for (int i = 0; i < this->sequences.Size(); i++)
    {
        // SetRenderPath on the phase stores the pointer in the phase alone, so the held sequences
        // receive it here, ahead of their own Validate.
        this->sequences[i].SetRenderPath(this->renderPath);
        this->sequences[i].Validate();
    }
    // A resolved index is kept, so changing the alias after the first successful call has no
    // effect here, while the sequences are validated again each time.
    if (-1 == this->rpShaderIndex)
    {
        n_assert(!this->shaderAlias.IsEmpty());
        this->rpShaderIndex = this->renderPath->FindShaderIndex(this->shaderAlias);
        if (-1 == this->rpShaderIndex)
        {
            n_error("nRpPhase::Validate(): couldn't find shader alias '%s' in render path xml file!", this->shaderAlias.Get());
        }
    }
}

//------------------------------------------------------------------------------
int
nRpPhase::Begin()
{
    n_assert(!this->inBegin);
    n_assert(-1 != this->rpShaderIndex);
    n_assert(this->renderPath);
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The corners are fractions of the target, so (0,0) to (1,1) covers all of it. A smaller
    // rectangle set earlier, such as one for a pass's quad, would otherwise still apply to this
    // phase.
    gfx->SetScissorRect(rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)));
    nShader2* shader = this->renderPath->GetShader(this->rpShaderIndex).GetShader(nRpShader::Base);
    // With no technique named, the shader keeps the one it currently has, which may come from
    // another user of the same shader.
    if (!this->technique.IsEmpty())
    {
        shader->SetTechnique(this->technique.Get());
    }
    gfx->SetShader(shader);
    int numShaderPasses = shader->Begin(true);
    // Only pass 0 is begun, and it stays open until End while the sequences draw inside it, so a
    // technique with several passes cannot be used.
    n_assert(1 == numShaderPasses);
    shader->BeginPass(0);
    this->inBegin = true;
    return this->sequences.Size();
}

//------------------------------------------------------------------------------
void
nRpPhase::End()
{
    n_assert(this->inBegin);
    n_assert(-1 != this->rpShaderIndex);
    // The shader is looked up again by index, so the index must still be the one Begin used.
    nShader2* shader = this->renderPath->GetShader(this->rpShaderIndex).GetShader(nRpShader::Base);
    shader->EndPass();
    shader->End();
    this->inBegin = false;
}

//------------------------------------------------------------------------------
nRpPhase::SortingOrder
nRpPhase::StringToSortingOrder(const char* str)
{
    n_assert(str);
    if (0 == strcmp(str, "None"))
    {
        return None;
    }
    if (0 == strcmp(str, "FrontToBack"))
    {
        return FrontToBack;
    }
    if (0 == strcmp(str, "BackToFront"))
    {
        return BackToFront;
    }
    // Matching is exact and case sensitive, so "none" or an empty string ends here too.
    n_error("nRpPhase::StringToSortingOrder(): invalid string '%s'!", str);
}

//------------------------------------------------------------------------------
nRpPhase::LightMode
nRpPhase::StringToLightMode(const char* str)
{
    n_assert(str);
    if (0 == strcmp(str, "Off"))
    {
        return Off;
    }
    if (0 == strcmp(str, "Shader"))
    {
        return Shader;
    }
    n_error("nRpPhase::StringToLightMode(): invalid string '%s'!", str);
}

//------------------------------------------------------------------------------
//  renderpath/nrpsequence.cc
//------------------------------------------------------------------------------
#include "renderpath/nrpsequence.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "renderpath/nrenderpath2.h"
#include "variable/nvariableserver.h"

//------------------------------------------------------------------------------
nRpSequence::nRpSequence() :
    renderPath(nullptr),
    variableBindings(4, 4),
    rpShaderIndex(-1),
    firstLightAlpha(false),
    shaderUpdates(true),
    mvpOnly(false),
    shader(nullptr)
{
}

//------------------------------------------------------------------------------
void
nRpSequence::Validate()
{
    n_assert(this->renderPath);
    // The alias is looked up once and the index kept, so later calls cost nothing. An alias set
    // after that does not change the shader, because only an index of -1 starts a lookup.
    if (-1 == this->rpShaderIndex)
    {
        n_assert(!this->shaderAlias.IsEmpty());
        this->rpShaderIndex = this->renderPath->FindShaderIndex(this->shaderAlias);
        if (-1 == this->rpShaderIndex)
        {
            n_error("nRpSequence::Validate(): couldn't find shader alias '%s' in render path xml file!", this->shaderAlias.Get());
        }
    }
}

//------------------------------------------------------------------------------
bool
nRpSequence::Binds(const nTexture2* texture) const
{
    // The bindings are tested along with the parameters, because a texture held by a global
    // variable is only written to the parameters at Begin.
    return nRpPass::BindsTexture(this->shaderParams, this->variableBindings, texture);
}

//------------------------------------------------------------------------------
int
nRpSequence::GetShaderBucketIndex() const
{
    n_assert(-1 != this->rpShaderIndex);
    n_assert(this->renderPath);
    return this->renderPath->GetShader(this->rpShaderIndex).GetBucketIndex();
}

//------------------------------------------------------------------------------
int
nRpSequence::Begin(int variant)
{
    n_assert(-1 != this->rpShaderIndex);
    n_assert(this->renderPath);
    // A shader still set means the last Begin had no End; sequences do not nest.
    n_assert(0 == this->shader);
    // The hint belongs to the graphics server, not to this sequence, so it is written even when
    // false and End has to clear it again.
    nGfxServer2::Instance()->SetHint(nGfxServer2::MvpOnly, this->mvpOnly);
    this->shader = this->renderPath->GetShader(this->rpShaderIndex).GetShader((nRpShader::Variant)variant);
    // The current values of the global variables go into shaderParams first, so that SetParams
    // passes them on in the same Begin. With updates off both steps are skipped and the shader
    // keeps the parameters it already has.
    if (this->shaderUpdates)
    {
        nRpPass::ApplyVariableBindings(this->variableBindings, this->shaderParams);
        this->shader->SetParams(this->shaderParams);
    }
    // An empty technique leaves the one the shader has selected.
    if (!this->technique.IsEmpty())
    {
        this->shader->SetTechnique(this->technique.Get());
    }
    return this->shader->Begin(false);
}

//------------------------------------------------------------------------------
void
nRpSequence::BeginPass(int pass)
{
    n_assert(-1 != this->rpShaderIndex);
    n_assert(pass >= 0);
    n_assert(this->renderPath);
    n_assert(0 != this->shader);
    this->shader->BeginPass(pass);
}

//------------------------------------------------------------------------------
void
nRpSequence::EndPass()
{
    n_assert(-1 != this->rpShaderIndex);
    n_assert(this->renderPath);
    n_assert(0 != this->shader);
    this->shader->EndPass();
}

//------------------------------------------------------------------------------
void
nRpSequence::End()
{
    n_assert(-1 != this->rpShaderIndex);
    n_assert(this->renderPath);
    n_assert(0 != this->shader);
    this->shader->End();
    // Back to null so that the next Begin passes its assert and GetShader fails outside Begin and
    // End.
    this->shader = nullptr;
    nGfxServer2::Instance()->SetHint(nGfxServer2::MvpOnly, false);
}

//------------------------------------------------------------------------------
void
nRpSequence::AddConstShaderParam(nShaderState::ParamId state, const nShaderArg& arg)
{
    this->shaderParams.SetArg(state, arg);
}

//------------------------------------------------------------------------------
void
nRpSequence::AddVariableShaderParam(const char* varName, nShaderState::ParamId state, const nShaderArg& arg)
{
    // The given argument holds the parameter's place until the first Begin replaces it with the
    // variable's value.
    this->shaderParams.SetArg(state, arg);
    nVariable::Handle h = nVariableServer::Instance()->GetVariableHandleByName(varName);
    // The binding carries the parameter id as its integer value, next to the handle of the
    // variable. Pairing the two is what tells ApplyVariableBindings which parameter a variable
    // feeds.
    this->variableBindings.Append(nVariable(h, (int)state));
}

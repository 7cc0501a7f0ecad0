//------------------------------------------------------------------------------
//  scene/nshaderanimator_main.cc
//------------------------------------------------------------------------------
#include "scene/nshaderanimator.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"

// Keeps the animated shader parameter as an id and translates to and from its name only at the
// edges, when it is set, asked for or saved.
nImplementEngineClassWithCmds(nShaderAnimator, "nanimator");

nShaderAnimator::nShaderAnimator() :
    param(nShaderState::NoParameter)
{
}

nAnimator::Type
nShaderAnimator::GetAnimatorType() const
{
    return Shader;
}

void
nShaderAnimator::SetParamName(const char* paramName)
{
    n_assert(paramName);
    this->param = nShaderState::StringToParam(paramName);
}

const char*
nShaderAnimator::GetParamName() const
{
    if (nShaderState::NoParameter == this->param)
    {
        return nullptr;
    }
    return nShaderState::ParamToString(this->param);
}

bool
nShaderAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nAnimator::SaveCmds(ps))
    {
        return false;
    }
    const char* paramName = this->GetParamName();
    // An animator without a parameter writes no command. A freshly made one already starts with
    // NoParameter, and SetParamName would not accept a null name.
    if (paramName)
    {
        nCmd* cmd = ps->GetCmd(this, 'SPNM');
        cmd->In()->SetString(paramName);
        ps->PutCmd(cmd);
    }
    return true;
}

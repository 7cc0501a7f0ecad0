//------------------------------------------------------------------------------
//  scene/nintanimator_main.cc
//------------------------------------------------------------------------------
#include "scene/nintanimator.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nabstractshadernode.h"

// Samples integer keys at the channel time and writes the result into a parameter of the animated
// shader node. SaveCmds writes the parent's state first, then one ADDK command per key in stored
// order.
nImplementEngineClassWithCmds(nIntAnimator, "nshaderanimator");

nIntAnimator::nIntAnimator() :
    keyArray(0, 4)
{
}

void
nIntAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    // The parameter is not tested here. With NoParameter set, a successful sample reaches SetInt,
    // whose CheckParam prints the warning and stores nothing.
    const float time = this->GetChannelTimeOrZero(sceneNode, renderContext);
    nAnimKey<int> key;
    if (this->keyArray.Sample(time, this->loopType, key))
    {
        // Needs a node that really is an nAbstractShaderNode, as the cast does not check.
        static_cast<nAbstractShaderNode*>(sceneNode)->SetInt(this->param, key.GetValue());
    }
}

void
nIntAnimator::AddKey(float time, int key)
{
    this->keyArray.Append(nAnimKey<int>(time, key));
}

int
nIntAnimator::GetNumKeys() const
{
    return this->keyArray.Size();
}

void
nIntAnimator::GetKeyAt(int index, float& time, int& key) const
{
    // Valid indices run from 0 to GetNumKeys() - 1; no test is made here.
    const nAnimKey<int>& k = this->keyArray[index];
    time = k.GetTime();
    key = k.GetValue();
}

bool
nIntAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nShaderAnimator::SaveCmds(ps))
    {
        return false;
    }
    for (const nAnimKey<int>& key : this->keyArray)
    {
        nCmd* cmd = ps->GetCmd(this, 'ADDK');
        cmd->In()->SetFloat(key.GetTime());
        cmd->In()->SetInt(key.GetValue());
        ps->PutCmd(cmd);
    }
    return true;
}

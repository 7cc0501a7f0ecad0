//------------------------------------------------------------------------------
//  scene/nfloatanimator_main.cc
//------------------------------------------------------------------------------
#include "scene/nfloatanimator.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nabstractshadernode.h"

// Samples float keys at the channel time and writes the result into a parameter of the animated
// shader node. Keys stay in the order AddKey received them, and SaveCmds writes them in that
// order.
nImplementEngineClassWithCmds(nFloatAnimator, "nshaderanimator");

nFloatAnimator::nFloatAnimator() :
    keyArray(0, 4)
{
}

void
nFloatAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    // Leaving before the time is read also avoids the warning about a missing channel variable.
    if (nShaderState::NoParameter == this->param)
    {
        return;
    }
    const float time = this->GetChannelTimeOrZero(sceneNode, renderContext);
    nAnimKey<float> key;
    if (this->keyArray.Sample(time, this->loopType, key))
    {
        // The cast is unchecked, so the node passed in must be an nAbstractShaderNode. When Sample
        // returns false, the parameter keeps its last value.
        static_cast<nAbstractShaderNode*>(sceneNode)->SetFloat(this->param, key.GetValue());
    }
}

void
nFloatAnimator::AddKey(float time, float key)
{
    this->keyArray.Append(nAnimKey<float>(time, key));
}

int
nFloatAnimator::GetNumKeys() const
{
    return this->keyArray.Size();
}

void
nFloatAnimator::GetKeyAt(int index, float& time, float& key) const
{
    // The index goes to the array as it is; callers keep it between 0 and GetNumKeys() - 1.
    const nAnimKey<float>& k = this->keyArray[index];
    time = k.GetTime();
    key = k.GetValue();
}

bool
nFloatAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nShaderAnimator::SaveCmds(ps))
    {
        return false;
    }
    for (const nAnimKey<float>& key : this->keyArray)
    {
        nCmd* cmd = ps->GetCmd(this, 'ADDK');
        cmd->In()->SetFloat(key.GetTime());
        cmd->In()->SetFloat(key.GetValue());
        ps->PutCmd(cmd);
    }
    return true;
}

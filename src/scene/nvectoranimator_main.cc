//------------------------------------------------------------------------------
//  scene/nvectoranimator_main.cc
//------------------------------------------------------------------------------
#include "scene/nvectoranimator.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nabstractshadernode.h"

// Samples a list of four-component keys at the channel time and writes the result into one
// parameter of a shader node. The keys sit in a single array that AddKey extends at the end and
// SaveCmds writes out as add commands.
nImplementEngineClassWithCmds(nVectorAnimator, "nshaderanimator");

nVectorAnimator::nVectorAnimator() :
    keyArray(0, 4)
{
}

void
nVectorAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    const float time = this->GetChannelTimeOrZero(sceneNode, renderContext);
    nAnimKey<vector4> key;
    // When Sample returns false the node's parameter is left untouched and the key is not read.
    if (this->keyArray.Sample(time, this->loopType, key))
    {
        // The cast is unchecked, so the scene node has to be an nAbstractShaderNode.
        static_cast<nAbstractShaderNode*>(sceneNode)->SetVector(this->param, key.GetValue());
    }
}

void
nVectorAnimator::AddKey(float time, const vector4& key)
{
    this->keyArray.Append(nAnimKey<vector4>(time, key));
}

int
nVectorAnimator::GetNumKeys() const
{
    return this->keyArray.Size();
}

void
nVectorAnimator::GetKeyAt(int index, float& time, vector4& key) const
{
    // The index must lie between 0 and GetNumKeys() minus 1.
    const nAnimKey<vector4>& k = this->keyArray[index];
    time = k.GetTime();
    key = k.GetValue();
}

bool
nVectorAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nShaderAnimator::SaveCmds(ps))
    {
        return false;
    }
    // Written in array order, because loading appends the keys one after another.
    for (const nAnimKey<vector4>& key : this->keyArray)
    {
        nCmd* cmd = ps->GetCmd(this, 'ADDK');
        cmd->In()->SetFloat(key.GetTime());
        cmd->In()->SetFloat(key.GetValue().x);
        cmd->In()->SetFloat(key.GetValue().y);
        cmd->In()->SetFloat(key.GetValue().z);
        cmd->In()->SetFloat(key.GetValue().w);
        ps->PutCmd(cmd);
    }
    return true;
}

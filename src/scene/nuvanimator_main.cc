//------------------------------------------------------------------------------
//  scene/nuvanimator_main.cc
//------------------------------------------------------------------------------
#include "scene/nuvanimator.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nabstractshadernode.h"
#include "scene/ntransformnode.h"

// Animates uv offset, rotation and scale per texture layer and pushes the sampled values into a
// shader node. Three parallel arrays, indexed by layer, hold the keys, and the public key methods
// are thin wrappers that pick one of them for a shared helper. Those helpers run every layer
// number through CheckLayer before they index. SaveCmds replays the keys as the same add commands
// a script would use.
nImplementEngineClassWithCmds(nUvAnimator, "nanimator");

nAnimator::Type
nUvAnimator::GetAnimatorType() const
{
    return Shader;
}

void
nUvAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    const float time = this->GetChannelTimeOrZero(sceneNode, renderContext);
    // The cast is not checked at run time, so the animator must be attached to a node that really
    // is an nAbstractShaderNode.
    nAbstractShaderNode* shaderNode = static_cast<nAbstractShaderNode*>(sceneNode);
    nAnimKey<vector2> key;
    for (int layer = 0; layer < nGfxServer2::MaxTextureStages; layer++)
    {
        // The shared key is read only after Sample returns true; otherwise the shader node keeps
        // the value it already has for that layer.
        if (this->posArray[layer].Sample(time, this->loopType, key))
        {
            shaderNode->SetUvPos(layer, key.GetValue());
        }
        if (this->eulerArray[layer].Sample(time, this->loopType, key))
        {
            shaderNode->SetUvEuler(layer, key.GetValue());
        }
        if (this->scaleArray[layer].Sample(time, this->loopType, key))
        {
            shaderNode->SetUvScale(layer, key.GetValue());
        }
    }
}

bool
nUvAnimator::CheckLayer(uint texLayer) const
{
    // The parameter is unsigned, so this one comparison also catches negative numbers cast by a
    // caller.
    if (texLayer < nGfxServer2::MaxTextureStages)
    {
        return true;
    }
    n_printf("WARNING: nUvAnimator: texture layer %u out of range in object '%s'\n", texLayer, this->GetName());
    return false;
}

void
nUvAnimator::AddKey(KeyArray* arrays, uint texLayer, float time, const vector2& key)
{
    if (this->CheckLayer(texLayer))
    {
        // Keys go to the end in call order; nothing here sorts them by time.
        arrays[texLayer].Append(nAnimKey<vector2>(time, key));
    }
}

int
nUvAnimator::GetNumKeys(const KeyArray* arrays, uint texLayer) const
{
    return this->CheckLayer(texLayer) ? arrays[texLayer].Size() : 0;
}

void
nUvAnimator::GetKeyAt(const KeyArray* arrays, uint texLayer, int index, float& time, vector2& key) const
{
    // The outputs are set first so that a refused layer still leaves the caller with defined
    // values.
    time = 0.0f;
    key = vector2(0.0f, 0.0f);
    if (this->CheckLayer(texLayer))
    {
        // Only the layer is checked here; the index has to lie between 0 and the layer's key count
        // minus 1.
        const nAnimKey<vector2>& k = arrays[texLayer][index];
        time = k.GetTime();
        key = k.GetValue();
    }
}

void
nUvAnimator::AddPosKey(uint texLayer, float time, const vector2& key)
{
    this->AddKey(this->posArray, texLayer, time, key);
}

void
nUvAnimator::AddEulerKey(uint texLayer, float time, const vector2& key)
{
    this->AddKey(this->eulerArray, texLayer, time, key);
}

void
nUvAnimator::AddScaleKey(uint texLayer, float time, const vector2& key)
{
    this->AddKey(this->scaleArray, texLayer, time, key);
}

int
nUvAnimator::GetNumPosKeys(uint texLayer) const
{
    return this->GetNumKeys(this->posArray, texLayer);
}

int
nUvAnimator::GetNumEulerKeys(uint texLayer) const
{
    return this->GetNumKeys(this->eulerArray, texLayer);
}

int
nUvAnimator::GetNumScaleKeys(uint texLayer) const
{
    return this->GetNumKeys(this->scaleArray, texLayer);
}

void
nUvAnimator::GetPosKeyAt(uint texLayer, int index, float& time, vector2& key) const
{
    this->GetKeyAt(this->posArray, texLayer, index, time, key);
}

void
nUvAnimator::GetEulerKeyAt(uint texLayer, int index, float& time, vector2& key) const
{
    this->GetKeyAt(this->eulerArray, texLayer, index, time, key);
}

void
nUvAnimator::GetScaleKeyAt(uint texLayer, int index, float& time, vector2& key) const
{
    this->GetKeyAt(this->scaleArray, texLayer, index, time, key);
}

void
nUvAnimator::SaveKeys(nPersistServer* ps, uint cmdId, uint texLayer, const KeyArray& keys, bool degrees)
{
    // One command goes out per key in array order, so replaying them through the appending add
    // commands rebuilds the same sequence. A layer without keys writes nothing.
    for (const nAnimKey<vector2>& key : keys)
    {
        const vector2& v = key.GetValue();
        nCmd* cmd = ps->GetCmd(this, cmdId);
        cmd->In()->SetInt((int)texLayer);
        cmd->In()->SetFloat(key.GetTime());
        cmd->In()->SetFloat(degrees ? nTransformNode::RadToDeg(v.x) : v.x);
        cmd->In()->SetFloat(degrees ? nTransformNode::RadToDeg(v.y) : v.y);
        ps->PutCmd(cmd);
    }
}

bool
nUvAnimator::SaveCmds(nPersistServer* ps)
{
    // The base class state is written first, and a failure there stops the save before any key
    // goes out.
    if (!nAnimator::SaveCmds(ps))
    {
        return false;
    }
    for (uint layer = 0; layer < nGfxServer2::MaxTextureStages; layer++)
    {
        this->SaveKeys(ps, 'ADPK', layer, this->posArray[layer], false);
        // Only rotation asks for degrees, because the script command with this id converts its
        // input back to radians.
        this->SaveKeys(ps, 'ADEK', layer, this->eulerArray[layer], true);
        this->SaveKeys(ps, 'ADSK', layer, this->scaleArray[layer], false);
    }
    return true;
}

//------------------------------------------------------------------------------
//  scene/ntransformanimator_main.cc
//------------------------------------------------------------------------------
#include "scene/ntransformanimator.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/ntransformnode.h"

// Holds three independent key arrays and samples them at one shared time into a transform node.
// Animate writes translation, rotation and scale separately, so a part whose array yields no
// sample keeps the value the node already had. Angles stay in radians in memory, and saving turns
// them into degrees because the script command that reads them back converts them to radians
// again.
nImplementEngineClassWithCmds(nTransformAnimator, "nanimator");

nTransformAnimator::nTransformAnimator() :
    posArray(0, 4),
    eulerArray(0, 4),
    scaleArray(0, 4)
{
}

nAnimator::Type
nTransformAnimator::GetAnimatorType() const
{
    return Transform;
}

void
nTransformAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    const float time = this->GetChannelTimeOrZero(sceneNode, renderContext);
    // The cast is unchecked, so the animator must only be run on a transform node. The reference
    // makes the setters below act on the node's own transformation.
    NodeTransform& transform = static_cast<nTransformNode*>(sceneNode)->GetNodeTransform();
    // One key object serves all three arrays; its value is read only after a successful Sample.
    nAnimKey<vector3> key;
    if (this->posArray.Sample(time, this->loopType, key))
    {
        transform.SetTranslation(key.GetValue());
    }
    // SetEuler also selects Euler mode, so a successful sample here replaces a rotation given as a
    // quaternion. Without a sample the node's rotation mode is left as it was.
    if (this->eulerArray.Sample(time, this->loopType, key))
    {
        transform.SetEuler(key.GetValue());
    }
    if (this->scaleArray.Sample(time, this->loopType, key))
    {
        transform.SetScale(key.GetValue());
    }
}

void
nTransformAnimator::AddPosKey(float time, const vector3& key)
{
    this->posArray.Append(nAnimKey<vector3>(time, key));
}

void
nTransformAnimator::AddEulerKey(float time, const vector3& key)
{
    // Expects radians; the script handler has already converted its degrees by this point.
    this->eulerArray.Append(nAnimKey<vector3>(time, key));
}

void
nTransformAnimator::AddScaleKey(float time, const vector3& key)
{
    this->scaleArray.Append(nAnimKey<vector3>(time, key));
}

int
nTransformAnimator::GetNumPosKeys() const
{
    return this->posArray.Size();
}

int
nTransformAnimator::GetNumEulerKeys() const
{
    return this->eulerArray.Size();
}

int
nTransformAnimator::GetNumScaleKeys() const
{
    return this->scaleArray.Size();
}

void
nTransformAnimator::GetKeyAt(const nAnimKeyArray<vector3>& keys, int index, float& time, vector3& key)
{
    // The index is not tested here, which leaves the range to the callers of all three public
    // getters. Time and value are copied out, so the caller holds no reference into the array.
    const nAnimKey<vector3>& k = keys[index];
    time = k.GetTime();
    key = k.GetValue();
}

void
nTransformAnimator::GetPosKeyAt(int index, float& time, vector3& key) const
{
    GetKeyAt(this->posArray, index, time, key);
}

void
nTransformAnimator::GetEulerKeyAt(int index, float& time, vector3& key) const
{
    GetKeyAt(this->eulerArray, index, time, key);
}

void
nTransformAnimator::GetScaleKeyAt(int index, float& time, vector3& key) const
{
    GetKeyAt(this->scaleArray, index, time, key);
}

void
nTransformAnimator::SaveKeys(nPersistServer* ps, uint cmdId, const nAnimKeyArray<vector3>& keys, bool degrees)
{
    // Keys are written in array order, so replaying the commands appends them in the same order.
    // An empty array writes nothing.
    for (const nAnimKey<vector3>& key : keys)
    {
        const vector3& v = key.GetValue();
        nCmd* cmd = ps->GetCmd(this, cmdId);
        // The inputs follow the order in which InKey reads them: time, x, y, z.
        cmd->In()->SetFloat(key.GetTime());
        cmd->In()->SetFloat(degrees ? nTransformNode::RadToDeg(v.x) : v.x);
        cmd->In()->SetFloat(degrees ? nTransformNode::RadToDeg(v.y) : v.y);
        cmd->In()->SetFloat(degrees ? nTransformNode::RadToDeg(v.z) : v.z);
        ps->PutCmd(cmd);
    }
}

bool
nTransformAnimator::SaveCmds(nPersistServer* ps)
{
    // The base state goes first, and if it fails no key is written.
    if (!nAnimator::SaveCmds(ps))
    {
        return false;
    }
    this->SaveKeys(ps, 'ADPK', this->posArray, false);
    // Only the Euler array asks for degrees. A stored 1.5708 is written as about 90, and
    // addeulerkey turns that back into radians; writing radians here would shrink the angles on
    // each save and load.
    this->SaveKeys(ps, 'ADEK', this->eulerArray, true);
    this->SaveKeys(ps, 'ADSK', this->scaleArray, false);
    return true;
}

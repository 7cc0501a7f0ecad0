//------------------------------------------------------------------------------
//  scene/ntransformcurveanimator_main.cc
//------------------------------------------------------------------------------
#include "scene/ntransformcurveanimator.h"
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/ntransformnode.h"

// Samples three curves of a shared animation into a transform node. LoadAnimation obtains the
// animation from the server under its name and keeps one reference, which UnloadAnimation gives
// back when the name changes, the resources are unloaded or the object is destroyed. Animate loads
// the resources on demand and checks the group before it touches the node.
nImplementEngineClassWithCmds(nTransformCurveAnimator, "nanimator");

nTransformCurveAnimator::nTransformCurveAnimator() :
    animationGroup(0)
{
}

nTransformCurveAnimator::~nTransformCurveAnimator()
{
    this->UnloadAnimation();
}

nAnimator::Type
nTransformCurveAnimator::GetAnimatorType() const
{
    return Transform;
}

void
nTransformCurveAnimator::SetAnimation(const char* name)
{
    n_assert(name);
    // The old animation must go before the name changes: LoadAnimation returns at once while the
    // reference is valid and would otherwise keep the old curves under the new name.
    this->UnloadAnimation();
    this->animationName = name;
}

bool
nTransformCurveAnimator::LoadAnimation()
{
    // An empty name counts as success, since there is nothing to load.
    if (this->refAnimation.isvalid() || this->animationName.IsEmpty())
    {
        return true;
    }
    nAnimation* animation = nAnimationServer::Instance()->NewMemoryAnimation(this->animationName);
    n_assert(animation);
    // The server may hand back an animation that another user of the same name has already loaded,
    // in which case the file is not read again.
    if (!animation->IsLoaded())
    {
        animation->SetFilename(this->animationName);
        if (!animation->Load())
        {
            n_printf("nTransformCurveAnimator: Error loading animation '%s'\n", this->animationName.Get());
            // The reference just obtained is given back and refAnimation stays unset, so a later
            // call can try again.
            animation->Release();
            return false;
        }
    }
    this->refAnimation = animation;
    return true;
}

void
nTransformCurveAnimator::UnloadAnimation()
{
    if (this->refAnimation.isvalid())
    {
        nAnimation* animation = this->refAnimation.get();
        // The reference is cleared before Release, which may destroy the object; the local pointer
        // keeps the address for that last call.
        this->refAnimation.invalidate();
        animation->Release();
    }
}

bool
nTransformCurveAnimator::LoadResources()
{
    // The result is dropped on purpose of the base call below: resources still become valid, so
    // Animate does not retry a failed load on each call.
    this->LoadAnimation();
    return nSceneNode::LoadResources();
}

void
nTransformCurveAnimator::UnloadResources()
{
    nSceneNode::UnloadResources();
    this->UnloadAnimation();
}

bool
nTransformCurveAnimator::HasCurves() const
{
    // Callers must first make sure that refAnimation is valid, as Animate does.
    const nAnimation* animation = this->refAnimation.get();
    // The range tests come before GetGroupAt, so it never sees a bad index. With two groups, index
    // 1 passes and index 2 fails.
    if ((this->animationGroup >= 0) && (this->animationGroup < animation->GetNumGroups()) &&
        (animation->GetGroupAt(this->animationGroup).GetNumCurves() >= 3))
    {
        return true;
    }
    n_printf("nTransformCurveAnimator: animation '%s' has no group %d with 3 curves\n", this->animationName.Get(),
             this->animationGroup);
    return false;
}

void
nTransformCurveAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    n_assert(sceneNode);
    n_assert(renderContext);
    if (!this->AreResourcesValid())
    {
        this->LoadResources();
    }
    // The order matters: each test relies on the one before it, and HasCurves reads the animation
    // without checking the reference.
    if (!this->refAnimation.isvalid() || !this->refAnimation->IsLoaded() || !this->HasCurves())
    {
        return;
    }
    const float time = this->GetChannelTimeOrZero(sceneNode, renderContext);
    vector4 keys[3] = { vector4(0.0f, 0.0f, 0.0f, 0.0f), vector4(0.0f, 0.0f, 0.0f, 0.0f), vector4(0.0f, 0.0f, 0.0f, 0.0f) };
    // Starts at curve 0 and takes three, filling keys[0] to keys[2].
    this->refAnimation->SampleCurves(time, this->animationGroup, 0, 3, keys);
    NodeTransform& transform = static_cast<nTransformNode*>(sceneNode)->GetNodeTransform();
    transform.SetTranslation(vector3(keys[0].x, keys[0].y, keys[0].z));
    // The rotation uses all four components and selects quaternion mode, while translation and
    // scale leave w unused.
    transform.SetQuat(quaternion(keys[1].x, keys[1].y, keys[1].z, keys[1].w));
    transform.SetScale(vector3(keys[2].x, keys[2].y, keys[2].z));
}

bool
nTransformCurveAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nAnimator::SaveCmds(ps))
    {
        return false;
    }
    // Name and group are both written even when they still have their starting values.
    nCmd* cmd = ps->GetCmd(this, 'SANI');
    cmd->In()->SetString(this->animationName.Get());
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SAGR');
    cmd->In()->SetInt(this->animationGroup);
    ps->PutCmd(cmd);
    return true;
}

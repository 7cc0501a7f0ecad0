//------------------------------------------------------------------------------
//  character/nskinanimator_main.cc
//------------------------------------------------------------------------------
#include "character/nskinanimator.h"
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "character/ncharacter2.h"
#include "character/nskinshapenode.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nrendercontext.h"
#include "shadow2/nshadowskinshapenode.h"
#include "variable/nvariableserver.h"

// Ties a shared animation, a skeleton template and named clips to one character per render
// context. LoadAnim and UnloadAnim take and drop the reference kept in refAnim.
// RenderContextCreated stores a new character's pointer in a context variable; Animate fetches it
// from there, evaluates it and passes its skeleton to the node, and RenderContextDestroyed
// releases it. Joints must be defined before clips, because a clip's curve count comes from the
// joint count.
nImplementEngineClassWithCmds(nSkinAnimator, "nanimator");

// The node classes and the variable handle are looked up once here, so Animate needs no search by
// name. Both node classes must be known to the kernel server by now, or the asserts fire.
nSkinAnimator::nSkinAnimator() :
    animEnabled(true),
    skinShapeNodeClass(nKernelServer::Instance()->FindClass("nskinshapenode")),
    shadowSkinShapeNodeClass(nKernelServer::Instance()->FindClass("nshadowskinshapenode")),
    characterVarHandle(nVariableServer::Instance()->GetVariableHandleByName("charPointer"))
{
    n_assert(this->skinShapeNodeClass);
    n_assert(this->shadowSkinShapeNodeClass);
}

nSkinAnimator::~nSkinAnimator()
{
    this->UnloadAnim();
}

void
nSkinAnimator::SetAnim(const nString& name)
{
    // The old animation goes before the name changes; the new one is not loaded here but by the
    // next LoadAnim.
    this->UnloadAnim();
    this->animName = name;
}

nAnimation*
nSkinAnimator::GetAnimation() const
{
    n_assert(this->refAnim.isvalid());
    return this->refAnim.get();
}

bool
nSkinAnimator::LoadAnim()
{
    // An empty name counts as success and leaves refAnim unset, so true does not mean that an
    // animation is present.
    if (this->refAnim.isvalid() || this->animName.IsEmpty())
    {
        return true;
    }
    nAnimation* anim = nAnimationServer::Instance()->NewMemoryAnimation(this->animName);
    n_assert(anim);
    // The server may return an animation that another user of the same name has loaded already;
    // the file is then not read again.
    if (!anim->IsLoaded())
    {
        anim->SetFilename(this->animName);
        if (!anim->Load())
        {
            n_printf("nSkinAnimator: Error loading anim file '%s'\n", this->animName.Get());
            // Gives back the reference just obtained. refAnim stays unset, which is what callers
            // test for.
            anim->Release();
            return false;
        }
    }
    this->refAnim = anim;
    return true;
}

void
nSkinAnimator::UnloadAnim()
{
    if (this->refAnim.isvalid())
    {
        nAnimation* anim = this->refAnim.get();
        // The raw pointer is taken first and the reference cleared before Release, which may
        // destroy the object.
        this->refAnim.invalidate();
        anim->Release();
    }
}

bool
nSkinAnimator::LoadResources()
{
    if (!nSceneNode::LoadResources())
    {
        return false;
    }
    // The result is ignored on purpose: without the animation the node still counts as loaded and
    // its characters keep the rest pose.
    this->LoadAnim();
    return true;
}

void
nSkinAnimator::UnloadResources()
{
    nSceneNode::UnloadResources();
    this->UnloadAnim();
}

void
nSkinAnimator::BeginJoints(int num)
{
    this->skeletonTemplate.BeginJoints(num);
}

void
nSkinAnimator::SetJoint(int index, int parentIndex, const vector3& translate, const quaternion& rotate,
                        const vector3& scale, const nString& name)
{
    if (name.IsEmpty())
    {
        n_error("nSkinAnimator: Empty joint name in skin animator (anim=%s)!", this->animName.Get());
    }
    const int numJoints = this->GetNumJoints();
    // With 20 joints, index may be 0 to 19 and parentIndex -1 to 19, where -1 makes a root. A
    // joint outside that range is skipped with a warning. Only the range is tested here; setting
    // parents before children is up to the caller.
    if ((index < 0) || (index >= numJoints) || (parentIndex < -1) || (parentIndex >= numJoints))
    {
        n_printf("WARNING: nSkinAnimator::SetJoint(): joint %d with parent %d outside the %d joints of '%s'\n", index,
                 parentIndex, numJoints, this->GetName());
        return;
    }
    this->skeletonTemplate.SetJoint(index, parentIndex, translate, rotate, scale, name);
}

void
nSkinAnimator::EndJoints()
{
}

void
nSkinAnimator::GetJoint(int index, int& parentIndex, vector3& translate, quaternion& rotate, vector3& scale,
                        nString& name) const
{
    const nCharJointTemplate& joint = this->skeletonTemplate.GetJointAt(index);
    parentIndex = joint.GetParentJointIndex();
    translate = joint.GetPoseTranslate();
    rotate = joint.GetPoseRotate();
    scale = joint.GetPoseScale();
    name = joint.GetName();
}

void
nSkinAnimator::BeginClips(int num)
{
    this->clips.SetSize(num);
    this->clipIndexMap.Clear();
}

void
nSkinAnimator::SetClip(int index, int animGroup, const nString& name)
{
    // 20 joints give 60 curves. The count is fixed into the clip here, so joints defined later do
    // not change it.
    const int numCurves = this->GetNumJoints() * 3;
    n_assert(numCurves > 0);
    if ((index < 0) || (index >= this->clips.Size()))
    {
        n_printf("WARNING: nSkinAnimator::SetClip(): clip %d outside the %d clips of '%s'\n", index, this->clips.Size(),
                 this->GetName());
        return;
    }
    this->clips[index] = nAnimClip(name, animGroup, numCurves);
    this->clipIndexMap.Add(name, index);
}

void
nSkinAnimator::EndClips()
{
}

int
nSkinAnimator::GetClipIndexByName(const nString& name) const
{
    // The dictionary position is not the clip index; that is the value stored at the position.
    const IndexT i = this->clipIndexMap.FindIndex(name);
    return (InvalidIndex == i) ? -1 : this->clipIndexMap.ValueAtIndex(i);
}

float
nSkinAnimator::GetClipDuration(int index) const
{
    const nAnimation::Group& group = this->GetAnimation()->GetGroupAt(this->clips[index].GetAnimGroupIndex());
    // 30 keys at 0.04 seconds each give 1.2 seconds.
    return (float)group.GetNumKeys() * group.GetKeyTime();
}

nCharacter2*
nSkinAnimator::GetCharacter(nRenderContext* renderContext) const
{
    nVariable* characterVar = renderContext->GetVariable(this->characterVarHandle);
    // The variable exists only once RenderContextCreated has run for this context, so an earlier
    // call asserts.
    n_assert(0 != characterVar);
    n_assert_text(nVariable::Object == characterVar->GetType(), "Object == this->type");
    nCharacter2* curCharacter = static_cast<nCharacter2*>(characterVar->GetObj());
    n_assert(0 != curCharacter);
    return curCharacter;
}

nAnimClipScheduler*
nSkinAnimator::GetClipScheduler(nRenderContext* renderContext)
{
    n_assert(0 != renderContext);
    return &this->GetCharacter(renderContext)->GetClipScheduler();
}

void
nSkinAnimator::RenderContextCreated(nRenderContext* renderContext)
{
    nSceneNode::RenderContextCreated(renderContext);
    // A context can arrive before the resources are loaded. Loading them now lets Setup below
    // receive the animation instead of null.
    if (!this->AreResourcesValid())
    {
        this->LoadResources();
    }
    nCharacter2* curCharacter = new nCharacter2;
    n_assert(0 != curCharacter);
    // without a loaded animation the character stands in its rest pose
    curCharacter->Setup(this, this->refAnim.isvalid() ? this->refAnim.get() : nullptr);
    // The variable carries a bare pointer; the reference behind it is given back in
    // RenderContextDestroyed.
    renderContext->GetVariableContext().SetVariable(nVariable(this->characterVarHandle, (void*)curCharacter));
}

void
nSkinAnimator::RenderContextDestroyed(nRenderContext* renderContext)
{
    nVariable* var = renderContext->GetVariable(this->characterVarHandle);
    if (var)
    {
        n_assert_text(nVariable::Object == var->GetType(), "Object == this->type");
        nCharacter2* curCharacter = static_cast<nCharacter2*>(var->GetObj());
        n_assert(curCharacter);
        curCharacter->Release();
        // Clearing the pointer makes a later GetCharacter assert instead of returning a released
        // character.
        var->SetObj(nullptr);
    }
    nSceneNode::RenderContextDestroyed(renderContext);
}

float
nSkinAnimator::GetTime(nRenderContext* renderContext) const
{
    const nVariable* var = renderContext->GetVariable(this->channelVarHandle);
    return var ? var->GetFloat() : 0.0f;
}

void
nSkinAnimator::HandSkeleton(nSceneNode* sceneNode, nCharacter2* character) const
{
    // IsA also accepts subclasses. The two branches differ in the cast alone; the node gets a
    // pointer to the skeleton inside the character, so it must not be used after the character is
    // gone.
    if (sceneNode->IsA(this->skinShapeNodeClass))
    {
        static_cast<nSkinShapeNode*>(sceneNode)->SetCharSkeleton(&character->GetSkeleton());
    }
    else if (sceneNode->IsA(this->shadowSkinShapeNodeClass))
    {
        static_cast<nShadowSkinShapeNode*>(sceneNode)->SetCharSkeleton(&character->GetSkeleton());
    }
    else
    {
        n_error("nSkinAnimator::Animate(): invalid scene node class\n");
    }
}

void
nSkinAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    n_assert(sceneNode);
    n_assert(renderContext);
    n_assert(nVariable::InvalidHandle != this->channelVarHandle);
    nCharacter2* curCharacter = this->GetCharacter(renderContext);
    // Set before the evaluation, so a switch made since the last call already counts in this one.
    curCharacter->SetAnimEnabled(this->animEnabled);
    // The frame id lets several skinned nodes share one evaluation per frame.
    curCharacter->EvaluateSkeleton(this->GetTime(renderContext), (int)renderContext->GetFrameId(), false);
    this->HandSkeleton(sceneNode, curCharacter);
}

void
nSkinAnimator::SaveJoints(nPersistServer* ps)
{
    const int numJoints = this->GetNumJoints();
    if (0 == numJoints)
    {
        return;
    }
    // The count goes first, because on replay it resizes the joint array that the following
    // commands fill.
    nCmd* cmd = ps->GetCmd(this, 'BJNT');
    cmd->In()->SetInt(numJoints);
    ps->PutCmd(cmd);
    for (int i = 0; i < numJoints; i++)
    {
        int parentIndex;
        vector3 translate;
        quaternion rotate;
        vector3 scale;
        nString name;
        this->GetJoint(i, parentIndex, translate, rotate, scale, name);
        cmd = ps->GetCmd(this, 'SJNT');
        cmd->In()->SetInt(i);
        cmd->In()->SetInt(parentIndex);
        // The order must match what n_setjoint reads: translation, rotation with w last, then
        // scale.
        for (float f : { translate.x, translate.y, translate.z, rotate.x, rotate.y, rotate.z, rotate.w, scale.x,
                         scale.y, scale.z })
        {
            cmd->In()->SetFloat(f);
        }
        cmd->In()->SetString(name.Get());
        ps->PutCmd(cmd);
    }
    ps->PutCmd(ps->GetCmd(this, 'EJNT'));
}

void
nSkinAnimator::SaveClips(nPersistServer* ps)
{
    const int numClips = this->GetNumClips();
    if (0 == numClips)
    {
        return;
    }
    // Same pattern as the joints: count, one command per clip, end. The curve count is not
    // written, since SetClip derives it again.
    nCmd* cmd = ps->GetCmd(this, 'BGCL');
    cmd->In()->SetInt(numClips);
    ps->PutCmd(cmd);
    for (int i = 0; i < numClips; i++)
    {
        cmd = ps->GetCmd(this, 'STCL');
        cmd->In()->SetInt(i);
        cmd->In()->SetInt(this->clips[i].GetAnimGroupIndex());
        cmd->In()->SetString(this->clips[i].GetClipName().Get());
        ps->PutCmd(cmd);
    }
    ps->PutCmd(ps->GetCmd(this, 'EDCL'));
}

bool
nSkinAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nAnimator::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd = ps->GetCmd(this, 'SANM');
    cmd->In()->SetString(this->animName.Get());
    ps->PutCmd(cmd);
    // Joints are written before clips, because replaying a clip command with no joints defined
    // would assert on its curve count.
    this->SaveJoints(ps);
    this->SaveClips(ps);
    return true;
}

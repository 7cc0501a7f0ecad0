//------------------------------------------------------------------------------
//  character/ncharacter3skinanimator_main.cc
//------------------------------------------------------------------------------
#include "character/ncharacter3skinanimator.h"
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "character/ncharacter2.h"
#include "character/ncharacter3set.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "mathlib/nmath.h"
#include "scene/nrendercontext.h"
#include "variable/nvariableserver.h"

// Builds named variations from an animation file and gives each render context a character set
// that picks among them. Scripts declare the variations first, with BeginVariations and then
// SetVariation, and LoadResources fills in their joints. RenderContextCreated stores a set in the
// context, Animate reads it back every time and applies a pending choice, and
// RenderContextDestroyed releases it.
nImplementEngineClassWithCmds(nCharacter3SkinAnimator, "nskinanimator");

nCharacter3SkinAnimator::nCharacter3SkinAnimator() :
    charSetVarHandle(nVariableServer::Instance()->GetVariableHandleByName("charSetPointer"))
{
}

void
nCharacter3SkinAnimator::SetVariationsFile(const nString& name)
{
    this->variationsFile = name;
}

// Must come before SetVariation, which writes into the array sized here. The name map is emptied
// as well, since its indices refer to the earlier variations.
void
nCharacter3SkinAnimator::BeginVariations(int num)
{
    this->variations.SetSize(num);
    this->variationIndexMap.Clear();
}

// The index must lie in 0 to num - 1 of the last BeginVariations. The joints are emptied, so the
// variation has no scales to offer until LoadResources builds them.
void
nCharacter3SkinAnimator::SetVariation(int index, int animGroup, const nString& name)
{
    Variation& variation = this->variations[index];
    variation.name = name;
    variation.animGroup = animGroup;
    variation.joints.SetSize(0);
    this->variationIndexMap.Add(name, index);
}

void
nCharacter3SkinAnimator::EndVariations()
{
}

int
nCharacter3SkinAnimator::GetVariationIndex(const nString& name) const
{
    const IndexT i = this->variationIndexMap.FindIndex(name);
    return (InvalidIndex == i) ? -1 : this->variationIndexMap.ValueAtIndex(i);
}

// Variations declared while the resources are already valid get no joints, because the call then
// returns before the build. With no variations or no file name, loading ends successfully after
// the base class's part.
bool
nCharacter3SkinAnimator::LoadResources()
{
    if (this->AreResourcesValid())
    {
        return true;
    }
    nSkinAnimator::LoadResources();
    if ((0 == this->variations.Size()) || this->variationsFile.IsEmpty())
    {
        return true;
    }
    // This animation serves just the build: it is released on the failing path as well as after
    // BuildVariations, which copies out what it needs.
    nAnimation* varAnim = nAnimationServer::Instance()->NewMemoryAnimation(nString());
    n_assert(varAnim && !varAnim->IsLoaded());
    varAnim->SetFilename(this->variationsFile);
    if (!varAnim->Load())
    {
        n_printf("nCharacter3SkinAnimator: Error loading variation anim file '%s'\n", this->variationsFile.Get());
        varAnim->Release();
        return false;
    }
    this->BuildVariations(varAnim);
    varAnim->Release();
    return true;
}

// Drives a temporary character with the variation animation and keeps a snapshot of its skeleton
// for each variation. The animator's own animation and the characters in render contexts are not
// touched.
void
nCharacter3SkinAnimator::BuildVariations(nAnimation* varAnim)
{
    nCharacter2* character = new nCharacter2;
    character->Setup(this, varAnim);
    nAnimClipScheduler& scheduler = character->GetClipScheduler();
    // Guards both arrays. With 5 variations and 3 groups, numBuilt is 3: variations 0 to 2 are
    // built, while 3 and 4 keep their empty joints and get a warning below.
    const int numBuilt = Math::IntMin(this->variations.Size(), varAnim->GetNumGroups());
    for (int i = 0; i < numBuilt; i++)
    {
        nAnimation::Group& group = varAnim->GetGroupAt(i);
        group.SetLoopType(nAnimation::Clamp);
        scheduler.SetNumClips(1);
        // The length passed is key count times key time, so 10 keys at 0.5 give 5.0. The group is
        // the loop index i; the stored animGroup plays no part in the build.
        scheduler.SetupClip(0, 1.0f, 1, (float)group.GetNumKeys() * group.GetKeyTime(), 0.0f, 0.0f, i, 0);
        character->EvaluateSkeleton(0.0f, 0, true);
        const nCharSkeleton& skeleton = character->GetSkeleton();
        Variation& variation = this->variations[i];
        variation.joints.SetSize(skeleton.GetNumJoints());
        for (int j = 0; j < skeleton.GetNumJoints(); j++)
        {
            // Copied joint by joint, because the next pass evaluates the same skeleton again and
            // the character is released at the end.
            variation.joints[j] = skeleton.GetJointAt(j);
        }
    }
    for (int i = numBuilt; i < this->variations.Size(); i++)
    {
        n_printf("WARNING: nCharacter3SkinAnimator: variation '%s' of '%s' has no group in '%s'\n",
                 this->variations[i].name.Get(), this->GetName(), this->variationsFile.Get());
    }
    character->Release();
}

// The context variable takes over the reference from new as a plain pointer, so nothing releases
// the set automatically; RenderContextDestroyed has to do it. The set stays invalid until its Init
// is called.
void
nCharacter3SkinAnimator::RenderContextCreated(nRenderContext* renderContext)
{
    nSkinAnimator::RenderContextCreated(renderContext);
    nCharacter3Set* characterSet = new nCharacter3Set;
    renderContext->GetVariableContext().SetVariable(nVariable(this->charSetVarHandle, (void*)characterSet));
}

void
nCharacter3SkinAnimator::RenderContextDestroyed(nRenderContext* renderContext)
{
    nSkinAnimator::RenderContextDestroyed(renderContext);
    n_assert(0 != renderContext);
    nVariable* var = renderContext->GetVariable(this->charSetVarHandle);
    // A context without the variable is accepted, but one whose variable holds no set trips the
    // assert below.
    if (var)
    {
        n_assert_text(nVariable::Object == var->GetType(), "Object == this->type");
        nCharacter3Set* characterSet = static_cast<nCharacter3Set*>(var->GetObj());
        n_assert(characterSet);
        characterSet->Release();
        // Cleared so that the released set cannot be reached through the context; a later Animate
        // would stop at its assert instead.
        var->SetObj(nullptr);
    }
}

// The order matters: the skeleton is evaluated for the current time, a pending variation then
// writes its joint scales into it, and only then does the scene node receive it. Handing it over
// earlier would give the node a skeleton without the new scales.
void
nCharacter3SkinAnimator::Animate(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    n_assert(sceneNode);
    n_assert(renderContext);
    n_assert(nVariable::InvalidHandle != this->channelVarHandle);
    nCharacter2* curCharacter = this->GetCharacter(renderContext);
    nVariable* varCharacterSet = renderContext->GetVariable(this->charSetVarHandle);
    n_assert(varCharacterSet);
    n_assert_text(nVariable::Object == varCharacterSet->GetType(), "Object == this->type");
    nCharacter3Set* characterSet = static_cast<nCharacter3Set*>(varCharacterSet->GetObj());
    n_assert(characterSet);
    curCharacter->EvaluateSkeleton(this->GetTime(renderContext), (int)renderContext->GetFrameId(), false);
    if (characterSet->IsVariationDirty())
    {
        characterSet->ApplyVariation();
    }
    this->HandSkeleton(sceneNode, curCharacter);
}

// Writes the commands in the order a replay needs them. Two variations give SVRT, BGVT with 2,
// STVT for 0, STVT for 1, then EDVT; BGVT must precede STVT because it sizes the array. The built
// joints are not saved, as LoadResources derives them from the file.
bool
nCharacter3SkinAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nSkinAnimator::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd = ps->GetCmd(this, 'SVRT');
    cmd->In()->SetString(this->variationsFile.Get());
    ps->PutCmd(cmd);
    const int numVariations = this->variations.Size();
    if (numVariations > 0)
    {
        cmd = ps->GetCmd(this, 'BGVT');
        cmd->In()->SetInt(numVariations);
        ps->PutCmd(cmd);
        for (int i = 0; i < numVariations; i++)
        {
            cmd = ps->GetCmd(this, 'STVT');
            // Index, group, name: the same order in which n_setvariation reads them.
            cmd->In()->SetInt(i);
            cmd->In()->SetInt(this->variations[i].animGroup);
            cmd->In()->SetString(this->variations[i].name.Get());
            ps->PutCmd(cmd);
        }
        ps->PutCmd(ps->GetCmd(this, 'EDVT'));
    }
    return true;
}

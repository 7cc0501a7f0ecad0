//------------------------------------------------------------------------------
//  graphics/charentity.cc
//------------------------------------------------------------------------------
#include "graphics/charentity.h"
#include "anim2/nanimclipscheduler.h"
#include "character/ncharacter2.h"
#include "character/ncharacter3node.h"
#include "character/ncharacter3set.h"
#include "character/nskinanimator.h"
#include "graphics/charshadowselector.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "kernel/nkernelserver.h"
#include "util/rand15.h"
#include "variable/nvariableserver.h"

#include <numbers>

namespace Graphics
{
// Plays animations on a skinned character and supplies its joint matrices. Requests are stored in
// three layers, a list of base variations, an overlay and a mix, and ApplyClips turns a layer into
// fades on the shared clip scheduler. UpdateAnimation applies what is pending and ends overlays
// that have run out; EvaluateCharacter calls it before it computes the skeleton. The FadeAnimation
// calls bypass the layers and write to the scheduler directly, so a layer applied later can fade
// their clips out. The character exists only between OnActivate and OnDeactivate, and outside that
// span animation requests return without effect.
FrameworkImplementClass(Graphics::CharEntity, Graphics::Entity);

namespace
{
/// the joint matrix of an entity without a character
const matrix44 IdentityMatrix;

/// the half turn about y that puts characters in front of their entity transform
const matrix44 HalfTurnY = [] {
    matrix44 m;
    // 180 degrees times pi / 180 gives pi, about 3.14159 radians.
    m.RotateY(180.0f * std::numbers::pi_v<float> / 180.0f);
    return m;
}();

/// a list of one element
template<class TYPE>
Util::Array<TYPE>
ListOf(const TYPE& elm)
{
    Util::Array<TYPE> list;
    list.Append(elm);
    return list;
}
} // namespace

CharEntity::CharEntity() :
    firstBaseAnimation(true),
    charPointerHandle(nVariableServer::Instance()->GetVariableHandleByName("charPointer")),
    charSetPointerHandle(nVariableServer::Instance()->GetVariableHandleByName("charSetPointer")),
    chnRestartAnimHandle(nVariableServer::Instance()->GetVariableHandleByName("chnRestartAnim")),
    halCharacter(0),
    characterSet(0),
    clipScheduler(0),
    character3NodePtr(0)
{
    this->GetRenderContext().AddVariable(nVariable(this->chnRestartAnimHandle, 0));
    // The list starts with one entry because element 0 stores the current index for the whole
    // list, and because UpdateAnimation checks for the end of an overlay inside its loop over the
    // variations. With an empty list an overlay would never end.
    this->baseVariations.Append(BaseVariation());
}

CharEntity::~CharEntity()
{
}

//------------------------------------------------------------------------------
//  Activation
//------------------------------------------------------------------------------
void
CharEntity::OnActivate()
{
    // Activation must not run twice in a row; OnDeactivate resets both pointers.
    n_assert(0 == this->characterSet);
    n_assert(0 == this->halCharacter);
    Entity::OnActivate();
    this->SetShadowBoxIsGlobalBox(false);

    nVariable* var = this->GetRenderContext().GetVariable(this->charPointerHandle);
    if (0 == var)
    {
        // Without the variable the entity stays active but has no character, and the methods below
        // handle the null pointer.
        return;
    }
    n_assert_text(nVariable::Object == var->GetType(), "Object == this->type");
    this->halCharacter = static_cast<nCharacter2*>(var->GetObj());
    n_assert(this->halCharacter);
    // Points into the character, so it is valid only as long as halCharacter and is cleared
    // together with it.
    this->clipScheduler = &this->halCharacter->GetClipScheduler();

    nKernelServer* kernel = nKernelServer::Instance();
    nClass* nCharacter3SkinAnimatorClass = kernel->FindClass("ncharacter3skinanimator");
    n_assert(0 != nCharacter3SkinAnimatorClass);
    if (!this->halCharacter->GetSkinAnimator()->IsA(nCharacter3SkinAnimatorClass))
    {
        // Other skin animators have no character set. characterSet stays null, and the per-frame
        // box refresh is skipped for them.
        return;
    }
    nClass* nCharacter3NodeClass = kernel->FindClass("ncharacter3node");
    n_assert(0 != nCharacter3NodeClass);
    nSceneNode* charParentNode = this->GetResource()->GetNode();
    n_assert(0 != charParentNode);
    // The character node is expected as the first child of the resource's node; any other layout
    // stops at the assertion.
    nRoot* charNode = charParentNode->GetHead();
    n_assert_text(charNode && charNode->IsInstanceOf(nCharacter3NodeClass),
                  "charNode->IsInstanceOf(nCharacter3NodeClass)");
    this->character3NodePtr = static_cast<nCharacter3Node*>(charNode);
    this->SetupCharacterSet();

    this->localBox = this->character3NodePtr->GetLocalBox();
    // The global and shadow boxes derive from the local box, so both flags go with every change to
    // it, or culling would use the old extents.
    this->globalBoxDirty = true;
    this->shadowBoxValid = false;
}

// Needs halCharacter and character3NodePtr, so OnActivate calls it after it has set both. The set
// object is taken from the render context and emptied first, so nothing from an earlier use
// remains.
void
CharEntity::SetupCharacterSet()
{
    n_assert(0 != this->character3NodePtr);
    nVariable* var = this->GetRenderContext().GetVariable(this->charSetPointerHandle);
    n_assert(0 != var);
    n_assert_text(nVariable::Object == var->GetType(), "Object == this->type");
    this->characterSet = static_cast<nCharacter3Set*>(var->GetObj());
    n_assert(0 != this->characterSet);
    this->characterSet->Clear();
    if (this->characterSetName.IsValid())
    {
        nString fileName;
        // A resource named "chars/guard" with the set "winter" gives
        // "gfxlib:chars/guard/skinlists/winter.xml". Without a set name no file name is passed on.
        fileName.Format("gfxlib:%s/skinlists/%s.xml", this->GetResourceName().Get(), this->characterSetName.Get());
        this->characterSet->SetSkinListFileName(fileName);
    }
    ResourceManager* resourceManager = ResourceManager::Instance();
    // The begin and end calls bracket whatever Init loads and must stay paired, so do not add an
    // early return between them.
    resourceManager->BeginResourceLoad();
    this->characterSet->Init(this->character3NodePtr, this->halCharacter);
    resourceManager->EndResourceLoad();
}

// The character, its scheduler and the set are borrowed, so their pointers are only zeroed, while
// clearing the attached entities gives up real references. The layers keep their contents.
void
CharEntity::OnDeactivate()
{
    this->halCharacter = 0;
    this->clipScheduler = 0;
    this->attachedEntities.Clear();
    this->characterSet = 0;
    Entity::OnDeactivate();
}

//------------------------------------------------------------------------------
//  Per frame
//------------------------------------------------------------------------------
void
CharEntity::OnRenderBefore()
{
    Entity::OnRenderBefore();
    // Pending requests reach the scheduler here, but the skeleton is not evaluated in this method.
    this->UpdateAnimation();
    CharShadowSelector::Instance()->AddCharEntity(this, this->attachedEntities);
    if (0 != this->characterSet)
    {
        n_assert(this->character3NodePtr);
        // The node's box is read again for every rendered frame, so the entity's bounds follow it.
        this->localBox = this->character3NodePtr->GetLocalBox();
        this->globalBoxDirty = true;
        this->shadowBoxValid = false;
    }
}

void
CharEntity::UpdateRenderContextVariables()
{
    Entity::UpdateRenderContextVariables();
    if (0 != this->halCharacter)
    {
        // Written after the base call so that the turned matrix is the one that remains, and into
        // both contexts so that the shadow lines up with the shape.
        const matrix44 m = this->TurnedTransform();
        this->GetRenderContext().SetTransform(m);
        this->GetShadowRenderContext().SetTransform(m);
    }
}

// The half turn is applied in the entity's own space, before its transform. Rendering and the
// joint world matrices both use this product; if only one of them changed, attached objects would
// drift away from the drawn character.
matrix44
CharEntity::TurnedTransform() const
{
    return HalfTurnY * this->GetTransform();
}

//------------------------------------------------------------------------------
//  Accessors
//------------------------------------------------------------------------------
void
CharEntity::SetAnimationMapping(const nString& mapping)
{
    this->animMapping = mapping;
}

void
CharEntity::SetCharacterSet(const nString& name)
{
    // Only stores the name. SetupCharacterSet reads it during activation, so a set that is already
    // built does not change.
    this->characterSetName = name;
}

void
CharEntity::SetAttachedEntities(const Util::Array<Ptr<Entity>>& entities)
{
    // The list is handed on with the character to the shadow selector in OnRenderBefore and is
    // emptied on deactivation.
    this->attachedEntities = entities;
}

nCharacter3Set*
CharEntity::GetCharacter3Set() const
{
    n_assert(this->HasCharacter3Set());
    return this->characterSet;
}

nAnimClipScheduler*
CharEntity::GetClipScheduler() const
{
    // Unlike GetCharacter, which returns null, this asserts that a character is present.
    n_assert(0 != this->halCharacter);
    return this->clipScheduler;
}

nSkinAnimator*
CharEntity::GetCharacter() const
{
    return (0 != this->halCharacter) ? this->halCharacter->GetSkinAnimator() : 0;
}

int
CharEntity::GetNumClips() const
{
    if (0 == this->halCharacter)
    {
        return 0;
    }
    nSkinAnimator* skinAnimator = this->GetCharacter();
    n_assert(0 != skinAnimator);
    return skinAnimator->GetNumClips();
}

// Turns a name into a scheduler index by way of the skin clip index. The two numberings differ:
// skin clip 7 with animation group 3 is scheduler clip 3. Mixing them up would fade the wrong
// clip.
int
CharEntity::FindClip(const nString& clipName) const
{
    const int skinClip = this->FindSkinClip(clipName);
    return (-1 == skinClip) ? -1 : this->SchedulerClip(skinClip);
}

// Empty when no variation is current. The name is the one that was requested, while
// GetBaseAnimationClip gives the clip chosen for it.
nString
CharEntity::GetBaseAnimation() const
{
    const BaseVariation* current = this->CurrentBaseVariation();
    return current ? current->animName : nString();
}

nString
CharEntity::GetBaseAnimationClip() const
{
    const BaseVariation* current = this->CurrentBaseVariation();
    return current ? current->clipName : nString();
}

// Reports the first name only; an empty list is also how the rest of the class recognizes that no
// overlay is running.
nString
CharEntity::GetOverlayAnimation() const
{
    return this->overlay.animNames.IsEmpty() ? nString() : this->overlay.animNames[0];
}

nString
CharEntity::GetOverlayAnimationClip() const
{
    return this->overlay.clipNames.IsEmpty() ? nString() : this->overlay.clipNames[0];
}

//------------------------------------------------------------------------------
//  Resolving names
//------------------------------------------------------------------------------
int
CharEntity::FindSkinClip(const nString& clipName) const
{
    const nSkinAnimator* skinAnimator = this->GetCharacter();
    if (0 == skinAnimator)
    {
        return -1;
    }
    const int skinClip = skinAnimator->GetClipIndexByName(clipName);
    if (-1 == skinClip)
    {
        return -1;
    }
    // a clip naming a group the animation lacks has no clip in the scheduler
    const int group = skinAnimator->GetClipAt(skinClip).GetAnimGroupIndex();
    // With 12 scheduler clips, groups 0 to 11 pass and 12 is refused. The result is still the skin
    // clip index, which SchedulerClip translates.
    return (group >= 0 && group < this->clipScheduler->GetNumClips()) ? skinClip : -1;
}

// Makes no checks of its own: pass only an index that FindSkinClip has accepted.
int
CharEntity::SchedulerClip(int skinClip) const
{
    return this->GetCharacter()->GetClipAt(skinClip).GetAnimGroupIndex();
}

// Returns a skin clip index or -1. A clip name skips the animation mapping and ignores
// randomValue. Info is overwritten even when the result is -1, so callers must test the result
// before they use it.
int
CharEntity::ResolveClip(const nString& animName, float randomValue, bool isClipName, AnimTable::AnimInfo& info)
{
    AnimTable* animTable = AnimTable::Instance();
    if (isClipName)
    {
        info = animTable->LookupClip(this, animName);
    }
    else
    {
        info = animTable->Lookup(this, this->animMapping, animName, randomValue);
    }
    return this->FindSkinClip(info.clipName);
}

//------------------------------------------------------------------------------
//  Animation requests
//------------------------------------------------------------------------------
void
CharEntity::SetBaseAnimation(const nString& animName, double fadeIn, double timeOffset, float randomValue,
                             bool isClipName)
{
    n_assert(animName.IsValid());
    // The time offset travels in the parameter that the overlay layer reads as a duration.
    this->SetAnimationMix(BaseLayer, ListOf(animName), ListOf(1.0f), fadeIn, timeOffset, randomValue, isClipName);
}

void
CharEntity::SetOverlayAnimation(const nString& animName, double fadeIn, double duration, bool onlyIfInactive,
                                float randomValue, bool isClipName)
{
    n_assert(animName.IsValid());
    if (0 == this->halCharacter)
    {
        return;
    }
    if (onlyIfInactive && !this->overlay.clipNames.IsEmpty())
    {
        AnimTable::AnimInfo info;
        // The request is dropped only if it resolves to a clip the overlay already plays. A
        // different clip still replaces the running overlay.
        if ((-1 != this->ResolveClip(animName, randomValue, isClipName, info)) &&
            (InvalidIndex != this->overlay.clipNames.FindIndex(info.clipName)))
        {
            return;
        }
    }
    this->SetAnimationMix(OverlayLayer, ListOf(animName), ListOf(1.0f), fadeIn, duration, randomValue, isClipName);
}

void
CharEntity::SetBaseAnimationMix(const Util::Array<nString>& names, const Util::Array<float>& weights, double fadeIn,
                                double unusedTime, float randomValue)
{
    n_assert(0 < names.Size());
    n_assert(weights.Size() == names.Size());
    // The time is passed on but has no effect, because the mix layer takes its duration from its
    // first clip.
    this->SetAnimationMix(MixLayer, names, weights, fadeIn, unusedTime, randomValue, false);
}

void
CharEntity::SetAnimationMix(Layer layer, const Util::Array<nString>& animNames, const Util::Array<float>& animWeights,
                            double fadeIn, double durationOrOffset, float randomValue, bool isClipName)
{
    if (0 == this->halCharacter)
    {
        return;
    }
    n_assert(animNames.Size() >= 1);
    n_assert(animWeights.Size() >= 1);
    n_assert(animNames.Size() == animWeights.Size());
    nSkinAnimator* skinAnimator = this->GetCharacter();
    n_assert(0 != skinAnimator);
    if (BaseLayer == layer)
    {
        // The base layer uses only the first name and weight; its variety comes from the table's
        // variations of that one name.
        this->SetBaseLayer(animNames, animWeights, fadeIn, durationOrOffset, randomValue, isClipName);
        return;
    }
    // overlays start only on characters being drawn
    if ((OverlayLayer == layer) &&
        !(this->GetVisible() && this->GetRenderContext().GetFlag(nRenderContext::ShapeVisible)))
    {
        // A refused overlay is not stored, so it does not start later when the character comes
        // into view.
        return;
    }
    this->SetSlotLayer(layer, animNames, animWeights, fadeIn, durationOrOffset, randomValue, isClipName);
}

// Gathers every variation of the animation that has a usable clip, then picks one at random. The
// others stay in the list so that a new pick can be made after an overlay. The randomValue does
// not influence the pick.
void
CharEntity::SetBaseLayer(const Util::Array<nString>& animNames, const Util::Array<float>& animWeights, double fadeIn,
                         double timeOffset, float randomValue, bool isClipName)
{
    Util::Array<AnimTable::AnimInfo> candidates;
    if (isClipName)
    {
        candidates.Append(AnimTable::Instance()->LookupClip(this, animNames[0]));
    }
    else
    {
        candidates = AnimTable::Instance()->LookupAll(this, this->animMapping, animNames[0]);
    }
    const float fadeArg = (float)fadeIn;
    const double now = this->GetEntityTime();
    double fadeTime = fadeIn;
    bool anyResolved = false;
    for (int i = 0; i < candidates.Size(); i++)
    {
        const int skinClip = this->FindSkinClip(candidates[i].clipName);
        if (-1 == skinClip)
        {
            continue;
        }
        if (0 == i)
        {
            this->baseVariations.Clear();
        }
        // the first default fade time found holds for every later variation
        if (fadeTime < 0.0)
        {
            // With a requested fade of -1 and table times of 0.3 and 0.5, the first pass sets 0.3,
            // which is no longer negative, so both variations get 0.3.
            fadeTime = candidates[i].fadeInTime;
        }
        BaseVariation variation;
        variation.animName = animNames[0];
        variation.clipName = candidates[i].clipName;
        variation.weight = animWeights[0];
        variation.duration = this->GetCharacter()->GetClipDuration(skinClip);
        variation.startTime = now;
        variation.fadeTime = fadeTime;
        variation.timeOffset = timeOffset;
        this->baseVariations.Append(variation);
        anyResolved = true;
    }
    // If nothing resolved, the former variations and the current choice stay as they were.
    if (anyResolved)
    {
        this->PickBaseVariation();
    }
    // A tolerance around zero; a fade of 0.0 enters here, while -1.0 and 0.2 do not.
    if ((fadeArg > -1e-7f) && (fadeArg < 1e-7f))
    {
        // an immediate switch: full weight now, then the table's fade times for later variations
        this->ApplyClips(BaseLayer);
        // The forced evaluation brings the skeleton into the new pose before this call returns.
        this->EvaluateCharacter(true);
        // Builds the list again with the table's fade times. The -1.0 lies outside the tolerance,
        // so the nested call cannot come back here.
        this->SetAnimationMix(BaseLayer, animNames, animWeights, -1.0, timeOffset, randomValue, isClipName);
        // The nested call may have picked another variation. Setting the flag again gives that one
        // a fade-in time of zero, so the switch stays immediate.
        this->firstBaseAnimation = true;
    }
}

// Fills the overlay or mix slot. The first name decides: if it has no clip, the whole request is
// dropped and the slot keeps its contents. Later names without a clip are left out one by one.
void
CharEntity::SetSlotLayer(Layer layer, const Util::Array<nString>& animNames, const Util::Array<float>& animWeights,
                         double fadeIn, double duration, float randomValue, bool isClipName)
{
    AnimSlot& slot = (OverlayLayer == layer) ? this->overlay : this->mix;
    AnimTable::AnimInfo info;
    const int skinClip = this->ResolveClip(animNames[0], randomValue, isClipName, info);
    if (-1 == skinClip)
    {
        return;
    }
    slot.timeOffset = 0.0;
    slot.pending = true;
    // Must be read before the loop below, which reuses info for the further names.
    slot.fadeTime = (fadeIn < 0.0) ? info.fadeInTime : fadeIn;
    slot.startTime = this->GetEntityTime();
    slot.animNames.Clear();
    slot.clipNames.Clear();
    slot.weights.Clear();
    slot.animNames.Append(animNames[0]);
    slot.clipNames.Append(info.clipName);
    slot.weights.Append(animWeights[0]);
    const double clipDuration = this->GetCharacter()->GetClipDuration(skinClip);
    // An overlay of a 2 second clip lasts 2 seconds when the given duration is 0, and 5 seconds
    // when it is 5.
    slot.duration = ((OverlayLayer == layer) && (duration > 0.0)) ? duration : clipDuration;
    if (!isClipName)
    {
        for (int i = 1; i < animNames.Size(); i++)
        {
            if (-1 != this->ResolveClip(animNames[i], randomValue, false, info))
            {
                // Name, clip and weight are appended together so that the three lists keep
                // matching indices; ApplySlotClips pairs clips and weights by index.
                slot.animNames.Append(animNames[i]);
                slot.clipNames.Append(info.clipName);
                slot.weights.Append(animWeights[i]);
            }
        }
    }
    if (MixLayer == layer)
    {
        // the slot stays pending: the next update starts the clips again from the weights reached
        const bool firstBase = this->firstBaseAnimation;
        this->ApplyClips(MixLayer);
        // This call runs UpdateAnimation, which finds the slot pending, clears the flag and
        // applies the mix once more before the skeleton is computed.
        this->EvaluateCharacter(true);
        // The update inside the evaluation may have started a base clip and used up the flag;
        // restoring it lets the next base clip still start without a fade.
        this->firstBaseAnimation = firstBase;
    }
}

// Needs at least one variation. It marks the choice as pending and records it in element 0; the
// next suitable update starts the clip.
void
CharEntity::PickBaseVariation()
{
    const int count = this->baseVariations.Size();
    // With three variations a draw of 20000 gives 1.83 and so index 1. The top draw of 32767 gives
    // 3, one past the end, which the next test pulls back to 2.
    int index = (int)((double)Util::Rand15() / 32767.0 * count);
    if (index == count)
    {
        index = count - 1;
    }
    this->baseVariations[index].state = BaseVariation::Pending;
    this->baseVariations[0].curVariation = index;
}

// The pointer leads into the list, so do not hold it across a call that clears or extends the
// list.
const CharEntity::BaseVariation*
CharEntity::CurrentBaseVariation() const
{
    if (this->baseVariations.IsEmpty())
    {
        return 0;
    }
    const int index = this->baseVariations[0].curVariation;
    return (index >= 0 && index < this->baseVariations.Size()) ? &this->baseVariations[index] : 0;
}

void
CharEntity::StopOverlayAnimation(double fadeOut)
{
    if (0 == this->halCharacter)
    {
        return;
    }
    const float now = (float)this->GetEntityTime();
    for (int i = 0; i < this->overlay.clipNames.Size(); i++)
    {
        const int clipIndex = this->FindClip(this->overlay.clipNames[i]);
        if (-1 == clipIndex)
        {
            continue;
        }
        // A negative fadeOut leaves the fade-out time that each clip already has.
        if (fadeOut >= 0.0)
        {
            this->clipScheduler->GetClipAt(clipIndex).fadeOutTime = (float)fadeOut;
        }
        this->clipScheduler->SetClipParams(clipIndex, now, nAnimClipScheduler::FadingOut, 0.0f);
    }
    this->clipScheduler->SetDirty(true);
    // Emptied only after the loop above has read the clip names. From here on UpdateAnimation may
    // start base clips again.
    this->overlay.animNames.Clear();
    this->overlay.clipNames.Clear();
    this->overlay.weights.Clear();
    for (int i = 0; i < this->baseVariations.Size(); i++)
    {
        // Older pending marks are removed so that the pick below is the only one.
        this->baseVariations[i].state = BaseVariation::Idle;
    }
    if (!this->baseVariations.IsEmpty())
    {
        // Starting the overlay faded the base clip out, so a base variation has to be started
        // afresh.
        this->PickBaseVariation();
    }
}

//------------------------------------------------------------------------------
//  Fades
//------------------------------------------------------------------------------
void
CharEntity::FadeAnimation(const nString& anim, float weight, double fadeIn, double fadeOut, float randomValue,
                          float loopCount, float timeFactor, double fixedTime, bool restart, bool fadeOutOthers,
                          bool isClipName)
{
    n_assert(anim.IsValid());
    this->FadeAnimationMix(ListOf(anim), weight, fadeIn, fadeOut, randomValue, loopCount, timeFactor, fixedTime,
                           restart, fadeOutOthers, isClipName);
}

void
CharEntity::FadeAnimationMix(const Util::Array<nString>& anims, float weight, double fadeIn, double fadeOut,
                             float randomValue, float loopCount, float timeFactor, double fixedTime, bool restart,
                             bool fadeOutOthers, bool isClipName)
{
    // the one weight holds for every name
    Util::Array<float> weights(anims.Size(), 0);
    for (int i = 0; i < anims.Size(); i++)
    {
        weights.Append(weight);
    }
    // For three names and a weight of 0.5 each clip gets 0.5; the weight is not divided among
    // them.
    this->FadeAnimationWeighted(anims, weights, fadeIn, fadeOut, randomValue, loopCount, timeFactor, fixedTime,
                                restart, fadeOutOthers, isClipName);
}

// Writes fades straight into the scheduler and leaves the overlay, the mix and the base variations
// unchanged. Names that do not resolve are skipped, and the remaining ones still take effect.
void
CharEntity::FadeAnimationWeighted(const Util::Array<nString>& anims, const Util::Array<float>& weights, double fadeIn,
                                  double fadeOut, float randomValue, float loopCount, float timeFactor,
                                  double fixedTime, bool restart, bool fadeOutOthers, bool isClipName)
{
    if (0 == this->halCharacter)
    {
        return;
    }
    n_assert(anims.Size() >= 1);
    n_assert(weights.Size() == anims.Size());
    nSkinAnimator* skinAnimator = this->GetCharacter();
    n_assert(0 != skinAnimator);
    nAnimClipScheduler* scheduler = this->clipScheduler;
    const float now = (float)this->GetEntityTime();
    if (fadeOutOthers)
    {
        for (int i = 0; i < scheduler->GetNumClips(); i++)
        {
            if (scheduler->IsClipActive(i))
            {
                // Runs before the requested clips are handled, so that those can be set anew
                // below. Each clip fades with the fade-out time it already has.
                scheduler->SetClipParams(i, now, nAnimClipScheduler::FadingOut, 0.0f);
            }
        }
    }
    for (int i = 0; i < anims.Size(); i++)
    {
        int clipIndex;
        if (isClipName)
        {
            clipIndex = this->FindClip(anims[i]);
        }
        else
        {
            AnimTable::AnimInfo info;
            const int skinClip = this->ResolveClip(anims[i], randomValue, false, info);
            clipIndex = (-1 == skinClip) ? -1 : this->SchedulerClip(skinClip);
        }
        if (-1 == clipIndex)
        {
            continue;
        }
        nAnimClipScheduler::Clip& clip = scheduler->GetClipAt(clipIndex);
        const float target = weights[i];
        // A clip that already has the requested weight keeps all its settings. Zero is exempt, so
        // a fade to nothing is always passed on.
        if ((target == clip.weight) && (target != 0.0f))
        {
            continue;
        }
        // The conversion drops the fraction: a loop count of 2.7 becomes 2.
        clip.playCount = (int)loopCount;
        clip.speed = timeFactor;
        clip.fixedTime = (float)fixedTime;
        clip.fadeInTime = (float)fadeIn;
        clip.fadeOutTime = (float)fadeOut;
        // A clip that is already running keeps its start time, and with it its phase, unless a
        // restart is asked for.
        if (restart || !scheduler->IsClipActive(clipIndex))
        {
            clip.startTime = now;
        }
        // Going from 0.2 to 0.8 is a fade in. Going from 0.8 to 0.2 is a fade out that ends at
        // 0.2, not at zero.
        const int fadeState = (target > clip.weight) ? nAnimClipScheduler::FadingIn : nAnimClipScheduler::FadingOut;
        scheduler->SetClipParams(clipIndex, now, fadeState, target);
    }
    scheduler->SetDirty(true);
}

//------------------------------------------------------------------------------
//  Applying the layers
//------------------------------------------------------------------------------
void
CharEntity::ApplyClips(Layer layer)
{
    nSkinAnimator* skinAnimator = this->GetCharacter();
    n_assert(0 != skinAnimator);
    nAnimClipScheduler* scheduler = this->clipScheduler;
    // Scheduler indices that the final loop must not fade out. With clips 2, 4 and 7 active, a
    // base clip 4 and a mix of clip 7, only clip 2 fades.
    Util::Array<int> keep;
    if (BaseLayer == layer)
    {
        this->ApplyBaseClip(keep);
    }
    else
    {
        this->ApplySlotClips((OverlayLayer == layer) ? this->overlay : this->mix, layer, keep);
    }

    // the mix keeps the overlay's first clip and the base clip; the others keep the mix
    if (MixLayer == layer)
    {
        const int overlayClip = this->overlay.clipNames.IsEmpty() ? -1 : this->FindClip(this->overlay.clipNames[0]);
        const BaseVariation* current = this->CurrentBaseVariation();
        const int baseClip = current ? this->FindClip(current->clipName) : -1;
        for (int clipIndex : { overlayClip, baseClip })
        {
            if (-1 != clipIndex)
            {
                keep.Append(clipIndex);
            }
        }
    }
    else
    {
        for (int i = 0; i < this->mix.clipNames.Size(); i++)
        {
            const int clipIndex = this->FindClip(this->mix.clipNames[i]);
            if (-1 != clipIndex)
            {
                keep.Append(clipIndex);
            }
        }
    }

    // everything else playing fades out
    double fadeTime;
    // The outgoing clips get the fade time of the incoming layer, so both sides of the crossfade
    // take equally long.
    if (BaseLayer == layer)
    {
        const BaseVariation* current = this->CurrentBaseVariation();
        fadeTime = current ? current->fadeTime : 0.0;
    }
    else
    {
        fadeTime = ((OverlayLayer == layer) ? this->overlay : this->mix).fadeTime;
    }
    const float now = (float)this->GetEntityTime();
    for (int i = 0; i < scheduler->GetNumClips(); i++)
    {
        // Clips that are already fading out are left alone; setting them again at each change
        // would restart their fade.
        if (scheduler->IsClipActive(i) && (nAnimClipScheduler::FadingOut != scheduler->GetClipAt(i).fadeState) &&
            (InvalidIndex == keep.FindIndex(i)))
        {
            // The duration is set before SetClipParams starts the fade.
            scheduler->GetClipAt(i).fadeOutTime = (float)fadeTime;
            scheduler->SetClipParams(i, now, nAnimClipScheduler::FadingOut, 0.0f);
        }
    }
    scheduler->SetDirty(true);
}

// Starts the current variation, or merely keeps it. While an overlay is present the clip is listed
// in keep and its fade times are set, but it is not started.
void
CharEntity::ApplyBaseClip(Util::Array<int>& keep)
{
    const BaseVariation* current = this->CurrentBaseVariation();
    const int clipIndex = current ? this->FindClip(current->clipName) : -1;
    if (-1 == clipIndex)
    {
        return;
    }
    keep.Append(clipIndex);
    nAnimClipScheduler* scheduler = this->clipScheduler;
    nAnimClipScheduler::Clip& clip = scheduler->GetClipAt(clipIndex);
    clip.fadeOutTime = (float)current->fadeTime;
    clip.fadeInTime = (float)current->fadeTime;
    if (this->overlay.animNames.IsEmpty())
    {
        if (this->firstBaseAnimation)
        {
            // The very first base clip appears at full weight, since there is no earlier pose to
            // blend from.
            clip.fadeInTime = 0.0f;
            this->firstBaseAnimation = false;
        }
        // A clip that is already playing is not restarted, so picking the same variation again
        // causes no jump.
        if (!scheduler->IsClipActive(clipIndex) || (nAnimClipScheduler::FadingOut == clip.fadeState))
        {
            clip.timeOffset = (float)current->timeOffset;
            clip.playCount = 0;
            // The clip's time counts from the request, while its fade counts from the moment it is
            // applied.
            clip.startTime = (float)current->startTime;
            scheduler->SetClipParams(clipIndex, (float)this->GetEntityTime(), nAnimClipScheduler::FadingIn,
                                     current->weight);
        }
    }
    clip.priority = BaseLayer;
}

// Starts every clip of the slot again, even one that is already active. Both the clip and its fade
// count from the time of the request, so applying the slot twice gives the same start time.
void
CharEntity::ApplySlotClips(const AnimSlot& slot, int priority, Util::Array<int>& keep)
{
    nAnimClipScheduler* scheduler = this->clipScheduler;
    for (int i = 0; i < slot.clipNames.Size(); i++)
    {
        const int clipIndex = this->FindClip(slot.clipNames[i]);
        if (-1 == clipIndex)
        {
            continue;
        }
        keep.Append(clipIndex);
        nAnimClipScheduler::Clip& clip = scheduler->GetClipAt(clipIndex);
        clip.fadeOutTime = (float)slot.fadeTime;
        clip.fadeInTime = (float)slot.fadeTime;
        clip.timeOffset = (float)slot.timeOffset;
        clip.playCount = 0;
        clip.startTime = (float)slot.startTime;
        scheduler->SetClipParams(clipIndex, (float)slot.startTime, nAnimClipScheduler::FadingIn, slot.weights[i]);
        // The layer's value serves as the clip's priority, so reordering the Layer values would
        // change how the clips rank.
        clip.priority = priority;
    }
}

//------------------------------------------------------------------------------
//  Update and evaluation
//------------------------------------------------------------------------------
void
CharEntity::UpdateAnimation()
{
    if (0 == this->halCharacter)
    {
        return;
    }
    if (this->mix.pending)
    {
        // Cleared as the slot is applied, so that a request starts its clips once and not at every
        // update.
        this->mix.pending = false;
        this->ApplyClips(MixLayer);
    }
    if (this->overlay.pending)
    {
        this->overlay.pending = false;
        this->ApplyClips(OverlayLayer);
    }
    for (int i = 0; i < this->baseVariations.Size(); i++)
    {
        if (!this->overlay.animNames.IsEmpty())
        {
            // Can end the overlay in the middle of this loop. With three variations, an end at i =
            // 0 and a new pick of 2, the base clip starts at i = 2 in the same update; a pick of 0
            // waits for the next one.
            this->CheckOverlayEnd();
        }
        else if (BaseVariation::Pending == this->baseVariations[i].state)
        {
            // the first pending variation becomes current
            for (int j = 0; j < this->baseVariations.Size(); j++)
            {
                if (BaseVariation::Pending == this->baseVariations[j].state)
                {
                    this->baseVariations[j].state = BaseVariation::Idle;
                    // Has to be set before ApplyClips, which finds the clip to start through this
                    // index.
                    this->baseVariations[0].curVariation = j;
                    break;
                }
            }
            this->ApplyClips(BaseLayer);
        }
    }
}

void
CharEntity::CheckOverlayEnd()
{
    const double now = this->GetEntityTime();
    const double end = this->overlay.startTime + this->overlay.duration;
    for (int i = 0; i < this->baseVariations.Size(); i++)
    {
        const double fadeTime = this->baseVariations[i].fadeTime;
        // Ends the overlay early enough for its fade to finish on time: a start at 10, a duration
        // of 2 and a fade of 0.3 stop it from 11.7 on. If the variations differ, the longest fade
        // time is met first.
        if (now >= end - fadeTime)
        {
            this->StopOverlayAnimation(fadeTime);
            return;
        }
    }
}

// Requests are applied first and a changed set variation next, so that the skeleton is computed
// from the current state of both.
void
CharEntity::EvaluateCharacter(bool force)
{
    if (0 == this->halCharacter)
    {
        return;
    }
    this->UpdateAnimation();
    const double time = this->GetEntityTime();
    if ((0 != this->characterSet) && this->characterSet->IsVariationDirty())
    {
        this->characterSet->ApplyVariation();
    }
    this->halCharacter->EvaluateSkeleton((float)time, Server::Instance()->GetFrameId(), force);
}

//------------------------------------------------------------------------------
//  Joints
//------------------------------------------------------------------------------
int
CharEntity::GetJointIndex(const nString& name) const
{
    n_assert(name.IsValid());
    if (0 == this->halCharacter)
    {
        // The same -1 stands for a missing character and an unknown joint name.
        return -1;
    }
    return this->halCharacter->GetSkeleton().GetTemplate()->GetJointIndexByName(name);
}

nCharJoint*
CharEntity::GetJoint(int index) const
{
    // The index is not checked here, so a -1 from GetJointIndex must be caught by the caller.
    return (0 != this->halCharacter) ? &this->halCharacter->GetSkeleton().GetJointAt(index) : 0;
}

const matrix44&
CharEntity::GetJointMatrix(int index, bool evaluate)
{
    if (0 == this->halCharacter)
    {
        // A reference is returned, so this has to be a constant that outlives the call, not a
        // local matrix.
        return IdentityMatrix;
    }
    if (evaluate)
    {
        // Without this step the matrix comes from the last evaluation and may lag behind the
        // entity's time.
        this->EvaluateCharacter(false);
    }
    return this->halCharacter->GetSkeleton().GetJointAt(index).GetLocalScaledMatrix();
}

matrix44
CharEntity::GetJointWorldMatrix(int jointIndex, bool evaluate)
{
    n_assert2(InvalidIndex != jointIndex, "Invalid joint index");
    // Without a character the joint matrix is the identity, and the result is just the turned
    // entity transform.
    return this->GetJointMatrix(jointIndex, evaluate) * this->TurnedTransform();
}

matrix44
CharEntity::GetJointWorldMatrix(const nString& jointName)
{
    n_assert(jointName.IsValid());
    const int jointIndex = this->GetJointIndex(jointName);
    // An entity without a character also ends up here, because its joint lookup returns -1 for
    // every name. The overload that takes an index has no such error.
    if (-1 == jointIndex)
    {
        n_error("Joint index for joint with name '%s' not found", jointName.Get());
    }
    return this->GetJointWorldMatrix(jointIndex, true);
}
} // namespace Graphics

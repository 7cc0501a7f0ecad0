#pragma once
//------------------------------------------------------------------------------
//  Graphics::CharEntity
//
//  The graphics entity of a skinned character. On activation it finds the
//  engine character and character set that the character's skin animators
//  made for its render context; from then on it resolves animation names
//  through the animation table and schedules their clips in three layers:
//  base (one of several variations), overlay (played over the base for a
//  while) and mix (weighted base clips). It evaluates the skeleton, answers
//  joint queries and registers with the character shadow selector.
//------------------------------------------------------------------------------
#include "graphics/animtable.h"
#include "graphics/entity.h"
#include "util/array.h"
#include "util/nstring.h"
#include "variable/nvariable.h"

class nAnimClipScheduler;
class nCharacter2;
class nCharacter3Node;
class nCharacter3Set;
class nCharJoint;
class nSkinAnimator;

namespace Graphics
{
class CharEntity : public Entity
{
    FrameworkDeclareClass(CharEntity);

public:
    /// the animation layers, also the priorities of their clips
    enum Layer
    {
        BaseLayer = 0,
        OverlayLayer = 1,
        MixLayer = 2,
    };

    /// constructor: no character, first base animation pending, "chnRestartAnim" in the render context
    CharEntity();

    /// find the character and the character set the skin animators made
    virtual void OnActivate() override;
    /// forget the character, the character set and the attached entities
    virtual void OnDeactivate() override;
    /// update the animation, register for a shadow, refresh the box
    virtual void OnRenderBefore() override;
    /// the base variables, then the character's turned transform
    virtual void UpdateRenderContextVariables() override;

    /// set the animation table column of this character
    void SetAnimationMapping(const nString& mapping);
    /// the animation table column of this character
    const nString& GetAnimationMapping() const;
    /// set the name of the character set's skin list
    void SetCharacterSet(const nString& name);
    /// the name of the character set's skin list
    const nString& GetCharacterSet() const;
    /// set the entities hung on the character's joints
    void SetAttachedEntities(const Util::Array<Ptr<Entity>>& entities);
    /// the entities hung on the character's joints
    const Util::Array<Ptr<Entity>>& GetAttachedEntities() const;

    /// the engine character, null without one
    nCharacter2* GetHalCharacter() const;
    /// true when the character has a character set
    bool HasCharacter3Set() const;
    /// the character set; asserts that there is one
    nCharacter3Set* GetCharacter3Set() const;
    /// the character's clip scheduler; asserts a character
    nAnimClipScheduler* GetClipScheduler() const;
    /// the skin animator of the engine character, null without a character
    nSkinAnimator* GetCharacter() const;
    /// number of clips of the skin animator, 0 without a character
    int GetNumClips() const;
    /// the clip scheduler's index of a clip name, -1 when the character lacks the clip
    int FindClip(const nString& clipName) const;

    /// play one base animation (weight 1); a negative fade takes the table's default, 0 switches at once
    void SetBaseAnimation(const nString& animName, double fadeIn, double timeOffset, float randomValue,
                          bool isClipName);
    /// play one overlay animation (weight 1) for a duration (0 or less: the clip's)
    void SetOverlayAnimation(const nString& animName, double fadeIn, double duration, bool onlyIfInactive,
                             float randomValue, bool isClipName);
    /// play several weighted base animations at once
    void SetBaseAnimationMix(const Util::Array<nString>& names, const Util::Array<float>& weights, double fadeIn,
                             double unusedTime, float randomValue);
    /// the worker of the three requests above
    void SetAnimationMix(Layer layer, const Util::Array<nString>& animNames, const Util::Array<float>& animWeights,
                         double fadeIn, double durationOrOffset, float randomValue, bool isClipName);
    /// fade the overlay out (negative: each clip's own time) and let a base variation return
    void StopOverlayAnimation(double fadeOut);
    /// fade one animation towards a weight
    void FadeAnimation(const nString& anim, float weight, double fadeIn, double fadeOut, float randomValue,
                       float loopCount, float timeFactor, double fixedTime, bool restart, bool fadeOutOthers,
                       bool isClipName);
    /// fade several animations towards one weight
    void FadeAnimationMix(const Util::Array<nString>& anims, float weight, double fadeIn, double fadeOut,
                          float randomValue, float loopCount, float timeFactor, double fixedTime, bool restart,
                          bool fadeOutOthers, bool isClipName);
    /// fade each animation towards its own weight
    void FadeAnimationWeighted(const Util::Array<nString>& anims, const Util::Array<float>& weights, double fadeIn,
                               double fadeOut, float randomValue, float loopCount, float timeFactor, double fixedTime,
                               bool restart, bool fadeOutOthers, bool isClipName);

    /// the current base animation as requested, empty when none
    nString GetBaseAnimation() const;
    /// the clip the current base animation resolved to, empty when none
    nString GetBaseAnimationClip() const;
    /// the overlay animation as requested, empty when none plays
    nString GetOverlayAnimation() const;
    /// the clip the overlay animation resolved to, empty when none plays
    nString GetOverlayAnimationClip() const;

    /// bring the skeleton to the entity time, once per frame unless forced
    void EvaluateCharacter(bool force);
    /// the index of a joint, -1 without a character or such a joint
    int GetJointIndex(const nString& name) const;
    /// a joint of the skeleton, null without a character
    nCharJoint* GetJoint(int index) const;
    /// a joint's matrix in skeleton space, identity without a character
    const matrix44& GetJointMatrix(int index, bool evaluate);
    /// a joint's matrix in world space
    matrix44 GetJointWorldMatrix(int index, bool evaluate);
    /// a named joint's matrix in world space, evaluated first; a missing joint is fatal
    matrix44 GetJointWorldMatrix(const nString& jointName);

protected:
    /// destructor
    virtual ~CharEntity();

private:
    /// the overlay or the mix: what was requested and what it resolved to
    struct AnimSlot
    {
        bool pending = false;
        Util::Array<nString> animNames;
        Util::Array<nString> clipNames;
        Util::Array<float> weights;
        double duration = 0.0;
        double startTime = 0.0;
        double fadeTime = 0.0;
        double timeOffset = 0.0;
    };

    /// one alternative of the base animation
    struct BaseVariation
    {
        enum State : uint8_t
        {
            Idle = 0,
            Pending = 1,
        };

        State state = Idle;
        nString animName;
        nString clipName;
        float weight = 0.0f;
        double duration = 0.0;
        double startTime = 0.0;
        double fadeTime = 0.0;
        double timeOffset = 0.0;
        int curVariation = -1;
    };

    /// bind the character set to the node and the character, reading the skin list
    void SetupCharacterSet();
    /// resolve a name to its table record and the skin animator's clip; -1 when the character lacks the clip
    int ResolveClip(const nString& animName, float randomValue, bool isClipName, AnimTable::AnimInfo& info);
    /// the skin animator's index of a clip name, -1 when there is none or its group is not scheduled
    int FindSkinClip(const nString& clipName) const;
    /// the scheduler clip of a skin animator clip
    int SchedulerClip(int skinClip) const;
    /// the base layer's part of SetAnimationMix
    void SetBaseLayer(const Util::Array<nString>& animNames, const Util::Array<float>& animWeights, double fadeIn,
                      double timeOffset, float randomValue, bool isClipName);
    /// the overlay's and the mix's part of SetAnimationMix
    void SetSlotLayer(Layer layer, const Util::Array<nString>& animNames, const Util::Array<float>& animWeights,
                      double fadeIn, double duration, float randomValue, bool isClipName);
    /// make a random base variation pending and current
    void PickBaseVariation();
    /// the current base variation, null when none
    const BaseVariation* CurrentBaseVariation() const;
    /// start the clips of a layer and fade out the others it does not keep
    void ApplyClips(Layer layer);
    /// start the current base variation's clip; adds it to the keep list
    void ApplyBaseClip(Util::Array<int>& keep);
    /// start the clips of a slot with a priority; adds them to the keep list
    void ApplySlotClips(const AnimSlot& slot, int priority, Util::Array<int>& keep);
    /// apply pending slots and variations, end an overlay whose time is up
    void UpdateAnimation();
    /// end the overlay when the entity time has reached its end for one variation's fade
    void CheckOverlayEnd();
    /// rotation by pi about y times the entity transform
    matrix44 TurnedTransform() const;

    nString animMapping;
    nString characterSetName;
    bool firstBaseAnimation;
    nVariable::Handle charPointerHandle;
    nVariable::Handle charSetPointerHandle;
    nVariable::Handle chnRestartAnimHandle;
    nCharacter2* halCharacter;
    nCharacter3Set* characterSet;
    nAnimClipScheduler* clipScheduler;
    nCharacter3Node* character3NodePtr;
    AnimSlot overlay;
    AnimSlot mix;
    Util::Array<BaseVariation> baseVariations;
    Util::Array<Ptr<Entity>> attachedEntities;
};

//------------------------------------------------------------------------------
inline const nString&
CharEntity::GetAnimationMapping() const
{
    return this->animMapping;
}

inline const nString&
CharEntity::GetCharacterSet() const
{
    return this->characterSetName;
}

inline const Util::Array<Ptr<Entity>>&
CharEntity::GetAttachedEntities() const
{
    return this->attachedEntities;
}

inline nCharacter2*
CharEntity::GetHalCharacter() const
{
    return this->halCharacter;
}

inline bool
CharEntity::HasCharacter3Set() const
{
    return 0 != this->characterSet;
}
} // namespace Graphics

/*
 * Carries requests and queries about an entity's visuals as plain data: the setters only store,
 * the getters only hand back, and the work is left to whoever handles the message. Creation stores
 * the class's Id in the Msg base, and a handler compares that Id through CheckId before it casts
 * to the concrete class and touches the fields. Queries use one object for both directions, so
 * question fields and answer fields sit side by side. Because a message may come back unanswered,
 * the initial field values matter: they are what the sender then reads.
 */
#pragma once
//------------------------------------------------------------------------------
//  Graphics and animation messages.
//
//  Each class has its own Id and type record (parent Message::Msg) and
//  public fields with one setter and one getter each; the sender creates
//  it, sends it through an entity's dispatcher and reads the answers in
//  place. The classes are implemented in message/messageclasses.cc.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "graphics/entity.h"
#include "mathlib/matrix44.h"
#include "message/msg.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Message
{
/// a hotspot an animation passed
struct Hotspot
{
    nString name;
};

/// shows or hides the entity's graphics
class GfxSetVisible : public Message::Msg
{
    // The static Id and GetId declared here are defined through the MESSAGE_CLASSES list in
    // messageclasses.h. A new message class has to be added to that list as well, or its Id, GetId
    // and type record stay undefined at link time.
    FrameworkDeclareClass(GfxSetVisible);
    // The macro ends in private access, so the public label after it is what keeps the accessors
    // and the field reachable for senders and handlers. A class that adds members after this macro
    // needs that label too.
    MessageDeclareId();

public:
    void SetVisible(bool v) { this->visible = v; }
    bool GetVisible() const { return this->visible; }

    // Starts as false, so a message sent without SetVisible is a request to hide. A sender that
    // wants to show the entity must set it to true.
    bool visible = false;
};

/// asks for the entity's graphics entities
class GfxGetGraphicsEntities : public Message::Msg
{
    FrameworkDeclareClass(GfxGetGraphicsEntities);
    MessageDeclareId();

public:
    // Replaces the whole list instead of appending. The elements are Ptr references, so the
    // graphics entities themselves are shared, not duplicated, and stay referenced as long as the
    // message holds them.
    void SetEntities(const Util::Array<Ptr<Graphics::Entity>>& v) { this->entities = v; }
    // Refers to the array inside the message. A caller that needs the list after releasing the
    // message must copy it first; GfxGetAttachmentEntities differs here and returns a copy.
    const Util::Array<Ptr<Graphics::Entity>>& GetEntities() const { return this->entities; }

    Util::Array<Ptr<Graphics::Entity>> entities{0, 8};
};

/// attaches a graphics entity to a joint of the actor's character
class GfxAddAttachment : public Message::Msg
{
    FrameworkDeclareClass(GfxAddAttachment);
    MessageDeclareId();

public:
    void SetJointName(const nString& v) { this->jointName = v; }
    const nString& GetJointName() const { return this->jointName; }
    void SetResourceName(const nString& v) { this->resourceName = v; }
    const nString& GetResourceName() const { return this->resourceName; }
    void SetGraphicsEntity(const Ptr<Graphics::Entity>& v) { this->graphicsEntity = v; }
    const Ptr<Graphics::Entity>& GetGraphicsEntity() const { return this->graphicsEntity; }
    void SetOffset(const matrix44& v) { this->offset = v; }
    const matrix44& GetOffset() const { return this->offset; }
    void SetReplace(bool v) { this->replace = v; }
    bool GetReplace() const { return this->replace; }
    void SetAttachToLevel(bool v) { this->attachToLevel = v; }
    bool GetAttachToLevel() const { return this->attachToLevel; }
    void SetAsCharacter(bool v) { this->asCharacter = v; }
    bool GetAsCharacter() const { return this->asCharacter; }
    void SetAnimMapping(const nString& v) { this->animMapping = v; }
    const nString& GetAnimMapping() const { return this->animMapping; }

    nString jointName;
    nString resourceName;
    // Empty until set. Once set, the message holds its own reference, so the sender may drop its
    // Ptr before the message is handled.
    Ptr<Graphics::Entity> graphicsEntity;
    // Has no initializer here because a default-constructed matrix44 is the identity, so an
    // attachment without an explicit offset gets no displacement relative to its joint.
    matrix44 offset;
    // This flag and attachToLevel start as true while asCharacter starts as false. A sender that
    // wants either of the first two off must clear it before sending; leaving it untouched is not
    // neutral.
    bool replace = true;
    bool attachToLevel = true;
    bool asCharacter = false;
    nString animMapping;
};

/// asks whether an attachment meets the criteria
class GfxHasAttachment : public Message::Msg
{
    FrameworkDeclareClass(GfxHasAttachment);
    MessageDeclareId();

public:
    void SetJointName(const nString& v) { this->jointName = v; }
    const nString& GetJointName() const { return this->jointName; }
    void SetResourceName(const nString& v) { this->resourceName = v; }
    const nString& GetResourceName() const { return this->resourceName; }
    void SetEntityType(int32_t v) { this->entityType = v; }
    int32_t GetEntityType() const { return this->entityType; }
    void SetFound(bool v) { this->found = v; }
    bool GetFound() const { return this->found; }

    // Repeats the three criteria of AttachmentSelection as own fields instead of inheriting them,
    // so code written against AttachmentSelection does not accept this message.
    nString jointName;
    nString resourceName;
    // Must stay equal to the default in AttachmentSelection. Otherwise a query and a removal that
    // both leave the type unset would mean different attachments.
    int32_t entityType = 4;
    // The answer. It stays false when nothing sets it, so a query that no handler picked up reads
    // the same as one that found no match. Reusing a message requires resetting it, since an
    // earlier true would remain.
    bool found = false;
};

/// which attachments a message means: by joint, resource and graphics entity type
struct AttachmentSelection
{
    // This struct is a plain second base without an Id of its own. A handler therefore identifies
    // the message by the Id in its Msg part first, casts to the concrete class and only then
    // reaches the selection.
    void SetJointName(const nString& v) { this->jointName = v; }
    const nString& GetJointName() const { return this->jointName; }
    void SetResourceName(const nString& v) { this->resourceName = v; }
    const nString& GetResourceName() const { return this->resourceName; }
    void SetEntityType(int32_t v) { this->entityType = v; }
    int32_t GetEntityType() const { return this->entityType; }

    nString jointName;
    nString resourceName;
    int32_t entityType = 4;
};

/// removes the matching attachments; an empty graphics entity matches any
class GfxRemAttachment : public Message::Msg, public AttachmentSelection
{
    // The type record names Message::Msg as the only parent, so the framework's type information
    // does not know about AttachmentSelection. Only C++ code that knows the concrete class can use
    // the selection.
    FrameworkDeclareClass(GfxRemAttachment);
    MessageDeclareId();

public:
    void SetGraphicsEntity(const Ptr<Graphics::Entity>& v) { this->graphicsEntity = v; }
    const Ptr<Graphics::Entity>& GetGraphicsEntity() const { return this->graphicsEntity; }

    // Narrows the removal further than the inherited joint, resource and type can, for instance to
    // one of two attachments that share all three. The reference held here keeps the entity alive
    // at least until the message is released.
    Ptr<Graphics::Entity> graphicsEntity;
};

/// hides the matching attachments
class GfxHideAttachment : public Message::Msg, public AttachmentSelection
{
    FrameworkDeclareClass(GfxHideAttachment);
    // The private access left by the macro affects only members declared after it. The selection
    // accessors remain public because the base is inherited publicly.
    MessageDeclareId();
};

/// shows the matching attachments again
class GfxShowAttachment : public Message::Msg, public AttachmentSelection
{
    FrameworkDeclareClass(GfxShowAttachment);
    // Carries the same selection as GfxHideAttachment, and only the Id tells the two apart. To
    // undo a hide, send this message with the same joint name, resource name and entity type.
    MessageDeclareId();
};

/// asks for the graphics entities of all attachments
class GfxGetAttachmentEntities : public Message::Msg
{
    FrameworkDeclareClass(GfxGetAttachmentEntities);
    MessageDeclareId();

public:
    /// replace the entities by a copy of the given ones
    void SetEntities(const Util::Array<Ptr<Graphics::Entity>>& v);
    /// a copy of the entities
    Util::Array<Ptr<Graphics::Entity>> GetEntities() const;

    // GetEntities returns a copy, so appending to its result leaves the message unchanged. A
    // handler that delivers its answer must write to this field or pass the finished list to
    // SetEntities, which replaces what was there.
    Util::Array<Ptr<Graphics::Entity>> entities{0, 8};
};

/// moves the attachments to their joints
class GfxUpdateAttachments : public Message::Msg
{
    FrameworkDeclareClass(GfxUpdateAttachments);
    // There is no payload: the Id alone is the request, so one message cannot single out a
    // particular attachment.
    MessageDeclareId();
};

/// adds a skin to the character
class GfxAddSkin : public Message::Msg
{
    FrameworkDeclareClass(GfxAddSkin);
    MessageDeclareId();

public:
    void SetSkinName(const nString& v) { this->skinName = v; }
    const nString& GetSkinName() const { return this->skinName; }

    // One message names one skin. A second SetSkinName before sending overwrites the first, so
    // several skins need several messages.
    nString skinName;
};

/// removes a skin from the character
class GfxRemSkin : public Message::Msg
{
    FrameworkDeclareClass(GfxRemSkin);
    MessageDeclareId();

public:
    void SetSkinName(const nString& v) { this->skinName = v; }
    const nString& GetSkinName() const { return this->skinName; }

    // Takes the same kind of name as GfxAddSkin, so a sender that means to remove a skin later has
    // to remember the name it added.
    nString skinName;
};

/// asks for a joint's matrix
class GfxGetJointMatrix : public Message::Msg
{
    FrameworkDeclareClass(GfxGetJointMatrix);
    MessageDeclareId();

public:
    void SetJointFound(bool v) { this->jointFound = v; }
    bool GetJointFound() const { return this->jointFound; }
    void SetJointName(const nString& v) { this->jointName = v; }
    const nString& GetJointName() const { return this->jointName; }
    void SetMatrix(const matrix44& v) { this->matrix = v; }
    const matrix44& GetMatrix() const { return this->matrix; }
    void SetMatrixValid(bool v) { this->matrixValid = v; }
    bool GetMatrixValid() const { return this->matrixValid; }
    void SetCharacterSpace(bool v) { this->characterSpace = v; }
    bool GetCharacterSpace() const { return this->characterSpace; }
    void SetEvaluate(bool v) { this->evaluate = v; }
    bool GetEvaluate() const { return this->evaluate; }

    // An answer, separate from matrixValid: one tells whether the joint exists, the other whether
    // the matrix can be used. Both start as false, so an unanswered query reports neither.
    bool jointFound = false;
    nString jointName;
    // Holds the identity until a handler writes it, which looks like a real joint matrix at the
    // origin. Check matrixValid before using it.
    matrix44 matrix;
    bool matrixValid = false;
    bool characterSpace = false;
    // Starts as true, unlike characterSpace. Both are inputs and must be set before the message is
    // sent, since the answer is written during the call.
    bool evaluate = true;
};

/// asks which animation the character plays
class GfxGetActiveAnimation : public Message::Msg
{
    FrameworkDeclareClass(GfxGetActiveAnimation);
    MessageDeclareId();

public:
    void SetBaseOnly(bool v) { this->baseOnly = v; }
    bool GetBaseOnly() const { return this->baseOnly; }
    void SetResolvedName(bool v) { this->resolvedName = v; }
    bool GetResolvedName() const { return this->resolvedName; }
    void SetAnimName(const nString& v) { this->animName = v; }
    const nString& GetAnimName() const { return this->animName; }

    bool baseOnly = false;
    bool resolvedName = false;
    // Here the name is the answer, shaped by the two flags above it. In GfxGetAnimationInfo the
    // field of the same name is the question, so a name read here can be passed on there to get
    // the clip's values.
    nString animName;
};

/// asks for the scheduling values of a clip
class GfxGetAnimationInfo : public Message::Msg
{
    FrameworkDeclareClass(GfxGetAnimationInfo);
    MessageDeclareId();

public:
    void SetFadeInTime(double v) { this->fadeInTime = v; }
    double GetFadeInTime() const { return this->fadeInTime; }
    void SetFadeOutTime(double v) { this->fadeOutTime = v; }
    double GetFadeOutTime() const { return this->fadeOutTime; }
    void SetClipTime(double v) { this->clipTime = v; }
    double GetClipTime() const { return this->clipTime; }
    void SetDuration(double v) { this->duration = v; }
    double GetDuration() const { return this->duration; }
    void SetWeight(float v) { this->weight = v; }
    float GetWeight() const { return this->weight; }
    void SetLoopCount(float v) { this->loopCount = v; }
    float GetLoopCount() const { return this->loopCount; }
    void SetTimeFactor(float v) { this->timeFactor = v; }
    float GetTimeFactor() const { return this->timeFactor; }
    void SetAnimName(const nString& v) { this->animName = v; }
    const nString& GetAnimName() const { return this->animName; }

    // This and the six values after it are answers and start as zero. With no found flag in the
    // message, an unanswered query yields a duration of 0, so test it before dividing by it, as
    // when turning clipTime into a fraction of the clip.
    double fadeInTime = 0.0;
    double fadeOutTime = 0.0;
    double clipTime = 0.0;
    double duration = 0.0;
    float weight = 0.0f;
    float loopCount = 0.0f;
    // Starts as 0, whereas the time factor of GfxFadeAnimation starts as 1. Copying an unanswered
    // info message into a fade request would therefore replace the normal factor with 0.
    float timeFactor = 0.0f;
    nString animName;
};

/// asks at what time a hotspot of an animation lies
class GfxGetHotspotTime : public Message::Msg
{
    FrameworkDeclareClass(GfxGetHotspotTime);
    MessageDeclareId();

public:
    void SetAnimName(const nString& v) { this->animName = v; }
    const nString& GetAnimName() const { return this->animName; }
    void SetHotspotName(const nString& v) { this->hotspotName = v; }
    const nString& GetHotspotName() const { return this->hotspotName; }
    void SetTime(double v) { this->time = v; }
    double GetTime() const { return this->time; }
    void SetRandomValue(float v) { this->randomValue = v; }
    float GetRandomValue() const { return this->randomValue; }

    nString animName;
    nString hotspotName;
    // The answer. Its start value of 0.0 is also the time of a hotspot at the very beginning of
    // the clip. A sender that must tell that from no answer can store a negative time before
    // sending.
    double time = 0.0;
    // Starts as -1, while the random values of GfxSetAnimation and GfxFadeAnimation start as 0. A
    // sender that needs the same value in a query and in the matching play request must set it in
    // both.
    float randomValue = -1.0f;
};

/// sets the character's base and overlay animations
class GfxSetAnimation : public Message::Msg
{
    FrameworkDeclareClass(GfxSetAnimation);
    MessageDeclareId();

public:
    void SetFadeTime(double v) { this->fadeTime = v; }
    double GetFadeTime() const { return this->fadeTime; }
    void SetBaseAnimation(const nString& v) { this->baseAnimation = v; }
    const nString& GetBaseAnimation() const { return this->baseAnimation; }
    void SetOverlayAnimation(const nString& v) { this->overlayAnimation = v; }
    const nString& GetOverlayAnimation() const { return this->overlayAnimation; }
    void SetBaseTimeOffset(double v) { this->baseTimeOffset = v; }
    double GetBaseTimeOffset() const { return this->baseTimeOffset; }
    void SetOverlayDuration(double v) { this->overlayDuration = v; }
    double GetOverlayDuration() const { return this->overlayDuration; }
    void SetStopOverlay(bool v) { this->stopOverlay = v; }
    bool GetStopOverlay() const { return this->stopOverlay; }
    void SetDirectLookup(bool v) { this->directLookup = v; }
    bool GetDirectLookup() const { return this->directLookup; }
    void SetRandomValue(float v) { this->randomValue = v; }
    float GetRandomValue() const { return this->randomValue; }

    // The default is negative, while the fade times of GfxFadeAnimation default to positive 0.2.
    // Keep the sign when passing this value on, and do not assume that it is a plain length of
    // time.
    double fadeTime = -0.2;
    // Base and overlay travel in one message with separate timing: baseTimeOffset belongs to the
    // base animation, overlayDuration and stopOverlay to the overlay.
    nString baseAnimation;
    nString overlayAnimation;
    double baseTimeOffset = 0.0;
    double overlayDuration = 0.0;
    bool stopOverlay = false;
    bool directLookup = false;
    float randomValue = 0.0f;
};

/// fades the character's clips towards target weights
class GfxFadeAnimation : public Message::Msg
{
    FrameworkDeclareClass(GfxFadeAnimation);
    MessageDeclareId();

public:
    void SetFadeInTime(double v) { this->fadeInTime = v; }
    double GetFadeInTime() const { return this->fadeInTime; }
    void SetFadeOutTime(double v) { this->fadeOutTime = v; }
    double GetFadeOutTime() const { return this->fadeOutTime; }
    void SetClipTime(double v) { this->clipTime = v; }
    double GetClipTime() const { return this->clipTime; }
    void SetAnimName(const nString& v) { this->animName = v; }
    const nString& GetAnimName() const { return this->animName; }
    void SetWeight(float v) { this->weight = v; }
    float GetWeight() const { return this->weight; }
    void SetLoopCount(float v) { this->loopCount = v; }
    float GetLoopCount() const { return this->loopCount; }
    void SetTimeFactor(float v) { this->timeFactor = v; }
    float GetTimeFactor() const { return this->timeFactor; }
    void SetRandomValue(float v) { this->randomValue = v; }
    float GetRandomValue() const { return this->randomValue; }
    void SetRestart(bool v) { this->restart = v; }
    bool GetRestart() const { return this->restart; }
    void SetStopOthers(bool v) { this->stopOthers = v; }
    bool GetStopOthers() const { return this->stopOthers; }
    void SetAnimNames(const Util::Array<nString>& v) { this->animNames = v; }
    const Util::Array<nString>& GetAnimNames() const { return this->animNames; }
    void SetWeights(const Util::Array<float>& v) { this->weights = v; }
    const Util::Array<float>& GetWeights() const { return this->weights; }

    double fadeInTime = 0.2;
    double fadeOutTime = 0.2;
    double clipTime = 0.0;
    nString animName;
    // The target weight starts as 0, so a sender that names a clip to fade it in must also set a
    // weight. Setting animName alone asks for a fade towards 0.
    float weight = 0.0f;
    float loopCount = 0.0f;
    float timeFactor = 1.0f;
    float randomValue = 0.0f;
    bool restart = false;
    // On by default, so a fade request concerns the other clips too. To blend a clip in beside
    // those already playing, clear this flag first.
    bool stopOthers = true;
    // The plural arrays exist beside the single animName and weight, and setting one form does not
    // fill the other. Entry i of the names belongs to entry i of the weights.
    Util::Array<nString> animNames{0, 8};
    Util::Array<float> weights{0, 8};
};

/// plays a weighted mix of looping base animations
class GfxSetFadeAnimationMix : public Message::Msg
{
    FrameworkDeclareClass(GfxSetFadeAnimationMix);
    MessageDeclareId();

public:
    void SetFadeInTime(double v) { this->fadeInTime = v; }
    double GetFadeInTime() const { return this->fadeInTime; }
    // Takes a float, although the base time offset of GfxSetAnimation is a double, so a large
    // offset passed from there loses precision.
    void SetTimeOffset(float v) { this->timeOffset = v; }
    float GetTimeOffset() const { return this->timeOffset; }
    // Names and weights are matched by index: names walk, run with weights 0.3, 0.7 mean 30
    // percent walk and 70 percent run. Neither setter compares the lengths, so the sender must
    // supply both arrays with the same number of entries and in the same order.
    void SetAnimNames(const Util::Array<nString>& v) { this->animNames = v; }
    const Util::Array<nString>& GetAnimNames() const { return this->animNames; }
    void SetWeights(const Util::Array<float>& v) { this->weights = v; }
    const Util::Array<float>& GetWeights() const { return this->weights; }

    // Starts as 0, not as the 0.2 of GfxFadeAnimation, so a gradual change to the new mix has to
    // be requested explicitly.
    double fadeInTime = 0.0;
    float timeOffset = 0.0f;
    Util::Array<nString> animNames{0, 8};
    Util::Array<float> weights{0, 8};
};

/// the hotspots an animation passed
class GfxAnimationHotspotTriggered : public Message::Msg
{
    FrameworkDeclareClass(GfxAnimationHotspotTriggered);
    MessageDeclareId();

public:
    void SetHotspots(const Util::Array<Hotspot>& v) { this->hotspots = v; }
    const Util::Array<Hotspot>& GetHotspots() const { return this->hotspots; }

    // A list, because one time step can pass more than one hotspot. An entry carries only the
    // hotspot's name, so the receiver learns neither its time nor the animation it came from.
    Util::Array<Hotspot> hotspots{0, 8};
};

/// starts the path animation
class AnimPlay : public Message::Msg
{
    FrameworkDeclareClass(AnimPlay);
    // Play, stop and rewind have no fields, so handlers can distinguish them only by Id.
    MessageDeclareId();
};

/// stops the path animation
class AnimStop : public Message::Msg
{
    FrameworkDeclareClass(AnimStop);
    MessageDeclareId();
};

/// rewinds the path animation
class AnimRewind : public Message::Msg
{
    FrameworkDeclareClass(AnimRewind);
    // Separate from AnimStop, so a sender that wants the path animation both halted and back at
    // its start sends two messages.
    MessageDeclareId();
};

/// replaces the path animation
class AnimUpdate : public Message::Msg
{
    FrameworkDeclareClass(AnimUpdate);
    MessageDeclareId();

public:
    void SetAnimName(const nString& v) { this->animName = v; }
    const nString& GetAnimName() const { return this->animName; }

    // Names the replacement only; the message has no field for a start time or for whether the new
    // animation should be playing.
    nString animName;
};

} // namespace Message

//------------------------------------------------------------------------------
//  properties/actorgraphicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/actorgraphicsproperty.h"
#include "anim2/nanimclipscheduler.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "game/timesource.h"
#include "graphics/animtable.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "managers/categorymanager.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "util/particleshapenodehelper.h"

namespace Properties
{
// Shows an actor as a character entity in the graphics level and answers the messages that equip,
// animate and query it. SetupGraphicsEntities builds the character from the entity's attributes,
// OnActivate binds the attachment helper to it, and OnDeactivate takes the helper down before the
// character. HandleMessage offers a message to the attachment, animation and skin handlers in
// turn; what they leave goes to the transform and visibility branches or to GraphicsProperty.
// Queries are answered by writing the result back into the message. OnRender keeps the attachments
// in step with the character while it is visible.
FrameworkImplementClass(Properties::ActorGraphicsProperty, Properties::GraphicsProperty);

namespace
{
/// the attributes read here
struct ActorGraphicsAttrs
{
    Attr::StringAttrId graphics{nString("Graphics")};
    Attr::StringAttrId characterSet{nString("CharacterSet")};
    Attr::StringAttrId animSet{nString("AnimSet")};
    Attr::StringAttrId id{nString("Id")};
};

const ActorGraphicsAttrs&
Attrs()
{
    // Built on the first call rather than at program start, then shared by every property of this
    // class.
    static const ActorGraphicsAttrs attrs;
    return attrs;
}

/// hotspots are stored in frames at 25 frames per second
const double SecondsPerFrame = 0.04;
/// the filter value matching attachments of any type
const int AnyType = Util::GfxCharEnhancementUtil::AnyType;
/// the filter value of shape attachments, characters included
const int ShapeType = 0;

/// a message's graphics entity, null when it carries none
Graphics::Entity*
EntityOf(const Ptr<Graphics::Entity>& entity)
{
    return entity.isvalid() ? entity.get() : 0;
}
} // namespace

ActorGraphicsProperty::ActorGraphicsProperty()
{
}

ActorGraphicsProperty::~ActorGraphicsProperty()
{
}

// Relies on SetupGraphicsEntities having appended the character as the first element. It must not
// be called before that, nor after OnDeactivate has cleared the array. The assert guards the
// static_cast, which checks nothing itself.
Graphics::CharEntity*
ActorGraphicsProperty::GetCharEntity() const
{
    n_assert(this->graphicsEntities[0]->IsA(Graphics::CharEntity::RTTI));
    return static_cast<Graphics::CharEntity*>(this->graphicsEntities[0].get());
}

void
ActorGraphicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::GfxAddAttachment::Id);
    this->AcceptMessage(Message::GfxRemAttachment::Id);
    this->AcceptMessage(Message::GfxGetAttachmentEntities::Id);
    this->AcceptMessage(Message::GfxUpdateAttachments::Id);
    this->AcceptMessage(Message::GfxSetAnimation::Id);
    this->AcceptMessage(Message::GfxAddSkin::Id);
    this->AcceptMessage(Message::GfxRemSkin::Id);
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::GfxGetJointMatrix::Id);
    this->AcceptMessage(Message::GfxGetActiveAnimation::Id);
    this->AcceptMessage(Message::GfxGetAnimationInfo::Id);
    this->AcceptMessage(Message::GfxFadeAnimation::Id);
    this->AcceptMessage(Message::GfxHasAttachment::Id);
    this->AcceptMessage(Message::GfxHideAttachment::Id);
    this->AcceptMessage(Message::GfxShowAttachment::Id);
    this->AcceptMessage(Message::GfxGetHotspotTime::Id);
    this->AcceptMessage(Message::GfxSetFadeAnimationMix::Id);
    this->AcceptMessage(Message::GfxSetVisible::Id);
    GraphicsProperty::SetupAcceptedMessages();
}

void
ActorGraphicsProperty::SetupCategoryAttrs()
{
    GraphicsProperty::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attrs().animSet);
    categoryManager->AddCategoryAttr(Attrs().characterSet);
}

void
ActorGraphicsProperty::SetupCallbacks()
{
    // This registration is what gets OnRender called. The base version is not called, so a
    // callback wanted from there has to be registered here too.
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::Render);
}

void
ActorGraphicsProperty::SetupGraphicsEntities()
{
    const Game::Entity* entity = this->GetEntity();
    Ptr<Graphics::CharEntity> character = Graphics::CharEntity::Create();
    character->SetResourceName(entity->GetString(Attrs().graphics));
    character->SetCharacterSet(entity->GetString(Attrs().characterSet));
    character->SetTransform(entity->GetTransform());
    const nString& animSet = entity->GetString(Attrs().animSet);
    // An empty AnimSet is treated as an error in the entity's data, reported with its Id so that
    // the entity can be found. The other attributes are not checked here.
    if (animSet.IsEmpty())
    {
        n_error("ActorGraphicsProperty::SetupGraphicsEntity(): entity '%s' has empty AnimSet attribute!",
            entity->GetString(Attrs().id).Get());
    }
    character->SetAnimationMapping(animSet);
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    n_assert(graphicsLevel);
    // Attached only after resource, character set, transform and animation mapping are set, so the
    // character enters the level configured and in place.
    graphicsLevel->AttachEntity(character);
    // Has to be the first element, because GetCharEntity reads index 0.
    this->graphicsEntities.Append(character.get());
    this->hotspotMessage = Message::GfxAnimationHotspotTriggered::Create();
}

void
ActorGraphicsProperty::OnActivate()
{
    // The base runs first because the helper below needs the character, which GetCharEntity
    // expects in graphicsEntities by then.
    GraphicsProperty::OnActivate();
    this->enhancementUtil = Util::GfxCharEnhancementUtil::Create();
    this->enhancementUtil->SetCharEntity(this->GetCharEntity());
}

void
ActorGraphicsProperty::OnDeactivate()
{
    // The helper goes first, while its character is still held in graphicsEntities and has not yet
    // been removed from the level.
    this->enhancementUtil->RemoveAttachments("", "", 0, AnyType);
    this->enhancementUtil = nullptr;
    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    for (IndexT i = 0; i < this->graphicsEntities.Size(); i++)
    {
        Graphics::Entity* graphicsEntity = this->graphicsEntities[i];
        // An entity without a cell is skipped, so neither kind of removal is asked of the level
        // for it.
        if (0 == graphicsEntity->GetCell())
        {
            continue;
        }
        Util::ParticleShapeNodeHelper particles;
        particles.SetGraphicsEntity(graphicsEntity);
        particles.Setup();
        // Living particles would vanish at once with their entity. The emitters are stopped so
        // that no new ones appear, and the entity stays in the level for the maximum particle age,
        // by which time the last ones have died.
        if (particles.HasLivingParticles())
        {
            particles.StopEmitters();
            level->RemoveEntityDelayed(graphicsEntity, particles.GetMaxParticleAge());
        }
        else
        {
            level->RemoveEntity(graphicsEntity);
        }
    }
    // Drops this property's references; an entity waiting for its delayed removal is from here on
    // the level's concern.
    this->graphicsEntities.Clear();
    this->hotspotMessage = nullptr;
    // Calls Game::Property directly and passes over GraphicsProperty::OnDeactivate, since the loop
    // above has already dealt with the graphics entities in its own way.
    Game::Property::OnDeactivate();
}

void
ActorGraphicsProperty::OnRender()
{
    Graphics::CharEntity* character = this->GetCharEntity();
    // A hidden character returns before the attachments are touched. Otherwise ShowAttachments
    // below would bring back what GfxSetVisible has just hidden.
    if (!character->GetVisible())
    {
        return;
    }
    // The clip status is computed anew on each call. Attachments are updated only when it is true,
    // so those of a clipped character keep their last placement until it passes again or a
    // GfxUpdateAttachments arrives.
    if (character->ComputeCameraClipStatus())
    {
        this->enhancementUtil->ShowAttachments();
        this->enhancementUtil->UpdateAttachments();
    }
    else
    {
        this->enhancementUtil->HideAttachments();
    }
}

void
ActorGraphicsProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    // Each handler returns true when it has taken the message, and the short-circuit keeps the
    // later ones from seeing it. A new branch in one of them therefore also hides that message
    // from GraphicsProperty.
    if (this->HandleAttachmentMessage(msg) || this->HandleAnimationMessage(msg) || this->HandleSkinMessage(msg))
    {
        return;
    }
    if (msg->CheckId(Message::UpdateTransform::Id))
    {
        this->GetCharEntity()->SetTransform(static_cast<Message::UpdateTransform*>(msg)->GetTransform());
    }
    else if (msg->CheckId(Message::GfxSetVisible::Id))
    {
        // The base handles the message first, then the attachments follow. Only those of the shape
        // type are switched here.
        GraphicsProperty::HandleMessage(msg);
        if (static_cast<Message::GfxSetVisible*>(msg)->GetVisible())
        {
            this->enhancementUtil->ShowAttachment("", "", 0, ShapeType);
        }
        else
        {
            this->enhancementUtil->HideAttachment("", "", 0, ShapeType);
        }
    }
    else
    {
        GraphicsProperty::HandleMessage(msg);
    }
}

bool
ActorGraphicsProperty::HandleAttachmentMessage(Message::Msg* msg)
{
    // The helper exists only between OnActivate and OnDeactivate, so these messages, like the skin
    // and animation ones that use it, need an active property.
    Util::GfxCharEnhancementUtil* attachments = this->enhancementUtil;
    if (msg->CheckId(Message::GfxAddAttachment::Id))
    {
        const Message::GfxAddAttachment* add = static_cast<Message::GfxAddAttachment*>(msg);
        if (add->GetReplace())
        {
            // With the replace flag the joint is cleared before the new attachment is added; the
            // other way round, the new one would be removed as well.
            attachments->RemoveAttachments(add->GetJointName(), "", 0, AnyType);
        }
        attachments->AddAttachment(add->GetJointName(), add->GetResourceName(), EntityOf(add->GetGraphicsEntity()),
            add->GetOffset(), add->GetAnimMapping(), add->GetAttachToLevel(), add->GetAsCharacter());
    }
    else if (msg->CheckId(Message::GfxRemAttachment::Id))
    {
        const Message::GfxRemAttachment* rem = static_cast<Message::GfxRemAttachment*>(msg);
        attachments->RemoveAttachments(rem->GetJointName(), rem->GetResourceName(), EntityOf(rem->GetGraphicsEntity()),
            rem->GetEntityType());
    }
    else if (msg->CheckId(Message::GfxHasAttachment::Id))
    {
        Message::GfxHasAttachment* has = static_cast<Message::GfxHasAttachment*>(msg);
        has->SetFound(attachments->HasAttachment(has->GetJointName(), has->GetResourceName(), 0, has->GetEntityType()));
    }
    else if (msg->CheckId(Message::GfxHideAttachment::Id))
    {
        const Message::GfxHideAttachment* hide = static_cast<Message::GfxHideAttachment*>(msg);
        attachments->HideAttachment(hide->GetJointName(), hide->GetResourceName(), 0, hide->GetEntityType());
    }
    else if (msg->CheckId(Message::GfxShowAttachment::Id))
    {
        const Message::GfxShowAttachment* show = static_cast<Message::GfxShowAttachment*>(msg);
        attachments->ShowAttachment(show->GetJointName(), show->GetResourceName(), 0, show->GetEntityType());
    }
    else if (msg->CheckId(Message::GfxGetAttachmentEntities::Id))
    {
        static_cast<Message::GfxGetAttachmentEntities*>(msg)->SetEntities(attachments->GetAttachmentEntities());
    }
    else if (msg->CheckId(Message::GfxUpdateAttachments::Id))
    {
        attachments->UpdateAttachments();
    }
    else
    {
        // Not an attachment message; HandleMessage goes on to the next handler.
        return false;
    }
    return true;
}

bool
ActorGraphicsProperty::HandleAnimationMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::GfxSetAnimation::Id))
    {
        this->OnSetAnimation(static_cast<Message::GfxSetAnimation*>(msg));
    }
    else if (msg->CheckId(Message::GfxSetFadeAnimationMix::Id))
    {
        const Message::GfxSetFadeAnimationMix* mix = static_cast<Message::GfxSetFadeAnimationMix*>(msg);
        // The mix goes to the character alone, whereas GfxSetAnimation and GfxFadeAnimation are
        // passed on to the helper too.
        this->GetCharEntity()->SetBaseAnimationMix(mix->GetAnimNames(), mix->GetWeights(), mix->GetFadeInTime(),
            (double)mix->GetTimeOffset(), 0.0f);
    }
    else if (msg->CheckId(Message::GfxFadeAnimation::Id))
    {
        this->OnFadeAnimation(static_cast<Message::GfxFadeAnimation*>(msg));
    }
    else if (msg->CheckId(Message::GfxGetJointMatrix::Id))
    {
        this->OnGetJointMatrix(static_cast<Message::GfxGetJointMatrix*>(msg));
    }
    else if (msg->CheckId(Message::GfxGetActiveAnimation::Id))
    {
        this->OnGetActiveAnimation(static_cast<Message::GfxGetActiveAnimation*>(msg));
    }
    else if (msg->CheckId(Message::GfxGetAnimationInfo::Id))
    {
        this->OnGetAnimationInfo(static_cast<Message::GfxGetAnimationInfo*>(msg));
    }
    else if (msg->CheckId(Message::GfxGetHotspotTime::Id))
    {
        this->OnGetHotspotTime(static_cast<Message::GfxGetHotspotTime*>(msg));
    }
    else
    {
        return false;
    }
    return true;
}

bool
ActorGraphicsProperty::HandleSkinMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::GfxAddSkin::Id))
    {
        const nString& skinName = static_cast<Message::GfxAddSkin*>(msg)->GetSkinName();
        // An empty skin name is ignored without a report, while a name the helper refuses is
        // printed. The message counts as handled in both cases.
        if (skinName.IsValid() && !this->enhancementUtil->AddSkin(skinName))
        {
            this->ReportInvalidSkin("AddSkin", skinName);
        }
    }
    else if (msg->CheckId(Message::GfxRemSkin::Id))
    {
        const nString& skinName = static_cast<Message::GfxRemSkin*>(msg)->GetSkinName();
        if (skinName.IsValid() && !this->enhancementUtil->RemSkin(skinName))
        {
            this->ReportInvalidSkin("RemSkin", skinName);
        }
    }
    else
    {
        return false;
    }
    return true;
}

void
ActorGraphicsProperty::ReportInvalidSkin(const char* operation, const nString& skinName) const
{
    const Game::Entity* entity = this->GetEntity();
    n_printf("ActorGraphicsProperty::%s: invalid skin '%s' on entity '%s'\n(character set is %s)", operation,
        skinName.Get(), entity->GetString(Attrs().id).Get(), entity->GetString(Attrs().characterSet).Get());
}

void
ActorGraphicsProperty::OnSetAnimation(Message::GfxSetAnimation* msg)
{
    Graphics::CharEntity* character = this->GetCharEntity();
    const nString& baseAnim = msg->GetBaseAnimation();
    // A request for the base animation already set is dropped, so repeated movement messages do
    // not restart it. Its new fade time, offset and random value are dropped with it.
    if (baseAnim.IsValid() && (baseAnim != character->GetBaseAnimation()))
    {
        character->SetBaseAnimation(baseAnim, msg->GetFadeTime(), msg->GetBaseTimeOffset(), msg->GetRandomValue(),
            msg->GetDirectLookup());
    }
    // Stopping comes before setting, so a message that asks for both ends the old overlay and
    // starts the new one. In the reverse order the new overlay would be stopped straight away.
    if (msg->GetStopOverlay())
    {
        character->StopOverlayAnimation(msg->GetFadeTime());
    }
    if (msg->GetOverlayAnimation().IsValid())
    {
        character->SetOverlayAnimation(msg->GetOverlayAnimation(), msg->GetFadeTime(), msg->GetOverlayDuration(), true,
            msg->GetRandomValue(), msg->GetDirectLookup());
    }
    // The helper receives the whole message even when the character's own base animation was left
    // unchanged.
    this->enhancementUtil->SetAnimation(msg);
}

void
ActorGraphicsProperty::OnFadeAnimation(Message::GfxFadeAnimation* msg)
{
    // The same fade is applied twice, first to the character itself and then through the helper.
    Util::GfxCharEnhancementUtil::FadeCharacter(this->GetCharEntity(), msg);
    this->enhancementUtil->FadeAnimation(msg);
}

void
ActorGraphicsProperty::OnGetJointMatrix(Message::GfxGetJointMatrix* msg)
{
    Graphics::CharEntity* character = this->GetCharEntity();
    const int jointIndex = character->GetJointIndex(msg->GetJointName());
    // For an unknown joint only the found flag is written; the matrix and its valid flag stay as
    // the sender left them, so the sender has to check the flag first.
    if (-1 == jointIndex)
    {
        msg->SetJointFound(false);
        return;
    }
    msg->SetJointFound(true);
    // The evaluate flag counts only for the world matrix; a request in character space ignores it.
    if (msg->GetCharacterSpace())
    {
        msg->SetMatrix(character->GetJointMatrix(jointIndex, true));
    }
    else
    {
        msg->SetMatrix(character->GetJointWorldMatrix(jointIndex, msg->GetEvaluate()));
    }
    msg->SetMatrixValid(true);
}

void
ActorGraphicsProperty::OnGetActiveAnimation(Message::GfxGetActiveAnimation* msg)
{
    const Graphics::CharEntity* character = this->GetCharEntity();
    const bool clips = msg->GetResolvedName();
    const nString baseName = clips ? character->GetBaseAnimationClip() : character->GetBaseAnimation();
    const nString overlayName = clips ? character->GetOverlayAnimationClip() : character->GetOverlayAnimation();
    // The overlay wins unless the sender wants the base only or no overlay is set. With base
    // "Gehen" and overlay "X" the answer is "X", or "Gehen" when GetBaseOnly is true.
    msg->SetAnimName((msg->GetBaseOnly() || overlayName.IsEmpty()) ? baseName : overlayName);
}

void
ActorGraphicsProperty::OnGetAnimationInfo(Message::GfxGetAnimationInfo* msg)
{
    n_assert(0 != msg->GetAnimName().Length());
    Graphics::CharEntity* character = this->GetCharEntity();
    const Graphics::AnimTable::AnimInfo info = Graphics::AnimTable::Instance()->Lookup(character,
        character->GetAnimationMapping(), msg->GetAnimName(), -1.0f);
    const int clipIndex = character->FindClip(info.clipName);
    // The name is resolved to a clip through the animation table, and details come only from a
    // clip the character currently has. Without one the message returns with its fields unchanged.
    if (-1 == clipIndex)
    {
        return;
    }
    const nAnimClipScheduler::Clip& clip = character->GetClipScheduler()->GetClipAt(clipIndex);
    msg->SetFadeInTime(clip.fadeInTime);
    msg->SetFadeOutTime(clip.fadeOutTime);
    msg->SetClipTime(clip.fixedTime);
    msg->SetDuration(clip.duration);
    // This is the weight the fade is heading for, not the one reached at this moment.
    msg->SetWeight(clip.fadeTargetWeight);
    msg->SetLoopCount((float)clip.playCount);
    msg->SetTimeFactor(clip.speed);
}

void
ActorGraphicsProperty::OnGetHotspotTime(Message::GfxGetHotspotTime* msg)
{
    n_assert(0 != msg->GetAnimName().Length());
    Graphics::CharEntity* character = this->GetCharEntity();
    const Graphics::AnimTable::AnimInfo info = Graphics::AnimTable::Instance()->Lookup(character,
        character->GetAnimationMapping(), msg->GetAnimName(), msg->GetRandomValue());
    const Util::StringAtom hotspot(msg->GetHotspotName().Get());
    // A hotspot the animation does not have gives 0, which the sender cannot tell from a hotspot
    // at frame 0.
    const double frames = info.hotspots.Contains(hotspot) ? info.hotspots[hotspot] : 0.0;
    // A character without a time source counts as running at factor 1.
    const double sourceFactor = character->GetTimeSource() ? character->GetTimeSource()->GetTimeFactor() : 1.0;
    // Converts frames to seconds at the current playback speed: frame 50 with a character factor
    // of 2 and a source factor of 1 gives 50 / 2 * 0.04 = 1 second, against 2 seconds at normal
    // speed. A later change of either factor makes the answer out of date.
    msg->SetTime(frames / (character->GetTimeFactor() * sourceFactor) * SecondsPerFrame);
}
} // namespace Properties

//------------------------------------------------------------------------------
//  util/gfxcharenhancementutil.cc
//------------------------------------------------------------------------------
#include "util/gfxcharenhancementutil.h"
#include "character/ncharacter3set.h"
#include "graphics/level.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "message/gfxmessages.h"

namespace Util
{
// Keeps a list of graphics entities that follow the joints of one character, and switches that
// character's skins. AddAttachment resolves the joint and stores the entity hidden;
// UpdateAttachments, to be called repeatedly, moves each entity to its joint and reveals new ones.
// Whenever entries are added or removed, the complete list is handed to the character again. The
// remove, has, hide and show methods taking filters share one test, Matches, while the animation,
// time factor and activation time methods pass their values on to the attachments. SetCharEntity
// has to come before anything that looks up a joint or skin.
FrameworkImplementClass(Util::GfxCharEnhancementUtil, Foundation::RefCounted);

GfxCharEnhancementUtil::GfxCharEnhancementUtil() :
    attachmentsHidden(false),
    attachments(0, 8)
{
}

void
GfxCharEnhancementUtil::SetCharEntity(Graphics::CharEntity* entity)
{
    n_assert(0 != entity);
    // Joint indices already stored in attachments are not looked up again, so the character
    // belongs here before the first AddAttachment.
    this->charEntity = entity;
}

int
GfxCharEnhancementUtil::FilterJoint(const nString& jointName) const
{
    // -1 stands for "no joint filter" in Matches, which is what an empty name asks for.
    return jointName.IsEmpty() ? -1 : this->charEntity->GetJointIndex(jointName);
}

bool
GfxCharEnhancementUtil::Matches(const Attachment& attachment, int jointIndex, const nString& resName,
    const Graphics::Entity* graphicsEntity, int type)
{
    // All four filters must agree, and each has a value that lets everything pass: -1, an empty
    // name, a null entity and AnyType. With only a resource name given, every attachment of that
    // resource matches, whatever its joint.
    return ((-1 == jointIndex) || (attachment.jointIndex == jointIndex)) &&
           (resName.IsEmpty() || (attachment.graphicsEntity->GetResourceName() == resName)) &&
           ((0 == graphicsEntity) || (attachment.graphicsEntity.get() == graphicsEntity)) &&
           ((AnyType == type) || ((int)attachment.graphicsEntity->GetType() == type));
}

Ptr<Graphics::Entity>
GfxCharEnhancementUtil::NewAttachmentEntity(const nString& resName, const nString& animMapping,
    bool isCharacter) const
{
    if (!isCharacter)
    {
        // A plain entity takes no animation mapping, so animMapping is ignored here.
        Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
        entity->SetResourceName(resName);
        return entity;
    }
    n_assert(animMapping.IsValid());
    Ptr<Graphics::CharEntity> character = Graphics::CharEntity::Create();
    character->SetAnimationMapping(animMapping);
    character->SetResourceName(resName);
    // The new character takes over the time source, if there is one, and the time factor of its
    // carrier, so that both animate at the same pace.
    if (this->charEntity->GetTimeSource())
    {
        character->SetTimeSource(this->charEntity->GetTimeSource());
    }
    character->SetTimeFactor(this->charEntity->GetTimeFactor());
    // The returned Ptr to the base class takes its own reference before the local Ptr releases its
    // one, so the entity survives the return.
    return character.get();
}

void
GfxCharEnhancementUtil::AddAttachment(const nString& jointName, const nString& resName,
    Graphics::Entity* graphicsEntity, const matrix44& offset, const nString& animMapping, bool attachToLevel,
    bool isCharacter)
{
    n_assert(jointName.IsValid());
    // Either a resource to create an entity from or a finished entity is needed; when both are
    // given, the entity is used and resName has no effect.
    n_assert(resName.IsValid() || (0 != graphicsEntity));
    const int jointIndex = this->charEntity->GetJointIndex(jointName);
    // An unknown joint adds nothing and is not reported, so a caller who must know can ask
    // HasAttachment.
    if (-1 != jointIndex)
    {
        Attachment attachment;
        attachment.jointIndex = jointIndex;
        attachment.graphicsEntity =
            graphicsEntity ? Ptr<Graphics::Entity>(graphicsEntity) : this->NewAttachmentEntity(resName, animMapping, isCharacter);
        attachment.offset = offset;
        // Remembers who put the entity into the level, since RemoveAttachments takes out just
        // those added here.
        attachment.attachedByHelper = attachToLevel;
        attachment.showOnUpdate = true;
        attachment.isCharacter = isCharacter;
        // The entity has no joint position yet. It stays hidden until UpdateAttachments has placed
        // it, so it is not drawn in the wrong spot first.
        attachment.graphicsEntity->SetVisible(false);
        this->attachments.Append(attachment);
        if (attachToLevel)
        {
            Graphics::Server::Instance()->GetLevel()->AttachEntity(attachment.graphicsEntity);
        }
    }
    this->UpdateCharAttachmentList();
}

void
GfxCharEnhancementUtil::AddAttachment(const nString& jointName, const nString& resName,
    Graphics::Entity* graphicsEntity, const matrix44& offset, bool attachToLevel, bool isCharacter)
{
    // Characters attached this way use the animation mapping of the carrying character.
    this->AddAttachment(jointName, resName, graphicsEntity, offset, this->charEntity->GetAnimationMapping(),
        attachToLevel, isCharacter);
}

void
GfxCharEnhancementUtil::RemoveAttachments(const nString& jointName, const nString& resName,
    Graphics::Entity* graphicsEntity, int type)
{
    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    const int jointIndex = this->FilterJoint(jointName);
    IndexT i = 0;
    while (i < this->attachments.Size())
    {
        const Attachment& attachment = this->attachments[i];
        if (Matches(attachment, jointIndex, resName, graphicsEntity, type))
        {
            if (attachment.attachedByHelper)
            {
                // This must precede the erase: attachment is a reference into the array and no
                // longer names this entry afterwards.
                level->RemoveEntity(attachment.graphicsEntity);
            }
            // Another entry moves into slot i, so i stays; advancing here would skip that entry.
            this->attachments.EraseIndex(i);
        }
        else
        {
            i++;
        }
    }
    // Hands over the shortened list, so the character does not go on holding removed entities.
    this->UpdateCharAttachmentList();
}

bool
GfxCharEnhancementUtil::HasAttachment(const nString& jointName, const nString& resName,
    Graphics::Entity* graphicsEntity, int type) const
{
    const int jointIndex = this->FilterJoint(jointName);
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        if (Matches(this->attachments[i], jointIndex, resName, graphicsEntity, type))
        {
            return true;
        }
    }
    return false;
}

void
GfxCharEnhancementUtil::HideAttachment(const nString& jointName, const nString& resName,
    Graphics::Entity* graphicsEntity, int type)
{
    const int jointIndex = this->FilterJoint(jointName);
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        Attachment& attachment = this->attachments[i];
        if (Matches(attachment, jointIndex, resName, graphicsEntity, type))
        {
            attachment.graphicsEntity->SetVisible(false);
            // Cancels a pending first show; otherwise the next UpdateAttachments would make the
            // entity visible again.
            attachment.showOnUpdate = false;
        }
    }
}

void
GfxCharEnhancementUtil::ShowAttachment(const nString& jointName, const nString& resName,
    Graphics::Entity* graphicsEntity, int type)
{
    const int jointIndex = this->FilterJoint(jointName);
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        if (Matches(this->attachments[i], jointIndex, resName, graphicsEntity, type))
        {
            // Takes effect at once, with the transform the entity has now.
            this->attachments[i].graphicsEntity->SetVisible(true);
        }
    }
}

void
GfxCharEnhancementUtil::HideAttachments()
{
    // The flag makes a second call do nothing until ShowAttachments has run.
    if (!this->attachmentsHidden)
    {
        for (IndexT i = 0; i < this->attachments.Size(); i++)
        {
            this->attachments[i].graphicsEntity->SetVisible(false);
            // Also stops entities still waiting for their first update from appearing.
            this->attachments[i].showOnUpdate = false;
        }
        this->attachmentsHidden = true;
    }
}

void
GfxCharEnhancementUtil::ShowAttachments()
{
    // Acts only after HideAttachments. It then shows every attachment, including those hidden
    // singly by HideAttachment.
    if (this->attachmentsHidden)
    {
        for (IndexT i = 0; i < this->attachments.Size(); i++)
        {
            this->attachments[i].graphicsEntity->SetVisible(true);
        }
        this->attachmentsHidden = false;
    }
}

void
GfxCharEnhancementUtil::UpdateAttachments()
{
    if (this->attachments.IsEmpty())
    {
        // Without attachments the character need not be evaluated here.
        return;
    }
    // Evaluated once before the loop, because the joint matrices read below come from this
    // evaluation.
    this->charEntity->EvaluateCharacter(false);
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        Attachment& attachment = this->attachments[i];
        // The offset stands on the left, so it applies in the joint's own space: a shift along y
        // follows the joint's y axis as the joint turns.
        const matrix44 world = attachment.offset * this->charEntity->GetJointWorldMatrix(attachment.jointIndex, false);
        attachment.graphicsEntity->SetTransform(world);
        if (attachment.showOnUpdate)
        {
            // Revealed after the transform is set. The flag works once, so an entity hidden later
            // is not forced visible by each update.
            attachment.graphicsEntity->SetVisible(true);
            attachment.showOnUpdate = false;
        }
    }
}

Util::Array<Ptr<Graphics::Entity>>
GfxCharEnhancementUtil::GetAttachmentEntities() const
{
    Util::Array<Ptr<Graphics::Entity>> entities(this->attachments.Size(), 8);
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        n_assert(this->attachments[i].graphicsEntity.isvalid());
        entities.Append(this->attachments[i].graphicsEntity);
    }
    return entities;
}

void
GfxCharEnhancementUtil::UpdateCharAttachmentList()
{
    // RemoveAttachments with an empty joint name can get here without a character, as FilterJoint
    // then does not touch it.
    if (this->charEntity.isvalid())
    {
        this->charEntity->SetAttachedEntities(this->GetAttachmentEntities());
    }
}

void
GfxCharEnhancementUtil::SetAnimation(Message::GfxSetAnimation* msg)
{
    n_assert(0 != msg);
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        const Attachment& attachment = this->attachments[i];
        if (!attachment.isCharacter)
        {
            continue;
        }
        // The isCharacter flag comes from the caller of AddAttachment, possibly with a finished
        // entity, so the type is verified before the static cast.
        n_assert(attachment.graphicsEntity->IsA(Graphics::CharEntity::RTTI));
        Graphics::CharEntity* character = static_cast<Graphics::CharEntity*>(attachment.graphicsEntity.get());
        const nString& baseAnim = msg->GetBaseAnimation();
        // An attachment already on this base animation is left alone, so a repeated message does
        // not set it anew.
        if (baseAnim.IsValid() && (baseAnim != character->GetBaseAnimation()))
        {
            character->SetBaseAnimation(baseAnim, msg->GetFadeTime(), msg->GetBaseTimeOffset(), msg->GetRandomValue(),
                false);
        }
        // Stopping comes before setting, so one message can end the old overlay and start another;
        // in reverse order the new one would be stopped.
        if (msg->GetStopOverlay())
        {
            character->StopOverlayAnimation(msg->GetFadeTime());
        }
        // Overlays marked for direct lookup are not passed on to attachments.
        if (msg->GetOverlayAnimation().IsValid() && !msg->GetDirectLookup())
        {
            character->SetOverlayAnimation(msg->GetOverlayAnimation(), msg->GetFadeTime(), msg->GetOverlayDuration(),
                true, msg->GetRandomValue(), false);
        }
    }
}

void
GfxCharEnhancementUtil::FadeAnimation(Message::GfxFadeAnimation* msg)
{
    n_assert(0 != msg);
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        const Attachment& attachment = this->attachments[i];
        if (attachment.isCharacter)
        {
            n_assert(attachment.graphicsEntity->IsA(Graphics::CharEntity::RTTI));
            FadeCharacter(static_cast<Graphics::CharEntity*>(attachment.graphicsEntity.get()), msg);
        }
    }
}

void
GfxCharEnhancementUtil::FadeCharacter(Graphics::CharEntity* character, const Message::GfxFadeAnimation* msg)
{
    const Util::Array<nString>& names = msg->GetAnimNames();
    const Util::Array<float>& weights = msg->GetWeights();
    // The single name is handled apart from the name list, so a message carrying both leads to two
    // calls.
    if (msg->GetAnimName().IsValid())
    {
        character->FadeAnimation(msg->GetAnimName(), msg->GetWeight(), msg->GetFadeInTime(), msg->GetFadeOutTime(),
            msg->GetRandomValue(), msg->GetLoopCount(), msg->GetTimeFactor(), msg->GetClipTime(), msg->GetRestart(),
            msg->GetStopOthers(), false);
    }
    // A list without weights shares the message's one weight.
    if (!names.IsEmpty() && weights.IsEmpty())
    {
        character->FadeAnimationMix(names, msg->GetWeight(), msg->GetFadeInTime(), msg->GetFadeOutTime(),
            msg->GetRandomValue(), msg->GetLoopCount(), msg->GetTimeFactor(), msg->GetClipTime(), msg->GetRestart(),
            msg->GetStopOthers(), false);
    }
    else if (!names.IsEmpty() && (names.Size() == weights.Size()))
    {
        // Here names and weights pair up by index. With 3 names and 2 weights neither branch runs
        // and the list is ignored.
        character->FadeAnimationWeighted(names, weights, msg->GetFadeInTime(), msg->GetFadeOutTime(),
            msg->GetRandomValue(), msg->GetLoopCount(), msg->GetTimeFactor(), msg->GetClipTime(), msg->GetRestart(),
            msg->GetStopOthers(), false);
    }
}

bool
GfxCharEnhancementUtil::HasSkinList(const nString& skinName) const
{
    n_assert(skinName.IsValid());
    // A character without a set simply has no skins; this is not treated as an error.
    if (!this->charEntity->HasCharacter3Set())
    {
        return false;
    }
    const nCharacter3Set* character3Set = this->charEntity->GetCharacter3Set();
    n_assert(0 != character3Set);
    return character3Set->HasSkin(skinName);
}

bool
GfxCharEnhancementUtil::SetSkinVisible(const nString& skinName, bool visible)
{
    n_assert(skinName.IsValid());
    if (!this->charEntity->HasCharacter3Set())
    {
        return false;
    }
    nCharacter3Set* character3Set = this->charEntity->GetCharacter3Set();
    n_assert(character3Set);
    // Checked first so that a wrong skin name is printed with the character's resource and
    // answered with false, leaving the set unchanged.
    if (!this->HasSkinList(skinName))
    {
        n_printf("*** RESOURCE ERROR: missing skin list '%s' on character '%s'\n", skinName.Get(),
            this->charEntity->GetResourceName().Get());
        return false;
    }
    character3Set->SetSkinVisible(skinName, visible);
    return true;
}

bool
GfxCharEnhancementUtil::AddSkin(const nString& skinName)
{
    Graphics::ResourceManager* resourceManager = Graphics::ResourceManager::Instance();
    // Begin and End must stay paired. The early returns for a missing set or skin lie inside
    // SetSkinVisible, so End is reached in those cases too.
    resourceManager->BeginResourceLoad();
    const bool shown = this->SetSkinVisible(skinName, true);
    resourceManager->EndResourceLoad();
    return shown;
}

bool
GfxCharEnhancementUtil::RemSkin(const nString& skinName)
{
    // The skin is hidden, not taken out of the set, so AddSkin can show it again.
    return this->SetSkinVisible(skinName, false);
}

void
GfxCharEnhancementUtil::SetTimeFactor(float factor)
{
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        // Reaches the present attachments, not the character itself; characters created later copy
        // the factor from the character.
        this->attachments[i].graphicsEntity->SetTimeFactor(factor);
    }
}

void
GfxCharEnhancementUtil::SetActivationTime(double time)
{
    for (IndexT i = 0; i < this->attachments.Size(); i++)
    {
        // As with the time factor, the character's own activation time is left untouched.
        this->attachments[i].graphicsEntity->SetActivationTime(time);
    }
}
} // namespace Util

#pragma once
//------------------------------------------------------------------------------
//  Util::GfxCharEnhancementUtil
//
//  Enhances one character graphics entity with attachments (graphics
//  entities bound to skeleton joints with an offset) and skin lists. Keeps
//  the attachments on their joints, shows, hides and removes them by filter
//  and passes animation requests on to attached characters.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/charentity.h"
#include "mathlib/matrix44.h"
#include "util/array.h"

namespace Message
{
class GfxFadeAnimation;
class GfxSetAnimation;
} // namespace Message

namespace Util
{
class GfxCharEnhancementUtil : public Foundation::RefCounted
{
    FrameworkDeclareClass(GfxCharEnhancementUtil);

public:
    /// the entity type filter that matches every type
    static const int AnyType = 4;

    /// constructor
    GfxCharEnhancementUtil();

    /// the character that carries the attachments
    void SetCharEntity(Graphics::CharEntity* entity);
    /// the character
    Graphics::CharEntity* GetCharEntity() const;

    /// attach an entity (or a new one of the resource) to a joint; an unknown joint adds nothing
    void AddAttachment(const nString& jointName, const nString& resName, Graphics::Entity* graphicsEntity,
        const matrix44& offset, const nString& animMapping, bool attachToLevel, bool isCharacter);
    /// as above, attached characters using the carrier's animation mapping
    void AddAttachment(const nString& jointName, const nString& resName, Graphics::Entity* graphicsEntity,
        const matrix44& offset, bool attachToLevel, bool isCharacter);
    /// remove the attachments matching the filter
    void RemoveAttachments(const nString& jointName, const nString& resName, Graphics::Entity* graphicsEntity,
        int type);
    /// true when an attachment matches the filter
    bool HasAttachment(const nString& jointName, const nString& resName, Graphics::Entity* graphicsEntity,
        int type) const;
    /// hide the attachments matching the filter
    void HideAttachment(const nString& jointName, const nString& resName, Graphics::Entity* graphicsEntity, int type);
    /// show the attachments matching the filter
    void ShowAttachment(const nString& jointName, const nString& resName, Graphics::Entity* graphicsEntity, int type);
    /// hide every attachment, once until the next ShowAttachments
    void HideAttachments();
    /// show every attachment after HideAttachments
    void ShowAttachments();
    /// place every attachment on its joint
    void UpdateAttachments();
    /// the attachment entities in order
    Util::Array<Ptr<Graphics::Entity>> GetAttachmentEntities() const;

    /// pass a base or overlay animation request on to the attached characters
    void SetAnimation(Message::GfxSetAnimation* msg);
    /// pass a fade request on to the attached characters
    void FadeAnimation(Message::GfxFadeAnimation* msg);
    /// apply one fade request to a character: one name, a mix of names, or names with their own weights
    static void FadeCharacter(Graphics::CharEntity* character, const Message::GfxFadeAnimation* msg);

    /// true when the character set has a skin of the name
    bool HasSkinList(const nString& skinName) const;
    /// show a skin of the character set; false when there is none of the name
    bool AddSkin(const nString& skinName);
    /// hide a skin of the character set; false when there is none of the name
    bool RemSkin(const nString& skinName);

    /// set the time factor of every attachment entity
    void SetTimeFactor(float factor);
    /// set the activation time of every attachment entity
    void SetActivationTime(double time);

private:
    /// an entity bound to a joint
    struct Attachment
    {
        int jointIndex = -1;
        Ptr<Graphics::Entity> graphicsEntity;
        matrix44 offset;
        bool attachedByHelper = false;
        bool showOnUpdate = false;
        bool isCharacter = false;
    };

    /// true when an attachment matches the four criteria (joint index -1: any joint)
    static bool Matches(const Attachment& attachment, int jointIndex, const nString& resName,
        const Graphics::Entity* graphicsEntity, int type);
    /// the joint index of a filter's joint name, -1 for any joint
    int FilterJoint(const nString& jointName) const;
    /// a new entity for an attachment without a given one
    Ptr<Graphics::Entity> NewAttachmentEntity(const nString& resName, const nString& animMapping,
        bool isCharacter) const;
    /// copy the attachment entities into the character's list
    void UpdateCharAttachmentList();
    /// show or hide a skin; false when there is none of the name
    bool SetSkinVisible(const nString& skinName, bool visible);

    bool attachmentsHidden;
    Ptr<Graphics::CharEntity> charEntity;
    Util::Array<Attachment> attachments;
};
//------------------------------------------------------------------------------
inline Graphics::CharEntity*
GfxCharEnhancementUtil::GetCharEntity() const
{
    return this->charEntity;
}
} // namespace Util

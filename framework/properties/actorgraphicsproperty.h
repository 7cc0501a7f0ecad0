#pragma once
//------------------------------------------------------------------------------
//  Properties::ActorGraphicsProperty
//
//  Gives an actor one animated character graphics entity instead of the
//  graphics property's entities: answers the animation, joint, skin and
//  attachment messages, keeps the attachments on their joints while the
//  character is on screen, and lets particles fade out on deactivation.
//------------------------------------------------------------------------------
#include "properties/graphicsproperty.h"
#include "util/gfxcharenhancementutil.h"

namespace Message
{
class GfxAnimationHotspotTriggered;
class GfxFadeAnimation;
class GfxGetActiveAnimation;
class GfxGetAnimationInfo;
class GfxGetHotspotTime;
class GfxGetJointMatrix;
class GfxSetAnimation;
} // namespace Message

namespace Properties
{
class ActorGraphicsProperty : public GraphicsProperty
{
    FrameworkDeclareClass(ActorGraphicsProperty);

public:
    /// constructor
    ActorGraphicsProperty();

    /// the animation, joint, skin and attachment messages, then the inherited ones
    void SetupAcceptedMessages() override;
    /// answer a message
    void HandleMessage(Message::Msg* msg) override;
    /// the inherited columns, then AnimSet and CharacterSet
    void SetupCategoryAttrs() override;
    /// render callback only
    void SetupCallbacks() override;
    /// make the character and its attachment helper
    void OnActivate() override;
    /// remove the attachments and the character, late while particles live
    void OnDeactivate() override;
    /// show and place the attachments on screen, hide them off screen
    void OnRender() override;
    /// make the character entity and attach it to the level
    void SetupGraphicsEntities() override;

    /// the character graphics entity
    Graphics::CharEntity* GetCharEntity() const;

protected:
    /// destructor
    virtual ~ActorGraphicsProperty();

private:
    /// the attachment messages; false when the message is none of them
    bool HandleAttachmentMessage(Message::Msg* msg);
    /// the animation and joint messages; false when the message is none of them
    bool HandleAnimationMessage(Message::Msg* msg);
    /// the skin messages; false when the message is none of them
    bool HandleSkinMessage(Message::Msg* msg);
    void OnSetAnimation(Message::GfxSetAnimation* msg);
    void OnFadeAnimation(Message::GfxFadeAnimation* msg);
    void OnGetJointMatrix(Message::GfxGetJointMatrix* msg);
    void OnGetActiveAnimation(Message::GfxGetActiveAnimation* msg);
    void OnGetAnimationInfo(Message::GfxGetAnimationInfo* msg);
    void OnGetHotspotTime(Message::GfxGetHotspotTime* msg);
    /// print a skin that could not be added or removed
    void ReportInvalidSkin(const char* operation, const nString& skinName) const;

    Ptr<Util::GfxCharEnhancementUtil> enhancementUtil;
    Ptr<Message::GfxAnimationHotspotTriggered> hotspotMessage;
};
FrameworkRegisterClass(ActorGraphicsProperty);
} // namespace Properties

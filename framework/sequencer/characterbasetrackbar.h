#pragma once
//------------------------------------------------------------------------------
//  Sequencer::CharacterBaseTrackBar
//
//  Shows a character entity for the frames of its bar, placed like every
//  entity bar, playing one clip whose time follows the frame so scrubbing
//  the sequence scrubs the clip. Taking over from the bar before it on the
//  same track (the same character), it cross-fades from that bar's clip
//  into its own on its own entity. Attachments appear and vanish on the
//  character's joints by frame range.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"
#include "util/array.h"

namespace Graphics
{
class CharEntity;
}
namespace Util
{
class GfxCharEnhancementUtil;
}

namespace Sequencer
{
class CharacterBaseTrackBar : public TrackBar
{
    FrameworkDeclareClass(CharacterBaseTrackBar);

public:
    /// an entity hung on a joint of the character between two frames
    struct AttachmentRecord
    {
        nGuid guid;
        Ptr<Graphics::Entity> entity;
        nString jointName;
        matrix44 offset;
        nString animMapping;
        nString animation;
        int startFrame = 0;
        int endFrame = 0;
    };

    /// constructor
    CharacterBaseTrackBar();

    /// place the character, blend the clips, move the attachments
    void OnFrame(float frame) override;
    /// find the bar to blend from and show the character
    void OnActivate() override;
    /// take the attachments off and hide the character
    void OnDeactivate() override;
    /// deactivate and stop
    void Abort() override;
    /// take the character out of the level and forget the attachments
    void Discard() override;
    /// after a reload, place the character at the constant transformation
    void OnReloaded() override;

    /// replace the character entity: bound to the attachments, in the level, invisible
    void SetCharacterEntity(Graphics::CharEntity* entity);
    /// the character entity, null without one
    Graphics::CharEntity* GetCharacterEntity() const;
    /// true with a clip that is neither empty nor "empty" and a character entity
    bool IsReady() const;
    /// load the character's animation resource again
    void ReloadAnimation();
    /// add a pending attachment unless one of its guid exists
    void AddAttachmentRecord(const AttachmentRecord& record);
    /// take the first attachment of a guid off the character and out of its list
    void RemoveAttachmentRecord(const nGuid& guid);
    /// true when an attachment of the guid exists
    bool HasAttachmentRecord(const nGuid& guid) const;

    /// the bar blended from during this activation, null when none
    CharacterBaseTrackBar* GetPreviousTrackBar() const;
    const nString& GetAnimation() const;
    void SetAnimation(const nString& name);
    int GetAnimSpeed() const;
    void SetAnimSpeed(int percent);
    float GetFadeInTime() const;
    void SetFadeInTime(float seconds);
    float GetAnimOffset() const;
    void SetAnimOffset(float seconds);
    bool GetDirectClipName() const;
    void SetDirectClipName(bool b);
    bool GetForceVisible() const;
    void SetForceVisible(bool b);

protected:
    /// destructor
    virtual ~CharacterBaseTrackBar();

    /// the clip's time at a frame in seconds: 25 frames a second whatever the sequence's rate
    float ClipTime(float frame) const;
    /// the weight of the own clip at the sequence's position
    float FadeWeight() const;
    /// fade the own clip in and the previous bar's clip out
    void UpdateAnimation(float frame);
    /// the earlier bar of the same character this one takes over from, or null
    Ptr<CharacterBaseTrackBar> FindPrecedingTrackBar() const;
    /// attach and detach the attachments by frame, animate and place them
    void UpdateAttachmentRecords(float frame);
    /// take every active attachment off the character, keeping it pending
    void DetachActiveRecords();
    /// fade a clip of a character to a weight at a fixed clip time
    static void FadeClip(Graphics::CharEntity* entity, const nString& clip, float weight, float clipTime, bool isClipName);

    AnimatedParameter<3> translation;
    AnimatedParameter<3> scale;
    AnimatedParameter<3> rotation;
    nString animation;
    bool directClipName;
    float fadeInTime;
    float animOffset;
    int animSpeed;
    bool forceVisible;

private:
    Ptr<CharacterBaseTrackBar> previousTrackBar;
    Ptr<Graphics::CharEntity> characterEntity;
    Ptr<Util::GfxCharEnhancementUtil> attachmentUtil;
    Util::Array<AttachmentRecord> pendingAttachments;
    Util::Array<AttachmentRecord> activeAttachments;
    bool updated;
};
FrameworkRegisterClass(CharacterBaseTrackBar);

//------------------------------------------------------------------------------
inline const nString&
CharacterBaseTrackBar::GetAnimation() const
{
    return this->animation;
}

inline void
CharacterBaseTrackBar::SetAnimation(const nString& name)
{
    this->animation = name;
}

inline int
CharacterBaseTrackBar::GetAnimSpeed() const
{
    return this->animSpeed;
}

inline void
CharacterBaseTrackBar::SetAnimSpeed(int percent)
{
    this->animSpeed = percent;
}

inline float
CharacterBaseTrackBar::GetFadeInTime() const
{
    return this->fadeInTime;
}

inline void
CharacterBaseTrackBar::SetFadeInTime(float seconds)
{
    this->fadeInTime = seconds;
}

inline float
CharacterBaseTrackBar::GetAnimOffset() const
{
    return this->animOffset;
}

inline void
CharacterBaseTrackBar::SetAnimOffset(float seconds)
{
    this->animOffset = seconds;
}

inline bool
CharacterBaseTrackBar::GetDirectClipName() const
{
    return this->directClipName;
}

inline void
CharacterBaseTrackBar::SetDirectClipName(bool b)
{
    this->directClipName = b;
}

inline bool
CharacterBaseTrackBar::GetForceVisible() const
{
    return this->forceVisible;
}

inline void
CharacterBaseTrackBar::SetForceVisible(bool b)
{
    this->forceVisible = b;
}
} // namespace Sequencer

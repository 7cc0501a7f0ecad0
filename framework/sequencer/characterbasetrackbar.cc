//------------------------------------------------------------------------------
//  sequencer/characterbasetrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/characterbasetrackbar.h"
#include "character/nskinanimator.h"
#include "graphics/charentity.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "util/gfxcharenhancementutil.h"

#include <cmath>

namespace Sequencer
{
// Shows a character for the length of a bar, sets its clip to a time computed from the frame, and
// manages the entities hung on its joints. Activation looks up the bar to blend from; each frame
// then places the character, blends the clips and updates the attachments, in that order.
// Attachment records move between a pending and an active list as the frame enters and leaves
// their ranges, so a record can attach again after scrubbing back. Much of the work is skipped
// unless the bar has a usable clip and a character entity.
FrameworkImplementClass(Sequencer::CharacterBaseTrackBar, Sequencer::TrackBar);

namespace
{
/// clip times count 25 frames a second
const float ClipFramesPerSecond = 25.0f;

/// the index of the record of a guid, InvalidIndex when none
IndexT
FindRecord(const Util::Array<CharacterBaseTrackBar::AttachmentRecord>& records, const nGuid& guid)
{
    for (IndexT i = 0; i < records.Size(); i++)
    {
        if (records[i].guid == guid)
        {
            return i;
        }
    }
    return InvalidIndex;
}

/// take a record out of a list, the last one taking its place
CharacterBaseTrackBar::AttachmentRecord
TakeSwapped(Util::Array<CharacterBaseTrackBar::AttachmentRecord>& records, IndexT index)
{
    // The copy is made before the slot is overwritten. Taking index 0 from A, B, C returns A and
    // leaves C, B, so the order of the list is not kept. The index must be valid.
    CharacterBaseTrackBar::AttachmentRecord record = records[index];
    const IndexT last = records.Size() - 1;
    records[index] = records[last];
    records.EraseIndex(last);
    return record;
}
} // namespace

CharacterBaseTrackBar::CharacterBaseTrackBar() :
    directClipName(false),
    fadeInTime(0.0f),
    animOffset(0.0f),
    animSpeed(100),
    forceVisible(false),
    attachmentUtil(Util::GfxCharEnhancementUtil::Create()),
    pendingAttachments(8, 8),
    activeAttachments(8, 8),
    updated(false)
{
    // Scale starts at 1 so that a bar without a scale of its own shows the character at its normal
    // size.
    this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
}

CharacterBaseTrackBar::~CharacterBaseTrackBar()
{
}

void
CharacterBaseTrackBar::OnFrame(float frame)
{
    if (this->IsReady())
    {
        const matrix44 local = this->LocalMatrixAt(frame, this->updated, this->translation, this->rotation, this->scale);
        this->characterEntity->SetTransform(this->WorldMatrix(local));
        this->UpdateAnimation(frame);
        this->UpdateAttachmentRecords(frame);
    }
    // Set after the placement above, which must still see false on the first frame. It is set even
    // when the bar is not ready.
    this->updated = true;
}

void
CharacterBaseTrackBar::OnActivate()
{
    if (this->IsReady())
    {
        // Looked up anew on each activation, since the neighbouring bars, the selection or the
        // repeat setting may have changed. The lookup reads the character entity, so it has to
        // stay behind the readiness test.
        this->previousTrackBar = this->FindPrecedingTrackBar();
        this->characterEntity->SetGlobal(this->forceVisible);
        this->characterEntity->SetVisible(true);
    }
    TrackBar::OnActivate();
}

void
CharacterBaseTrackBar::OnDeactivate()
{
    if (this->IsReady())
    {
        this->attachmentUtil->HideAttachments();
        // The active records go back to the pending list, so the next activation can attach them
        // again by frame.
        this->DetachActiveRecords();
        this->characterEntity->SetVisible(false);
    }
    TrackBar::OnDeactivate();
}

void
CharacterBaseTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
CharacterBaseTrackBar::Discard()
{
    if (this->IsReady())
    {
        RemoveFromLevel(this->characterEntity.get());
    }
    this->attachmentUtil->HideAttachments();
    // Unlike DetachActiveRecords, this does not move the records back to pending, because both
    // lists are emptied right after.
    for (const AttachmentRecord& record : this->activeAttachments)
    {
        this->attachmentUtil->RemoveAttachments("", "", record.entity.GetRaw(), Util::GfxCharEnhancementUtil::AnyType);
    }
    this->activeAttachments.Clear();
    this->pendingAttachments.Clear();
    this->characterEntity = nullptr;
    // In a repeating sequence two bars can each point to the other as their predecessor; clearing
    // the pointer breaks that ring.
    this->previousTrackBar = nullptr;
    this->updated = false;
    TrackBar::Discard();
}

void
CharacterBaseTrackBar::OnReloaded()
{
    TrackBar::OnReloaded();
    if (this->IsReady())
    {
        // No frame is passed in here, so the constants stand in for the curves until the next
        // OnFrame places the character by frame.
        const matrix44 local =
            LocalMatrix(this->translation.GetConstantValue(), this->rotation.GetConstantValue(), this->scale.GetConstantValue());
        this->characterEntity->SetTransform(this->WorldMatrix(local));
    }
}

void
CharacterBaseTrackBar::SetCharacterEntity(Graphics::CharEntity* entity)
{
    // The old entity has to leave the level before the pointer is replaced. The new entity must
    // not be null, as it is used without a test below.
    if (this->characterEntity.isvalid())
    {
        RemoveFromLevel(this->characterEntity.get());
    }
    this->characterEntity = entity;
    this->attachmentUtil->SetCharEntity(entity);
    entity->SetGlobal(this->forceVisible);
    AttachHidden(entity);
}

Graphics::CharEntity*
CharacterBaseTrackBar::GetCharacterEntity() const
{
    return this->characterEntity.GetRaw();
}

bool
CharacterBaseTrackBar::IsReady() const
{
    // The clip name "empty" counts as no clip. True does not mean the entity has a loaded
    // character, so ReloadAnimation tests for that separately.
    return !this->animation.IsEmpty() && (this->animation != "empty") && this->characterEntity.isvalid();
}

void
CharacterBaseTrackBar::ReloadAnimation()
{
    if (!this->IsReady() || (nullptr == this->characterEntity->GetCharacter()))
    {
        return;
    }
    nAnimation* anim = this->characterEntity->GetCharacter()->GetAnimation();
    if (anim)
    {
        anim->Unload();
        anim->Load();
    }
}

void
CharacterBaseTrackBar::AddAttachmentRecord(const AttachmentRecord& record)
{
    // Both lists are searched, which keeps a guid from being added a second time while its record
    // is attached.
    if (this->HasAttachmentRecord(record.guid))
    {
        return;
    }
    if (record.entity.isvalid())
    {
        record.entity->SetGlobal(this->forceVisible);
    }
    // New records always start as pending; the next ready OnFrame attaches them if the frame lies
    // in their range.
    this->pendingAttachments.Append(record);
}

void
CharacterBaseTrackBar::RemoveAttachmentRecord(const nGuid& guid)
{
    Util::Array<AttachmentRecord>* lists[] = { &this->pendingAttachments, &this->activeAttachments };
    for (Util::Array<AttachmentRecord>* list : lists)
    {
        const IndexT index = FindRecord(*list, guid);
        if (InvalidIndex != index)
        {
            // The entity is read from the record here, so this must come before the erase. After
            // the erase the index may refer to another record or to none.
            this->attachmentUtil->RemoveAttachments("", "", (*list)[index].entity.GetRaw(), Util::GfxCharEnhancementUtil::AnyType);
            list->EraseIndex(index);
            return;
        }
    }
}

bool
CharacterBaseTrackBar::HasAttachmentRecord(const nGuid& guid) const
{
    return (InvalidIndex != FindRecord(this->pendingAttachments, guid)) || (InvalidIndex != FindRecord(this->activeAttachments, guid));
}

CharacterBaseTrackBar*
CharacterBaseTrackBar::GetPreviousTrackBar() const
{
    return this->previousTrackBar.GetRaw();
}

float
CharacterBaseTrackBar::ClipTime(float frame) const
{
    // The offset is added before the speed is applied, so it is scaled too. With start frame 10,
    // offset 0.5 and speed 200, frame 60 gives (50 / 25 + 0.5) * 2 = 5 seconds.
    return ((frame - (float)this->GetStartFrame()) / ClipFramesPerSecond + this->animOffset) * (float)this->animSpeed / 100.0f;
}

float
CharacterBaseTrackBar::FadeWeight() const
{
    // A fade time of zero means full weight at once and also avoids dividing by zero below.
    if (0.0f == this->fadeInTime)
    {
        return 1.0f;
    }
    const float fadeFrames = this->fadeInTime * ClipFramesPerSecond;
    // The weight follows the sequencer's playback position, not the frame handed to OnFrame.
    const float position = this->GetTrack()->GetSequencer()->GetPlaybackPosition();
    // With a fade of 2 seconds and start frame 100, the fade covers 50 frames: position 125 gives
    // 25 / 50 = 0.5, and position 150 gives exactly 1. Beyond that the weight stays at 1.
    if (fadeFrames + (float)this->GetStartFrame() >= position)
    {
        return (position - (float)this->GetStartFrame()) / fadeFrames;
    }
    return 1.0f;
}

void
CharacterBaseTrackBar::UpdateAnimation(float frame)
{
    if (!this->IsReady())
    {
        return;
    }
    const float weight = this->FadeWeight();
    const float clipTime = this->ClipTime(frame);
    FadeClip(this->characterEntity.get(), this->animation, weight, clipTime, this->directClipName);
    const CharacterBaseTrackBar* previous = this->previousTrackBar.GetRaw();
    // Without a usable predecessor only the bar's own clip is faded in, and no second clip makes
    // up the rest of the weight.
    if ((nullptr == previous) || !previous->IsReady())
    {
        return;
    }
    if (1.0f != weight)
    {
        // a previous bar ending the loop counts its frames on across the wrap
        const TrackSequencer* sequencer = this->GetTrack()->GetSequencer().get();
        // With a selection from 0 to 200 and a previous bar from 150 to 200, frame 10 after the
        // wrap counts as 10 + 50 = 60 frames into the previous bar, or 2.4 seconds at normal
        // speed. Plain subtraction would give -140 frames.
        const bool acrossWrap = sequencer->GetRepeat() && (previous->GetEndFrame() == sequencer->GetSelectionEnd());
        const float frames = acrossWrap ? (frame - (float)sequencer->GetSelectionStart() + (float)(previous->GetEndFrame() - previous->GetStartFrame()))
                                        : (frame - (float)previous->GetStartFrame());
        const float previousTime = (frames / ClipFramesPerSecond + previous->animOffset) * (float)previous->animSpeed / 100.0f;
        FadeClip(this->characterEntity.get(), previous->animation, 1.0f - weight, previousTime, previous->directClipName);
    }
    else if (previous->animation != this->animation)
    {
        FadeClip(this->characterEntity.get(), previous->animation, 0.0f, clipTime, previous->directClipName);
    }
}

Ptr<CharacterBaseTrackBar>
CharacterBaseTrackBar::FindPrecedingTrackBar() const
{
    const TrackSequencer* sequencer = this->GetTrack()->GetSequencer().get();
    const bool wrapping = sequencer->GetRepeat() && (sequencer->GetSelectionStart() == this->GetStartFrame());
    // A bar at the start of a repeating selection follows the bar that ends the selection;
    // otherwise the predecessor must end exactly on this bar's start frame. A gap of even one
    // frame means no cross-fade.
    const int wantedEnd = wrapping ? sequencer->GetSelectionEnd() : this->GetStartFrame();
    const Ptr<Track>& track = this->GetTrack();
    for (IndexT i = 0; i < track->GetNumTrackBars(); i++)
    {
        TrackBar* bar = track->GetTrackBarAt(i).get();
        if ((bar->GetEndFrame() != wantedEnd) || (bar->GetType() != this->GetType()) || !bar->IsA(CharacterBaseTrackBar::RTTI))
        {
            continue;
        }
        CharacterBaseTrackBar* candidate = static_cast<CharacterBaseTrackBar*>(bar);
        // The first bar that matches by end frame and type decides. If it has no character or one
        // from another resource, the search ends with null instead of trying further bars.
        if (!candidate->characterEntity.isvalid() ||
            (candidate->characterEntity->GetResourceName() != this->characterEntity->GetResourceName()))
        {
            return nullptr;
        }
        return candidate;
    }
    return nullptr;
}

void
CharacterBaseTrackBar::UpdateAttachmentRecords(float frame)
{
    // Rounds to the nearest whole frame for positions from zero up: 9.4 becomes 9 and 9.5 becomes
    // 10.
    const int rounded = (int)std::trunc(frame + 0.5f);
    Util::Array<AttachmentRecord> toAttach;
    Util::Array<AttachmentRecord> toDetach;
    for (IndexT i = 0; i < this->pendingAttachments.Size();)
    {
        const AttachmentRecord& record = this->pendingAttachments[i];
        if ((record.startFrame <= rounded) && (rounded <= record.endFrame))
        {
            // The index stays put because the last record has just moved into this slot and still
            // needs testing. The reference above must not be used after this call, as it now names
            // a different record or none.
            toAttach.Append(TakeSwapped(this->pendingAttachments, i));
        }
        else
        {
            i++;
        }
    }
    for (IndexT i = 0; i < this->activeAttachments.Size();)
    {
        const AttachmentRecord& record = this->activeAttachments[i];
        if ((frame < (float)record.startFrame) || (frame > (float)record.endFrame))
        {
            toDetach.Append(TakeSwapped(this->activeAttachments, i));
        }
        else
        {
            i++;
        }
    }
    // Attaching waits until both loops are done, so records taken from pending on this frame are
    // not also tested as active ones.
    for (const AttachmentRecord& record : toAttach)
    {
        const bool isCharacter = record.entity.isvalid() && record.entity->IsA(Graphics::CharEntity::RTTI);
        this->attachmentUtil->AddAttachment(record.jointName, "", record.entity.GetRaw(), record.offset, record.animMapping, true,
            isCharacter);
        this->activeAttachments.Append(record);
    }
    for (const AttachmentRecord& record : toDetach)
    {
        this->attachmentUtil->RemoveAttachments("", "", record.entity.GetRaw(), Util::GfxCharEnhancementUtil::AnyType);
        // Kept as pending rather than dropped, so playing or scrubbing back into the range
        // attaches the entity again.
        this->pendingAttachments.Append(record);
    }
    // Clips on attachments use the bar's start frame and offset but not its speed percentage. With
    // start frame 10 and offset 0.5, frame 60 gives 2.5 seconds at any speed.
    const float attachmentTime = (frame - (float)this->GetStartFrame()) / ClipFramesPerSecond + this->animOffset;
    for (const AttachmentRecord& record : this->activeAttachments)
    {
        if (record.entity.isvalid() && record.entity->IsA(Graphics::CharEntity::RTTI) && !record.animation.IsEmpty())
        {
            FadeClip(static_cast<Graphics::CharEntity*>(record.entity.GetRaw()), record.animation, 1.0f, attachmentTime, false);
        }
    }
    // Runs after the lists are settled, so entities attached on this frame are updated and shown
    // in the same frame.
    this->attachmentUtil->UpdateAttachments();
    this->attachmentUtil->ShowAttachments();
}

void
CharacterBaseTrackBar::DetachActiveRecords()
{
    for (const AttachmentRecord& record : this->activeAttachments)
    {
        this->attachmentUtil->RemoveAttachments("", "", record.entity.GetRaw(), Util::GfxCharEnhancementUtil::AnyType);
        this->pendingAttachments.Append(record);
    }
    // Cleared only after the loop, since clearing while iterating would invalidate the records
    // being read.
    this->activeAttachments.Clear();
}

void
CharacterBaseTrackBar::FadeClip(Graphics::CharEntity* entity, const nString& clip, float weight, float clipTime, bool isClipName)
{
    entity->FadeAnimation(clip, weight, 0.0, 0.0, 0.0f, 0.0f, 1.0f, clipTime, false, false, isClipName);
}
} // namespace Sequencer

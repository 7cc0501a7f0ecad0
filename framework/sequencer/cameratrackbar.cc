//------------------------------------------------------------------------------
//  sequencer/cameratrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/cameratrackbar.h"
#include "game/entity.h"
#include "managers/sequencermanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Drives the cutscene camera that the sequencer manager lends to one sequence at a time. On each
// frame the first active camera bar claims the camera if nobody uses it, then sends its placement
// and angle of view as messages to the camera entity. Ownership is keyed by the sequencer's
// address, so the camera bars of one sequence share a single claim. Deactivating, aborting or
// discarding a bar gives up that claim.
FrameworkImplementClass(Sequencer::CameraTrackBar, Sequencer::TrackBar);

using Managers::SequencerManager;

CameraTrackBar::CameraTrackBar() :
    updated(false)
{
    this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
    this->angleOfView.value = 45.0f;
}

CameraTrackBar::~CameraTrackBar()
{
}

// Works in two modes. With null it stops at the first match and returns it; with an array it
// appends the matches and the return value is null, so callers must read the array instead.
CameraTrackBar*
CameraTrackBar::CollectActiveCameraTrackBars(Util::Array<Ptr<CameraTrackBar>>* bars) const
{
    for (const Ptr<Track>& track : this->GetTrack()->GetSequencer()->GetTracks())
    {
        for (IndexT i = 0; i < track->GetNumTrackBars(); i++)
        {
            TrackBar* bar = track->GetTrackBarAt(i).get();
            if (!bar->IsActive() || !bar->IsA(CameraTrackBar::RTTI))
            {
                continue;
            }
            if (nullptr == bars)
            {
                return static_cast<CameraTrackBar*>(bar);
            }
            bars->Append(static_cast<CameraTrackBar*>(bar));
        }
    }
    return nullptr;
}

void
CameraTrackBar::SetConstantPlacement(const vector3& position, const vector3& angles)
{
    this->translation.SetValue(position);
    this->rotation.SetValue(angles);
}

Util::Array<Ptr<CameraTrackBar>>
CameraTrackBar::GetActiveCameraTrackBars() const
{
    Util::Array<Ptr<CameraTrackBar>> bars;
    this->CollectActiveCameraTrackBars(&bars);
    return bars;
}

void
CameraTrackBar::OnFrame(float frame)
{
    // Later active bars leave here without touching the camera or their own updated flag. They
    // start acting once the earlier bars are no longer active.
    if (!SequencerManager::HasInstance() || (this != this->CollectActiveCameraTrackBars(nullptr)))
    {
        return;
    }
    SequencerManager* manager = SequencerManager::Instance();
    // The address serves only as an identity for comparing owners. Claim, lookup and release must
    // all use the same one.
    const void* key = this->GetTrack()->GetSequencer().get();
    if (!manager->IsCutsceneCameraInUse())
    {
        manager->UseCutsceneCamera(key);
    }
    const bool curves = this->UsesCurves(this->updated);
    // Without curves, a bar sends its values only while it is selected, so a constant placement
    // can be followed while it is being edited.
    if (curves || manager->IsTrackBarSelected(this->GetGuid()))
    {
        this->SendToCamera(frame, curves);
    }
    // Set only after sending, because SendToCamera passes the flag on to LocalMatrixAt and must
    // still see false on the first acting frame after a parse.
    this->updated = true;
}

void
CameraTrackBar::SendToCamera(float frame, bool curves)
{
    SequencerManager* manager = SequencerManager::Instance();
    const void* key = this->GetTrack()->GetSequencer().get();
    // another sequence's camera, or none at all, gets nothing
    if (!manager->IsCutsceneCameraOwner(key))
    {
        return;
    }
    Ptr<Game::Entity> camera = manager->GetCutsceneCamera(key);
    if (!camera.isvalid())
    {
        return;
    }
    Ptr<Message::UpdateCameraTransform> place = Message::UpdateCameraTransform::Create();
    place->SetPosition(this->rotation.GetValue(frame));
    place->SetTransform(this->WorldMatrix(this->LocalMatrixAt(frame, this->updated, this->translation, this->rotation, this->scale)));
    camera->GetDispatcher()->HandleMessage(place);
    Ptr<Message::SetCameraAngleOfView> angle = Message::SetCameraAngleOfView::Create();
    angle->SetAngleOfView(curves ? this->angleOfView.GetValue(frame) : this->angleOfView.value);
    camera->GetDispatcher()->HandleMessage(angle);
}

void
CameraTrackBar::ReleaseCamera()
{
    if (!SequencerManager::HasInstance())
    {
        return;
    }
    SequencerManager* manager = SequencerManager::Instance();
    const void* key = this->GetTrack()->GetSequencer().get();
    // Only the sequence is compared, not the bar. A bar that was not steering also releases the
    // camera when it ends; the bar that acts next finds it free in OnFrame and claims it again.
    if (manager->IsCutsceneCameraInUse() && manager->IsCutsceneCameraOwner(key))
    {
        manager->ReleaseCutsceneCamera(key);
    }
}

void
CameraTrackBar::OnDeactivate()
{
    this->ReleaseCamera();
    TrackBar::OnDeactivate();
}

bool
CameraTrackBar::ParseAttributes(nStream& stream)
{
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        if (name == "cameratrans")
        {
            return XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
        }
        if (name == "angleofview")
        {
            // Starts from a fresh component so that nothing from an earlier parse remains. This
            // also replaces the constructor's 45 degrees.
            this->angleOfView = AnimatedComponent();
            return XmlAttrParser::ParseAnimatedValue(stream, this->angleOfView, false);
        }
        return true;
    });
    if (!ok)
    {
        return false;
    }
    this->CopySequenceTransform();
    // A new parse may bring other curves or constants, so the next acting frame counts as the
    // first again.
    this->updated = false;
    return true;
}

void
CameraTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
CameraTrackBar::Discard()
{
    // ReleaseCamera reaches the sequencer through the track, so a bar without a track must skip
    // it.
    if (this->GetTrack().isvalid())
    {
        this->ReleaseCamera();
    }
    TrackBar::Discard();
}

const AnimatedParameter<3>*
CameraTrackBar::GetTranslationParameter() const
{
    return &this->translation;
}

const AnimatedParameter<3>*
CameraTrackBar::GetRotationParameter() const
{
    return &this->rotation;
}
} // namespace Sequencer

//------------------------------------------------------------------------------
//  sequencer/transformtrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/transformtrackbar.h"
#include "graphics/entity.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

#include <cstdlib>

namespace Sequencer
{
FrameworkImplementClass(Sequencer::TransformTrackBar, Sequencer::TrackBar);

TransformTrackBar::TransformTrackBar() :
    updated(false),
    showDummy(false)
{
    this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
}

TransformTrackBar::~TransformTrackBar()
{
}

void
TransformTrackBar::OnFrame(float frame)
{
    const matrix44 local = this->LocalMatrixAt(frame, this->updated, this->translation, this->rotation, this->scale);
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetTransform(this->WorldMatrix(local));
        this->graphicsEntity->SetVisible(IsEditing() && this->showDummy);
    }
    this->composedTransform = local * this->GetTransform();
    for (const Ptr<TrackBar>& child : this->children)
    {
        child->SetTransform(this->composedTransform);
    }
    this->updated = true;
}

void
TransformTrackBar::OnActivate()
{
    if (this->graphicsEntity.isvalid() && IsEditing() && this->showDummy)
    {
        this->graphicsEntity->SetVisible(true);
    }
    TrackBar::OnActivate();
}

void
TransformTrackBar::OnDeactivate()
{
    // a top-level bar hands back the sequence's placement, a nested one leaves its parent to place the children
    const matrix44 reset = this->IsTransformDefault() ? this->GetTrack()->GetSequencer()->GetGlobalTransform() : matrix44();
    for (const Ptr<TrackBar>& child : this->children)
    {
        child->SetTransform(reset);
    }
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(false);
    }
    TrackBar::OnDeactivate();
}

void
TransformTrackBar::OnSequenceLoaded()
{
    const TrackSequencer* sequencer = this->GetTrack()->GetSequencer().get();
    for (const nString& id : this->GetTrack()->GetChilds())
    {
        Ptr<Track> childTrack = sequencer->FindTrackById(atoi(id.Get()));
        if (!childTrack.isvalid())
        {
            n_printf("Sequencer::TransformTrackBar: track %d names child track '%s', which does not exist; skipped\n",
                this->GetTrack()->GetId(), id.Get());
            continue;
        }
        for (IndexT i = 0; i < childTrack->GetNumTrackBars(); i++)
        {
            this->children.Append(childTrack->GetTrackBarAt(i));
        }
    }
}

bool
TransformTrackBar::ParseAttributes(nStream& stream)
{
    this->dummyName = "dummies/dummy_point_light";
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        if (name == "transform")
        {
            return XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
        }
        if (name == "showDummy")
        {
            if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
            {
                return false;
            }
            this->showDummy = stream.GetBool("value");
        }
        return true;
    });
    if (!ok)
    {
        return false;
    }
    this->SetupDummy();
    this->updated = false;
    return true;
}

void
TransformTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
TransformTrackBar::Discard()
{
    this->children.Clear();
    if (this->graphicsEntity.isvalid())
    {
        RemoveFromLevel(this->graphicsEntity.get());
        this->graphicsEntity = nullptr;
    }
    TrackBar::Discard();
}

void
TransformTrackBar::OnAfterReload()
{
    TrackBar::OnReloaded();
    const float position = this->GetTrack()->GetSequencer()->GetPlaybackPosition();
    for (const Ptr<TrackBar>& child : this->children)
    {
        child->OnFrame(position);
    }
}

void
TransformTrackBar::MultiplyTransform(const matrix44& m)
{
    this->composedTransform = this->composedTransform * m;
}

void
TransformTrackBar::SetupDummy()
{
    if (this->dummyName.IsEmpty())
    {
        return;
    }
    const matrix44 local = DummyMatrix(this->translation.GetValue(0.0f), 0.4f);
    this->graphicsEntity = CreateHiddenEntity(this->dummyName, this->GlobalMatrix(local), false);
}

Graphics::Entity*
TransformTrackBar::GetDummyEntity() const
{
    return this->graphicsEntity.GetRaw();
}

Util::Array<nGuid>
TransformTrackBar::GetChildGuids() const
{
    Util::Array<nGuid> guids;
    for (const Ptr<TrackBar>& child : this->children)
    {
        guids.Append(child->GetGuid());
    }
    return guids;
}
} // namespace Sequencer

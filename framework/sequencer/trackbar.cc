//------------------------------------------------------------------------------
//  sequencer/trackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/resource.h"
#include "graphics/server.h"
#include "managers/sequencermanager.h"
#include "scene/nodetransform.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Holds what timed actions share: creation by class name, common attributes, state flags, the
// reload steps and the matrix helpers. A new bar goes through Create, SetTrack, Parse and
// ParseAttributes in that order; afterwards its track drives OnActivate, OnFrame and OnDeactivate.
// The placement helpers reach the sequence through the track pointer, so they need a track that
// has a sequence and must not be called after Discard.
FrameworkImplementClass(Sequencer::TrackBar, Foundation::RefCounted);

namespace
{
/// the class name of the current element's "type"
nString
ClassName(const nStream& stream)
{
    return nString("Sequencer::") + stream.GetString("type");
}
} // namespace

TrackBar::TrackBar() :
    startFrame(0),
    endFrame(0),
    mute(false),
    isActive(false),
    done(false),
    transformIsDefault(true),
    reloadPending(false)
{
}

TrackBar::~TrackBar()
{
}

Ptr<TrackBar>
TrackBar::Create(nStream& stream)
{
    if (!stream.HasAttr("type"))
    {
        return nullptr;
    }
    const nString className = ClassName(stream);
    Foundation::Factory* factory = Foundation::Factory::Instance();
    if (!factory->ClassExists(className))
    {
        return nullptr;
    }
    Ptr<Foundation::RefCounted> object = factory->Create(className);
    // The document can name a registered class of the namespace that is no track bar, so the type
    // is checked before the cast; on a mismatch the Ptr releases the object on return.
    if (!object->IsA(TrackBar::RTTI))
    {
        n_printf("Sequencer::TrackBar::Create(): '%s' is no track bar (trackbar->IsA(TrackBar::RTTI))\n", className.Get());
        return nullptr;
    }
    return static_cast<TrackBar*>(object.get());
}

void
TrackBar::OnFrame(float /*frame*/)
{
}

void
TrackBar::OnEditFrame(float /*frame*/)
{
}

void
TrackBar::OnPostEditFrame(float /*frame*/)
{
}

void
TrackBar::OnActivate()
{
    this->isActive = true;
}

void
TrackBar::OnDeactivate()
{
    this->isActive = false;
    // Neither a later activation nor a reload clears this flag, so IsDone tells that the bar was
    // left or aborted at least once.
    this->done = true;
}

void
TrackBar::OnSequenceLoaded()
{
}

bool
TrackBar::ParseAttributes(nStream& /*stream*/)
{
    return true;
}

void
TrackBar::Abort()
{
    this->done = true;
}

void
TrackBar::Discard()
{
    this->track = nullptr;
}

// Discard drops the track, so it is kept aside and put back before ParseAttributes may need it.
// Parse overwrites only attributes the element has: a bar starting at 5 stays there when
// startFrame is absent. With the active flag cleared, the next Track::Update that makes the bar
// current can call OnActivate for the newly made objects; otherwise they would stay as created,
// for example hidden.
bool
TrackBar::Reload(nStream& stream)
{
    Ptr<Track> owner = this->track;
    this->Discard();
    this->track = owner;
    const bool ok = this->Parse(stream) && this->ParseAttributes(stream);
    this->isActive = false;
    this->reloadPending = true;
    return ok;
}

void
TrackBar::OnSequenceModified()
{
}

void
TrackBar::OnReloaded()
{
    // A reload does not load the whole document, so that hook is run here for this bar alone. The
    // pending flag falls afterwards, so OnSequenceLoaded can tell a reload from a first load.
    this->OnSequenceLoaded();
    this->reloadPending = false;
}

void
TrackBar::OnAfterReload()
{
}

const AnimatedParameter<3>*
TrackBar::GetTranslationParameter() const
{
    return nullptr;
}

const AnimatedParameter<3>*
TrackBar::GetRotationParameter() const
{
    return nullptr;
}

bool
TrackBar::Parse(nStream& stream)
{
    if (!XmlAttrParser::RequireAttrs(stream, { "type" }))
    {
        return false;
    }
    this->type = ClassName(stream);
    if (stream.HasAttr("startFrame"))
    {
        this->startFrame = stream.GetInt("startFrame");
    }
    if (stream.HasAttr("endFrame"))
    {
        this->endFrame = stream.GetInt("endFrame");
    }
    if (stream.HasAttr("name"))
    {
        this->name = stream.GetString("name");
    }
    if (stream.HasAttr("mute"))
    {
        this->mute = stream.GetBool("mute");
    }
    // A missing guid is accepted, a malformed one refuses the bar. The frame range is not checked:
    // with an end before the start, Covers is false for every frame.
    if (stream.HasAttr("guid") && !nGuid::TryFromString(stream.GetString("guid"), this->guid))
    {
        n_printf("Sequencer::TrackBar::Parse(): '%s' is not a guid!\n", stream.GetString("guid").Get());
        return false;
    }
    return true;
}

void
TrackBar::SetTrack(const Ptr<Track>& value)
{
    n_assert(value.isvalid());
    this->track = value;
}

void
TrackBar::SetTransform(const matrix44& m)
{
    this->transform = m;
    this->transformIsDefault = false;
}

// Takes a snapshot: later changes of the sequence's transformation do not reach it, and
// IsTransformDefault keeps its value.
void
TrackBar::CopySequenceTransform()
{
    this->transform = this->track->GetSequencer()->GetGlobalTransform();
}

bool
TrackBar::IsAtCurrentFrame() const
{
    // The exact position counts, so at 10.4 a bar ending at 10 gives false while Track::Update,
    // which rounds, still treats it as covering.
    return this->Covers(this->track->GetSequencer()->GetPlaybackPosition());
}

bool
TrackBar::ParseAttributeList(nStream& stream, const std::function<bool(const nString& name)>& visit)
{
    if (!stream.SetToFirstChild("Attribute"))
    {
        return true;
    }
    do
    {
        if (!XmlAttrParser::RequireAttrs(stream, { "name" }))
        {
            stream.SetToParent();
            return false;
        }
        const nString name = stream.GetString("name");
        // An empty name is passed over, while a missing one refuses the list. The visitor must
        // leave the stream on the element it was given, since SetToNextChild continues from there.
        if (!name.IsEmpty() && !visit(name))
        {
            stream.SetToParent();
            return false;
        }
    } while (stream.SetToNextChild("Attribute"));
    return true;
}

bool
TrackBar::UsesCurves(bool updated) const
{
    // Once updated is true the bar stays on its curves after playback stops and does not jump back
    // to its constants.
    return updated || (TrackSequencer::Playing == this->track->GetSequencer()->GetPlayState());
}

matrix44
TrackBar::LocalMatrix(const vector3& translation, const vector3& rotation, const vector3& scale)
{
    NodeTransform local;
    local.SetTranslation(translation);
    local.SetEuler(rotation);
    local.SetScale(scale);
    return local.GetMatrix();
}

matrix44
TrackBar::LocalMatrixAt(float frame, bool updated, const AnimatedParameter<3>& translation, const AnimatedParameter<3>& rotation,
    const AnimatedParameter<3>& scale) const
{
    if (this->UsesCurves(updated))
    {
        return LocalMatrix(translation.GetValue(frame), rotation.GetValue(frame), scale.GetValue(frame));
    }
    return LocalMatrix(translation.GetConstantValue(), rotation.GetConstantValue(), scale.GetConstantValue());
}

matrix44
TrackBar::DummyMatrix(const vector3& translation, float scale)
{
    return LocalMatrix(translation, vector3(0.0f, 0.0f, 0.0f), vector3(scale, scale, scale));
}

matrix44
TrackBar::WorldMatrix(const matrix44& local) const
{
    // The local matrix applies first, the sequence's last. With pure x translations of 1, 10 and
    // 100 the result is 111; GlobalMatrix leaves out the bar's own transform and gives 101.
    return local * this->transform * this->track->GetSequencer()->GetGlobalTransform();
}

matrix44
TrackBar::GlobalMatrix(const matrix44& local) const
{
    return local * this->track->GetSequencer()->GetGlobalTransform();
}

bool
TrackBar::IsGraphicsResource(const nString& name)
{
    if (Graphics::Resource::Exists(name))
    {
        return true;
    }
    n_printf("Sequencer::TrackBar: no graphics resource '%s'; the track bar is refused\n", name.Get());
    return false;
}

Ptr<Graphics::Entity>
TrackBar::CreateHiddenEntity(const nString& resourceName, const matrix44& m, bool global)
{
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    n_assert(entity.isvalid());
    entity->SetResourceName(resourceName);
    entity->SetGlobal(global);
    entity->SetTransform(m);
    // Attaching comes last, so the entity enters the level with its resource and place already
    // set.
    AttachHidden(entity.get());
    return entity;
}

void
TrackBar::AttachHidden(Graphics::Entity* entity)
{
    if (Graphics::Server::HasInstance() && Graphics::Server::Instance()->GetLevel())
    {
        Graphics::Server::Instance()->GetLevel()->AttachEntity(entity);
    }
    // Runs without a level too, so the entity is hidden whether or not it was attached.
    entity->SetVisible(false);
}

void
TrackBar::RemoveFromLevel(Graphics::Entity* entity)
{
    if (Graphics::Server::HasInstance() && Graphics::Server::Instance()->GetLevel())
    {
        Graphics::Server::Instance()->GetLevel()->RemoveEntity(entity);
    }
}

bool
TrackBar::IsEditing()
{
    // HasInstance is asked first, so without a manager the answer is false and Instance is not
    // called.
    return Managers::SequencerManager::HasInstance() && Managers::SequencerManager::Instance()->IsEditModeActive();
}
} // namespace Sequencer

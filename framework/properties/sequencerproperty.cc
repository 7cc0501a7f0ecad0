//------------------------------------------------------------------------------
//  properties/sequencerproperty.cc
//------------------------------------------------------------------------------
#include "properties/sequencerproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "managers/categorymanager.h"
#include "managers/sequencermanager.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "sequencer/tracksequencer.h"

namespace Properties
{
// Ties one track sequencer to the life of its entity. OnStart creates the sequencer, fills it from
// the file and registers it with the sequencer manager; from then on messages steer it, until
// OnDeactivate unregisters and drops it. The sequencer pointer is the state the methods share:
// while it is null, messages go straight to the base class, and the save and activity methods do
// nothing. Position and play state travel through the entity's attributes, written by OnSave and
// read by the next OnStart.
FrameworkImplementClass(Properties::SequencerProperty, Game::Property);

namespace
{
/// the attributes of an entity with a sequence
struct SequencerAttrs
{
    Attr::StringAttrId fileName{nString("SequencerFileName")};
    Attr::BoolAttrId isPlaying{nString("SequenceIsPlaying")};
    Attr::IntAttrId state{nString("SequenceState")};
    Attr::FloatAttrId frame{nString("CurrentSeqFrame")};
};

const SequencerAttrs&
Attrs()
{
    // Built on the first call rather than during static initialization, so the ids do not depend
    // on the order in which source files are initialized.
    static const SequencerAttrs attrs;
    return attrs;
}
} // namespace

SequencerProperty::SequencerProperty()
{
}

SequencerProperty::~SequencerProperty()
{
}

// A null sequencer counts as no sequence, so this may be asked before OnStart and after
// OnDeactivate.
bool
SequencerProperty::IsSequence() const
{
    return this->sequencer.isvalid() && (Sequencer::TrackSequencer::SEQUENCE == this->sequencer->GetType());
}

void
SequencerProperty::SetupAcceptedMessages()
{
    // Each message accepted here has its own branch in HandleMessage; a new one needs both.
    this->AcceptMessage(Message::SequencerPlay::Id);
    this->AcceptMessage(Message::SequencerStop::Id);
    this->AcceptMessage(Message::SequencerIsPlaying::Id);
    this->AcceptMessage(Message::SequencerHasEnded::Id);
    this->AcceptMessage(Message::SequencerAbort::Id);
    this->AcceptMessage(Message::EndWaitingSequence::Id);
    this->AcceptMessage(Message::AttributesUpdated::Id);
    this->AcceptMessage(Message::SetTransform::Id);
    Game::Property::SetupAcceptedMessages();
}

// Both conditions must hold. With a play length of 300, a sequencer at position 300 that still
// plays has not ended, and neither has one paused at 120. The pointer is not checked here;
// HandleMessage has done that before it calls.
bool
SequencerProperty::HasEnded()
{
    if (((float)this->sequencer->GetPlayLength() <= this->sequencer->GetPlaybackPosition()) && !this->sequencer->IsPlaying())
    {
        this->sequencer->Stop();
        return true;
    }
    return false;
}

void
SequencerProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (!this->sequencer.isvalid())
    {
        // not started yet
        Game::Property::HandleMessage(msg);
    }
    else if (msg->CheckId(Message::SequencerPlay::Id))
    {
        this->sequencer->Play();
    }
    else if (msg->CheckId(Message::SequencerStop::Id))
    {
        this->sequencer->Stop();
    }
    else if (msg->CheckId(Message::SequencerIsPlaying::Id))
    {
        static_cast<Message::SequencerIsPlaying*>(msg)->SetIsPlaying(this->sequencer->IsPlaying());
    }
    else if (msg->CheckId(Message::SequencerHasEnded::Id))
    {
        static_cast<Message::SequencerHasEnded*>(msg)->SetHasEnded(this->HasEnded());
    }
    else if (msg->CheckId(Message::SequencerAbort::Id))
    {
        this->sequencer->Abort();
    }
    else if (msg->CheckId(Message::EndWaitingSequence::Id))
    {
        this->sequencer->EndWaiting();
        this->sequencer->Stop();
    }
    else if (msg->CheckId(Message::AttributesUpdated::Id))
    {
        // Keeps the sequence anchored to its entity after the transformation that OnStart set
        // once.
        this->sequencer->SetGlobalTransform(this->GetEntity()->GetTransform());
    }
    else if (msg->CheckId(Message::SetTransform::Id))
    {
        this->GetEntity()->SetTransform(static_cast<Message::SetTransform*>(msg)->GetTransform(), false);
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
SequencerProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attrs().fileName);
    categoryManager->AddCategoryAttr(Attrs().isPlaying);
    categoryManager->AddCategoryAttr(Attrs().state);
    categoryManager->AddCategoryAttr(Attrs().frame);
}

void
SequencerProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::LoseActivity);
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::GainActivity);
}

void
SequencerProperty::OnDeactivate()
{
    if (this->sequencer.isvalid())
    {
        Managers::SequencerManager* manager = Managers::SequencerManager::Instance();
        // The type decides which manager call undoes the registration made in OnStart, so it is
        // read before the sequencer is cleared.
        if (this->IsSequence())
        {
            manager->RemoveSequencer(this->sequencer);
        }
        else
        {
            manager->RemoveCutscene(this->sequencer);
        }
        this->sequencer->Stop();
        this->sequencer->Clear();
        // With the pointer null again, later messages take the base class path until another
        // OnStart creates a new sequencer.
        this->sequencer = nullptr;
    }
    Game::Property::OnDeactivate();
}

void
SequencerProperty::OnStart()
{
    Game::Property::OnStart();
    Game::Entity* entity = this->GetEntity();
    const nString& fileName = entity->GetString(Attrs().fileName);
    this->sequencer = Sequencer::TrackSequencer::Create();
    this->sequencer->SetupFromFile(fileName);

    Managers::SequencerManager* manager = Managers::SequencerManager::Instance();
    // The type is known only after the file has been set up, so registration cannot come earlier.
    switch (this->sequencer->GetType())
    {
        case Sequencer::TrackSequencer::CUTSCENE:
            manager->AddCutscene(this->sequencer);
            break;
        case Sequencer::TrackSequencer::SEQUENCE:
            manager->AddSequencer(this->sequencer);
            // Only an entity sequence resumes at a stored frame, since OnSave writes none for a
            // cutscene. The position is set before the play state is restored below.
            this->sequencer->SetPlaybackPosition(entity->GetFloat(Attrs().frame));
            break;
        default:
            n_error("SequencerProperty::OnStart(): Unknown Sequence Type: %s", fileName.Get());
    }
    this->sequencer->SetGlobalTransform(entity->GetTransform());

    // The play flag wins over the stored state: with the flag set and a stored state of Paused,
    // the sequence plays and the switch below is not reached.
    if (entity->GetBool(Attrs().isPlaying))
    {
        this->sequencer->Play();
        return;
    }
    switch (entity->GetInt(Attrs().state))
    {
        case Sequencer::TrackSequencer::Playing:
            this->sequencer->Play();
            break;
        case Sequencer::TrackSequencer::Paused:
            this->sequencer->Pause();
            break;
        case Sequencer::TrackSequencer::Stopped:
            this->sequencer->Stop();
            break;
        // Another value is no error; the sequencer stays as the setup above left it.
        default:
            break;
    }
}

void
SequencerProperty::OnSave()
{
    if (this->IsSequence())
    {
        // Frame and state are stored together, as OnStart needs both to resume a sequence; the
        // play flag is not written here.
        this->GetEntity()->SetFloat(Attrs().frame, this->sequencer->GetPlaybackPosition());
        this->GetEntity()->SetInt(Attrs().state, this->sequencer->GetPlayState());
    }
}

void
SequencerProperty::OnLoseActivity()
{
    if (this->IsSequence())
    {
        Managers::SequencerManager::Instance()->DeactivateSequencer(this->sequencer);
    }
}

void
SequencerProperty::OnGainActivity()
{
    if (this->IsSequence())
    {
        Managers::SequencerManager::Instance()->ActivateSequencer(this->sequencer);
    }
}
} // namespace Properties

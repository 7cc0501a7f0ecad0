#pragma once
//------------------------------------------------------------------------------
//  Properties::SequencerProperty
//
//  Gives an entity a sequence: loads the sequence file named in its
//  attributes when the entity starts, hands it to the sequencer manager as a
//  sequence or a cutscene, restores and saves a sequence's position and play
//  state and answers the sequencer messages.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"

namespace Sequencer
{
class TrackSequencer;
}

namespace Properties
{
class SequencerProperty : public Game::Property
{
    FrameworkDeclareClass(SequencerProperty);

public:
    /// constructor
    SequencerProperty();

    /// the sequencer messages, then the base's
    void SetupAcceptedMessages() override;
    /// play, stop, ask, abort, end waiting, follow the entity's transformation
    void HandleMessage(Message::Msg* msg) override;
    /// the file name, play flag, state and frame attributes
    void SetupCategoryAttrs() override;
    /// register for the activity callbacks
    void SetupCallbacks() override;
    /// give the sequence back to the manager, stop and clear it
    void OnDeactivate() override;
    /// load the sequence, register it and restore its state
    void OnStart() override;
    /// save a sequence's frame and play state (not a cutscene's)
    void OnSave() override;
    /// pause a sequence with its entity
    void OnLoseActivity() override;
    /// resume a sequence with its entity
    void OnGainActivity() override;

    /// the sequence, null before the entity started
    const Ptr<Sequencer::TrackSequencer>& GetSequencer() const;

protected:
    /// destructor
    virtual ~SequencerProperty();

private:
    /// true when the sequence is an entity sequence (not a cutscene)
    bool IsSequence() const;
    /// answer whether the sequence has ended, stopping it when it has
    bool HasEnded();

    Ptr<Sequencer::TrackSequencer> sequencer;
};
FrameworkRegisterClass(SequencerProperty);

//------------------------------------------------------------------------------
inline const Ptr<Sequencer::TrackSequencer>&
SequencerProperty::GetSequencer() const
{
    return this->sequencer;
}
} // namespace Properties

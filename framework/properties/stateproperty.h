#pragma once
//------------------------------------------------------------------------------
//  Properties::StateProperty
//
//  Gives an entity named states, one of them active. The states come from
//  ConfigureStates (the flagged scene nodes of the entity's graphics); a
//  SwitchActiveState request may pass through a transition state first and
//  is announced to the entity as InternalSwitchActiveState. A state may
//  play a sound at the entity while it is active.
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "core/ptr.h"
#include "game/property.h"
#include "mathlib/matrix44.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Message
{
class ConfigureStates;
}

namespace Properties
{
class StateProperty : public Game::Property
{
    FrameworkDeclareClass(StateProperty);

public:
    /// what is known of one state
    struct StateInfo
    {
        /// the sound played while the state is active, empty for none
        nString sound;
        /// seconds the state lasts as a transition state
        float transitionTime = 0.0f;
        /// target state name -> transition state to enter first when leaving for it
        Util::Dictionary<nString, nString> transitions;
    };

    /// constructor
    StateProperty();

    /// accept the state messages and SetTransform
    void SetupAcceptedMessages() override;
    /// switch, answer, configure or keep the base transform
    void HandleMessage(Message::Msg* msg) override;
    /// live and sleeping pool
    int GetActiveEntityPools() const override;
    /// State, StateBaseTransform, StateBaseTransformSet and EntityTriggerRadius
    void SetupCategoryAttrs() override;
    /// register for BeginFrame and ConvertToLive
    void SetupCallbacks() override;
    /// stop the state sound
    void OnDeactivate() override;
    /// restore the base transform and request the stored state
    void OnLoad() override;
    /// store the state (the target during a transition) and the base transform
    void OnSave() override;
    /// end a finished transition and move the sound with the entity
    void OnBeginFrame() override;
    /// apply the stored state again in full
    void OnConvertToLive() override;

    /// the active state's name, empty for none
    const nString& GetActiveState() const;
    /// true while a transition state is active
    bool IsInTransition() const;
    /// the known states
    const Util::Dictionary<nString, StateInfo>& GetStates() const;
    /// the playing state sound, null when none
    Audio::AudioEntity* GetAudioEntity() const;

protected:
    /// destructor
    virtual ~StateProperty();

private:
    /// add the states of the configuration's nodes
    void ConfigureStates(Message::ConfigureStates* msg);
    /// switch to a state, through its transition when the active state names one
    void SwitchActiveState(const nString& requested);
    /// send a message to the own entity
    void Send(Message::Msg* msg);
    /// start a state sound at the entity
    void PlaySound(const nString& soundName);
    /// stop and drop the state sound
    void StopSound();
    /// an identity matrix at the entity's position
    matrix44 SoundTransform() const;

    Util::Dictionary<nString, StateInfo> states;
    bool inTransition;
    nString activeState;
    nString targetState;
    double transitionStartTime;
    matrix44 baseTransform;
    float savedTriggerRadius;
    Ptr<Audio::AudioEntity> audioEntity;
};
FrameworkRegisterClass(StateProperty);

//------------------------------------------------------------------------------
inline const nString&
StateProperty::GetActiveState() const
{
    return this->activeState;
}

//------------------------------------------------------------------------------
inline bool
StateProperty::IsInTransition() const
{
    return this->inTransition;
}

//------------------------------------------------------------------------------
inline const Util::Dictionary<nString, StateProperty::StateInfo>&
StateProperty::GetStates() const
{
    return this->states;
}

//------------------------------------------------------------------------------
inline Audio::AudioEntity*
StateProperty::GetAudioEntity() const
{
    return this->audioEntity.GetRaw();
}
} // namespace Properties

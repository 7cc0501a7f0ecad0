#pragma once
//------------------------------------------------------------------------------
//  Properties::StatePhysicsProperty
//
//  A physics property whose physics entity holds one composite per state
//  and follows the entity's InternalSwitchActiveState.
//------------------------------------------------------------------------------
#include "properties/physicsproperty.h"

namespace Properties
{
class StatePhysicsProperty : public PhysicsProperty
{
    FrameworkDeclareClass(StatePhysicsProperty);

public:
    /// constructor
    StatePhysicsProperty();

    /// InternalSwitchActiveState, then the physics property's messages
    void SetupAcceptedMessages() override;
    /// switch the state entity, or pass the message on
    void HandleMessage(Message::Msg* msg) override;
    /// write a moved physics entity's transform back
    void OnMoveAfter() override;
    /// create a state entity (for a non-empty Physics) and attach it to the level
    void EnablePhysics() override;

protected:
    /// destructor
    virtual ~StatePhysicsProperty();
};
FrameworkRegisterClass(StatePhysicsProperty);
} // namespace Properties

#pragma once
//------------------------------------------------------------------------------
//  Properties::StateNaviBlockadeProperty
//
//  A navigation blockade that is active exactly while its entity is in the
//  state named by BlockadeState, sized by BlockadeSize or else by the
//  physics box of that state (fallback (1.2, 4, 1.2)).
//------------------------------------------------------------------------------
#include "properties/navigationblockadeproperty.h"

namespace Properties
{
class StateNaviBlockadeProperty : public NavigationBlockadeProperty
{
    FrameworkDeclareClass(StateNaviBlockadeProperty);

public:
    /// constructor
    StateNaviBlockadeProperty();

    /// the parent's messages, then InternalSwitchActiveState
    void SetupAcceptedMessages() override;
    /// follow the entity's state changes
    void HandleMessage(Message::Msg* msg) override;
    /// the base property's attributes, then BlockadeState
    void SetupCategoryAttrs() override;
    /// take the entity's State as BlockadeState when none is given
    void OnActivate() override;
    /// create the blockade only when a blockade state is known
    void OnStart() override;
    /// the entity's transform without its scale, the size from BlockadeSize or the state's physics box
    void GetTransformAndScale(matrix44& m, vector3& scale) override;

protected:
    /// destructor
    virtual ~StateNaviBlockadeProperty();
};
FrameworkRegisterClass(StateNaviBlockadeProperty);
} // namespace Properties

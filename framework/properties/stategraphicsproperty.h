#pragma once
//------------------------------------------------------------------------------
//  Properties::StateGraphicsProperty
//
//  Shows the graphics of the entity's active state: builds one group of
//  graphics entities per state from one load of the graphics resource and
//  keeps only the active state's group in the graphics level, following
//  InternalSwitchActiveState.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "properties/abstractgraphicsproperty.h"
#include "util/array.h"
#include "util/dictionary.h"

namespace Graphics
{
class Entity;
}

namespace Properties
{
class StateGraphicsProperty : public AbstractGraphicsProperty
{
    FrameworkDeclareClass(StateGraphicsProperty);

public:
    /// constructor
    StateGraphicsProperty();

    /// InternalSwitchActiveState, UpdateTransform, GfxSetVisible, GfxGetGraphicsEntities
    void SetupAcceptedMessages() override;
    /// switch, move, show or hide, or hand out the graphics entities
    void HandleMessage(Message::Msg* msg) override;
    /// the inherited columns, then Graphics
    void SetupCategoryAttrs() override;
    /// build the state groups and show the active state
    void OnActivate() override;
    /// take every graphics entity out of the level and drop them
    void OnDeactivate() override;

    /// build the state groups from the graphics resource and switch to the entity's state
    virtual void SetupGraphicsEntities();

    /// the graphics entities of a state, empty for an unknown state
    const Util::Array<Ptr<Graphics::Entity>>& GetStateGraphicsEntities(const nString& stateName) const;
    /// the state whose graphics are shown, empty for none
    const nString& GetActiveState() const;

protected:
    /// destructor
    virtual ~StateGraphicsProperty();

private:
    /// show a known state's group instead of the active one
    void SwitchState(const nString& stateName);
    /// move the active state's graphics to its physics or the entity
    void UpdateTransform();
    /// attach every state's graphics (true) or remove all (false)
    void SetVisible(bool visible);

    Util::Dictionary<nString, Util::Array<Ptr<Graphics::Entity>>> states;
    nString activeState;
};
FrameworkRegisterClass(StateGraphicsProperty);

//------------------------------------------------------------------------------
inline const nString&
StateGraphicsProperty::GetActiveState() const
{
    return this->activeState;
}
} // namespace Properties

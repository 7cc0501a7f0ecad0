// Minimal: the input focus (attribute InputFocus, claimed when activated, given up when deactivated); no input handling yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::InputProperty
//
//  Handles the player's input for its entity while the entity has the
//  input focus of the focus manager.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class InputProperty : public Game::Property
{
    FrameworkDeclareClass(InputProperty);

public:
    /// constructor
    InputProperty();

    /// claim the input focus when the entity's InputFocus is set
    void OnActivate() override;
    /// give up the input focus while holding it
    void OnDeactivate() override;

    /// true when the property can take the input focus
    virtual bool AcceptsFocus() const;
    /// set the entity's InputFocus
    virtual void OnObtainFocus();
    /// clear the entity's InputFocus
    virtual void OnLoseFocus();
    /// the entity's InputFocus
    virtual bool HasFocus() const;

protected:
    /// destructor
    virtual ~InputProperty();
};
FrameworkRegisterClass(InputProperty);
} // namespace Properties

#pragma once
//------------------------------------------------------------------------------
//  Properties::InputProperty
//
//  Handles the player's input for its entity while the entity has the
//  input focus of the focus manager: Tab passes the focus on, Control+Tab
//  only the camera focus.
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

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// add InputFocus after the inherited columns
    void SetupCategoryAttrs() override;
    /// register for BeginFrame
    void SetupCallbacks() override;
    /// claim the input focus when the entity's InputFocus is set
    void OnActivate() override;
    /// give up the input focus while holding it
    void OnDeactivate() override;
    /// for the input focus entity: pass the focus on when Tab went down, unless the focus came in this input frame
    void OnBeginFrame() override;

    /// set the entity's InputFocus and remember the input frame
    virtual void OnObtainFocus();
    /// clear the entity's InputFocus
    virtual void OnLoseFocus();
    /// the entity's InputFocus
    virtual bool HasFocus() const;
    /// true when the property can take the input focus
    virtual bool AcceptsInputFocus() const;

protected:
    /// destructor
    virtual ~InputProperty();

private:
    /// the input frame in which the focus was obtained
    int focusFrameId;
};
FrameworkRegisterClass(InputProperty);
} // namespace Properties

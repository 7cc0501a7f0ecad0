#pragma once
//------------------------------------------------------------------------------
//  Properties::TowerInputProperty
//
//  Turns the player's mouse and keyboard into tower actions while the tower
//  has the input focus: aiming, charging and releasing a shot, choosing the
//  ammunition kind, reloading and following the own last shot.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "properties/inputproperty.h"

namespace Properties
{
class TowerProperty;

class TowerInputProperty : public InputProperty
{
    FrameworkDeclareClass(TowerInputProperty);

public:
    /// constructor: idle, enabled
    TowerInputProperty();

    /// the base activation, then find the tower property
    void OnActivate() override;
    /// for the input focus entity: aim, charge and fire, ammunition keys, reload
    void OnBeginFrame() override;
    /// take the focus, then the tower takes control
    void OnObtainFocus() override;
    /// give up the focus and control; a charge in progress goes to the HUD as it is
    void OnLoseFocus() override;

    /// enable or disable the controls; disabling abandons a charge
    void SetEnabled(bool b);
    /// true while the controls are enabled
    bool IsEnabled() const;
    /// the fire power of a charge: TowerFirePower_Tweak times the charge, within 0 and TowerFirePower_Max
    float PowerFromCharge(float charge) const;
    /// the current charge, -7 when idle
    float GetCharge() const;

private:
    /// report the mouse movement as aim
    void HandleAim(double now);
    /// charge while the fire button is held, fire on release
    void HandleFireButton(double now);
    /// the ammunition keys and the reload key
    void HandleKeys();
    /// end a charge: the HUD shows its power, the charge becomes idle
    void EndCharge();

    float chargeStart;
    double lastMoveTime;
    double lastAimSendTime;
    Ptr<TowerProperty> tower;
    float charge;
    bool enabled;
};
FrameworkRegisterClass(TowerInputProperty);
} // namespace Properties

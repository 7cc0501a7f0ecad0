//------------------------------------------------------------------------------
//  properties/towerinputproperty.cc
//------------------------------------------------------------------------------
#include "properties/towerinputproperty.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "kernel/ntimeserver.h"
#include "managers/focusmanager.h"
#include "net/gameclient.h"
#include "properties/towerproperty.h"
#include "towerhud.h"
#include "vfx/soundeffect.h"
#include "vfx/vfxserver.h"

#include <algorithm>

namespace Properties
{
// Reads mouse and keyboard at the start of a frame while this entity has the input focus and
// passes the result to the tower as aim, a shot, an ammunition choice or a reload. A charge lives
// in two fields: chargeStart is above 0 while charging, and charge holds the strength reached.
// HandleFireButton builds the charge from the elapsed time, PowerFromCharge turns it into fire
// power, and EndCharge shows that power and makes the charge idle.
FrameworkImplementClass(Properties::TowerInputProperty, Properties::InputProperty);

namespace
{
/// the charge of an idle fire button
const float IdleCharge = -7.0f;
/// a charge above this is one in progress
const float ChargeInProgress = -6.0f;
/// the shortest time between two aim reports, in seconds
const double AimSendInterval = 0.2;
/// the aim's tremble per unit of charge
const float JitterPerCharge = 0.005f;
} // namespace

TowerInputProperty::TowerInputProperty() :
    chargeStart(0.0f),
    lastMoveTime(0.0),
    lastAimSendTime(0.0),
    charge(IdleCharge),
    enabled(true)
{
}

void
TowerInputProperty::OnActivate()
{
    InputProperty::OnActivate();
    // The other methods use this pointer without testing it, so the entity must carry a
    // TowerProperty and be activated before it gets the focus.
    this->tower = static_cast<TowerProperty*>(this->GetEntity()->FindProperty(TowerProperty::RTTI));
}

void
TowerInputProperty::OnBeginFrame()
{
    if (Managers::FocusManager::Instance()->GetInputFocusEntity() != this->GetEntity())
    {
        return;
    }
    if (!this->enabled)
    {
        if (this->chargeStart > 0.0f)
        {
            // The charge is dropped without a shot. Clearing chargeStart keeps EndCharge from
            // running again in the following disabled frames.
            this->chargeStart = 0.0f;
            this->EndCharge();
        }
        return;
    }
    const double now = nTimeServer::Instance()->GetTime();
    this->HandleAim(now);
    this->HandleFireButton(now);
    this->HandleKeys();
}

void
TowerInputProperty::OnObtainFocus()
{
    InputProperty::OnObtainFocus();
    this->tower->OnGainControl();
}

void
TowerInputProperty::OnLoseFocus()
{
    InputProperty::OnLoseFocus();
    this->chargeStart = 0.0f;
    this->tower->OnLoseControl();
    if (this->charge > ChargeInProgress)
    {
        TowerHud::Instance()->firePowerDisplay = this->charge;
    }
}

void
TowerInputProperty::SetEnabled(bool b)
{
    // Just the flag changes here; a running charge is abandoned by the next OnBeginFrame that has
    // the input focus.
    this->enabled = b;
}

bool
TowerInputProperty::IsEnabled() const
{
    return this->enabled;
}

float
TowerInputProperty::PowerFromCharge(float c) const
{
    const Game::Entity* entity = this->GetEntity();
    // With a tweak of 10 and a maximum of 50, a charge of 2 gives 20, a charge of 6 gives 60 and
    // is cut to 50, and the idle charge of -7 gives -70, which becomes 0.
    const float firePower = entity->GetFloat(Attr::TowerFirePower_Tweak) * c;
    const float maxPower = entity->GetFloat(Attr::TowerFirePower_Max);
    if (firePower < 0.0f)
    {
        return 0.0f;
    }
    return (firePower > maxPower) ? maxPower : firePower;
}

float
TowerInputProperty::GetCharge() const
{
    return this->charge;
}

void
TowerInputProperty::HandleAim(double now)
{
    const vector2& movement = Input2::InputServer::Instance()->GetDefaultMouse()->GetMovement();
    if ((0.0f == movement.x) && (0.0f == movement.y))
    {
        return;
    }
    this->tower->Aim(movement.x, movement.y);
    this->lastMoveTime = now;
    // The tower aims at once, but reports are thinned out. After a report at 10.00 s, movement at
    // 10.10 s is not reported and movement at 10.25 s is.
    if ((now - this->lastAimSendTime) > AimSendInterval)
    {
        this->lastAimSendTime = now;
        this->tower->SendAim();
    }
}

void
TowerInputProperty::HandleFireButton(double now)
{
    const Input2::Mouse* mouse = Input2::InputServer::Instance()->GetDefaultMouse();
    if (!mouse->ButtonPressed(Input2::MouseButton::LeftButton))
    {
        return;
    }
    // The sound does not end the method. Without ammunition CanFire is false, so the method ends
    // below before a charge can start.
    if (this->tower->GetAmmoCount() < 1)
    {
        Ptr<VFX::SoundEffect> sound = VFX::SoundEffect::Create();
        sound->SetSoundName("UI_No_Ammo");
        sound->SetEntity(this->GetEntity());
        VFX::VfxServer::Instance()->AttachEffect(sound);
    }
    if (!this->tower->CanFire())
    {
        return;
    }
    if (this->chargeStart <= 0.0f)
    {
        this->chargeStart = (float)now;
    }
    // A charge begun at 12.0 s has the value 3 at 14.0 s with a modifier of 1.5.
    this->charge = this->tower->GetChargeTimeModifier() * (float)(now - this->chargeStart);
    const float power = this->PowerFromCharge(this->charge);
    TowerHud::Instance()->firePowerDisplay = power;
    const float maxPower = this->GetEntity()->GetFloat(Attr::TowerFirePower_Max);
    this->tower->Jitter(std::min(this->charge, maxPower) * JitterPerCharge);
    if (mouse->ButtonUp(Input2::MouseButton::LeftButton))
    {
        this->tower->Fire(power);
        this->chargeStart = 0.0f;
        this->EndCharge();
    }
}

void
TowerInputProperty::HandleKeys()
{
    const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
    if (keyboard->KeyPressed(Input2::Key::Control))
    {
        GameClient::Instance()->FocusOwnProjectile();
    }
    const Input2::Key::Code ammoKeys[] = { Input2::Key::Key1, Input2::Key::Key2, Input2::Key::Key3 };
    for (int kind = 0; kind < 3; kind++)
    {
        // SelectAmmo changes the tower, so it comes last, after the key and the ammunition have
        // been tested. It returns true for a different kind, and then the charge time starts over.
        if (keyboard->KeyDown(ammoKeys[kind]) && (this->tower->GetAmmoCount(kind) > 0) &&
            this->tower->SelectAmmo(kind))
        {
            this->chargeStart = 0.0f;
        }
    }
    if (keyboard->KeyDown(Input2::Key::R_Key))
    {
        this->tower->Reload();
    }
}

void
TowerInputProperty::EndCharge()
{
    // The field holds the fire power for a moment so that the HUD gets power and not charge.
    this->charge = this->PowerFromCharge(this->charge);
    TowerHud::Instance()->firePowerDisplay = this->charge;
    this->charge = IdleCharge;
}
} // namespace Properties

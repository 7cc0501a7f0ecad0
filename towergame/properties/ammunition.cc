//------------------------------------------------------------------------------
//  properties/ammunition.cc
//------------------------------------------------------------------------------
#include "properties/ammunition.h"
#include "attrids/coreattrids.h"
#include "attrids/gameattrids.h"
#include "kernel/ntimeserver.h"
#include "mathlib/nmath.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "properties/ammolevels.h"
#include "properties/towerproperty.h"
#include "towerhud.h"

#include <algorithm>

namespace
{
/// the templates of the kinds, in kind order
const char* const AmmoTemplates[Ammunition::NumKinds] = { "Projectile", "Smoke", "Flak" };
/// the order in which the HUD's count labels are written
const int HudOrder[Ammunition::NumKinds] = { 0, 2, 1 };
} // namespace

// Keeps a tower's shell counts in the CurrentAmmo attribute of one entity per kind and runs the
// reload from stored times, without a timer of its own. Init has to create the entities and
// SetCurrent choose one before shots are taken or reload times asked for. Consume and OnAmmoLevels
// end in CheckEmpty, which starts a reload once all kinds are at zero. StartReload stores the end
// time, and the first IsReloading call at or after it does the refill. Counts and the reload
// background reach the HUD only while the tower has the camera focus.
Ammunition::Ammunition() :
    currentKind(0),
    reloadElapsed(0.0f),
    reloadStart(0.0f),
    reloadEnd(0.0f),
    reloading(false),
    tower(nullptr)
{
}

void
Ammunition::Init(Game::Entity* towerEntity)
{
    // A second Init without Release would append entities from index 3 on, while kinds 0 to 2 kept
    // pointing at the old ones.
    n_assert_text(this->ammoEntities.Size() == 0, "m_aAmmoEntities.Size() == 0");
    for (const char* name : AmmoTemplates)
    {
        // Appended in template order, so an entity's index in the array is its kind.
        this->ammoEntities.Append(Managers::FactoryManager::Instance()->CreateEntityByTemplate(
            "Projectile", name, Game::Entity::LivePool));
    }
    this->tower = towerEntity;
}

void
Ammunition::Release()
{
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    for (IndexT i = 0; i < this->ammoEntities.Size(); i++)
    {
        // Init leaves the entities unattached, so each is attached to the manager before it is
        // deleted there.
        entityManager->AttachEntity(this->ammoEntities[i]);
        entityManager->DeleteEntity(this->ammoEntities[i]);
    }
    this->ammoEntities.Clear();
    this->currentAmmoEntity = nullptr;
}

void
Ammunition::SetCurrent(int kind)
{
    this->currentKind = kind;
    // The entity is cached beside its index; the two must change together, because counts and
    // reload times come from the entity and HUD calls use the index.
    this->currentAmmoEntity = this->ammoEntities[kind];
    if (!this->currentAmmoEntity.isvalid())
    {
        Core::AssertFailedWithMessage("m_pCurrentAmmunitionEntity.isvalid()",
                                      "THE CURRENT AMMO ENTITY IS INVALID FROM THE VERY START!!!", __FILE__, __LINE__);
    }
}

int
Ammunition::GetCurrentKind() const
{
    return this->currentKind;
}

int
Ammunition::GetCurrentCount() const
{
    if (!this->currentAmmoEntity.isvalid())
    {
        Core::AssertFailedWithMessage("m_pCurrentAmmunitionEntity.isvalid()", "THE CURRENT AMMO ENTITY IS INVALID!!!",
                                      __FILE__, __LINE__);
    }
    return this->currentAmmoEntity->GetInt(Attr::CurrentAmmo);
}

int
Ammunition::GetCount(int kind) const
{
    return this->ammoEntities[kind]->GetInt(Attr::CurrentAmmo);
}

float
Ammunition::GetReloadTime() const
{
    return this->currentAmmoEntity->GetFloat(Attr::ReloadTime);
}

float
Ammunition::GetChargeTimeModifier() const
{
    return this->currentAmmoEntity->GetFloat(Attr::ChargeTimeModifier);
}

Game::Entity*
Ammunition::GetAmmoEntity(int kind) const
{
    return this->ammoEntities[kind];
}

void
Ammunition::Consume()
{
    Game::Entity* ammo = this->currentAmmoEntity;
    // Held at zero, so a shot taken at count 0 doesn't make the count negative.
    const int left = std::max(ammo->GetInt(Attr::CurrentAmmo) - 1, 0);
    ammo->SetInt(Attr::CurrentAmmo, left);
    if (left < 1)
    {
        TowerHud::Instance()->ShowAmmoEmpty(this->currentKind);
    }
    // The current kind running out isn't enough for a reload: with counts 0, 4 and 0 nothing
    // starts until the 4 are used too.
    this->CheckEmpty();
}

void
Ammunition::StartReload()
{
    if (this->IsFull() || this->IsReloading())
    {
        return;
    }
    // Shells still left are given up: a reload begun at counts 3, 0 and 1 sets all three to zero.
    this->EmptyAll();
    Properties::TowerProperty* towerProperty =
        static_cast<Properties::TowerProperty*>(this->tower->FindProperty(Properties::TowerProperty::RTTI));
    if (towerProperty)
    {
        towerProperty->OnReloadStart();
    }
    this->reloadStart = Now();
    // Fixed with the reload time of the kind that is current now; choosing another kind later
    // doesn't move the end.
    this->reloadEnd = this->reloadStart + this->GetReloadTime();
    this->reloading = true;
    if (this->TowerHasCamera())
    {
        TowerHud::Instance()->SetReloadBackgroundVisible(true);
    }
}

bool
Ammunition::IsReloading()
{
    if (!this->reloading)
    {
        return false;
    }
    if (Now() >= this->reloadEnd)
    {
        // With a start at 10.0 and a reload time of 4.0, a call at 13.9 returns true; the first
        // call from 14.0 on refills and returns false.
        this->Refill();
        this->reloading = false;
        return false;
    }
    return true;
}

float
Ammunition::GetReloadRemaining()
{
    this->reloadElapsed = Now() - this->reloadStart;
    const float reloadTime = this->GetReloadTime();
    // With a reload time of 4 s, 1 s elapsed gives (4 - 1) / 4 = 0.75; once the time has passed,
    // the clamp holds the result at 0.
    return Math::Clamp((reloadTime - this->reloadElapsed) / reloadTime, 0.0f, 1.0f);
}

void
Ammunition::CheckEmpty()
{
    if (this->IsEmpty())
    {
        this->StartReload();
    }
}

bool
Ammunition::IsEmpty()
{
    // Called for its side effect: a reload whose time is up refills here first, otherwise its zero
    // counts would be taken for an empty tower.
    this->IsReloading();
    for (IndexT i = 0; i < this->ammoEntities.Size(); i++)
    {
        if (this->ammoEntities[i]->GetInt(Attr::CurrentAmmo) > 0)
        {
            return false;
        }
    }
    return true;
}

bool
Ammunition::IsFull() const
{
    for (IndexT i = 0; i < this->ammoEntities.Size(); i++)
    {
        const Game::Entity* ammo = this->ammoEntities[i];
        // One kind below its maximum is enough, so a reload can start after a single shot.
        if (ammo->GetInt(Attr::CurrentAmmo) < ammo->GetInt(Attr::MaxAmmunition))
        {
            return false;
        }
    }
    return true;
}

void
Ammunition::Refill()
{
    for (IndexT i = 0; i < this->ammoEntities.Size(); i++)
    {
        Game::Entity* ammo = this->ammoEntities[i];
        ammo->SetInt(Attr::CurrentAmmo, ammo->GetInt(Attr::MaxAmmunition));
    }
    if (this->TowerHasCamera())
    {
        TowerHud* hud = TowerHud::Instance();
        for (int kind = 0; kind < NumKinds; kind++)
        {
            hud->ShowAmmoNormal(kind);
        }
        // Comes after the loop, which has just shown the current kind as normal too.
        hud->ShowAmmoChosen(this->currentKind);
        hud->SetReloadBackgroundVisible(false);
    }
    this->UpdateHudCounts();
}

void
Ammunition::EmptyAll()
{
    for (IndexT i = 0; i < this->ammoEntities.Size(); i++)
    {
        this->ammoEntities[i]->SetInt(Attr::CurrentAmmo, 0);
    }
    this->UpdateHudCounts();
}

void
Ammunition::UpdateHudCounts()
{
    if (!this->TowerHasCamera())
    {
        return;
    }
    for (int kind : HudOrder)
    {
        TowerHud::Instance()->SetAmmoCount(kind, this->GetCount(kind));
    }
}

void
Ammunition::OnAmmoLevels(Message::AmmoLevels* msg)
{
    if (msg->IsQuery())
    {
        for (int kind = 0; kind < NumKinds; kind++)
        {
            // The counts go into the sender's own message object, where it can read them after the
            // call.
            msg->SetLevel(kind, this->GetCount(kind));
        }
    }
    else
    {
        for (int kind : HudOrder)
        {
            this->ammoEntities[kind]->SetInt(Attr::CurrentAmmo, msg->GetLevel(kind));
        }
    }
    // Runs after a query too, so asking a tower whose kinds are all at zero can start a reload;
    // the answer already holds the counts from before.
    this->CheckEmpty();
}

bool
Ammunition::TowerHasCamera() const
{
    return (0 != this->tower) && (Managers::FocusManager::Instance()->GetCameraFocusEntity() == this->tower);
}

float
Ammunition::Now()
{
    return (float)nTimeServer::Instance()->GetTime();
}

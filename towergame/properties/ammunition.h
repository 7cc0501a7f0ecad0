#pragma once
//------------------------------------------------------------------------------
//  Ammunition
//
//  A tower's three kinds of ammunition (0 explosive, 1 smoke, 2 flak) and
//  their common reload. Each kind is an unattached entity of the category
//  "Projectile" whose attributes hold its tuning and its count. A reload
//  always empties and refills all kinds together. Times are single-precision
//  seconds of the time server.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "util/array.h"

namespace Message
{
class AmmoLevels;
}

class Ammunition
{
public:
    /// number of ammunition kinds
    static const int NumKinds = 3;

    /// no entities, no current kind
    Ammunition();

    /// create the three ammunition entities for a tower
    void Init(Game::Entity* tower);
    /// delete the ammunition entities
    void Release();

    /// choose the current kind
    void SetCurrent(int kind);
    /// the current kind
    int GetCurrentKind() const;
    /// shells left of the current kind
    int GetCurrentCount() const;
    /// shells left of a kind
    int GetCount(int kind) const;
    /// the current kind's reload time
    float GetReloadTime() const;
    /// the current kind's charge per second of holding the fire button
    float GetChargeTimeModifier() const;
    /// the ammunition entity of a kind
    Game::Entity* GetAmmoEntity(int kind) const;

    /// take one shell of the current kind after a shot
    void Consume();
    /// empty everything and begin a reload, unless full or reloading
    void StartReload();
    /// true while a reload runs; ends the reload once its time is up
    bool IsReloading();
    /// the share of the reload still to run, 1 at its start, 0 at its end
    float GetReloadRemaining();
    /// begin a reload when no shell is left
    void CheckEmpty();
    /// true when no kind has a shell
    bool IsEmpty();
    /// true when every kind is at its maximum
    bool IsFull() const;
    /// every kind back to its maximum
    void Refill();
    /// every kind to zero
    void EmptyAll();
    /// show the counts on the HUD while the tower has the camera
    void UpdateHudCounts();
    /// answer or apply an AmmoLevels message
    void OnAmmoLevels(Message::AmmoLevels* msg);

private:
    /// true when the tower has the camera focus
    bool TowerHasCamera() const;
    /// the time server's time in single precision
    static float Now();

    int currentKind;
    float reloadElapsed;
    float reloadStart;
    float reloadEnd;
    bool reloading;
    Util::Array<Ptr<Game::Entity>> ammoEntities;
    Ptr<Game::Entity> currentAmmoEntity;
    Game::Entity* tower;
};

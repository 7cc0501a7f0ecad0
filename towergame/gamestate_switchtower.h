// Minimal: built on the game state handler until the fly-camera base exists; MoveSelectionEffect and RemoveHelperEntities only journal, entering, leaving and the frame only journal, and a lost tower is only remembered.
#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_SwitchTower
//
//  The choice of the tower to play from and the teleport of towers.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "mathlib/matrix44.h"

namespace Game
{
class Entity;
}

namespace Tarnhold
{
class GameState_SwitchTower : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_SwitchTower);

public:
    /// enter the state
    void OnStateEnter(const nString& prevState) override;
    /// leave the state
    void OnStateLeave(const nString& nextState) override;
    /// one frame of the state
    nString OnFrame() override;

    /// a tower was teleported: the selection effect on it follows
    void MoveSelectionEffect(Game::Entity* tower, const matrix44& newTransform);
    /// delete the deployment area, ghost tower and selection effect; show or hide the cursor
    void RemoveHelperEntities(bool showCursor);
    /// the controlled tower was destroyed: only the world is shown until the given time
    void OnCurrentTowerDestroyed(double until);

private:
    bool towerLost = false;
    double waitUntil = 0.0;
};
FrameworkRegisterClass(GameState_SwitchTower);
} // namespace Tarnhold

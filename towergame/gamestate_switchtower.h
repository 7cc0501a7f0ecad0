#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_SwitchTower
//
//  The overview between battle turns. From the fly camera the player
//  chooses the own tower to control next, or, once the teleport wait is
//  over, picks an own tower and puts it on a new spot of its deployment
//  area: a ghost tower follows the mouse, green where the spot is allowed.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "gamestate_abstractflycam.h"
#include "mathlib/matrix44.h"

namespace Game
{
class Entity;
}

namespace Tarnhold
{
class GameState_SwitchTower : public GameState_AbstractFlyCam
{
    FrameworkDeclareClass(GameState_SwitchTower);

public:
    /// constructor
    GameState_SwitchTower();

    /// reset the pick, start the battle once, show the Tornlobers and the cursor
    void OnStateEnter(const nString& prevState) override;
    /// remove the helper entities; for "Exit" run the deploy state's "Exit" leave
    void OnStateLeave(const nString& nextState) override;
    /// messages, HUD, a vanished pending tower, the end of the match, the wait after a lost tower, the fly camera
    nString OnFrame() override;
    /// the in-game menu, the teleport ghost, the tower choice, then the camera
    nString HandleInput() override;

    /// the next tower choice is the first of the match
    void SetFirstSelection(bool first);
    /// the controlled tower was destroyed: only the world runs until the given time
    void OnCurrentTowerDestroyed(double until);
    /// a tower was teleported: the selection effect standing on it follows
    void MoveSelectionEffect(Game::Entity* tower, const matrix44& newTransform);
    /// delete the deployment area, ghost tower and selection effect; show or hide the cursor
    void RemoveHelperEntities(bool showCursor);

protected:
    /// destructor
    ~GameState_SwitchTower() override;

private:
    /// an own tower the choice cannot pick ends the program with the data error
    static void RequirePickableTowers();
    /// a left click on an own tower: the tower records and the next state, or empty
    nString SelectTowerToControl();
    /// a teleport click: pick an own tower, or commit the ghost's spot; always empty
    nString HandleTeleportClick();
    /// the ghost follows the mouse over the environment and turns red or green
    void UpdateGhostTower();
    /// the ghost shows an allowed spot
    void ShowGreenTower();
    /// the ghost shows a refused spot
    void ShowRedTower();
    /// the ghost at the levelled start transform, red, once
    void CreateGhostTower();
    /// drop the pending teleport and put its tower's position back
    void CancelTeleport();
    /// true when no own tower but the controlled one is intact
    bool AllOtherTowersDestroyed() const;
    /// the tower under the mouse that has a tower property, or null
    static Game::Entity* TowerUnderMouse();

    bool firstSelection;
    double waitUntil;
    bool fromDeploy;
    bool towerLost;
    bool teleportSelecting;
    bool placementValid;
    matrix44 placementTransform;
    Ptr<Game::Entity> ghostTower;
    Ptr<Game::Entity> selectionEffect;
    Ptr<Game::Entity> deploymentArea;
    bool turning;
};
FrameworkRegisterClass(GameState_SwitchTower);
} // namespace Tarnhold

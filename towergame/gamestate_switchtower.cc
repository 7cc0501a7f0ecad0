//------------------------------------------------------------------------------
//  gamestate_switchtower.cc
//------------------------------------------------------------------------------
#include "gamestate_switchtower.h"
#include "attr/typedattrid.h"
#include "loader/entitydataerror.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "gamecursor.h"
#include "gamestate_score.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "kernel/ntimeserver.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "physics/collidecategory.h"
#include "properties/towerproperty.h"
#include "towerhud.h"
#include "towerplacement.h"

namespace Tarnhold
{
// Lets the player choose the next tower to control, or move an own tower to another spot. A move
// begins when HandleTeleportClick takes a tower up: it becomes the client's pending tower and a
// ghost follows the mouse, turns while a button is held and is dropped on release. The pending
// index, the ghost, placementTransform and placementValid belong together from that moment until
// the drop or CancelTeleport. Network messages are handled before the input in each frame, so a
// choice is made on the current state of the match.
FrameworkImplementClass(Tarnhold::GameState_SwitchTower, Tarnhold::GameState_AbstractFlyCam);

namespace
{
/// length of the rays that pick towers
const float PickRayLength = 1000.0f;
/// length of the ray that places the ghost tower
const float GhostRayLength = 2000.0f;

/// true when a mouse button is held
bool
ButtonHeld(Input2::MouseButton::Code button)
{
    return Input2::InputServer::Instance()->GetDefaultMouse()->ButtonPressed(button);
}

/// true when a mouse button was released this frame
bool
ButtonReleased(Input2::MouseButton::Code button)
{
    return Input2::InputServer::Instance()->GetDefaultMouse()->ButtonUp(button);
}

/// send a TowerOccupied record for an own tower
void
SendTowerOccupied(bool occupied, int towerIndex)
{
    GameClient* client = GameClient::Instance();
    NetMessage::TowerOccupied record;
    record.header.clientId = client->GetOwnClientId();
    record.occupied = occupied ? 1 : 0;
    record.teamIndex = client->GetOwnTeamIndex();
    record.towerIndex = towerIndex;
    client->Send(&record);
}
} // namespace

GameState_SwitchTower::GameState_SwitchTower() :
    firstSelection(true),
    waitUntil(0.0),
    fromDeploy(true),
    towerLost(false),
    teleportSelecting(false),
    placementValid(true),
    turning(false)
{
    this->SetName("GameState_SwitchTower");
}

GameState_SwitchTower::~GameState_SwitchTower()
{
}

void
GameState_SwitchTower::OnStateEnter(const nString& prevState)
{
    this->towerLost = false;
    this->teleportSelecting = false;
    // The flag is only ever set here; SelectTowerToControl clears it after the first choice, so
    // later entries from other states leave it alone.
    if (prevState == "GameState_Deploy")
    {
        this->fromDeploy = true;
    }
    GameState_AbstractFlyCam::OnStateEnter(prevState);
    GameClient* client = GameClient::Instance();
    // The state is entered again for later tower choices, and the battle must be started only
    // once.
    if (!client->HasBattleStarted())
    {
        client->StartBattle();
    }
    // a team that placed none of its towers before the countdown ran out has nothing to fight with
    client->CheckLost();
    RequirePickableTowers();
    client->ShowAllTornlobers();
    GameCursor::Instance()->Show(true);
    this->turning = false;
}

// Checks the client's own index range, for example 4 to 7 for a first index of 4 and a count of 4.
// Indices without a tower and towers without the attribute pass; any other category than "Tower"
// is reported as an error in the entity's data.
void
GameState_SwitchTower::RequirePickableTowers()
{
    // the choice picks towers by their collide category: a tower of another category could never be chosen
    static const Attr::StringAttrId physicCategory(nString("PhysicCategory"));
    const GameClient* client = GameClient::Instance();
    const int first = client->GetFirstOwnTowerIndex();
    for (int index = first; index < first + client->GetOwnTowerCount(); index++)
    {
        Game::Entity* tower = client->FindTower(index);
        if (tower && tower->HasAttr(physicCategory) && (tower->GetString(physicCategory) != "Tower"))
        {
            Loader::EntityDataError::Exit(tower, physicCategory,
                                          "'" + tower->GetString(physicCategory) +
                                              "' is not 'Tower', the collide category the tower choice picks");
        }
    }
}

void
GameState_SwitchTower::OnStateLeave(const nString& nextState)
{
    this->RemoveHelperEntities(false);
    if (nextState == "Exit")
    {
        GameState_Score::CloseMatchWorld();
    }
    // Calls the StateHandler version, passing over GameStateHandler, whose leave tears the world
    // down; the states that follow still need the world of the match.
    Application::StateHandler::OnStateLeave(nextState);
}

nString
GameState_SwitchTower::OnFrame()
{
    GameClient* client = GameClient::Instance();
    client->ProcessMessages();
    TowerHud::Instance()->Update();
    const int pending = client->GetPendingTower();
    // Messages just handled may have removed the tower that is being moved; the move is then
    // dropped before any input can place it.
    if ((-1 != pending) && !client->TowerExists(pending))
    {
        this->CancelTeleport();
    }
    GameCursor::Instance()->Update();
    if (client->IsLost() || client->IsWon() || client->IsConnectionLost())
    {
        return "GameState_GameOver";
    }
    // After the loss of the current tower the choice is held back until waitUntil. The world still
    // runs, but the fly camera's frame is passed over. The start value 0.0 means no wait.
    if (nTimeServer::Instance()->GetTime() < this->waitUntil)
    {
        return Application::GameStateHandler::OnFrame();
    }
    if (this->towerLost)
    {
        TowerHud::Instance()->ArmFiveSecondTimer(false);
    }
    return GameState_AbstractFlyCam::OnFrame();
}

nString
GameState_SwitchTower::HandleInput()
{
    using Input2::Key;
    using Input2::MouseButton;
    if (InGameMenu::Instance()->Update())
    {
        return "";
    }
    const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
    // Left button, middle button and T all turn the ghost, but only while its spot is allowed. A
    // red ghost keeps following the mouse even with a button held.
    const bool held = ButtonHeld(MouseButton::LeftButton) || ButtonHeld(MouseButton::MiddleButton) ||
                      keyboard->KeyPressed(Key::T_Key);
    const bool ghostValid = this->ghostTower.isvalid() && this->placementValid;
    if (held && ghostValid)
    {
        if (this->TurnPlacement(this->placementTransform, this->ghostTower))
        {
            this->turning = true;
        }
        else
        {
            // A failed turn marks the placement as invalid, so the next frame falls through to
            // UpdateGhostTower and the ghost follows the mouse again.
            this->ShowRedTower();
        }
    }
    else if (this->turning && ghostValid)
    {
        WarpCursorToPoint(this->placementTransform.GetPosition());
        this->turning = false;
        return this->HandleTeleportClick();
    }
    else if (this->teleportSelecting)
    {
        this->UpdateGhostTower();
    }
    else if (ButtonReleased(MouseButton::LeftButton) && !this->ghostTower.isvalid())
    {
        return this->SelectTowerToControl();
    }

    if (keyboard->KeyDown(Key::Escape))
    {
        // Escape first gives up a move in progress; the in-game menu opens only when there is
        // none.
        if (this->ghostTower.isvalid())
        {
            this->CancelTeleport();
            if (this->turning)
            {
                WarpCursorToPoint(this->placementTransform.GetPosition());
                this->turning = false;
            }
        }
        else
        {
            InGameMenu::Instance()->Show();
        }
    }
    if (ButtonReleased(MouseButton::MiddleButton) || keyboard->KeyUp(Key::T_Key))
    {
        return this->HandleTeleportClick();
    }
    return GameState_AbstractFlyCam::HandleInput();
}

void
GameState_SwitchTower::SetFirstSelection(bool first)
{
    this->firstSelection = first;
}

void
GameState_SwitchTower::OnCurrentTowerDestroyed(double until)
{
    this->towerLost = true;
    this->waitUntil = until;
}

// The effect is moved only if it stands exactly where the tower stands, with a tolerance of 0,
// which is how it is known to mark this tower. The call must therefore come before the tower
// itself gets its new transform.
void
GameState_SwitchTower::MoveSelectionEffect(Game::Entity* tower, const matrix44& newTransform)
{
    // Row 3 of the matrix holds the position, so the record reads as the tower's name followed by
    // x, y and z. It is written even when no effect is moved.
    nString arg;
    arg.Format("%s %g %g %g", tower->GetString(Attr::Name).Get(), newTransform.m[3][0], newTransform.m[3][1],
               newTransform.m[3][2]);
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::MoveSelectionEffect", arg);
    if (this->selectionEffect.isvalid() &&
        this->selectionEffect->GetTransform().GetPosition().IsEqual(tower->GetTransform().GetPosition(), 0.0f))
    {
        ShowSelectionEffect(this->selectionEffect, newTransform);
    }
}

void
GameState_SwitchTower::RemoveHelperEntities(bool showCursor)
{
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::RemoveHelperEntities", showCursor ? "true" : "false");
    DeleteHelperEntity(this->deploymentArea);
    DeleteHelperEntity(this->ghostTower);
    DeleteHelperEntity(this->selectionEffect);
    this->teleportSelecting = false;
    GameCursor::Instance()->Show(showCursor);
}

// Returns an empty name when the click chooses nothing. The first choice after deployment goes
// straight to the battle; later ones go through the state that follows the Tornlober.
nString
GameState_SwitchTower::SelectTowerToControl()
{
    Game::Entity* tower = TowerUnderMouse();
    if (0 == tower)
    {
        return "";
    }
    GameClient* client = GameClient::Instance();
    const int index = client->TowerIndexFromName(tower->GetString(Attr::Name));
    if (-1 == index)
    {
        return "";
    }
    // The current tower may be chosen again only if no other is free; another tower only if it is
    // not destroyed. The cast needs no null test, as TowerUnderMouse returns only entities with
    // this property.
    const bool allowed =
        (tower == client->GetCurrentTowerEntity())
            ? client->NoOtherFreeTower()
            : !static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI))
                   ->IsDestroyed();
    if (!allowed)
    {
        return "";
    }
    // The old tower is released before SetCurrentTowerIndex below, which would change the index
    // read here.
    SendTowerOccupied(false, client->GetCurrentTowerIndex());
    if (this->firstSelection)
    {
        SendTowerOccupied(true, index);
        this->firstSelection = false;
    }
    client->SendTornloberTo(tower);
    if (!this->fromDeploy)
    {
        return "GameState_FollowTornlober";
    }
    client->SetCurrentTowerIndex(index);
    this->fromDeploy = false;
    return "GameState_Battle";
}

// Serves both ends of a move: without a ghost it takes up the tower under the mouse, and with one
// it drops the pending tower at placementTransform. It never names a next state.
nString
GameState_SwitchTower::HandleTeleportClick()
{
    GameClient* client = GameClient::Instance();
    Game::Entity* tower = TowerUnderMouse();
    if (tower && client->IsTeleportTimeUp() && !this->ghostTower.isvalid())
    {
        const int index = client->TowerIndexFromName(tower->GetString(Attr::Name));
        if (-1 != index)
        {
            // The tower in use can be moved only when it is the last one left.
            if ((tower == client->GetCurrentTowerEntity()) && !this->AllOtherTowersDestroyed())
            {
                return "";
            }
            client->SetPendingTower(index);
            ReleaseTowerSpot(index);
            this->teleportSelecting = true;
            ShowSelectionEffect(this->selectionEffect, tower->GetTransform());
            if (!this->deploymentArea.isvalid())
            {
                this->deploymentArea = CreateDeploymentArea(client->GetLevelName());
            }
            GameCursor::Instance()->Show(false);
            this->turning = false;
            this->CreateGhostTower();
            // Must follow CreateGhostTower, which overwrites the transform with a levelled start.
            // Later updates replace only the position, so the ghost takes on the direction the
            // tower had.
            this->placementTransform = tower->GetTransform();
            return "";
        }
    }
    const int pending = client->TakePendingTower();
    if ((-1 != pending) && this->placementValid)
    {
        if (client->FindTower(pending))
        {
            SendTowerMoved(pending, this->placementTransform);
            client->RestartTeleportTimer();
            this->RemoveHelperEntities(true);
        }
        return "";
    }
    // Nothing was placed, so the index taken above is put back: on a red spot the move goes on,
    // and -1 simply stays -1.
    client->SetPendingTower(pending);
    return "";
}

void
GameState_SwitchTower::UpdateGhostTower()
{
    vector3 spot;
    bool inArea = false;
    // When the ray finds no spot, the ghost keeps its last place and colour.
    if (!FindSpotUnderMouse(GhostRayLength, spot, inArea))
    {
        return;
    }
    if (!inArea || this->IsTooCloseToOwnTower(spot))
    {
        this->ShowRedTower();
    }
    else
    {
        this->ShowGreenTower();
    }
    // A forbidden spot moves the ghost too; only its colour and placementValid tell the
    // difference.
    this->placementTransform.SetPosition(spot);
    SendTransform(this->ghostTower, this->placementTransform);
}

void
GameState_SwitchTower::ShowGreenTower()
{
    // The colour is sent only on a change, not in each frame; ShowRedTower works the same way in
    // the other direction.
    if (!this->placementValid)
    {
        SetPendingTowerColour(this->ghostTower, true, true);
        this->placementValid = true;
    }
}

void
GameState_SwitchTower::ShowRedTower()
{
    if (this->placementValid)
    {
        SetPendingTowerColour(this->ghostTower, false, true);
        this->placementValid = false;
    }
}

void
GameState_SwitchTower::CreateGhostTower()
{
    if (this->ghostTower.isvalid())
    {
        return;
    }
    this->placementTransform = LevelledStartTransform();
    this->ghostTower = CreatePendingTower(this->placementTransform);
    // Starting from false makes the update below send the green colour if the first spot is
    // allowed; starting from true, ShowGreenTower would do nothing.
    this->placementValid = false;
    this->UpdateGhostTower();
}

// Does nothing without a pending tower, so it can be called at any time. Otherwise it undoes the
// ReleaseTowerSpot made when the tower was taken up.
void
GameState_SwitchTower::CancelTeleport()
{
    GameClient* client = GameClient::Instance();
    const int pending = client->TakePendingTower();
    if (-1 == pending)
    {
        return;
    }
    this->RemoveHelperEntities(true);
    RestoreTowerSpot(pending);
}

// A missing tower counts as destroyed: with three towers, the current one at 1, a destroyed one at
// 0 and none at 2, the result is true.
bool
GameState_SwitchTower::AllOtherTowersDestroyed() const
{
    GameClient* client = GameClient::Instance();
    for (int i = 0; i < client->GetTowersPerTeam(); i++)
    {
        Game::Entity* tower = client->FindTower(i);
        if (tower && (tower != client->GetCurrentTowerEntity()) &&
            !static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI))
                 ->IsDestroyed())
        {
            return false;
        }
    }
    return true;
}

Game::Entity*
GameState_SwitchTower::TowerUnderMouse()
{
    // The ray is limited to the Tower collide category, which is why RequirePickableTowers insists
    // on it.
    Game::Entity* entity = EntityUnderMouse(PickRayLength, Physics::Tower);
    if ((0 == entity) || (0 == entity->FindProperty(Properties::TowerProperty::RTTI)))
    {
        return nullptr;
    }
    return entity;
}
} // namespace Tarnhold

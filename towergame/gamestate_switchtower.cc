//------------------------------------------------------------------------------
//  gamestate_switchtower.cc
//------------------------------------------------------------------------------
#include "gamestate_switchtower.h"
#include "attrids/coreattrids.h"
#include "foundation/calllog.h"
#include "game/entity.h"

namespace Tarnhold
{
FrameworkImplementClass(Tarnhold::GameState_SwitchTower, Application::GameStateHandler);

void
GameState_SwitchTower::OnStateEnter(const nString& prevState)
{
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::OnStateEnter", prevState);
}

void
GameState_SwitchTower::OnStateLeave(const nString& nextState)
{
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::OnStateLeave", nextState);
}

nString
GameState_SwitchTower::OnFrame()
{
    return this->GetName();
}

void
GameState_SwitchTower::MoveSelectionEffect(Game::Entity* tower, const matrix44& newTransform)
{
    nString arg;
    arg.Format("%s %g %g %g", tower->GetString(Attr::Name).Get(), newTransform.m[3][0], newTransform.m[3][1],
               newTransform.m[3][2]);
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::MoveSelectionEffect", arg);
}

void
GameState_SwitchTower::RemoveHelperEntities(bool showCursor)
{
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::RemoveHelperEntities", showCursor ? "true" : "false");
}

void
GameState_SwitchTower::OnCurrentTowerDestroyed(double until)
{
    this->towerLost = true;
    this->waitUntil = until;
}
} // namespace Tarnhold

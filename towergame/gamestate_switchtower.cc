//------------------------------------------------------------------------------
//  gamestate_switchtower.cc
//------------------------------------------------------------------------------
#include "gamestate_switchtower.h"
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
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/server.h"
#include "properties/graphicsproperty.h"
#include "properties/towerproperty.h"
#include "towerhud.h"
#include "towerplacement.h"

#include <cstring>

namespace Tarnhold
{
FrameworkImplementClass(Tarnhold::GameState_SwitchTower, Tarnhold::GameState_AbstractFlyCam);

namespace
{
/// length of the rays that pick towers
const float PickRayLength = 1000.0f;
/// length of the ray that places the ghost tower
const float GhostRayLength = 2000.0f;
/// the position entry of a tower that does not block spots
const vector3 NoTower(1000.0f, 1000.0f, 1000.0f);

/// the contact nearest to the camera under the mouse among shapes of a category, or null
const Physics::ContactPoint*
ContactUnderMouse(float length, uint32_t category)
{
    Physics::FilterSet filter;
    filter.SetCollideBits(category);
    const vector2& mouse = Input2::InputServer::Instance()->GetDefaultMouse()->GetScreenPosition();
    return Physics::Server::Instance()->GetClosestContactUnderMouse(mouse, length, filter);
}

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

/// hand a message to an entity
void
SendTo(Game::Entity* entity, Message::Msg* msg)
{
    entity->GetDispatcher()->HandleMessage(msg);
}

/// move an entity to a transform
void
SendTransform(Game::Entity* entity, const matrix44& transform)
{
    Ptr<Message::SetTransform> msg = Message::SetTransform::Create();
    msg->UpdateTransform::SetTransform(transform);
    SendTo(entity, msg);
}

/// delete an entity that exists and forget it
void
DeleteHelper(Ptr<Game::Entity>& entity)
{
    if (entity.isvalid())
    {
        Managers::EntityManager::Instance()->DeleteEntity(entity);
        entity = nullptr;
    }
}

/// a new live entity of a category made of attributes, attached to the world
Ptr<Game::Entity>
AttachNewEntity(const char* category, const Util::Array<Attr::Attribute>& attrs)
{
    Ptr<Game::Entity> entity =
        Managers::FactoryManager::Instance()->CreateEntityByAttrs(category, attrs, Game::Entity::LivePool);
    Managers::EntityManager::Instance()->AttachEntity(entity);
    return entity;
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

/// the pending tower index, left in place
int
PendingTowerIndex()
{
    GameClient* client = GameClient::Instance();
    const int index = client->TakePendingTower();
    client->SetPendingTower(index);
    return index;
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
    if (prevState == "GameState_Deploy")
    {
        this->fromDeploy = true;
    }
    GameState_AbstractFlyCam::OnStateEnter(prevState);
    GameClient* client = GameClient::Instance();
    if (!client->HasBattleStarted())
    {
        client->StartBattle();
    }
    client->ShowAllTornlobers();
    GameCursor::Instance()->Show(true);
    this->turning = false;
}

void
GameState_SwitchTower::OnStateLeave(const nString& nextState)
{
    this->RemoveHelperEntities(false);
    if (nextState == "Exit")
    {
        GameState_Score::CloseMatchWorld();
    }
    Application::StateHandler::OnStateLeave(nextState);
}

nString
GameState_SwitchTower::OnFrame()
{
    GameClient* client = GameClient::Instance();
    client->ProcessMessages();
    TowerHud::Instance()->Update();
    const int pending = PendingTowerIndex();
    if ((-1 != pending) && !client->TowerExists(pending))
    {
        this->CancelTeleport();
    }
    GameCursor::Instance()->Update();
    if (client->IsLost() || client->IsWon() || client->IsConnectionLost())
    {
        return "GameState_GameOver";
    }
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
    const bool held = ButtonHeld(MouseButton::LeftButton) || ButtonHeld(MouseButton::MiddleButton) ||
                      keyboard->KeyPressed(Key::T_Key);
    const bool ghostValid = this->ghostTower.isvalid() && this->placementValid;
    if (held && ghostValid)
    {
        if (this->IsTooCloseToOwnTower(this->placementTransform.GetPosition()))
        {
            this->ShowRedTower();
        }
        else
        {
            TurnTowardMouse(this->placementTransform, 0.5f);
            SendTransform(this->ghostTower, this->placementTransform);
            this->turning = true;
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

void
GameState_SwitchTower::MoveSelectionEffect(Game::Entity* tower, const matrix44& newTransform)
{
    nString arg;
    arg.Format("%s %g %g %g", tower->GetString(Attr::Name).Get(), newTransform.m[3][0], newTransform.m[3][1],
               newTransform.m[3][2]);
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::MoveSelectionEffect", arg);
    if (this->selectionEffect.isvalid() &&
        this->selectionEffect->GetTransform().GetPosition().IsEqual(tower->GetTransform().GetPosition(), 0.0f))
    {
        this->ShowSelectionEffect(newTransform);
    }
}

void
GameState_SwitchTower::RemoveHelperEntities(bool showCursor)
{
    Foundation::CallLog::Record("Tarnhold::GameState_SwitchTower::RemoveHelperEntities", showCursor ? "true" : "false");
    DeleteHelper(this->deploymentArea);
    DeleteHelper(this->ghostTower);
    DeleteHelper(this->selectionEffect);
    this->teleportSelecting = false;
    GameCursor::Instance()->Show(showCursor);
}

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
    const bool allowed =
        (tower == client->GetCurrentTowerEntity())
            ? client->NoOtherFreeTower()
            : !static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI))
                   ->IsDestroyed();
    if (!allowed)
    {
        return "";
    }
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
            if ((tower == client->GetCurrentTowerEntity()) && !this->AllOtherTowersDestroyed())
            {
                return "";
            }
            client->SetPendingTower(index);
            this->ReleaseTowerSpot();
            this->teleportSelecting = true;
            this->ShowSelectionEffect(tower->GetTransform());
            this->CreateDeploymentArea();
            GameCursor::Instance()->Show(false);
            this->turning = false;
            this->CreateGhostTower();
            this->placementTransform = tower->GetTransform();
            return "";
        }
    }
    const int pending = client->TakePendingTower();
    if ((-1 != pending) && this->placementValid)
    {
        if (client->FindTower(pending))
        {
            NetMessage::TowerMoved record;
            record.header.clientId = client->GetOwnClientId();
            record.teamIndex = client->GetOwnTeamIndex();
            record.towerIndex = pending;
            std::memcpy(record.transform, &this->placementTransform.m[0][0], sizeof(record.transform));
            client->Send(&record);
            client->RestartTeleportTimer();
            this->RemoveHelperEntities(true);
        }
        return "";
    }
    client->SetPendingTower(pending);
    return "";
}

void
GameState_SwitchTower::CreateDeploymentArea()
{
    if (this->deploymentArea.isvalid())
    {
        return;
    }
    GameClient* client = GameClient::Instance();
    nString resource;
    resource.Format("deploymentareas/%s_%d_%d", client->GetLevelName().Get(), client->GetNumTeams(),
                    client->GetOwnTeamIndex());
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Graphics, resource));
    attrs.Append(Attr::Attribute(Attr::Physics, resource));
    attrs.Append(Attr::Attribute(Attr::PhysicCategory, nString("DeploymentArea")));
    this->deploymentArea = AttachNewEntity("Simple", attrs);
}

void
GameState_SwitchTower::UpdateGhostTower()
{
    const Physics::ContactPoint* ground = ContactUnderMouse(GhostRayLength, Physics::Environment);
    if (0 == ground)
    {
        return;
    }
    const vector3 spot = ground->GetPosition();
    Physics::FilterSet areaFilter;
    areaFilter.SetCollideBits(Physics::DeploymentArea);
    const Physics::ContactPoint* area = Physics::Server::Instance()->GetClosestContactAlongRay(
        spot + vector3(0.0f, 3.0f, 0.0f), vector3(0.0f, -3.5f, 0.0f), areaFilter);
    if ((0 == area) || this->IsTooCloseToOwnTower(spot))
    {
        this->ShowRedTower();
    }
    else
    {
        this->ShowGreenTower();
    }
    this->placementTransform.SetPosition(spot);
    SendTransform(this->ghostTower, this->placementTransform);
}

void
GameState_SwitchTower::ShowGreenTower()
{
    if (!this->placementValid)
    {
        this->SetGhostGraphics("towers/tower_01_green");
        this->placementValid = true;
    }
}

void
GameState_SwitchTower::ShowRedTower()
{
    if (this->placementValid)
    {
        this->SetGhostGraphics("towers/tower_01_red");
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
    this->placementTransform = GameClient::Instance()->GetFlyCamStartTransform();
    this->placementTransform.RotateAxis(this->placementTransform.GetXAxis(),
                                        vector3::Angle(vector3(0.0f, 1.0f, 0.0f), this->placementTransform.GetYAxis()));
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Transform, this->placementTransform));
    attrs.Append(Attr::Attribute(Attr::Graphics, nString("towers/tower_01_red")));
    this->ghostTower = AttachNewEntity("Simpler", attrs);
    this->placementValid = false;
    this->UpdateGhostTower();
}

void
GameState_SwitchTower::ShowSelectionEffect(const matrix44& transform)
{
    DeleteHelper(this->selectionEffect);
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Transform, transform));
    attrs.Append(Attr::Attribute(Attr::Graphics, nString("effects/tower_selection")));
    this->selectionEffect = AttachNewEntity("Simpler", attrs);
}

bool
GameState_SwitchTower::IsTooCloseToOwnTower(const vector3& p) const
{
    const Util::Array<vector3>& positions = GameClient::Instance()->GetTowerPositions();
    for (int i = 0; i < positions.Size(); i++)
    {
        if (HorizontalDistanceSq(p, positions[i]) < this->minTowerDistanceSq)
        {
            return true;
        }
    }
    return false;
}

float
GameState_SwitchTower::HorizontalDistanceSq(const vector3& a, const vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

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
    Game::Entity* tower = client->FindTower(pending);
    Util::Array<vector3>& positions = client->GetTowerPositions();
    if (tower && (pending < positions.Size()))
    {
        positions[pending] = tower->GetTransform().GetPosition();
    }
}

void
GameState_SwitchTower::ReleaseTowerSpot()
{
    const int pending = PendingTowerIndex();
    Util::Array<vector3>& positions = GameClient::Instance()->GetTowerPositions();
    if ((pending >= 0) && (pending < positions.Size()))
    {
        positions[pending] = NoTower;
    }
}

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
    const Physics::ContactPoint* contact = ContactUnderMouse(PickRayLength, Physics::Tower);
    Physics::Entity* physicsEntity = contact ? contact->GetEntity() : nullptr;
    if (0 == physicsEntity)
    {
        return nullptr;
    }
    Game::Entity* entity =
        Managers::EntityManager::Instance()->GetEntityByUniqueId((uint32_t)physicsEntity->GetUserData(), true);
    if ((0 == entity) || (0 == entity->FindProperty(Properties::TowerProperty::RTTI)))
    {
        return nullptr;
    }
    return entity;
}

void
GameState_SwitchTower::SetGhostGraphics(const char* resource)
{
    this->ghostTower->SetString(Attr::Graphics, resource);
    Game::Property* graphics = this->ghostTower->FindProperty(Properties::GraphicsProperty::RTTI);
    if (graphics)
    {
        graphics->OnDeactivate();
        graphics->OnActivate();
    }
}
} // namespace Tarnhold

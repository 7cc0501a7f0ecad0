//------------------------------------------------------------------------------
//  net/gameclient.cc
//------------------------------------------------------------------------------
#include "net/gameclient.h"
#include "application/app.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "game/entity.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ngfxserver2.h"
#include "gamestate_menu.h"
#include "gamestate_switchtower.h"
#include "kernel/ntimeserver.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "net/gameserver.h"
#include "net/netconnection.h"
#include "net/netmessages.h"
#include "net/netrecordcheck.h"
#include "net/teamcolors.h"
#include "properties/ammolevels.h"
#include "properties/obstacleproperty.h"
#include "properties/occupied.h"
#include "properties/projectilephysicsproperty.h"
#include "properties/tornlobermoveto.h"
#include "properties/towerproperty.h"
#include "plaintext.h"
#include "properties/towersettransform.h"
#include "towerhud.h"
#include "vfx/soundeffect.h"
#include "vfx/texteffect.h"
#include "vfx/vfxserver.h"

#include <cmath>
#include <cstring>
#include <cstdlib>

using namespace NetMessage;

namespace
{
/// the position that marks a tower index without a tower
const vector3 NoTower(1000.0f, 1000.0f, 1000.0f);
/// seconds between two tower teleports
const double TeleportLength = 8.0;
/// records a joining client keeps queued before the host's lobby settings: the other players' names and colours,
/// their chat and ready marks of a few seconds, with room to spare
const size_t MaxRecordsBeforeSettings = 256;

/// seconds of the engine time server
double
EngineSeconds()
{
    return nTimeServer::Instance()->GetTime();
}

/// a transform of a record's 16 floats
matrix44
ToMatrix(const float* values)
{
    matrix44 m;
    // Copies the whole 4x4 matrix, so the caller must pass 16 floats whatever else its record
    // holds.
    std::memcpy(&m.m[0][0], values, sizeof(m.m));
    return m;
}

/// send a message to an entity's dispatcher
void
SendTo(Game::Entity* entity, Message::Msg* msg)
{
    entity->GetDispatcher()->HandleMessage(msg);
}

/// show or hide an entity's graphics
void
SetVisible(Game::Entity* entity, bool visible)
{
    Ptr<Message::GfxSetVisible> msg = Message::GfxSetVisible::Create();
    msg->SetVisible(visible);
    SendTo(entity, msg);
}

/// lock or unlock an entity's physics entity, when it has one in the other state
void
SetPhysicsLocked(Game::Entity* entity, bool locked)
{
    Ptr<Message::GetPhysicsEntity> msg = Message::GetPhysicsEntity::Create();
    SendTo(entity, msg);
    Physics::Entity* physicsEntity = msg->GetEntity().GetRaw();
    if ((0 != physicsEntity) && (physicsEntity->IsLocked() != locked))
    {
        if (locked)
        {
            physicsEntity->Lock();
        }
        else
        {
            physicsEntity->Unlock();
        }
    }
}

/// place a tower
void
SetTowerTransform(Game::Entity* tower, const matrix44& transform)
{
    Ptr<Message::TowerSetTransform> msg = Message::TowerSetTransform::Create();
    msg->SetTransform(transform);
    SendTo(tower, msg);
}

/// a Tornlober order (with a target) or question (without)
Ptr<Message::TornloberMoveTo>
MoveTo(Game::Entity* entity, Game::Entity* target)
{
    // Order and question use the same message. After a question the answer is in the returned
    // message, where AskTornloberTarget reads it with GetTarget.
    Ptr<Message::TornloberMoveTo> msg = Message::TornloberMoveTo::Create();
    msg->SetTarget(target);
    SendTo(entity, msg);
    return msg;
}

/// a colour index of the table, or 0
int
ColorOrNone(int colorIndex)
{
    // The upper bound is included: valid indices run from 0 to NumColors, so the colour table
    // needs NumColors + 1 entries for GetTeamColor.
    return ((colorIndex >= 0) && (colorIndex <= NumColors)) ? colorIndex : 0;
}

/// a text read as a number
int
ToInt(const nString& text)
{
    // Text that does not start with a number gives 0, not an error.
    return std::atoi(text.Get());
}
} // namespace

//------------------------------------------------------------------------------
GameClient*
GameClient::Instance()
{
    // Built on the first call and destroyed at program end.
    static GameClient instance;
    return &instance;
}

//------------------------------------------------------------------------------
GameClient::GameClient() :
    connectTimeoutMs(ClientSocket::DefaultTimeoutMs),
    clock(EngineSeconds),
    hosting(false),
    battleStarted(false)
{
    // What a match changes is set by Reset below; the colours, the level list, the clock and the
    // connect time-out are set once here and survive a Reset.
    for (const vector4& color : TeamColors)
    {
        this->teamColors.Append(color);
    }
    this->CreateNameFont();
    // The order matters: hosts and clients exchange a level as its index in this list, so 0 is
    // "nightlevel" and 1 is "level01" for every player.
    this->levelList.Append("nightlevel");
    this->levelList.Append("level01");
    this->Reset();
}

//------------------------------------------------------------------------------
/**
    The match server is a function-local static constructed after the
    client, so it is already gone here; its own destructor shut it down.
*/
GameClient::~GameClient()
{
    if (this->connection)
    {
        // The notice has to go out before the connection is dropped. Dropping it in the body, not
        // with the members, means the queue and its lock still exist while the connection can call
        // ReceiveFromServer.
        NetMessage::ClientDisconnected leaving;
        leaving.header.clientId = this->ownClientId;
        this->Send(&leaving);
        this->connection.reset();
    }
}

//------------------------------------------------------------------------------
/**
    The font of the players' name effects. The graphics server's resources
    own it; a client made where no graphics server runs (a match server
    alone) has no name effects to show and makes none.
*/
void
GameClient::CreateNameFont()
{
    if (!nGfxServer2::HasInstance())
    {
        return;
    }
    nFontDesc desc;
    desc.SetFilename("export:fonts/arial.ttf");
    desc.SetHeight(30);
    nGfxServer2::Instance()->NewFont("bunny", desc);
}

//------------------------------------------------------------------------------
void
GameClient::Reset()
{
    // Puts the match state back to its start values but touches neither the connection nor the
    // incoming queue; LeaveMatch deals with those before it calls this.
    this->levelBox = NetRecordCheck::CurrentLevelBox();
    this->currentTowerIndex = -1;
    this->ownTeamIndex = -1;
    this->ownColorIndex = -1;
    // -1 means no id yet, and OnPlayerJoined relies on it to recognise the record that brings the
    // own id.
    this->ownClientId = -1;
    this->pendingTowerIndex = -1;
    this->deployTime = -1.0;
    this->teleportLength = TeleportLength;
    // With a start time of 0 the teleport counts as ready as soon as the clock has passed 8
    // seconds, until RestartTeleportTimer sets a real start.
    this->teleportStartTime = 0.0;
    this->ownTeamSize = 0;
    this->playersInLobby = 0;
    this->numTeams = 0;
    this->ownTeamTowerCount = 0;
    this->firstOwnTowerIndex = 0;
    this->ownTowerCount = 0;
    this->playersAtBattleStart = 0;
    this->levelIndex = 0;
    this->towersPerTeam = 0;
    this->towerPositions.Clear();
    this->teamMateTornlobers.Clear();
    this->ownTornlober = nullptr;
    this->ownLastProjectile = nullptr;
    this->currentTowerEntity = nullptr;
    this->statistics.Clear();
    this->hosting = false;
    this->phaseDone = false;
    this->lost = false;
    this->won = false;
    this->connectionLost = false;
    this->battleStarted = false;
}

//------------------------------------------------------------------------------
/**
    A connection of an earlier match may have queued its connection-lost
    sentinel; it must not end the new connection, so the queue starts empty.
*/
bool
GameClient::Connect(const char* address, int port)
{
    // The old connection goes before the queue is emptied; the other way round it could still add
    // a record after the clearing.
    this->pendingSocket.reset();
    this->connection.reset();
    this->DropIncoming();
    this->connection.reset(new NetConnection(this));
    if (!this->connection->Connect(address, port))
    {
        return false;
    }
    this->connectionLost = false;
    return true;
}

//------------------------------------------------------------------------------
bool
GameClient::BeginConnect(const char* address, int port)
{
    // The wait argument is false, so this returns while the connect is still running, and
    // PollConnect has to be called until it gives a result. False comes back only when the attempt
    // has failed already, for example because no socket could be created.
    this->connection.reset();
    this->DropIncoming();
    this->pendingSocket.reset(new ClientSocket(address, port, false, this->connectTimeoutMs));
    return ClientSocket::Failed != this->PollConnect();
}

//------------------------------------------------------------------------------
ClientSocket::State
GameClient::PollConnect()
{
    // Without a connect in progress the connection itself gives the answer, so further calls after
    // the end of a connect repeat its result instead of starting anything.
    if (!this->pendingSocket)
    {
        return (this->connection && this->connection->IsConnected()) ? ClientSocket::Connected : ClientSocket::Failed;
    }
    // A wait of 0 only looks, so a caller can ask in every frame without holding it up.
    const ClientSocket::State state = this->pendingSocket->Poll(0);
    if (ClientSocket::Connected == state)
    {
        // The connected socket is handed to a new connection, and from here on Send and the
        // receive side work through that.
        this->connection.reset(new NetConnection(this));
        this->connection->Attach(std::move(this->pendingSocket));
        this->connectionLost = false;
    }
    else if (ClientSocket::Failed == state)
    {
        this->pendingSocket.reset();
    }
    return state;
}

//------------------------------------------------------------------------------
void
GameClient::SetConnectTimeout(int milliseconds)
{
    // Counts for the next BeginConnect. A connect already running keeps the deadline it was
    // created with, and Connect does not use this value.
    this->connectTimeoutMs = milliseconds;
}

//------------------------------------------------------------------------------
/**
    The records stay queued, so that the lobby the answer opens handles
    every one of them in arrival order.
*/
GameClient::HostAnswer
GameClient::PeekHostAnswer()
{
    // Looks through the queue under the lock without removing anything. Whichever comes first
    // decides: settings queued ahead of a loss marker count as an answer, and a loss marker ahead
    // of settings is a failure.
    std::lock_guard<std::mutex> guard(this->incomingLock);
    size_t looked = 0;
    for (const Incoming& next : this->incoming)
    {
        // The count is raised before it is compared, so 256 records without settings still mean
        // NoAnswer, and record 257 fails the join whatever it holds. This keeps a host that never
        // sends settings from filling the queue without end.
        if (next.connectionLost || (++looked > MaxRecordsBeforeSettings))
        {
            return AnswerFailed;
        }
        // The check must stay on the left: the header may be read only once the bytes are known to
        // hold a record.
        if (NetRecordCheck::IsWellFormed(next.bytes.data(), (int)next.bytes.size()) &&
            (NetMessageType::LobbySettings == Read<NetMessageHeader>(next.bytes.data()).type))
        {
            return SettingsArrived;
        }
    }
    return NoAnswer;
}

//------------------------------------------------------------------------------
void
GameClient::Send(const void* record)
{
    // Without a connection the record is dropped silently, so callers need no check of their own.
    if (this->connection)
    {
        this->connection->Send(record);
    }
}

//------------------------------------------------------------------------------
void
GameClient::ReceiveFromServer(const uint8_t* bytes, int length)
{
    // Runs on the thread that delivers, so it just queues; the game state changes later in
    // ProcessMessages. The bytes are copied, because the caller's buffer is not kept, and a null
    // pointer queues a loss marker instead of a record.
    std::lock_guard<std::mutex> guard(this->incomingLock);
    this->incoming.emplace_back();
    if (0 == bytes)
    {
        this->incoming.back().connectionLost = true;
    }
    else
    {
        this->incoming.back().bytes.assign(bytes, bytes + length);
    }
}

//------------------------------------------------------------------------------
/**
    The records queued when the drain begins are moved aside under the lock;
    records the receive thread adds meanwhile wait for the next frame.
*/
void
GameClient::ProcessMessages()
{
    {
        std::lock_guard<std::mutex> guard(this->incomingLock);
        if (this->incoming.empty())
        {
            return;
        }
        // Swapping takes the whole queue in one short step, so the receiving side does not wait
        // while the records are handled.
        this->draining.swap(this->incoming);
    }
    while (!this->draining.empty())
    {
        // The reference stays good while a handler runs: handlers that leave the match clear the
        // incoming queue, not this one, and the entry is removed only after it was handled.
        const Incoming& next = this->draining.front();
        if (next.connectionLost)
        {
            // A marker that arrives after the connection was already closed here is ignored, so
            // leaving a match does not show up as a lost connection.
            if (this->connection && this->connection->IsConnected())
            {
                this->OnConnectionLost();
            }
        }
        else if (NetRecordCheck::IsWellFormed(next.bytes.data(), (int)next.bytes.size()) &&
                 NetRecordCheck::HasValidFloats(next.bytes.data(), this->levelBox))
        {
            this->Dispatch(next.bytes.data());
        }
        this->draining.pop_front();
    }
}

//------------------------------------------------------------------------------
void
GameClient::LeaveMatch()
{
    // The order counts: the notice needs the open connection and the own client id, and the server
    // is shut down while the hosting flag is still set. Reset comes last because it clears both
    // the id and the flag.
    this->pendingSocket.reset();
    if (this->connection && this->connection->IsConnected())
    {
        NetMessage::ClientDisconnected leaving;
        leaving.header.clientId = this->ownClientId;
        this->Send(&leaving);
        this->connection->Disconnect();
    }
    if (this->hosting)
    {
        GameServer::Instance()->Shutdown();
    }
    // what the left match queued would otherwise reach the next one after the reset
    this->DropIncoming();
    this->Reset();
}

//------------------------------------------------------------------------------
void
GameClient::DropIncoming()
{
    // Empties the shared queue only; records that ProcessMessages has already moved aside are not
    // touched.
    std::lock_guard<std::mutex> guard(this->incomingLock);
    this->incoming.clear();
}

//------------------------------------------------------------------------------
void
GameClient::SetClock(Clock c)
{
    // A teleport start time taken from the previous clock stays as it is, so restart the timer
    // after changing the clock.
    this->clock = c;
}

//------------------------------------------------------------------------------
void
GameClient::Dispatch(const uint8_t* record)
{
    // Expects a record that passed the checks in ProcessMessages. Types without a case are
    // ignored.
    switch (Read<NetMessageHeader>(record).type)
    {
        case NetMessageType::PlayerJoined: this->OnPlayerJoined(record); break;
        case NetMessageType::ClientDisconnected: this->OnClientDisconnected(record); break;
        case NetMessageType::Shot: this->OnShot(record); break;
        case NetMessageType::TowerPlaced:
            // Towers of the own team are also counted and their positions noted; the others just
            // get built.
            if (Read<TowerPlaced>(record).teamIndex == this->ownTeamIndex)
            {
                this->OnFriendlyTowerPlaced(record);
            }
            else
            {
                this->OnEnemyTowerPlaced(record);
            }
            break;
        case NetMessageType::TowerAim: this->OnTowerAim(record); break;
        case NetMessageType::PlayerReady:
        {
            int clientId = Read<NetMessageHeader>(record).clientId;
            if (Menu() && HasLobbyFrame(clientId))
            {
                Menu()->SetPlayerReady(clientId);
            }
            break;
        }
        case NetMessageType::PlayerStats: this->OnPlayerStats(record); break;
        // The record's sender is not looked at: another player's loss is just an occasion to check
        // the own team again.
        case NetMessageType::PlayerLost: this->CheckLost(); break;
        case NetMessageType::LobbySettings: this->OnLobbySettings(record); break;
        case NetMessageType::TowerHit: this->ApplyTowerDamage(record); break;
        case NetMessageType::ProjectileImpact: this->OnProjectileImpact(record); break;
        case NetMessageType::ObstacleHit: this->OnObstacleHit(record); break;
        case NetMessageType::PhaseDone: this->phaseDone = true; break;
        case NetMessageType::PlayerColor: this->OnPlayerColor(record); break;
        case NetMessageType::TowerMoved: this->OnTowerMoved(record); break;
        case NetMessageType::TowerShare: this->OnTowerShare(record); break;
        case NetMessageType::TeamAssignment: this->OnTeamAssignment(record); break;
        case NetMessageType::TowerOccupied: this->OnTowerOccupied(record); break;
        case NetMessageType::Winner: this->OnWinner(record); break;
        case NetMessageType::TowerState: this->OnTowerState(record); break;
        case NetMessageType::TornloberSpawned: this->OnTornloberSpawned(record); break;
        case NetMessageType::TornloberTarget: this->OnTornloberTarget(record); break;
        case NetMessageType::TornloberVisibility: this->OnTornloberVisibility(record); break;
        case NetMessageType::PunkNotice: TowerHud::Instance()->ShowPunkNotice(record); break;
        case NetMessageType::Chat:
            if (Menu())
            {
                Menu()->AddChatLine(record);
            }
            break;
        default:
            break;
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnPlayerJoined(const uint8_t* record)
{
    Tarnhold::GameState_Menu* menu = Menu();
    if (menu)
    {
        // The first join record that arrives while no id is known is taken as the own one, so the
        // host must send a client its own record before those of other players. The id has to be
        // stored before SendColor, as the colour belongs to it.
        if (-1 == this->ownClientId)
        {
            this->ownClientId = Read<NetMessageHeader>(record).clientId;
            menu->SendColor(0);
            menu->UpdateColorButtons();
        }
        menu->SendLobbySettings();
        menu->ApplyLobbySettings();
        if (HasLobbyFrame(Read<NetMessageHeader>(record).clientId))
        {
            menu->UpdatePlayerFrame(record);
        }
    }
    // Counted with or without a menu and frame, as OnClientDisconnected takes one off for every
    // record.
    this->playersInLobby++;
}

//------------------------------------------------------------------------------
void
GameClient::OnClientDisconnected(const uint8_t* record)
{
    this->playersInLobby--;
    this->CheckLost();
    int clientId = Read<NetMessageHeader>(record).clientId;
    // Menu() finds the menu's handler in other states too, so the current state is compared by
    // name to leave the lobby frames alone during a match.
    if ((CurrentStateName() == "GameState_Menu") && Menu() && HasLobbyFrame(clientId))
    {
        Menu()->ResetPlayerFrame(clientId);
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnShot(const uint8_t* record)
{
    Shot shot = Read<Shot>(record);
    Ptr<Game::Entity> entity = Properties::TowerProperty::SpawnShot(
        shot.header.clientId, shot.sequenceNumber, shot.ammoKind, shot.towerIndex, shot.teamIndex,
        vector3(shot.velocity[0], shot.velocity[1], shot.velocity[2]),
        vector3(shot.origin[0], shot.origin[1], shot.origin[2]), shot.shotParameter);
    // The own shot is known by its client id and kept so that FocusOwnProjectile can follow it.
    if (shot.header.clientId == this->ownClientId)
    {
        this->ownLastProjectile = entity;
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnPlayerStats(const uint8_t* record)
{
    PlayerStats row = Read<PlayerStats>(record);
    // rows the host pushes during the battle may miss the last hit: only answers fill the table
    if ((0 != row.answer) && (row.header.clientId >= 0) && (row.header.clientId <= PlayerStatsTable::MaxClientId))
    {
        this->statistics[row.header.clientId] = row;
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnLobbySettings(const uint8_t* record)
{
    LobbySettings settings = Read<LobbySettings>(record);
    // Settings out of range are refused as a whole before any value is taken over, so the stored
    // level index fits the level list and the loop below stays bounded.
    if ((settings.towersPerTeam < 0) || (settings.towersPerTeam > NetRecordCheck::MaxTowersPerTeam) ||
        (settings.levelIndex < 0) || (settings.levelIndex >= this->levelList.Size()))
    {
        return;
    }
    this->levelIndex = settings.levelIndex;
    this->towersPerTeam = settings.towersPerTeam;
    // Starts one slot per tower index, all marked empty: 3 towers per team give three NoTower
    // entries. New settings therefore also wipe positions noted before.
    this->towerPositions.Clear();
    for (int i = 0; i < settings.towersPerTeam; i++)
    {
        this->towerPositions.Append(NoTower);
    }
    this->deployTime = settings.deployTime;
    if (Menu())
    {
        Menu()->ApplyLobbySettings();
        // Players marked themselves ready for the old settings, so the marks go when new ones
        // arrive.
        Menu()->ClearReadyMarks();
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnPlayerColor(const uint8_t* record)
{
    PlayerColor color = Read<PlayerColor>(record);
    if (color.header.clientId == this->ownClientId)
    {
        // An index outside the colour table is stored as 0, so later look-ups by the own colour
        // stay inside it.
        this->ownColorIndex = ColorOrNone(color.color);
    }
    if (Menu() && HasLobbyFrame(color.header.clientId))
    {
        Menu()->UpdatePlayerFrame(record);
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnTowerShare(const uint8_t* record)
{
    TowerShare share = Read<TowerShare>(record);
    // The count is compared with the room left instead of adding first index and count, a sum that
    // large values could overflow. With 5 slots and a first index of 3, a count of 2 passes and 3
    // is refused. The slots come from the lobby settings, so those must arrive before the share.
    if ((share.firstTowerIndex < 0) || (share.numTowers < 0) ||
        (share.numTowers > this->towerPositions.Size() - share.firstTowerIndex))
    {
        return;
    }
    this->firstOwnTowerIndex = share.firstTowerIndex;
    this->ownTowerCount = share.numTowers;
}

//------------------------------------------------------------------------------
void
GameClient::OnTeamAssignment(const uint8_t* record)
{
    TeamAssignment assignment = Read<TeamAssignment>(record);
    // Until this record arrives the own team index is -1, and Dispatch treats the towers of team 0
    // and up as foreign.
    this->ownTeamIndex = assignment.teamIndex;
    this->ownTeamSize = assignment.teamSize;
    this->numTeams = assignment.numTeams;
}

//------------------------------------------------------------------------------
/**
    The host names a winner only when every other colour team has lost, so
    a foreign winner finds this client lost already; a host that says
    otherwise is warned about, and the match counts as lost here.
*/
void
GameClient::OnWinner(const uint8_t* record)
{
    // Compared by colour, not by client id, so every player of the winning colour sees a win.
    if (Read<Winner>(record).colorIndex == this->ownColorIndex)
    {
        this->won = true;
    }
    else if (!this->lost)
    {
        n_warning("We should already sent a lost message because we're not the winner.");
        this->lost = true;
    }
}

//------------------------------------------------------------------------------
Game::Entity*
GameClient::CreateTower(int teamIndex, int towerIndex, int colorIndex, const float* transform)
{
    Game::Entity* tower =
        Managers::FactoryManager::Instance()->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
    // Name and colour are set before the entity is attached, so whatever runs on attaching can
    // already read them. The name is what later records find the tower by.
    tower->SetString(Attr::Name, MakeTowerName(teamIndex, towerIndex));
    tower->SetInt(Attr::ColorID, ColorOrNone(colorIndex));
    Managers::EntityManager::Instance()->AttachEntity(tower);
    // Placed first and locked afterwards, the same order in which OnTowerMoved unlocks, moves and
    // locks again.
    SetTowerTransform(tower, ToMatrix(transform));
    SetPhysicsLocked(tower, true);
    return tower;
}

//------------------------------------------------------------------------------
void
GameClient::OnFriendlyTowerPlaced(const uint8_t* record)
{
    TowerPlaced placed = Read<TowerPlaced>(record);
    // Raised before the index is checked: the count decides in CheckLost whether the team is out,
    // while the range test protects just the position list. The tower is created either way.
    this->ownTeamTowerCount++;
    if ((placed.towerIndex >= 0) && (placed.towerIndex < this->towerPositions.Size()))
    {
        this->towerPositions[placed.towerIndex] = ToMatrix(placed.transform).GetPosition();
    }
    // The colour is the client's own, not the record's, so the own colour must be known by the
    // time towers are placed.
    this->CreateTower(this->ownTeamIndex, placed.towerIndex, this->ownColorIndex, placed.transform);
}

//------------------------------------------------------------------------------
void
GameClient::OnEnemyTowerPlaced(const uint8_t* record)
{
    TowerPlaced placed = Read<TowerPlaced>(record);
    this->CreateTower(placed.teamIndex, placed.towerIndex, placed.colorIndex, placed.transform);
}

//------------------------------------------------------------------------------
void
GameClient::OnTowerMoved(const uint8_t* record)
{
    TowerMoved moved = Read<TowerMoved>(record);
    Game::Entity* tower = FindEntityByName(MakeTowerName(moved.teamIndex, moved.towerIndex));
    if (0 == tower)
    {
        return;
    }
    matrix44 newTransform = ToMatrix(moved.transform);
    // Positions are kept for the own team only, so a foreign tower with the same index must not
    // overwrite a slot.
    if ((moved.teamIndex == this->ownTeamIndex) && (moved.towerIndex >= 0) &&
        (moved.towerIndex < this->towerPositions.Size()))
    {
        this->towerPositions[moved.towerIndex] = newTransform.GetPosition();
    }
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    // where the tower was and where it goes, when the effect bank has the effect
    for (const matrix44& at : { tower->GetTransform(), newTransform })
    {
        Ptr<VFX::Effect> teleport = vfx->CreateEffect("tower_teleport", at);
        if (teleport.isvalid())
        {
            vfx->AttachEffect(teleport);
        }
    }
    Ptr<VFX::SoundEffect> sound = VFX::SoundEffect::Create();
    sound->SetSoundName("Tower_Teleport");
    sound->SetEntity(tower);
    vfx->AttachEffect(sound);
    // The class was checked by InSwitchTowerState, which makes the cast below valid.
    if (InSwitchTowerState())
    {
        static_cast<Tarnhold::GameState_SwitchTower*>(Application::App::Instance()->GetCurrentStateHandler())
            ->MoveSelectionEffect(tower, newTransform);
    }
    SetVisible(tower, true);
    // A tower's physics entity is kept locked, so it is unlocked for the move and locked again at
    // the new place.
    SetPhysicsLocked(tower, false);
    SetTowerTransform(tower, newTransform);
    SetPhysicsLocked(tower, true);
    Ptr<Message::CameraOrbit> orbit = Message::CameraOrbit::Create();
    orbit->SetHorizontal(0.0f);
    orbit->SetVertical(0.0f);
    SendTo(tower, orbit);
}

//------------------------------------------------------------------------------
void
GameClient::OnTowerAim(const uint8_t* record)
{
    TowerAim aim = Read<TowerAim>(record);
    Game::Entity* tower = FindEntityByName(MakeTowerName(aim.teamIndex, aim.towerIndex));
    // The tower may be gone by the time the record is handled; such a record is skipped, as in the
    // other handlers that look a tower up.
    if (0 == tower)
    {
        return;
    }
    Properties::TowerProperty* prop =
        static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
    if (prop)
    {
        prop->SetTargetYaw(aim.targetYaw);
        prop->SetTargetPitch(aim.targetPitch);
    }
}

//------------------------------------------------------------------------------
void
GameClient::ApplyTowerDamage(const uint8_t* record)
{
    TowerHit hit = Read<TowerHit>(record);
    Game::Entity* tower = FindEntityByName(MakeTowerName(hit.teamIndex, hit.towerIndex));
    if (0 == tower)
    {
        return;
    }
    Properties::TowerProperty* prop =
        static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
    if (prop)
    {
        prop->TakeDamage((int8_t)(hit.damage & 0xff), hit.shooterId);
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnProjectileImpact(const uint8_t* record)
{
    ProjectileImpact impact = Read<ProjectileImpact>(record);
    // every entity with the id's column holds its default 0, the first shot's id: take the one that is a shot
    const Util::Array<Ptr<Game::Entity>> entities = Managers::EntityManager::Instance()->GetEntitiesByAttr(
        Attr::Attribute(Attr::ProjectileID, impact.projectileId), true, false);
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        Properties::ProjectilePhysicsProperty* prop = static_cast<Properties::ProjectilePhysicsProperty*>(
            entities[i]->FindProperty(Properties::ProjectilePhysicsProperty::RTTI));
        if (prop)
        {
            prop->Impact(vector3(impact.position[0], impact.position[1], impact.position[2]), 0 != impact.water);
            // One entity takes the impact, and the search ends there.
            return;
        }
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnObstacleHit(const uint8_t* record)
{
    ObstacleHit hit = Read<ObstacleHit>(record);
    Game::Entity* obstacle = Managers::EntityManager::Instance()->GetEntityByAttr(
        Attr::Attribute(Attr::UniqueObstacleID, hit.obstacleId), true, false);
    if (0 == obstacle)
    {
        return;
    }
    Properties::ObstacleProperty* prop =
        static_cast<Properties::ObstacleProperty*>(obstacle->FindProperty(Properties::ObstacleProperty::RTTI));
    if (prop)
    {
        prop->TakeDamage((int8_t)(hit.damage & 0xff));
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnTowerOccupied(const uint8_t* record)
{
    TowerOccupied occupied = Read<TowerOccupied>(record);
    if (occupied.towerIndex < 0)
    {
        return;
    }
    // The record carries no team that is looked at: the index is searched in the own team, and
    // when no such tower is left the Tornlober is still updated.
    Game::Entity* tower = this->FindTower(occupied.towerIndex);
    if (tower)
    {
        Ptr<Message::Occupied> msg = Message::Occupied::Create();
        msg->SetOccupied((uint8_t)occupied.occupied);
        SendTo(tower, msg);
    }
    Game::Entity* tornlober = FindEntityByName(MakeTornloberName(occupied.header.clientId));
    if (tornlober)
    {
        tornlober->SetBool(Attr::OccupyingTower, true);
        // While towers are being switched the Tornlobers stay in view. HideArrivedTornlobers later
        // hides those whose OccupyingTower flag was set here.
        if (CurrentStateName() != "GameState_SwitchTower")
        {
            SetVisible(tornlober, false);
        }
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnTowerState(const uint8_t* record)
{
    TowerState state = Read<TowerState>(record);
    // The own tower's values are held here already, so the client's own report is not applied back
    // onto it.
    if (state.header.clientId == this->ownClientId)
    {
        return;
    }
    Game::Entity* tower = FindEntityByName(MakeTowerName(state.teamIndex, state.towerIndex));
    if (0 == tower)
    {
        return;
    }
    // The camera values are taken for towers of the own team only, whereas the ammunition levels
    // below are taken for every team.
    if (state.teamIndex == this->ownTeamIndex)
    {
        const float* p = state.cameraPosition;
        const float* o = state.cameraOffset;
        const float* d = state.cameraLookatDirection;
        tower->SetVector3(Attr::TowerCameraPosition, vector3(p[0], p[1], p[2]));
        tower->SetVector3(Attr::TowerCameraOffset, vector3(o[0], o[1], o[2]));
        tower->SetVector3(Attr::TowerCameraLookatDirection, vector3(d[0], d[1], d[2]));
    }
    Ptr<Message::AmmoLevels> levels = Message::AmmoLevels::Create();
    for (int i = 0; i < Message::AmmoLevels::NumLevels; i++)
    {
        levels->SetLevel(i, state.ammoLevels[i]);
    }
    // With the query flag off, the message carries levels to take over instead of asking for them.
    levels->SetQuery(false);
    SendTo(tower, levels);
}

//------------------------------------------------------------------------------
void
GameClient::OnTornloberSpawned(const uint8_t* record)
{
    static const char* const Templates[] = { "Esmeralda", "Balthazar" };
    TornloberSpawned spawned = Read<TornloberSpawned>(record);
    nString name = MakeTornloberName(spawned.header.clientId);
    // One Tornlober per client: a second spawn record finds the name in use and is ignored. The
    // kind picks from the two templates, so anything but 0 or 1 must be refused before it is used
    // as an index.
    if ((0 != FindEntityByName(name)) || (spawned.kind < 0) || (spawned.kind > 1))
    {
        return;
    }
    Game::Entity* tornlober = Managers::FactoryManager::Instance()->CreateEntityByTemplate(
        "Tornlober", Templates[spawned.kind], Game::Entity::LivePool);
    tornlober->SetString(Attr::Name, name);
    tornlober->SetBool(Attr::CameraFocus, false);
    tornlober->SetBool(Attr::OccupyingTower, true);
    Managers::EntityManager::Instance()->AttachEntity(tornlober);
    // A new Tornlober starts out inside its tower, so it is shown only while towers are being
    // switched.
    if (!InSwitchTowerState())
    {
        SetVisible(tornlober, false);
    }
    Game::Entity* tower = this->FindTower(spawned.towerIndex);
    if (tower)
    {
        PlaceAtTower(tornlober, tower);
    }
    this->teamMateTornlobers.Append(tornlober);
    Ptr<VFX::TextEffect> effect = VFX::TextEffect::Create();
    effect->SetEntity(tornlober);
    // The name comes from another player, so it goes through PlainText::FromPeer before it is
    // shown.
    effect->SetText(Tarnhold::PlainText::FromPeer(FieldText(spawned.playerName)));
    effect->SetFontName("bunny");
    effect->SetColor(this->GetTeamColor(this->ownColorIndex));
    // Kept by client id so that RemoveAllEffects can find the effect again; an older entry of the
    // same client is replaced.
    this->nameEffects[spawned.header.clientId] = effect;
    VFX::VfxServer::Instance()->AttachEffect(effect);
}

//------------------------------------------------------------------------------
void
GameClient::OnTornloberTarget(const uint8_t* record)
{
    TornloberTarget target = Read<TornloberTarget>(record);
    Game::Entity* tornlober = FindEntityByName(MakeTornloberName(target.header.clientId));
    if (0 == tornlober)
    {
        return;
    }
    // Cleared as it sets off, so that HideArrivedTornlobers does not hide it on the way. Should
    // the target tower be gone, MoveTo gets a null target, which is a question and moves nothing.
    tornlober->SetBool(Attr::OccupyingTower, false);
    MoveTo(tornlober, this->FindTower(target.towerIndex));
    SetVisible(tornlober, true);
}

//------------------------------------------------------------------------------
void
GameClient::OnTornloberVisibility(const uint8_t* record)
{
    TornloberVisibility visibility = Read<TornloberVisibility>(record);
    Game::Entity* tornlober = FindEntityByName(MakeTornloberName(visibility.header.clientId));
    if (tornlober)
    {
        SetVisible(tornlober, 0 != visibility.visible);
    }
}

//------------------------------------------------------------------------------
void
GameClient::OnConnectionLost()
{
    Application::App* app = Application::App::Instance();
    // The state name is tested first, as there may be no current state to ask for its handler. The
    // page is changed only when the menu is the state now running.
    if (app->GetCurrentState().IsValid() && app->GetCurrentStateHandler()->IsA(Tarnhold::GameState_Menu::RTTI))
    {
        static_cast<Tarnhold::GameState_Menu*>(app->GetCurrentStateHandler())->ShowNewGamePage();
    }
    // The flag stays set until Reset or a new connection clears it. After the disconnect below,
    // ProcessMessages ignores further loss markers.
    this->connectionLost = true;
    this->connection->Disconnect();
}

//------------------------------------------------------------------------------
//  Match flags and course
//------------------------------------------------------------------------------
bool
GameClient::IsHosting() const
{
    return this->hosting;
}

void
GameClient::SetHosting(bool h)
{
    this->hosting = h;
}

void
GameClient::SetLevelBox(const bbox3& box)
{
    // From here on ProcessMessages measures the floats of incoming records against this box. The
    // server gets it only while the hosting flag is set, so a host must call SetHosting first.
    this->levelBox = box;
    if (this->hosting)
    {
        GameServer::Instance()->SetLevelBox(box);
    }
}

bool
GameClient::IsPhaseDone() const
{
    return this->phaseDone;
}

// A PhaseDone record sets the flag and nothing but this call or Reset takes it back, so clear it
// before waiting for the next phase or the old one is seen again.
void
GameClient::ClearPhaseDone()
{
    this->phaseDone = false;
}

bool
GameClient::IsLost() const
{
    return this->lost;
}

bool
GameClient::IsWon() const
{
    return this->won;
}

bool
GameClient::IsConnectionLost() const
{
    return this->connectionLost;
}

bool
GameClient::HasBattleStarted() const
{
    return this->battleStarted;
}

// The host stops taking new players before the count is stored, and the stored number then stays
// fixed while playersInLobby goes on falling as players leave.
void
GameClient::StartBattle()
{
    this->battleStarted = true;
    if (this->hosting)
    {
        GameServer::Instance()->StopAccepting();
    }
    this->playersAtBattleStart = this->playersInLobby;
}

void
GameClient::SendLost()
{
    // The flag makes the report go out once, although CheckLost can run again for each destroyed
    // tower, lost player or disconnect.
    if (this->lost)
    {
        return;
    }
    NetMessage::PlayerLost playerLost;
    this->Send(&playerLost);
    NetMessage::PhaseDone phaseDone;
    this->Send(&phaseDone);
    this->lost = true;
}

void
GameClient::CheckLost()
{
    // The tower count starts at 0 and grows as towers are placed, so without the first two
    // conditions a team would be lost before it had any. Once the battle runs, the last tower
    // gone, 1 to 0, triggers the report.
    if (this->battleStarted && (CurrentStateName() != "GameState_Deploy") && (this->ownTeamTowerCount <= 0))
    {
        this->SendLost();
    }
}

Util::Array<vector4>
GameClient::GetTeamColors() const
{
    return this->teamColors;
}

const vector4&
GameClient::GetTeamColor(int colorIndex) const
{
    // The index is limited first, so an unknown colour such as -1 gives entry 0 instead of reading
    // outside the table.
    return this->teamColors[ColorOrNone(colorIndex)];
}

nString
GameClient::GetLevelName() const
{
    // An index outside the list gives an empty name.
    if ((this->levelIndex < 0) || (this->levelIndex >= this->levelList.Size()))
    {
        return nString();
    }
    return this->levelList[this->levelIndex];
}

const Util::Array<nString>&
GameClient::GetLevelList() const
{
    return this->levelList;
}

void
GameClient::RequestStats()
{
    // Emptied before asking, so the table holds rows of the new answer only. The rows arrive one
    // record at a time, so GetPlayerStats returns a copy that may still lack players.
    this->statistics.Clear();
    StatsRequest request;
    this->Send(&request);
}

PlayerStatsTable
GameClient::GetPlayerStats() const
{
    return this->statistics;
}

void
GameClient::RemoveAllEffects()
{
    // Reset does not touch the name effects, so this call is what takes them away at the end of a
    // match. The map is cleared after the loop, as the loop still reads it.
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    for (const auto& [clientId, effect] : this->nameEffects)
    {
        if (effect.isvalid())
        {
            vfx->RemoveEffect(effect);
        }
    }
    this->nameEffects.clear();
}

//------------------------------------------------------------------------------
//  Match state
//------------------------------------------------------------------------------
int
GameClient::GetOwnClientId() const
{
    return this->ownClientId;
}

int
GameClient::GetOwnTeamIndex() const
{
    return this->ownTeamIndex;
}

int
GameClient::GetOwnColorIndex() const
{
    return this->ownColorIndex;
}

int
GameClient::GetOwnTeamSize() const
{
    return this->ownTeamSize;
}

int
GameClient::GetNumTeams() const
{
    return this->numTeams;
}

int
GameClient::GetPlayersInLobby() const
{
    return this->playersInLobby;
}

int
GameClient::GetPlayersAtBattleStart() const
{
    return this->playersAtBattleStart;
}

int
GameClient::GetOwnTeamTowerCount() const
{
    return this->ownTeamTowerCount;
}

int
GameClient::GetFirstOwnTowerIndex() const
{
    return this->firstOwnTowerIndex;
}

int
GameClient::GetOwnTowerCount() const
{
    return this->ownTowerCount;
}

int
GameClient::GetTowersPerTeam() const
{
    return this->towersPerTeam;
}

int
GameClient::GetLevelIndex() const
{
    return this->levelIndex;
}

double
GameClient::GetDeployTime() const
{
    return this->deployTime;
}

// Gives a reference into the client itself: writing to it changes the stored transform, and Reset
// leaves it as it is.
matrix44&
GameClient::GetFlyCamStartTransform()
{
    return this->flyCamStartTransform;
}

//------------------------------------------------------------------------------
//  Towers of the own team
//------------------------------------------------------------------------------
int
GameClient::TowerIndexFromName(const nString& name) const
{
    Util::Array<nString> parts;
    // With own team 1, the name "1:4" gives 4, "2:4" gives -1 for the foreign team, and
    // "Tornlober3" gives -1 because it has no second part.
    if ((2 != name.Tokenize(":", parts)) || (ToInt(parts[0]) != this->ownTeamIndex))
    {
        return -1;
    }
    return ToInt(parts[1]);
}

bool
GameClient::TowerExists(int index) const
{
    // Asks for the name alone; FindTower also demands the tower property.
    return 0 != FindEntityByName(MakeTowerName(this->ownTeamIndex, index));
}

Game::Entity*
GameClient::FindTower(int index) const
{
    Game::Entity* tower = FindEntityByName(MakeTowerName(this->ownTeamIndex, index));
    // A tower returned from here is sure to have the tower property, which lets NoOtherFreeTower
    // use it without another null check.
    if ((0 == tower) || (0 == tower->FindProperty(Properties::TowerProperty::RTTI)))
    {
        return nullptr;
    }
    return tower;
}

void
GameClient::SelectTower(int index)
{
    Game::Entity* tower = FindEntityByName(MakeTowerName(this->ownTeamIndex, index));
    // When the tower is gone, focus and current index both stay on the previous one.
    if (tower)
    {
        Managers::FocusManager::Instance()->SetFocusEntity(tower);
        this->currentTowerIndex = index;
    }
}

int
GameClient::GetCurrentTowerIndex() const
{
    return this->currentTowerIndex;
}

void
GameClient::SetCurrentTowerIndex(int index)
{
    this->currentTowerIndex = index;
}

// Index and entity of the current tower are stored apart: setting one does not change the other,
// so a caller that switches towers has to set both.
void
GameClient::SetCurrentTowerEntity(Game::Entity* entity)
{
    this->currentTowerEntity = entity;
}

Game::Entity*
GameClient::GetCurrentTowerEntity() const
{
    return this->currentTowerEntity.GetRaw();
}

void
GameClient::SetPendingTower(int index)
{
    this->pendingTowerIndex = index;
}

int
GameClient::GetPendingTower() const
{
    return this->pendingTowerIndex;
}

int
GameClient::TakePendingTower()
{
    // Hands the index out once: with 3 pending, the first call returns 3 and the next one -1.
    int index = this->pendingTowerIndex;
    this->pendingTowerIndex = -1;
    return index;
}

// The list itself is handed out, one slot per tower index with NoTower for an empty one. New lobby
// settings refill it, so do not hold on to an element across ProcessMessages.
Util::Array<vector3>&
GameClient::GetTowerPositions()
{
    return this->towerPositions;
}

bool
GameClient::NoOtherFreeTower() const
{
    // Towers that no longer exist are passed over and so do not count as free. With three towers,
    // the own one at 0, an occupied one at 1 and a destroyed one at 2, the result is true.
    for (int i = 0; i < this->towersPerTeam; i++)
    {
        Game::Entity* tower = this->FindTower(i);
        if (tower && (tower != this->currentTowerEntity.GetRaw()))
        {
            const Properties::TowerProperty* prop =
                static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
            if (!prop->IsOccupied())
            {
                return false;
            }
        }
    }
    return true;
}

void
GameClient::OnTowerDestroyed(const nString& towerName)
{
    int index = this->TowerIndexFromName(towerName);
    // A foreign tower's name gives -1 and changes no count. For an own tower the count must fall
    // before CheckLost below, or the loss of the last tower would go unnoticed.
    if (-1 != index)
    {
        this->ownTeamTowerCount--;
        Application::StateHandler* switchTower =
            Application::App::Instance()->FindStateHandler("GameState_SwitchTower");
        // The tower waiting to be switched to is the one destroyed, so the helper entities of the
        // switch state are removed. The handler is looked up by name, as another state may be
        // running.
        if ((index == this->pendingTowerIndex) && switchTower)
        {
            static_cast<Tarnhold::GameState_SwitchTower*>(switchTower)->RemoveHelperEntities(true);
        }
    }
    this->CheckLost();
}

void
GameClient::ClearTowerPosition(const nString& towerName)
{
    int index = this->TowerIndexFromName(towerName);
    if ((index >= 0) && (index < this->towerPositions.Size()))
    {
        // The slot is marked empty instead of being removed, which keeps the other towers at their
        // own index.
        this->towerPositions[index] = NoTower;
    }
}

void
GameClient::SendTowerPlacements()
{
    // One player reports for the whole team, the one whose share begins at tower 0. With shares 0
    // to 2 and 3 to 5, the first player sends all six towers and the second none, so no tower is
    // reported twice.
    if (0 != this->firstOwnTowerIndex)
    {
        return;
    }
    // Runs over the team's tower count, not the own share, and skips indices without a tower.
    for (int i = 0; i < this->ownTeamTowerCount; i++)
    {
        Game::Entity* tower = FindEntityByName(MakeTowerName(this->ownTeamIndex, i));
        if (tower)
        {
            TowerPlaced placed;
            placed.header.clientId = this->ownClientId;
            placed.teamIndex = this->ownTeamIndex;
            std::memcpy(placed.transform, &tower->GetTransform().m[0][0], sizeof(placed.transform));
            placed.towerIndex = (int8_t)i;
            placed.colorIndex = (int8_t)this->ownColorIndex;
            this->Send(&placed);
        }
    }
}

//------------------------------------------------------------------------------
//  Teleport timer
//------------------------------------------------------------------------------
void
GameClient::RestartTeleportTimer()
{
    this->teleportStartTime = this->clock();
}

bool
GameClient::IsTeleportTimeUp() const
{
    // The full time must be exceeded: after exactly 8.0 seconds this is still false.
    return (this->clock() - this->teleportStartTime) > this->teleportLength;
}

void
GameClient::UpdateTeleportTimer()
{
    // Once the match is decided or the connection is gone, the display stays as it was last drawn.
    if (this->connectionLost || this->won || this->lost)
    {
        return;
    }
    TowerHud* hud = TowerHud::Instance();
    // Share of the waiting time passed: 4 of 8 seconds give 0.5. After 10 seconds it is 1.25,
    // which turns the glow on and is cut to 1 for the display.
    float fraction = (float)((this->clock() - this->teleportStartTime) / this->teleportLength);
    if (fraction > 1.0f)
    {
        if (!hud->IsTeleportGlowVisible())
        {
            hud->SetTeleportGlowVisible(true);
        }
        fraction = 1.0f;
    }
    else if (hud->IsTeleportGlowVisible())
    {
        hud->SetTeleportGlowVisible(false);
    }
    hud->SetTeleportProgress(fraction);
}

//------------------------------------------------------------------------------
//  The own Tornlober
//------------------------------------------------------------------------------
void
GameClient::SendTornloberTo(Game::Entity* tower)
{
    // The first call, or one after the Tornlober was taken out of the world, makes a new one
    // instead of moving it. The move order has to come before the record is filled, because the
    // tower index is read back from the Tornlober's own target.
    if (this->ownTornlober.isvalid() && this->ownTornlober->IsActive())
    {
        MoveTo(this->ownTornlober, tower);
        TornloberTarget target;
        target.header.clientId = this->ownClientId;
        target.teamIndex = (int8_t)this->ownTeamIndex;
        target.towerIndex = (int8_t)this->GetTornloberTowerIndex();
        this->Send(&target);
    }
    else
    {
        this->SpawnTornlober("Esmeralda", tower);
    }
}

void
GameClient::SpawnTornlober(const nString& templateName, Game::Entity* tower)
{
    this->ownTornlober =
        Managers::FactoryManager::Instance()->CreateEntityByTemplate("Tornlober", templateName, Game::Entity::LivePool);
    this->ownTornlober->SetBool(Attr::CameraFocus, false);
    Managers::EntityManager::Instance()->AttachEntity(this->ownTornlober);
    // Placing also gives the Tornlober its target, which GetTornloberTowerIndex needs for the
    // record below. It needs an existing tower.
    PlaceAtTower(this->ownTornlober, tower);
    SetVisible(this->ownTornlober, false);
    TornloberSpawned spawned;
    spawned.header.clientId = this->ownClientId;
    // Kind 0 stands for "Esmeralda" in OnTornloberSpawned, the template that SendTornloberTo
    // passes.
    spawned.kind = 0;
    spawned.teamIndex = (int8_t)this->ownTeamIndex;
    spawned.towerIndex = (int8_t)this->GetTornloberTowerIndex();
    this->Send(&spawned);
}

int
GameClient::GetTornloberTowerIndex() const
{
    // The index comes from the target's name, so a target called "1:4" gives 4. Without a
    // Tornlober, without a target or with a name of one part the result is -1.
    Game::Entity* target = this->AskTornloberTarget();
    if (0 == target)
    {
        return -1;
    }
    Util::Array<nString> parts;
    if (target->GetString(Attr::Name).Tokenize(":", parts) < 2)
    {
        return -1;
    }
    return ToInt(parts[1]);
}

bool
GameClient::IsTornloberAway() const
{
    Game::Entity* target = this->AskTornloberTarget();
    // Also the way out when there is no Tornlober, so the own one is sure to exist below.
    if (0 == target)
    {
        return true;
    }
    vector3 at = this->ownTornlober->GetTransform().GetPosition();
    vector3 goal = target->GetTransform().GetPosition();
    // Height is left out of the comparison. A Tornlober 0.05 off in x and z counts as being there,
    // yet it is still away if the target tower is occupied.
    bool samePlace = (std::fabs(at.x - goal.x) < 0.1f) && (std::fabs(at.z - goal.z) < 0.1f);
    const Properties::TowerProperty* prop =
        static_cast<Properties::TowerProperty*>(target->FindProperty(Properties::TowerProperty::RTTI));
    bool free = (0 == prop) || !prop->IsOccupied();
    return !(samePlace && free);
}

bool
GameClient::OwnTornloberHasArrived() const
{
    return this->ownTornlober.isvalid() && this->ownTornlober->GetBool(Attr::HasArrived);
}

void
GameClient::FocusOwnTornlober()
{
    if (this->ownTornlober.isvalid())
    {
        Managers::FocusManager::Instance()->SetFocusEntity(this->ownTornlober);
    }
}

const Ptr<Game::Entity>&
GameClient::GetOwnTornlober() const
{
    return this->ownTornlober;
}

void
GameClient::SetOwnTornloberVisible(bool visible)
{
    if (this->ownTornlober.isvalid())
    {
        SetVisible(this->ownTornlober, visible);
    }
}

// Shows the team's Tornlobers whatever they are doing; HideArrivedTornlobers is the counterpart
// that hides those at a tower.
void
GameClient::ShowAllTornlobers()
{
    this->SetOwnTornloberVisible(true);
    for (int i = 0; i < this->teamMateTornlobers.Size(); i++)
    {
        SetVisible(this->teamMateTornlobers[i], true);
    }
}

void
GameClient::HideArrivedTornlobers()
{
    // The own Tornlober is judged by its arrival flag, the others by OccupyingTower, the flag that
    // the host's records keep up to date for them.
    if (this->OwnTornloberHasArrived())
    {
        SetVisible(this->ownTornlober, false);
    }
    for (int i = 0; i < this->teamMateTornlobers.Size(); i++)
    {
        if (this->teamMateTornlobers[i]->GetBool(Attr::OccupyingTower))
        {
            SetVisible(this->teamMateTornlobers[i], false);
        }
    }
}

Game::Entity*
GameClient::AskTornloberTarget() const
{
    if (!this->ownTornlober.isvalid())
    {
        return nullptr;
    }
    // A null target makes the message a question, so asking does not change where the Tornlober is
    // going.
    return MoveTo(this->ownTornlober, nullptr)->GetTarget();
}

void
GameClient::PlaceAtTower(Game::Entity* tornlober, Game::Entity* tower)
{
    matrix44 transform = tower->GetTransform();
    // Moved by the tower's own offset for Tornlobers. The order that follows names the same tower,
    // so the Tornlober has it as its target from the start.
    transform.Translate(tower->GetVector3(Attr::TornloberOffset));
    Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
    update->SetTransform(transform);
    SendTo(tornlober, update);
    MoveTo(tornlober, tower);
}

//------------------------------------------------------------------------------
//  Own projectile
//------------------------------------------------------------------------------
void
GameClient::FocusOwnProjectile()
{
    // A shot that has ended is no longer active and takes no focus. The current tower's id is
    // written to the shot before the focus moves, as the entity to look at when the shot is done.
    if (this->ownLastProjectile.isvalid() && this->ownLastProjectile->IsActive())
    {
        if (this->currentTowerEntity.isvalid())
        {
            this->ownLastProjectile->SetInt(Attr::IdOfEntityToFocusWhenDone,
                                            (int)this->currentTowerEntity->GetUniqueId());
        }
        Managers::FocusManager::Instance()->SetFocusEntity(this->ownLastProjectile);
    }
}

const Ptr<Game::Entity>&
GameClient::GetOwnLastProjectile() const
{
    return this->ownLastProjectile;
}

//------------------------------------------------------------------------------
//  Look-ups
//------------------------------------------------------------------------------
Game::Entity*
GameClient::FindEntityByName(const nString& name)
{
    return Managers::EntityManager::Instance()->GetEntityByAttr(Attr::Attribute(Attr::Name, name), true, false);
}

nString
GameClient::MakeTowerName(int teamIndex, int towerIndex)
{
    nString name;
    // Team and tower joined by a colon, so team 1 and tower 4 make "1:4"; TowerIndexFromName and
    // GetTornloberTowerIndex take this form apart again and must change with it.
    name.Format("%d:%d", teamIndex, towerIndex);
    return name;
}

nString
GameClient::MakeTornloberName(int clientId)
{
    nString name;
    name.Format("Tornlober%d", clientId);
    return name;
}

Tarnhold::GameState_Menu*
GameClient::Menu()
{
    // Looked up by name whatever state is running, so a result does not mean that the menu is on
    // screen. Callers test it before use.
    return static_cast<Tarnhold::GameState_Menu*>(Application::App::Instance()->FindStateHandler("GameState_Menu"));
}

bool
GameClient::InSwitchTowerState()
{
    Application::App* app = Application::App::Instance();
    // The state name is tested before the handler is touched. Comparing by class makes the cast in
    // OnTowerMoved valid.
    return app->GetCurrentState().IsValid() &&
           app->GetCurrentStateHandler()->IsA(Tarnhold::GameState_SwitchTower::RTTI);
}

nString
GameClient::CurrentStateName()
{
    return Application::App::Instance()->GetCurrentState();
}

bool
GameClient::HasLobbyFrame(int clientId)
{
    // Frames run from 0 to NumColors - 1, unlike colour indices, which include NumColors. Clients
    // with other ids take part without a frame.
    return (clientId >= 0) && (clientId < NumColors);
}

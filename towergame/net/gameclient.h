#pragma once
//------------------------------------------------------------------------------
//  GameClient
//
//  Every player's side of a match, the host's included. The receive thread
//  only queues the records it gets (or a connection-lost sentinel); once a
//  frame the main thread drains what was queued when the drain began and
//  turns each record into towers, shots, hits, Tornlobers and lobby updates.
//  The game states, the HUD and the tower properties read the match state
//  and call the operations below on the main thread. The battle-started
//  flag is also read by the match server's threads, so it is atomic.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "net/clientsocket.h"
#include "net/netlistener.h"
#include "net/playerstatstable.h"
#include "util/array.h"
#include "util/nstring.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class NetConnection;

namespace Game
{
class Entity;
}

namespace Tarnhold
{
class GameState_Menu;
}

namespace VFX
{
class TextEffect;
}

class GameClient : public NetListener
{
public:
    /// seconds of the engine's time
    typedef double (*Clock)();
    /// what the queue holds of the host's answer to a join
    enum HostAnswer
    {
        NoAnswer,        // neither lobby settings nor the end of the connection yet
        SettingsArrived, // the host's lobby settings are queued
        AnswerFailed,    // the connection ended first, or more records came first than a lobby's set-up has
    };

    /// the instance, constructed on first use
    static GameClient* Instance();
    /// leaves the match, without the reset
    ~GameClient() override;

    /// forget the match; the name effects stay
    void Reset();
    /// connect to the match host; true when connected
    bool Connect(const char* address, int port);
    /// start connecting to the match host without waiting; false when it failed at once
    bool BeginConnect(const char* address, int port);
    /// look at the connect begun without waiting: pending, connected (the connection runs) or failed
    ClientSocket::State PollConnect();
    /// milliseconds a connect begun may take before it fails
    void SetConnectTimeout(int milliseconds);
    /// look through the queued records, without handling them, for the host's answer to a join
    HostAnswer PeekHostAnswer();
    /// frame and send a record's size bytes; nothing when not connected
    void Send(const void* record);
    /// the receive thread's entry: queue a record, or the sentinel for a null range
    void ReceiveFromServer(const uint8_t* bytes, int length) override;
    /// handle the records queued when the call began
    void ProcessMessages();
    /// tell the host, disconnect, shut the match server down when hosting, reset
    void LeaveMatch();
    /// read the time from another clock
    void SetClock(Clock clock);

    /// true when this client started the match server
    bool IsHosting() const;
    /// note whether this client started the match server
    void SetHosting(bool hosting);
    /// the box of the level played, against which positions in records are checked (the host's too)
    void SetLevelBox(const bbox3& box);
    /// true once a PhaseDone arrived, until cleared
    bool IsPhaseDone() const;
    /// clear the phase flag
    void ClearPhaseDone();
    /// true once this client sent its lost records
    bool IsLost() const;
    /// true when this client's colour won
    bool IsWon() const;
    /// true when the connection to the host broke
    bool IsConnectionLost() const;
    /// true once the battle began
    bool HasBattleStarted() const;
    /// the battle begins; on the host the match server stops accepting players
    void StartBattle();
    /// send PlayerLost and PhaseDone, once per match
    void SendLost();
    /// send the lost records when the battle runs, outside the deploy state, without own towers
    void CheckLost();

    /// a copy of the team colour table
    Util::Array<vector4> GetTeamColors() const;
    /// the colour of a colour index; indices outside the table give colour 0
    const vector4& GetTeamColor(int colorIndex) const;
    /// the level list's entry at the level index, empty outside the list
    nString GetLevelName() const;
    /// the names of the match's levels, indexed by level index
    const Util::Array<nString>& GetLevelList() const;
    /// forget the statistics held and ask the host for the score table
    void RequestStats();
    /// a copy of the statistics that answered the last request
    PlayerStatsTable GetPlayerStats() const;
    /// remove the name effects from the effects server
    void RemoveAllEffects();

    /// the own client id, -1 until known
    int GetOwnClientId() const;
    /// the own team index, -1 until known
    int GetOwnTeamIndex() const;
    /// the own colour index, -1 until known
    int GetOwnColorIndex() const;
    /// players in the own team
    int GetOwnTeamSize() const;
    /// number of teams of the match
    int GetNumTeams() const;
    /// players in the lobby
    int GetPlayersInLobby() const;
    /// players in the lobby when the battle began
    int GetPlayersAtBattleStart() const;
    /// towers of the own team that exist
    int GetOwnTeamTowerCount() const;
    /// the first tower index this player places
    int GetFirstOwnTowerIndex() const;
    /// the number of towers this player places
    int GetOwnTowerCount() const;
    /// towers per team from the lobby settings
    int GetTowersPerTeam() const;
    /// the level index from the lobby settings
    int GetLevelIndex() const;
    /// the deploy time in seconds from the lobby settings, -1 before
    double GetDeployTime() const;
    /// the fly camera's start transform
    matrix44& GetFlyCamStartTransform();

    /// the tower index of an own tower's name, else -1
    int TowerIndexFromName(const nString& name) const;
    /// true when the own tower of an index exists
    bool TowerExists(int index) const;
    /// the own tower of an index when it has a tower property, else null
    Game::Entity* FindTower(int index) const;
    /// give the own tower of an index the focus and make it current
    void SelectTower(int index);
    /// the current tower index, -1 when none
    int GetCurrentTowerIndex() const;
    /// set the current tower index
    void SetCurrentTowerIndex(int index);
    /// set the tower entity the player controls
    void SetCurrentTowerEntity(Game::Entity* entity);
    /// the tower entity the player controls, or null
    Game::Entity* GetCurrentTowerEntity() const;
    /// set the tower index being placed or teleported
    void SetPendingTower(int index);
    /// the pending tower index, -1 when none
    int GetPendingTower() const;
    /// the pending tower index, which becomes -1
    int TakePendingTower();
    /// the own team's tower positions; (1000, 1000, 1000) where no tower stands
    Util::Array<vector3>& GetTowerPositions();
    /// true unless another own tower exists that is free
    bool NoOtherFreeTower() const;
    /// a tower was destroyed
    void OnTowerDestroyed(const nString& towerName);
    /// an own tower's position entry becomes empty
    void ClearTowerPosition(const nString& towerName);
    /// announce the own team's towers to the other teams (first share only)
    void SendTowerPlacements();

    /// start the wait between two teleports
    void RestartTeleportTimer();
    /// true when the wait is over
    bool IsTeleportTimeUp() const;
    /// show the wait's progress on the HUD
    void UpdateTeleportTimer();

    /// send the own Tornlober to a tower, spawning it first when needed
    void SendTornloberTo(Game::Entity* tower);
    /// create the own Tornlober of a template at a tower
    void SpawnTornlober(const nString& templateName, Game::Entity* tower);
    /// the tower index of the own Tornlober's target, -1 without one
    int GetTornloberTowerIndex() const;
    /// true unless the own Tornlober stands at its free target
    bool IsTornloberAway() const;
    /// the own Tornlober's HasArrived
    bool OwnTornloberHasArrived() const;
    /// give the own Tornlober the focus
    void FocusOwnTornlober();
    /// the own Tornlober, or empty
    const Ptr<Game::Entity>& GetOwnTornlober() const;
    /// show or hide the own Tornlober
    void SetOwnTornloberVisible(bool visible);
    /// show the own and every team mate's Tornlober
    void ShowAllTornlobers();
    /// hide the arrived own Tornlober and the team mates' Tornlobers on towers
    void HideArrivedTornlobers();

    /// follow the own last shot with the camera, back to the current tower
    void FocusOwnProjectile();
    /// the entity of the own last shot, or empty
    const Ptr<Game::Entity>& GetOwnLastProjectile() const;

private:
    /// one queued delivery: a record, or the connection-lost sentinel
    struct Incoming
    {
        std::vector<uint8_t> bytes;
        bool connectionLost = false;
    };

    /// colour table, name font, levels, reset
    GameClient();
    /// create the name effects' font "bunny" when a graphics server runs
    void CreateNameFont();

    /// forget the queued deliveries
    void DropIncoming();
    /// handle one well-formed record by type
    void Dispatch(const uint8_t* record);
    /// a player joined the lobby
    void OnPlayerJoined(const uint8_t* record);
    /// a player left
    void OnClientDisconnected(const uint8_t* record);
    /// a shot was fired
    void OnShot(const uint8_t* record);
    /// a player's statistics row
    void OnPlayerStats(const uint8_t* record);
    /// the host's lobby settings
    void OnLobbySettings(const uint8_t* record);
    /// a player's colour
    void OnPlayerColor(const uint8_t* record);
    /// the own share of the team's towers
    void OnTowerShare(const uint8_t* record);
    /// the own team
    void OnTeamAssignment(const uint8_t* record);
    /// the winning colour
    void OnWinner(const uint8_t* record);
    /// a tower of the own team was placed
    void OnFriendlyTowerPlaced(const uint8_t* record);
    /// a tower of another team was placed
    void OnEnemyTowerPlaced(const uint8_t* record);
    /// a tower teleported
    void OnTowerMoved(const uint8_t* record);
    /// a tower's aim
    void OnTowerAim(const uint8_t* record);
    /// a tower was hit
    void ApplyTowerDamage(const uint8_t* record);
    /// a projectile ended
    void OnProjectileImpact(const uint8_t* record);
    /// an obstacle was hit
    void OnObstacleHit(const uint8_t* record);
    /// a Tornlober occupies or leaves a tower
    void OnTowerOccupied(const uint8_t* record);
    /// a tower's camera and ammunition
    void OnTowerState(const uint8_t* record);
    /// a team mate's Tornlober appeared
    void OnTornloberSpawned(const uint8_t* record);
    /// a team mate's Tornlober walks
    void OnTornloberTarget(const uint8_t* record);
    /// a team mate's Tornlober is shown or hidden
    void OnTornloberVisibility(const uint8_t* record);
    /// the host went away
    void OnConnectionLost();

    /// a tower entity of a template, named, coloured, attached, placed and locked
    Game::Entity* CreateTower(int teamIndex, int towerIndex, int colorIndex, const float* transform);
    /// the live entity of a name, or null
    static Game::Entity* FindEntityByName(const nString& name);
    /// the name of a tower
    static nString MakeTowerName(int teamIndex, int towerIndex);
    /// the name of a team mate's Tornlober
    static nString MakeTornloberName(int clientId);
    /// the own Tornlober's current target, or null
    Game::Entity* AskTornloberTarget() const;
    /// place an entity at a tower plus its TornloberOffset and send it there
    static void PlaceAtTower(Game::Entity* tornlober, Game::Entity* tower);
    /// the lobby state, null when there is none
    static Tarnhold::GameState_Menu* Menu();
    /// true when the current state's handler is the switch-tower state or derived from it
    static bool InSwitchTowerState();
    /// the current state's name, empty when there is none
    static nString CurrentStateName();
    /// true for a client id that has a lobby frame
    static bool HasLobbyFrame(int clientId);

    Util::Array<vector4> teamColors;
    Ptr<Game::Entity> ownTornlober;
    std::map<int, Ptr<VFX::TextEffect>> nameEffects;
    double deployTime;
    int ownTeamIndex;
    int ownColorIndex;
    int ownTeamSize;
    int ownClientId;
    int playersInLobby;
    int numTeams;
    int currentTowerIndex;
    int ownTeamTowerCount;
    int firstOwnTowerIndex;
    int ownTowerCount;
    int pendingTowerIndex;
    Util::Array<vector3> towerPositions;
    double teleportStartTime;
    double teleportLength;
    int levelIndex;
    Util::Array<nString> levelList;
    bbox3 levelBox;
    int towersPerTeam;
    PlayerStatsTable statistics;
    matrix44 flyCamStartTransform;
    Util::Array<Ptr<Game::Entity>> teamMateTornlobers;
    std::unique_ptr<NetConnection> connection;
    std::unique_ptr<ClientSocket> pendingSocket;
    int connectTimeoutMs;
    std::mutex incomingLock;
    std::deque<Incoming> incoming;
    std::deque<Incoming> draining;
    Ptr<Game::Entity> ownLastProjectile;
    Ptr<Game::Entity> currentTowerEntity;
    int playersAtBattleStart;
    Clock clock;
    bool hosting;
    bool phaseDone;
    bool lost;
    bool won;
    bool connectionLost;
    std::atomic<bool> battleStarted;
};

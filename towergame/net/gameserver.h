#pragma once
//------------------------------------------------------------------------------
//  GameServer
//
//  The host side of a match. It knows the connected players, their names,
//  colours and teams, the towers per team, who is ready (in the lobby) or
//  done (in the deploy phase), and the score table. Every record it gets is
//  stamped with the sender's client id, checked, and routed, answered or
//  turned into records of its own. It runs inside the deliveries of its
//  NetHost, under the host's semaphore; its main-thread operations take
//  the same semaphore.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"
#include "net/duplicatefilter.h"
#include "net/netlistener.h"
#include "net/netmessages.h"
#include "net/playerstatstable.h"
#include "net/recordlogthrottle.h"
#include "net/shellledger.h"
#include "net/towerledger.h"
#include "util/array.h"
#include "util/nstring.h"

#include <map>
#include <memory>
#include <set>

class NetHost;

class GameServer : public NetListener
{
public:
    /// seconds of a steady clock
    typedef double (*Clock)();

    /// the TCP port of the match
    static const int MatchPort = 32677;

    /// the instance, constructed on first use
    static GameServer* Instance();
    /// shuts the match down
    ~GameServer() override;

    /// start hosting on a port (0: any free port) and a bind address (empty: any); false when the port cannot be used
    bool StartHost(int port = MatchPort, const char* bindAddress = "");
    /// push the statistics, disconnect everybody and forget the match
    void Shutdown();
    /// accept no more players, then push the statistics
    void StopAccepting();
    /// the box of the level played, against which positions in records are checked
    void SetLevelBox(const bbox3& box);
    /// one more tower lost for every player of a team
    void CountTowerLost(int teamIndex);
    /// one more tower destroyed for the attacker, unless the tower was of its own team
    void CountTowerDestroyed(int attackerId, int teamIndex);
    /// the network side, null when not hosting
    NetHost* GetHost() const;
    /// read the time of the de-duplication from another clock
    void SetClock(Clock clock);

    /// a record from a player
    void ReceiveFromClient(uint8_t* record, int size, int clientId) override;
    /// a player connected or disconnected
    void ClientLost(const NetMessageHeader& record) override;

private:
    /// nothing hosted
    GameServer();

    /// take the host's semaphore for a main-thread call; false when no match is hosted
    bool Enter();
    /// give the semaphore back
    void Leave();
    /// the record handlers by type
    void Dispatch(uint8_t* record, int size, int clientId);

    /// a new player's id joins the connected players
    void OnClientConnected(int clientId);
    /// a player left
    void OnClientDisconnected(const NetMessageHeader& record);
    /// a player announced its own departure
    void OnLeaveNotice(int clientId);
    /// a player named itself
    void OnPlayerJoined(uint8_t* record, int clientId);
    /// a player is ready in the lobby
    void OnPlayerReady(uint8_t* record, int clientId);
    /// the host's lobby settings
    void OnLobbySettings(uint8_t* record, int clientId);
    /// a player stepped its colour
    void OnPlayerColor(uint8_t* record, int clientId);
    /// a player fired: stamped and passed on; an explosive shell counts as fired
    void OnShot(uint8_t* record, int clientId);
    /// a player placed a tower, which its team is shown while deploying and the other teams in the battle
    void OnTowerPlaced(uint8_t* record);
    /// a tower was hit: passed on once; a hit of another team's tower by an explosive shell counts for its shooter
    void OnTowerHit(uint8_t* record);
    /// a projectile ended
    void OnProjectileImpact(uint8_t* record);
    /// an obstacle was hit
    void OnObstacleHit(uint8_t* record);
    /// a player lost a tower: a report of its own team's tower, while the team has one standing, naming a
    /// player of the match as the killer, counts and is told to everybody; any other is refused
    void OnTowerDestroyed(uint8_t* record, int size, int victimId);
    /// a player is done with a phase
    void OnPhaseDone(uint8_t* record, int clientId);
    /// a player has no tower left
    void OnPlayerLost(int clientId);
    /// a player's Tornlober appeared
    void OnTornloberSpawned(uint8_t* record, int clientId);
    /// a chat line
    void OnChat(uint8_t* record, int clientId);
    /// true when a record's fields, floats and teams pass the checks of a lying peer
    bool IsAcceptable(const uint8_t* record, int clientId) const;
    /// write a record nobody handles to the session log, a few a second per player; drop a player that floods
    void LogUnknownRecord(const uint8_t* record, int size);
    /// the same for a record whose fields were refused
    void LogRefusedRecord(const uint8_t* record, int size);
    /// write a record under a title through its sender's log throttle; drop its sender when it floods
    void LogUnheardRecord(const char* title, const uint8_t* record, int size);
    /// write how many of a departed player's unknown or refused records were not logged, and forget its throttle
    void EndRecordLog(int clientId);

    /// to every connected player but the one in the record's client id
    void RelayToOthers(const void* record);
    /// to every connected player
    void SendToEveryone(const void* record);
    /// to every connected player of the sender's team
    void RelayToTeam(const void* record);
    /// to the sender's team mates
    void RelayToTeamMates(const void* record);
    /// to every connection
    void Broadcast(const void* record);
    /// to one player
    void SendTo(const void* record, int clientId);

    /// step a player's colour up or down, to one nobody else has when unique
    void PickColor(int clientId, bool up, bool unique);
    /// true when another connected player has the colour
    bool IsColorTaken(int colorIndex, int clientId) const;
    /// the only colour whose team still has players, else -1
    int FindWinningTeam() const;
    /// announce the winning colour and mark its players' rows
    void DeclareWinner(int colorIndex);
    /// start the match when every player is ready
    void CheckAllReady();
    /// end the phase when every player of the match is done
    void CheckAllDone(uint8_t* lastRecord);
    /// true when every player counted for the current phase is in the ready list
    bool IsEveryPlayerReady() const;
    /// number the teams by colour and tell every player its team
    void AssignTeams();
    /// divide each team's towers among its players
    void ShareTowers();
    /// a row per connected player
    void InitStats();
    /// every row of the score table to one player, marked as the answer to its request or not
    void SendStatsTo(int clientId, bool answer);
    /// every row of the score table to every player
    void SendStatsToAll();

    /// a player's colour, 0 when none
    int ColorOf(int clientId) const;
    /// a player's team, -1 when none
    int TeamOf(int clientId) const;
    /// a player's name, empty when unknown
    nString NameOf(int clientId) const;
    /// true for a connected player that has a team in the match
    bool IsMatchPlayer(int clientId) const;
    /// true between the start of the match and the battle
    bool IsDeploying() const;

    PlayerStatsTable statistics;
    Util::Array<int> readyList;
    std::set<int> connectedPlayers;
    std::map<int, int> colors;
    std::map<int, int> teams;
    std::map<int, nString> names;
    std::set<int> colorTeams[NetMessage::NumColors + 1];
    int towersPerTeam;
    int numTeams;
    DuplicateFilter towerHits;
    DuplicateFilter projectileImpacts;
    DuplicateFilter obstacleHits;
    /// the towers each team placed while deploying and the losses it reported
    TowerLedger towerLedger;
    /// the explosive shells that may still count a hit
    ShellLedger shellLedger;
    std::map<int, RecordLogThrottle> logThrottles;
    int nextSequenceNumber;
    bool matchStarted;
    bool battle;
    /// the host is going down: departures then decide nothing
    bool closing;
    bbox3 levelBox;
    std::unique_ptr<NetHost> host;
    Clock clock;
};

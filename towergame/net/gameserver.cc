//------------------------------------------------------------------------------
//  net/gameserver.cc
//------------------------------------------------------------------------------
#include "net/gameserver.h"
#include "logwriter.h"
#include "net/gameclient.h"
#include "net/nethost.h"
#include "net/netprint.h"
#include "net/netrecordcheck.h"

#include <chrono>
#include <cstring>

using namespace NetMessage;

namespace
{
/// the client id of the hosting player's own match client
const int HostClientId = 0;

/// seconds of the steady clock
double
SteadySeconds()
{
    // The steady clock does not jump when the system time is changed, so the difference of two
    // readings is a true duration. A single reading says nothing about the time of day.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// write a name into a text field of fieldSize bytes, cut so that its terminator fits
void
CopyName(char* field, int fieldSize, const nString& name)
{
    // The last byte is kept for the terminator: with a field of 16 bytes a name of 20 characters
    // is cut to 15, and one of 5 is copied whole. Bytes behind the terminator keep what they held.
    int length = name.Length() < fieldSize - 1 ? name.Length() : fieldSize - 1;
    std::memcpy(field, name.Get(), (size_t)length);
    field[length] = 0;
}

/// the text of a field up to its terminator or its end, cut to a player name's length
nString
ReadName(const char* field, int fieldSize)
{
    nString name;
    // The search for the terminator ends at the field's size, so a field filled to its last byte
    // is not read beyond its end.
    int length = (int)strnlen(field, (size_t)fieldSize);
    name.Set(field, length < MaxNameLength ? length : MaxNameLength);
    return name;
}
} // namespace

//------------------------------------------------------------------------------
GameServer*
GameServer::Instance()
{
    // Constructed on the first call and destroyed at program exit, where the destructor still
    // shuts down a running host.
    static GameServer instance;
    return &instance;
}

//------------------------------------------------------------------------------
GameServer::GameServer() :
    towersPerTeam(0),
    numTeams(0),
    nextSequenceNumber(0),
    matchStarted(false),
    battle(false),
    closing(false),
    levelBox(NetRecordCheck::CurrentLevelBox()),
    clock(SteadySeconds)
{
    // the server reads the client while it shuts down at exit, so the client must outlive it
    GameClient::Instance();
}

//------------------------------------------------------------------------------
GameServer::~GameServer()
{
    this->Shutdown();
}

//------------------------------------------------------------------------------
bool
GameServer::StartHost(int port, const char* bindAddress)
{
    // A running host is left as it is; Shutdown() has to come before another start.
    if (this->host)
    {
        return false;
    }
    this->host.reset(new NetHost(port, this, bindAddress));
    if (!this->host->IsListening())
    {
        // Dropping the host again makes the server count as not running: Enter() then gives false,
        // sends do nothing and a later StartHost() may try once more.
        this->host.reset();
        NetPrint::Printf("GameServer::StartHost(): cannot listen on port %d!\n", port);
        return false;
    }
    return true;
}

//------------------------------------------------------------------------------
void
GameServer::Shutdown()
{
    // Makes a repeated call do nothing, as when the destructor runs after an explicit Shutdown().
    if (!this->host)
    {
        return;
    }
    // The last statistics must go out while there are still connections to carry them. The closing
    // flag is set under the same semaphore, so departures handled while the host stops see it and
    // name no winner.
    if (this->host->GrabSemaphore())
    {
        this->SendStatsToAll();
        this->statistics.Clear();
        this->closing = true;
        this->host->ReleaseSemaphore();
    }
    // the host's threads take the semaphore on their way out
    this->host->Stop();
    // The host is released only after Stop() has returned, and the closing flag falls only then
    // too. The match state below is cleared without the semaphore, which went with the host.
    this->host.reset();
    this->closing = false;
    this->connectedPlayers.clear();
    this->readyList.Clear();
    this->names.clear();
    this->colors.clear();
    this->teams.clear();
    // The sets are emptied but stay in place, because colour indices from 0 to NumColors address
    // them directly.
    for (std::set<int>& team : this->colorTeams)
    {
        team.clear();
    }
    this->towerHits.Clear();
    this->projectileImpacts.Clear();
    this->obstacleHits.Clear();
    this->towerLedger.Clear();
    this->shellLedger.Clear();
    this->logThrottles.clear();
    this->towersPerTeam = 0;
    this->numTeams = 0;
    // Shots are numbered from 0 again in the next match. That is why the lists and the ledger that
    // go by projectile id are emptied in the same pass: old entries would otherwise meet new shots
    // with the same numbers.
    this->nextSequenceNumber = 0;
    this->matchStarted = false;
    this->battle = false;
}

//------------------------------------------------------------------------------
void
GameServer::StopAccepting()
{
    if (!this->host)
    {
        return;
    }
    // without the semaphore: a connection being accepted needs it
    this->host->StopAccepting();
    // By now no more players are accepted, even if the semaphore cannot be had; in that case only
    // the statistics are not sent.
    if (this->Enter())
    {
        this->SendStatsToAll();
        this->Leave();
    }
}

//------------------------------------------------------------------------------
void
GameServer::SetLevelBox(const bbox3& box)
{
    // Without a host Enter() gives false and the box is set without the semaphore. Leave() may
    // then not be called, since it uses the host without a check.
    bool entered = this->Enter();
    this->levelBox = box;
    if (entered)
    {
        this->Leave();
    }
}

//------------------------------------------------------------------------------
void
GameServer::CountTowerLost(int teamIndex)
{
    // The loss is charged to each player entered for the team, not just to the one who placed the
    // tower. Entries in the team table outlast a departure, so a player who left is charged as
    // well.
    bool entered = this->Enter();
    for (const auto& [clientId, team] : this->teams)
    {
        if (team == teamIndex)
        {
            this->statistics.CountTowerLost(clientId);
        }
    }
    if (entered)
    {
        this->Leave();
    }
}

//------------------------------------------------------------------------------
void
GameServer::CountTowerDestroyed(int attackerId, int teamIndex)
{
    bool entered = this->Enter();
    // Destroying a tower of the attacker's own team earns no count.
    if (this->TeamOf(attackerId) != teamIndex)
    {
        this->statistics.CountTowerDestroyed(attackerId);
    }
    if (entered)
    {
        this->Leave();
    }
}

//------------------------------------------------------------------------------
NetHost*
GameServer::GetHost() const
{
    // The server keeps ownership. The pointer is null while nothing is hosted and goes stale with
    // Shutdown().
    return this->host.get();
}

//------------------------------------------------------------------------------
void
GameServer::SetClock(Clock c)
{
    // The duplicate checks for hits and the log throttles take their times from this clock.
    // Changing it during a match makes them compare readings of two different clocks.
    this->clock = c;
}

//------------------------------------------------------------------------------
void
GameServer::ReceiveFromClient(uint8_t* record, int size, int clientId)
{
    // a player that left is heard no more, whatever its connection still carries
    if (this->connectedPlayers.count(clientId) == 0)
    {
        return;
    }
    // The id of the connection replaces whatever id the sender wrote. Relays, team lookups and the
    // log throttles take the sender from the header, so this must happen before any of them sees
    // the record.
    NetMessageHeader header = Read<NetMessageHeader>(record);
    header.clientId = clientId;
    Write(record, header);
    // The type has to be in range before the checks below and Dispatch() choose by it.
    if ((header.type < 0) || (header.type >= NetMessageType::NumTypes))
    {
        this->LogUnknownRecord(record, size);
        return;
    }
    // Handlers use fields such as team and tower indices without checking them again, so a record
    // must pass here before it is dispatched.
    if (!this->IsAcceptable(record, clientId))
    {
        this->LogRefusedRecord(record, size);
        return;
    }
    this->Dispatch(record, size, clientId);
}

//------------------------------------------------------------------------------
void
GameServer::ClientLost(const NetMessageHeader& record)
{
    // a departure counts once: the player's own notice or the host's, whichever comes first
    if ((record.type == NetMessageType::ClientDisconnected) && (this->connectedPlayers.count(record.clientId) == 0))
    {
        return;
    }
    // In the lobby any arrival or departure makes everyone get ready anew. While deploying, only
    // the leaver's own entry goes: with 0 and 2 done, the departure of 2 leaves 0 done. The list
    // is adjusted before the handlers below, because a departure checks it to see whether the
    // phase is complete.
    if (this->IsDeploying())
    {
        // the players done with the deploy phase stay done
        IndexT index = this->readyList.FindIndex(record.clientId);
        if ((record.type == NetMessageType::ClientDisconnected) && (index != InvalidIndex))
        {
            this->readyList.EraseIndex(index);
        }
    }
    else
    {
        this->readyList.Clear();
    }
    if (record.type == NetMessageType::ClientConnected)
    {
        this->OnClientConnected(record.clientId);
    }
    else if (record.type == NetMessageType::ClientDisconnected)
    {
        this->OnClientDisconnected(record);
    }
}

//------------------------------------------------------------------------------
bool
GameServer::Enter()
{
    // True means that the semaphore is held and Leave() must follow. False means there is no host
    // or the semaphore was not granted, and Leave() must not be called.
    return this->host && this->host->GrabSemaphore();
}

//------------------------------------------------------------------------------
void
GameServer::Leave()
{
    this->host->ReleaseSemaphore();
}

//------------------------------------------------------------------------------
void
GameServer::Dispatch(uint8_t* record, int size, int clientId)
{
    // Handlers get the receive buffer itself, so they can correct fields in place and then pass
    // the same record on.
    switch (Read<NetMessageHeader>(record).type)
    {
        case NetMessageType::PlayerJoined: this->OnPlayerJoined(record, clientId); break;
        // only the host's network layer announces connections
        case NetMessageType::ClientConnected: break;
        case NetMessageType::ClientDisconnected: this->OnLeaveNotice(clientId); break;
        case NetMessageType::Shot: this->OnShot(record, clientId); break;
        case NetMessageType::TowerPlaced: this->OnTowerPlaced(record); break;
        case NetMessageType::PlayerReady: this->OnPlayerReady(record, clientId); break;
        case NetMessageType::PlayerLost: this->OnPlayerLost(clientId); break;
        case NetMessageType::LobbySettings: this->OnLobbySettings(record, clientId); break;
        case NetMessageType::TowerHit: this->OnTowerHit(record); break;
        case NetMessageType::ProjectileImpact: this->OnProjectileImpact(record); break;
        case NetMessageType::ObstacleHit: this->OnObstacleHit(record); break;
        case NetMessageType::TowerDestroyed: this->OnTowerDestroyed(record, size, clientId); break;
        case NetMessageType::PhaseDone: this->OnPhaseDone(record, clientId); break;
        case NetMessageType::PlayerColor: this->OnPlayerColor(record, clientId); break;
        // The sender gets its own move back too, unlike with the relays that leave the sender out.
        case NetMessageType::TowerMoved: this->SendToEveryone(record); break;
        // The server makes these records itself, so one that comes from a client is logged and
        // goes no further.
        case NetMessageType::TowerShare:
        case NetMessageType::TeamAssignment:
        case NetMessageType::Winner:
        case NetMessageType::PunkNotice: this->LogUnknownRecord(record, size); break;
        case NetMessageType::TowerOccupied: this->RelayToTeam(record); break;
        case NetMessageType::TornloberSpawned: this->OnTornloberSpawned(record, clientId); break;
        case NetMessageType::TornloberTarget:
        case NetMessageType::TornloberVisibility: this->RelayToTeamMates(record); break;
        // The answer mark tells these rows from the ones the server sends unasked through
        // SendStatsToAll().
        case NetMessageType::StatsRequest: this->SendStatsTo(clientId, true); break;
        case NetMessageType::Chat: this->OnChat(record, clientId); break;
        // Types without a case of their own are passed unchanged to every connected player but the
        // sender.
        default: this->RelayToOthers(record); break;
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnClientConnected(int clientId)
{
    // From here on the client's records are heard. Until it joins and a match starts it has no
    // name and no team, which the lookups report as an empty name and -1.
    this->connectedPlayers.insert(clientId);
}

//------------------------------------------------------------------------------
void
GameServer::OnClientDisconnected(const NetMessageHeader& record)
{
    int clientId = record.clientId;
    if (GameClient::Instance()->HasBattleStarted())
    {
        // The leaver must be out of its colour's set before a winner is sought, or it would keep
        // its side alive. With player 1 alone in colour 3 and player 2 alone in colour 5, the
        // departure of 1 leaves only colour 5, which wins.
        this->colorTeams[this->ColorOf(clientId)].erase(clientId);
        // the match goes down with the hosting player: its departure is nobody's win
        const bool hostGone = (HostClientId == clientId) || (0 == this->connectedPlayers.count(HostClientId));
        int winner = (this->closing || hostGone) ? -1 : this->FindWinningTeam();
        if (winner >= 0)
        {
            this->DeclareWinner(winner);
        }
    }
    else
    {
        // Before the battle the name is forgotten at once. During the battle it stays, so that the
        // leaver's statistics row can still be sent with a name.
        this->names.erase(clientId);
    }
    // The player is taken out before the relay and the check below, so nothing is sent to it and
    // nobody waits for it. Its colour is erased later, because the lookup in colorTeams above
    // still needs it.
    this->connectedPlayers.erase(clientId);
    this->EndRecordLog(clientId);
    this->RelayToOthers(&record);
    this->colors.erase(clientId);
    if (this->IsDeploying())
    {
        // The leaver may have been the last one the others waited for. Null says that there is no
        // PhaseDone record to pass on, so CheckAllDone() makes one.
        this->CheckAllDone(nullptr);
    }
    else
    {
        this->CheckAllReady();
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnLeaveNotice(int clientId)
{
    // whatever the record says, it announces its sender's own departure, as a header alone
    ClientDisconnected notice;
    notice.header.clientId = clientId;
    // Handling the departure first takes the player out of connectedPlayers. When the host then
    // reports the same departure after Disconnect(), ClientLost() finds the id gone and returns.
    this->ClientLost(notice.header);
    if (this->host)
    {
        this->host->Disconnect(clientId);
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnPlayerJoined(uint8_t* record, int clientId)
{
    // a player joins once
    if (this->names.count(clientId) > 0)
    {
        return;
    }
    PlayerJoined joined = Read<PlayerJoined>(record);
    // The name is relayed as text, so it gets a terminator whatever the sender put into the last
    // byte.
    joined.name[MaxNameLength] = 0;
    Write(record, joined);
    // A player without a colour starts at 0 and steps upward to the first one free: with 1 and 2
    // taken it gets 3.
    this->PickColor(clientId, true, true);
    this->Broadcast(record);
    // The newcomer missed the earlier announcements, so each player already named is sent to it as
    // a join followed by a colour.
    for (const auto& [playerId, name] : this->names)
    {
        if (playerId == clientId)
        {
            continue;
        }
        PlayerJoined earlier;
        earlier.header.clientId = playerId;
        CopyName(earlier.name, sizeof(earlier.name), name);
        this->SendTo(&earlier, clientId);
        PlayerColor color;
        color.header.clientId = playerId;
        color.color = this->ColorOf(playerId);
        this->SendTo(&color, clientId);
    }
    // The entry marks the client as joined, which is what turns away a second join.
    this->names[clientId] = ReadName(joined.name, sizeof(joined.name));
}

//------------------------------------------------------------------------------
void
GameServer::OnPlayerReady(uint8_t* record, int clientId)
{
    // Once the match runs, the list holds who is done with the phase, and a late ready record must
    // not add to it.
    if (this->matchStarted)
    {
        return;
    }
    if (InvalidIndex == this->readyList.FindIndex(clientId))
    {
        this->readyList.Append(clientId);
    }
    // The ready record goes out before the check, so clients get it ahead of the team, tower and
    // start records that the check may send.
    this->Broadcast(record);
    this->CheckAllReady();
}

//------------------------------------------------------------------------------
void
GameServer::OnLobbySettings(uint8_t* record, int clientId)
{
    // Only the hosting player may change the settings, and only before the start, because the
    // tower shares are dealt from them when the match begins.
    if ((clientId != 0) || this->matchStarted)
    {
        return;
    }
    this->towersPerTeam = Read<LobbySettings>(record).towersPerTeam;
    // Players agreed to the old settings, so they have to get ready again.
    this->readyList.Clear();
    this->Broadcast(record);
}

//------------------------------------------------------------------------------
void
GameServer::OnPlayerColor(uint8_t* record, int clientId)
{
    // once the match runs, colours stay and the done list too; the colour is only announced
    PlayerColor color = Read<PlayerColor>(record);
    if (!this->matchStarted)
    {
        // In a request the field is a direction: above 0 steps up, below 0 steps down, and 0 keeps
        // the colour. Taken colours are allowed here, since players of the same colour form a
        // team. In the record sent out the field holds the resulting colour index.
        if (color.color != 0)
        {
            this->PickColor(clientId, color.color >= 0, false);
        }
        this->readyList.Clear();
    }
    color.color = this->ColorOf(clientId);
    Write(record, color);
    this->Broadcast(record);
}

//------------------------------------------------------------------------------
void
GameServer::OnShot(uint8_t* record, int clientId)
{
    Shot shot = Read<Shot>(record);
    // The server numbers all shots in one sequence and overwrites the sender's value. Hits later
    // refer to a shot by this number as their projectile id.
    shot.sequenceNumber = this->nextSequenceNumber++;
    if (shot.ammoKind == 0)
    {
        this->statistics.CountFired(clientId);
        // Noted under shooter and number, so that OnTowerHit() can match a hit to a shot that was
        // really counted as fired.
        this->shellLedger.NoteFired(clientId, shot.sequenceNumber);
    }
    Write(record, shot);
    this->Broadcast(record);
}

//------------------------------------------------------------------------------
void
GameServer::OnTowerPlaced(uint8_t* record)
{
    TowerPlaced placed = Read<TowerPlaced>(record);
    const int teamIndex = placed.teamIndex;
    // towers are placed while deploying; in the battle a placement only shows a tower to the other teams again
    if (this->IsDeploying())
    {
        this->towerLedger.NotePlaced(teamIndex, placed.towerIndex);
    }
    for (int playerId : this->connectedPlayers)
    {
        // While deploying, only the tower's own team learns of it; in the battle only the others
        // do. Players without a team have -1 and so belong to the others.
        int team = this->TeamOf(playerId);
        if (this->battle ? (team != teamIndex) : (team == teamIndex))
        {
            this->SendTo(record, playerId);
        }
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnTowerHit(uint8_t* record)
{
    TowerHit hit = Read<TowerHit>(record);
    // A report that Note() turns down stops here, so it is neither relayed nor counted.
    if (!this->towerHits.Note(hit.projectileId, this->clock()))
    {
        return;
    }
    this->SendStatsToAll();
    this->Broadcast(record);
    // smoke and flak do damage too, but only explosive shells count as fired, and so as hits
    if ((hit.teamIndex != this->TeamOf(hit.shooterId)) && ((int8_t)(hit.damage & 0xFF) != 0) &&
        this->shellLedger.TakeHit(hit.shooterId, hit.projectileId))
    {
        // Reached only for a hit on another team with a low damage byte other than 0. The ledger
        // is asked last, so a hit on the own team or one without damage does not use up the
        // shell's entry.
        this->statistics.CountHit(hit.shooterId);
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnProjectileImpact(uint8_t* record)
{
    // Impacts, tower hits and obstacle hits each have a list of their own, so one projectile can
    // pass once as each kind.
    if (this->projectileImpacts.Note(Read<ProjectileImpact>(record).projectileId, this->clock()))
    {
        this->Broadcast(record);
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnObstacleHit(uint8_t* record)
{
    if (this->obstacleHits.Note(Read<ObstacleHit>(record).projectileId, this->clock()))
    {
        this->Broadcast(record);
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnTowerDestroyed(uint8_t* record, int size, int victimId)
{
    // the record's team is the sender's own (IsAcceptable)
    TowerDestroyed destroyed = Read<TowerDestroyed>(record);
    const int killerId = destroyed.killerId;
    // The killer must be a connected player of this match. The ledger is asked only after that, so
    // a report with an unfit killer does not use up one of the team's towers noted while
    // deploying.
    if (!this->IsMatchPlayer(killerId) || !this->towerLedger.TakeLoss(destroyed.teamIndex))
    {
        this->LogRefusedRecord(record, size);
        return;
    }
    // A loss to the own side counts against the killer alone; the victim's count changes only when
    // another team did it.
    if (this->TeamOf(killerId) == destroyed.teamIndex)
    {
        this->statistics.CountTeamPunk(killerId);
    }
    else
    {
        this->statistics.CountDidPunk(killerId);
        this->statistics.CountWasPunked(victimId);
    }
    // The record itself is not passed on. The notice takes names and colours from the server's own
    // tables and only the position from the sender.
    PunkNotice notice;
    notice.killerColor = this->ColorOf(killerId);
    CopyName(notice.killerName, sizeof(notice.killerName), this->NameOf(killerId));
    notice.victimColor = this->ColorOf(victimId);
    CopyName(notice.victimName, sizeof(notice.victimName), this->NameOf(victimId));
    std::memcpy(notice.position, destroyed.position, sizeof(notice.position));
    this->RelayToOthers(&notice);
}

//------------------------------------------------------------------------------
void
GameServer::OnPhaseDone(uint8_t* record, int clientId)
{
    if (!this->matchStarted)
    {
        return;
    }
    // An id stands in the list at most once, which lets ClientLost() remove a player by erasing a
    // single entry.
    if (InvalidIndex == this->readyList.FindIndex(clientId))
    {
        this->readyList.Append(clientId);
    }
    // If this player was the last one, its record is the one sent to everybody as the sign that
    // the phase is over.
    this->CheckAllDone(record);
}

//------------------------------------------------------------------------------
void
GameServer::OnPlayerLost(int clientId)
{
    // The loser leaves only its colour's set. It stays connected and keeps its team, so it goes on
    // getting the team's records.
    this->colorTeams[this->ColorOf(clientId)].erase(clientId);
    int winner = this->FindWinningTeam();
    if (winner >= 0)
    {
        this->DeclareWinner(winner);
    }
}

//------------------------------------------------------------------------------
void
GameServer::OnTornloberSpawned(uint8_t* record, int clientId)
{
    TornloberSpawned spawned = Read<TornloberSpawned>(record);
    // The name comes from the server's table, not from the sender, so a Tornlober appears under
    // the name its player joined with.
    CopyName(spawned.playerName, sizeof(spawned.playerName), this->NameOf(clientId));
    Write(record, spawned);
    this->RelayToTeamMates(record);
}

//------------------------------------------------------------------------------
void
GameServer::OnChat(uint8_t* record, int clientId)
{
    Chat chat = Read<Chat>(record);
    CopyName(chat.name, sizeof(chat.name), this->NameOf(clientId));
    // With -1 the sender asks for its own colour; other values are kept as sent.
    if (chat.colorIndex == -1)
    {
        chat.colorIndex = (int8_t)this->ColorOf(clientId);
    }
    chat.text[sizeof(chat.text) - 1] = 0;
    Write(record, chat);
    this->Broadcast(record);
}

//------------------------------------------------------------------------------
bool
GameServer::IsAcceptable(const uint8_t* record, int clientId) const
{
    // The limits follow the state of the match: the towers per team are 0 until the lobby settings
    // arrive, and the number of teams is 0 until teams are assigned.
    int numLevels = GameClient::Instance()->GetLevelList().Size();
    return NetRecordCheck::HasValidFields(record, this->towersPerTeam, numLevels) &&
           NetRecordCheck::HasValidFloats(record, this->levelBox) &&
           NetRecordCheck::HasValidTeams(record, HostClientId == clientId, this->TeamOf(clientId), this->numTeams);
}

//------------------------------------------------------------------------------
void
GameServer::LogUnknownRecord(const uint8_t* record, int size)
{
    this->LogUnheardRecord("Message", record, size);
}

//------------------------------------------------------------------------------
void
GameServer::LogRefusedRecord(const uint8_t* record, int size)
{
    this->LogUnheardRecord("Refused message", record, size);
}

//------------------------------------------------------------------------------
void
GameServer::LogUnheardRecord(const char* title, const uint8_t* record, int size)
{
    NetMessageHeader header = Read<NetMessageHeader>(record);
    // The throttle is kept per sender and made on its first unheard record. ReceiveFromClient()
    // has already put the true id into the header.
    RecordLogThrottle& throttle = this->logThrottles[header.clientId];
    if (throttle.Note(this->clock()))
    {
        nString message;
        message.Format("\n %s with type: %d and length %d received from client with id %d:\n", title, header.type,
                       header.size, header.clientId);
        // The text ends at the first zero byte or at the record's size, so nothing behind the
        // record is read.
        message.AppendRange((const char*)record, (int)strnlen((const char*)record, (size_t)size));
        LogWriter::Instance()->Write(message);
    }
    // Asked even when the throttle kept the message out of the log, since those records count as
    // well. The reference is not used after Disconnect(), because handling the departure erases
    // the throttle.
    if (throttle.IsFlooding() && this->host)
    {
        this->host->Disconnect(header.clientId);
    }
}

//------------------------------------------------------------------------------
void
GameServer::EndRecordLog(int clientId)
{
    auto it = this->logThrottles.find(clientId);
    if (it == this->logThrottles.end())
    {
        return;
    }
    // Records that were held back are reported as one total when the client goes; without any,
    // nothing is written.
    if (it->second.GetSuppressed() > 0)
    {
        nString message;
        message.Format("\n %d more unknown or refused messages from client with id %d were not written%s\n",
                       it->second.GetSuppressed(), clientId, it->second.IsFlooding() ? "; it was dropped for them" : "");
        LogWriter::Instance()->Write(message);
    }
    // Erased last, because the message above still reads from it. A later client with the same id
    // starts with a fresh throttle.
    this->logThrottles.erase(it);
}

//------------------------------------------------------------------------------
void
GameServer::RelayToOthers(const void* record)
{
    int senderId = Read<NetMessageHeader>((const uint8_t*)record).clientId;
    for (int playerId : this->connectedPlayers)
    {
        if (playerId != senderId)
        {
            this->SendTo(record, playerId);
        }
    }
}

//------------------------------------------------------------------------------
void
GameServer::SendToEveryone(const void* record)
{
    // Goes by connectedPlayers, so a player whose departure was handled gets nothing more.
    // Broadcast() leaves the choice of receivers to the host.
    for (int playerId : this->connectedPlayers)
    {
        this->SendTo(record, playerId);
    }
}

//------------------------------------------------------------------------------
void
GameServer::RelayToTeam(const void* record)
{
    int team = this->TeamOf(Read<NetMessageHeader>((const uint8_t*)record).clientId);
    for (int playerId : this->connectedPlayers)
    {
        // Players without a team all have -1 and would match each other, so a sender without a
        // team reaches nobody.
        if ((team >= 0) && (this->TeamOf(playerId) == team))
        {
            this->SendTo(record, playerId);
        }
    }
}

//------------------------------------------------------------------------------
void
GameServer::RelayToTeamMates(const void* record)
{
    int senderId = Read<NetMessageHeader>((const uint8_t*)record).clientId;
    int team = this->TeamOf(senderId);
    for (int playerId : this->connectedPlayers)
    {
        if ((team >= 0) && (playerId != senderId) && (this->TeamOf(playerId) == team))
        {
            this->SendTo(record, playerId);
        }
    }
}

//------------------------------------------------------------------------------
void
GameServer::Broadcast(const void* record)
{
    if (this->host)
    {
        this->host->Broadcast(record);
    }
}

//------------------------------------------------------------------------------
void
GameServer::SendTo(const void* record, int clientId)
{
    if (this->host)
    {
        this->host->SendTo(record, clientId);
    }
}

//------------------------------------------------------------------------------
void
GameServer::PickColor(int clientId, bool up, bool unique)
{
    int color = this->ColorOf(clientId);
    // with at most NumColors players a free colour turns up within one round
    for (int step = 0; step < NumColors; step++)
    {
        // Both directions wrap within 1 to NumColors: up from NumColors comes 1, down from 1 comes
        // NumColors. Colour 0 stands for no choice yet and is never picked.
        if (up)
        {
            color = (color < NumColors) ? color + 1 : 1;
        }
        else
        {
            color = (color >= 2) ? color - 1 : NumColors;
        }
        // Stored at each step, but a colour tried here does not block the player itself, as
        // IsColorTaken() leaves it out. Without the demand for a unique colour the first step is
        // final.
        this->colors[clientId] = color;
        if (!unique || !this->IsColorTaken(color, clientId))
        {
            return;
        }
    }
}

//------------------------------------------------------------------------------
bool
GameServer::IsColorTaken(int colorIndex, int clientId) const
{
    for (int playerId : this->connectedPlayers)
    {
        if ((playerId != clientId) && (this->ColorOf(playerId) == colorIndex))
        {
            return true;
        }
    }
    return false;
}

//------------------------------------------------------------------------------
int
GameServer::FindWinningTeam() const
{
    int winner = -1;
    for (int color = 0; color <= NumColors; color++)
    {
        // The result is a colour index, not a team index. It is -1 both when no colour has players
        // left and when two or more have. Index 0 is looked at too, for players who never got a
        // colour.
        if (!this->colorTeams[color].empty())
        {
            if (winner >= 0)
            {
                return -1;
            }
            winner = color;
        }
    }
    return winner;
}

//------------------------------------------------------------------------------
void
GameServer::DeclareWinner(int colorIndex)
{
    Winner winner;
    winner.colorIndex = colorIndex;
    this->Broadcast(&winner);
    // Only players still in the set are marked; those of the same colour who lost earlier were
    // taken out of it.
    for (int playerId : this->colorTeams[colorIndex])
    {
        this->statistics.SetWinner(playerId);
    }
}

//------------------------------------------------------------------------------
void
GameServer::CheckAllReady()
{
    if (!this->IsEveryPlayerReady())
    {
        return;
    }
    // The order matters: the shares are dealt from the colour sets that AssignTeams() fills, and
    // the old statistics must go before the new rows are entered. The PhaseDone comes last, so
    // clients know their team and towers when the phase begins.
    this->AssignTeams();
    this->statistics.Clear();
    this->towerLedger.Clear();
    this->shellLedger.Clear();
    this->InitStats();
    this->ShareTowers();
    PhaseDone start;
    this->Broadcast(&start);
    // From now on the list collects who is done deploying, so it has to start empty.
    this->readyList.Clear();
    this->matchStarted = true;
}

//------------------------------------------------------------------------------
void
GameServer::CheckAllDone(uint8_t* lastRecord)
{
    if (!this->IsEveryPlayerReady())
    {
        return;
    }
    if (lastRecord)
    {
        this->Broadcast(lastRecord);
    }
    else
    {
        PhaseDone done;
        this->Broadcast(&done);
    }
    // Ends the deploy phase: new placements are no longer noted in the tower ledger and are shown
    // to the other teams.
    this->battle = true;
    this->readyList.Clear();
}

//------------------------------------------------------------------------------
bool
GameServer::IsEveryPlayerReady() const
{
    // once the match runs, players who joined late take no part in it
    int numPlayers = 0;
    for (int playerId : this->connectedPlayers)
    {
        if (this->matchStarted && (this->TeamOf(playerId) < 0))
        {
            continue;
        }
        if (InvalidIndex == this->readyList.FindIndex(playerId))
        {
            return false;
        }
        numPlayers++;
    }
    // With nobody to wait for, the loop finds no one missing; the count keeps an empty server from
    // moving on to the next phase.
    return numPlayers > 0;
}

//------------------------------------------------------------------------------
void
GameServer::AssignTeams()
{
    this->teams.clear();
    for (std::set<int>& team : this->colorTeams)
    {
        team.clear();
    }
    this->numTeams = 0;
    // Everyone is sorted into colours first, because each assignment carries the final team size
    // and number of teams.
    for (int playerId : this->connectedPlayers)
    {
        std::set<int>& team = this->colorTeams[this->ColorOf(playerId)];
        this->numTeams += team.empty() ? 1 : 0;
        team.insert(playerId);
    }
    int teamIndex = 0;
    for (const std::set<int>& team : this->colorTeams)
    {
        if (team.empty())
        {
            continue;
        }
        // Team indices run without gaps in the order of colours. With players 0 and 2 in colour 3
        // and player 1 in colour 5, players 0 and 2 become team 0 of size 2, and player 1 becomes
        // team 1 of size 1.
        for (int playerId : team)
        {
            this->teams[playerId] = teamIndex;
            TeamAssignment assignment;
            assignment.teamIndex = (int8_t)teamIndex;
            assignment.teamSize = (int8_t)team.size();
            assignment.numTeams = (int8_t)this->numTeams;
            this->SendTo(&assignment, playerId);
        }
        teamIndex++;
    }
}

//------------------------------------------------------------------------------
void
GameServer::ShareTowers()
{
    for (const std::set<int>& team : this->colorTeams)
    {
        int remaining = this->towersPerTeam;
        int nextIndex = 0;
        int playersLeft = (int)team.size();
        for (int playerId : team)
        {
            // Dividing what remains by the players left hands out every tower exactly once. Seven
            // towers for three players give 2, 2 and 3, starting at 0, 2 and 4. Two towers for
            // three give 0, 1 and 1, so a share can be empty. An empty set never reaches the
            // division.
            int share = (playersLeft == 1) ? remaining : remaining / playersLeft;
            TowerShare towerShare;
            towerShare.header.clientId = playerId;
            towerShare.firstTowerIndex = nextIndex;
            towerShare.numTowers = share;
            this->SendTo(&towerShare, playerId);
            nextIndex += share;
            remaining -= share;
            playersLeft--;
        }
    }
}

//------------------------------------------------------------------------------
void
GameServer::InitStats()
{
    for (int playerId : this->connectedPlayers)
    {
        this->statistics.SetPlayer(playerId, this->ColorOf(playerId));
    }
}

//------------------------------------------------------------------------------
void
GameServer::SendStatsTo(int clientId, bool answer)
{
    for (const auto& [playerId, stats] : this->statistics.GetRows())
    {
        // names go into copies of the rows
        PlayerStats row = stats;
        row.answer = answer ? 1 : 0;
        // The rows are kept without names; the name is looked up anew for each send.
        CopyName(row.name, sizeof(row.name), this->NameOf(playerId));
        this->SendTo(&row, clientId);
    }
}

//------------------------------------------------------------------------------
void
GameServer::SendStatsToAll()
{
    // Everyone gets every row, so four players with four rows make sixteen records.
    for (int playerId : this->connectedPlayers)
    {
        this->SendStatsTo(playerId, false);
    }
}

//------------------------------------------------------------------------------
int
GameServer::ColorOf(int clientId) const
{
    auto it = this->colors.find(clientId);
    // A client without an entry has colour 0, which is still a valid index into colorTeams.
    return (it == this->colors.end()) ? 0 : it->second;
}

//------------------------------------------------------------------------------
int
GameServer::TeamOf(int clientId) const
{
    auto it = this->teams.find(clientId);
    // No team index is negative, so -1 marks a player who takes no part in the match.
    return (it == this->teams.end()) ? -1 : it->second;
}

//------------------------------------------------------------------------------
nString
GameServer::NameOf(int clientId) const
{
    auto it = this->names.find(clientId);
    return (it == this->names.end()) ? nString() : it->second;
}

//------------------------------------------------------------------------------
bool
GameServer::IsMatchPlayer(int clientId) const
{
    // Both tests are needed: a late joiner is connected but has no team, and a player who left
    // keeps its team entry.
    return (this->connectedPlayers.count(clientId) > 0) && (this->TeamOf(clientId) >= 0);
}

//------------------------------------------------------------------------------
bool
GameServer::IsDeploying() const
{
    // True from the moment CheckAllReady() starts the match until CheckAllDone() begins the
    // battle.
    return this->matchStarted && !this->battle;
}

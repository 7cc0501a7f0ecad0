//------------------------------------------------------------------------------
//  gameclientoperationstest.cc
//
//  The match client's operations for the game states, the HUD and the
//  tower properties, with a scripted host reading what the client sends.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "framework/application/warningcapture.h"
#include "support/clientrecord.h"
#include "support/printcapture.h"
#include "towergame/clientworld.h"
#include "game/entity.h"
#include "message/entitymessages.h"
#include "net/netmessages.h"
#include "properties/towerproperty.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace NetMessage;
using Strings = std::vector<std::string>;

namespace
{
using TestSupport::From;

// Deliver and DeliverRecord give the client records without a connected host, and the records take
// effect when ProcessMessages runs. Tests that check what the client sends call
// ConnectToScriptedHost first and then read the records back from that host.
class GameClientOperationsTest : public ClientWorld
{
protected:
    /// own client id 1, team index, colour 2, towers per team
    void Join(int team, int towers = 4)
    {
        // The join, settings, colour and team records are queued in this order and handled
        // together by the one ProcessMessages call below. The client's own id 1 and colour 2 come
        // from here, and later tests expect both in the records it sends.
        DeliverRecord(From<PlayerJoined>(1));
        LobbySettings settings;
        settings.towersPerTeam = towers;
        Deliver(&settings);
        PlayerColor color = From<PlayerColor>(1);
        color.color = 2;
        Deliver(&color);
        TeamAssignment assignment;
        assignment.teamIndex = (int8_t)team;
        Deliver(&assignment);
        this->client->ProcessMessages();
        // The host is null in tests that never connect one. Where there is a host, the colour
        // announcement has to be read here, or it would still be waiting when a later
        // ExpectNothingSent looks for silence.
        if (this->host)
        {
            // the lobby announces the colour on the first join
            EXPECT_EQ(this->host->Expect<PlayerColor>(NetMessageType::PlayerColor).header.clientId, 1);
        }
    }

    /// an own tower at x
    void PlaceOwn(int index, float x)
    {
        // The team comes from the client, so Join must run first. The record's client id and
        // colour are left at their defaults.
        TowerPlaced placed;
        placed.teamIndex = this->client->GetOwnTeamIndex();
        placed.towerIndex = (int8_t)index;
        matrix44 m = At(x, 0.0f, 0.0f);
        // The matrix is copied as 16 floats in a row, with the translation in elements 12 to 14.
        // PlaceOwn(0, 1.0f) therefore puts 1.0 into transform[12].
        std::memcpy(placed.transform, &m.m[0][0], sizeof(placed.transform));
        Deliver(&placed);
        this->client->ProcessMessages();
    }

    /// a record that the host must not get within a short time
    void ExpectNothingSent()
    {
        // The host must be connected, as it is not checked for null here. Any earlier record that
        // no Expect has read also makes this fail, so a test reads what it expects first.
        EXPECT_TRUE(this->host->Receive(200).empty());
    }
};
} // namespace

// A tower name has the form team:index. The team is the client's own, and expected is the index,
// or -1 when the name gives none for that team.
struct TowerNameCase
{
    const char* name;
    int team;
    int expected;
};

class TowerIndexFromNameTest : public testing::TestWithParam<TowerNameCase>
{
};

// This works on the client singleton without the world fixture, so it resets the client before and
// after each case to keep a team from leaking into another test.
TEST_P(TowerIndexFromNameTest, OwnTeamNamesGiveTheirIndex)
{
    const TowerNameCase& c = GetParam();
    GameClient* client = GameClient::Instance();
    client->Reset();
    TeamAssignment assignment;
    assignment.teamIndex = (int8_t)c.team;
    client->ReceiveFromServer((const uint8_t*)&assignment, sizeof(assignment));
    client->ProcessMessages();
    EXPECT_EQ(client->TowerIndexFromName(c.name), c.expected) << c.name << " on team " << c.team;
    client->Reset();
}

// The name 1:3 gives 3 to team 1 but -1 to team 0, because only names of the own team count. Two
// colons or no colon also give -1, and 0:12 shows that an index may have two digits.
INSTANTIATE_TEST_SUITE_P(Cases, TowerIndexFromNameTest,
                         testing::Values(TowerNameCase{ "1:3", 1, 3 }, TowerNameCase{ "1:3", 0, -1 },
                                         TowerNameCase{ "1:2:3", 1, -1 }, TowerNameCase{ "13", 1, -1 },
                                         TowerNameCase{ "0:12", 0, 12 }));

TEST_F(GameClientOperationsTest, LevelNameFollowsTheLobbyAndKeepsItsLevelAgainstAnIndexOutsideTheList)
{
    // an index outside the level list is refused: the level chosen before stays
    for (int level : { 0, 1, 2 })
    {
        LobbySettings settings;
        settings.levelIndex = level;
        Deliver(&settings);
        this->client->ProcessMessages();
        const Strings expected = { "nightlevel", "level01", "level01" };
        // The order of the indices matters: index 2 is expected to give level01 only because index
        // 1 was accepted just before it.
        EXPECT_EQ(std::string(this->client->GetLevelName().Get()), expected[level]);
    }
}

// One reading of the timer: the clock time, then the bar's fill from 0 to 1, whether the glow
// shows and whether the time is up.
struct TeleportCase
{
    double now;
    float progress;
    bool glow;
    bool timeUp;
};

TEST_F(GameClientOperationsTest, TeleportBarFillsOverEightSecondsAndGlowsOnlyBeyond)
{
    // The timer starts at 100, so 104 is 4 of 8 seconds and gives 0.5. At 108 the bar is full, but
    // glow and time-up need more than eight seconds and appear at 109. At 130 the bar is still
    // 1.0, as the fill is capped.
    const TeleportCase cases[] = { { 100.0, 0.0f, false, false }, { 104.0, 0.5f, false, false },
                                   { 108.0, 1.0f, false, false }, { 109.0, 1.0f, true, true },
                                   { 130.0, 1.0f, true, true } };
    TowerHud* hud = TowerHud::Instance();
    // The HUD is a singleton, so the glow is switched off first to give the early cases a known
    // start.
    hud->SetTeleportGlowVisible(false);
    // The clock has to be set before the restart, which takes the current time as the start of the
    // eight seconds.
    Now = 100.0;
    this->client->RestartTeleportTimer();
    for (const TeleportCase& c : cases)
    {
        Now = c.now;
        this->client->UpdateTeleportTimer();
        EXPECT_FLOAT_EQ(hud->GetTeleportProgress(), c.progress) << "at " << c.now;
        EXPECT_EQ(hud->IsTeleportGlowVisible(), c.glow) << "at " << c.now;
        EXPECT_EQ(this->client->IsTeleportTimeUp(), c.timeUp) << "at " << c.now;
    }
    // a restart hides the glow again
    this->client->RestartTeleportTimer();
    // The clock still stands at 130 from the last case, so no time has passed since the restart
    // and the bar goes back to 0.
    this->client->UpdateTeleportTimer();
    EXPECT_FALSE(hud->IsTeleportGlowVisible());
    // after a loss the timer no longer drives the HUD
    Now += 20.0;
    // No loss came before this winner of another colour, so the client warns about it and counts
    // itself as lost. The block below captures the output while the record is handled.
    Winner foreign;
    foreign.colorIndex = 7;
    Deliver(&foreign);
    {
        PrintCapture console;
        WarningCapture warnings;
        this->client->ProcessMessages();
    }
    this->client->UpdateTeleportTimer();
    // Twenty seconds have passed since the restart, so a running timer would show a full bar. The
    // 0 is what the update before the loss left behind.
    EXPECT_FLOAT_EQ(hud->GetTeleportProgress(), 0.0f);
}

TEST_F(GameClientOperationsTest, LostRecordsAreSentOnceAndOnlyInBattleOutsideTheDeployState)
{
    MatchPeer& host = this->ConnectToScriptedHost();
    this->Join(0);
    this->PlaceOwn(0, 1.0f);
    EnterState("GameState_Battle");
    this->client->CheckLost();   // no battle yet
    this->client->StartBattle();
    this->client->CheckLost();   // a tower left
    // Destroying the last tower runs the loss check itself; no CheckLost call is needed before
    // IsLost turns true.
    this->client->OnTowerDestroyed("0:0");
    EXPECT_EQ(this->client->GetOwnTeamTowerCount(), 0);
    EXPECT_TRUE(this->client->IsLost());
    // The loss has already been sent, so this call must add nothing. The host gets one PlayerLost,
    // one PhaseDone and then silence, which also shows that the two early CheckLost calls sent
    // nothing.
    this->client->SendLost();
    EXPECT_EQ(host.Expect<PlayerLost>(NetMessageType::PlayerLost).header.clientId, -1);
    EXPECT_EQ(host.Expect<PhaseDone>(NetMessageType::PhaseDone).header.clientId, -1);
    this->ExpectNothingSent();
}

TEST_F(GameClientOperationsTest, NoLossDuringTheDeployState)
{
    MatchPeer& host = this->ConnectToScriptedHost();
    this->Join(0);
    this->PlaceOwn(0, 1.0f);
    this->client->StartBattle();
    EnterState("GameState_Deploy");
    // The only tower goes while the deploy state is active, so the battle has started and no tower
    // is left, yet no loss is declared.
    this->client->OnTowerDestroyed("0:0");
    EXPECT_FALSE(this->client->IsLost());
    // the next destruction or disconnection outside the deploy state checks again
    EnterState("GameState_SwitchTower");
    // Client 3 never joined here. Its disconnection matters only because handling the record
    // checks for a loss again, now outside the deploy state.
    DeliverRecord(From<ClientDisconnected>(3));
    this->client->ProcessMessages();
    EXPECT_TRUE(this->client->IsLost());
    EXPECT_EQ(host.Expect<PlayerLost>(NetMessageType::PlayerLost).header.type, NetMessageType::PlayerLost);
}

TEST_F(GameClientOperationsTest, OwnTowersAreFoundClearedDestroyedAndAnnounced)
{
    MatchPeer& host = this->ConnectToScriptedHost();
    this->Join(1);
    this->PlaceOwn(0, 1.0f);
    // Indices 0 and 2 leave a gap at 1, so the look-ups below meet both existing and missing
    // towers.
    this->PlaceOwn(2, 3.0f);
    EXPECT_TRUE(this->client->TowerExists(0));
    EXPECT_FALSE(this->client->TowerExists(1));
    EXPECT_NE(this->client->FindTower(2), nullptr);
    EXPECT_EQ(this->client->FindTower(1), nullptr);

    // another free tower exists until the other one is occupied too
    this->client->SetCurrentTowerEntity(this->client->FindTower(0));
    // Tower 0 is the current one and does not count, but tower 2 is still free.
    EXPECT_FALSE(this->client->NoOtherFreeTower());
    TowerOccupied occupied = From<TowerOccupied>(3);
    occupied.occupied = 1;
    occupied.teamIndex = 1;
    occupied.towerIndex = 2;
    Deliver(&occupied);
    this->client->ProcessMessages();
    EXPECT_TRUE(this->client->NoOtherFreeTower());

    this->client->SelectTower(2);
    EXPECT_EQ(this->client->GetCurrentTowerIndex(), 2);

    this->client->ClearTowerPosition("1:2");
    this->client->ClearTowerPosition("0:0");
    // 1000 is the x of an entry without a tower. Clearing 1:2 resets entry 2, while 0:0 names a
    // tower of the other team and leaves the own entry 0 at 1.
    EXPECT_FLOAT_EQ(this->client->GetTowerPositions()[2].x, 1000.0f);
    EXPECT_FLOAT_EQ(this->client->GetTowerPositions()[0].x, 1.0f);

    // the destroyed pending tower takes the switch-tower state's helpers with it
    this->client->SetPendingTower(2);
    ClearCalls();
    this->client->OnTowerDestroyed("1:2");
    EXPECT_EQ(Calls("Tarnhold::GameState_SwitchTower"),
              (Strings{ "Tarnhold::GameState_SwitchTower::RemoveHelperEntities true" }));
    // Taking the pending tower also clears it, so the first call gives 2 and the second -1. The
    // destruction above does not clear it.
    EXPECT_EQ(this->client->TakePendingTower(), 2);
    EXPECT_EQ(this->client->TakePendingTower(), -1);

    // towers 0 to count-1 that exist are announced with the own ids and colour
    this->client->SendTowerPlacements();
    TowerPlaced placed = host.Expect<TowerPlaced>(NetMessageType::TowerPlaced);
    // PlaceOwn set neither a client id nor a colour, so the 1 and the 2 read here are filled in by
    // the client from what Join gave it.
    EXPECT_EQ(placed.header.clientId, 1);
    EXPECT_EQ(placed.teamIndex, 1);
    EXPECT_EQ(placed.towerIndex, 0);
    EXPECT_EQ(placed.colorIndex, 2);
    EXPECT_FLOAT_EQ(placed.transform[12], 1.0f);
    this->ExpectNothingSent();

    // a player whose share does not start at 0 announces nothing
    TowerShare share = From<TowerShare>(1);
    // Towers 2 and 3 fit the table of four set up by Join, so the share is accepted. Tower 0 still
    // stands, and yet it is not announced.
    share.firstTowerIndex = 2;
    share.numTowers = 2;
    Deliver(&share);
    this->client->ProcessMessages();
    this->client->SendTowerPlacements();
    this->ExpectNothingSent();
}

TEST_F(GameClientOperationsTest, OwnTornloberIsSpawnedAskedAndSent)
{
    MatchPeer& host = this->ConnectToScriptedHost();
    this->Join(1);
    this->PlaceOwn(0, 1.0f);
    this->PlaceOwn(3, 9.0f);
    // Without a Tornlober there is no target index, and it counts as away.
    EXPECT_EQ(this->client->GetTornloberTowerIndex(), -1);
    EXPECT_TRUE(this->client->IsTornloberAway());

    ClearCalls();
    // The first order finds no own Tornlober, so it spawns one and the host gets TornloberSpawned.
    // Later orders only change the target and send TornloberTarget.
    this->client->SendTornloberTo(this->client->FindTower(0));
    const Ptr<Game::Entity>& own = this->client->GetOwnTornlober();
    ASSERT_TRUE(own.isvalid());
    EXPECT_FALSE(own->GetBool(Attr::CameraFocus));
    EXPECT_FLOAT_EQ(own->GetTransform().GetPosition().x, 1.0f);
    // The tower stands at height 0, so the Tornlober appears 13 above it.
    EXPECT_FLOAT_EQ(own->GetTransform().GetPosition().y, 13.0f);
    EXPECT_EQ(Calls("Probe.GfxSetVisible").back(), "Probe.GfxSetVisible  unlocked false");
    TornloberSpawned spawned = host.Expect<TornloberSpawned>(NetMessageType::TornloberSpawned);
    EXPECT_EQ(spawned.header.clientId, 1);
    EXPECT_EQ(spawned.kind, 0);
    EXPECT_EQ(spawned.teamIndex, 1);
    EXPECT_EQ(spawned.towerIndex, 0);

    // standing at its free target it is not away; on an occupied target it is
    EXPECT_EQ(this->client->GetTornloberTowerIndex(), 0);
    EXPECT_FALSE(this->client->IsTornloberAway());
    TowerOccupied occupied = From<TowerOccupied>(3);
    occupied.occupied = 1;
    occupied.teamIndex = 1;
    occupied.towerIndex = 0;
    Deliver(&occupied);
    this->client->ProcessMessages();
    EXPECT_TRUE(this->client->IsTornloberAway());

    // a second order goes to the Tornlober and to the team
    this->client->SendTornloberTo(this->client->FindTower(3));
    TornloberTarget target = host.Expect<TornloberTarget>(NetMessageType::TornloberTarget);
    EXPECT_EQ(target.header.clientId, 1);
    EXPECT_EQ(target.towerIndex, 3);
    // The target is now tower 3 at x 9, while the Tornlober was spawned over tower 0 at x 1.
    EXPECT_TRUE(this->client->IsTornloberAway());
}

TEST_F(GameClientOperationsTest, TornloberTargetOfARemovedTowerGivesNoIndex)
{
    this->Join(1);
    this->PlaceOwn(0, 1.0f);
    this->client->SpawnTornlober("Balthazar", this->client->FindTower(0));
    EXPECT_EQ(this->client->GetTornloberTowerIndex(), 0);
    this->entityManager->DeleteEntity(this->client->FindTower(0));
    // The entity manager's frame has to run after DeleteEntity before the tower is checked as
    // gone.
    this->entityManager->OnFrame();
    // the target is no longer active: no answer, no name read
    EXPECT_EQ(this->client->GetTornloberTowerIndex(), -1);
    EXPECT_TRUE(this->client->IsTornloberAway());
}

TEST_F(GameClientOperationsTest, TheHudReadsTheCurrentTowerOnlyWhileItIsActive)
{
    this->Join(1);
    this->PlaceOwn(0, 1.0f);
    Game::Entity* tower = this->client->FindTower(0);
    this->client->SetCurrentTowerEntity(tower);
    this->client->StartBattle();
    TowerHud::Instance()->firePowerBarStartAngle = 0.75f;
    // The update copies the HUD's start angle into the current tower, which is how 0.75 arrives
    // there.
    TowerHud::Instance()->Update();
    EXPECT_FLOAT_EQ(tower->GetFloat(Attr::FirePowerBarStartAngle), 0.75f);

    // the removed tower stays held until the reset, so reading it is safe
    this->entityManager->DeleteEntity(tower);
    this->entityManager->OnFrame();
    ASSERT_EQ(this->client->FindTower(0), nullptr);
    EXPECT_FALSE(this->client->GetCurrentTowerEntity()->IsActive());
    TowerHud::Instance()->firePowerBarStartAngle = 0.5f;
    // There is no expectation on this update: it must simply get through while the current tower
    // is held but inactive.
    TowerHud::Instance()->Update();
    // The reset drops the client's hold on the removed tower, after which the current tower is
    // null.
    this->client->Reset();
    EXPECT_EQ(this->client->GetCurrentTowerEntity(), nullptr);
}

TEST_F(GameClientOperationsTest, TheHudSweepsFirePowerThroughTheTowerAndHoldsAtMinusSix)
{
    this->Join(1);
    this->PlaceOwn(0, 1.0f);
    Game::Entity* tower = this->client->FindTower(0);
    this->client->SetCurrentTowerEntity(tower);
    this->client->StartBattle();
    auto* property = static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
    // The first sweep starts at 9, so the tower's maximum has to lie above that.
    ASSERT_GT(property->GetMaxFirePower(), 9.0f);
    TowerHud* hud = TowerHud::Instance();
    struct Case
    {
        float start;
        std::vector<float> after;
    };
    // with a tower property -6 is shown and held; below it the display rests at -7
    const Case cases[] = {
        { 9.0f, { 4.0f, -1.0f, -6.0f, -6.0f, -6.0f } },
        { 10.0f, { 5.0f, 0.0f, -5.0f, -10.0f, -7.0f } },
    };
    // Each update takes 5 off the display. From 9 it goes 4, -1, -6 and lands exactly on the held
    // value. From 10 it goes 5, 0, -5, -10, which skips -6, so the next update puts it at the
    // resting value -7.
    for (const Case& c : cases)
    {
        hud->firePowerDisplay = c.start;
        for (size_t frame = 0; frame < c.after.size(); frame++)
        {
            hud->Update();
            EXPECT_FLOAT_EQ(hud->firePowerDisplay, c.after[frame]) << "from " << c.start << " frame " << frame;
        }
    }
    hud->firePowerDisplay = 9.0f;
    hud->Update();
    EXPECT_LT(hud->GetFirePowerNeedleAngle(), hud->firePowerBarStartAngle) << "the tower turns the needle";
    // The HUD outlives this test, so the display is put back to its resting value instead of being
    // left in the middle of a sweep.
    hud->firePowerDisplay = -7.0f;
}

TEST_F(GameClientOperationsTest, ALostConnectionIsHandledOnce)
{
    MatchPeer& host = this->ConnectToScriptedHost();
    EnterState("GameState_Menu");
    ClearCalls();
    host.Close();
    EXPECT_TRUE(DrainUntil([this]() { return this->client->IsConnectionLost(); }));
    // The loss was already handled while draining. This extra call would show the page a second
    // time if the client handled it again, and the list below allows one call only.
    this->client->ProcessMessages();
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu::ShowNewGamePage"),
              (Strings{ "Tarnhold::GameState_Menu::ShowNewGamePage" }));
}

TEST_F(GameClientOperationsTest, TheSentinelOfALeftMatchDoesNotEndTheNextConnection)
{
    this->ConnectToScriptedHost();
    // leaving stops the receive thread, which queues its sentinel; no frame drains it
    this->client->LeaveMatch();
    MatchPeer& host = this->ConnectToScriptedHost();
    // A sentinel left over from the first connection would be handled here and mark the new
    // connection as lost.
    this->client->ProcessMessages();
    EXPECT_FALSE(this->client->IsConnectionLost());
    PlayerReady ready = From<PlayerReady>(1);
    // The flag alone would not show that the new connection works, so a record is sent through it
    // to the second host.
    this->client->Send(&ready);
    EXPECT_EQ(host.Expect<PlayerReady>(NetMessageType::PlayerReady).header.clientId, 1);
}

TEST_F(GameClientOperationsTest, RecordsQueuedBeforeLeavingAreNotHandledAfterwards)
{
    this->ConnectToScriptedHost();
    // the other player's team won just as this player left; no frame drained it
    Winner winner;
    winner.colorIndex = 5;
    DeliverRecord(winner);
    this->client->LeaveMatch();
    // If leaving had kept the queue, the foreign winner would be handled here and the client would
    // count as lost.
    this->client->ProcessMessages();
    // the next match does not start lost
    EXPECT_FALSE(this->client->IsLost());
    EXPECT_FALSE(this->client->IsWon());
}

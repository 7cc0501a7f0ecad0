//------------------------------------------------------------------------------
//  gameclienttest.cc
//
//  The match client's records and operations on the test world: records are
//  handed to it as its receive thread does, and the world, the lobby, the
//  HUD and the effects server show what it did.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "audio3/nsound3.h"
#include "framework/application/warningcapture.h"
#include "support/clientrecord.h"
#include "support/printcapture.h"
#include "towergame/clientworld.h"
#include "game/entity.h"
#include "message/entitymessages.h"
#include "net/netmessages.h"
#include "properties/towerproperty.h"
#include "towerhud.h"
#include "vfx/texteffect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

using namespace NetMessage;
using Strings = std::vector<std::string>;

namespace
{
using TestSupport::From;

// Each test queues records with Deliver or DeliverRecord, runs ProcessMessages once to drain them
// on the test's own thread, and then reads the result from the client's getters, the named
// entities, the running effects and the log of calls. Nothing is visible before the drain, so
// checks come after it. ClearCalls separates the calls of the setup from those a test compares,
// because the expected lists are whole and ordered. Most tests start with JoinTeam, whose values
// (client 2, team 1, colour 3, four towers) their numbers rely on.
class GameClientTest : public ClientWorld
{
protected:
    /// a match of four towers per team on team 1 (colour 3) with own client id 2
    void JoinTeam()
    {
        // The join goes first because the first PlayerJoined settles the own client id; the colour
        // record from client 2 then counts as the own colour.
        PlayerJoined joined = From<PlayerJoined>(2);
        Deliver(&joined);
        LobbySettings settings;
        settings.deployTime = 45;
        // This sizes the table of tower positions: indices 0 to 3 lie inside it, so a test that
        // wants an index outside the table uses 9.
        settings.towersPerTeam = 4;
        settings.levelIndex = 1;
        Deliver(&settings);
        PlayerColor color = From<PlayerColor>(2);
        color.color = 3;
        Deliver(&color);
        TeamAssignment team;
        // Team 1 makes entities named "1:n" the own team's towers and "0:n" the enemy's.
        team.teamIndex = 1;
        team.teamSize = 1;
        team.numTeams = 2;
        Deliver(&team);
        // One drain handles all four records in the order they were delivered; the log is cleared
        // afterwards so that the tests see only the calls they cause themselves.
        this->client->ProcessMessages();
        ClearCalls();
    }

    /// a TowerPlaced record of a team, tower index and colour at x
    static TowerPlaced Placed(int team, int index, int color, float x)
    {
        // The tower's owner is told by the team index and not by the sender, so the same client id
        // serves for own and enemy towers.
        TowerPlaced placed = From<TowerPlaced>(0);
        placed.teamIndex = team;
        placed.towerIndex = (int8_t)index;
        placed.colorIndex = (int8_t)color;
        matrix44 m = At(x, 0.0f, 0.0f);
        // The record carries the matrix as raw floats. The size comes from the record's field, so
        // the matrix must be at least as large and lie contiguously in memory.
        std::memcpy(placed.transform, &m.m[0][0], sizeof(placed.transform));
        return placed;
    }

    /// place towers and drain
    static void Place(std::initializer_list<TowerPlaced> towers)
    {
        // All towers are queued before the single drain, so they are placed in the same frame and
        // in list order, which the expected call lists depend on.
        for (const TowerPlaced& placed : towers)
        {
            Deliver(&placed);
        }
        // A static helper has no fixture object, so it reaches the client through its singleton.
        GameClient::Instance()->ProcessMessages();
    }

    // Finds the tower's property by its type and casts without a check. The entity must have been
    // placed and drained before, since the result of Entity is dereferenced at once.
    static Properties::TowerProperty* Tower(const char* name)
    {
        return static_cast<Properties::TowerProperty*>(Entity(name)->FindProperty(Properties::TowerProperty::RTTI));
    }
};
} // namespace

// Two rounds of lobby records, each drained once and compared with the full list of menu calls.
// The own join is delivered ahead of the other one, because the order alone tells the client which
// id is its own.
TEST_F(GameClientTest, LobbyRecordsReachTheMenuAndTheOwnIdComesFromTheFirstJoin)
{
    // The menu must be the running state before the records are drained, as it is the one that
    // receives the calls; clearing the log drops whatever entering it caused.
    EnterState("GameState_Menu");
    ClearCalls();
    PlayerJoined own = From<PlayerJoined>(2);
    std::strcpy(own.name, "Ann");
    PlayerJoined other = From<PlayerJoined>(5);
    std::strcpy(other.name, "Bob");
    Deliver(&own);
    Deliver(&other);
    DeliverRecord(From<PlayerReady>(5));
    this->client->ProcessMessages();
    EXPECT_EQ(this->client->GetOwnClientId(), 2);
    EXPECT_EQ(this->client->GetPlayersInLobby(), 2);
    // The calls follow the order of delivery. Only the own join asks for a colour and refreshes
    // the colour buttons; both joins send and apply the lobby settings before their player frame
    // is filled.
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu"),
              (Strings{ "Tarnhold::GameState_Menu::SendColor 0", "Tarnhold::GameState_Menu::UpdateColorButtons",
                        "Tarnhold::GameState_Menu::SendLobbySettings", "Tarnhold::GameState_Menu::ApplyLobbySettings",
                        "Tarnhold::GameState_Menu::UpdatePlayerFrame 2 Ann",
                        "Tarnhold::GameState_Menu::SendLobbySettings", "Tarnhold::GameState_Menu::ApplyLobbySettings",
                        "Tarnhold::GameState_Menu::UpdatePlayerFrame 5 Bob",
                        "Tarnhold::GameState_Menu::SetPlayerReady 5" }));

    // Without this the second comparison would also contain the calls of the first round.
    ClearCalls();
    PlayerColor color = From<PlayerColor>(2);
    // The record comes from client 2, the own id, so it changes the own colour index as well as
    // the player's frame.
    color.color = 6;
    Chat chat = From<Chat>(5);
    std::strcpy(chat.name, "Bob");
    std::strcpy(chat.text, "hi");
    Deliver(&color);
    Deliver(&chat);
    DeliverRecord(From<ClientDisconnected>(5));
    this->client->ProcessMessages();
    EXPECT_EQ(this->client->GetOwnColorIndex(), 6);
    EXPECT_EQ(this->client->GetPlayersInLobby(), 1);
    // The ready marks are cleared twice, once for the colour change and once for the departure,
    // with the chat line between them as delivered.
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu"),
              (Strings{ "Tarnhold::GameState_Menu::SetPlayerColor 2 6", "Tarnhold::GameState_Menu::ClearReadyMarks",
                        "Tarnhold::GameState_Menu::AddChatLine Bob: hi", "Tarnhold::GameState_Menu::ClearReadyMarks",
                        "Tarnhold::GameState_Menu::ResetPlayerFrame 5" }));
}

// Checks JoinTeam's values one by one, then a share and the end of a phase, which need the own id
// to be known already.
TEST_F(GameClientTest, LobbySettingsTowerShareAndTeamAssignmentAreStored)
{
    this->JoinTeam();
    EXPECT_EQ(this->client->GetTowersPerTeam(), 4);
    EXPECT_EQ(this->client->GetDeployTime(), 45.0);
    EXPECT_EQ(this->client->GetLevelName(), nString("level01"));
    ASSERT_EQ(this->client->GetTowerPositions().Size(), 4);
    // Table entries hold (1000, 1000, 1000) until a tower of the own team is placed. The last
    // index is checked with no tolerance, so the fill must be exact and reach the end.
    EXPECT_TRUE(this->client->GetTowerPositions()[3].IsEqual(vector3(1000.0f, 1000.0f, 1000.0f), 0.0f));
    EXPECT_EQ(this->client->GetOwnTeamIndex(), 1);
    EXPECT_EQ(this->client->GetNumTeams(), 2);

    TowerShare share = From<TowerShare>(2);
    // First index 2 with two towers means towers 2 and 3, the upper half of the team's four; the
    // two getters must not be swapped, which the position of neither value alone would show.
    share.firstTowerIndex = 2;
    share.numTowers = 2;
    Deliver(&share);
    // A sender id of -1 belongs to no player; the phase still counts as done.
    DeliverRecord(From<PhaseDone>(-1));
    this->client->ProcessMessages();
    EXPECT_EQ(this->client->GetFirstOwnTowerIndex(), 2);
    EXPECT_EQ(this->client->GetOwnTowerCount(), 2);
    EXPECT_TRUE(this->client->IsPhaseDone());
}

// Places one own tower inside the table, one enemy tower and one own tower with index 9, outside
// the four entries, to show which of them reach the table and the tower count.
TEST_F(GameClientTest, PlacedTowersAreNamedColouredLockedAndOnlyOwnOnesArePositioned)
{
    this->JoinTeam();
    Place({ Placed(1, 2, 3, 5.0f), Placed(0, 1, 4, 7.0f), Placed(1, 9, 3, 8.0f) });

    // Towers are found by name, built as team index, colon, tower index.
    Game::Entity* own = Entity("1:2");
    Game::Entity* enemy = Entity("0:1");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(enemy, nullptr);
    // a tower outside the position table is created all the same
    ASSERT_NE(Entity("1:9"), nullptr);
    EXPECT_EQ(own->GetInt(Attr::ColorID), 3);
    EXPECT_EQ(enemy->GetInt(Attr::ColorID), 4);
    EXPECT_FLOAT_EQ(own->GetTransform().GetPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(enemy->GetTransform().GetPosition().x, 7.0f);
    // Towers 1:2 and 1:9 count and 0:1 does not: the count goes by team, whether or not the index
    // has a table entry.
    EXPECT_EQ(this->client->GetOwnTeamTowerCount(), 2);
    const Util::Array<vector3>& positions = this->client->GetTowerPositions();
    EXPECT_FLOAT_EQ(positions[2].x, 5.0f);
    // The enemy's tower has index 1 as well, yet entry 1 keeps its initial 1000. Storing it would
    // overwrite the place of the own tower 1.
    EXPECT_FLOAT_EQ(positions[1].x, 1000.0f);
    // each tower builds its parts, hides its sight, then its parts follow the placement
    EXPECT_EQ(Calls("Probe."),
              (Strings{ "Probe.GfxSetVisible  unlocked false", "Probe.UpdateTransform 1:2_Base unlocked 5 0 0",
                        "Probe.UpdateTransform 1:2_Turret unlocked 5 0 0",
                        "Probe.UpdateTransform 1:2_Barrel unlocked 5 2 0",
                        "Probe.UpdateTransform 1:2_Top unlocked 5 2 0", "Probe.TowerSetTransform 1:2 unlocked",
                        "Probe.GetPhysicsEntity 1:2 unlocked", "Probe.GfxSetVisible  unlocked false",
                        "Probe.UpdateTransform 0:1_Base unlocked 7 0 0",
                        "Probe.UpdateTransform 0:1_Turret unlocked 7 0 0",
                        "Probe.UpdateTransform 0:1_Barrel unlocked 7 2 0",
                        "Probe.UpdateTransform 0:1_Top unlocked 7 2 0", "Probe.TowerSetTransform 0:1 unlocked",
                        "Probe.GetPhysicsEntity 0:1 unlocked", "Probe.GfxSetVisible  unlocked false",
                        "Probe.UpdateTransform 1:9_Base unlocked 8 0 0",
                        "Probe.UpdateTransform 1:9_Turret unlocked 8 0 0",
                        "Probe.UpdateTransform 1:9_Barrel unlocked 8 2 0",
                        "Probe.UpdateTransform 1:9_Top unlocked 8 2 0", "Probe.TowerSetTransform 1:9 unlocked",
                        "Probe.GetPhysicsEntity 1:9 unlocked" }));
    ClearCalls();
    // No record is queued for this drain; the lock is checked a frame after the placement, during
    // which the log still showed the bodies unlocked.
    this->client->ProcessMessages();
    // The tower's body is asked for with a message handed straight to the entity's dispatcher, and
    // the answer is read from the same message object after HandleMessage returns.
    Ptr<Message::GetPhysicsEntity> ask = Message::GetPhysicsEntity::Create();
    enemy->GetDispatcher()->HandleMessage(ask);
    EXPECT_TRUE(ask->GetEntity()->IsLocked());
}

// Follows one move from (5, 0, 0) to (20, 1, 2) through effects, sound, call order, position table
// and entity, then repeats the record for a tower that does not exist.
TEST_F(GameClientTest, MovedTowerTeleportsWithEffectsAndIsUnlockedOnlyWhileItMoves)
{
    this->JoinTeam();
    Place({ Placed(1, 0, 3, 5.0f) });
    // The selection effect is moved only while this state runs, so it must be entered before the
    // drain.
    EnterState("GameState_SwitchTower");
    ClearCalls();
    TowerMoved moved = From<TowerMoved>(2);
    moved.teamIndex = 1;
    moved.towerIndex = 0;
    // Three different coordinates make a mixed-up axis visible. The barrel sits 2 above the
    // tower's origin, so its sounds are expected at (20, 3, 2), while the teleport effect is
    // expected at the tower's old and new origins.
    matrix44 target = At(20.0f, 1.0f, 2.0f);
    std::memcpy(moved.transform, &target.m[0][0], sizeof(moved.transform));
    Deliver(&moved);
    this->client->ProcessMessages();
    // the tower's three turning and loading sounds started with its parts at its barrel
    EXPECT_EQ(Effects(), (Strings{ "VFX::SoundEffect  20 3 2 playing", "VFX::SoundEffect  20 3 2 playing",
                                   "VFX::SoundEffect  20 3 2 playing",
                                   "VFX::GraphicsEffect tower_teleport 5 0 0 playing",
                                   "VFX::GraphicsEffect tower_teleport 20 1 2 playing",
                                   "VFX::SoundEffect  20 1 2 finished" }));
    EXPECT_EQ(this->effects.level->GetRootCell()->GetNumEntitiesInHierarchy(Graphics::Entity::Shape), 2);
    // the teleport sound plays once where the tower was
    const Util::Array<nSound3*>& sounds = this->effects.audioServer->GetSoundEffects();
    ASSERT_EQ(sounds.Size(), 1);
    EXPECT_TRUE(this->effects.audioServer->HasSoundEffect("Tower_Teleport"));
    EXPECT_TRUE(sounds[0]->IsPlaying());
    EXPECT_TRUE(sounds[0]->GetTransform().GetPosition().IsEqual(vector3(5.0f, 0.0f, 0.0f), 0.0f));
    EXPECT_FLOAT_EQ(sounds[0]->GetVolume(), 1.0f);
    // The order shows the lock at work: the body is still locked when first fetched, unlocked
    // while the parts and the tower take the new transform, and locked again by the time the
    // camera orbit is logged.
    EXPECT_EQ(Calls(), (Strings{ "Tarnhold::GameState_SwitchTower::MoveSelectionEffect 1:0 20 1 2",
                                 "Probe.GfxSetVisible 1:0_Base unlocked true",
                                 "Probe.GfxSetVisible 1:0_Turret unlocked true",
                                 "Probe.GfxSetVisible 1:0_Top unlocked true",
                                 "Probe.GfxSetVisible 1:0_Barrel unlocked true",
                                 "Probe.GfxSetVisible 1:0 locked true", "Probe.GetPhysicsEntity 1:0 locked",
                                 "Probe.UpdateTransform 1:0_Base unlocked 20 1 2",
                                 "Probe.UpdateTransform 1:0_Turret unlocked 20 1 2",
                                 "Probe.UpdateTransform 1:0_Barrel unlocked 20 3 2",
                                 "Probe.UpdateTransform 1:0_Top unlocked 20 3 2",
                                 "Probe.TowerSetTransform 1:0 unlocked", "Probe.GetPhysicsEntity 1:0 unlocked",
                                 "Probe.CameraOrbit 1:0 locked 0 0" }));
    // An own tower's move also updates its table entry, here from 5 to 20.
    EXPECT_FLOAT_EQ(this->client->GetTowerPositions()[0].x, 20.0f);
    EXPECT_FLOAT_EQ(Entity("1:0")->GetTransform().GetPosition().x, 20.0f);

    // outside the switch-tower state there is no selection effect, and unknown towers change nothing
    EnterState("GameState_Battle");
    ClearCalls();
    // Index 3 is within the table of four but no such tower was placed, so this tests a missing
    // entity and not an index out of range.
    moved.towerIndex = 3;
    Deliver(&moved);
    this->client->ProcessMessages();
    EXPECT_TRUE(Calls("Tarnhold::GameState_SwitchTower::MoveSelectionEffect").empty());
    EXPECT_TRUE(Calls("VFX::").empty());
}

// Uses a shot from client 5 and the same shot from the own client 2, so that the sender id is what
// decides whether the projectile is kept.
TEST_F(GameClientTest, ShotsSpawnWithTheRecordsFieldsAndOnlyTheOwnIsKept)
{
    this->JoinTeam();
    Shot shot = From<Shot>(5);
    // With velocity (1, 0, 0), origin (0, 2, 0) and shotParameter 0.5 the start is (0 + 0.5, 2,
    // 0). Origin and direction use different axes, so confusing them moves the expected point.
    shot.velocity[0] = 1.0f;
    shot.origin[1] = 2.0f;
    shot.shotParameter = 0.5f;
    shot.sequenceNumber = 17;
    // Ammo kind 1 must choose the projectile whose Id is "Smoke".
    shot.ammoKind = 1;
    shot.towerIndex = 3;
    shot.teamIndex = 0;
    Deliver(&shot);
    this->client->ProcessMessages();
    EXPECT_FALSE(this->client->GetOwnLastProjectile().isvalid());
    // The projectile entity is named after the shooter's client id, not after its sequence number
    // 17, which is kept as the ProjectileID attribute.
    Game::Entity* spawned = Entity("5");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetString(Attr::Id), "Smoke");
    EXPECT_EQ(spawned->GetInt(Attr::ProjectileID), 17);
    // it starts the distance ahead of the muzzle along the velocity
    EXPECT_TRUE(spawned->GetTransform().GetPosition().IsEqual(vector3(0.5f, 2.0f, 0.0f), 1e-6f));

    shot.header.clientId = 2;
    shot.sequenceNumber = 18;
    Deliver(&shot);
    this->client->ProcessMessages();
    ASSERT_TRUE(this->client->GetOwnLastProjectile().isvalid());
    EXPECT_EQ(this->client->GetOwnLastProjectile()->GetInt(Attr::ProjectileID), 18);

    // the own projectile takes the focus and returns it to the current tower
    Place({ Placed(1, 0, 3, 5.0f) });
    // The current tower has to be set before the focus call, which stores that tower's unique id
    // in the projectile as the entity to return to.
    this->client->SetCurrentTowerEntity(Entity("1:0"));
    this->client->FocusOwnProjectile();
    EXPECT_EQ(this->client->GetOwnLastProjectile()->GetInt(Attr::IdOfEntityToFocusWhenDone),
              (int)Entity("1:0")->GetUniqueId());

    // an impact reaches the projectile of its id
    ProjectileImpact impact;
    impact.projectileId = 18;
    impact.position[0] = 3.0f;
    impact.water = 1;
    Deliver(&impact);
    // No projectile has id 99, so this second impact must find nothing and leave projectile 17
    // alone.
    impact.projectileId = 99;
    Deliver(&impact);
    this->client->ProcessMessages();
    // The list also holds the sounds of the placed tower and possibly other effects, so the splash
    // is searched for instead of comparing the whole list.
    const Strings effects = Effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "VFX::GraphicsEffect projectile_watersplash 3 0 0 playing"),
              effects.end());
    // The entity manager's frame runs before the count, so that the removal of projectile 18 has
    // taken effect; projectile 17, which no impact named, must remain.
    this->entityManager->OnFrame();
    EXPECT_EQ(this->entityManager->GetEntitiesByAttr(Attr::Attribute(Attr::ProjectileID, 18)).Size(), 0);
    EXPECT_EQ(this->entityManager->GetEntitiesByAttr(Attr::Attribute(Attr::ProjectileID, 17)).Size(), 1);
}

TEST_F(GameClientTest, TheFirstShotsImpactReachesItPastEntitiesOfTheDefaultId)
{
    this->JoinTeam();
    // the tower carries the projectile id column with its default, the first shot's id
    Place({ Placed(1, 0, 3, 5.0f) });
    ASSERT_EQ(Entity("1:0")->GetInt(Attr::ProjectileID), 0);
    Shot shot = From<Shot>(5);
    // Zero equals the attribute's default that the tower carries, so a lookup by ProjectileID
    // alone matches the tower too. The impact must still reach the projectile.
    shot.sequenceNumber = 0;
    shot.towerIndex = 3;
    shot.teamIndex = 0;
    Deliver(&shot);
    this->client->ProcessMessages();
    ASSERT_NE(Entity("5"), nullptr);

    ProjectileImpact impact;
    impact.projectileId = 0;
    Deliver(&impact);
    this->client->ProcessMessages();
    this->entityManager->OnFrame();
    // Both checks are needed: the first shows that the impact was not swallowed by the tower, the
    // second that the tower was not removed in the projectile's place.
    EXPECT_EQ(Entity("5"), nullptr);
    EXPECT_NE(Entity("1:0"), nullptr);
}

// Queues one hit, one aim and two states for two towers and drains them together; the checks then
// tell which record reached which tower.
TEST_F(GameClientTest, HitsAimAndStatesReachTheirTowers)
{
    this->JoinTeam();
    Place({ Placed(1, 0, 3, 5.0f), Placed(0, 2, 4, 7.0f) });
    TowerHit hit;
    hit.teamIndex = 0;
    hit.towerIndex = 2;
    hit.shooterId = 2;
    // 0x1f0 is 496 and its low byte 0xf0 is 240 unsigned, so the value tells three readings of the
    // damage apart.
    hit.damage = 0x1f0;   // the low byte, signed: -16
    Deliver(&hit);
    TowerAim aim = From<TowerAim>(5);
    aim.teamIndex = 0;
    aim.towerIndex = 2;
    aim.targetYaw = 0.25f;
    aim.targetPitch = -0.5f;
    Deliver(&aim);
    TowerState state = From<TowerState>(5);
    state.teamIndex = 1;
    state.towerIndex = 0;
    state.cameraOffset[1] = 4.0f;
    // Only slots 0 and 2 are filled, with different amounts; slot 1 staying at 0 shows that the
    // levels are not shifted or packed together.
    state.ammoLevels[0] = 7;
    state.ammoLevels[2] = 9;
    Deliver(&state);
    // the own TowerState is ignored
    state.header.clientId = 2;
    // Delivered last with a different offset: if the own record were applied, the final check
    // would read 8 instead of 4.
    state.cameraOffset[1] = 8.0f;
    Deliver(&state);
    this->client->ProcessMessages();
    // the damage byte is signed: -16 only names the attacker
    EXPECT_EQ(Tower("0:2")->GetLastAttacker(), 2);
    // A full 100 rules out a loss of 496 or 240, and also a gain of 16 from the negative damage.
    EXPECT_FLOAT_EQ(Tower("0:2")->GetHealth(), 100.0f);
    EXPECT_EQ(Tower("1:0")->GetAmmoCount(0), 7);
    EXPECT_EQ(Tower("1:0")->GetAmmoCount(1), 0);
    EXPECT_EQ(Tower("1:0")->GetAmmoCount(2), 9);
    EXPECT_FLOAT_EQ(Tower("0:2")->GetTargetYaw(), 0.25f);
    EXPECT_FLOAT_EQ(Tower("0:2")->GetTargetPitch(), -0.5f);
    EXPECT_FLOAT_EQ(Entity("1:0")->GetVector3(Attr::TowerCameraOffset).y, 4.0f);
}

// Walks a team mate's Tornlober through spawning, leaving its tower, occupying it again, being
// shown by record and losing its name effect.
TEST_F(GameClientTest, TeamMatesTornloberAppearsOnceHiddenOnItsTowerWithItsNameInTheOwnColour)
{
    this->JoinTeam();
    Place({ Placed(1, 1, 3, 5.0f) });
    EnterState("GameState_Battle");
    ClearCalls();
    TornloberSpawned spawned = From<TornloberSpawned>(4);
    spawned.kind = 0;
    spawned.teamIndex = 1;
    spawned.towerIndex = 1;
    std::memset(spawned.playerName, 'x', sizeof(spawned.playerName));   // no terminator
    Deliver(&spawned);
    // The repeat must add nothing: one name effect and one hiding call are expected below.
    Deliver(&spawned);
    this->client->ProcessMessages();
    // The entity's name is "Tornlober" followed by the sender's client id.
    Game::Entity* tornlober = Entity("Tornlober4");
    ASSERT_NE(tornlober, nullptr);
    EXPECT_TRUE(tornlober->GetBool(Attr::OccupyingTower));
    EXPECT_FALSE(tornlober->GetBool(Attr::CameraFocus));
    EXPECT_FLOAT_EQ(tornlober->GetTransform().GetPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(tornlober->GetTransform().GetPosition().y, 13.0f);
    // The name field is filled to its last byte, so the client has to end the text itself; the
    // expected length is 21 characters.
    const std::string name(21, 'x');
    ASSERT_EQ(Effects(), (Strings{ "VFX::SoundEffect  5 2 0 playing", "VFX::SoundEffect  5 2 0 playing",
                                   "VFX::SoundEffect  5 2 0 playing", "VFX::TextEffect  5 13 0 playing" }));
    // The cast and the index 3 rely on the assertion before it: the tower's three sounds come
    // first and the text effect is the fourth and last.
    const VFX::TextEffect* nameEffect =
        static_cast<const VFX::TextEffect*>(VFX::VfxServer::Instance()->GetActiveEffects()[3].GetRaw());
    EXPECT_STREQ(nameEffect->GetText().Get(), name.c_str());
    EXPECT_STREQ(nameEffect->GetFontName().Get(), "bunny");
    // These components belong to colour 3, the own colour that JoinTeam set.
    EXPECT_FLOAT_EQ(nameEffect->GetColor().x, 0.192f);
    EXPECT_FLOAT_EQ(nameEffect->GetColor().y, 0.494f);
    EXPECT_FLOAT_EQ(nameEffect->GetColor().z, 0.768f);
    EXPECT_EQ(nameEffect->GetEntity(), tornlober);
    EXPECT_EQ(Calls("Probe.GfxSetVisible"), (Strings{ "Probe.GfxSetVisible Tornlober4 unlocked false" }));

    // its target: it walks and shows; occupying again hides it outside the switch-tower state
    ClearCalls();
    TornloberTarget target = From<TornloberTarget>(4);
    // Naming a target ends the occupation, so the Tornlober must be shown although its tower stays
    // the same.
    target.towerIndex = 1;
    Deliver(&target);
    this->client->ProcessMessages();
    EXPECT_FALSE(tornlober->GetBool(Attr::OccupyingTower));
    TowerOccupied occupied = From<TowerOccupied>(4);
    occupied.occupied = 1;
    occupied.teamIndex = 1;
    occupied.towerIndex = 1;
    Deliver(&occupied);
    this->client->ProcessMessages();
    EXPECT_TRUE(tornlober->GetBool(Attr::OccupyingTower));
    EXPECT_TRUE(Tower("1:1")->IsOccupied());
    EXPECT_EQ(Calls("Probe.GfxSetVisible"),
              (Strings{ "Probe.GfxSetVisible Tornlober4 unlocked true",
                        "Probe.GfxSetVisible Tornlober4 unlocked false" }));

    // the visibility record shows or hides the sender's Tornlober
    ClearCalls();
    // The Tornlober still occupies its tower here, so the record shows it regardless of the hiding
    // that occupation caused.
    TornloberVisibility visibility = From<TornloberVisibility>(4);
    visibility.visible = 1;
    Deliver(&visibility);
    this->client->ProcessMessages();
    EXPECT_EQ(Calls("Probe.GfxSetVisible"), (Strings{ "Probe.GfxSetVisible Tornlober4 unlocked true" }));

    this->client->RemoveAllEffects();
    const Strings left = Effects();
    // Searching backwards from position 0 only matches at the start of the string, so this is a
    // prefix test. Just the text effects must be gone; others may remain.
    EXPECT_TRUE(std::none_of(left.begin(), left.end(),
                             [](const std::string& e) { return e.rfind("VFX::TextEffect", 0) == 0; }));
}

TEST_F(GameClientTest, TornloberOfAMateIsVisibleWhileTheSwitchTowerStateRuns)
{
    this->JoinTeam();
    Place({ Placed(1, 1, 3, 5.0f) });
    EnterState("GameState_SwitchTower");
    ClearCalls();
    TornloberSpawned spawned = From<TornloberSpawned>(4);
    spawned.towerIndex = 1;
    Deliver(&spawned);
    this->client->ProcessMessages();
    ASSERT_NE(Entity("Tornlober4"), nullptr);
    // The list is empty because a new Tornlober is never told to hide in this state, in contrast
    // to the battle state, where one hiding call is logged.
    EXPECT_TRUE(Calls("Probe.GfxSetVisible").empty());
}

TEST_F(GameClientTest, WinnerSetsTheWonFlagOrWarnsAndCountsAsLost)
{
    this->JoinTeam();
    Winner winner;
    // Colour 3 is the own colour from JoinTeam, so this winner is the own team.
    winner.colorIndex = 3;
    Deliver(&winner);
    this->client->ProcessMessages();
    EXPECT_TRUE(this->client->IsWon());
    EXPECT_FALSE(this->client->IsLost());

    // Starts the second half from a cleared client, so the won flag of the first cannot carry over
    // into its checks.
    this->client->Reset();
    PrintCapture console;
    // Both captures must exist before the drain, since the warning is issued while the record is
    // handled.
    WarningCapture warnings;
    winner.colorIndex = 5;
    Deliver(&winner);
    this->client->ProcessMessages();
    // The whole captured text is compared, so exactly this one warning may have been given.
    EXPECT_EQ(warnings.Text(), "We should already sent a lost message because we're not the winner.");
    EXPECT_TRUE(this->client->IsLost());
    EXPECT_FALSE(this->client->IsWon());
}

TEST_F(GameClientTest, ARecordArrivingWhileTheDrainRunsWaitsForTheNextFrame)
{
    this->JoinTeam();
    // The hook runs inside the drain, each time a tower is placed, and queues another record at
    // that moment. With two towers, two PhaseDone records are waiting when the drain ends.
    Properties::ClientProbe::OnTowerPlacement = []() { DeliverRecord(From<PhaseDone>(-1)); };
    TowerPlaced first = Placed(0, 0, 1, 1.0f);
    TowerPlaced second = Placed(0, 1, 1, 2.0f);
    Deliver(&first);
    Deliver(&second);
    this->client->ProcessMessages();
    // both queued records were handled in this frame, the ones queued meanwhile wait
    EXPECT_NE(Entity("0:0"), nullptr);
    EXPECT_NE(Entity("0:1"), nullptr);
    // Still false, because a drain takes only the records that were queued when it began;
    // otherwise handlers that queue records could keep it running.
    EXPECT_FALSE(this->client->IsPhaseDone());
    // The hook is a static member and outlives the test, so it is removed before the next drain
    // and before other tests place towers.
    Properties::ClientProbe::OnTowerPlacement = nullptr;
    this->client->ProcessMessages();
    EXPECT_TRUE(this->client->IsPhaseDone());
}

//------------------------------------------------------------------------------
//  destroyedtowerpropertytest.cc
//
//  Rubble on the match client's world: it stays 30 s, then frees the own
//  team's tower slot, vanishes with its effect and is deleted. A tower that
//  a hit record destroys leaves the same rubble on the owner's computer and
//  on every other.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "kernel/ntimeserver.h"
#include "net/netmessages.h"
#include "properties/destroyedtowerproperty.h"
#include "towergame/clientworld.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace NetMessage;

namespace
{
const vector3 NoTower(1000.0f, 1000.0f, 1000.0f);

class RubbleTest : public ClientWorld
{
protected:
    void SetUp() override
    {
        ClientWorld::SetUp();
        nTimeServer::Instance()->StopTime();
        nTimeServer::Instance()->SetTime(50.0);
        LobbySettings settings;
        settings.towersPerTeam = 4;
        DeliverRecord(settings);
        TeamAssignment team;
        team.teamIndex = 1;
        team.teamSize = 1;
        team.numTeams = 2;
        DeliverRecord(team);
        this->client->ProcessMessages();
        this->client->GetTowerPositions()[2] = vector3(5, 0, 5);
    }

    /// rubble of a tower name, created now
    Game::Entity* Rubble(const char* towerName)
    {
        Game::Entity* rubble = this->factoryManager->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
        rubble->SetString(Attr::RubbleName, towerName);
        rubble->SetTransform(At(5, 0, 5), true);
        rubble->AttachProperty(Properties::DestroyedTowerProperty::Create());
        this->entityManager->AttachEntity(rubble);
        return rubble;
    }

    void FrameAt(double t)
    {
        nTimeServer::Instance()->SetTime(t);
        this->entityManager->OnFrame();
    }
};

TEST_F(RubbleTest, VanishesAfterThirtySecondsAndFreesTheOwnSlot)
{
    Ptr<Game::Entity> rubble = this->Rubble("1:2");
    this->FrameAt(80.0);
    EXPECT_TRUE(rubble->IsActive());
    EXPECT_TRUE(this->client->GetTowerPositions()[2].IsEqual(vector3(5, 0, 5), 0.0f));
    this->FrameAt(80.01);
    EXPECT_FALSE(rubble->IsActive());
    EXPECT_TRUE(this->client->GetTowerPositions()[2].IsEqual(NoTower, 0.0f));
    EXPECT_EQ(Effects().back(), "VFX::GraphicsEffect tower_rubble_disappear 5 0 5 playing");
}

TEST_F(RubbleTest, AnotherTeamsRubbleLeavesTheSlotsAlone)
{
    Ptr<Game::Entity> rubble = this->Rubble("0:2");
    this->FrameAt(81.0);
    EXPECT_FALSE(rubble->IsActive());
    EXPECT_TRUE(this->client->GetTowerPositions()[2].IsEqual(vector3(5, 0, 5), 0.0f));
}

/// the computer that watches the host's tower 0:0 fall to a guest's shot
struct Watcher
{
    const char* name;
    int ownTeam;
    bool hosting;
};

class RubbleOfAHitTowerTest : public RubbleTest, public ::testing::WithParamInterface<Watcher>
{
protected:
    void SetUp() override
    {
        RubbleTest::SetUp();
        const Watcher& watcher = GetParam();
        this->client->SetHosting(watcher.hosting);
        TeamAssignment team;
        team.teamIndex = watcher.ownTeam;
        team.teamSize = 1;
        team.numTeams = 2;
        DeliverRecord(team);
        // the host's front tower, and the other team's back tower 80 m behind it, each seen by both
        DeliverRecord(Placed(0, 0, 0.0f));
        DeliverRecord(Placed(1, 1, 80.0f));
        this->client->ProcessMessages();
        this->client->SelectTower(watcher.ownTeam);
        this->client->SetCurrentTowerEntity(Entity(watcher.ownTeam == 0 ? "0:0" : "1:1"));
        EnterState("GameState_Battle");
    }

    static TowerPlaced Placed(int team, int index, float z)
    {
        TowerPlaced placed;
        placed.teamIndex = team;
        placed.towerIndex = (int8_t)index;
        matrix44 m = At(0.0f, 0.0f, z);
        std::memcpy(placed.transform, &m.m[0][0], sizeof(placed.transform));
        return placed;
    }

    /// the live rubble of a tower name, or null
    Game::Entity* RubbleOf(const char* towerName)
    {
        return this->entityManager->GetEntityByAttr(Attr::Attribute(Attr::RubbleName, towerName), true, false);
    }
};

TEST_P(RubbleOfAHitTowerTest, StaysThirtySecondsOnEveryComputer)
{
    ASSERT_NE(Entity("0:0"), nullptr);
    TowerHit hit;
    hit.teamIndex = 0;
    hit.towerIndex = 0;
    hit.shooterId = 1;
    hit.projectileId = 7;
    hit.damage = 100;
    DeliverRecord(hit);
    this->client->ProcessMessages();
    this->FrameAt(50.0);
    EXPECT_EQ(Entity("0:0"), nullptr);
    Ptr<Game::Entity> rubble = this->RubbleOf("0:0");
    ASSERT_TRUE(rubble.isvalid());
    EXPECT_TRUE(rubble->GetTransform().GetPosition().IsEqual(vector3(0, 0, 0), 0.0f));

    // only the owner's tower slots hold the tower, until its rubble is gone
    const vector3 slot = (0 == GetParam().ownTeam) ? vector3(0, 0, 0) : NoTower;
    this->FrameAt(65.0);
    this->FrameAt(80.0);
    EXPECT_TRUE(rubble->IsActive());
    EXPECT_TRUE(this->client->GetTowerPositions()[0].IsEqual(slot, 0.0f));
    this->FrameAt(80.01);
    EXPECT_FALSE(rubble->IsActive());
    EXPECT_EQ(this->RubbleOf("0:0"), nullptr);
    EXPECT_EQ(Effects().back(), "VFX::GraphicsEffect tower_rubble_disappear 0 0 0 playing");
    EXPECT_TRUE(this->client->GetTowerPositions()[0].IsEqual(NoTower, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Computers, RubbleOfAHitTowerTest,
                         ::testing::Values(Watcher{ "HostOwner", 0, true }, Watcher{ "GuestShooter", 1, false }),
                         [](const ::testing::TestParamInfo<Watcher>& info) { return std::string(info.param.name); });
} // namespace

//------------------------------------------------------------------------------
//  destroyedtowerpropertytest.cc
//
//  Rubble on the match client's world: it stays 30 s, then frees the own
//  team's tower slot, vanishes with its effect and is deleted.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "kernel/ntimeserver.h"
#include "net/netmessages.h"
#include "properties/destroyedtowerproperty.h"
#include "towergame/clientworld.h"

#include <gtest/gtest.h>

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
} // namespace

//------------------------------------------------------------------------------
//  tests/towergame/shotrideendtest.cc
//
//  The battle left while the player rides the own shot: the match won in the
//  frame the shot bursts, or Space held on the ride. The overview state that
//  follows starts its camera at the tower's view, as it would without the
//  ride, not at the shot's last spot under the ground.
//------------------------------------------------------------------------------
#include "attr/attributetable.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "foundation/net/nettestutil.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "playstatefixture.h"
#include "properties/projectilecameraproperty.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

namespace
{
/// where the ridden shot bursts: under the ground, past the enemy tower it destroyed
const vector3 BurstSpot(40.0f, -1.0f, 30.0f);
/// the own tower and its camera's place: 6 up and 4 behind, looking along +z
const vector3 TowerSpot(5.0f, 0.0f, 7.0f);
const vector3 TowerView(5.0f, 6.0f, 3.0f);

/// how the battle ends, with or without a ride on the own shot
struct RideEnd
{
    const char* name;
    bool ridden;
    bool won;
    const char* next;
};

void
PrintTo(const RideEnd& end, std::ostream* out)
{
    *out << end.name;
}

class ShotRideEndTest : public PlayStateTest, public testing::WithParamInterface<RideEnd>
{
protected:
    void SetUp() override
    {
        PlayStateTest::SetUp();
        this->tower = this->MakeTower(0, TowerSpot);
        this->tower->SetVector3(Attr::TowerCameraOffset, vector3(0.0f, 5.0f, 0.0f));
        this->tower->SetVector3(Attr::TowerCameraPosition, vector3(0.0f, 1.0f, -4.0f));
        this->tower->SetVector3(Attr::TowerCameraLookatDirection, vector3(0.0f, 0.0f, 10.0f));
        this->client->SetCurrentTowerIndex(0);
    }

    void TearDown() override
    {
        Release(Input2::Key::Control);
        Release(Input2::Key::Space);
        this->shot = nullptr;
        PlayStateTest::TearDown();
    }

    /// the own shot at the burst spot, flying down along +x, that returns to the tower
    void Fire()
    {
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        table->BeginAddColumns();
        table->AddColumn(Attr::Transform);
        table->AddColumn(Attr::CameraFocus);
        table->AddColumn(Attr::VelocityVector);
        table->AddColumn(Attr::IdOfEntityToFocusWhenDone);
        table->EndAddColumns();
        const IndexT row = table->AddRow();
        matrix44 at;
        at.SetPosition(BurstSpot);
        table->SetMatrix44(Attr::Transform, row, at);
        table->SetVector3(Attr::VelocityVector, row, vector3(20.0f, -5.0f, 0.0f));
        table->SetInt(Attr::IdOfEntityToFocusWhenDone, row, (int)this->tower->GetUniqueId());
        this->shot = Game::Entity::Create();
        this->shot->SetCategory("Projectile");
        this->shot->SetAttrTable(table);
        this->shot->SetAttrTableRowIndex(row);
        this->shot->AttachProperty(Properties::ProjectileCameraProperty::Create());
        Managers::EntityManager::Instance()->AttachEntity(this->shot);
    }

    /// the host names this client's colour the winner
    void Win() const
    {
        NetMessage::PlayerColor color;
        color.header.clientId = this->client->GetOwnClientId();
        color.color = 4;
        this->host->Send(color);
        NetMessage::Winner winner;
        winner.colorIndex = 4;
        this->host->Send(winner);
        NetTest::WaitUntil([this]() {
            this->client->ProcessMessages();
            return this->client->IsWon();
        }, std::chrono::seconds(20));
    }

    static const matrix44& Camera()
    {
        return Graphics::Server::Instance()->GetCamera()->GetTransform();
    }

    Game::Entity* tower = nullptr;
    Ptr<Game::Entity> shot;
};

std::string
Where(const vector3& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}
} // namespace

TEST_P(ShotRideEndTest, TheNextStateStartsAtTheTowerViewWhetherOrNotTheShotWasRidden)
{
    const RideEnd& end = GetParam();
    this->Enter("GameState_Battle");
    ASSERT_EQ(this->client->GetCurrentTowerEntity(), this->tower);
    // the tower's camera holds its place
    matrix44 view;
    view.SetPosition(TowerView);
    view.LookAt(TowerView + vector3(0.0f, 0.0f, 10.0f), vector3(0.0f, 1.0f, 0.0f));
    Graphics::Server::Instance()->GetCamera()->SetTransform(view);
    if (end.ridden)
    {
        this->Fire();
        Managers::FocusManager::Instance()->SetFocusEntity(this->shot);
        Hold(Input2::Key::Control);
        ASSERT_EQ(this->StateFrame(), "GameState_Battle");
        ASSERT_TRUE(Camera().GetPosition().IsEqual(BurstSpot, 1e-4f)) << Where(Camera().GetPosition());
        // the shot bursts: it leaves the world with the next world frame
        Managers::EntityManager::Instance()->DeleteEntity(this->shot);
    }
    if (end.won)
    {
        this->Win();
        ASSERT_TRUE(this->client->IsWon());
    }
    else
    {
        Hold(Input2::Key::Space);
        Input2::InputServer::Instance()->BeginFrame();
        Input2::InputServer::Instance()->EndFrame();
    }
    ASSERT_EQ(this->StateFrame(), end.next);
    this->Enter(end.next);
    // the engine time stands: the overview camera stays where its glide starts
    this->StateFrame();
    EXPECT_TRUE(Camera().GetPosition().IsEqual(TowerView, 1e-4f)) << Where(Camera().GetPosition());
    EXPECT_TRUE(Camera().GetZAxis().IsEqual(vector3(0.0f, 0.0f, -1.0f), 1e-4f)) << Where(Camera().GetZAxis());
    if (end.won)
    {
        // the game-over frame ran the world, which removed the burst shot after the camera was placed
        EXPECT_FALSE(this->shot.isvalid() && this->shot->IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, ShotRideEndTest,
    testing::Values(RideEnd{ "WonWithoutARide", false, true, "GameState_GameOver" },
                    RideEnd{ "WonOnTheRide", true, true, "GameState_GameOver" },
                    RideEnd{ "SpaceWithoutARide", false, false, "GameState_SwitchTower" },
                    RideEnd{ "SpaceOnTheRide", true, false, "GameState_SwitchTower" }),
    [](const testing::TestParamInfo<RideEnd>& info) { return std::string(info.param.name); });

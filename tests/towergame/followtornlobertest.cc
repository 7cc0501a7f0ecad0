//------------------------------------------------------------------------------
//  tests/towergame/followtornlobertest.cc
//
//  The follow-Tornlober state over the test level: the game's end while
//  travelling, the arrival at an intact or an occupied tower, the helicopter
//  sound and the camera orbit while the in-game menu is up.
//------------------------------------------------------------------------------
#include "attrids/gameattrids.h"
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "ingamemenu.h"
#include "net/gameclient.h"
#include "playstatefixture.h"
#include "properties/occupied.h"
#include "properties/tornloberproperty.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
/// the own Tornlober standing at own tower 2 at (5, 0, 7)
class FollowTornloberTest : public PlayStateTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the client and the tower helper used below belong
        // to it.
        PlayStateTest::SetUp();
        this->tower = this->MakeTower(2, vector3(5.0f, 0.0f, 7.0f));
        this->client->SpawnTornlober("Esmeralda", this->tower);
        this->tornlober = this->client->GetOwnTornlober();
        this->tornlober->SetTransform(this->tower->GetTransform(), true);
        // Takes away the records that the set-up itself caused, so that a later Received().empty()
        // speaks about the test's own steps.
        this->Received();
    }

    void TearDown() override
    {
        // A test may end with the menu still up, as the last one here can if a check aborts it,
        // and the menu is a singleton that outlives the fixture.
        InGameMenu::Instance()->Hide();
        // Drops this fixture's reference to the entity before the base class takes the world down.
        this->tornlober = nullptr;
        PlayStateTest::TearDown();
    }

    /// the Tornlober travels or has arrived
    void SetTravelling(bool travelling) const
    {
        // The attribute holds the opposite of the argument: travelling means HasArrived is false.
        this->tornlober->SetBool(Attr::HasArrived, !travelling);
    }

    /// true while the mouse orbits the camera around the Tornlober
    bool Orbiting() const
    {
        // The property is cast and used without a null check, so the Tornlober must have a
        // TornloberProperty attached.
        return static_cast<Properties::TornloberProperty*>(
                   this->tornlober->FindProperty(Properties::TornloberProperty::RTTI))
            ->HasCameraControl();
    }

    /// the helicopter sounds attached to the audio server, and how many of them play
    static std::pair<int, int> HelicopterSounds()
    {
        // First counts attached sounds and second counts the playing ones among them, so a stopped
        // sound that is still attached gives (1, 0).
        std::pair<int, int> sounds(0, 0);
        const Util::Array<Ptr<Audio::AudioEntity>>& entities = Audio::AudioServer::Instance()->GetAudioEntities();
        for (IndexT i = 0; i < entities.Size(); i++)
        {
            if (entities[i]->GetResourceName() == "Helicopter_Loop")
            {
                EXPECT_EQ(entities[i]->GetCategory(), 0);
                EXPECT_TRUE(entities[i]->GetAmbient());
                sounds.first++;
                sounds.second += entities[i]->IsPlaying() ? 1 : 0;
            }
        }
        return sounds;
    }

    Game::Entity* tower = nullptr;
    Ptr<Game::Entity> tornlober;
};
} // namespace

TEST_F(FollowTornloberTest, ALostMatchEndsTheJourneyEvenWhileTravelling)
{
    this->SetTravelling(true);
    // A current tower is set beforehand so that the null below shows that entering the state
    // cleared it.
    this->client->SetCurrentTowerEntity(this->tower);
    this->Enter("GameState_FollowTornlober");
    EXPECT_EQ(this->client->GetCurrentTowerEntity(), nullptr);
    EXPECT_EQ(DepthOfField(), (std::vector<float>{ 2.5f, 100.0f, 3.0f, 3.0f }));
    EXPECT_EQ(HelicopterSounds(), std::make_pair(1, 1));
    // With the journey unfinished and the match still running, a frame stays in this state. This
    // is the baseline for the lost match, which ends it although HasArrived is still false.
    EXPECT_EQ(this->StateFrame(), "GameState_FollowTornlober");
    this->client->SendLost();
    EXPECT_EQ(this->StateFrame(), "GameState_GameOver");

    this->Enter("TestLevel");
    // Leaving the state stops the sound but does not detach it. Without the replacement on the
    // next visit the count would grow to (2, 1).
    EXPECT_EQ(HelicopterSounds(), std::make_pair(1, 0));
    // a second visit replaces the stopped sound instead of leaving it attached
    this->Enter("GameState_FollowTornlober");
    EXPECT_EQ(HelicopterSounds(), std::make_pair(1, 1));
}

TEST_F(FollowTornloberTest, ArrivingAtAnIntactTowerSendsOneOccupationAndGoesToBattle)
{
    // Arrival is set before entering, so the very first frame already decides where to go.
    this->SetTravelling(false);
    this->Enter("GameState_FollowTornlober");
    EXPECT_EQ(this->StateFrame(), "GameState_Battle");
    EXPECT_EQ(this->client->GetCurrentTowerIndex(), 2);
    // Expect takes the one occupation record from the host; the empty Received() at the end then
    // proves that no second one was sent.
    const NetMessage::TowerOccupied occupied = this->host->Expect<NetMessage::TowerOccupied>(23);
    EXPECT_EQ(occupied.occupied, 1);
    EXPECT_EQ(occupied.teamIndex, 1);
    EXPECT_EQ(occupied.towerIndex, 2);
    EXPECT_TRUE(this->Received().empty());
}

TEST_F(FollowTornloberTest, ArrivingAtAnOccupiedTowerGoesBackToSwitchTowerWithoutARecord)
{
    Ptr<Message::Occupied> taken = Message::Occupied::Create();
    taken->SetOccupied(1);
    // The message goes straight to the tower entity, which makes it occupied without a record from
    // the network.
    this->tower->GetDispatcher()->HandleMessage(taken);
    // Index 0 differs from the arrival tower's 2, so finding 0 again afterwards shows that the
    // refused arrival did not change the current tower.
    this->client->SetCurrentTowerIndex(0);
    this->SetTravelling(false);
    this->Enter("GameState_FollowTornlober");
    EXPECT_EQ(this->StateFrame(), "GameState_SwitchTower");
    EXPECT_EQ(this->client->GetCurrentTowerIndex(), 0);
    EXPECT_TRUE(this->Received().empty());
}

TEST_F(FollowTornloberTest, TheCameraDoesNotOrbitWhileTheMenuIsUp)
{
    this->SetTravelling(true);
    this->Enter("GameState_FollowTornlober");
    Press(Input2::Key::Escape);
    // This frame handles Escape and opens the menu. The orbit is checked after one more frame, the
    // first that begins with the menu up.
    EXPECT_EQ(this->StateFrame(), "GameState_FollowTornlober");
    ASSERT_TRUE(InGameMenu::Instance()->IsShown());
    EXPECT_EQ(this->StateFrame(), "GameState_FollowTornlober");
    EXPECT_FALSE(this->Orbiting());

    InGameMenu::Instance()->Hide();
    EXPECT_EQ(this->StateFrame(), "GameState_FollowTornlober");
    EXPECT_TRUE(this->Orbiting());
    EXPECT_EQ(nGfxServer2::Instance()->GetCursorVisibility(), nGfxServer2::None);

    // The state is left with the menu still showing, after a frame in which the orbit was switched
    // off. Leaving must give the camera control back, or the Tornlober would stay without it in
    // the next state.
    InGameMenu::Instance()->Show();
    this->StateFrame();
    this->Enter("TestLevel");
    EXPECT_TRUE(this->Orbiting());
}

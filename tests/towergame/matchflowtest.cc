//------------------------------------------------------------------------------
//  matchflowtest.cc
//
//  A whole match on the fly-camera test level, this process hosting at the
//  match port and a scripted player joined from outside: lobby, deploy,
//  switch tower, battle, game over and score, driven frame by frame on a
//  fixed frame time.
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "flycamlevel.h"
#include "foundation/net/nettestutil.h"
#include "game/entity.h"
#include "gamestate_deploy.h"
#include "kernel/ntimeserver.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/matchendpoint.h"
#include "net/netmessages.h"
#include "standingtower.h"
#include "ui/button.h"
#include "ui/element.h"
#include "ui/textlabel.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace
{
using Input2::Key;
using Input2::MouseButton;
using Strings = std::vector<std::string>;

/// seconds of one frame
const double FrameTime = 1.0 / 60.0;
/// the longest a wait may take before the test fails: the peers answer over the network, in their own time
const std::chrono::seconds WaitDeadline(20);
/// where the mouse finds the spots of the own towers 0 and 1 on the deployment area
const float TowerMouseX[] = { 0.5f, 0.3f };
const float TowerMouseY = 0.9f;

class MatchFlowTest : public FlyCamLevelTest
{
protected:
    void AddToWorld() override { Properties::StandingTower::AddTo(this->world); }
    /// the test hosts through the lobby instead
    void ConnectToMatch() override {}

    void SetUp() override
    {
        MatchEndpoint::UsePort(NetTest::FindFreePort());
        FlyCamLevelTest::SetUp();
    }

    void TearDown() override
    {
        this->peer->Close();
        GameClient::Instance()->LeaveMatch();
        GameServer::Instance()->Shutdown();
        MatchEndpoint::UsePort(0);
        FlyCamLevelTest::TearDown();
    }

    /// one frame at the next frame time; a state the frame chooses is entered and noted
    void Step()
    {
        this->time += FrameTime;
        nTimeServer::Instance()->SetTime(this->time);
        const std::string next = this->Frame();
        if (!next.empty() && (next != this->app->GetCurrentState().Get()))
        {
            this->states.push_back(next);
            this->app->SetState(next.c_str());
        }
    }

    /// frames until a condition holds, waiting a moment for socket traffic between them; fails past the deadline
    bool StepUntil(const char* what, const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + WaitDeadline;
        while (std::chrono::steady_clock::now() < deadline)
        {
            this->Step();
            if (condition())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << what << ": not within " << WaitDeadline.count() << " s";
        return false;
    }

    /// frames until the application is in a state
    bool StepInto(const char* state)
    {
        return this->StepUntil(state, [&]() { return this->app->GetCurrentState() == state; });
    }

    /// raise a named button's event, then run a frame
    void Choose(const char* name)
    {
        UI::Element* element = Element(name);
        ASSERT_NE(nullptr, element) << name << " in " << this->app->GetCurrentState().Get() << ", open "
                                    << testing::PrintToString(OpenResources());
        element->PutEvent(static_cast<UI::Button*>(element)->GetEventName());
        this->Step();
    }

    /// the mouse at a spot, two frames later: the mouse ray uses the view of the last frame drawn
    void Point(float x, float y)
    {
        MoveMouse(x, y);
        this->Step();
        this->Step();
    }

    /// a left click: down and up before the next frame
    void LeftClick()
    {
        Button(MouseButton::LeftButton, true);
        Button(MouseButton::LeftButton, false);
        this->Step();
    }

    /// host a match from the menu, the scripted player joining; in the lobby with both names shown
    void HostWithPlayer()
    {
        if (this->Menu()->GetMenuPage() != 'M')
        {
            this->ToMainMenu();
        }
        this->Choose("NewGame");
        SetText("NameEntry", "Host");
        this->Choose("HostGame");
        ASSERT_TRUE(GameClient::Instance()->IsHosting());
        this->peer = std::make_unique<MatchPeer>();
        ASSERT_TRUE(this->peer->Connect(MatchEndpoint::Port()));
        NetMessage::PlayerJoined joined;
        std::strncpy(joined.name, "Peer", sizeof(joined.name) - 1);
        this->peer->Send(joined);
        this->peer->Send(NetMessage::PlayerColor());
        ASSERT_TRUE(this->StepUntil("the player in the lobby", []() {
            UI::Element* name = Element("Frame_AllPlayers/Frame_Player1/Name");
            return name && (static_cast<UI::TextLabel*>(name)->GetText() == "Peer");
        }));
    }

    /// the types of the records the scripted player got, up to a quiet moment
    Strings PeerRecords(int quietMs = 300)
    {
        Strings types;
        for (std::vector<uint8_t> bytes = this->peer->Receive(quietMs); !bytes.empty();
             bytes = this->peer->Receive(quietMs))
        {
            types.push_back(TypeName(bytes));
        }
        return types;
    }

    /// true once the scripted player got lobby settings of a tower count, skipping other records, each
    /// within the receive time-out
    bool PeerGetsSettings(int towersPerTeam)
    {
        for (std::vector<uint8_t> bytes = this->peer->Receive(); !bytes.empty(); bytes = this->peer->Receive())
        {
            if ((NetMessage::Read<NetMessageHeader>(bytes.data()).type == NetMessageType::LobbySettings) &&
                (NetMessage::Read<NetMessage::LobbySettings>(bytes.data()).towersPerTeam == towersPerTeam))
            {
                return true;
            }
        }
        return false;
    }

    /// a record's type as a name for the ones the flow involves, else its number
    static std::string TypeName(const std::vector<uint8_t>& bytes)
    {
        const NetMessageHeader header = NetMessage::Read<NetMessageHeader>(bytes.data());
        switch (header.type)
        {
            case NetMessageType::PhaseDone: return "PhaseDone";
            case NetMessageType::TowerPlaced: return "TowerPlaced";
            case NetMessageType::Winner: return "Winner";
            case NetMessageType::PlayerStats: return "PlayerStats";
            case NetMessageType::PunkNotice: return "PunkNotice";
            default: return std::to_string(header.type);
        }
    }

    /// host with the player, deploy the own towers 0 and 1, choose tower 1: in battle; the host's
    /// records to the player on the way are checked
    void PlayIntoBattle()
    {
        GameClient* client = GameClient::Instance();
        ASSERT_NO_FATAL_FAILURE(this->HostWithPlayer());
        // two towers per team
        SetText("NumberOfTowers", "3");
        this->Choose("NumTowersIncDecButtonFrame/DecreaseNumOfTowers");
        // a change of the settings clears the ready marks: the player gets ready once the host has it
        ASSERT_TRUE(this->PeerGetsSettings(2));
        this->Choose("StartButton");
        this->peer->Send(NetMessage::PlayerReady());
        ASSERT_TRUE(this->StepInto("GameState_Deploy"));
        EXPECT_EQ(client->GetOwnTeamIndex(), 0);
        EXPECT_EQ(client->GetOwnTowerCount(), 2);
        // the lobby's records end with the start of the match, then the host's client stops the joining
        // with a statistics row per player
        Strings lobby = this->PeerRecords();
        ASSERT_GE(lobby.size(), 3u);
        EXPECT_EQ(Strings(lobby.end() - 3, lobby.end()), (Strings{ "PhaseDone", "PlayerStats", "PlayerStats" }));

        // deploy: each click through the mouse ray places a tower, the host's copy creates it
        for (int index : { 0, 1 })
        {
            this->Point(TowerMouseX[index], TowerMouseY);
            this->LeftClick();
            ASSERT_TRUE(this->StepUntil("the placed tower", [&]() { return client->FindTower(index) != nullptr; }));
        }
        this->Choose("ReadyButton");
        // the own team's placements stay on the own team until the battle
        EXPECT_TRUE(this->PeerRecords().empty());
        // the other player places its two towers, which only its own team is shown, and is done
        for (int index : { 0, 1 })
        {
            NetMessage::TowerPlaced placed;
            placed.teamIndex = 1;
            placed.towerIndex = (int8_t)index;
            this->peer->Send(placed);
        }
        this->peer->Send(NetMessage::PhaseDone());
        ASSERT_TRUE(this->StepInto("GameState_SwitchTower"));
        // the end of the phase, then the host's placements announced to the other team
        EXPECT_EQ(this->PeerRecords(),
                  (Strings{ "TowerPlaced", "TowerPlaced", "PhaseDone", "TowerPlaced", "TowerPlaced" }));

        // the first choice goes to battle in the tower under the mouse
        this->Point(TowerMouseX[1], TowerMouseY);
        this->LeftClick();
        ASSERT_EQ(this->app->GetCurrentState(), "GameState_Battle");
        EXPECT_EQ(client->GetCurrentTowerIndex(), 1);
        EXPECT_TRUE(client->HasBattleStarted());
    }

    /// leaving the score leaves the match, which shuts the host down, and closes the match's world
    void LeaveTheScore()
    {
        const Ptr<Audio::AudioEntity> music =
            static_cast<Tarnhold::GameState_Deploy*>(this->app->FindStateHandler("GameState_Deploy"))->GetMusic();
        this->Choose("BackToMenu");
        EXPECT_EQ(this->states, (Strings{ "GameState_Deploy", "GameState_SwitchTower", "GameState_Battle",
                                          "GameState_GameOver", "GameState_Score", "GameState_Menu" }));
        EXPECT_TRUE(this->peer->WaitClosed());
        EXPECT_FALSE(GameClient::Instance()->IsHosting());
        for (const char* window : { "deploy_ui", "tower_ui", "in_game_menu", "lost_gui", "won_gui", "score_gui" })
        {
            EXPECT_FALSE(IsWindowOpen(window)) << window;
        }
        EXPECT_FALSE(music.isvalid() && music->IsPlaying());
    }

    std::unique_ptr<MatchPeer> peer = std::make_unique<MatchPeer>();
    Strings states;
    double time = 100.0;
};
} // namespace

TEST_F(MatchFlowTest, GivingUpInBattleLosesTheMatchAndTheScoreLeadsBackToTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(this->PlayIntoBattle());

    // giving up through the in-game menu ends the match: the other player's team wins
    Press(Key::Escape);
    this->Step();
    this->Choose("ExitGame");
    this->Choose("Exit");
    ASSERT_TRUE(this->StepInto("GameState_GameOver"));
    EXPECT_EQ(this->PeerRecords(), (Strings{ "Winner" }));
    ASSERT_TRUE(this->StepUntil("the result screen", []() { return IsWindowOpen("lost_gui"); }));
    // the towers still stand: the screen says what is true of a player who gave up
    EXPECT_GT(GameClient::Instance()->GetOwnTeamTowerCount(), 0);
    EXPECT_EQ(Text("Result"), "You lost the match");

    // leaving after the battle began shows the score with a row per player, the winner starred
    this->Choose("Leave");
    ASSERT_EQ(this->app->GetCurrentState(), "GameState_Score");
    ASSERT_TRUE(this->StepUntil("the score rows", []() { return Column("Name").size() == 3; }));
    EXPECT_EQ(Column("Name"), (Strings{ "Player:\n\n\n", "Host\n\n", "Peer*\n\n" }));
    EXPECT_FALSE(Element("Notice")->IsVisible());
    EXPECT_EQ(Column("ProjFired"), (Strings{ "Projectiles Fired:\n\n\n", "0\n\n", "0\n\n" }));

    this->LeaveTheScore();

    // the next match in the same process runs the same way: nothing of the last one lingers
    this->states.clear();
    ASSERT_NO_FATAL_FAILURE(this->PlayIntoBattle());
}

TEST_F(MatchFlowTest, WhenThePlayersTowersAreDestroyedTheHostWinsAndTheScoreCountsThePunks)
{
    ASSERT_NO_FATAL_FAILURE(this->PlayIntoBattle());

    // the other player's client reports its two towers destroyed by the host's player, then that it lost
    for (int tower : { 0, 1 })
    {
        NetMessage::TowerDestroyed destroyed;
        destroyed.teamIndex = 1;
        destroyed.killerId = 0;
        destroyed.position[0] = (float)tower;
        this->peer->Send(destroyed);
    }
    this->peer->Send(NetMessage::PlayerLost());
    this->peer->Send(NetMessage::PhaseDone());
    ASSERT_TRUE(this->StepInto("GameState_GameOver"));
    EXPECT_TRUE(GameClient::Instance()->IsWon());
    EXPECT_FALSE(GameClient::Instance()->IsLost());
    ASSERT_TRUE(this->StepUntil("the result screen", []() { return IsWindowOpen("won_gui"); }));
    // a punk notice per tower goes to everybody, the victim too
    EXPECT_EQ(this->PeerRecords(), (Strings{ "PunkNotice", "PunkNotice", "Winner" }));

    this->Choose("Leave");
    ASSERT_EQ(this->app->GetCurrentState(), "GameState_Score");
    ASSERT_TRUE(this->StepUntil("the score rows", []() { return Column("Name").size() == 3; }));
    EXPECT_EQ(Column("Name"), (Strings{ "Player:\n\n\n", "Host*\n\n", "Peer\n\n" }));
    const Strings didPunk = Column("DidPunk");
    const Strings gotPunked = Column("GotPunked");
    ASSERT_EQ(didPunk.size(), 3u);
    ASSERT_EQ(gotPunked.size(), 3u);
    EXPECT_EQ(Strings(didPunk.begin() + 1, didPunk.end()), (Strings{ "2\n\n", "0\n\n" }));
    EXPECT_EQ(Strings(gotPunked.begin() + 1, gotPunked.end()), (Strings{ "0\n\n", "2\n\n" }));

    this->LeaveTheScore();
}

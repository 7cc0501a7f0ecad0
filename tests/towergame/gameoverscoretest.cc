//------------------------------------------------------------------------------
//  gameoverscoretest.cc
//
//  The game-over and score states of the started game over the fixture
//  project: the result screen's choices, which offer no spectating once the
//  host is gone, and the score table filled from the statistics records the
//  match client receives.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "menufixture.h"
#include "net/gameclient.h"
#include "net/matchpeer.h"
#include "net/netmessages.h"
#include "ui/element.h"
#include "ui/textbutton.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <unistd.h>

/// the match's world as the deploy state keeps it: set up from the start level, cleaned only when
/// leaving for "Exit", which it journals
class MatchWorldState : public Application::GameStateHandler
{
    FrameworkDeclareClass(MatchWorldState);

public:
    void OnStateLeave(const nString& nextState) override
    {
        if (nextState == "Exit")
        {
            exitLeaves++;
            Application::GameStateHandler::OnStateLeave(nextState);
        }
    }

    static int exitLeaves;
};
FrameworkImplementClass(MatchWorldState, Application::GameStateHandler);
int MatchWorldState::exitLeaves = 0;

namespace
{
using Input2::Key;

class GameOverScoreTest : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        this->StartMenu();
        this->client = GameClient::Instance();
        // the stand-in takes the deploy state's name, so the leaves for "Exit" reach it
        this->app->FindStateHandler("GameState_Deploy")->SetName("GameState_DeployUnused");
        MatchWorldState* match = MatchWorldState::Create();
        match->SetName("GameState_Deploy");
        match->SetSetupMode(Application::GameStateHandler::NewGame);
        match->SetLevelName("startscreen_level");
        this->app->AddStateHandler(match);
        MatchWorldState::exitLeaves = 0;
    }

    /// from the lobby into the match's world, then into a state
    void EnterMatch(const char* state) const
    {
        this->app->SetState("GameState_Deploy");
        this->app->SetState(state);
    }

    /// hand a record to the match client as its receive thread does
    template<class RECORD> static void Deliver(RECORD record, int clientId)
    {
        record.header.clientId = clientId;
        GameClient::Instance()->ReceiveFromServer(reinterpret_cast<const uint8_t*>(&record), sizeof(record));
    }

    /// a statistics record, by default one that answers a request
    static NetMessage::PlayerStats Stats(const char* name, int colorIndex, int32_t fired, int32_t hit,
                                         bool answer = true)
    {
        NetMessage::PlayerStats stats;
        std::strncpy(stats.name, name, sizeof(stats.name) - 1);
        stats.colorIndex = colorIndex;
        stats.projectilesFired = fired;
        stats.projectilesHit = hit;
        stats.answer = answer ? 1 : 0;
        return stats;
    }

    /// connected to a scripted host, two players in the lobby when the battle began
    void JoinTwoPlayerBattle(MatchPeer& host) const
    {
        int port = 0;
        const int listener = MatchPeer::Listen(&port);
        ASSERT_GE(listener, 0);
        ASSERT_TRUE(this->client->Connect("127.0.0.1", port));
        ASSERT_TRUE(host.Accept(listener));
        ::close(listener);
        Deliver(NetMessage::PlayerJoined(), 0);
        Deliver(NetMessage::PlayerJoined(), 1);
        NetMessage::TeamAssignment teams;
        teams.teamSize = 1;
        teams.numTeams = 1;
        Deliver(teams, 0);
        this->client->ProcessMessages();
        this->client->StartBattle();
        ASSERT_EQ(this->client->GetPlayersAtBattleStart(), 2);
    }

    /// the host goes away; the match client has seen it, outside the menu
    void LoseHost(MatchPeer& host) const
    {
        host.Close();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!this->client->IsConnectionLost() && (std::chrono::steady_clock::now() < deadline))
        {
            this->client->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(this->client->IsConnectionLost());
    }

    /// a real click of the left mouse button at a screen position, then a frame; the state it returns
    std::string ClickOn(const vector2& position) const
    {
        ClickAt(position);
        return this->Frame();
    }

    GameClient* client = nullptr;
};

using Strings = std::vector<std::string>;
} // namespace

TEST_F(GameOverScoreTest, TheResultScreenLeadsToSpectateScoreOrMenu)
{
    this->client->SendLost();
    this->EnterMatch("GameState_GameOver");
    EXPECT_EQ(this->Frame(), "GameState_GameOver");
    ASSERT_EQ(OpenResources().size(), 1u);
    EXPECT_NE(OpenResources()[0].find("gui/lost_gui"), std::string::npos);
    EXPECT_EQ(Text("Result"), "You lost the match");

    EXPECT_EQ(this->Click("Spectate"), "GameState_Spectate");
    // a match that ended while deploying has no score
    EXPECT_EQ(this->Click("Leave"), "GameState_Menu");
    this->client->StartBattle();
    EXPECT_EQ(this->Click("Leave"), "GameState_Score");
    Press(Key::Escape);
    EXPECT_EQ(this->Frame(), "GameState_Spectate");
}

TEST_F(GameOverScoreTest, WithoutAResultScreenEscapeLeadsToTheMenu)
{
    this->EnterMatch("GameState_GameOver");
    EXPECT_EQ(this->Frame(), "GameState_GameOver");
    EXPECT_TRUE(OpenResources().empty());
    Press(Key::Escape);
    EXPECT_EQ(this->Frame(), "GameState_Menu");
    // the match's world closes on the way to the menu
    this->app->SetState("GameState_Menu");
    EXPECT_EQ(MatchWorldState::exitLeaves, 1);
}

TEST_F(GameOverScoreTest, TheTableFillsOnceEveryExpectedRowIsThereAndNextOrF5SwitchTheView)
{
    Deliver(NetMessage::PlayerJoined(), 0);
    // two teams, while the rows hold only one colour: the teams view stops after it
    NetMessage::TeamAssignment teams;
    teams.teamSize = 1;
    teams.numTeams = 2;
    Deliver(teams, 0);
    this->Frame();
    this->client->StartBattle();
    ASSERT_EQ(this->client->GetPlayersAtBattleStart(), 1);
    this->EnterMatch("GameState_Score");
    this->Frame();
    EXPECT_TRUE(Column("Name").empty());
    EXPECT_EQ(Text("Notice"), "Waiting for the statistics");
    EXPECT_TRUE(Element("Notice")->IsVisible());
    // nothing to switch to yet: no captions without rows
    EXPECT_FALSE(Element("TextButton")->IsEnabled());
    this->Click("TextButton");
    EXPECT_TRUE(Column("Name").empty());

    // the second row is of a player who left after the battle began
    NetMessage::PlayerStats winner = Stats("Ann", 4, 10, 3);
    winner.winner = 1;
    Deliver(winner, 0);
    Deliver(Stats("Bo", 4, 3, 2), 1);
    this->Frame();
    EXPECT_EQ(Column("Name"), (Strings{ "Player:\n\n\n", "Ann*\n\n", "Bo\n\n" }));
    EXPECT_EQ(Column("HitPerc"), (Strings{ "Hit%:\n\n\n", "30\n\n", "66\n\n" }));
    EXPECT_EQ(Column("Score"), (Strings{ "Score:\n\n\n", "100\n\n", "85\n\n" }));
    EXPECT_EQ(std::string(static_cast<UI::TextButton*>(Element("TextButton"))->GetText().Get()), "Teams");
    EXPECT_FALSE(Element("Notice")->IsVisible());
    EXPECT_TRUE(Element("TextButton")->IsEnabled());

    this->Click("TextButton");
    EXPECT_EQ(Column("Name"), (Strings{ "Team:\n\n\n", "Red*\n\n" }));
    EXPECT_EQ(Column("ProjFired"), (Strings{ "Projectiles Fired:\n\n\n", "13\n\n" }));
    EXPECT_EQ(Column("Score"), (Strings{ "Score:\n\n\n", "685\n\n" }));
    EXPECT_EQ(std::string(static_cast<UI::TextButton*>(Element("TextButton"))->GetText().Get()), "Players");

    // F5 asks again and refills in the other view once the answer is there
    Press(Key::F5);
    this->Frame();
    Deliver(winner, 0);
    Deliver(Stats("Bo", 4, 3, 2), 1);
    this->Frame();
    EXPECT_EQ(Column("Name"), (Strings{ "Player:\n\n\n", "Ann*\n\n", "Bo\n\n" }));

    EXPECT_EQ(this->Click("BackToMenu"), "GameState_Menu");
    // leaving the score ends the match and cleans its world
    this->app->SetState("GameState_Menu");
    EXPECT_EQ(MatchWorldState::exitLeaves, 1);
}

// the host pushes rows at the battle start and before it counts a hit: a table filled from them misses shots
TEST_F(GameOverScoreTest, OnlyRowsThatAnswerTheRequestFillTheTable)
{
    Deliver(NetMessage::PlayerJoined(), 0);
    NetMessage::TeamAssignment teams;
    teams.teamSize = 1;
    teams.numTeams = 1;
    Deliver(teams, 0);
    this->Frame();
    this->client->StartBattle();
    Deliver(Stats("Ann", 4, 2, 0, false), 0);
    this->Frame();
    this->EnterMatch("GameState_Score");
    Deliver(Stats("Ann", 4, 2, 1, false), 0);
    this->Frame();
    EXPECT_TRUE(Column("Name").empty());
    Deliver(Stats("Ann", 4, 3, 1), 0);
    this->Frame();
    EXPECT_EQ(Column("ProjFired"), (Strings{ "Projectiles Fired:\n\n\n", "3\n\n" }));
    EXPECT_EQ(Column("ProjHit"), (Strings{ "Projectiles Hit:\n\n\n", "1\n\n" }));
}

// the guest whose host went away leaves the connection-lost screen for a page that says why it stays empty
TEST_F(GameOverScoreTest, AfterTheHostIsLostTheScorePageSaysThatNoStatisticsCanCome)
{
    MatchPeer host;
    ASSERT_NO_FATAL_FAILURE(this->JoinTwoPlayerBattle(host));
    this->app->SetState("GameState_Deploy");
    ASSERT_NO_FATAL_FAILURE(this->LoseHost(host));
    this->app->SetState("GameState_GameOver");
    this->Frame();
    EXPECT_EQ(Text("Result"), "The connection was lost");
    EXPECT_EQ(nullptr, Element("Spectate"));
    EXPECT_EQ(this->Click("Leave"), "GameState_Score");

    this->app->SetState("GameState_Score");
    this->Frame();
    EXPECT_EQ(Text("Notice"), "Connection lost: no statistics");
    EXPECT_TRUE(Element("Notice")->IsVisible());
    // neither the view button nor F5 turns the page into an empty table
    this->Click("TextButton");
    Press(Key::F5);
    this->Frame();
    for (const char* column : { "Name", "ProjFired", "Score" })
    {
        EXPECT_TRUE(Column(column).empty()) << column;
    }
    EXPECT_EQ(Text("Notice"), "Connection lost: no statistics");
    EXPECT_EQ(this->Click("BackToMenu"), "GameState_Menu");
}

// a table filled before the host went away stays: F5 has nobody to ask, and the view still switches
TEST_F(GameOverScoreTest, ATableFilledBeforeTheHostIsLostStaysThroughF5)
{
    MatchPeer host;
    ASSERT_NO_FATAL_FAILURE(this->JoinTwoPlayerBattle(host));
    this->EnterMatch("GameState_Score");
    Deliver(Stats("Ann", 4, 10, 3), 0);
    Deliver(Stats("Bo", 4, 3, 2), 1);
    this->Frame();
    const Strings players = { "Player:\n\n\n", "Ann\n\n", "Bo\n\n" };
    ASSERT_EQ(Column("Name"), players);
    ASSERT_NO_FATAL_FAILURE(this->LoseHost(host));
    Press(Key::F5);
    this->Frame();
    EXPECT_EQ(Column("Name"), players);
    EXPECT_FALSE(Element("Notice")->IsVisible());
    this->Click("TextButton");
    EXPECT_EQ(Column("Name"), (Strings{ "Team:\n\n\n", "Red\n\n" }));
}

// the host going away while a lost player reads his result turns the page into the connection-lost one, which
// offers Leave alone: its Spectate would only bounce back from the spectate state
TEST_F(GameOverScoreTest, ALostPlayerSpectatesWhileTheHostStaysAndIsOfferedOnlyLeaveOnceItIsGone)
{
    MatchPeer host;
    ASSERT_NO_FATAL_FAILURE(this->JoinTwoPlayerBattle(host));
    this->client->SendLost();
    this->EnterMatch("GameState_GameOver");
    this->Frame();
    ASSERT_EQ(Text("Result"), "You lost the match");
    UI::Element* spectate = Element("Spectate");
    ASSERT_NE(nullptr, spectate);
    EXPECT_TRUE(spectate->IsVisible());
    const vector2 spectateSpot = spectate->GetScreenRect().Midpoint();
    EXPECT_EQ(this->ClickOn(spectateSpot), "GameState_Spectate");

    ASSERT_NO_FATAL_FAILURE(this->LoseHost(host));
    this->Frame();
    EXPECT_EQ(OpenResources(), Strings{ "gui/connection_lost_gui" });
    EXPECT_EQ(Text("Result"), "The connection was lost");
    EXPECT_EQ(nullptr, Element("Spectate"));
    EXPECT_EQ(this->ClickOn(spectateSpot), "GameState_GameOver");
    Press(Key::Escape);
    EXPECT_EQ(this->Frame(), "GameState_GameOver");
    // a page that still raises the event does not spectate either
    EXPECT_EQ(this->Raise("Spectate"), "GameState_GameOver");
    UI::Element* leave = Element("Leave");
    ASSERT_NE(nullptr, leave);
    EXPECT_EQ(this->ClickOn(leave->GetScreenRect().Midpoint()), "GameState_Score");
}

// a page that stays when the host goes (lost after having won) hides its Spectate button from then on
TEST_F(GameOverScoreTest, ASpectateButtonThatStaysOnThePageHidesWhenTheHostIsLost)
{
    MatchPeer host;
    ASSERT_NO_FATAL_FAILURE(this->JoinTwoPlayerBattle(host));
    NetMessage::PlayerColor color;
    color.color = 4;
    Deliver(color, 0);
    NetMessage::Winner winner;
    winner.colorIndex = 4;
    Deliver(winner, 0);
    this->client->ProcessMessages();
    ASSERT_TRUE(this->client->IsWon());
    this->client->SendLost();
    this->EnterMatch("GameState_GameOver");
    this->Frame();
    ASSERT_EQ(Text("Result"), "You lost the match");
    ASSERT_NE(nullptr, Element("Spectate"));
    EXPECT_TRUE(Element("Spectate")->IsVisible());

    ASSERT_NO_FATAL_FAILURE(this->LoseHost(host));
    this->Frame();
    EXPECT_EQ(Text("Result"), "You lost the match");
    UI::Element* spectate = Element("Spectate");
    ASSERT_NE(nullptr, spectate);
    EXPECT_FALSE(spectate->IsVisible());
    EXPECT_EQ(this->ClickOn(spectate->GetScreenRect().Midpoint()), "GameState_GameOver");
    EXPECT_EQ(this->Click("Leave"), "GameState_Score");
}

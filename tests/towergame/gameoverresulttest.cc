//------------------------------------------------------------------------------
//  gameoverresulttest.cc
//
//  The result screen that the game-over state picks from the match
//  client's flags: a lost connection unless the match was won, then lost
//  before won.
//------------------------------------------------------------------------------
#include "gamestate_gameover.h"
#include "net/netmessages.h"
#include "support/clientrecord.h"
#include "towergame/clientworld.h"

#include <gtest/gtest.h>

using namespace NetMessage;

namespace
{
using TestSupport::From;
using GameOverResultTest = ClientWorld;
} // namespace

TEST_F(GameOverResultTest, ConnectionLostUnlessWonThenLostBeforeWon)
{
    this->ConnectToScriptedHost().Close();
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsConnectionLost(); }));
    EXPECT_EQ(std::string(Tarnhold::GameState_GameOver::ResultName().Get()), "connection_lost_gui");
    this->client->LeaveMatch();

    MatchPeer& peer = this->ConnectToScriptedHost();
    EnterState("GameState_Menu");
    PlayerColor color = From<PlayerColor>(1);
    color.color = 4;
    peer.Send(From<PlayerJoined>(1));
    peer.Send(color);
    ASSERT_TRUE(DrainUntil([this]() { return this->client->GetOwnColorIndex() == 4; }));
    EXPECT_EQ(std::string(Tarnhold::GameState_GameOver::ResultName().Get()), "");

    Winner winner;
    winner.colorIndex = 4;
    peer.Send(winner);
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsWon(); }));
    // out of the lobby, where a lost host would end the match
    EnterState("GameState_Battle");
    peer.Close();
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsConnectionLost(); }));
    EXPECT_EQ(std::string(Tarnhold::GameState_GameOver::ResultName().Get()), "won_gui");

    this->client->SendLost();
    EXPECT_EQ(std::string(Tarnhold::GameState_GameOver::ResultName().Get()), "lost_gui");
}

// a player out of the match who spectates when the host goes down learns that the match is gone
TEST_F(GameOverResultTest, ALostPlayerWhoseHostGoesDownSeesTheConnectionLost)
{
    MatchPeer& peer = this->ConnectToScriptedHost();
    EnterState("GameState_Battle");
    this->client->SendLost();
    EXPECT_EQ(std::string(Tarnhold::GameState_GameOver::ResultName().Get()), "lost_gui");
    peer.Close();
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsConnectionLost(); }));
    EXPECT_FALSE(this->client->IsWon());
    EXPECT_EQ(std::string(Tarnhold::GameState_GameOver::ResultName().Get()), "connection_lost_gui");
}

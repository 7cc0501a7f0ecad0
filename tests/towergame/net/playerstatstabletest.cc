//------------------------------------------------------------------------------
//  playerstatstabletest.cc
//------------------------------------------------------------------------------
#include "net/playerstatstable.h"

#include <gtest/gtest.h>

using NetMessage::PlayerStats;

namespace
{
// Ids 0 and 8 are the ends of the accepted range, and -1 and 9 lie just outside. Every call is
// made for all four, so an id out of range must be ignored quietly by each of them.
TEST(PlayerStatsTableTest, KeepsRowsForClientIdsZeroToEightOnly)
{
    PlayerStatsTable table;
    for (int id : { -1, 0, 8, 9 })
    {
        // Has to come first: the counters and SetWinner only change a row that exists already.
        table.SetPlayer(id, 3);
        table.CountFired(id);
        table.CountTeamPunk(id);
        table.SetWinner(id);
    }
    // Checked with ASSERT, since the at() calls below would throw for a missing row.
    ASSERT_EQ(table.GetRows().size(), 2u);
    for (int id : { 0, 8 })
    {
        const PlayerStats& row = table.GetRows().at(id);
        EXPECT_EQ(row.header.clientId, id);
        EXPECT_EQ(row.colorIndex, 3);
        EXPECT_EQ(row.projectilesFired, 1);
        EXPECT_EQ(row.teamPunk, 1);
        // Holds for both ids, so naming a second winner doesn't take the mark from the first.
        EXPECT_EQ(row.winner, 1);
    }

    // The index operator makes a missing row with its type and size filled in, but leaves the
    // header's client id at 0 rather than 5. SetPlayer is what puts the id in.
    PlayerStats& fresh = table[5];
    EXPECT_EQ(fresh.header.type, NetMessageType::PlayerStats);
    EXPECT_EQ(fresh.header.size, 68);
    EXPECT_EQ(fresh.header.clientId, 0);
    EXPECT_EQ(fresh.towersLost, 0);
    // fresh refers to a row inside the table, so it must not be read after this.
    table.Clear();
    EXPECT_TRUE(table.GetRows().empty());
}

// a forged punk report for client 7 made a fresh row whose header id 0 took the host's place in every table
TEST(PlayerStatsTableTest, CountersAndWinnerMakeNoRowForAnIdWithout)
{
    PlayerStatsTable table;
    table.SetPlayer(0, 1);
    // Both ids lie within 0 to 8, so what stops them is the missing row and not the range.
    for (int id : { 1, 7 })
    {
        table.CountFired(id);
        table.CountHit(id);
        table.CountTowerDestroyed(id);
        table.CountTowerLost(id);
        table.CountDidPunk(id);
        table.CountWasPunked(id);
        table.CountTeamPunk(id);
        table.SetWinner(id);
    }
    ASSERT_EQ(table.GetRows().size(), 1u);
    // The counts were meant for other ids, so the host's row must still be at zero.
    const PlayerStats& host = table.GetRows().at(0);
    EXPECT_EQ(host.header.clientId, 0);
    EXPECT_EQ(host.didPunk, 0);
    EXPECT_EQ(host.winner, 0);
}
} // namespace

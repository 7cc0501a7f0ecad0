//------------------------------------------------------------------------------
//  scoretabletest.cc
//
//  The rows of the score table: hit percentages, scores and the teams view
//  built from the statistics records.
//------------------------------------------------------------------------------
#include "gamestate_score.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Tarnhold::GameState_Score;

namespace
{
/// a statistics record of a colour and the counters fired, hit, destroyed, lost, did, was and team punk
NetMessage::PlayerStats
Stats(const char* name, int colorIndex, std::vector<int32_t> counters, bool winner = false)
{
    NetMessage::PlayerStats stats;
    // strncpy pads a shorter name with zeros up to the last byte of the field but never writes
    // that byte, so names passed here must leave room for their own terminator.
    std::strncpy(stats.name, name, sizeof(stats.name) - 1);
    stats.colorIndex = colorIndex;
    // Counters left out at the end become zero, so { 4, 1 } means four shots, one hit and nothing
    // else, and the seven reads below stay in range.
    counters.resize(7);
    stats.projectilesFired = counters[0];
    stats.projectilesHit = counters[1];
    stats.towersDestroyed = counters[2];
    stats.towersLost = counters[3];
    stats.didPunk = counters[4];
    stats.wasPunked = counters[5];
    stats.teamPunk = counters[6];
    stats.winner = winner ? 1 : 0;
    return stats;
}

/// a row as its Name line and values
std::vector<std::string>
Text(const GameState_Score::Row& row)
{
    std::vector<std::string> text = { row.nameLine.Get() };
    // The values follow in column order: fired, hit, percent, destroyed, lost, did, was, team
    // punk, score.
    for (int64_t value : row.values)
    {
        text.push_back(std::to_string(value));
    }
    return text;
}

using Strings = std::vector<std::string>;
} // namespace

TEST(ScoreTableTest, HitPercentIsTruncatedAndZeroWithoutShots)
{
    // 2 of 3 is 66.67 and must come out as 66; a fired count of zero or below gives 0, even with
    // hits recorded.
    const struct
    {
        int64_t hit;
        int64_t fired;
        int64_t percent;
    } cases[] = { { 3, 10, 30 }, { 2, 3, 66 }, { 0, 0, 0 }, { 5, 0, 0 }, { 1, -4, 0 }, { 7, 7, 100 } };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GameState_Score::HitPercent(c.hit, c.fired), c.percent) << c.hit << "/" << c.fired;
    }
}

TEST(ScoreTableTest, PlayerRowsInIdOrderWithWinnerMarkAndScore)
{
    GameState_Score::StatsMap stats;
    // Id 2 goes in before id 0 and id 1 stays absent: the rows must still come out by id, with
    // none for the gap.
    stats[2] = Stats("Bo", 1, { 0, 0, 0, 0, 0, 1, 1 });
    stats[0] = Stats("Ann", 4, { 10, 3, 1, 2, 1, 0, 0 }, true);
    // Ids 10 and -1 lie outside the range that gets a row, so both records must be skipped.
    stats[10] = Stats("Outside", 2, { 1 });
    stats[-1] = Stats("Negative", 2, { 1 });
    const Util::Array<GameState_Score::Row> rows = GameState_Score::PlayerRows(stats);
    ASSERT_EQ(rows.Size(), 2);
    // The score is 3 * 50 - 10 * 5 + 150 - 2 * 75 + 200 = 300: the winner gets the asterisk here,
    // but not the 500 that a team row adds.
    EXPECT_EQ(Text(rows[0]), (Strings{ "Ann*\n\n", "10", "3", "30", "1", "2", "1", "0", "0", "300" }));
    EXPECT_EQ(rows[0].colorIndex, 4);
    EXPECT_EQ(Text(rows[1]), (Strings{ "Bo\n\n", "0", "0", "0", "0", "0", "0", "1", "1", "-700" }));
}

TEST(ScoreTableTest, AnUnterminatedNameIsReadWithinItsField)
{
    GameState_Score::StatsMap stats;
    stats[0] = Stats("", 1, {});
    // This overwrites the terminator too, so the name's end can only come from the field's size.
    std::memset(stats[0].name, 'x', sizeof(stats[0].name));
    const Util::Array<GameState_Score::Row> rows = GameState_Score::PlayerRows(stats);
    ASSERT_EQ(rows.Size(), 1);
    EXPECT_EQ(std::string(rows[0].nameLine.Get()), std::string(20, 'x') + "\n\n");
}

TEST(ScoreTableTest, TeamsStartAtTheLowestUnusedIdAndTheWinnerBonusCountsOnce)
{
    GameState_Score::StatsMap stats;
    // Ids 0 and 2 share colour 4 and both carry the winner flag; id 0 opens the first row and
    // draws in id 2, which leaves id 1 to open the second.
    stats[0] = Stats("A", 4, { 10, 3, 1, 2, 1, 0, 0 }, true);
    stats[1] = Stats("B", 1, { 4, 1 });
    stats[2] = Stats("C", 4, { 10, 4, 0, 0, 0, 0, 0 }, true);
    const Util::Array<GameState_Score::Row> rows = GameState_Score::TeamRows(stats, 2);
    ASSERT_EQ(rows.Size(), 2);
    // red: fired 20, hit 7 → 35%; 350 - 100 + 150 - 150 + 200 + 500 once
    EXPECT_EQ(Text(rows[0]), (Strings{ "Red*\n\n", "20", "7", "35", "1", "2", "1", "0", "0", "950" }));
    EXPECT_EQ(rows[0].colorIndex, 4);
    EXPECT_EQ(Text(rows[1]), (Strings{ "Orange\n\n", "4", "1", "25", "0", "0", "0", "0", "0", "30" }));
}

TEST(ScoreTableTest, TeamsStopWhenEveryRowIsUsedAndUnnamedColoursKeepTheirLine)
{
    GameState_Score::StatsMap stats;
    stats[0] = Stats("A", 9, { 2, 1 });
    stats[1] = Stats("B", 8, { 1 }, true);
    // The team count is only an upper limit: two records of different colours fill two rows, not
    // five.
    const Util::Array<GameState_Score::Row> rows = GameState_Score::TeamRows(stats, 5);
    ASSERT_EQ(rows.Size(), 2);
    EXPECT_EQ(Text(rows[0]), (Strings{ "\n\n", "2", "1", "50", "0", "0", "0", "0", "0", "40" }));
    // One miss costs 5 and the win adds 500, hence 495.
    EXPECT_EQ(Text(rows[1]), (Strings{ "Teal*\n\n", "1", "0", "0", "0", "0", "0", "0", "0", "495" }));
}

//------------------------------------------------------------------------------
//  tests/tools/matchbot/scriptrunnertest.cc
//
//  Reading bot scripts: unusable lines are refused with their number, and
//  waiting steps hold the script for their frames or their time.
//------------------------------------------------------------------------------
#include "matchbot/scriptrunner.h"
#include "support/tempfolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace
{
class ScriptRunnerTest : public testing::Test
{
protected:
    // When the folder can't be entered, gtest skips the test body, so no script is written
    // elsewhere.
    void SetUp() override { ASSERT_TRUE(this->folder.Enter("scriptrunner")); }

    /// load a script of the given text; the loader's message, "ok" when it loaded
    std::string Load(const std::string& text)
    {
        const std::filesystem::path path = this->folder.Path() / "script.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the runner reads it. Opening it truncates, so a later script replaces
        // the earlier one.
        std::ofstream(path) << text;
        std::string error;
        return this->runner.Load(path.string(), error) ? "ok" : error;
    }

    TempFolder folder;
    MatchBot::ScriptRunner runner;
};
} // namespace

TEST_F(ScriptRunnerTest, UnusableLinesAreRefusedWithTheirNumber)
{
    struct Case
    {
        const char* line;
        bool usable;
    };
    // The table sets limits by example only: "send 21" takes 20 but refuses 11 and 1025, and
    // "hold" takes 1.5 but refuses 0 and 61. Numbers with trailing letters, missing words and
    // surplus words are refused, while "text" takes a value containing a blank.
    const Case cases[] = {
        { "state GameState_Menu", true }, { "text Frame/Name Host Name", true }, { "key Escape", true },
        { "point 1 -2.5 3", true },       { "mouse 0.5 0.5", true },             { "press left", true },
        { "wheel backward", true },       { "type a b", true },                  { "jump GameState_Menu", false },
        { "state", false },               { "frames 0", false },                 { "frames 3x", false },
        { "key NoSuchKey", false },       { "point 1 2", false },                { "point 1 2 3 4", false },
        { "press thumb", false },         { "wheel sideways", false },           { "mouse 0.5", false },
        { "send 21 20", true },           { "send 21 11", false },               { "send 21 1025", false },
        { "await other.txt state X", true }, { "await other.txt", false },
        { "send -1 20", false },          { "send 21", false },                  { "send 21 20 3", false },
        { "aim 12 -3", true },            { "aim 12", false },                   { "at 1:0 4 -2", true },
        { "at 1:0 4", false },            { "health 1:0 40", true },             { "health 1:0", false },
        { "gone 1:0", true },             { "facing 0:0_Barrel", true },         { "facing", false },
        { "view 0:0_Barrel", true },      { "view", false },                     { "rubble 1:0", true },
        { "rubble", false },              { "pitch 0:1_Barrel 12.5", true },     { "pitch 0:1_Barrel", false },
        { "pitch 0:1_Barrel up", false }, { "pitch 0:1_Barrel 1 2", false },
        { "picture battle_day-2", true }, { "picture ../up", false },            { "picture two words", false },
        { "picture", false },             { "hold 1.5", true },                  { "hold 0", false },
        { "hold 2s", false },             { "hold 61", false },                  { "hold", false },
    };
    for (const Case& c : cases)
    {
        // A new runner for each case, so no steps or state of the line before can affect the next
        // result.
        MatchBot::ScriptRunner fresh;
        this->runner = fresh;
        const std::string expected = c.usable ? "ok" : std::string("script line 2 is unusable: ") + c.line;
        EXPECT_EQ(this->Load(std::string("# comment\n") + c.line + "\n"), expected) << c.line;
    }
}

TEST_F(ScriptRunnerTest, MissingScriptIsNamed)
{
    std::string error;
    EXPECT_FALSE(this->runner.Load((this->folder.Path() / "none.txt").string(), error));
    // Only the file name is required in the message; the rest of its wording is left open.
    EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

TEST_F(ScriptRunnerTest, WaitingStepsHoldTheScriptForTheirFrames)
{
    // The empty line gives no step: once "frames 2" is over, the current line is "frames 1".
    ASSERT_EQ(this->Load("frames 2\n\nframes 1\n"), "ok");
    EXPECT_EQ(this->runner.CurrentLine(), "frames 2");
    // Step returns true in the call that completes a step. "frames 2" therefore gives false, then
    // true, and "frames 1" gives true at once.
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
    EXPECT_TRUE(this->runner.Step("GameState_Menu"));
    EXPECT_EQ(this->runner.CurrentLine(), "frames 1");
    EXPECT_TRUE(this->runner.Step("GameState_Menu"));
    EXPECT_TRUE(this->runner.IsDone());
    EXPECT_EQ(this->runner.CurrentLine(), "");
    // After the last step, Step returns false just as it does while waiting, so only IsDone tells
    // the two apart.
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
}

TEST_F(ScriptRunnerTest, AHoldStepHoldsTheScriptForItsTimeHoweverManyFramesPass)
{
    ASSERT_EQ(this->Load("hold 0.2\nhold 0.2\n"), "ok");
    // Taken before the first Step, so the time measured can't be shorter than the hold itself.
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!this->runner.Step("GameState_Menu"))
    {
        frames++;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // With about a millisecond of sleep per frame the hold must span several calls; a hold that
    // passed after one frame would fail here.
    EXPECT_GT(frames, 1);
    // the next hold starts when it is reached: one frame later, a long one, it has not passed yet
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Counted from the load, at least 350 ms would be over by now and this 0.2 s hold would
    // already have passed. Counted from when it was reached, it still waits.
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(this->runner.Step("GameState_Menu"));
    EXPECT_TRUE(this->runner.IsDone());
}

TEST_F(ScriptRunnerTest, APictureStepHoldsTheScriptWithoutAPictureFolder)
{
    ASSERT_EQ(this->Load("picture title\n"), "ok");
    // The runner was given no folder for pictures, so the step neither completes nor is skipped,
    // and the script stays on its line.
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
    EXPECT_EQ(this->runner.CurrentLine(), "picture title");
}

TEST_F(ScriptRunnerTest, AwaitHoldsTheScriptUntilAnotherTraceHoldsTheLine)
{
    const std::string trace = (this->folder.Path() / "other.txt").string();
    ASSERT_EQ(this->Load("await " + trace + " state GameState_Battle\n"), "ok");
    // no trace yet, then a trace with a longer line of the same beginning
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
    // Neither line may match: the first goes on after the awaited text, the second has a word
    // between the number and the text. The text must be all that follows the leading number.
    std::ofstream(trace) << "7 state GameState_Battle2\n8 step state GameState_Battle\n";
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
    // Appending keeps the two earlier lines, so the match must be found behind them, in a file
    // that the runner has already looked at.
    std::ofstream(trace, std::ios::app) << "9 state GameState_Battle\n";
    EXPECT_TRUE(this->runner.Step("GameState_Menu"));
    EXPECT_TRUE(this->runner.IsDone());
}

//------------------------------------------------------------------------------
//  tests/tools/matchbot/scriptrunnertest.cc
//
//  Reading bot scripts: unusable lines are refused with their number, and
//  waiting steps hold the script for their frames.
//------------------------------------------------------------------------------
#include "matchbot/scriptrunner.h"
#include "support/tempfolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
class ScriptRunnerTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(this->folder.Enter("scriptrunner")); }

    /// load a script of the given text; the loader's message, "ok" when it loaded
    std::string Load(const std::string& text)
    {
        const std::filesystem::path path = this->folder.Path() / "script.txt";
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
    const Case cases[] = {
        { "state GameState_Menu", true }, { "text Frame/Name Host Name", true }, { "key Escape", true },
        { "point 1 -2.5 3", true },       { "mouse 0.5 0.5", true },             { "press left", true },
        { "wheel backward", true },       { "type a b", true },                  { "jump GameState_Menu", false },
        { "state", false },               { "frames 0", false },                 { "frames 3x", false },
        { "key NoSuchKey", false },       { "point 1 2", false },                { "point 1 2 3 4", false },
        { "press thumb", false },         { "wheel sideways", false },           { "mouse 0.5", false },
    };
    for (const Case& c : cases)
    {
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
    EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

TEST_F(ScriptRunnerTest, WaitingStepsHoldTheScriptForTheirFrames)
{
    ASSERT_EQ(this->Load("frames 2\n\nframes 1\n"), "ok");
    EXPECT_EQ(this->runner.CurrentLine(), "frames 2");
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
    EXPECT_TRUE(this->runner.Step("GameState_Menu"));
    EXPECT_EQ(this->runner.CurrentLine(), "frames 1");
    EXPECT_TRUE(this->runner.Step("GameState_Menu"));
    EXPECT_TRUE(this->runner.IsDone());
    EXPECT_EQ(this->runner.CurrentLine(), "");
    EXPECT_FALSE(this->runner.Step("GameState_Menu"));
}

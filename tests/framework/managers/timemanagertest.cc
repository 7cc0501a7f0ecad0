//------------------------------------------------------------------------------
//  tests/framework/managers/timemanagertest.cc
//
//  The time manager driven by a stopped engine clock: bounded frame times,
//  pausing all sources, its own factor, and the "TimeSources" table of the
//  game database, cross-checked with Python's sqlite3 module.
//------------------------------------------------------------------------------
#include "db2/dbserver.h"
#include "foundation/factory.h"
#include "game/gametimesource.h"
#include "game/guitimesource.h"
#include "game/inputtimesource.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "kernel/ntimeserver.h"
#include "managers/timemanager.h"
#include "support/python.h"
#include "support/tempfolder.h"
#include "ui/server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// Drives the time manager with a clock that moves only when a test sets it, and checks the frame
// times it hands to its sources and the values it keeps in the game database. The fixture
// activates the manager at clock 10 and attaches the game, input and GUI sources in that order,
// which is also the order of indices and stored rows. Tests then step the clock through UpdateAt,
// so each expected time follows from the differences between clock values. The database tests
// share one file in the temporary folder, which Python scripts fill before a load or read after a
// save.
class TimeManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folder comes first because the "db" assign below points into it.
        ASSERT_TRUE(this->folder.Enter("timemanagertest"));
        this->kernel = new nKernelServer;
        nFileServer2::Instance()->SetAssign("db", (this->folder.Path().string() + "/").c_str());
        nTimeServer::Instance()->StopTime();
        // Set before OnActivate, so that 10 is the value the first frame is measured from:
        // UpdateAt(10.1) gives a frame of 0.1.
        nTimeServer::Instance()->SetTime(10.0);
        this->uiServer = UI::Server::Create();
        this->manager = Managers::TimeManager::Create();
        this->manager->OnActivate();
        this->game = Game::GameTimeSource::Create();
        this->input = Game::InputTimeSource::Create();
        this->gui = Game::GuiTimeSource::Create();
        this->manager->AttachTimeSource(this->game.get());
        this->manager->AttachTimeSource(this->input.get());
        this->manager->AttachTimeSource(this->gui.get());
    }

    void TearDown() override
    {
        // A test may have deactivated the manager itself, so this is done only if it is still
        // active.
        if (this->manager->IsActive())
        {
            this->manager->OnDeactivate();
        }
        this->game = nullptr;
        this->input = nullptr;
        this->gui = nullptr;
        this->manager = nullptr;
        this->uiServer = nullptr;
        // The database server exists only in tests that called OpenGameDatabase, and a test may
        // already have closed the database to read the file.
        if (this->dbServer.isvalid() && this->dbServer->IsGameDatabaseOpen())
        {
            this->dbServer->CloseGameDatabase();
        }
        this->dbServer = nullptr;
        // The kernel goes after every reference above has been dropped, and the folder is left
        // last, once the database in it is closed.
        delete this->kernel;
        this->folder.Leave();
    }

    /// set the engine clock and update the manager
    void UpdateAt(double clock)
    {
        // The clock is an absolute value, not a step: 10.1 followed by 10.2 makes two frames of
        // 0.1.
        nTimeServer::Instance()->SetTime(clock);
        this->manager->Update();
    }

    /// run a Python script in the temporary folder, return what it printed
    std::string Python(const std::string& script) const
    {
        std::filesystem::path file = this->folder.Path() / "script.py";
        // The stream is a temporary that closes at the end of the statement, so the script is
        // complete on disk before Python starts. The commit is appended directly, so a script has
        // to end with a newline; without the commit, inserted rows would be lost.
        std::ofstream(file) << "import sqlite3\nc = sqlite3.connect(\"" << (this->folder.Path() / "game.db4").string()
                            << "\")\n" << script << "c.commit()\n";
        return TestSupport::RunCommand("python3 " + file.string());
    }

    /// a game database file, empty or made by a Python script, opened through the database server
    void OpenGameDatabase(const std::string& script)
    {
        if (script.empty())
        {
            // Creates a file of zero bytes, which SQLite accepts as a database without tables.
            std::ofstream(this->folder.Path() / "game.db4");
        }
        else
        {
            this->Python(script);
        }
        // The server is created on first use and kept, so a test can open a database again with
        // the same one.
        if (!this->dbServer.isvalid())
        {
            this->dbServer = Db2::DbServer::Create();
        }
        this->dbServer->OpenGameDatabase("db:game.db4");
    }

    /// the rows of the stored table as "id|time|factor" lines
    std::string StoredRows() const
    {
        // Ordering by rowid lists the rows as they were inserted, and 17 significant digits
        // identify a double exactly, so the text comparison also catches tiny differences.
        return this->Python("for r in c.execute('SELECT TimeSourceId, TimeSourceTime, TimeSourceFactor FROM TimeSources "
                            "ORDER BY rowid'):\n"
                            "    print('%s|%.17g|%.17g' % r)\n");
    }

    /// a row as StoredRows prints it, the time in single precision
    static std::string Row(const char* id, double time, double factor)
    {
        char line[256];
        // The cast through float repeats the rounding of the stored time. The factor is not
        // rounded here, which makes no difference for 0.5 and 1.0, as float holds both exactly.
        snprintf(line, sizeof(line), "%s|%.17g|%.17g\n", id, (double)(float)time, factor);
        return line;
    }

    TempFolder folder;
    // Owned by the fixture and deleted by hand in TearDown, unlike the counted references below.
    nKernelServer* kernel = nullptr;
    // Null until OpenGameDatabase is called.
    Ptr<Db2::DbServer> dbServer;
    Ptr<UI::Server> uiServer;
    Ptr<Managers::TimeManager> manager;
    Ptr<Game::GameTimeSource> game;
    Ptr<Game::InputTimeSource> input;
    Ptr<Game::GuiTimeSource> gui;
};

//------------------------------------------------------------------------------
//  The frame update
//------------------------------------------------------------------------------
TEST_F(TimeManagerTest, FrameTimeIsBoundedAndStallsAreDropped)
{
    struct Step
    {
        // The clock value to set, and below it the frame time expected from that update: the
        // difference to the previous clock value, kept between 0.0001 and 0.25.
        double clock;
        double frameTime;
    };
    // activated at clock 10
    const Step steps[] = {
        { 10.0, 0.0001 },  // the same clock value again
        { 10.1, 0.1 },
        { 13.1, 0.25 },    // a gap of 3 seconds
        { 13.2, 0.1 },     // the stall is not caught up
        { 13.15, 0.0001 }, // the clock went back
        { 13.25, 0.1 },
    };
    // Sums the bounded frame times, not the clock differences: the six steps add up to 0.5502,
    // although the clock ends 3.25 past its start.
    double expectedTime = 0.0;
    for (const Step& s : steps)
    {
        this->UpdateAt(s.clock);
        expectedTime += s.frameTime;
        // The casts give the three source types one common pointer type, which the braced list
        // needs.
        for (Game::TimeSource* source : { (Game::TimeSource*)this->game.get(), (Game::TimeSource*)this->input.get(),
                                          (Game::TimeSource*)this->gui.get() })
        {
            EXPECT_NEAR(source->GetFrameTime(), s.frameTime, 1e-6) << "clock " << s.clock;
            EXPECT_NEAR(source->GetTime(), expectedTime, 1e-6) << "clock " << s.clock;
        }
    }
    // The update passes the same bounded time on to the UI server.
    EXPECT_NEAR(this->uiServer->GetTime(), expectedTime, 1e-6);
}

TEST_F(TimeManagerTest, PauseAllLeavesTheGuiRunningAndNests)
{
    // Two pauses need two continues. After the single continue further down, the game and input
    // sources still stand at 0 while the GUI has run for 0.1 + 0.1 = 0.2.
    this->manager->PauseAllTimeSources();
    this->manager->PauseAllTimeSources();
    this->UpdateAt(10.1);
    this->manager->ContinueAllTimeSources();
    this->UpdateAt(10.2);
    EXPECT_EQ(this->game->GetTime(), 0.0);
    EXPECT_EQ(this->input->GetTime(), 0.0);
    EXPECT_TRUE(this->game->IsPaused());
    // paused sources still report the frame time
    EXPECT_NEAR(this->game->GetFrameTime(), 0.1, 1e-6);
    EXPECT_FALSE(this->gui->IsPaused());
    EXPECT_NEAR(this->gui->GetTime(), 0.2, 1e-6);

    this->manager->ContinueAllTimeSources();
    // Only the step from 10.2 to 10.3 counts for the sources that were paused; the time that
    // passed during the pause is not made up.
    this->UpdateAt(10.3);
    EXPECT_NEAR(this->game->GetTime(), 0.1, 1e-6);
    EXPECT_NEAR(this->input->GetTime(), 0.1, 1e-6);
    EXPECT_NEAR(this->gui->GetTime(), 0.3, 1e-6);
}

TEST_F(TimeManagerTest, SourceFactorScalesItsOwnTimeOnly)
{
    // The source factor works on the shared frame time: 0.2 * 0.5 = 0.1 for the input source,
    // while the game source gets the full 0.2.
    this->input->SetTimeFactor(0.5f);
    this->UpdateAt(10.2);
    EXPECT_NEAR(this->input->GetTime(), 0.1, 1e-6);
    EXPECT_NEAR(this->game->GetTime(), 0.2, 1e-6);
}

TEST_F(TimeManagerTest, ManagerFactorScalesEveryFrame)
{
    // the clock is followed up to now each frame, so the factor holds frame after frame
    this->manager->SetTimeFactor(2.0);
    // 0.05 of clock time at factor 2 gives a frame of 0.1, and the next 0.05 gives the same again.
    this->UpdateAt(10.05);
    EXPECT_NEAR(this->game->GetFrameTime(), 0.1, 1e-6);
    this->UpdateAt(10.1);
    EXPECT_NEAR(this->game->GetFrameTime(), 0.1, 1e-6);
    EXPECT_NEAR(this->game->GetTime(), 0.2, 1e-6);

    // the bound applies to the scaled time
    this->manager->SetTimeFactor(4.0);
    // 0.1 * 4 = 0.4, which is cut to 0.25. Bounding before scaling would let 0.4 through.
    this->UpdateAt(10.2);
    EXPECT_NEAR(this->game->GetFrameTime(), 0.25, 1e-6);
    EXPECT_EQ(this->manager->GetTimeFactor(), 4.0);
}

//------------------------------------------------------------------------------
//  The attached sources
//------------------------------------------------------------------------------
TEST_F(TimeManagerTest, SourcesAreFoundByClassNameInAttachOrder)
{
    EXPECT_EQ(this->manager->GetNumTimeSources(), 3);
    EXPECT_EQ(this->manager->GetTimeSourceByClassName("Game::InputTimeSource"), this->input.get());
    EXPECT_EQ(this->manager->GetTimeSourceByClassName("Game::GuiTimeSource"), this->gui.get());
    // The base class name finds nothing although all three sources derive from it: the lookup
    // compares the exact class name, case included, and returns null when there is no match.
    EXPECT_EQ(this->manager->GetTimeSourceByClassName("Game::TimeSource"), nullptr);
    EXPECT_EQ(this->manager->GetTimeSourceByClassName("game::inputtimesource"), nullptr);

    // Removing the first source moves the others down one index and keeps their order.
    this->manager->RemoveTimeSource(this->game.get());
    ASSERT_EQ(this->manager->GetNumTimeSources(), 2);
    EXPECT_EQ(this->manager->GetTimeSourceByIndex(0), this->input.get());
    EXPECT_EQ(this->manager->GetTimeSourceByIndex(1), this->gui.get());
}

TEST_F(TimeManagerTest, AttachingResetsTheSourceAndDeactivationRemovesAll)
{
    // Gives the source a time of 0.2 and a pause, so that the reset on attaching has something to
    // clear.
    this->UpdateAt(10.2);
    this->game->Pause();
    this->manager->RemoveTimeSource(this->game.get());
    this->manager->AttachTimeSource(this->game.get());
    EXPECT_EQ(this->game->GetTime(), 0.0);
    EXPECT_FALSE(this->game->IsPaused());
    // A source attached again goes to the end, not back to its old index 0.
    EXPECT_EQ(this->manager->GetTimeSourceByIndex(2), this->game.get());

    this->manager->OnDeactivate();
    EXPECT_EQ(this->manager->GetNumTimeSources(), 0);
    // The one reference left is the fixture's own, so the manager has released its reference.
    EXPECT_EQ(this->game->GetRefCount(), 1);
}

TEST_F(TimeManagerTest, ResetTimeClearsEverySource)
{
    // Every source is at 0.2 before the reset, the GUI too, which PauseAllTimeSources leaves
    // running.
    this->UpdateAt(10.2);
    this->manager->PauseAllTimeSources();
    this->manager->ResetTime();
    for (int i = 0; i < this->manager->GetNumTimeSources(); i++)
    {
        EXPECT_EQ(this->manager->GetTimeSourceByIndex(i)->GetTime(), 0.0);
        EXPECT_FALSE(this->manager->GetTimeSourceByIndex(i)->IsPaused());
    }
}

TEST_F(TimeManagerTest, MisuseFails)
{
    // A death test runs its statement in a child process, so the manager here is unchanged
    // afterwards. The second argument is a regular expression matched against the error output,
    // hence the escaped parentheses.
    EXPECT_DEATH(this->manager->AttachTimeSource(this->game.get()), "!this->timeSourceArray.Find\\(timeSource\\)");
    EXPECT_DEATH(this->manager->AttachTimeSource(nullptr), "timeSource");
    // This removal is outside the death test on purpose: it has to take effect in this process for
    // the next removal to find the source gone.
    this->manager->RemoveTimeSource(this->input.get());
    EXPECT_DEATH(this->manager->RemoveTimeSource(this->input.get()), "-1 != index");
    EXPECT_DEATH(this->manager->GetTimeSourceByClassName(""), "n.IsValid\\(\\)");
    EXPECT_DEATH(this->manager->SetTimeFactor(0.0), "f > 0");
    EXPECT_DEATH(Managers::TimeManager::Create(), "0 == Singleton");
}

//------------------------------------------------------------------------------
//  The "TimeSources" table
//------------------------------------------------------------------------------
TEST_F(TimeManagerTest, SaveWritesOneRowPerSourceKeyedByClassName)
{
    // The database starts without tables, so the first save has to create "TimeSources" as well as
    // its rows.
    this->OpenGameDatabase("");
    this->game->SetTimeFactor(0.5f);
    this->UpdateAt(10.1);
    this->UpdateAt(10.2);
    this->manager->OnSave();
    // saved again later: the rows are updated, not added
    this->UpdateAt(10.3);
    // By now the game source is at 0.3 * 0.5 = 0.15 and the others at 0.3, and the rows must show
    // these values rather than those of the first save.
    this->manager->OnSave();
    // Closed before Python opens the same file, so the check reads what was really written to
    // disk.
    this->dbServer->CloseGameDatabase();

    EXPECT_EQ(this->StoredRows(), Row("Game::GameTimeSource", this->game->GetTime(), 0.5) +
                                      Row("Game::InputTimeSource", this->input->GetTime(), 1.0) +
                                      Row("Game::GuiTimeSource", this->gui->GetTime(), 1.0));
    // single precision: the double time is not what was stored
    EXPECT_NE((double)(float)this->input->GetTime(), this->input->GetTime());
}

TEST_F(TimeManagerTest, LoadSetsTimeAndFactorUnpausesAndAdvancesOneStep)
{
    // The three rows cover a factor other than 1, a time that float cannot hold exactly, and a
    // class name no attached source has, which the load must pass over. The GUI source has no row.
    this->OpenGameDatabase("c.execute('CREATE TABLE TimeSources (TimeSourceId TEXT PRIMARY KEY, TimeSourceTime REAL, "
                           "TimeSourceFactor REAL)')\n"
                           "c.executemany('INSERT INTO TimeSources VALUES (?, ?, ?)', ["
                           "('Game::GameTimeSource', 42.5, 0.5), ('Game::InputTimeSource', 1.1, 1.0), "
                           "('Game::NoSuchTimeSource', 7.0, 1.0)])\n");
    this->UpdateAt(10.2);
    this->game->Pause();
    // After setting the stored values the load advances those sources by the smallest frame time,
    // 0.0001. The GUI source gets no such step: at 0.2001 it would miss its tolerance of 1e-6
    // below.
    this->manager->OnLoad();

    // The step is scaled by the factor just loaded: 42.5 + 0.0001 * 0.5 = 42.50005.
    EXPECT_DOUBLE_EQ(this->game->GetTime(), 42.5 + 0.0001 * 0.5);
    EXPECT_EQ(this->game->GetTimeFactor(), 0.5f);
    EXPECT_FALSE(this->game->IsPaused());
    EXPECT_DOUBLE_EQ(this->game->GetFrameTime(), 0.0001);
    // The stored 1.1 comes back rounded to single precision; the plain double 1.1 would lie far
    // outside this comparison.
    EXPECT_DOUBLE_EQ(this->input->GetTime(), (double)1.1f + 0.0001);
    // no row: left as it was
    EXPECT_NEAR(this->gui->GetTime(), 0.2, 1e-6);
}

TEST_F(TimeManagerTest, LoadWithoutTableLeavesTheTimes)
{
    this->OpenGameDatabase("");
    this->UpdateAt(10.2);
    this->game->Pause();
    // With no table the load also skips the extra step and the unpausing: the frame time is still
    // 0.2 from the last update, and the game source stays paused.
    this->manager->OnLoad();
    EXPECT_NEAR(this->input->GetTime(), 0.2, 1e-6);
    EXPECT_NEAR(this->input->GetFrameTime(), 0.2, 1e-6);
    EXPECT_TRUE(this->game->IsPaused());
}

TEST(TimeManagerRecordTest, TypeRecordNamesItsParentAndIsNotMadeByName)
{
    EXPECT_STREQ(Managers::TimeManager::RTTI.GetName().Get(), "Managers::TimeManager");
    EXPECT_EQ(Managers::TimeManager::RTTI.GetParent(), &Game::Manager::RTTI);
    // The class cannot be made by name through the factory; the fixture gets its manager from
    // Create() instead.
    EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists("Managers::TimeManager"));
}
} // namespace

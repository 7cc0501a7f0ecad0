//------------------------------------------------------------------------------
//  tests/towergame/tarnholdstartuptest.cc
//
//  The game application started headless on the recording graphics device
//  over a fixture project: its own steps after the framework's, the states
//  it registers, the game font and the cursor; a graphics device that
//  cannot be created resets the display settings and ends the program.
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "db2/dbserver.h"
#include "managers/entitymanager.h"
#include "misc/nstartupchecker.h"
#include "resource/nresourceserver.h"
#include "support/deathtestsharedpath.h"
#include "support/readonlyfolder.h"
#include "tarnholdproject.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/server.h"
#include "ui/window.h"

#include <gtest/gtest.h>

namespace
{
// The project fixture with a documents folder that a death test's child process shares with its
// parent. In-process tests leave through SetState("Exit") and then Close(), while tests of a fatal
// start build the application inside EXPECT_EXIT, so that ending the program ends the child alone.
class TarnholdStartupTest : public TarnholdProjectTest
{
protected:
    void SetUp() override
    {
        // The base runs first because the lines below read and replace its documents path.
        TarnholdProjectTest::SetUp();
        // a child forked from a process whose graphics and audio threads ran hangs in its exit handlers:
        // death tests re-execute the program, over the parent's documents folder
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The re-executed child runs this SetUp again. Taking the shared path instead of its own
        // lets the parent read the settings file that the child left behind.
        this->documents = this->sharedDocuments.Share("TARNHOLD_STARTUP_TEST_DOCUMENTS", this->documents.string());
        // This must follow Share, so that the variable names the shared folder in both processes.
        this->folder.SetVariable("XDG_DOCUMENTS_DIR", this->documents.c_str());
    }

    void TearDown() override
    {
        // The flag holds for the whole process, so gtest's default style is put back for the tests
        // that run afterwards.
        GTEST_FLAG_SET(death_test_style, "fast");
        TarnholdProjectTest::TearDown();
    }

    DeathTestSharedPath sharedDocuments;
};
} // namespace

TEST_F(TarnholdStartupTest, OpenRunsTheGameStepsAfterTheFrameworkAndEntersTheSplash)
{
    // MuteAl = 1 is what the IsMuted check below relies on; the volume test leaves the key out and
    // expects sound.
    this->WriteSettings("MusVol = 0.5\nEffVol = 0.25\nMuteAl = 1\n");
    TarnholdProjectApp app(this->renderPath);
    ASSERT_TRUE(app.Open());

    // the framework's steps end with the splash's world; the game's database follows
    const std::vector<std::string> calls =
        this->Journal({ "Game::Manager::OnActivate Managers::SequencerManager", "Game::Manager::OnActivate Managers::Cat",
                  "Game::Manager::OnDeactivate", "Db2::DbServer::OpenGameDatabase", "Navigation::" });
    // The whole list is compared, so a missing, extra or reordered call fails. The category
    // manager is active before the game database opens, is deactivated just ahead of the opening
    // and is activated again after it. The OnDeactivate filter names no class, so another
    // manager's deactivation would show up here too.
    const std::vector<std::string> expected = {
        "Game::Manager::OnActivate Managers::CategoryManager",
        "Game::Manager::OnActivate Managers::SequencerManager",
        "Navigation::NavigationServer::Open",
        "Game::Manager::OnDeactivate Managers::CategoryManager",
        "Db2::DbServer::OpenGameDatabase user:Corrindel/profiles/default/game.db4",
        "Game::Manager::OnActivate Managers::CategoryManager",
    };
    EXPECT_EQ(calls, expected);

    for (const char* state : { "GameState_Menu", "GameState_SwitchTower", "GameState_Splash" })
    {
        // This has to be fatal because the next line dereferences the handler.
        ASSERT_NE(nullptr, app.FindStateHandler(state)) << state;
        EXPECT_STREQ(app.FindStateHandler(state)->GetName().Get(), state);
    }
    // No frame has run yet, so Open itself must have entered the splash.
    EXPECT_STREQ(app.GetCurrentState().Get(), "GameState_Splash");

    nAudioServer3* audio = nAudioServer3::Instance();
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_EQ(Managers::EntityManager::Instance()->GetActivityDistance(), 1000.0f);

    nRoot* font = nResourceServer::Instance()->FindResource("BunnyGirl", nResource::Font);
    ASSERT_NE(nullptr, font);
    EXPECT_TRUE(static_cast<nResource*>(font)->IsLoaded());

    nGfxServer2* gfx = nGfxServer2::Instance();
    // The cursor picture is already loaded although the cursor stays hidden during the splash.
    EXPECT_STREQ(gfx->GetMouseCursor().GetFilename(), "textures:gui/cursor.dds");
    EXPECT_TRUE(gfx->GetMouseCursor().IsLoaded());
    EXPECT_EQ(gfx->GetCursorVisibility(), nGfxServer2::None);

    // the first frame opens the first splash picture from the fixture resources
    EXPECT_STREQ(app.GetCurrentStateHandler()->OnFrame().Get(), "GameState_Splash");
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    // A fatal check, as windows[0] is read below.
    ASSERT_EQ(windows.Size(), 1);
    EXPECT_STREQ(windows[0]->GetResource().Get(), "gui/splash1");
    EXPECT_TRUE(windows[0]->IsOpen());

    // The state is left before the application closes; the other in-process tests that open the
    // game end in the same order.
    app.SetState("Exit");
    app.Close();
}

TEST_F(TarnholdStartupTest, VolumesComeFromTheSettingsAndSoundIsOnByDefault)
{
    // a value with a non-digit loses its last character: "0.55" reads 0.5, "0.25" reads 0.2
    this->WriteSettings("MusVol = 0.55\nEffVol = 0.25\n");
    // The settings must be on disk before Open, which applies them to the audio server.
    TarnholdProjectApp app(this->renderPath);
    ASSERT_TRUE(app.Open());
    nAudioServer3* audio = nAudioServer3::Instance();
    EXPECT_FALSE(audio->IsMuted());
    // Category 1 takes MusVol and category 0 takes EffVol; the two different values would expose a
    // swap.
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.5f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(0), 0.2f);
    app.SetState("Exit");
    app.Close();
}

TEST_F(TarnholdStartupTest, GraphicsDeviceFailureResetsTheDisplayAndEndsWithANonZeroCode)
{
    // The resolution, VeSync and AASmpl all differ from the values expected after the reset, so
    // each of them shows whether it was rewritten.
    this->WriteSettings("FullSc = 0\nResolX = 640\nResolY = 480\nVeSync = 1\nAASmpl = 4\nMusVol = 0.5\n");
    const std::string renderPath = this->renderPath;
    // The swapped-in graphics system exists in the child only. Its result is set before Open, and
    // Open has to end the process itself: if it returned, the death test would fail.
    EXPECT_EXIT(
        {
            Gfx::RecordingSystem failing;
            failing.GetScript().createDeviceResult = Gfx::NotAvailable;
            nD3D9Server::SetSystem(&failing);
            TarnholdProjectApp app(renderPath);
            app.Open();
        },
        testing::ExitedWithCode(Application::App::ExitStartFailed),
        "Could not start the graphics server!\nReverting to default settings. Please try again.");
    // The parent reads what the child wrote: 640 by 480 became 1280 by 800, VeSync went from 1 to
    // 0 and AASmpl from 4 to 2. MusVol is no display setting and keeps its 0.5, and the order of
    // the keys stays.
    EXPECT_EQ(this->SettingsBytes(),
              "FullSc = 0\nResolX = 1280\nResolY = 800\nVeSync = 0\nAASmpl = 2\nMusVol = 0.5\n");
}

TEST_F(TarnholdStartupTest, FixtureMenuPagesOpenWithTheirElements)
{
    TarnholdProjectApp app(this->renderPath);
    ASSERT_TRUE(app.Open());
    const struct
    {
        const char* page;
        const char* element;
        const char* className;
    } cases[] = {
        { "gui/main_menu_1", "Exit", "UI::Button" },
        { "gui/main_menu_1_43", "NewGame", "UI::Button" },
        { "gui/confirmation_gui", "BackToMenu", "UI::Button" },
        { "gui/menu_howto1", "Video", "UI::Label" },
        { "gui/menu_videooptions", "AASamples", "UI::TextLabel" },
        { "gui/menu_videooptions", "VSyncCheck", "UI::CheckButton" },
        { "gui/host_game", "Frame_AllPlayers", "UI::Frame" },
    };
    for (const auto& c : cases)
    {
        Ptr<UI::Window> window = UI::Window::Create();
        window->SetResource(c.page);
        window->Open();
        ASSERT_TRUE(window->IsOpen()) << c.page;
        UI::Element* element = window->GetCanvas()->FindChildElement(c.element);
        ASSERT_NE(nullptr, element) << c.page << " " << c.element;
        // The names are compared exactly, so a derived or base class does not pass: AASamples must
        // be a UI::TextLabel, not a UI::Label.
        EXPECT_STREQ(element->GetRtti()->GetName().Get(), c.className) << c.page << " " << c.element;
        // IsA also accepts classes derived from Button. Whatever passes must send an event named
        // like the element, as "Exit" does.
        if (element->IsA(UI::Button::RTTI))
        {
            EXPECT_STREQ(static_cast<UI::Button*>(element)->GetEventName().Get(), c.element);
        }
        window->Close();
    }
    app.SetState("Exit");
    app.Close();
}

TEST_F(TarnholdStartupTest, ReadOnlyDocumentsFolderStartsTheGameToItsMenuAndSaysWhatIsNotSaved)
{
    this->WriteSettings("MusVol = 0.5\n");
    const std::string renderPath = this->renderPath;
    const std::filesystem::path documents = this->documents;
    // The exit code tells which stage failed: 2 for the folder permissions, 3 for the start, the
    // writable flag or the database, 4 for the menu. Only 0 together with the message passes.
    EXPECT_EXIT(
        {
            std::string why;
            if (!MakeFolderReadOnly(documents, &why))
            {
                fprintf(stderr, "cannot make the documents folder read-only: %s\n", why.c_str());
                _exit(2);
            }
            TarnholdProjectApp app(renderPath);
            if (!app.Open() || app.IsGameFolderWritable() || !Db2::DbServer::Instance()->IsGameDatabaseOpen())
            {
                // The conditions short-circuit, so the folder flag and the database are asked
                // about only after a successful Open.
                _exit(3);
            }
            app.SetState("GameState_Menu");
            const bool inMenu = (nString("GameState_Menu") == app.GetCurrentStateHandler()->OnFrame());
            app.SetSetting("MusVol", "1");
            app.SetState("Exit");
            app.Close();
            _exit(inMenu ? 0 : 4);
        },
        testing::ExitedWithCode(0),
        "Tarnhold' cannot be written.\nSettings, profiles and screenshots will not be saved.");
    // The permissions live on disk and outlast the child, so the parent has to restore them.
    RestoreFolderPermissions(this->documents);
    // The child set MusVol to 1, which must not reach the file.
    EXPECT_EQ(this->SettingsBytes(), "MusVol = 0.5\n") << "the old settings stay";
}

TEST_F(TarnholdStartupTest, RefusedSecondInstanceEndsWithANonZeroCode)
{
    // This checker has to stay alive while the second application starts, since it stands for the
    // running instance.
    nStartupChecker first;
    ASSERT_FALSE(first.CheckAlreadyRunning("Tarnhold Development", "Tarnhold", "-", "-", "-"));
    TarnholdProjectApp second(this->renderPath);
    // Execute returns the code instead of ending the process, so no death test is needed.
    EXPECT_EQ(second.Execute(), Application::App::ExitStartFailed);
}

TEST_F(TarnholdStartupTest, DamagedGameDataEndsWithAMessageNamingTheFile)
{
    const std::filesystem::path database = this->game / "export/db/game.db4";
    // Without the file, file_size below would throw instead of failing with a clear message.
    ASSERT_TRUE(std::filesystem::exists(database)) << database;
    // Cutting off the end keeps the SQLite header at the start, so the file still counts as a
    // database and is reported as malformed.
    std::filesystem::resize_file(database, std::filesystem::file_size(database) / 2);
    const std::string renderPath = this->renderPath;
    EXPECT_EXIT(
        {
            TarnholdProjectApp app(renderPath);
            app.Open();
        },
        testing::ExitedWithCode(Application::App::ExitDataError), "File: .*game.db4\nProblem: database disk image is malformed");
}

TEST_F(TarnholdStartupTest, MissingDataFolderEndsWithAMessageNamingIt)
{
    // The child runs this line as well before it reaches its own statement; remove_all on a folder
    // that is already gone is no error.
    std::filesystem::remove_all(this->game / "export");
    const std::string renderPath = this->renderPath;
    // The message is a regular expression: the slash after export is optional, and the dot in
    // "game.s" matches whatever character stands there.
    EXPECT_EXIT(
        {
            TarnholdProjectApp app(renderPath);
            app.Open();
        },
        testing::ExitedWithCode(Application::App::ExitDataError),
        "File: .*/game/export/?\nProblem: The game.s data folder is missing.");
}

//------------------------------------------------------------------------------
//  tests/towergame/tarnholdstartuptest.cc
//
//  The game application started headless on the recording graphics device
//  over a fixture project: its own steps after the framework's, the states
//  it registers, the game font and the cursor; a graphics device that
//  cannot be created resets the display settings and ends the program.
//------------------------------------------------------------------------------
#include "application/statehandler.h"
#include "audio3/naudioserver3.h"
#include "core/sysfunc.h"
#include "foundation/calllog.h"
#include "gamecursor.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"
#include "managers/entitymanager.h"
#include "resource/nresourceserver.h"
#include "support/enginegfxservers.h"
#include "support/materialsfile.h"
#include "support/tempfolder.h"
#include "tarnholdapp.h"
#include "ui/server.h"
#include "ui/window.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* const SystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

/// the game application pointed at a render path, its state handlers reachable
class StartupApp : public TarnholdApp
{
public:
    explicit StartupApp(const std::string& renderPath) :
        renderPath(renderPath),
        pointers{ "", "-renderpath", this->renderPath.c_str() }
    {
        this->SetCmdLineArgs(Application::AppArgs(3, this->pointers));
    }

private:
    std::string renderPath;
    const char* pointers[3];
};

class TarnholdStartupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("tarnholdstartup"));
        this->documents = this->folder.Path() / "docs";
        this->folder.SetVariable("XDG_DOCUMENTS_DIR", this->documents.c_str());
        this->game = this->folder.Path() / "game";
        this->WriteProject();
        Core::SysFunc::SetProgramPath((this->game / "tarnhold").c_str());
        Foundation::CallLog::SetEnabled(true);
    }

    void TearDown() override
    {
        Foundation::CallLog::SetEnabled(false);
        Core::SysFunc::SetProgramPath(nullptr);
    }

    /// the project beside the program: databases, materials, GUI resources, font, cursor images, render path
    void WriteProject()
    {
        for (const char* dir : { "export/audio", "export/db", "export/fonts", "export/gfxlib" })
        {
            std::filesystem::create_directories(this->game / dir);
        }
        // an empty file is an empty SQLite database
        for (const char* database : { "export/db/static.db4", "export/db/game.db4" })
        {
            std::ofstream(this->game / database);
        }
        MaterialsFile::WriteStandard(this->game / "data");
        std::filesystem::copy_file(SystemFont, this->game / "export/fonts/FGBunnigirlshand.ttf");
        nKernelServer* kernel = new nKernelServer;
        {
            Tools::GuiResourceWriter writer(kernel);
            ASSERT_TRUE(writer.WriteFixtureSet((this->game / "export/gfxlib").string()));
        }
        delete kernel;
        const std::filesystem::path textures = this->game / "export/textures";
        EngineGfxServers::WriteWhiteTexture(textures);
        std::filesystem::create_directories(textures / "gui");
        for (const char* cursor : { "gui/cursor.dds", "gui/cursor_pushed.dds" })
        {
            std::filesystem::copy_file(textures / "system/white.dds", textures / cursor);
        }
        this->renderPath = EngineGfxServers::WriteRenderPath(this->folder.Path().string());
    }

    /// write the settings file
    void WriteSettings(const std::string& bytes) const
    {
        std::filesystem::create_directories(this->documents / "Tarnhold");
        std::ofstream(this->documents / "Tarnhold/settings.cfg", std::ios::binary) << bytes;
    }

    /// the settings file's bytes
    std::string SettingsBytes() const
    {
        std::ifstream in(this->documents / "Tarnhold/settings.cfg", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    /// the journal entries that begin with one of the prefixes
    static std::vector<std::string> Journal(const std::vector<std::string>& prefixes)
    {
        std::vector<std::string> entries;
        const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
        for (int i = 0; i < calls.Size(); i++)
        {
            const std::string call = calls[i].Get();
            for (const std::string& prefix : prefixes)
            {
                if (0 == call.compare(0, prefix.size(), prefix))
                {
                    entries.push_back(call);
                    break;
                }
            }
        }
        return entries;
    }

    TempFolder folder;
    std::filesystem::path documents;
    std::filesystem::path game;
    std::string renderPath;
};
} // namespace

TEST_F(TarnholdStartupTest, OpenRunsTheGameStepsAfterTheFrameworkAndEntersTheSplash)
{
    this->WriteSettings("MusVol = 0.5\nEffVol = 0.25\nMuteAl = 1\n");
    StartupApp app(this->renderPath);
    ASSERT_TRUE(app.Open());

    // the framework's steps end with the splash's world; the game's database follows
    const std::vector<std::string> calls =
        Journal({ "Game::Manager::OnActivate Managers::SequencerManager", "Game::Manager::OnActivate Managers::Cat",
                  "Game::Manager::OnDeactivate", "Db2::DbServer::OpenGameDatabase", "Navigation::" });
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
        ASSERT_NE(nullptr, app.FindStateHandler(state)) << state;
        EXPECT_STREQ(app.FindStateHandler(state)->GetName().Get(), state);
    }
    EXPECT_STREQ(app.GetCurrentState().Get(), "GameState_Splash");

    nAudioServer3* audio = nAudioServer3::Instance();
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_EQ(Managers::EntityManager::Instance()->GetActivityDistance(), 1000.0f);

    nRoot* font = nResourceServer::Instance()->FindResource("BunnyGirl", nResource::Font);
    ASSERT_NE(nullptr, font);
    EXPECT_TRUE(static_cast<nResource*>(font)->IsLoaded());

    nGfxServer2* gfx = nGfxServer2::Instance();
    EXPECT_STREQ(gfx->GetMouseCursor().GetFilename(), "textures:gui/cursor.dds");
    EXPECT_TRUE(gfx->GetMouseCursor().IsLoaded());
    EXPECT_EQ(gfx->GetCursorVisibility(), nGfxServer2::None);

    // the first frame opens the first splash picture from the fixture resources
    EXPECT_STREQ(app.GetCurrentStateHandler()->OnFrame().Get(), "GameState_Splash");
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    ASSERT_EQ(windows.Size(), 1);
    EXPECT_STREQ(windows[0]->GetResource().Get(), "gui/splash1");
    EXPECT_TRUE(windows[0]->IsOpen());

    app.SetState("Exit");
    app.Close();
}

TEST_F(TarnholdStartupTest, VolumesComeFromTheSettingsAndSoundIsOnByDefault)
{
    // a value with a non-digit loses its last character: "0.55" reads 0.5, "0.25" reads 0.2
    this->WriteSettings("MusVol = 0.55\nEffVol = 0.25\n");
    StartupApp app(this->renderPath);
    ASSERT_TRUE(app.Open());
    nAudioServer3* audio = nAudioServer3::Instance();
    EXPECT_FALSE(audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(1), 0.5f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume(0), 0.2f);
    app.SetState("Exit");
    app.Close();
}

TEST_F(TarnholdStartupTest, GraphicsDeviceFailureResetsTheDisplayAndExitsWithZero)
{
    this->WriteSettings("FullSc = 0\nResolX = 640\nResolY = 480\nVeSync = 1\nAASmpl = 4\nMusVol = 0.5\n");
    const std::string renderPath = this->renderPath;
    EXPECT_EXIT(
        {
            Gfx::RecordingSystem failing;
            failing.GetScript().createDeviceResult = Gfx::NotAvailable;
            nD3D9Server::SetSystem(&failing);
            StartupApp app(renderPath);
            app.Open();
        },
        testing::ExitedWithCode(0),
        "Could not start the graphics server!\nReverting to default settings. Please try again.");
    EXPECT_EQ(this->SettingsBytes(),
              "FullSc = 0\nResolX = 1280\nResolY = 800\nVeSync = 0\nAASmpl = 2\nMusVol = 0.5\n");
}

//------------------------------------------------------------------------------
//  tests/framework/managers/setupworldfixture.cc
//------------------------------------------------------------------------------
#include "setupworldfixture.h"

#include "foundation/calllog.h"
#include "game/gametimesource.h"
#include "game/guitimesource.h"
#include "game/inputtimesource.h"
#include "game/systemtimesource.h"
#include "kernel/nkernelserver.h"
#include "loader/entityloader.h"
#include "managers/categorymanager.h"
#include "managers/debugmanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "managers/globalattrsmanager.h"
#include "managers/layermanager.h"
#include "managers/savegamemanager.h"
#include "managers/setupmanager.h"
#include "managers/timemanager.h"
#include "support/audiobanks.h"

namespace SetupWorldTest
{
// Builds the runtime around the test world and takes it down again, with probe subclasses that
// write their calls into the shared call log. SetUp only prepares table data, so a test can still
// change rows until OpenRuntime writes the world and then creates the servers, the game server
// with its managers and the state machine, in that order. EnterGame and LeaveGame switch between
// the two states, and Journal reads back what was logged. TearDown leaves the game state first and
// then releases the layers from the top down.
FrameworkImplementClass(SetupWorldTest::ProbeManager, Game::Manager);
FrameworkImplementClass(SetupWorldTest::ProbeState, Application::GameStateHandler);
FrameworkImplementClass(SetupWorldTest::ProbeLoaderServer, Loader::LoaderServer);

void ProbeManager::OnBeginFrame() { Foundation::CallLog::Record("Probe::OnBeginFrame"); }
void ProbeManager::OnFrame() { Foundation::CallLog::Record("Probe::OnFrame"); }
void ProbeManager::OnEndFrame() { Foundation::CallLog::Record("Probe::OnEndFrame"); }
void ProbeManager::OnLoad() { Foundation::CallLog::Record("Probe::OnLoad"); }
void ProbeManager::OnSave() { Foundation::CallLog::Record("Probe::OnSave"); }
void ProbeManager::OnStart() { Foundation::CallLog::Record("Probe::OnStart"); }
void ProbeManager::OnRenderDebug() { Foundation::CallLog::Record("Probe::OnRenderDebug"); }

void ProbeState::OnLoadBefore() { Foundation::CallLog::Record("Probe::OnLoadBefore"); }
void ProbeState::OnLoadAfter() { Foundation::CallLog::Record("Probe::OnLoadAfter"); }

bool
ProbeLoaderServer::LoadLevel(const nString& levelName)
{
    // Recorded before the base call, so this entry stands ahead of anything the load itself logs.
    Foundation::CallLog::Record("Probe::LoadLevel", levelName);
    return Loader::LoaderServer::LoadLevel(levelName);
}

void
ProbeLoaderServer::UpdateProgressIndicator()
{
    Foundation::CallLog::Record("Probe::UpdateProgressIndicator");
    Loader::LoaderServer::UpdateProgressIndicator();
}

// Returns copies of the entries in call order, so clearing the log later does not change a result
// already taken.
std::vector<std::string>
Journal(const std::vector<std::string>& prefixes)
{
    std::vector<std::string> entries;
    const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
    for (int i = 0; i < calls.Size(); i++)
    {
        std::string call = calls[i].Get();
        // Without prefixes every entry is wanted from the start and the loop below has nothing to
        // add.
        bool wanted = prefixes.empty();
        for (const std::string& prefix : prefixes)
        {
            // Only the first prefix.size() characters are compared, so "Probe::OnLoad" also picks
            // up "Probe::OnLoadBefore" and "Probe::OnLoadAfter". An entry shorter than the prefix
            // does not match.
            wanted = wanted || 0 == call.compare(0, prefix.size(), prefix);
        }
        if (wanted)
        {
            entries.push_back(call);
        }
    }
    return entries;
}
} // namespace SetupWorldTest

void
SetupWorldFixture::SetUp()
{
    WorldFixture::SetUp();
    WorldTest::TableData& levels = this->world.GameTable("_Instance_Levels");
    levels.AddColumn("Center", "BLOB", "V3(0, 0, 0)");
    levels.AddColumn("Extents", "BLOB", "V3(50, 10, 50)");
    levels.AddColumn("_Layers", "TEXT", "''");
    // Logging is on before the runtime opens, so start-up calls land in the log too. A test that
    // wants only later calls clears it after OpenRuntime.
    Foundation::CallLog::SetEnabled(true);
}

void
SetupWorldFixture::TearDown()
{
    // The app exists only after OpenRuntime; a test that never called it has no runtime to take
    // down.
    if (this->app)
    {
        // A test may end inside the game state. Leaving it here lets the state clean up its world
        // while the managers and servers it works with still exist.
        if (this->app->GetCurrentState() == "Game")
        {
            this->LeaveGame();
        }
        this->app.reset();
        this->gameState = nullptr;
        this->CloseGameServer();
        this->CloseServers();
    }
    Foundation::CallLog::SetEnabled(false);
    WorldFixture::TearDown();
}

// Call it once the test has finished changing the world data, and before EnterGame, which needs
// both the app and the game state made here.
void
SetupWorldFixture::OpenRuntime()
{
    this->CreateWorld();
    this->OpenServers();
    this->OpenGameServer();
    this->app = std::make_unique<Application::App>();
    this->gameState = SetupWorldTest::ProbeState::Create();
    // The name is the key that SetState uses, so it has to agree with the "Game" in EnterGame and
    // TearDown.
    this->gameState->SetName("Game");
    this->app->AddStateHandler(this->gameState.get());
    // Only the game state is kept in a member, because EnterGame has to set its parameters; the
    // menu state needs none.
    Application::StateHandler* menu = Application::StateHandler::Create();
    menu->SetName("Menu");
    this->app->AddStateHandler(menu);
    this->app->SetState("Menu");
}

void
SetupWorldFixture::EnterGame(int setupMode, const char* levelName, const char* saveGameName)
{
    // All three values are set before the switch and on every call. After entering "L1", a call
    // with only a setup mode puts the level name back to the empty default instead of keeping
    // "L1".
    this->gameState->SetSetupMode(setupMode);
    this->gameState->SetLevelName(levelName);
    this->gameState->SetSaveGameName(saveGameName);
    this->app->SetState("Game");
}

void
SetupWorldFixture::LeaveGame()
{
    this->app->SetState("Menu");
}

void
SetupWorldFixture::OpenServers()
{
    this->inputServer = Input2::InputServer::Create();
    this->inputServer->Open();
    this->physicsServer = Physics::Server::Create();
    this->physicsServer->Open();
    // Made before the graphics server, which takes its render path from it and needs that path and
    // the display mode set before Open.
    this->engineGfx = std::make_unique<EngineGfxServers>(this->kernel);
    this->graphicsServer = Graphics::Server::Create();
    this->graphicsServer->SetRenderPath(this->engineGfx->RenderPath().c_str());
    // as the application's: dialog boxes may be shown over the device
    nDisplayMode2 mode;
    mode.SetDialogBoxMode(true);
    this->graphicsServer->SetDisplayMode(mode);
    this->graphicsServer->Open();
    ASSERT_TRUE(this->audio.Enter(this->kernel, AudioBanks::EffectCues({})));
    // A second reference to the server that the audio world made; CloseServers drops it before the
    // audio world is left.
    this->audioServer = this->audio.server;
    this->uiServer = UI::Server::Create();
    this->uiServer->Open();
    this->vfxServer = VFX::VfxServer::Create();
    this->navigationServer = Navigation::NavigationServer::Create();
    this->treeServer = Forest2::TreeServer::Create();
    this->treeServer->Setup();
    // The probe takes the place of the plain loader server, so level loads and progress updates
    // reach the log.
    this->loaderServer = SetupWorldTest::ProbeLoaderServer::Create();
    this->loaderServer->Open();
    // the world has no environment, visibility or tree rows
    this->loaderServer->AttachEntityLoader(Loader::EntityLoader::Create());
}

void
SetupWorldFixture::CloseServers()
{
    // Runs roughly against the order of OpenServers, users before what they use; the input server,
    // opened first, is closed right after the UI. The vfx and navigation servers were only created
    // here, so dropping the reference is enough.
    this->loaderServer->Close();
    this->loaderServer = nullptr;
    this->treeServer->Discard();
    this->treeServer = nullptr;
    this->navigationServer = nullptr;
    this->vfxServer = nullptr;
    this->uiServer->Close();
    this->uiServer = nullptr;
    this->inputServer->Close();
    this->inputServer = nullptr;
    this->audioServer = nullptr;
    this->audio.Leave();
    this->graphicsServer->Close();
    this->graphicsServer = nullptr;
    // Released only after the graphics server has closed, since that server runs on the render
    // path from here.
    this->engineGfx.reset();
    this->physicsServer->Close();
    this->physicsServer = nullptr;
}

void
SetupWorldFixture::OpenGameServer()
{
    this->gameServer = Game::Server::Create();
    this->gameServer->Open();
    // The time manager comes first and must exist before its sources can be attached through
    // Instance(). It is not put into the managers array, so CloseGameServer does not remove it
    // itself and it is still attached when the game server closes.
    this->gameServer->AttachManager(Managers::TimeManager::Create());
    Managers::TimeManager* timeManager = Managers::TimeManager::Instance();
    timeManager->AttachTimeSource(Game::SystemTimeSource::Create());
    timeManager->AttachTimeSource(Game::GameTimeSource::Create());
    timeManager->AttachTimeSource(Game::InputTimeSource::Create());
    timeManager->AttachTimeSource(Game::GuiTimeSource::Create());
    // The order of these lines is the attach order, and CloseGameServer walks the same array
    // backwards, so a new manager needs adding only here.
    this->managers.Append(Managers::CategoryManager::Create());
    this->managers.Append(Managers::GlobalAttrsManager::Create());
    this->managers.Append(Managers::EntityManager::Create());
    this->managers.Append(Managers::FocusManager::Create());
    this->managers.Append(Managers::SaveGameManager::Create());
    this->managers.Append(Managers::SetupManager::Create());
    this->managers.Append(Managers::FactoryManager::Create());
    this->managers.Append(Managers::LayerManager::Create());
    this->managers.Append(Managers::DebugManager::Create());
    this->managers.Append(SetupWorldTest::ProbeManager::Create());
    for (IndexT i = 0; i < this->managers.Size(); i++)
    {
        this->gameServer->AttachManager(this->managers[i].get());
    }
}

void
SetupWorldFixture::CloseGameServer()
{
    // Counting down to 0 needs a signed index; with an empty array it starts at -1 and the body
    // never runs.
    for (IndexT i = this->managers.Size() - 1; i >= 0; i--)
    {
        this->gameServer->RemoveManager(this->managers[i].get());
    }
    this->managers.Clear();
    this->gameServer->Close();
    this->gameServer = nullptr;
}

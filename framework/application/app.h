#pragma once
//------------------------------------------------------------------------------
//  Application::App
//
//  The framework's application object, one per process; a game derives its
//  own. Open brings the engine, the framework servers and the game server
//  with its managers up in a fixed order, Run is the main loop over the
//  state handlers, Close takes everything down again.
//------------------------------------------------------------------------------
#include "application/appargs.h"
#include "application/framethrottle.h"
#include "core/ptr.h"
#include "gfx2/ndisplaymode2.h"
#include "misc/nstartupchecker.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Foundation
{
class Server;
}
namespace Halcyr3
{
class Halcyr3Runtime;
}
namespace Game
{
class Server;
}
namespace Graphics
{
class Server;
}
namespace Physics
{
class Server;
}
namespace Input2
{
class InputServer;
}
namespace Loader
{
class LoaderServer;
}
namespace Audio
{
class AudioServer;
}
namespace Navigation
{
class NavigationServer;
}
namespace VFX
{
class VfxServer;
}
namespace Db2
{
class DataError;
class DbServer;
}
namespace UI
{
class Server;
}
namespace Locale
{
class LocaleServer;
}
namespace Forest2
{
class TreeServer;
}
namespace Managers
{
class GlobalAttrsManager;
class CategoryManager;
class EntityManager;
class EnvQueryManager;
class FocusManager;
class SaveGameManager;
class SetupManager;
class FactoryManager;
class LayerManager;
class ScriptTemplateManager;
class DebugManager;
class SequencerManager;
}

namespace Application
{
class StateHandler;

class App
{
public:
    /// constructor, becomes the singleton
    App();
    /// destructor
    virtual ~App();
    /// the singleton
    static App* Instance();

    /// bring the system up; false when a start-up check fails
    virtual bool Open();
    /// take the system down
    virtual void Close();
    /// the main loop, until the current state is "Exit"; each pass waits for the frame throttle
    virtual void Run();
    /// the application's title
    virtual nString GetAppTitle() const;
    /// the application's id, which names its folder under the user folder
    virtual nString GetAppId() const;
    /// the application's version
    virtual nString GetAppVersion() const;
    /// the vendor's name
    virtual nString GetVendorName() const;
    /// true to select fullscreen without "-fullscreen"
    virtual bool GetForceFullscreen() const;
    /// per-frame hook after the current state's frame
    virtual void OnFrame();

    /// the process's exit codes
    enum ExitCode
    {
        ExitSuccess = 0,
        ExitStartFailed = 1,
        ExitDataError = 2,
    };
    /// end the process without Close
    [[noreturn]] static void Exit(int exitCode = ExitSuccess);
    /// tell the user that a data file cannot be read and why, then end the process with ExitDataError
    [[noreturn]] static void ExitOnDataError(const nString& fileName, const nString& reason);
    /// the same for an error the data layer returned
    [[noreturn]] static void ExitOnDataError(const Db2::DataError& error);

    /// set the argument list, before Open
    void SetCmdLineArgs(const AppArgs& args);
    /// the argument list
    const AppArgs& GetCmdLineArgs() const;
    /// the throttle that keeps Run at or under the display's refresh
    FrameThrottle& GetFrameThrottle();
    /// set the project directory, before Open
    void SetProjectDirectory(const nString& s);
    /// the project directory
    const nString& GetProjectDirectory() const;
    /// set the feature set override, before Open
    void SetFeatureSet(const nString& s);
    /// the feature set override
    const nString& GetFeatureSet() const;
    /// set the render path, before Open
    void SetRenderPath(const nString& s);
    /// the render path
    const nString& GetRenderPath() const;
    /// set the audio folder, before Open
    void SetAudioPath(const nString& s);
    /// the audio folder
    const nString& GetAudioPath() const;
    /// set the language, before Open
    void SetLanguage(const nString& s);
    /// the language
    const nString& GetLanguage() const;
    /// set the audio renderer override, before Open (-1: none)
    void SetAudioRenderer(int i);
    /// the audio renderer override
    int GetAudioRenderer() const;
    /// show the device statistics
    void SetD3DStats(bool b);
    /// true when the device statistics are shown
    bool GetD3DStats() const;
    /// load low-resolution textures
    void SetLowTex(bool b);
    /// true when low-resolution textures are loaded
    bool GetLowTex() const;
    /// colour the mip levels of loaded textures
    void SetMipTest(bool b);
    /// true when the mip levels are coloured
    bool GetMipTest() const;
    /// the display mode
    const nDisplayMode2& GetDisplayMode() const;
    /// the start-up checker
    nStartupChecker& GetStartupChecker();
    /// true while open
    bool IsOpen() const;

    /// add a state handler
    void AddStateHandler(StateHandler* handler);
    /// the first handler of a name, or null
    StateHandler* FindStateHandler(const nString& name) const;
    /// the current state's name
    const nString& GetCurrentState() const;
    /// the current state's handler
    StateHandler* GetCurrentStateHandler() const;
    /// switch to a state at once
    void SetState(const nString& s);
    /// switch to a state after the current frame
    void RequestState(const nString& s);

protected:
    /// run the start-up checks
    virtual bool CheckStartupConditions();
    /// build the default display mode
    virtual void SetupDisplayMode();
    /// read the framework's options from the argument list
    virtual void ParseCommandLine();
    /// hook between SetupDisplayMode and ParseCommandLine
    virtual void OnBeforeCommandLine();
    /// create and attach the time sources
    virtual void SetupTimeSources();
    /// create the game server and the managers
    virtual void SetupManagers();
    /// remove the managers and close the game server
    virtual void CleanupManagers();
    /// create and open the framework servers
    virtual void SetupSubsystems();
    /// the graphics server did not open; the framework warns and runs on
    virtual void OnGraphicsServerFailed();
    /// close the framework servers
    virtual void CleanupSubsystems();
    /// register the state handlers
    virtual void SetupStateHandlers();
    /// drop the state handlers
    virtual void CleanupStateHandlers();
    /// leave the current state and enter nextState
    virtual void SwitchState();

    nDisplayMode2 displayMode;

private:
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// create the audio server and load its settings and banks
    void SetupAudio();
    /// load each file of the audio folder that matches a pattern
    void LoadAudioFiles(const char* pattern, int kind);

    static App* Singleton;

    Foundation::Server* foundationServer;
    Ptr<Game::Server> gameServer;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Physics::Server> physicsServer;
    Ptr<Input2::InputServer> inputServer;
    Ptr<Loader::LoaderServer> loaderServer;
    Ptr<Audio::AudioServer> audioServer;
    Ptr<Navigation::NavigationServer> navigationServer;
    Ptr<VFX::VfxServer> vfxServer;
    Ptr<Db2::DbServer> dbServer;
    Ptr<UI::Server> uiServer;
    Ptr<Locale::LocaleServer> localeServer;
    Ptr<Halcyr3::Halcyr3Runtime> halcyr3Runtime;
    Ptr<Forest2::TreeServer> treeServer;

    Ptr<Managers::GlobalAttrsManager> globalAttrManager;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::EnvQueryManager> envQueryManager;
    Ptr<Managers::FocusManager> focusManager;
    Ptr<Managers::SaveGameManager> saveGameManager;
    Ptr<Managers::SetupManager> setupManager;
    Ptr<Managers::FactoryManager> factoryManager;
    Ptr<Managers::LayerManager> layerManager;
    Ptr<Managers::ScriptTemplateManager> scriptTemplateManager;
    Ptr<Managers::DebugManager> debugManager;
    Ptr<Managers::SequencerManager> sequencerManager;

    nStartupChecker startupChecker;
    AppArgs args;
    FrameThrottle frameThrottle;
    nString language;
    nString projectDirectory;
    nString featureSet;
    nString renderPath;
    nString audioPath;
    bool isOpen;
    bool d3dStats;
    bool lowTex;
    bool mipTest;
    int32_t audioRenderer;
    nString requestedState;
    nString curState;
    nString nextState;
    Util::Array<Ptr<StateHandler>> stateHandlers;
};
} // namespace Application

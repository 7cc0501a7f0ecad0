//------------------------------------------------------------------------------
//  application/app.cc
//------------------------------------------------------------------------------
#include "application/app.h"
#include "application/statehandler.h"
#include "attr/attributedefinitionbase.h"
#include "audio3/nxactsoundserver3.h"
#include "audio/audioserver.h"
#include "core/sysfunc.h"
#include "db2/dataerror.h"
#include "db2/dbserver.h"
#include "forest2/treeloader.h"
#include "forest2/treeserver.h"
#include "foundation/factory.h"
#include "foundation/halcyr3runtime.h"
#include "foundation/server.h"
#include "game/gametimesource.h"
#include "game/guitimesource.h"
#include "game/inputtimesource.h"
#include "game/server.h"
#include "game/systemtimesource.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "loader/entityloader.h"
#include "loader/environmentloader.h"
#include "loader/loaderserver.h"
#include "loader/visibilityboxloader.h"
#include "loader/visibilityclusterloader.h"
#include "locale/localeserver.h"
#include "managers/categorymanager.h"
#include "managers/debugmanager.h"
#include "managers/entitymanager.h"
#include "managers/envquerymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "managers/globalattrsmanager.h"
#include "managers/layermanager.h"
#include "managers/savegamemanager.h"
#include "managers/scripttemplatemanager.h"
#include "managers/sequencermanager.h"
#include "managers/setupmanager.h"
#include "managers/timemanager.h"
#include "navigation/navigationserver.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "ui/server.h"
#include "vfx/vfxserver.h"

namespace Application
{
// Drives the whole life of the game application: start-up, the frame loop, state changes and
// shutdown, with a single App alive at a time. Open builds the display mode, lets the command line
// override it, runs the start-up checks and then creates subsystems, managers and state handlers
// in that order. Run then lets the handler of the current state work each frame and switches state
// at the end of that frame, until the state is "Exit". Close takes down handlers, managers and
// subsystems in turn. The settings members are plain storage that the setup methods read once, so
// they must hold their values before Open reaches those methods.
App* App::Singleton = nullptr;

namespace
{
/// what a file of the audio folder is loaded as
enum AudioFileKind
{
    // The first two kinds differ only in the streaming flag that LoadAudioFiles passes on to
    // LoadWaveBank.
    WaveBankInMemory = 0,
    WaveBankStreaming,
    SoundBank,
};
} // namespace

// An audioRenderer of -1 means no override, in which case SetupAudio leaves the sound server's own
// choice alone.
App::App() :
    foundationServer(nullptr),
    audioPath("export:audio"),
    isOpen(false),
    d3dStats(false),
    lowTex(false),
    mipTest(false),
    audioRenderer(-1),
    stateHandlers(0, 8)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

// After a completed Close the foundationServer pointer is null and only the singleton is reset. It
// is still set when Open returned false, because Close asserts isOpen and so cannot be used for
// that case.
App::~App()
{
    if (this->foundationServer)
    {
        // Open stopped at a failed start-up check: undo what it had done
        if (this->loaderServer.isvalid() && this->loaderServer->IsOpen())
        {
            this->loaderServer->Close();
        }
        // The loader server was created after the foundation server, so its reference is dropped
        // before that one is deleted.
        this->loaderServer = nullptr;
        delete this->foundationServer;
        this->foundationServer = nullptr;
    }
    n_assert(Singleton);
    Singleton = nullptr;
}

// Asserts instead of creating an App on demand, so it may be called only between construction and
// destruction.
App*
App::Instance()
{
    n_assert(0 != App::Singleton);
    return Singleton;
}

//------------------------------------------------------------------------------
//  Start-up and shutdown
//------------------------------------------------------------------------------
bool
App::Open()
{
    // Returns false only when a start-up check fails. Bad data found later does not return here
    // but ends the process through ExitOnDataError.
    n_assert(!this->isOpen);
    this->foundationServer = new Foundation::Server(this->GetVendorName(), this->GetAppTitle(), this->GetAppId());

    this->loaderServer = Loader::LoaderServer::Create();
    this->loaderServer->Open();

    this->SetupDisplayMode();
    // Sits between the defaults and the parser, so a display mode changed in this hook still
    // serves as the default for options that are not given.
    this->OnBeforeCommandLine();
    this->ParseCommandLine();
    // Comes after the window title is set, which the check needs, and before any subsystem opens,
    // so little has to be undone on failure.
    if (!this->CheckStartupConditions())
    {
        return false;
    }

    this->SetupSubsystems();
    this->SetupManagers();
    this->curState.Clear();
    this->nextState.Clear();
    // Runs last, so a handler attached here finds the subsystems and managers in place, and a
    // state set here is not wiped by the two Clear calls above.
    this->SetupStateHandlers();
    this->isOpen = true;
    return true;
}

void
App::Close()
{
    n_assert(this->isOpen);
    // Handlers go first, so their OnRemoveFromApplication can still reach managers and subsystems.
    this->CleanupStateHandlers();
    this->CleanupManagers();
    this->CleanupSubsystems();
    // CleanupSubsystems has closed this server but left the object alive; it is deleted here
    // because Open allocated it with new.
    delete this->foundationServer;
    this->foundationServer = nullptr;
    this->isOpen = false;
}

void
App::SetupSubsystems()
{
    // Must precede the server's Open call, as must the display and render settings handed to the
    // graphics server further down.
    this->foundationServer->SetProjectDirectory(this->projectDirectory);
    this->foundationServer->Open();

    this->halcyr3Runtime = Halcyr3::Halcyr3Runtime::Create();
    this->halcyr3Runtime->Open();

    nFileServer2* fileServer = nFileServer2::Instance();
    // Checked before the databases are opened, since they lie below export: as well; a missing
    // folder is then reported as such and not as a broken database.
    if (!fileServer->DirectoryExists("export:"))
    {
        ExitOnDataError(fileServer->ManglePath("export:"), "The game's data folder is missing.");
    }

    this->dbServer = Db2::DbServer::Create();
    if (!this->dbServer->OpenStaticDatabase("export:db/static.db4"))
    {
        ExitOnDataError(this->dbServer->GetError());
    }

    this->localeServer = Locale::LocaleServer::Create();
    this->localeServer->Open();
    if (this->language.IsValid())
    {
        nString localeDb;
        // A language of "de" gives export:db/locale_de.db4. The table name stays "_Locale" in both
        // branches.
        localeDb.Format("export:db/locale_%s.db4", this->language.Get());
        this->localeServer->AddLocaleDatabase(localeDb, "_Locale");
    }
    else
    {
        this->localeServer->AddLocaleDatabase("export:db/locale.db4", "_Locale");
    }

    this->inputServer = Input2::InputServer::Create();
    this->inputServer->Open();

    this->physicsServer = Physics::Server::Create();
    this->physicsServer->Open();

    this->graphicsServer = Graphics::Server::Create();
    this->graphicsServer->SetDisplayMode(this->displayMode);
    this->graphicsServer->SetRenderPath(this->renderPath);
    this->graphicsServer->SetFeatureSet(this->featureSet);
    this->graphicsServer->SetD3DStats(this->d3dStats);
    // A failure is not fatal here: the hook decides, and if it returns, setup goes on with a
    // graphics server that is not open. CleanupSubsystems therefore tests IsOpen before closing
    // it.
    if (!this->graphicsServer->Open())
    {
        this->OnGraphicsServerFailed();
    }
    Graphics::ResourceManager::Instance()->SetLowTextures(this->lowTex);
    Graphics::ResourceManager::Instance()->SetMipTest(this->mipTest);

    this->SetupAudio();

    this->vfxServer = VFX::VfxServer::Create();
    // Only created, not opened, which is why CleanupSubsystems asks IsOpen before it closes this
    // server.
    this->navigationServer = Navigation::NavigationServer::Create();

    this->treeServer = Forest2::TreeServer::Create();
    this->treeServer->Setup();

    // The loader server has been open since App::Open; the entity loaders wait until the servers
    // above exist.
    this->loaderServer->AttachEntityLoader(Loader::VisibilityBoxLoader::Create());
    this->loaderServer->AttachEntityLoader(Loader::EntityLoader::Create());
    this->loaderServer->AttachEntityLoader(Loader::EnvironmentLoader::Create());
    this->loaderServer->AttachEntityLoader(Forest2::TreeLoader::Create());
    this->loaderServer->AttachEntityLoader(Loader::VisibilityClusterLoader::Create());

    this->uiServer = UI::Server::Create();
    this->uiServer->Open();
}

// The default only warns and lets start-up continue.
void
App::OnGraphicsServerFailed()
{
    n_warning("App::SetupSubsystems(): could not open the graphics server!\n");
}

void
App::SetupAudio()
{
    this->audioServer = Audio::AudioServer::Create();
    // The override is set after the audio server is created, so that the lookup can find the sound
    // server, and before Open. The static_cast is unchecked and relies on the object at that path
    // being an nXACTSoundServer3.
    if (-1 != this->audioRenderer)
    {
        nXACTSoundServer3* soundServer = static_cast<nXACTSoundServer3*>(nKernelServer::Instance()->Lookup("/sys/servers/audio"));
        soundServer->SetRendererOverride(this->audioRenderer);
    }
    this->audioServer->LoadGlobalSettings(this->audioPath + "/global.xgs");
    this->audioServer->Open();
    // The file name decides how a wave bank is loaded: one with neither "static" nor "streaming"
    // in its name is not loaded at all. Sound banks follow the wave banks because their cues refer
    // to waves stored there.
    this->LoadAudioFiles("*static*.xwb", WaveBankInMemory);
    this->LoadAudioFiles("*streaming*.xwb", WaveBankStreaming);
    this->LoadAudioFiles("*.xsb", SoundBank);
}

// The kind is an int because AudioFileKind is local to this source file. When no file matches the
// pattern, nothing is loaded and no error is raised.
void
App::LoadAudioFiles(const char* pattern, int kind)
{
    nArray<nString> files = nFileServer2::Instance()->ListMatchingFiles(this->audioPath, pattern);
    for (int i = 0; i < files.Size(); i++)
    {
        if (SoundBank == kind)
        {
            this->audioServer->LoadSoundBank(files[i]);
        }
        else
        {
            this->audioServer->LoadWaveBank(files[i], WaveBankStreaming == kind);
        }
    }
}

// Expects SetupSubsystems to have run to its end, since most servers are used without a null test.
// The foundation server is closed last and stays allocated for Close to delete.
void
App::CleanupSubsystems()
{
    this->uiServer->Close();
    this->uiServer = nullptr;

    // The tree server is discarded while the loader server, which holds the TreeLoader, is still
    // open.
    this->treeServer->Discard();
    this->treeServer = nullptr;

    this->loaderServer->Close();
    this->loaderServer = nullptr;

    if (this->navigationServer->IsOpen())
    {
        this->navigationServer->Close();
    }
    this->navigationServer = nullptr;

    this->vfxServer = nullptr;

    this->audioServer->Close();
    this->audioServer = nullptr;

    if (this->graphicsServer->IsOpen())
    {
        this->graphicsServer->Close();
    }
    this->graphicsServer = nullptr;

    this->physicsServer->Close();
    this->physicsServer = nullptr;

    this->inputServer->Close();
    this->inputServer = nullptr;

    this->dbServer->CloseStaticDatabase();
    this->dbServer->CloseAllDatabases();
    this->dbServer = nullptr;

    this->localeServer->Close();
    this->localeServer = nullptr;

    this->halcyr3Runtime->Close();
    this->halcyr3Runtime = nullptr;

    this->foundationServer->Close();
}

void
App::SetupManagers()
{
    this->gameServer = Game::Server::Create();
    this->gameServer->Open();

    // The time manager has no member in App; SetupTimeSources reaches it through its Instance
    // method, so it must be attached first.
    this->gameServer->AttachManager(Managers::TimeManager::Create());
    this->SetupTimeSources();

    // Creation and attachment are two passes, so every manager member is set before the first of
    // them is attached.
    this->categoryManager = Managers::CategoryManager::Create();
    this->globalAttrManager = Managers::GlobalAttrsManager::Create();
    this->entityManager = Managers::EntityManager::Create();
    this->envQueryManager = Managers::EnvQueryManager::Create();
    this->focusManager = Managers::FocusManager::Create();
    this->saveGameManager = Managers::SaveGameManager::Create();
    this->setupManager = Managers::SetupManager::Create();
    this->factoryManager = Managers::FactoryManager::Create();
    this->layerManager = Managers::LayerManager::Create();
    this->scriptTemplateManager = Managers::ScriptTemplateManager::Create();
    this->debugManager = Managers::DebugManager::Create();
    this->sequencerManager = Managers::SequencerManager::Create();

    this->gameServer->AttachManager(this->categoryManager.get());
    // Attaching the category manager can leave an error behind, which is tested at once so that
    // the remaining managers are not attached on top of unreadable data.
    if (this->categoryManager->GetError().IsSet())
    {
        ExitOnDataError(this->categoryManager->GetError());
    }
    this->gameServer->AttachManager(this->globalAttrManager.get());
    this->gameServer->AttachManager(this->entityManager.get());
    this->gameServer->AttachManager(this->envQueryManager.get());
    this->gameServer->AttachManager(this->focusManager.get());
    this->gameServer->AttachManager(this->saveGameManager.get());
    this->gameServer->AttachManager(this->setupManager.get());
    this->gameServer->AttachManager(this->factoryManager.get());
    this->gameServer->AttachManager(this->layerManager.get());
    this->gameServer->AttachManager(this->scriptTemplateManager.get());
    this->gameServer->AttachManager(this->debugManager.get());
    this->gameServer->AttachManager(this->sequencerManager.get());
}

void
App::SetupTimeSources()
{
    Managers::TimeManager* timeManager = Managers::TimeManager::Instance();
    timeManager->AttachTimeSource(Game::SystemTimeSource::Create());
    timeManager->AttachTimeSource(Game::GameTimeSource::Create());
    timeManager->AttachTimeSource(Game::InputTimeSource::Create());
    timeManager->AttachTimeSource(Game::GuiTimeSource::Create());
}

// Managers are detached first, then the references are dropped, and the game server closes last
// because RemoveManager still needs it.
void
App::CleanupManagers()
{
    this->gameServer->RemoveManager(this->sequencerManager.get());
    this->gameServer->RemoveManager(this->scriptTemplateManager.get());
    this->gameServer->RemoveManager(this->debugManager.get());
    this->gameServer->RemoveManager(this->layerManager.get());
    this->gameServer->RemoveManager(this->factoryManager.get());
    this->gameServer->RemoveManager(this->setupManager.get());
    this->gameServer->RemoveManager(this->saveGameManager.get());
    this->gameServer->RemoveManager(this->focusManager.get());
    this->gameServer->RemoveManager(this->envQueryManager.get());
    this->gameServer->RemoveManager(this->entityManager.get());
    this->gameServer->RemoveManager(this->globalAttrManager.get());
    this->gameServer->RemoveManager(this->categoryManager.get());

    this->sequencerManager = nullptr;
    this->scriptTemplateManager = nullptr;
    this->debugManager = nullptr;
    this->layerManager = nullptr;
    this->factoryManager = nullptr;
    this->setupManager = nullptr;
    this->saveGameManager = nullptr;
    this->focusManager = nullptr;
    this->envQueryManager = nullptr;
    this->entityManager = nullptr;
    this->globalAttrManager = nullptr;
    this->categoryManager = nullptr;

    this->gameServer->Close();
    this->gameServer = nullptr;
}

// Ends the process without going through Close: it only destroys the global registries and the
// shared ray geometry before leaving, so servers and state handlers get no shutdown calls.
void
App::Exit(int exitCode)
{
    Foundation::Factory::Destroy();
    Attr::AttributeDefinitionBase::DestroyRegistry();
    Physics::MeshShape::DestroyOdeRayGeom();
    Core::SysFunc::Exit(exitCode);
}

void
App::ExitOnDataError(const nString& fileName, const nString& reason)
{
    // Works on a copy because the reason is const. Trailing newlines are cut, so "bad header\n"
    // ends the message without an empty line.
    nString text = reason;
    text.TrimRight("\n");
    n_confirm("The game's data cannot be read.\nFile: %s\nProblem: %s", fileName.Get(), text.Get());
    Exit(ExitDataError);
}

// Splits a database error into file and reason, so that both kinds of data failure end in the same
// message and exit code.
void
App::ExitOnDataError(const Db2::DataError& error)
{
    ExitOnDataError(error.GetFileName(), error.GetReason());
}

//------------------------------------------------------------------------------
//  Identity
//------------------------------------------------------------------------------
nString
App::GetAppTitle() const
{
    return "Corrindel";
}

nString
App::GetAppId() const
{
    return "Corrindel";
}

nString
App::GetAppVersion() const
{
    return "1.0";
}

nString
App::GetVendorName() const
{
    return "Ostwen Labs GmbH";
}

// Returning true makes ParseCommandLine choose fullscreen even without the -fullscreen option.
bool
App::GetForceFullscreen() const
{
    return false;
}

// Called once per frame after the state handler's OnFrame and before the state switch, so a
// RequestState made here takes effect in the same frame.
void
App::OnFrame()
{
}

void
App::OnBeforeCommandLine()
{
}

// Registers nothing by default. Run asserts that the current state has a handler, so handlers must
// be added and a first state set before it starts.
void
App::SetupStateHandlers()
{
}

//------------------------------------------------------------------------------
//  Display mode, command line and start-up checks
//------------------------------------------------------------------------------
void
App::SetupDisplayMode()
{
    // Builds a fresh mode and replaces the member as a whole, so display settings made before this
    // call are lost.
    nDisplayMode2 mode;
    mode.SetWindowTitle(this->GetVendorName() + " - " + this->GetAppTitle() + " - " + this->GetAppVersion());
    mode.SetXPos(0);
    mode.SetYPos(0);
    mode.SetWidth(1024);
    mode.SetHeight(768);
    mode.SetType(nDisplayMode2::Windowed);
    mode.SetVerticalSync(false);
    mode.SetDialogBoxMode(true);
    mode.SetIcon("Icon");
    this->displayMode = mode;
}

namespace
{
/// the option's value as a size in pixels, or the current size with a warning when it is none
ushort
SizeArg(const AppArgs& args, const char* option, ushort current)
{
    int value = args.GetIntArg(option, current);
    // The range test runs on the int before the cast to ushort. Without it, -w 70000 would wrap to
    // 70000 - 65536 = 4464; instead the current width is kept.
    if ((value > 0) && (value <= 0xffff))
    {
        return (ushort)value;
    }
    n_warning("App::ParseCommandLine(): invalid value '%s' of %s ignored, keeping %d\n",
              args.GetStringArg(option, "").Get(), option, (int)current);
    return current;
}

/// the option's value as a sample count, or the current count with a warning when it is none
int
SamplesArg(const AppArgs& args, int current)
{
    int value = args.GetIntArg("-aa", current);
    // Accepts 0 and 2 to 16. A value of 1 is refused with the warning, and an absent option passes
    // the current count through.
    if ((value >= 0) && (value != 1) && (value <= 16))
    {
        return value;
    }
    n_warning("App::ParseCommandLine(): invalid value '%s' of -aa ignored, keeping %d\n",
              args.GetStringArg("-aa", "").Get(), current);
    return current;
}

/// the option's value when it is given and not empty, else the current value
nString
TextArg(const AppArgs& args, const char* option, const nString& current)
{
    // An empty value counts as not given, so an option cannot be used to clear a setting.
    nString value = args.GetStringArg(option, "");
    return value.IsValid() ? value : current;
}
} // namespace

void
App::ParseCommandLine()
{
    // Assigned in either case, unlike the next two switches: without the option an earlier
    // SetD3DStats(true) is reset, while lowTex and mipTest keep a value of true.
    this->d3dStats = this->args.GetBoolArg("-d3dstats");
    if (this->args.GetBoolArg("-lowtex"))
    {
        this->lowTex = true;
    }
    if (this->args.GetBoolArg("-miptest"))
    {
        this->mipTest = true;
    }

    nDisplayMode2 mode = this->displayMode;
    bool fullscreen = this->args.GetBoolArg("-fullscreen") || this->GetForceFullscreen();
    // The type is set whether or not an option is given, so it replaces the type in the default
    // mode.
    mode.SetType(fullscreen ? nDisplayMode2::Fullscreen : nDisplayMode2::Windowed);
    mode.SetXPos((ushort)this->args.GetIntArg("-x", mode.GetXPos()));
    mode.SetYPos((ushort)this->args.GetIntArg("-y", mode.GetYPos()));
    mode.SetWidth(SizeArg(this->args, "-w", mode.GetWidth()));
    mode.SetHeight(SizeArg(this->args, "-h", mode.GetHeight()));
    mode.SetRelSize(this->args.GetFloatArg("-relsize", mode.GetRelSize()));
    mode.SetAntiAliasSamples(SamplesArg(this->args, mode.GetAntiAliasSamples()));
    if (this->args.GetBoolArg("-vsync"))
    {
        mode.SetVerticalSync(true);
    }
    if (this->args.HasArg("-adapter"))
    {
        // Any value other than "secondary" selects the primary adapter; without the option the
        // adapter in the mode is left as it is.
        bool secondary = (this->args.GetStringArg("-adapter", "primary") == "secondary");
        mode.SetAdapter(secondary ? nDisplayMode2::Secondary : nDisplayMode2::Primary);
    }
    this->displayMode = mode;

    this->projectDirectory = TextArg(this->args, "-projdir", this->projectDirectory);
    this->featureSet = TextArg(this->args, "-featureset", this->featureSet);
    this->renderPath = TextArg(this->args, "-renderpath", this->renderPath);
    this->language = TextArg(this->args, "-language", this->language);
    // Tests the member, not the option, so a language set through SetLanguage counts too. It then
    // replaces any path from SetAudioPath: "de" gives export:audio_de.
    if (this->language.IsValid())
    {
        this->audioPath = nString("export:audio_") + this->language;
    }
    if (this->args.HasArg("-audio"))
    {
        this->audioRenderer = this->args.GetIntArg("-audio", -1);
    }
}

bool
App::CheckStartupConditions()
{
    const nString title = this->GetAppTitle();
    nString message;
    message.Format("Cannot start '%s' because it is already\nrunning in another desktop session!", title.Get());
    // The checks stop at the first failure. The window title passed along holds vendor,
    // application and version, so it has to be built by SetupDisplayMode beforehand.
    if (this->startupChecker.CheckAlreadyRunning(this->GetVendorName(), title, this->displayMode.GetWindowTitle(),
                                                 title, message))
    {
        return false;
    }
    if (!this->startupChecker.CheckDirect3D(title, "Cannot initialize Direct3D!"))
    {
        return false;
    }
    if (!this->startupChecker.CheckDirectSound(title, "Cannot initialize DirectSound!"))
    {
        return false;
    }
    return true;
}

//------------------------------------------------------------------------------
//  State machine
//------------------------------------------------------------------------------
void
App::Run()
{
    // A state must be set before the first pass, since an empty state has no handler and trips the
    // assert. "Exit" is compared here before any lookup, so it needs no handler.
    while (this->curState != "Exit")
    {
        this->frameThrottle.Wait();
        this->halcyr3Runtime->OnFrame();
        // Looked up again each frame, after the runtime's OnFrame, so a state change made there is
        // already respected.
        StateHandler* curStateHandler = this->FindStateHandler(this->curState);
        n_assert(curStateHandler);
        nString returnedState = curStateHandler->OnFrame();
        this->OnFrame();
        // A pending request wins over the state the handler returned, and that returned name is
        // then dropped. With no request, a handler stays active by returning its own name.
        if (this->requestedState.IsValid())
        {
            this->SetState(this->requestedState);
        }
        else if (returnedState != curStateHandler->GetName())
        {
            this->SetState(returnedState);
        }
    }
}

void
App::AddStateHandler(StateHandler* handler)
{
    n_assert(handler);
    // Appended before the hook runs, so the handler can already be found by name from inside
    // OnAttachToApplication. The array holds a reference to it.
    this->stateHandlers.Append(handler);
    handler->OnAttachToApplication();
}

// A linear search in which the first match wins, so a second handler with the same name is never
// found. Returns null for an unknown name, and the callers decide whether that is an error.
StateHandler*
App::FindStateHandler(const nString& name) const
{
    for (int i = 0; i < this->stateHandlers.Size(); i++)
    {
        if (this->stateHandlers[i]->GetName() == name)
        {
            return this->stateHandlers[i].get();
        }
    }
    return nullptr;
}

const nString&
App::GetCurrentState() const
{
    return this->curState;
}

// Asserts both that a state is set and that it has a handler, so it must not be called before the
// first SetState or in an "Exit" state without a handler.
StateHandler*
App::GetCurrentStateHandler() const
{
    n_assert(this->curState.IsValid());
    StateHandler* curStateHandler = this->FindStateHandler(this->curState);
    n_assert(0 != curStateHandler);
    return curStateHandler;
}

// Switches at once, running the leave and enter hooks inside this call. Code within a state
// handler that wants to finish its frame first uses RequestState.
void
App::SetState(const nString& s)
{
    // Copied before SwitchState runs, which matters because Run passes requestedState itself and
    // SwitchState clears that string.
    this->nextState = s;
    this->SwitchState();
}

// Only stores the name; Run acts on it at the end of the frame. A later request in the same frame
// replaces an earlier one, and an empty string means none is pending.
void
App::RequestState(const nString& s)
{
    this->requestedState = s;
}

void
App::SwitchState()
{
    // The first switch has no state to leave. Switching to the current state is not filtered out:
    // its handler is left and entered again.
    if (this->curState.IsValid())
    {
        StateHandler* curStateHandler = this->FindStateHandler(this->curState);
        n_assert(curStateHandler);
        curStateHandler->OnStateLeave(this->nextState);
    }
    // Resets input between leave and enter, so input from the old state does not carry over into
    // the new one.
    Input2::InputServer::Instance()->Reset();
    // Has to be a copy, as curState is overwritten on the next line. Going from "Menu" to "Game",
    // OnStateLeave gets "Game" and OnStateEnter gets "Menu", while GetCurrentState already returns
    // "Game".
    const nString prevState = this->curState;
    this->curState = this->nextState;
    if (this->nextState.IsValid())
    {
        StateHandler* nextStateHandler = this->FindStateHandler(this->nextState);
        // A state without a handler is accepted here, which is what lets "Exit" work as a bare
        // name. Leaving such a state again would trip the assert above.
        if (nextStateHandler)
        {
            nextStateHandler->OnStateEnter(prevState);
        }
    }
    // Cleared last, so a request stored during OnStateLeave or OnStateEnter is discarded along
    // with the one just served.
    this->requestedState.Clear();
}

void
App::CleanupStateHandlers()
{
    // The names are cleared without calling OnStateLeave, so a handler must release what it holds
    // in OnRemoveFromApplication as well.
    this->requestedState.Clear();
    this->curState.Clear();
    this->nextState.Clear();
    for (int i = 0; i < this->stateHandlers.Size(); i++)
    {
        this->stateHandlers[i]->OnRemoveFromApplication();
    }
    this->stateHandlers.Clear();
}

//------------------------------------------------------------------------------
//  Settings
//------------------------------------------------------------------------------
void
App::SetCmdLineArgs(const AppArgs& a)
{
    // Must be set before Open, where ParseCommandLine reads the arguments once; later changes have
    // no effect on the settings.
    this->args = a;
}

const AppArgs&
App::GetCmdLineArgs() const
{
    return this->args;
}

// Gives out the live object that Run waits on at the start of each frame, so changes made through
// it also apply while the loop is running.
FrameThrottle&
App::GetFrameThrottle()
{
    return this->frameThrottle;
}

void
App::SetProjectDirectory(const nString& s)
{
    this->projectDirectory = s;
}

const nString&
App::GetProjectDirectory() const
{
    return this->projectDirectory;
}

void
App::SetFeatureSet(const nString& s)
{
    this->featureSet = s;
}

const nString&
App::GetFeatureSet() const
{
    return this->featureSet;
}

void
App::SetRenderPath(const nString& s)
{
    this->renderPath = s;
}

const nString&
App::GetRenderPath() const
{
    return this->renderPath;
}

// Holds only as long as no language is set, because ParseCommandLine then derives the path from
// the language.
void
App::SetAudioPath(const nString& s)
{
    this->audioPath = s;
}

const nString&
App::GetAudioPath() const
{
    return this->audioPath;
}

// Serves as the default for -language and selects both the locale database and the audio folder.
void
App::SetLanguage(const nString& s)
{
    this->language = s;
}

const nString&
App::GetLanguage() const
{
    return this->language;
}

// Pass -1 for no override; a given -audio option replaces this value.
void
App::SetAudioRenderer(int i)
{
    this->audioRenderer = i;
}

int
App::GetAudioRenderer() const
{
    return this->audioRenderer;
}

void
App::SetD3DStats(bool b)
{
    this->d3dStats = b;
}

bool
App::GetD3DStats() const
{
    return this->d3dStats;
}

void
App::SetLowTex(bool b)
{
    this->lowTex = b;
}

bool
App::GetLowTex() const
{
    return this->lowTex;
}

void
App::SetMipTest(bool b)
{
    this->mipTest = b;
}

bool
App::GetMipTest() const
{
    return this->mipTest;
}

// Once Open has parsed the command line, this is the mode handed to the graphics server, including
// the overrides.
const nDisplayMode2&
App::GetDisplayMode() const
{
    return this->displayMode;
}

nStartupChecker&
App::GetStartupChecker()
{
    return this->startupChecker;
}

// Turns true only at the very end of Open and false at the very end of Close, so hooks called
// during start-up still see false and those during shutdown see true.
bool
App::IsOpen() const
{
    return this->isOpen;
}
} // namespace Application

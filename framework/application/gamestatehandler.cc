//------------------------------------------------------------------------------
//  application/gamestatehandler.cc
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "application/app.h"
#include "audio/audioserver.h"
#include "core/debug.h"
#include "forest2/treeserver.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "game/server.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "kernel/nfileserver2.h"
#include "kernel/ntimeserver.h"
#include "loader/loaderserver.h"
#include "managers/debugmanager.h"
#include "managers/enventitymanager.h"
#include "managers/focusmanager.h"
#include "managers/savegamemanager.h"
#include "managers/posteffectmanager.h"
#include "managers/setupmanager.h"
#include "managers/timemanager.h"
#include "managers/vegetationmanager.h"
#include "navigation/navigationserver.h"
#include "particle/nparticleserver2.h"
#include "physics/server.h"
#include "posteffects/posteffectsserver.h"
// the unit offers the environment properties to the factory
#include "properties/environmentcollideproperty.h"
#include "properties/environmentgraphicsproperty.h"
#include "ui/server.h"
#include "vfx/vfxserver.h"
#include "video/nvideoserver.h"

namespace Application
{
// Sets up a world on entry, ticks and draws it each frame and dismantles it on exit, working
// through singleton servers and managers that must exist beforehand. OnStateEnter attaches the
// state's own managers to the game server before the world is built, and OnStateLeave undoes this
// in reverse. OnFrame takes input, lets the GUI and the game server run, then asks the render
// pacer whether to draw and how much, and reports back what was drawn. The pacer is thus the state
// shared between the frame's steps.
FrameworkImplementClass(Application::GameStateHandler, Application::StateHandler);

namespace
{
/// overlay texts: top left, tabs expanded, not clipped (202)
const uint OverlayTextFlags = nFont2::Top | nFont2::Left | nFont2::NoClip | nFont2::ExpandTabs;

/// the debug flags in the overlay's order with their labels
struct DebugFlagLabel
{
    uint flag;
    const char* label;
};
// The table's order, not the bit values, sets the order of the lines: flags 0x3 list Physics
// before Graphics.
const DebugFlagLabel DebugFlagLabels[] = {
    { 0x8, "Navigation" }, { 0x2, "Physics" }, { 0x10, "Game" }, { 0x1, "Graphics" }, { 0x4, "NavMapBorder" },
    { 0x20, "FOV" }, { 0x40, "UI" }, { 0x80, "Audio" }, { 0x100, "VisibilitySystem" },
};
} // namespace

// The capture server is referred to by name and may be absent, so Render tests the reference
// before using it.
GameStateHandler::GameStateHandler() :
    setupMode(EmptyWorld),
    nextState("Exit"),
    refCaptureServer("/sys/servers/capture")
{
}

GameStateHandler::~GameStateHandler()
{
}

//------------------------------------------------------------------------------
//  Entering and leaving
//------------------------------------------------------------------------------
void
GameStateHandler::OnStateEnter(const nString& prevState)
{
    StateHandler::OnStateEnter(prevState);
    // The clock is reset before anything below is created, so the world is set up on the fresh
    // time.
    Managers::TimeManager::Instance()->ResetTime();
    Managers::TimeManager::Instance()->Update();
    nParticleServer2::Instance()->Open();
    VFX::VfxServer::Instance()->Open();
    const char* effectBank = "data:tables/effects.xml";
    // The effect bank is optional: without the file a warning is printed and entering goes on.
    if (nFileServer2::Instance()->FileExists(effectBank))
    {
        VFX::VfxServer::Instance()->LoadEffectBank(effectBank);
    }
    else
    {
        Core::Print("Warning: data:tables/effects.xml doesn't exist!\n");
    }
    Game::Server* gameServer = Game::Server::Instance();
    // The managers are attached before SetupWorld so that they are in place while the world is
    // built. The members hold references, which lets OnStateLeave remove the same objects.
    this->postEffectManager = Managers::PostEffectManager::Create();
    gameServer->AttachManager(this->postEffectManager.get());
    this->envEntityManager = Managers::EnvEntityManager::Create();
    gameServer->AttachManager(this->envEntityManager.get());
    this->vegetationManager = Managers::VegetationManager::Create();
    gameServer->AttachManager(this->vegetationManager.get());
    this->SetupWorld();
    // Both names serve one entry only. They are cleared once SetupWorld has used them, so they
    // must be set again before the next entry, whereas setupMode stays as it was.
    this->levelName.Clear();
    this->saveGameName.Clear();

    UI::Server* uiServer = UI::Server::Instance();
    // Window events that arrived during the set-up are processed while the GUI ignores input, and
    // the input server is then reset. Enabling the GUI before the reset could let a click made
    // during loading act on the new world.
    uiServer->SetInputHandlingEnabled(false);
    Graphics::Server::Instance()->ProcessWindowEvents();
    Input2::InputServer::Instance()->Reset();
    uiServer->SetInputHandlingEnabled(true);
    Managers::FocusManager::Instance()->OnFrame();
    // Uses the same clock as OnFrame, so the pacer can compare this time with the later ones.
    this->renderPacer.NoteActivity(nTimeServer::Instance()->GetTime());
}

void
GameStateHandler::SetupWorld()
{
    switch (this->setupMode)
    {
    case EmptyWorld:
        Managers::SetupManager::Instance()->SetupEmptyWorld();
        break;
    case NewGame:
        // NewGame takes no argument, so the level has to be handed over first.
        Managers::SaveGameManager::Instance()->SetStartLevel(this->levelName);
        Managers::SaveGameManager::Instance()->NewGame();
        break;
    case ContinueGame:
        Managers::SaveGameManager::Instance()->ContinueGame();
        break;
    case LoadLevel:
        this->LoadLevelWorld();
        break;
    case LoadSaveGame:
        Managers::SaveGameManager::Instance()->LoadGame(this->saveGameName);
        break;
    // The mode is a plain integer and can hold a value outside the enum; no world is set up then.
    default:
        break;
    }
}

void
GameStateHandler::LoadLevelWorld()
{
    Loader::LoaderServer* loaderServer = Loader::LoaderServer::Instance();
    // The setup manager's SetupWorld takes no level either, so the name must be set before it
    // runs.
    Managers::SetupManager::Instance()->SetCurrentLevelName(this->levelName);
    loaderServer->SetupLoadingMusic();
    loaderServer->ShowProgressBar();
    // Each step sets its text and updates the indicator before its work starts, because the main
    // loop does not turn until the whole load has returned.
    loaderServer->SetProgressText("On Load Before...");
    loaderServer->UpdateProgressIndicator();
    this->OnLoadBefore();
    loaderServer->SetProgressText("Setup World...");
    loaderServer->UpdateProgressIndicator();
    Managers::SetupManager::Instance()->SetupWorld();
    loaderServer->SetProgressText("On Load After...");
    loaderServer->UpdateProgressIndicator();
    this->OnLoadAfter();
    loaderServer->HideProgressBar();
}

void
GameStateHandler::OnStateLeave(const nString& nextState)
{
    // The world goes first, while the managers it was built with are still attached.
    Managers::SetupManager::Instance()->CleanupWorld();
    Forest2::TreeServer::Instance()->CloseLevel();
    Game::Server* gameServer = Game::Server::Instance();
    // The manager is removed before the member lets go of it, so the raw pointer passed here is
    // still valid.
    gameServer->RemoveManager(this->vegetationManager.get());
    this->vegetationManager = nullptr;
    gameServer->RemoveManager(this->envEntityManager.get());
    this->envEntityManager = nullptr;
    gameServer->RemoveManager(this->postEffectManager.get());
    this->postEffectManager = nullptr;
    VFX::VfxServer::Instance()->Close();
    nParticleServer2::Instance()->Close();
    // The parameter hides the member of the same name; it is only passed on to the base class,
    // which comes last here as it came first on entry.
    StateHandler::OnStateLeave(nextState);
}

//------------------------------------------------------------------------------
//  The frame
//------------------------------------------------------------------------------
nString
GameStateHandler::OnFrame()
{
    // Read only at the return, so the frame in which the window closes still runs to its end and
    // closes each scene and input bracket it opened.
    bool running = true;
    Managers::TimeManager::Instance()->Update();
    if (nVideoServer::HasInstance() && nVideoServer::Instance()->IsOpen())
    {
        nVideoServer::Instance()->Trigger();
    }
    Input2::InputServer* inputServer = Input2::InputServer::Instance();
    Graphics::Server* graphicsServer = Graphics::Server::Instance();
    Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
    Navigation::NavigationServer* navigationServer = Navigation::NavigationServer::Instance();

    // Window events are processed inside the input frame and ahead of the GUI and the game server,
    // so both work with this frame's input.
    inputServer->BeginFrame();
    running &= graphicsServer->ProcessWindowEvents();
    inputServer->OnFrame();
    UI::Server::Instance()->OnFrame();
    audioServer->BeginScene();
    navigationServer->Trigger();
    Game::Server::Instance()->OnFrame();
    navigationServer->ResetFrameStatistics();
    audioServer->EndScene();
    VFX::VfxServer* vfxServer = VFX::VfxServer::Instance();
    vfxServer->BeginScene();
    // One time serves all pacer calls of the frame, so the decision and the report agree however
    // long drawing takes.
    const double now = nTimeServer::Instance()->GetTime();
    // Passed on every frame, so a change through SetRenderPaced takes effect without entering the
    // state again.
    graphicsServer->SetScenePictureKept(this->renderPacer.IsEnabled());
    if (this->IsRenderDue(now))
    {
        // If the scene is not due but the graphics server cannot draw overlays alone, the full
        // scene is drawn instead.
        const bool overlaysOnly = !this->renderPacer.IsSceneDue(now) && graphicsServer->CanRenderOverlays();
        // while active an unchanged picture would not stretch the scene interval: no read-back then
        graphicsServer->SetScenePictureCompared(this->renderPacer.IsPictureCompareDue(now));
        // When no frame can begin, NoteRendered is skipped too, so the pacer does not take the
        // frame as drawn.
        if (graphicsServer->BeginRender(overlaysOnly))
        {
            this->Render(overlaysOnly);
            this->NoteRendered(now, overlaysOnly);
        }
    }
    vfxServer->EndScene();
    // The input frame stays open until here because IsRenderDue asks for this frame's events.
    inputServer->EndFrame();
    return running ? this->GetName() : this->nextState;
}

bool
GameStateHandler::IsRenderDue(double now)
{
    if (!this->renderPacer.IsEnabled())
    {
        return true;
    }
    // Without a post-effects server nothing counts as blending.
    const bool blending = PostEffects::PostEffectsServer::HasInstance() &&
                          PostEffects::PostEffectsServer::Instance()->IsBlending();
    if (Input2::InputServer::Instance()->HadEventsThisFrame() || UI::Server::Instance()->LayersRedrew() || blending)
    {
        this->renderPacer.NoteActivity(now);
    }
    // A blend alters the scene's picture itself, while input or a GUI redraw need not, so only a
    // blend is noted as a scene change. This precedes the query below so that it counts for the
    // current frame.
    if (blending)
    {
        this->renderPacer.NoteSceneChange();
    }
    return this->renderPacer.IsRenderDue(now);
}

void
GameStateHandler::NoteRendered(double now, bool overlaysOnly)
{
    // The pacer is told whether the scene was drawn, hence the negation.
    this->renderPacer.NoteRendered(now, !overlaysOnly);
    // A frame with overlays only shows nothing new about the scene, so it gives no verdict on the
    // picture.
    if (!overlaysOnly)
    {
        // the debug views are drawn over the scene's picture, not compared with it
        const bool debugViews = 0 != Managers::DebugManager::Instance()->GetDebugFlags();
        this->renderPacer.NoteScenePicture(now, !debugViews && Graphics::Server::Instance()->IsScenePictureUnchanged());
    }
}

void
GameStateHandler::Render(bool overlaysOnly)
{
    Graphics::Server* graphicsServer = Graphics::Server::Instance();
    // Done ahead of the branch so that the tooltip is up to date in both kinds of frame.
    UI::Server::Instance()->UpdateTooltip();
    if (overlaysOnly)
    {
        graphicsServer->RenderOverlays();
    }
    else
    {
        graphicsServer->Render();
    }
    const uint debugFlags = (uint)Managers::DebugManager::Instance()->GetDebugFlags();
    if (0 != debugFlags)
    {
        this->RenderDebug(debugFlags);
    }
    if (this->refCaptureServer.isvalid() && this->refCaptureServer->IsCapturing())
    {
        this->OnRenderCaptureInfo();
    }
    // Ends the frame that OnFrame began, so Render may only be called after BeginRender has
    // returned true.
    graphicsServer->EndRender();
}

void
GameStateHandler::RenderDebug(uint flags)
{
    // The flags shape only this text. Any set flag leads to all the RenderDebug calls below, which
    // are not given the flags.
    nGfxServer2::Instance()->DrawText(DebugOverlayText(flags), vector4(1.0f, 0.0f, 0.0f, 1.0f),
                                      rectangle(vector2(0.01f, 0.0f), vector2(1.0f, 1.0f)), OverlayTextFlags, false);
    Graphics::Server::Instance()->RenderDebug();
    Physics::Server::Instance()->RenderDebug();
    Navigation::NavigationServer::Instance()->RenderDebug();
    Game::Server::Instance()->RenderDebug();
    UI::Server::Instance()->RenderDebug();
    Audio::AudioServer::Instance()->RenderDebug();
}

nString
GameStateHandler::DebugOverlayText(uint flags)
{
    nString text;
    // Flags 0x12 give "Debug 0x00000012" followed by the lines Physics and Game. A bit missing
    // from the table shows up in the number alone.
    text.Format("Debug 0x%08x", flags);
    for (const DebugFlagLabel& entry : DebugFlagLabels)
    {
        if (0 != (flags & entry.flag))
        {
            text.Append("\n");
            text.Append(entry.label);
        }
    }
    return text;
}

void
GameStateHandler::OnRenderCaptureInfo()
{
    const App* app = App::Instance();
    nString text;
    // The getters return strings by value; these temporaries last until the end of the statement,
    // so the pointers from Get stay valid throughout Format.
    text.Format("%s Version: %s", app->GetAppTitle().Get(), app->GetAppVersion().Get());
    nGfxServer2::Instance()->DrawText(text, vector4(1.0f, 1.0f, 1.0f, 1.0f),
                                      rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)), OverlayTextFlags, false);
}
} // namespace Application

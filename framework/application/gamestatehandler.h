#pragma once
//------------------------------------------------------------------------------
//  Application::GameStateHandler
//
//  A state that runs a game world. Entering it sets the world up by its
//  setup mode, each frame drives the servers and the game server in a fixed
//  order and renders when a frame can begin, and leaving it tears the world
//  down (which saves it into an open game database). A state whose picture
//  mostly stands still can have its frames paced: then only the frames its
//  render pacer picks draw, and input, a GUI redraw, entering the state and
//  a running post-effects blend count as activity. A paced frame that falls
//  between the pacer's scene frames lays only the GUI layers over the kept
//  picture of the last scene; a running blend draws the scene every frame.
//  Each scene frame tells the pacer whether its picture came out the same
//  as the last, so that a scene that stands still is drawn more and more
//  rarely (see RenderPacer); while debug views are drawn it never counts
//  as the same.
//------------------------------------------------------------------------------
#include "application/renderpacer.h"
#include "application/statehandler.h"
#include "core/ptr.h"
#include "kernel/nautoref.h"
#include "misc/ncaptureserver.h"
#include "util/nstring.h"

namespace Managers
{
class EnvEntityManager;
class PostEffectManager;
class VegetationManager;
}

namespace Application
{
class GameStateHandler : public StateHandler
{
    FrameworkDeclareClass(GameStateHandler);

public:
    /// how the world is set up when the state is entered
    enum SetupMode : int32_t
    {
        EmptyWorld = 0,
        NewGame = 1,
        ContinueGame = 2,
        LoadLevel = 3,
        LoadSaveGame = 4,
    };

    /// constructor: empty world, next state "Exit"
    GameStateHandler();

    /// set the world up
    void OnStateEnter(const nString& prevState) override;
    /// tear the world down
    void OnStateLeave(const nString& nextState) override;
    /// one frame; the own name while the window stays open, else the next state
    nString OnFrame() override;
    /// draw the version text while frames are captured
    virtual void OnRenderCaptureInfo();
    /// the debug overlay's text: the flags, then a line per set flag
    static nString DebugOverlayText(uint flags);

    /// set the setup mode
    void SetSetupMode(int32_t mode);
    /// the setup mode
    int32_t GetSetupMode() const;
    /// set the state that follows when the window is closed
    void SetNextState(const nString& state);
    /// the state that follows when the window is closed
    const nString& GetNextState() const;
    /// set the level of the modes NewGame and LoadLevel
    void SetLevelName(const nString& name);
    /// the level of the modes NewGame and LoadLevel
    const nString& GetLevelName() const;
    /// set the save game of the mode LoadSaveGame
    void SetSaveGameName(const nString& name);
    /// the save game of the mode LoadSaveGame
    const nString& GetSaveGameName() const;
    /// draw only the frames the render pacer picks, or every frame
    void SetRenderPaced(bool on);
    /// true while the frames are paced
    bool IsRenderPaced() const;

protected:
    /// destructor
    virtual ~GameStateHandler();

private:
    /// set the world up by the setup mode
    void SetupWorld();
    /// load the level named by levelName behind the progress bar
    void LoadLevelWorld();
    /// note the frame's activity with the render pacer; true when the frame draws
    bool IsRenderDue(double now);
    /// tell the render pacer what the frame at a time drew and whether the scene's picture stood still
    void NoteRendered(double now, bool overlaysOnly);
    /// the GUI canvas, the level (or only the overlays over its kept picture), the debug drawing and the capture
    /// text, when a frame can begin
    void Render(bool overlaysOnly);
    /// the overlay, then the debug drawing of every server, when debug flags are set
    void RenderDebug(uint flags);

    Ptr<Managers::PostEffectManager> postEffectManager;
    Ptr<Managers::EnvEntityManager> envEntityManager;
    Ptr<Managers::VegetationManager> vegetationManager;
    int32_t setupMode;
    nString nextState;
    nAutoRef<nCaptureServer> refCaptureServer;
    nString levelName;
    nString saveGameName;
    RenderPacer renderPacer;
};

//------------------------------------------------------------------------------
inline void
GameStateHandler::SetSetupMode(int32_t mode)
{
    this->setupMode = mode;
}

inline int32_t
GameStateHandler::GetSetupMode() const
{
    return this->setupMode;
}

inline void
GameStateHandler::SetNextState(const nString& state)
{
    this->nextState = state;
}

inline const nString&
GameStateHandler::GetNextState() const
{
    return this->nextState;
}

inline void
GameStateHandler::SetLevelName(const nString& name)
{
    this->levelName = name;
}

inline const nString&
GameStateHandler::GetLevelName() const
{
    return this->levelName;
}

inline void
GameStateHandler::SetSaveGameName(const nString& name)
{
    this->saveGameName = name;
}

inline const nString&
GameStateHandler::GetSaveGameName() const
{
    return this->saveGameName;
}

inline void
GameStateHandler::SetRenderPaced(bool on)
{
    this->renderPacer.SetEnabled(on);
}

inline bool
GameStateHandler::IsRenderPaced() const
{
    return this->renderPacer.IsEnabled();
}
} // namespace Application

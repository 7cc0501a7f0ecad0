// Minimal: built on the game state handler until the fly-camera base exists, so the camera does not fly; leaving for "Exit" or the menu runs no deploy "Exit" leave while no deploy state is registered, so the match's world stays set up.
#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_GameOver
//
//  The end of the match for the local player: a lost, won or connection
//  lost screen over the running world. The player spectates the rest of
//  the match or leaves for the score table (once the battle had begun) or
//  the menu. Without a result screen Escape leads to the menu.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "core/ptr.h"

class MenuEventHandler;

namespace UI
{
class Window;
}

namespace Tarnhold
{
class GameState_GameOver : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_GameOver);

public:
    /// constructor
    GameState_GameOver();

    /// close the play windows, show the pointer; the result screen opens on the next frame
    void OnStateEnter(const nString& prevState) override;
    /// close the result screen; for "Exit" leave the match; for "Exit" and the menu run the deploy state's "Exit" leave
    void OnStateLeave(const nString& nextState) override;
    /// one frame: messages, punk notices, the result screen, the input, the world
    nString OnFrame() override;
    /// the next state for this frame's input, or empty
    virtual nString HandleInput();

    /// the result screen for the match client's flags: lost, won, connection lost; empty when none is set
    static nString ResultName();

protected:
    /// destructor
    ~GameState_GameOver() override;

private:
    /// open the result screen with its handler, when its resource exists
    void OpenResultWindow();

    bool openResultPending;
    Ptr<UI::Window> resultWindow;
    Ptr<MenuEventHandler> eventHandler;
};
FrameworkRegisterClass(GameState_GameOver);
} // namespace Tarnhold

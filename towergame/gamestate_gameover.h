#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_GameOver
//
//  The end of the match for the local player: a lost, won or connection
//  lost screen over the running world. The player spectates the rest of
//  the match or leaves for the score table (once the battle had begun) or
//  the menu, while the camera flies over the level. With the host gone
//  there is no match to watch: only leaving is offered, and the screen
//  follows the flags when the connection is lost while it is shown.
//  Without a result screen Escape leads to the menu.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "gamestate_abstractflycam.h"

class MenuEventHandler;

namespace UI
{
class Window;
}

namespace Tarnhold
{
class GameState_GameOver : public GameState_AbstractFlyCam
{
    FrameworkDeclareClass(GameState_GameOver);

public:
    /// constructor
    GameState_GameOver();

    /// close the play windows, show the pointer; the result screen opens on the next frame
    void OnStateEnter(const nString& prevState) override;
    /// close the result screen; for "Exit" leave the match; for "Exit" and the menu run the deploy state's "Exit" leave
    void OnStateLeave(const nString& nextState) override;
    /// one frame: messages, punk notices, the result screen for the flags, then the fly camera's frame with the input
    nString OnFrame() override;
    /// the camera moves, then the next state for the result screen's event, or empty; no spectating without the host
    nString HandleInput() override;

    /// the result screen for the match client's flags: lost, won, connection lost; empty when none is set
    static nString ResultName();

protected:
    /// destructor
    ~GameState_GameOver() override;

private:
    /// close the shown result screen, then open the one for the flags with its handler, when its resource exists
    void OpenResultWindow();
    /// close the result screen and drop its handler
    void CloseResultWindow();
    /// show the screen's Spectate button only while there is a match to watch
    void UpdateSpectateButton();

    bool openResultPending;
    nString resultName;
    Ptr<UI::Window> resultWindow;
    Ptr<MenuEventHandler> eventHandler;
};
FrameworkRegisterClass(GameState_GameOver);
} // namespace Tarnhold

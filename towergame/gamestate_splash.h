#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_Splash
//
//  The first state: two splash pictures, each fading in and out, then the
//  menu. Return or Space fade the current picture out early; Escape leaves
//  for the menu at once.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "core/ptr.h"

namespace UI
{
class Window;
}

namespace Tarnhold
{
class GameState_Splash : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_Splash);

public:
    /// constructor
    GameState_Splash();

    /// create the first picture's window, set the world up and hide the pointer
    void OnStateEnter(const nString& prevState) override;
    /// close the window, show the pointer and tear the world down
    void OnStateLeave(const nString& nextState) override;
    /// one frame; "GameState_Menu" when the second picture has closed or Escape went down
    nString OnFrame() override;

protected:
    /// destructor
    ~GameState_Splash() override;

private:
    /// fade the current picture out once, closing it at the end
    void StartFadeOut();
    /// every two seconds: fade the picture out, or open the second one once the first has closed
    void Step();

    Ptr<UI::Window> splashWindow;
    double currentTime;
    double lastSwitchTime;
    bool splashOpenPending;
    bool splashFadeStarted;
};
FrameworkRegisterClass(GameState_Splash);
} // namespace Tarnhold

//------------------------------------------------------------------------------
//  gamestate_splash.cc
//------------------------------------------------------------------------------
#include "gamestate_splash.h"
#include "gamecursor.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "kernel/ntimeserver.h"
#include "ui/window.h"

namespace Tarnhold
{
// Shows two pictures one after the other in a single window, driven by the time since the last
// step and by the keys. OnStateEnter prepares the window, OnFrame opens it and then either starts
// a fade on a key or lets Step advance the sequence. The window's resource and its open state
// together tell how far the sequence has come.
FrameworkImplementClass(Tarnhold::GameState_Splash, Application::GameStateHandler);

namespace
{
const char* const FirstPicture = "gui/splash1";
const char* const SecondPicture = "gui/splash2";
const double FadeTime = 0.7f;
const double StepTime = 2.0;
} // namespace

GameState_Splash::GameState_Splash() :
    currentTime(0.0),
    lastSwitchTime(0.0),
    splashOpenPending(false),
    splashFadeStarted(false)
{
}

GameState_Splash::~GameState_Splash()
{
}

void
GameState_Splash::OnStateEnter(const nString& prevState)
{
    this->splashWindow = UI::Window::Create();
    this->splashWindow->SetResource(FirstPicture);
    this->splashWindow->SetFadeEnabled(true);
    this->splashWindow->SetFadeTime(FadeTime);
    Application::GameStateHandler::OnStateEnter(prevState);
    // The window is opened by the first OnFrame, not here; the two-second clock already starts
    // below.
    this->splashOpenPending = true;
    this->splashFadeStarted = false;
    this->lastSwitchTime = nTimeServer::Instance()->GetTime();
    GameCursor::Instance()->Show(false);
}

void
GameState_Splash::OnStateLeave(const nString& nextState)
{
    if (this->splashWindow->IsOpen())
    {
        this->splashWindow->Close();
    }
    this->splashWindow = nullptr;
    GameCursor::Instance()->Show(true);
    Application::GameStateHandler::OnStateLeave(nextState);
}

nString
GameState_Splash::OnFrame()
{
    if (this->splashOpenPending)
    {
        this->splashWindow->Open();
        this->splashOpenPending = false;
    }
    this->currentTime = nTimeServer::Instance()->GetTime();
    const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
    const bool escape = keyboard->KeyDown(Input2::Key::Escape);
    if (keyboard->KeyDown(Input2::Key::Return) || keyboard->KeyDown(Input2::Key::Space) || escape)
    {
        // The flag keeps a second key press from restarting a fade that is under way. It is
        // cleared when the second picture opens, so that one can be cut short as well.
        if (!this->splashFadeStarted)
        {
            this->StartFadeOut();
        }
    }
    else if ((this->currentTime - this->lastSwitchTime) > StepTime)
    {
        this->Step();
    }
    // Step sets the second resource and opens the window in one go, so this pair can only be true
    // after the second picture has closed.
    const bool shown = (this->splashWindow->GetResource() == SecondPicture) && !this->splashWindow->IsOpen();
    if (shown || escape)
    {
        return "GameState_Menu";
    }
    return Application::GameStateHandler::OnFrame();
}

void
GameState_Splash::StartFadeOut()
{
    this->splashWindow->StartFade(false);
    this->splashFadeStarted = true;
}

// Without keys, the first picture starts to fade just after 2 s, the second opens just after 4 s
// and starts to fade just after 6 s. A key at 1 s fades the first out earlier, but the second
// still waits for the step after 2 s, as keys do not reset the clock.
void
GameState_Splash::Step()
{
    if (!this->splashWindow->IsFadingIn() && !this->splashWindow->IsFadingOut())
    {
        this->StartFadeOut();
    }
    if ((this->splashWindow->GetResource() == FirstPicture) && !this->splashWindow->IsOpen())
    {
        this->splashWindow->SetResource(SecondPicture);
        this->splashWindow->Open();
        this->splashFadeStarted = false;
    }
    this->lastSwitchTime = this->currentTime;
}
} // namespace Tarnhold

//------------------------------------------------------------------------------
//  gamestate_ingamemenu.cc
//------------------------------------------------------------------------------
#include "gamestate_ingamemenu.h"
#include "application/app.h"
#include "gfx2/ngfxserver2.h"
#include "net/gameclient.h"
#include "towerhud.h"

namespace Tarnhold
{
// Keeps the match alive under the menu: a frame handles network messages and the HUD first, then
// passes one event to the open page, and runs the base frame only if no state change came of it.
// OnStateEnter stores the state to resume and opens the pages, OnStateLeave closes them. A state
// name returned by the root page travels up through HandlePage and OnFrame, and an empty string
// means the menu stays.
FrameworkImplementClass(Tarnhold::GameState_InGameMenu, Application::GameStateHandler);

GameState_InGameMenu::GameState_InGameMenu()
{
    this->SetName("GameState_InGameMenu");
}

GameState_InGameMenu::~GameState_InGameMenu() = default;

void
GameState_InGameMenu::OnStateEnter(const nString& prevState)
{
    nGfxServer2::Instance()->SetCursorVisibility(nGfxServer2::Custom);
    this->previousState = prevState;
    // the world of the previous state runs on underneath: nothing of it is set up or cleaned here
    this->pages.Open();
}

void
GameState_InGameMenu::OnStateLeave(const nString& nextState)
{
    this->pages.Close();
    if (nextState == "Exit")
    {
        // The deploy state's leave code is reused to close the match; without such a handler this
        // step is skipped.
        Application::StateHandler* deploy = Application::App::Instance()->FindStateHandler("GameState_Deploy");
        if (deploy)
        {
            deploy->OnStateLeave(nextState);
        }
    }
}

nString
GameState_InGameMenu::OnFrame()
{
    GameClient::Instance()->ProcessMessages();
    TowerHud::Instance()->Update();
    const nString next = this->HandlePage();
    if (next.IsValid())
    {
        return next;
    }
    return Application::GameStateHandler::OnFrame();
}

nString
GameState_InGameMenu::HandlePage()
{
    // The event is taken before the page is looked at, so it is consumed even where the switch has
    // no case for the letter.
    const nString event = this->pages.TakeEvent();
    switch (this->pages.GetPage())
    {
    case 'A':
        this->pages.HandleAudioPage(event);
        break;
    case 'R':
        return this->HandleRootPage(event);
    case 'V':
        this->pages.HandleVideoPage(event);
        break;
    default:
        break;
    }
    return nString();
}

nString
GameState_InGameMenu::HandleRootPage(const nString& event)
{
    if ((event == "ResumeGame") || (event == "ESC"))
    {
        // Resuming works by name: the state machine gets back the string that OnStateEnter
        // received.
        return this->previousState;
    }
    if (event == "ExitGame")
    {
        GameClient::Instance()->SendLost();
        return "GameState_GameOver";
    }
    this->pages.HandleRootOptions(event);
    return nString();
}
} // namespace Tarnhold

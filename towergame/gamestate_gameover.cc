//------------------------------------------------------------------------------
//  gamestate_gameover.cc
//------------------------------------------------------------------------------
#include "gamestate_gameover.h"
#include "gamecursor.h"
#include "gamestate_score.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "menueventhandler.h"
#include "net/gameclient.h"
#include "towerhud.h"
#include "ui/canvas.h"
#include "ui/window.h"

namespace Tarnhold
{
FrameworkImplementClass(Tarnhold::GameState_GameOver, Tarnhold::GameState_AbstractFlyCam);

namespace
{
/// true while the host is there: with the connection lost no match goes on to be watched
bool
CanSpectate()
{
    return !GameClient::Instance()->IsConnectionLost();
}
} // namespace

GameState_GameOver::GameState_GameOver() :
    openResultPending(false)
{
    this->SetName("GameState_GameOver");
}

GameState_GameOver::~GameState_GameOver()
{
}

void
GameState_GameOver::OnStateEnter(const nString& prevState)
{
    TowerHud::Instance()->Close();
    InGameMenu::Instance()->Close();
    GameCursor::Instance()->Show(true);
    this->openResultPending = true;
    GameState_AbstractFlyCam::OnStateEnter(prevState);
}

void
GameState_GameOver::OnStateLeave(const nString& nextState)
{
    this->CloseResultWindow();
    if (nextState == "Exit")
    {
        GameClient::Instance()->LeaveMatch();
    }
    // the menu sets its own world up: the match's world and windows close on the way there too
    if ((nextState == "Exit") || (nextState == "GameState_Menu"))
    {
        GameState_Score::CloseMatchWorld();
    }
    Application::StateHandler::OnStateLeave(nextState);
}

nString
GameState_GameOver::OnFrame()
{
    GameClient::Instance()->ProcessMessages();
    TowerHud::Instance()->TrimPunkOutput();
    // a host lost while the screen is shown turns it into the connection-lost screen
    if (this->openResultPending || (ResultName() != this->resultName))
    {
        this->OpenResultWindow();
        this->openResultPending = false;
    }
    this->UpdateSpectateButton();
    // the fly camera's frame runs HandleInput once and the world unless a state was chosen
    return GameState_AbstractFlyCam::OnFrame();
}

nString
GameState_GameOver::HandleInput()
{
    GameCursor::Instance()->Update();
    // the camera moves; F12 takes the screenshot there
    GameState_AbstractFlyCam::HandleInput();
    if (!this->eventHandler.isvalid())
    {
        // without a result screen nothing offers a choice: Escape goes back to the menu
        const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
        return keyboard->KeyDown(Input2::Key::Escape) ? nString("GameState_Menu") : nString();
    }
    const nString event = this->eventHandler->TakeEvent();
    if ((event == "Spectate") || (event == "ESC"))
    {
        // the spectate state would only come straight back here
        return CanSpectate() ? nString("GameState_Spectate") : nString();
    }
    if (event == "Leave")
    {
        return GameClient::Instance()->HasBattleStarted() ? "GameState_Score" : "GameState_Menu";
    }
    return nString();
}

nString
GameState_GameOver::ResultName()
{
    const GameClient* client = GameClient::Instance();
    // a lost connection ends the match for everybody but a player who had already won it
    if (client->IsConnectionLost() && !client->IsWon())
    {
        return "connection_lost_gui";
    }
    if (client->IsLost())
    {
        return "lost_gui";
    }
    if (client->IsWon())
    {
        return "won_gui";
    }
    return nString();
}

void
GameState_GameOver::OpenResultWindow()
{
    this->CloseResultWindow();
    this->resultName = ResultName();
    if (this->resultName.IsEmpty())
    {
        return;
    }
    this->eventHandler = MenuEventHandler::OpenWindow(this->resultName, this->resultWindow);
}

void
GameState_GameOver::CloseResultWindow()
{
    if (this->resultWindow.isvalid() && this->resultWindow->IsOpen())
    {
        this->resultWindow->Close();
    }
    this->resultWindow = nullptr;
    this->eventHandler = nullptr;
}

void
GameState_GameOver::UpdateSpectateButton()
{
    UI::Canvas* canvas = this->resultWindow.isvalid() ? this->resultWindow->GetCanvas() : nullptr;
    UI::Element* spectate = canvas ? canvas->FindChildElement("Spectate") : nullptr;
    if (spectate)
    {
        spectate->SetVisible(CanSpectate());
    }
}
} // namespace Tarnhold

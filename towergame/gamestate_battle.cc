//------------------------------------------------------------------------------
//  gamestate_battle.cc
//------------------------------------------------------------------------------
#include "gamestate_battle.h"
#include "application/app.h"
#include "game/entity.h"
#include "gamecursor.h"
#include "gamestate_deploy.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "kernel/ntimeserver.h"
#include "managers/focusmanager.h"
#include "net/gameclient.h"
#include "properties/towerinputproperty.h"
#include "screencontrol.h"
#include "towerhud.h"

namespace Tarnhold
{
// Runs the state in which the player controls one tower. OnStateEnter selects the current tower or
// notes that it is gone. OnFrame handles network messages first, then the end of the match, the
// wait after a destroyed tower, the switch to another tower, and last the player's input.
// OnCurrentTowerDestroyed sets the flag and the end time that OnFrame tests. An open in-game menu
// turns the tower's input off and hides the crosshair, both on entry and during play.
FrameworkImplementClass(Tarnhold::GameState_Battle, Application::GameStateHandler);

namespace
{
/// how far behind the wreck the camera stands
const float WreckViewDistance = 40.0f;
} // namespace

GameState_Battle::GameState_Battle() :
    towerLost(false),
    waitUntil(0.0)
{
    this->SetName("GameState_Battle");
}

GameState_Battle::~GameState_Battle() = default;

void
GameState_Battle::OnStateEnter(const nString& /*prevState*/)
{
    ScreenControl::SetDepthOfField(50.0f, 700.0f, 10.0f);
    GameClient* client = GameClient::Instance();
    client->HideArrivedTornlobers();
    this->towerLost = false;
    GameCursor::Instance()->Show(false);
    const int index = client->GetCurrentTowerIndex();
    if (client->TowerExists(index))
    {
        client->SelectTower(index);
    }
    else
    {
        // Leaves the change of state to OnFrame, which names GameState_SwitchTower once no wait is
        // running.
        this->towerLost = true;
    }
    TowerHud* hud = TowerHud::Instance();
    hud->Show();
    if (InGameMenu::Instance()->IsShown())
    {
        hud->HideCrosshair();
        GameCursor::Instance()->Show(true);
        this->SetCurrentTowerInputEnabled(false);
    }
}

void
GameState_Battle::OnStateLeave(const nString& nextState)
{
    // The menu may have switched the input off; without this call the tower would keep it off
    // after the state is left.
    this->SetCurrentTowerInputEnabled(true);
    Managers::FocusManager::Instance()->SetFocusEntity(nullptr);
    TowerHud::Instance()->HideCrosshair();
    if (nextState == "Exit")
    {
        Application::StateHandler* deploy = Application::App::Instance()->FindStateHandler("GameState_Deploy");
        if (deploy)
        {
            // On exit the deploy state's handler gets its leave call too, although it is not the
            // state being left.
            deploy->OnStateLeave(nextState);
        }
    }
}

nString
GameState_Battle::OnFrame()
{
    GameCursor::Instance()->Update();
    GameState_Deploy::KeepThemePlaying();
    GameClient* client = GameClient::Instance();
    client->ProcessMessages();
    TowerHud::Instance()->Update();
    client->UpdateTeleportTimer();
    // Tested before the wait below, so the end of the match is not held up by a wreck view.
    if (client->IsLost() || client->IsWon() || client->IsConnectionLost())
    {
        return "GameState_GameOver";
    }
    // Until this time the world and the menu run on, but HandleInput is skipped, so Space cannot
    // end the wreck view early.
    if (nTimeServer::Instance()->GetTime() < this->waitUntil)
    {
        InGameMenu::Instance()->Update();
        return Application::GameStateHandler::OnFrame();
    }
    if (this->towerLost)
    {
        TowerHud::Instance()->ArmFiveSecondTimer(false);
        return "GameState_SwitchTower";
    }
    const nString next = this->HandleInput();
    if (next.IsValid())
    {
        return next;
    }
    return Application::GameStateHandler::OnFrame();
}

void
GameState_Battle::OnCurrentTowerDestroyed(double until)
{
    this->towerLost = true;
    this->waitUntil = until;
    this->ShowWreckView();
}

nString
GameState_Battle::HandleInput()
{
    InGameMenu* menu = InGameMenu::Instance();
    TowerHud* hud = TowerHud::Instance();
    if (menu->Update())
    {
        hud->HideCrosshair();
        this->SetCurrentTowerInputEnabled(false);
        return nString();
    }
    // Brings back what the branch above switched off. An open menu returns before this point, so
    // the cursor is centred only during play.
    if (menu->TakeClosedFlag())
    {
        hud->ShowCrosshair();
        this->SetCurrentTowerInputEnabled(true);
        GameCursor::Instance()->Show(false);
    }
    ScreenControl::CenterCursorWhileFocused();
    const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
    if (keyboard->KeyPressed(Input2::Key::Space))
    {
        return "GameState_SwitchTower";
    }
    if (keyboard->KeyDown(Input2::Key::F12))
    {
        TakeScreenshot();
    }
    else if (keyboard->KeyDown(Input2::Key::Escape))
    {
        // The tower's input goes off in a later HandleInput, when Update reports the menu.
        menu->Show();
    }
    return nString();
}

void
GameState_Battle::SetCurrentTowerInputEnabled(bool on)
{
    GameClient* client = GameClient::Instance();
    Game::Entity* tower = client->FindTower(client->GetCurrentTowerIndex());
    Properties::TowerInputProperty* input =
        tower ? static_cast<Properties::TowerInputProperty*>(tower->FindProperty(Properties::TowerInputProperty::RTTI))
              : nullptr;
    if (input)
    {
        input->SetEnabled(on);
    }
}

void
GameState_Battle::ShowWreckView()
{
    GameClient* client = GameClient::Instance();
    Game::Entity* tower = client->GetCurrentTowerEntity();
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    if ((0 == tower) || (0 == camera))
    {
        return;
    }
    matrix44 view = client->GetFlyCamStartTransform();
    // This must be taken before LookAt turns the Z axis round. With a tower at (10, 0, 5) and a
    // start Z axis of (0, -0.6, 0.8), back is (0, 0.6, -0.8) and the camera stands at (10, 24,
    // -27), looking along the start's Z axis toward the wreck.
    vector3 back = -view.GetZAxis();
    back.Normalize();
    view.LookAt(view.GetPosition() + view.GetZAxis(), vector3(0.0f, 1.0f, 0.0f));
    view.SetPosition(tower->GetTransform().GetPosition() + back * WreckViewDistance);
    camera->SetTransform(view);
}
} // namespace Tarnhold

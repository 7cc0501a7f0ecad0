//------------------------------------------------------------------------------
//  gamestate_followtornlober.cc
//------------------------------------------------------------------------------
#include "gamestate_followtornlober.h"
#include "application/app.h"
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "game/entity.h"
#include "gamecursor.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "managers/focusmanager.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "properties/tornloberproperty.h"
#include "screencontrol.h"
#include "towerhud.h"

namespace Tarnhold
{
// Shows the flight of the player's Tornlober to the chosen tower and picks the state that follows.
// The frame handles messages and the end of the match, then the menu, and runs the world until the
// client reports the arrival; OnArrival then either occupies the tower for the battle or returns
// to the choice of a tower. The level loaded by the deploy state stays in use, so entering and
// leaving do not call the base class. The menu and the camera share the mouse: orbiting is off
// while the menu is up.
FrameworkImplementClass(Tarnhold::GameState_FollowTornlober, Application::GameStateHandler);

GameState_FollowTornlober::GameState_FollowTornlober()
{
    this->SetName("GameState_FollowTornlober");
}

GameState_FollowTornlober::~GameState_FollowTornlober() = default;

void
GameState_FollowTornlober::OnStateEnter(const nString& /*prevState*/)
{
    GameClient* client = GameClient::Instance();
    client->FocusOwnTornlober();
    client->SetOwnTornloberVisible(true);
    // No tower is controlled during the flight; OnArrival sets the index of the next one.
    client->SetCurrentTowerEntity(nullptr);
    GameCursor::Instance()->Show(false);
    ScreenControl::SetDepthOfField(2.5f, 100.0f, 3.0f);
    this->PlayHelicopterSound();
}

void
GameState_FollowTornlober::OnStateLeave(const nString& nextState)
{
    this->StopHelicopterSound();
    if (nextState == "Exit")
    {
        Application::StateHandler* deploy = Application::App::Instance()->FindStateHandler("GameState_Deploy");
        if (deploy)
        {
            // The deploy state's leave closes the windows, music and world of the match, and does
            // so only once even if further states pass "Exit" on.
            deploy->OnStateLeave(nextState);
        }
    }
    Managers::FocusManager::Instance()->SetFocusEntity(nullptr);
    // The menu may have switched orbiting off and still be up when the state ends, so it is put
    // back here for the next flight.
    SetTornloberOrbitEnabled(true);
}

nString
GameState_FollowTornlober::OnFrame()
{
    GameClient* client = GameClient::Instance();
    client->ProcessMessages();
    client->UpdateTeleportTimer();
    TowerHud::Instance()->TrimPunkOutput();
    if (client->IsLost() || client->IsWon() || client->IsConnectionLost())
    {
        return "GameState_GameOver";
    }
    const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
    if (keyboard->KeyDown(Input2::Key::F12))
    {
        TakeScreenshot();
    }
    InGameMenu* menu = InGameMenu::Instance();
    // The open menu does not pause the flight: messages, the arrival test and the world run on
    // below.
    if (menu->Update())
    {
        SetTornloberOrbitEnabled(false);
    }
    else
    {
        if (menu->TakeClosedFlag())
        {
            SetTornloberOrbitEnabled(true);
            GameCursor::Instance()->Show(false);
        }
        if (keyboard->KeyDown(Input2::Key::Escape))
        {
            menu->Show();
        }
    }
    // On arrival the world's frame is skipped and the next state is returned at once.
    if (!client->OwnTornloberHasArrived())
    {
        return Application::GameStateHandler::OnFrame();
    }
    return OnArrival();
}

void
GameState_FollowTornlober::PlayHelicopterSound()
{
    Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
    // the sound of an earlier visit leaves the audio server, so visits do not pile entities up there
    if (this->helicopterSound.isvalid() &&
        (InvalidIndex != audioServer->GetAudioEntities().FindIndex(this->helicopterSound)))
    {
        audioServer->RemoveAudioEntity(this->helicopterSound.get());
    }
    this->helicopterSound = audioServer->CreateAudioEntity();
    this->helicopterSound->SetResourceName("Helicopter_Loop");
    this->helicopterSound->SetAmbient(true);
    audioServer->AttachAudioEntity(this->helicopterSound.get());
    this->helicopterSound->SetCategory(0);
    this->helicopterSound->UpdateSound();
}

void
GameState_FollowTornlober::StopHelicopterSound()
{
    if (this->helicopterSound.isvalid())
    {
        // The entity stays referenced after the stop, so that the next PlayHelicopterSound can
        // remove it from the audio server.
        this->helicopterSound->Stop();
    }
}

void
GameState_FollowTornlober::SetTornloberOrbitEnabled(bool on)
{
    const Ptr<Game::Entity>& tornlober = GameClient::Instance()->GetOwnTornlober();
    // Without a Tornlober, or with one that lacks the property, the call does nothing. That
    // matters in OnStateLeave, which calls it without knowing whether the Tornlober is still
    // there.
    Properties::TornloberProperty* property =
        tornlober.isvalid() ? static_cast<Properties::TornloberProperty*>(
                                  tornlober->FindProperty(Properties::TornloberProperty::RTTI))
                            : nullptr;
    if (property)
    {
        property->SetCameraControl(on);
    }
}

nString
GameState_FollowTornlober::OnArrival()
{
    GameClient* client = GameClient::Instance();
    // Tested before anything is sent, so no tower is reported as occupied when the player has to
    // choose again.
    if (client->IsTornloberAway())
    {
        return "GameState_SwitchTower";
    }
    const int index = client->GetTornloberTowerIndex();
    // The client's own index is set along with the message, so the battle state starts with the
    // tower that is announced as occupied.
    client->SetCurrentTowerIndex(index);
    NetMessage::TowerOccupied occupied;
    occupied.header.clientId = client->GetOwnClientId();
    occupied.occupied = 1;
    occupied.teamIndex = client->GetOwnTeamIndex();
    occupied.towerIndex = index;
    client->Send(&occupied);
    return "GameState_Battle";
}
} // namespace Tarnhold

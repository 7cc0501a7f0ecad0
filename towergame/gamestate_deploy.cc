//------------------------------------------------------------------------------
//  gamestate_deploy.cc
//------------------------------------------------------------------------------
#include "gamestate_deploy.h"
#include "application/app.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "game/entity.h"
#include "gamecursor.h"
#include "gamestate_switchtower.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "kernel/ntimeserver.h"
#include "menueventhandler.h"
#include "message/gfxmessages.h"
#include "net/gameclient.h"
#include "net/netrecordcheck.h"
#include "net/netmessages.h"
#include "physics/collidecategory.h"
#include "posteffects/depthoffieldparams.h"
#include "posteffects/posteffectsserver.h"
#include "properties/obstacleproperty.h"
#include "towerhud.h"
#include "towerplacement.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/textlabel.h"
#include "ui/window.h"

#include <cstring>

namespace Tarnhold
{
// Runs the placement phase, from loading the level until the client reports the phase done. A
// frame handles network messages first, then the end of the match, the music and the countdown,
// and last the fly camera. Input works on one shared placementTransform: the mouse moves it, a
// held button turns it, and the release sends it as a new tower or as the move of a placed one.
// Moving starts only when no tower remains to place, and the pending index kept by GameClient, -1
// for none, tells whether a move is going on. The music and the duty to close the match outlast
// the phase.
FrameworkImplementClass(Tarnhold::GameState_Deploy, Tarnhold::GameState_AbstractFlyCam);

namespace
{
/// length of the rays under the mouse
const float MouseRayLength = 1000.0f;
/// seconds after the start of the countdown when the message icon hides
const double MessageIconSeconds = 2.5;
/// the music category of the audio server
const int MusicCategory = 1;
/// depth of field off, the compose pass with the GUI
void
TurnDepthOfFieldOff()
{
    PostEffects::DepthOfFieldParams depthOfField;
    depthOfField.SetFocusDistance(0.0f);
    depthOfField.SetFocusLength(0.0f);
    depthOfField.SetFilterSize(0.0f);
    PostEffects::PostEffectsServer::Instance()->SetDepthOfField(depthOfField);
    PostEffects::PostEffectsServer::Instance()->SetComposePass(1);
}

/// the first element of a window's canvas of a name, or null
template<class TYPE> TYPE*
FindChild(UI::Window* window, const char* name)
{
    // The cast is unchecked, so the element of that name in the window resource has to be a TYPE.
    // A missing element stays null through the cast, which is why the users of the labels and
    // buttons test them first.
    return static_cast<TYPE*>(window->GetCanvas()->FindChildElement(name));
}

/// the left or middle button or the T key, by a test of each
template<class BUTTONTEST, class KEYTEST> bool
PlacementInput(BUTTONTEST button, KEYTEST key)
{
    // Taking the tests as parameters keeps one list of inputs for both the held and the released
    // check, so a button that turns a tower is also one that places it.
    return button(Input2::MouseButton::LeftButton) || button(Input2::MouseButton::MiddleButton) ||
           key(Input2::Key::T_Key);
}
} // namespace

// placementValid starts true although nothing has been checked yet: ShowRedTower returns early
// when it is false, so the first call in OnStateEnter would otherwise leave the new pending tower
// uncoloured.
GameState_Deploy::GameState_Deploy() :
    active(false),
    now(0.0),
    timerStart(0.0),
    timeLeft(0.0),
    ready(false),
    placementValid(true),
    turning(false),
    pendingTowerShown(true),
    nextTowerToPlace(0)
{
    this->SetName("GameState_Deploy");
    this->SetSetupMode(NewGame);
}

GameState_Deploy::~GameState_Deploy()
{
}

//------------------------------------------------------------------------------
//  Entering and leaving
//------------------------------------------------------------------------------
void
GameState_Deploy::OnStateEnter(const nString& prevState)
{
    GameClient* client = GameClient::Instance();
    client->StartBattle();
    Application::StateHandler* switchTower = Application::App::Instance()->FindStateHandler("GameState_SwitchTower");
    if (switchTower && switchTower->IsA(GameState_SwitchTower::RTTI))
    {
        static_cast<GameState_SwitchTower*>(switchTower)->SetFirstSelection(true);
    }
    this->PlayMusic("Level1_Intro");
    this->ready = false;
    // obstacles of the new level are numbered from 0 on every client
    Properties::ObstacleProperty::ResetObstacleCounter();
    this->levelName = client->GetLevelName();
    // The name has to be set before the base class's enter below, which loads the level.
    this->SetLevelName(this->levelName);
    Application::GameStateHandler::OnStateEnter(prevState);
    // positions in the records of the match lie in this level from now on
    client->SetLevelBox(NetRecordCheck::CurrentLevelBox());
    // Marks a match that still has to be closed. It stays true through the later play states and
    // is cleared only by CloseMatch.
    this->active = true;
    GameState_AbstractFlyCam::OnStateEnter(prevState);
    // Set before OpenDeployUi, which works out the number of towers left from this index.
    this->nextTowerToPlace = client->GetFirstOwnTowerIndex();
    this->placementTransform = LevelledStartTransform();
    this->pendingTower = CreatePendingTower(this->placementTransform);
    this->deploymentArea = CreateDeploymentArea(this->levelName);
    GameCursor::Instance()->Show(false);
    TurnDepthOfFieldOff();
    this->OpenDeployUi();
    // 0.0 means that the countdown has not started. The 100.0 below is only what GetTimeLeft
    // returns until the deploy time is known.
    this->timerStart = 0.0;
    this->timeLeft = 100.0;
    this->turning = false;
    this->pendingTowerShown = true;
    this->ShowRedTower();
    InGameMenu::Instance()->Open();
}

void
GameState_Deploy::OnStateLeave(const nString& nextState)
{
    GameCursor::Instance()->Show(true);
    if (this->window.isvalid() && this->window->IsOpen())
    {
        this->window->Close();
    }
    // The frame and input code tests these pointers before use, so clearing them all here leaves
    // nothing pointing into the closed window.
    this->window = nullptr;
    this->timeLabel = nullptr;
    this->towersLeftLabel = nullptr;
    this->messageIcon = nullptr;
    this->waitingLabel = nullptr;
    this->readyButton = nullptr;
    this->eventHandler = nullptr;
    if (nextState == "Exit")
    {
        // once: the score and game-over states run this leave before the program's own
        if (this->active)
        {
            this->CloseMatch();
        }
        return;
    }
    // Leaving for another play state removes only the helpers of this phase. The music plays on
    // and active stays true, so a later "Exit" passed on by another state still closes the match.
    DeleteHelperEntity(this->pendingTower);
    DeleteHelperEntity(this->deploymentArea);
    GameClient* client = GameClient::Instance();
    client->SendTowerPlacements();
    client->RestartTeleportTimer();
    TowerHud::Instance()->Open();
}

void
GameState_Deploy::CloseMatch()
{
    TowerHud::Instance()->Close();
    TowerHud::Instance()->ClosePunkOutput();
    InGameMenu::Instance()->Close();
    // The stopped entity stays referenced, so that the next PlayMusic can still find it and take
    // it off the audio server.
    if (this->music.isvalid())
    {
        this->music->Stop();
    }
    this->active = false;
    Properties::ObstacleProperty::ResetObstacleCounter();
    // Calls GameStateHandler directly and so bypasses the fly camera's leave: this can run while
    // another state is the current one.
    Application::GameStateHandler::OnStateLeave("Exit");
}

//------------------------------------------------------------------------------
//  The frame
//------------------------------------------------------------------------------
nString
GameState_Deploy::OnFrame()
{
    GameClient* client = GameClient::Instance();
    client->ProcessMessages();
    if (client->IsLost() || client->IsWon() || client->IsConnectionLost())
    {
        return "GameState_GameOver";
    }
    // This is how the intro gives way to the theme, and how the theme starts again each time it
    // has run out.
    if (this->music.isvalid() && !this->music->IsSoundPlaying())
    {
        this->PlayMusic("Level1_Theme");
    }
    // Has to run before the phase-done test: on the first frame of the countdown it clears that
    // flag, so one set earlier cannot end the phase at once.
    this->UpdateDeployTimer();
    if (client->IsPhaseDone())
    {
        client->ClearPhaseDone();
        return "GameState_SwitchTower";
    }
    return GameState_AbstractFlyCam::OnFrame();
}

void
GameState_Deploy::UpdateDeployTimer()
{
    GameClient* client = GameClient::Instance();
    const double deployTime = client->GetDeployTime();
    // A deploy time of zero means that the countdown has not been announced; timerStart then stays
    // 0.0 and towers can already be placed.
    if (0.0 == deployTime)
    {
        return;
    }
    if (0.0 == this->timerStart)
    {
        this->timerStart = nTimeServer::Instance()->GetTime();
        client->ClearPhaseDone();
    }
    this->now = nTimeServer::Instance()->GetTime();
    // With a deploy time of 60 and 2.5 seconds gone, timeLeft is 57.5: the difference tested below
    // is 2.5, so the icon hides, and the label shows (int)57.5 + 1 = 58.
    this->timeLeft = deployTime - (this->now - this->timerStart);
    if (((deployTime - this->timeLeft) >= MessageIconSeconds) && this->messageIcon.isvalid() &&
        this->messageIcon->IsVisible())
    {
        this->messageIcon->SetVisible(false);
    }
    // Once ready, the label goes on counting while the others finish. Without the test of ready,
    // the branch below would call Ready again on each frame after the time ran out.
    if ((this->timeLeft > 0.0) || this->ready)
    {
        SetNumber(this->timeLabel.GetRaw(), (int)this->timeLeft + 1);
    }
    else
    {
        this->Ready();
    }
}

//------------------------------------------------------------------------------
//  Input
//------------------------------------------------------------------------------
nString
GameState_Deploy::HandleInput()
{
    InGameMenu* menu = InGameMenu::Instance();
    // While the menu is up it takes the whole frame's input: no tower is turned or placed, and the
    // camera is not moved either.
    if (menu->Update())
    {
        return nString();
    }
    // The flag is taken first, so it is used up even when no tower remains and there is nothing to
    // show again.
    if (menu->TakeClosedFlag() && this->TowersRemain())
    {
        this->SetPendingTowerVisible(true);
        GameCursor::Instance()->Show(false);
    }
    GameCursor::Instance()->Update();
    if (this->eventHandler.isvalid() && (this->eventHandler->TakeEvent() == "Ready"))
    {
        this->Ready();
    }
    const Input2::Mouse* mouse = Input2::InputServer::Instance()->GetDefaultMouse();
    const Input2::Keyboard* keyboard = Input2::InputServer::Instance()->GetDefaultKeyboard();
    const bool held = PlacementInput([mouse](Input2::MouseButton::Code b) { return mouse->ButtonPressed(b); },
                                     [keyboard](Input2::Key::Code k) { return keyboard->KeyPressed(k); });
    // Comes before the release is handled, so that HandleRelease sees this frame's position and
    // validity.
    this->FollowMouse(held);
    const bool released = PlacementInput([mouse](Input2::MouseButton::Code b) { return mouse->ButtonUp(b); },
                                         [keyboard](Input2::Key::Code k) { return keyboard->KeyUp(k); });
    // Escape is looked at only when the release did nothing, so one frame cannot both commit a
    // move and cancel it.
    const bool acted = released && !this->ready && this->HandleRelease();
    if (!acted && keyboard->KeyDown(Input2::Key::Escape))
    {
        this->HandleEscape();
    }
    return GameState_AbstractFlyCam::HandleInput();
}

void
GameState_Deploy::FollowMouse(bool held)
{
    // Turning needs a green, visible tower. While it goes on, UpdatePendingTower is not called, so
    // the tower keeps its position and only its direction follows the mouse.
    if (held && this->placementValid && this->pendingTowerShown)
    {
        if (this->TurnPlacement(this->placementTransform, this->pendingTower))
        {
            this->turning = true;
        }
        else
        {
            this->ShowRedTower();
        }
    }
    else if (this->turning)
    {
        // Turning has led the cursor away from the tower. Putting it back keeps the next
        // UpdatePendingTower from making the tower jump. That update is skipped in this frame, so
        // the release just after it still uses the turned transform.
        WarpCursorToPoint(this->placementTransform.GetPosition());
        this->turning = false;
    }
    else
    {
        this->UpdatePendingTower();
    }
}

bool
GameState_Deploy::HandleRelease()
{
    if (this->TowersRemain())
    {
        // On a red spot the release is ignored and the tower stays pending.
        if (!this->placementValid)
        {
            return false;
        }
        this->PlaceTower();
        return true;
    }
    GameClient* client = GameClient::Instance();
    const int pending = client->TakePendingTower();
    if (-1 == pending)
    {
        // Counts as acted even when no own tower was under the mouse, so Escape in the same frame
        // is then ignored.
        this->PickTowerToMove();
        return true;
    }
    if (client->TowerExists(pending) && this->placementValid)
    {
        // CommitMove takes the index itself, so it has to be put back first.
        client->SetPendingTower(pending);
        this->CommitMove();
        return true;
    }
    // The spot is not valid or the tower no longer exists: the index goes back and the move stays
    // open until a later release or Escape.
    client->SetPendingTower(pending);
    return false;
}

void
GameState_Deploy::PlaceTower()
{
    GameClient* client = GameClient::Instance();
    NetMessage::TowerPlaced placed;
    placed.header.clientId = client->GetOwnClientId();
    placed.teamIndex = client->GetOwnTeamIndex();
    // Copies as many bytes as the message field holds, starting at the first matrix element, so
    // the field must not be larger than the matrix.
    std::memcpy(placed.transform, &this->placementTransform.m[0][0], sizeof(placed.transform));
    placed.towerIndex = (int8_t)this->nextTowerToPlace;
    placed.colorIndex = (int8_t)client->GetOwnColorIndex();
    client->Send(&placed);
    // Computed before the increment, so it already leaves out the tower just sent. With own
    // indices 4 to 7, placing 4 shows 3 and placing 7 shows 0; the index then becomes 8 and the
    // ready button is enabled.
    SetNumber(this->towersLeftLabel.GetRaw(), this->LastOwnTowerIndex() - this->nextTowerToPlace);
    this->nextTowerToPlace++;
    if (!this->TowersRemain() && this->readyButton.isvalid())
    {
        this->readyButton->SetEnabled(true);
    }
}

void
GameState_Deploy::CommitMove()
{
    // The index is taken and not put back, which ends the move. The next UpdatePendingTower then
    // finds -1, hides the pending tower and shows the cursor.
    SendTowerMoved(GameClient::Instance()->TakePendingTower(), this->placementTransform);
    DeleteHelperEntity(this->selectionEffect);
}

void
GameState_Deploy::PickTowerToMove()
{
    Game::Entity* tower = EntityUnderMouse(MouseRayLength, Physics::Tower);
    if (!tower)
    {
        return;
    }
    GameClient* client = GameClient::Instance();
    const int index = client->TowerIndexFromName(tower->GetString(Attr::Name));
    // Towers of other players are hit by the ray too; only indices in the own range may be moved.
    if ((index < client->GetFirstOwnTowerIndex()) || (index > this->LastOwnTowerIndex()))
    {
        return;
    }
    // Has to be set before SelectTowerToMove: the UpdatePendingTower in there would otherwise find
    // -1 with no tower left to place and hide the pending tower again.
    client->SetPendingTower(index);
    // Takes over the direction of the placed tower, so a move without turning keeps it; the
    // position is replaced by the spot under the mouse.
    this->placementTransform = tower->GetTransform();
    this->pendingTowerShown = true;
    this->SelectTowerToMove(tower);
}

void
GameState_Deploy::HandleEscape()
{
    if (this->CancelMove())
    {
        return;
    }
    InGameMenu* menu = InGameMenu::Instance();
    if (menu->IsHidden())
    {
        // When no tower remains the pending tower is already hidden, as an open move was dealt
        // with by CancelMove above.
        if (this->TowersRemain())
        {
            this->SetPendingTowerVisible(false);
        }
        menu->Show();
    }
    else
    {
        menu->Hide();
    }
}

//------------------------------------------------------------------------------
//  The pending tower
//------------------------------------------------------------------------------
void
GameState_Deploy::UpdatePendingTower()
{
    if (!InGameMenu::Instance()->IsHidden())
    {
        return;
    }
    GameClient* client = GameClient::Instance();
    const int pending = client->TakePendingTower();
    // The index can only be read by taking it, so it is put back at once, -1 included.
    client->SetPendingTower(pending);
    if ((-1 == pending) && !this->TowersRemain())
    {
        GameCursor::Instance()->Show(true);
        this->SetPendingTowerVisible(false);
        this->pendingTowerShown = false;
        return;
    }
    GameCursor::Instance()->Show(false);
    vector3 spot;
    bool inArea = false;
    // With no ground under the mouse the tower keeps its last position and colour.
    if (!FindSpotUnderMouse(MouseRayLength, spot, inArea))
    {
        return;
    }
    // Once ready, the tower stays red even on a good spot, which also keeps FollowMouse from
    // turning it.
    if (!inArea || this->IsTooCloseToOwnTower(spot) || this->ready)
    {
        this->ShowRedTower();
    }
    else
    {
        this->ShowGreenTower();
    }
    this->placementTransform.SetPosition(spot);
    SendTransform(this->pendingTower, this->placementTransform);
}

void
GameState_Deploy::ShowGreenTower()
{
    // This runs on each frame the mouse moves the tower; the early return sends a colour only when
    // the validity changes.
    if (this->placementValid)
    {
        return;
    }
    this->SetTowerColour(true);
    this->placementValid = true;
}

void
GameState_Deploy::ShowRedTower()
{
    if (!this->placementValid)
    {
        return;
    }
    this->SetTowerColour(false);
    this->placementValid = false;
}

void
GameState_Deploy::SetTowerColour(bool green)
{
    if (this->pendingTower.isvalid())
    {
        SetPendingTowerColour(this->pendingTower, green, this->pendingTowerShown);
    }
}

void
GameState_Deploy::SetPendingTowerVisible(bool visible)
{
    if (!this->pendingTower.isvalid())
    {
        return;
    }
    Ptr<Message::GfxSetVisible> show = Message::GfxSetVisible::Create();
    show->SetVisible(visible);
    this->pendingTower->GetDispatcher()->HandleMessage(show);
}

//------------------------------------------------------------------------------
//  Moving placed towers
//------------------------------------------------------------------------------
void
GameState_Deploy::SelectTowerToMove(Game::Entity* tower)
{
    ShowSelectionEffect(this->selectionEffect, tower->GetTransform());
    // The old spot is given up before UpdatePendingTower tests the distance to own towers, so the
    // tower can be set down close to where it stood.
    ReleaseTowerSpot(GameClient::Instance()->TowerIndexFromName(tower->GetString(Attr::Name)));
    this->UpdatePendingTower();
    this->SetPendingTowerVisible(true);
}

bool
GameState_Deploy::CancelMove()
{
    GameClient* client = GameClient::Instance();
    const int pending = client->TakePendingTower();
    if (-1 == pending)
    {
        return false;
    }
    DeleteHelperEntity(this->selectionEffect);
    this->SetPendingTowerVisible(false);
    this->pendingTowerShown = false;
    // Gives the tower back the spot that SelectTowerToMove released; the tower itself was not
    // moved, as TowerMoved is sent only on commit.
    RestoreTowerSpot(pending);
    return true;
}

void
GameState_Deploy::Ready()
{
    // An open move is undone first, so that no tower is left without its spot after placing has
    // been locked.
    this->CancelMove();
    if (this->waitingLabel.isvalid())
    {
        this->waitingLabel->SetVisible(true);
    }
    if (this->readyButton.isvalid())
    {
        this->readyButton->SetEnabled(false);
    }
    // Both the button and the end of the countdown lead here, and the flag keeps PhaseDone to one
    // message per phase.
    if (!this->ready)
    {
        NetMessage::PhaseDone done;
        GameClient::Instance()->Send(&done);
        this->ready = true;
    }
}

//------------------------------------------------------------------------------
//  Window and music
//------------------------------------------------------------------------------
void
GameState_Deploy::OpenDeployUi()
{
    this->eventHandler = MenuEventHandler::OpenWindow("deploy_ui", this->window);
    // Without the window all element pointers stay null and the phase still works: towers can be
    // placed and the countdown declares ready.
    if (!this->eventHandler.isvalid())
    {
        return;
    }
    this->timeLabel = FindChild<UI::TextLabel>(this->window, "TimeLabel");
    this->messageIcon = FindChild<UI::Element>(this->window, "MessageIcon");
    this->waitingLabel = FindChild<UI::Element>(this->window, "WaitingForOtherPlayers");
    this->readyButton = FindChild<UI::Button>(this->window, "ReadyButton");
    this->towersLeftLabel = FindChild<UI::TextLabel>(this->window, "TowersLeftLabel");
    const GameClient* client = GameClient::Instance();
    // With four own towers from index 4 and none placed this gives 4 - (4 - 4) = 4.
    SetNumber(this->towersLeftLabel.GetRaw(),
              client->GetOwnTowerCount() - (this->nextTowerToPlace - client->GetFirstOwnTowerIndex()));
    if (this->messageIcon.isvalid())
    {
        this->messageIcon->SetVisible(true);
    }
    if (this->waitingLabel.isvalid())
    {
        this->waitingLabel->SetVisible(false);
    }
    if (this->readyButton.isvalid())
    {
        this->readyButton->SetEnabled(false);
    }
    if (this->timeLabel.isvalid())
    {
        this->timeLabel->GetTextRenderer().SetTypeFace("BunnyGirl");
    }
}

void
GameState_Deploy::PlayMusic(const nString& cueName)
{
    if (this->music.isvalid())
    {
        this->music->Stop();
    }
    Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
    // the replaced music leaves the audio server, so restarts do not pile entities up there
    if (this->music.isvalid() && (InvalidIndex != audioServer->GetAudioEntities().FindIndex(this->music)))
    {
        audioServer->RemoveAudioEntity(this->music.get());
    }
    this->music = audioServer->CreateAudioEntity();
    this->music->SetResourceName(cueName);
    this->music->SetAmbient(true);
    audioServer->AttachAudioEntity(this->music.get());
    this->music->SetCategory(MusicCategory);
    this->music->UpdateSound();
}

void
GameState_Deploy::KeepThemePlaying()
{
    Application::StateHandler* handler = Application::App::Instance()->FindStateHandler("GameState_Deploy");
    // The type is checked before the static_cast, which would not notice a handler of another
    // class.
    if (!handler || !handler->IsA(GameState_Deploy::RTTI))
    {
        return;
    }
    GameState_Deploy* deploy = static_cast<GameState_Deploy*>(handler);
    if (deploy->music.isvalid() && !deploy->music->IsSoundPlaying())
    {
        deploy->PlayMusic("Level1_Theme");
    }
}

//------------------------------------------------------------------------------
//  Helpers
//------------------------------------------------------------------------------
bool
GameState_Deploy::TowersRemain() const
{
    // With own indices 4 to 7 this holds up to 7 and fails at 8. With no own towers the last index
    // lies one below the first, so it is false from the start.
    return this->nextTowerToPlace <= this->LastOwnTowerIndex();
}

int
GameState_Deploy::LastOwnTowerIndex() const
{
    const GameClient* client = GameClient::Instance();
    return client->GetFirstOwnTowerIndex() + client->GetOwnTowerCount() - 1;
}

void
GameState_Deploy::SetNumber(UI::TextLabel* label, int value)
{
    if (label)
    {
        nString text;
        text.SetInt(value);
        label->SetText(text);
    }
}
} // namespace Tarnhold

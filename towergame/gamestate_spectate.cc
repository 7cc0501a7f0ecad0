//------------------------------------------------------------------------------
//  gamestate_spectate.cc
//------------------------------------------------------------------------------
#include "gamestate_spectate.h"
#include "application/app.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "gamecursor.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "net/gameclient.h"
#include "properties/spectatecameraproperty.h"
#include "screencontrol.h"
#include "towerhud.h"

namespace Tarnhold
{
// Runs the spectator's view of a running match: one free camera entity lives from OnStateEnter to
// OnStateLeave, and the frames between steer it by messages sent to its dispatcher. A frame
// handles the network messages first, then the input, and runs the base class frame only if
// neither has named a next state. The camera must exist before the first frame, since the input
// code uses it without a check.
FrameworkImplementClass(Tarnhold::GameState_Spectate, Application::GameStateHandler);

namespace
{
/// the mouse movement's share that turns the camera
const float OrbitScale = 0.1f;
/// the speed of one move message
const float MoveSpeed = 3.0f;

/// the movement keys: two keys of a group move the camera once
struct MoveKeys
{
    Input2::Key::Code letter;
    Input2::Key::Code arrow;
    vector3 direction;
};

// Groups are tested independently, so holding W and A sends two messages, (0, 0, 1) and (1, 0, 0),
// not one diagonal, while W with the Up arrow still sends one.
const MoveKeys MoveGroups[] = {
    { Input2::Key::W_Key, Input2::Key::Up, vector3(0.0f, 0.0f, 1.0f) },
    { Input2::Key::S_Key, Input2::Key::Down, vector3(0.0f, 0.0f, -1.0f) },
    { Input2::Key::A_Key, Input2::Key::Left, vector3(1.0f, 0.0f, 0.0f) },
    { Input2::Key::D_Key, Input2::Key::Right, vector3(-1.0f, 0.0f, 0.0f) },
};
} // namespace

GameState_Spectate::GameState_Spectate()
{
    this->SetName("GameState_Spectate");
}

GameState_Spectate::~GameState_Spectate() = default;

// The base class enter is not called here, nor its leave in OnStateLeave, so the camera joins the
// world the match already has.
void
GameState_Spectate::OnStateEnter(const nString& /*prevState*/)
{
    TowerHud::Instance()->Close();
    GameCursor::Instance()->Show(false);
    matrix44 start;
    start.SetPosition(vector3(0.0f, 15.0f, 0.0f));
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Transform, start));
    this->freeCamera =
        Managers::FactoryManager::Instance()->CreateEntityByAttrs("FreeCamera", attrs, Game::Entity::LivePool);
    Managers::EntityManager::Instance()->AttachEntity(this->freeCamera);
    Properties::SpectateCameraProperty::FindCameraBox();
    ScreenControl::SetDepthOfField(50.0f, 700.0f, 10.0f);
}

void
GameState_Spectate::OnStateLeave(const nString& nextState)
{
    if (this->freeCamera.isvalid())
    {
        Managers::EntityManager::Instance()->DeleteEntity(this->freeCamera);
        this->freeCamera = nullptr;
    }
    GameCursor::Instance()->Show(true);
    // Going back to the game-over screen skips this block and the player stays in the match; only
    // "Exit" leaves it. The deploy state's leave is called directly because it closes the match's
    // windows and world, although that state is not the current one.
    if (nextState == "Exit")
    {
        TowerHud::Instance()->ClosePunkOutput();
        GameClient::Instance()->LeaveMatch();
        Application::StateHandler* deploy = Application::App::Instance()->FindStateHandler("GameState_Deploy");
        if (deploy)
        {
            deploy->OnStateLeave(nextState);
        }
    }
}

nString
GameState_Spectate::OnFrame()
{
    GameClient::Instance()->ProcessMessages();
    TowerHud::Instance()->TrimPunkOutput();
    // with the host gone there is nothing left to watch: the result screen says so
    if (GameClient::Instance()->IsConnectionLost())
    {
        return "GameState_GameOver";
    }
    // A non-empty name ends the frame here, so the world does not run once more before the state
    // changes.
    const nString next = this->HandleInput();
    if (next.IsValid())
    {
        return next;
    }
    return Application::GameStateHandler::OnFrame();
}

nString
GameState_Spectate::HandleInput()
{
    ScreenControl::CenterCursorWhileFocused();
    Input2::InputServer* input = Input2::InputServer::Instance();
    const Input2::Keyboard* keyboard = input->GetDefaultKeyboard();
    // Escape and F12 react to the key going down, once per press, whereas the movement keys below
    // count for as long as they are held.
    if (keyboard->KeyDown(Input2::Key::Escape))
    {
        return "GameState_GameOver";
    }
    if (keyboard->KeyDown(Input2::Key::F12))
    {
        TakeScreenshot();
    }
    const vector2& movement = input->GetDefaultMouse()->GetMovement();
    // An orbit message goes out in each frame that gets this far, even with a still mouse; a
    // movement of 20 to the side becomes a turn of 2.
    Ptr<Message::CameraOrbit> orbit = Message::CameraOrbit::Create();
    orbit->SetHorizontal(movement.x * OrbitScale);
    orbit->SetVertical(movement.y * OrbitScale);
    this->freeCamera->GetDispatcher()->HandleMessage(orbit);
    for (const MoveKeys& group : MoveGroups)
    {
        if (keyboard->KeyPressed(group.letter) || keyboard->KeyPressed(group.arrow))
        {
            this->Move(group.direction);
        }
    }
    return nString();
}

void
GameState_Spectate::Move(const vector3& direction)
{
    Ptr<Message::MoveDirection> move = Message::MoveDirection::Create();
    move->SetDirection(direction);
    move->SetMaxMovement(MoveSpeed);
    this->freeCamera->GetDispatcher()->HandleMessage(move);
}
} // namespace Tarnhold

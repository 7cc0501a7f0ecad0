//------------------------------------------------------------------------------
//  gamestate_abstractflycam.cc
//------------------------------------------------------------------------------
#include "gamestate_abstractflycam.h"
#include "application/app.h"
#include "attrids/coreattrids.h"
#include "audio/audioserver.h"
#include "audio/listener.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "game/entity.h"
#include "game/inputtimesource.h"
#include "gamestate_deploy.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/setupmanager.h"
#include "net/gameclient.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/server.h"
#include "posteffects/posteffectsserver.h"
#include "screencontrol.h"
#include "towerplacement.h"
#include "ui/server.h"
#include "util/cameracollision.h"

namespace Tarnhold
{
// Moves an overview camera by changing a shared goal position, which a feedback loop follows
// smoothly while a second loop does the same for the look direction. On entry from the menu the
// start position and the camera box are found; from another state the stored goal is kept and the
// loops restart at the current camera. Each OnFrame moves the camera toward the goal of the frame
// before, then HandleInput shifts the goal, clamps it to the box, resolves collisions and passes
// it to the position loop.
FrameworkImplementClass(Tarnhold::GameState_AbstractFlyCam, Application::GameStateHandler);

// The start position's transform, turned so that -Z is the viewing direction. It is written only
// on entry from the menu, so the look direction that the states return to stays fixed until then.
matrix44 GameState_AbstractFlyCam::flyCamTransform = matrix44::identity;
vector3 GameState_AbstractFlyCam::goalPosition;
// Each wall is a plane: a point on it and a normal pointing into the box. FindCamBox has to fill
// both arrays before ClampToCamBox can use them.
vector3 GameState_AbstractFlyCam::camBoxPoints[NumCamBoxWalls];
vector3 GameState_AbstractFlyCam::camBoxNormals[NumCamBoxWalls];

namespace
{
/// step and gain of both smoothing loops
const float LoopStepSize = 0.0001f;
const float LoopGain = -7.0f;
/// length of the look vector
const float LookDistance = 10.0f;
/// the point every camera box must enclose
const vector3 CamBoxCentre(0.0f, 20.0f, 0.0f);
/// length of the rays that find the camera box
const float CamBoxRayLength = 1000.0f;
/// how far below a start position the ground may lie
const float GroundRayLength = 1000.0f;
/// the directions of the camera box rays
const vector3 CamBoxAxes[GameState_AbstractFlyCam::NumCamBoxWalls] = {
    vector3(1, 0, 0), vector3(0, 1, 0), vector3(0, 0, 1), vector3(-1, 0, 0), vector3(0, -1, 0), vector3(0, 0, -1),
};
/// the speed is raised in steps while below this
const float MaxSpeed = 2.0f;
/// speed steps: a key or edge move, a drag, the decay at the end of a frame
const float MoveSpeedStep = 0.2f;
const float DragSpeedStep = 0.3f;
const float SpeedDecay = 0.1f;
/// the wheel raises or lowers the goal by this
const float WheelStep = 3.0f;
/// dragging moves the goal by the mouse movement times this
const float DragFactor = 2.0f;
/// edge scrolling zones of the normalized screen position
const float LowEdge = 0.05f;
const float HighEdge = 0.95f;
/// camera collisions resolved per frame
const int NumCollisionPasses = 3;
/// squared distance the mouse must be away from a placement before it turns the placement
const float TurnDistanceSq = 0.5f;

/// the level camera
Graphics::CameraEntity*
Camera()
{
    return Graphics::Server::Instance()->GetCamera();
}

/// the input time
double
InputTime()
{
    return Game::InputTimeSource::Instance()->GetTime();
}
} // namespace

GameState_AbstractFlyCam::GameState_AbstractFlyCam() :
    minTowerDistanceSq(100.0f),
    speed(0.0f)
{
    this->SetName("GameState_AbstractFlyCam");
}

GameState_AbstractFlyCam::~GameState_AbstractFlyCam()
{
}

// Height is ignored and the comparison is strict. The default limit of 100 is a squared distance:
// a spot 9 units away gives 81 and is too close, while one exactly 10 units away is allowed.
bool
GameState_AbstractFlyCam::IsTooCloseToOwnTower(const vector3& p) const
{
    const Util::Array<vector3>& positions = GameClient::Instance()->GetTowerPositions();
    for (IndexT i = 0; i < positions.Size(); i++)
    {
        if (HorizontalDistanceSq(p, positions[i]) < this->minTowerDistanceSq)
        {
            return true;
        }
    }
    return false;
}

bool
GameState_AbstractFlyCam::TurnPlacement(matrix44& transform, Game::Entity* tower) const
{
    if (this->IsTooCloseToOwnTower(transform.GetPosition()))
    {
        return false;
    }
    TurnTowardMouse(transform, TurnDistanceSq);
    SendTransform(tower, transform);
    return true;
}

//------------------------------------------------------------------------------
//  Entering
//------------------------------------------------------------------------------
/// the level table of a category, for messages
static nString
InstanceTableName(const char* category)
{
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    return categoryManager->HasInstanceTable(category) ? categoryManager->GetCategory(category).GetInstanceTableName()
                                                       : nString(category);
}

// From the menu, the start entity's name is built from the team count and the own index, for
// example startpos_2_1 for index 1 of 2 teams. Other previous states skip that block and keep the
// shared goal and box.
void
GameState_AbstractFlyCam::OnStateEnter(const nString& prevState)
{
    this->speed = 0.0f;
    PostEffects::PostEffectsServer::Instance()->SetComposePass(1);
    if (prevState == "GameState_Menu")
    {
        GameClient* client = GameClient::Instance();
        nString name;
        name.Format("startpos_%d_%d", client->GetNumTeams(), client->GetOwnTeamIndex());
        Game::Entity* start =
            Managers::EntityManager::Instance()->GetEntityByAttr(Attr::Attribute(Attr::Name, name), true, false);
        if (!start)
        {
            // nowhere to start the deploy from: nobody could finish it
            nString reason;
            reason.Format("table '%s': level '%s' has no start position, no row named '%s'",
                          InstanceTableName("StartPos").Get(),
                          Managers::SetupManager::Instance()->GetCurrentLevelName().Get(), name.Get());
            Application::App::ExitOnDataError(Db2::DbServer::Instance()->GetGameDatabase()->GetFilename(), reason);
        }
        flyCamTransform = start->GetMatrix44(Attr::Transform);
        RequireGroundBelow(flyCamTransform.GetPosition(), name);
        // The client gets the transform before the turn below; GameState_Battle builds its wreck
        // view from it and does the same turn itself.
        client->GetFlyCamStartTransform() = flyCamTransform;
        // LookAt aims -Z at its target, so aiming at a point along the old +Z makes the start
        // position's Z axis the viewing direction.
        flyCamTransform.LookAt(flyCamTransform.GetPosition() + flyCamTransform.GetZAxis(), vector3(0, 1, 0));
        goalPosition = flyCamTransform.GetPosition();
        // The camera must stand at the start before FindCamBox runs, since that reads the yaw from
        // the camera.
        Camera()->SetTransform(flyCamTransform);
        FindCamBox();
    }
    const double now = InputTime();
    const matrix44& camera = Camera()->GetTransform();
    // Both loops start from where the camera is now, not from the goal, so after another state has
    // moved the camera it glides back instead of jumping. The position loop gets its goal later,
    // at the end of HandleInput.
    this->positionLoop.Reset(now, LoopStepSize, LoopGain, camera.GetPosition());
    this->lookLoop.Reset(now, LoopStepSize, LoopGain, -camera.GetZAxis() * LookDistance);
    this->lookLoop.SetGoal(-flyCamTransform.GetZAxis() * LookDistance);
}

//------------------------------------------------------------------------------
//  The frame
//------------------------------------------------------------------------------
nString
GameState_AbstractFlyCam::OnFrame()
{
    GameClient::Instance()->ProcessMessages();
    // The camera moves before the input is read, so a goal changed in this frame shows from the
    // next one on.
    this->UpdateCameraTransform();
    GameState_Deploy::KeepThemePlaying();
    const nString next = this->HandleInput();
    if (next.IsValid())
    {
        return next;
    }
    return Application::GameStateHandler::OnFrame();
}

nString
GameState_AbstractFlyCam::HandleInput()
{
    Input2::InputServer* inputServer = Input2::InputServer::Instance();
    const Input2::Mouse* mouse = inputServer->GetDefaultMouse();
    const Input2::Keyboard* keyboard = inputServer->GetDefaultKeyboard();
    const vector3 cameraPosition = Camera()->GetTransform().GetPosition();
    if (mouse->WheelForward())
    {
        goalPosition.y -= WheelStep;
    }
    if (mouse->ButtonPressed(Input2::MouseButton::RightButton))
    {
        const vector2& movement = mouse->GetMovement();
        vector3 side = Camera()->GetTransform().GetXAxis();
        side.Normalize();
        // The goal moves against the mouse: a movement.x of 0.1 shifts it by -0.2 along the
        // camera's x axis. The drag does not depend on the speed but raises it, so a key move
        // right after a drag starts faster.
        goalPosition -= LevelledBackward() * (movement.y * DragFactor) + side * (movement.x * DragFactor);
        this->SpeedUp(DragSpeedStep);
    }
    else
    {
        this->ScrollAtScreenEdges();
    }
    // The last column stands in for a screen coordinate, because the move methods also serve edge
    // scrolling: 0.1 counts as the left or upper half, 0.9 as the right or lower one.
    const struct
    {
        Input2::Key::Code arrow;
        Input2::Key::Code letter;
        void (GameState_AbstractFlyCam::*move)(float);
        float side;
    } keyMoves[] = {
        { Input2::Key::Left, Input2::Key::A_Key, &GameState_AbstractFlyCam::MoveSideways, 0.1f },
        { Input2::Key::Right, Input2::Key::D_Key, &GameState_AbstractFlyCam::MoveSideways, 0.9f },
        { Input2::Key::Up, Input2::Key::W_Key, &GameState_AbstractFlyCam::MoveForward, 0.1f },
        { Input2::Key::Down, Input2::Key::S_Key, &GameState_AbstractFlyCam::MoveForward, 0.9f },
    };
    for (const auto& key : keyMoves)
    {
        if (keyboard->KeyPressed(key.arrow) || keyboard->KeyPressed(key.letter))
        {
            (this->*key.move)(key.side);
        }
    }
    if (this->speed >= SpeedDecay)
    {
        this->speed -= SpeedDecay;
    }
    if (mouse->WheelBackward())
    {
        goalPosition.y += WheelStep;
    }
    if (keyboard->KeyDown(Input2::Key::F12))
    {
        TakeScreenshot();
    }
    // The box comes first, so the collision result is final. Each pass starts again from the
    // camera's position but with the goal the last pass returned, so a goal that was moved is
    // tested again.
    goalPosition = ClampToCamBox(goalPosition);
    for (int i = 0; i < NumCollisionPasses; i++)
    {
        goalPosition = CollideCameraGoal(cameraPosition, goalPosition);
    }
    // This runs without any input too, and so gives the loop the stored goal after OnStateEnter
    // has reset it.
    this->positionLoop.SetGoal(goalPosition);
    return nString();
}

//------------------------------------------------------------------------------
//  Camera box and collision
//------------------------------------------------------------------------------
vector3
GameState_AbstractFlyCam::ClampToCamBox(const vector3& point)
{
    vector3 p = point;
    for (int i = 0; i < NumCamBoxWalls; i++)
    {
        const vector3& normal = camBoxNormals[i];
        // Negative t means that p lies behind the wall. With a wall at x = 100, normal (-1, 0, 0)
        // and p.x = 103, t is -3 and p.x becomes 100. Dividing by the squared length keeps this
        // right for normals that are not exactly of length 1.
        const float t = normal.Dot(p - camBoxPoints[i]);
        if (t < 0.0f)
        {
            p -= normal * (t / normal.LengthSquared());
        }
    }
    return p;
}

vector3
GameState_AbstractFlyCam::CollideCameraGoal(const vector3& from, const vector3& goal)
{
    return ResolveCameraCollision(from, goal);
}

void
GameState_AbstractFlyCam::RequireGroundBelow(const vector3& position, const nString& startName)
{
    Physics::FilterSet filterSet;
    filterSet.SetCollideBits(Physics::Environment);
    if (0 != Physics::Server::Instance()->GetClosestContactAlongRay(position, vector3(0.0f, -GroundRayLength, 0.0f),
                                                                    filterSet))
    {
        return;
    }
    nString reason;
    reason.Format("table '%s': level '%s' has no ground (physics category 'Environment') below the start "
                  "position '%s' at (%g, %g, %g)",
                  InstanceTableName("_Environment").Get(), Managers::SetupManager::Instance()->GetCurrentLevelName().Get(),
                  startName.Get(), position.x, position.y, position.z);
    Application::App::ExitOnDataError(Db2::DbServer::Instance()->GetGameDatabase()->GetFilename(), reason);
}

// Casts six rays along the world axes, then turns the hit points and the inward normals by the
// camera's yaw. CamBoxCentre lies on the y axis, so the turn leaves it in place and still enclosed
// by the walls.
void
GameState_AbstractFlyCam::FindCamBox()
{
    const matrix44& camera = Camera()->GetTransform();
    const vector3 view(-camera.GetZAxis().x, 0.0f, -camera.GetZAxis().z);
    // Angle gives no sign, so it comes from the camera's x axis: when world +Z lies to the
    // camera's right, the yaw is negative.
    float yaw = vector3::Angle(view, vector3(0, 0, 1));
    if (camera.GetXAxis().Dot(vector3(0, 0, 1)) > 0.0f)
    {
        yaw = -yaw;
    }
    Physics::FilterSet filterSet;
    filterSet.SetCollideBits(Physics::FlyCamBox);
    for (int i = 0; i < NumCamBoxWalls; i++)
    {
        const Physics::ContactPoint* _pContactWithThing = Physics::Server::Instance()->GetClosestContactAlongRay(
            CamBoxCentre, CamBoxAxes[i] * CamBoxRayLength, filterSet);
        if (0 == _pContactWithThing)
        {
            nString reason;
            reason.Format("level '%s': no wall of the fly camera's box (physics category 'FlyCamBox') around the "
                          "point (%g, %g, %g)",
                          Managers::SetupManager::Instance()->GetCurrentLevelName().Get(), CamBoxCentre.x,
                          CamBoxCentre.y, CamBoxCentre.z);
            Application::App::ExitOnDataError(Db2::DbServer::Instance()->GetGameDatabase()->GetFilename(), reason);
        }
        camBoxPoints[i] = _pContactWithThing->GetPosition();
        camBoxNormals[i] = -CamBoxAxes[i];
        camBoxPoints[i].Rotate(vector3(0, 1, 0), -yaw);
        camBoxNormals[i].Rotate(vector3(0, 1, 0), -yaw);
    }
}

//------------------------------------------------------------------------------
//  Camera moves
//------------------------------------------------------------------------------
void
GameState_AbstractFlyCam::UpdateCameraTransform()
{
    const double now = InputTime();
    this->positionLoop.Update(now);
    this->lookLoop.Update(now);
    matrix44 transform;
    transform.SetPosition(this->positionLoop.GetState());
    transform.LookAt(this->positionLoop.GetState() + this->lookLoop.GetState(), vector3(0, 1, 0));
    Camera()->SetTransform(transform);
    Audio::Listener* listener = Audio::AudioServer::Instance()->GetListener();
    n_assert(listener);
    listener->SetTransform(transform);
}

// Runs while no drag is going on. In fullscreen only the outermost pixels count, x 0 and 1919 at a
// width of 1920; in a window the outer 5 percent on each side do. In a corner both moves run.
void
GameState_AbstractFlyCam::ScrollAtScreenEdges()
{
    const vector2& screen = Input2::InputServer::Instance()->GetDefaultMouse()->GetScreenPosition();
    // the cursor's pixel position as the GUI last saw it: it outlives the input resets of state switches
    const vector2& pixel = UI::Server::Instance()->GetMousePixelPosition();
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    if (nDisplayMode2::Fullscreen == mode.GetType())
    {
        if ((0.0f == pixel.x) || (pixel.x >= mode.GetWidth() - 1))
        {
            this->MoveSideways(screen.x);
        }
        if ((0.0f == pixel.y) || (pixel.y >= mode.GetHeight() - 1))
        {
            this->MoveForward(screen.y);
        }
        return;
    }
    // no mouse position is known yet; or the last one a window without the keyboard focus saw before the
    // cursor left it, which would scroll the view away for as long as the player works elsewhere
    if (((0.0f == screen.x) && (0.0f == screen.y) && (pixel.x > 0.0f) && (pixel.y > 0.0f)) ||
        !ScreenControl::GameWindowHasFocus())
    {
        return;
    }
    if ((screen.x < LowEdge) || (screen.x > HighEdge))
    {
        this->MoveSideways(screen.x);
    }
    if ((screen.y > HighEdge) || (screen.y < LowEdge))
    {
        this->MoveForward(screen.y);
    }
}

// Moves by the current speed and raises it afterwards, so the first step from rest has length
// zero. With one key held, the speed gains 0.2 here and loses 0.1 in HandleInput, so each frame's
// step is about 0.1 longer until the speed is near 2.
void
GameState_AbstractFlyCam::MoveSideways(float side)
{
    vector3 x = Camera()->GetTransform().GetXAxis();
    x.Normalize();
    if (side <= 0.5f)
    {
        goalPosition -= x * this->speed;
    }
    else
    {
        goalPosition += x * this->speed;
    }
    this->SpeedUp(MoveSpeedStep);
}

void
GameState_AbstractFlyCam::MoveForward(float side)
{
    const vector3 backward = LevelledBackward();
    if (side <= 0.5f)
    {
        goalPosition -= backward * this->speed;
    }
    else
    {
        goalPosition += backward * this->speed;
    }
    this->SpeedUp(MoveSpeedStep);
}

// The test comes before the step, so the speed can pass MaxSpeed by less than one step: 1.9 plus
// 0.3 gives 2.2.
void
GameState_AbstractFlyCam::SpeedUp(float step)
{
    if (this->speed < MaxSpeed)
    {
        this->speed += step;
    }
}

vector3
GameState_AbstractFlyCam::LevelledBackward()
{
    const matrix44& camera = Camera()->GetTransform();
    vector3 y = camera.GetYAxis();
    y.Normalize();
    // The y axis of a camera pitched down by 30 degrees leans 30 degrees forward. Turning it by 30
    // degrees about the x axis makes it upright, and the further 90 degrees (1.5707964) lay it
    // flat, pointing backward. Angle has no sign, so this relies on the camera not being pitched
    // up.
    y.Rotate(camera.GetXAxis(), vector3::Angle(y, vector3(0, 1, 0)) + 1.5707964f);
    return y;
}
} // namespace Tarnhold

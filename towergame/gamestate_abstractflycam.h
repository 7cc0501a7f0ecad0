#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_AbstractFlyCam
//
//  The base of the states that look at the level from a free overview
//  camera: the start position when the match begins, the camera box, moves
//  by keys, wheel, right-button dragging and screen edges, kept inside the
//  box and out of solid geometry, smoothed by two feedback loops. The start
//  transform, the goal and the camera box are shared by every fly-camera
//  state, so the camera is found where the last one left it.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "util/vectorfeedbackloop.h"

namespace Game
{
class Entity;
}

namespace Tarnhold
{
class GameState_AbstractFlyCam : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_AbstractFlyCam);

public:
    /// walls of the camera box, in the order of the rays that find them: +X, +Y, +Z, -X, -Y, -Z
    static const int NumCamBoxWalls = 6;

    /// constructor
    GameState_AbstractFlyCam();

    /// from the menu: the start position and the camera box; always: glide back to the stored goal
    void OnStateEnter(const nString& prevState) override;
    /// the camera, the music, the input; the world unless the input names a state
    nString OnFrame() override;
    /// camera moves of this frame; a state name or empty
    virtual nString HandleInput();

    /// where the camera is heading
    static const vector3& GetGoalPosition();
    /// a point kept inside the camera box: projected onto each wall it lies behind, wall by wall
    static vector3 ClampToCamBox(const vector3& p);
    /// the goal pulled in front of the first surface between from and goal
    static vector3 CollideCameraGoal(const vector3& from, const vector3& goal);

protected:
    /// destructor
    ~GameState_AbstractFlyCam() override;

    /// true when a point lies closer than the minimum horizontal distance to an own tower's spot
    bool IsTooCloseToOwnTower(const vector3& p) const;
    /// turn a placement toward the mouse and move its tower along; false, leaving both, when the placement's
    /// spot is too close to an own tower
    bool TurnPlacement(matrix44& transform, Game::Entity* tower) const;

    /// a spot closer than this squared horizontal distance to an own tower is too close
    float minTowerDistanceSq;

private:
    /// advance both loops and give the result to the camera and the audio listener
    void UpdateCameraTransform();
    /// a level without ground below its start position ends the program with the data error: no tower could
    /// be placed
    static void RequireGroundBelow(const vector3& position, const nString& startName);
    /// the camera box walls around the point (0, 20, 0), turned by the camera's yaw; a level without them
    /// ends the program with the data error
    static void FindCamBox();
    /// the edges of the screen scroll the camera
    void ScrollAtScreenEdges();
    /// move left (side <= 0.5) or right, then speed up
    void MoveSideways(float side);
    /// move forward (side <= 0.5) or back, then speed up
    void MoveForward(float side);
    /// raise the speed by a step while below 2
    void SpeedUp(float step);
    /// the camera's y axis turned down to the horizontal: opposite to the view for a camera pitched down
    static vector3 LevelledBackward();

    float speed;
    VectorFeedbackLoop positionLoop;
    VectorFeedbackLoop lookLoop;

    static matrix44 flyCamTransform;
    static vector3 goalPosition;
    static vector3 camBoxPoints[NumCamBoxWalls];
    static vector3 camBoxNormals[NumCamBoxWalls];
};
FrameworkRegisterClass(GameState_AbstractFlyCam);

//------------------------------------------------------------------------------
inline const vector3&
GameState_AbstractFlyCam::GetGoalPosition()
{
    return goalPosition;
}
} // namespace Tarnhold

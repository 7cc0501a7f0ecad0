#pragma once
//------------------------------------------------------------------------------
//  Properties::TornloberProperty
//
//  A Tornlober walking between the towers of its team. An order (a
//  TornloberMoveTo with a target) sends it to the tower's TornloberOffset
//  point; each frame it steps toward its waypoint, rising over what a ray
//  ahead and below finds, tells the tower when it arrives and, while it has
//  the camera and camera control is on, orbits the camera with the mouse.
//  A TornloberMoveTo without target asks for the current target.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "game/property.h"
#include "mathlib/vector3.h"
#include "physics/filterset.h"

namespace Message
{
class TornloberMoveTo;
}

namespace Properties
{
class TornloberProperty : public Game::Property
{
    FrameworkDeclareClass(TornloberProperty);

public:
    /// constructor: no target, camera control on
    TornloberProperty();

    /// accepts TornloberMoveTo
    void SetupAcceptedMessages() override;
    /// orders and questions
    void HandleMessage(Message::Msg* msg) override;
    /// adds HasArrived and OccupyingTower to the categories
    void SetupCategoryAttrs() override;
    /// registers for the begin-frame callback
    void SetupCallbacks() override;
    /// sets the camera's angles and distance, then resets the camera
    void OnActivate() override;
    /// drops the target
    void OnDeactivate() override;
    /// walks toward the goal
    void OnBeginFrame() override;

    /// let the mouse orbit the camera while the Tornlober has it
    void SetCameraControl(bool on);
    /// true when the mouse orbits the camera
    bool HasCameraControl() const;

private:
    /// take a new target tower and turn toward it
    void OnMoveOrder(Game::Entity* newTarget);
    /// raise the waypoint over an obstacle that the ray ahead finds
    void CheckObstacle(const vector3& pos, float goalDistanceSquared);
    /// orbit the camera by the negated mouse movement
    void OrbitCamera();
    /// send a TornloberMoveTo to an entity
    static void SendMoveTo(Game::Entity* receiver, Game::Entity* target);
    /// send the entity an UpdateTransform
    void SendTransform(const matrix44& transform);

    vector3 goal;
    vector3 waypoint;
    vector3 start;
    double lastUpdateTime;
    Ptr<Game::Entity> target;
    float heightOffset;
    bool cameraControl;
    Physics::FilterSet rayFilter;
};
FrameworkRegisterClass(TornloberProperty);
} // namespace Properties

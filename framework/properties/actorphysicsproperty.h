#pragma once
//------------------------------------------------------------------------------
//  Properties::ActorPhysicsProperty
//
//  The physics of a walking character: a capsule character body in the
//  current physics level, moved only by a desired velocity and a look-at
//  direction. Turns the movement messages into those two values, walks to
//  goals along navigation paths, follows other entities, bends its way
//  around other actors through an auto-evader and tells its entity a
//  smoothed transform after every physics frame.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/vector3.h"
#include "navigation/path3d.h"
#include "physics/autoevade.h"
#include "physics/charentity.h"
#include "properties/abstractphysicsproperty.h"
#include "util/angularfeedbackloop.h"
#include "util/vectorfeedbackloop.h"

namespace Message
{
class MoveDirection;
class MoveGoto;
class MoveFollow;
class MoveTurn;
class MoveRotate;
class SetTransform;
} // namespace Message

namespace Properties
{
class ActorPhysicsProperty : public AbstractPhysicsProperty
{
    FrameworkDeclareClass(ActorPhysicsProperty);

public:
    /// constructor
    ActorPhysicsProperty();

    /// the movement messages, then those of the transformable property
    void SetupAcceptedMessages() override;
    /// movement while physics is on, else the transformable handling
    void HandleMessage(Message::Msg* msg) override;
    /// the inherited columns, then the movement attributes
    void SetupCategoryAttrs() override;
    /// register for MoveBefore, MoveAfter, RenderDebug and LoseActivity
    void SetupCallbacks() override;
    /// turn physics on, then create (and attach) the auto-evader
    void OnActivate() override;
    /// detach the auto-evader, then turn physics off
    void OnDeactivate() override;
    /// go on along the path and after the followed entity
    void OnMoveBefore() override;
    /// smooth the body's transform into the entity
    void OnMoveAfter() override;
    /// draw the path's way points and segments
    void OnRenderDebug() override;
    /// stop the body
    void OnLoseActivity() override;

    /// the character body, null while physics is off
    Physics::Entity* GetPhysicsEntity() const override;
    /// create the character body and attach it to the level
    void EnablePhysics() override;
    /// stop and remove the character body
    void DisablePhysics() override;

    /// end all movement
    void Stop();
    /// switch auto-evasion on (needs the body) or off
    void SetAutoEvadeEnabled(bool b);
    /// true while auto-evasion is on
    bool IsAutoEvadeEnabled() const;
    /// let the auto-evader also evade non-actors on a path
    void SetAutoEvadeObstacles(bool b);
    /// set the probe height (after activation)
    void SetProbeHeight(float h);
    /// the probe height
    float GetProbeHeight() const;
    /// set the probe radius, rebuilding an attached probe (after activation)
    void SetProbeRadius(float r);
    /// the probe radius
    float GetProbeRadius() const;
    /// true while a goto path is held
    bool HasGotoPath() const;
    /// the goto path, null when none
    Navigation::Path3D* GetGotoPath() const;
    /// the index of the way point steered at
    int GetWayPointIndex() const;
    /// true while the actor counts as stuck
    bool IsStuck() const;

    /// plan (or keep) a path to the goal and start walking it
    void HandleMoveGoto(Message::MoveGoto* msg);
    /// start following an entity
    void HandleMoveFollow(Message::MoveFollow* msg);
    /// walk towards the current way point of the goto path
    void ContinueGoto();
    /// re-target the path towards the followed entity
    void ContinueFollow();
    /// advance the way point index past way points already passed
    void SkipPassedWayPoints();
    /// enter or leave the stuck state
    void UpdateStuckState();

protected:
    /// destructor
    virtual ~ActorPhysicsProperty();

private:
    /// walk in a direction
    void HandleMoveDirection(Message::MoveDirection* msg);
    /// face a direction or another entity
    void HandleMoveTurn(Message::MoveTurn* msg);
    /// turn the look-at direction about the vertical axis
    void HandleMoveRotate(Message::MoveRotate* msg);
    /// jump to a transform
    void HandleSetTransform(Message::SetTransform* msg);
    /// send a MoveStop to the entity
    void SendStop();
    /// plan (or keep) a path to a goal; keepFollowing spares the follow state from the stop before a new path
    void Goto(const vector3& goal, float arrivalDistance, bool direct, bool keepFollowing);
    /// start both smoothing loops at a transform
    void ResetSmoothing(const matrix44& m);
    /// a direction with camera rotation (when asked) and without vertical part, normalised
    static vector3 HorizontalDirection(const vector3& dir, bool cameraRelative);
    /// the heading of a direction about the vertical axis, in [0, 2pi)
    static float Heading(const vector3& dir);

    Ptr<Physics::CharEntity> charPhysicsEntity;
    VectorFeedbackLoop smoothedPosition;
    AngularFeedbackLoop smoothedHeading;
    float gotoArrivalDistance;
    float wayPointReachedDistance;
    float followDistance;
    Ptr<Navigation::Path3D> gotoPath;
    int wayPointIndex;
    double lastGotoTime;
    /// the path followed goes straight to its goal, whatever the map
    bool gotoDirect;
    float headingGain;
    float positionGain;
    vector3 lastPosition;
    double idleTime;
    double stuckTime;
    bool stuck;
    Ptr<Physics::AutoEvade> autoEvade;
    bool autoEvadeEnabled;
};
FrameworkRegisterClass(ActorPhysicsProperty);

//------------------------------------------------------------------------------
inline bool
ActorPhysicsProperty::IsAutoEvadeEnabled() const
{
    return this->autoEvadeEnabled;
}

//------------------------------------------------------------------------------
inline bool
ActorPhysicsProperty::HasGotoPath() const
{
    return this->gotoPath.isvalid();
}

//------------------------------------------------------------------------------
inline Navigation::Path3D*
ActorPhysicsProperty::GetGotoPath() const
{
    return this->gotoPath.GetRaw();
}

//------------------------------------------------------------------------------
inline int
ActorPhysicsProperty::GetWayPointIndex() const
{
    return this->wayPointIndex;
}

//------------------------------------------------------------------------------
inline bool
ActorPhysicsProperty::IsStuck() const
{
    return this->stuck;
}
} // namespace Properties

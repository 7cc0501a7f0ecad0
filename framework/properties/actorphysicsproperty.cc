//------------------------------------------------------------------------------
//  properties/actorphysicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/actorphysicsproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "managers/categorymanager.h"
#include "managers/debugmanager.h"
#include "managers/entitymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "navigation/navigationserver.h"
#include "physics/level.h"
#include "physics/server.h"

#include <algorithm>
#include <cmath>

namespace Properties
{
// Moves an actor through a character physics entity. Messages become either a direct desired
// velocity or a goto path. OnMoveBefore advances the path and the following and sends
// MoveDirection messages, whose handler sets the desired velocity. OnMoveAfter reads the resulting
// transform back, smooths it and sends it out as UpdateTransform. Arrival, a failed search and a
// blocked evasion all end in SendStop, which comes back through HandleMessage to Stop.
FrameworkImplementClass(Properties::ActorPhysicsProperty, Properties::AbstractPhysicsProperty);

namespace
{
/// the attributes read and written here
struct ActorAttrs
{
    Attr::Vector3AttrId velocityVector{nString("VelocityVector")};
    // A factor on MaxVelocity: HandleMoveDirection multiplies the two, so 0.5 with a maximum of 4
    // gives a desired speed of 2.
    Attr::FloatAttrId relVelocity{nString("RelVelocity")};
    Attr::FloatAttrId maxVelocity{nString("MaxVelocity")};
    Attr::BoolAttrId following{nString("Following")};
    Attr::BoolAttrId moving{nString("Moving")};
    Attr::IntAttrId targetEntityId{nString("TargetEntityId")};
    // Physics and PhysicsRadius are optional: EnablePhysics tests for each with HasAttr before
    // reading it, and SetupCategoryAttrs does not add them.
    Attr::StringAttrId physics{nString("Physics")};
    Attr::FloatAttrId physicsRadius{nString("PhysicsRadius")};
};

// The ids are built on the first call and shared from then on, so they do not depend on the order
// in which static objects of other source files are constructed.
const ActorAttrs&
Attrs()
{
    static const ActorAttrs attrs;
    return attrs;
}

/// the smoothing step, seconds
const float SmoothingStep = 0.001f;
/// a smoothed value this near its goal counts as settled
const float Settled = 0.001f;
/// vectors up to this length count as zero
const float Tiny = 1e-7f;
/// the smallest goto arrival distance
const float MinArrivalDistance = 0.1f;
/// the cosine above which two goal directions count as the same
const float SameGoalCosine = 0.99f;
/// following re-targets at most once in this many seconds
const double FollowInterval = 1.0;
/// seconds without movement before an actor counts as stuck, and seconds it stays stuck
const double StuckDelay = 0.5;
/// squared distance within which an actor has not moved
const float IdleDistanceSq = 0.0001f;
/// the heading of a direction without horizontal part
const float NoHeading = 1.5707964f;
/// a full turn
const float TwoPi = 6.2831855f;

/// now by the game time source
double
Now()
{
    // Path times, follow intervals and smoothing all use this clock, which lets their values be
    // compared directly.
    return Game::GameTimeSource::Instance()->GetTime();
}

/// the frame time of the game time source, 0 while it is paused
double
FrameTime()
{
    Game::GameTimeSource* time = Game::GameTimeSource::Instance();
    // A zero frame time keeps the idle and stuck timers still during a pause, so an actor is not
    // taken for stuck because the game stands.
    return time->IsPaused() ? 0.0 : time->GetFrameTime();
}

/// a vector with its y doubled
vector3
HeightTwice(const vector3& v)
{
    return vector3(v.x, v.y * 2.0f, v.z);
}
} // namespace

// The arrival and follow distances are only starting values: Goto and HandleMoveFollow overwrite
// them. The way point distance applies to points before the last one. Both gains are handed to the
// smoothers in ResetSmoothing. Evasion starts enabled, so OnActivate attaches it unless it was
// switched off before.
ActorPhysicsProperty::ActorPhysicsProperty() :
    gotoArrivalDistance(0.1f),
    wayPointReachedDistance(0.2f),
    followDistance(4.0f),
    wayPointIndex(0),
    lastGotoTime(0.0),
    gotoDirect(false),
    headingGain(-6.0f),
    positionGain(-25.0f),
    idleTime(0.0),
    stuckTime(0.0),
    stuck(false),
    autoEvadeEnabled(true)
{
}

ActorPhysicsProperty::~ActorPhysicsProperty()
{
    if (this->IsEnabled())
    {
        this->DisablePhysics();
    }
    this->autoEvade = nullptr;
    this->gotoPath = nullptr;
    this->charPhysicsEntity = nullptr;
}

// Each id accepted here has its own branch in HandleMessage; a new message needs both.
void
ActorPhysicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::MoveDirection::Id);
    this->AcceptMessage(Message::MoveFollow::Id);
    this->AcceptMessage(Message::MoveGoto::Id);
    this->AcceptMessage(Message::MoveStop::Id);
    this->AcceptMessage(Message::SetTransform::Id);
    this->AcceptMessage(Message::MoveTurn::Id);
    this->AcceptMessage(Message::MoveSetVelocity::Id);
    this->AcceptMessage(Message::MoveRotate::Id);
    this->AcceptMessage(Message::GetPhysicsEntity::Id);
    this->AcceptMessage(Message::AutoEvadeHandShake::Id);
    AbstractPhysicsProperty::SetupAcceptedMessages();
}

void
ActorPhysicsProperty::HandleMessage(Message::Msg* msg)
{
    // The branches below use the character physics entity, which exists only while physics is
    // enabled, so until then messages go straight to the base class.
    if (!this->IsEnabled())
    {
        AbstractPhysicsProperty::HandleMessage(msg);
    }
    else if (msg->CheckId(Message::MoveDirection::Id))
    {
        this->HandleMoveDirection(static_cast<Message::MoveDirection*>(msg));
    }
    else if (msg->CheckId(Message::MoveFollow::Id))
    {
        this->HandleMoveFollow(static_cast<Message::MoveFollow*>(msg));
    }
    else if (msg->CheckId(Message::MoveGoto::Id))
    {
        this->HandleMoveGoto(static_cast<Message::MoveGoto*>(msg));
    }
    else if (msg->CheckId(Message::MoveStop::Id))
    {
        this->Stop();
    }
    else if (msg->CheckId(Message::SetTransform::Id))
    {
        this->HandleSetTransform(static_cast<Message::SetTransform*>(msg));
    }
    else if (msg->CheckId(Message::MoveTurn::Id))
    {
        this->HandleMoveTurn(static_cast<Message::MoveTurn*>(msg));
    }
    else if (msg->CheckId(Message::MoveRotate::Id))
    {
        this->HandleMoveRotate(static_cast<Message::MoveRotate*>(msg));
    }
    else if (msg->CheckId(Message::AutoEvadeHandShake::Id))
    {
        Message::AutoEvadeHandShake* handShake = static_cast<Message::AutoEvadeHandShake*>(msg);
        handShake->SetAnswered(true);
        // Answers with the direction the body is set to look in, not with the smoothed heading
        // that is shown.
        handShake->SetLookDirection(this->charPhysicsEntity->GetLookAtDirection());
    }
    else if (msg->CheckId(Message::MoveSetVelocity::Id))
    {
        // Only stores the factor. The desired velocity changes with the next MoveDirection, which
        // during a goto is sent again by ContinueGoto.
        this->GetEntity()->SetFloat(Attrs().relVelocity, static_cast<Message::MoveSetVelocity*>(msg)->GetRelVelocity());
    }
    else if (msg->CheckId(Message::GetPhysicsEntity::Id))
    {
        if (this->charPhysicsEntity.isvalid())
        {
            static_cast<Message::GetPhysicsEntity*>(msg)->SetEntity(this->charPhysicsEntity.GetRaw());
        }
    }
    else
    {
        AbstractPhysicsProperty::HandleMessage(msg);
    }
}

void
ActorPhysicsProperty::SetupCategoryAttrs()
{
    AbstractPhysicsProperty::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attrs().velocityVector);
    categoryManager->AddCategoryAttr(Attrs().relVelocity);
    categoryManager->AddCategoryAttr(Attrs().maxVelocity);
    categoryManager->AddCategoryAttr(Attrs().following);
    categoryManager->AddCategoryAttr(Attrs().moving);
    categoryManager->AddCategoryAttr(Attrs().targetEntityId);
}

void
ActorPhysicsProperty::SetupCallbacks()
{
    Game::Entity* entity = this->GetEntity();
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::MoveBefore);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::MoveAfter);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::RenderDebug);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::LoseActivity);
}

void
ActorPhysicsProperty::OnActivate()
{
    AbstractPhysicsProperty::OnActivate();
    this->autoEvade = Physics::AutoEvade::Create();
    if (this->autoEvadeEnabled)
    {
        this->autoEvade->SetEntity(this->GetEntity());
        this->autoEvade->Attach();
    }
}

// Evasion is detached before the base class deactivates, the reverse of the order in OnActivate.
void
ActorPhysicsProperty::OnDeactivate()
{
    if (this->autoEvadeEnabled)
    {
        this->autoEvade->Detach();
    }
    AbstractPhysicsProperty::OnDeactivate();
}

void
ActorPhysicsProperty::OnMoveBefore()
{
    if (!this->IsEnabled())
    {
        return;
    }
    if (this->gotoPath.isvalid())
    {
        this->ContinueGoto();
    }
    // Read after ContinueGoto on purpose: an arrival there sends a stop, which clears the flag,
    // and following must then not go on in the same frame.
    if (this->GetEntity()->GetBool(Attrs().following))
    {
        this->ContinueFollow();
    }
}

void
ActorPhysicsProperty::OnMoveAfter()
{
    if (!this->IsEnabled())
    {
        return;
    }
    const matrix44 m = this->charPhysicsEntity->GetTransform();
    const vector3 velocity = this->charPhysicsEntity->GetVelocity();
    // The physics transform is only the goal. What the rest of the entity sees is the smoothed
    // state, which trails behind it.
    this->smoothedPosition.SetGoal(m.GetPosition());
    this->smoothedHeading.SetGoal(Heading(m.GetZAxis()));
    const double now = Now();
    // Updates go out only while position or heading is more than 0.001 from its goal, so a resting
    // actor sends no transform messages.
    if (((this->smoothedPosition.GetState() - this->smoothedPosition.GetGoal()).Length() > Settled) ||
        (std::fabs(this->smoothedHeading.GetState() - this->smoothedHeading.GetGoal()) > Settled))
    {
        this->smoothedPosition.Update(now);
        this->smoothedHeading.Update(now);
        // The shown matrix is rebuilt from heading and position alone, so any tilt of the physics
        // body is dropped. The rotation comes before the translation; the other way round it would
        // swing the actor about the world origin.
        matrix44 shown;
        shown.RotateY(this->smoothedHeading.GetState());
        shown.Translate(this->smoothedPosition.GetState());
        Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
        update->SetTransform(shown);
        this->GetEntity()->GetDispatcher()->HandleMessage(update);
        this->GetEntity()->SetVector3(Attrs().velocityVector, velocity);
    }
    else
    {
        // Moves the smoothers' clocks along while at rest, so that the next Update counts from now
        // and not from the moment the actor settled.
        this->smoothedPosition.SetTime(now);
        this->smoothedHeading.SetTime(now);
    }
    if (this->autoEvadeEnabled)
    {
        this->autoEvade->UpdateProbeTransform();
    }
}

void
ActorPhysicsProperty::OnRenderDebug()
{
    if (!Managers::DebugManager::Instance()->IsDebugFlagSet(0x10) || !this->gotoPath.isvalid())
    {
        return;
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    const Util::Array<vector3>& points = this->gotoPath->points;
    // Raises the drawing slightly so that it does not lie in the ground.
    const vector3 lift(0.0f, 0.1f, 0.0f);
    for (int i = 0; i < points.Size(); i++)
    {
        matrix44 box;
        box.Scale(vector3(0.1f, 0.1f, 0.1f));
        box.Translate(points[i] + lift);
        vector4 color(1.0f, 0.0f, 0.0f, 0.5f);
        // The current way point is yellow, those already passed are a faint green and those still
        // ahead stay red.
        if (i == this->wayPointIndex)
        {
            color.Set(1.0f, 1.0f, 0.0f, 0.5f);
        }
        else if (i < this->wayPointIndex)
        {
            color.Set(0.0f, 1.0f, 0.0f, 0.1f);
        }
        gfx->DrawShape(nGfxServer2::Box, box, color);
    }
    if (points.Size() < 2)
    {
        return;
    }
    Util::Array<vector3> strip(points.Size(), 0);
    for (int i = 0; i < points.Size(); i++)
    {
        strip.Append(points[i] + lift);
    }
    // The count is in line segments, not points: four way points give three lines. With fewer than
    // two points there is nothing to connect, hence the return above.
    gfx->DrawShapePrimitives(nGfxServer2::LineStrip, points.Size() - 1, &strip[0], 3, matrix44(),
                             vector4(1.0f, 1.0f, 0.0f, 1.0f));
}

// Halts only the body. The path and the moving and following attributes stay, so a goto can go on
// with the next OnMoveBefore.
void
ActorPhysicsProperty::OnLoseActivity()
{
    if (this->IsEnabled())
    {
        this->charPhysicsEntity->SetDesiredVelocity(vector3(0.0f, 0.0f, 0.0f), 1.0f);
    }
}

// Null while physics is disabled.
Physics::Entity*
ActorPhysicsProperty::GetPhysicsEntity() const
{
    return this->charPhysicsEntity.GetRaw();
}

// Creates the body from the entity's attributes and transform and attaches it to the current
// physics level, which must exist. Resource name, transform and radius are set before the attach.
void
ActorPhysicsProperty::EnablePhysics()
{
    n_assert(!this->IsEnabled());
    Game::Entity* entity = this->GetEntity();
    this->charPhysicsEntity = Physics::CharEntity::Create();
    this->charPhysicsEntity->SetUserData((int)entity->GetUniqueId());
    if (entity->HasAttr(Attrs().physics))
    {
        this->charPhysicsEntity->SetResourceName(entity->GetString(Attrs().physics));
    }
    this->charPhysicsEntity->SetTransform(entity->GetTransform());
    if (entity->HasAttr(Attrs().physicsRadius))
    {
        this->charPhysicsEntity->SetRadius(entity->GetFloat(Attrs().physicsRadius));
    }
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    physicsLevel->AttachEntity(this->charPhysicsEntity);
    // Stop writes to the character physics entity, so it can run only after that was created. It
    // brings the movement attributes and stuck timers to a known state.
    this->Stop();
    // Starts the smoothers at the entity's own transform; otherwise the actor would glide in from
    // whatever state they held before.
    this->ResetSmoothing(entity->GetTransform());
    AbstractPhysicsProperty::EnablePhysics();
}

void
ActorPhysicsProperty::DisablePhysics()
{
    n_assert(this->IsEnabled());
    // Has to come before the entity is released, because Stop still sets its velocity. It also
    // gives the path back to the navigation server.
    this->Stop();
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    physicsLevel->RemoveEntity(this->charPhysicsEntity);
    this->charPhysicsEntity = nullptr;
    AbstractPhysicsProperty::DisablePhysics();
}

// Ends goto, follow and direct movement alike and clears the stuck state. It needs a valid
// character physics entity. Code that wants following to survive must save the flag and put it
// back, as Goto does.
void
ActorPhysicsProperty::Stop()
{
    if (this->gotoPath.isvalid())
    {
        Navigation::NavigationServer::Instance()->RemovePath(this->gotoPath);
        this->gotoPath = nullptr;
    }
    this->charPhysicsEntity->SetDesiredVelocity(vector3(0.0f, 0.0f, 0.0f), 1.0f);
    Game::Entity* entity = this->GetEntity();
    entity->SetBool(Attrs().moving, false);
    entity->SetBool(Attrs().following, false);
    entity->SetVector3(Attrs().velocityVector, vector3(0.0f, 0.0f, 0.0f));
    this->stuck = false;
    this->stuckTime = 0.0;
    this->idleTime = 0.0;
}

// Does nothing when the state already matches. Without a character physics entity a request to
// enable is dropped and the flag stays false.
void
ActorPhysicsProperty::SetAutoEvadeEnabled(bool b)
{
    if (b && !this->autoEvadeEnabled)
    {
        if (this->charPhysicsEntity.isvalid())
        {
            this->autoEvade->SetEntity(this->GetEntity());
            this->autoEvade->Attach();
            this->autoEvadeEnabled = true;
        }
    }
    else if (!b && this->autoEvadeEnabled)
    {
        this->autoEvade->Detach();
        this->autoEvadeEnabled = false;
    }
}

void
ActorPhysicsProperty::SetAutoEvadeObstacles(bool b)
{
    n_assert(this->autoEvade.isvalid());
    this->autoEvade->SetEvadeObstacles(b);
}

void
ActorPhysicsProperty::SetProbeHeight(float h)
{
    n_assert(this->autoEvade.isvalid());
    this->autoEvade->SetProbeHeight(h);
    if (this->autoEvadeEnabled)
    {
        this->autoEvade->UpdateProbeTransform();
    }
}

float
ActorPhysicsProperty::GetProbeHeight() const
{
    n_assert(this->autoEvade.isvalid());
    return this->autoEvade->GetProbeHeight();
}

// While evasion is enabled, a new radius makes it detach and attach again, whereas a new probe
// height needs only a transform update.
void
ActorPhysicsProperty::SetProbeRadius(float r)
{
    n_assert(this->autoEvade.isvalid());
    this->autoEvade->SetProbeRadius(r);
    if (this->autoEvadeEnabled)
    {
        this->autoEvade->Detach();
        this->autoEvade->SetEntity(this->GetEntity());
        this->autoEvade->Attach();
    }
}

float
ActorPhysicsProperty::GetProbeRadius() const
{
    n_assert(this->autoEvade.isvalid());
    return this->autoEvade->GetProbeRadius();
}

void
ActorPhysicsProperty::HandleMoveGoto(Message::MoveGoto* msg)
{
    n_assert(msg);
    this->Goto(msg->GetPosition(), msg->GetDistance(), msg->GetDirect(), false);
}

void
ActorPhysicsProperty::HandleMoveFollow(Message::MoveFollow* msg)
{
    n_assert(msg);
    Game::Entity* entity = this->GetEntity();
    entity->SetInt(Attrs().targetEntityId, msg->GetTargetEntityId());
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    // The target id is already stored here, but with an unknown target neither the distance nor
    // the following flag changes.
    if (!entityManager->ExistsEntityByUniqueId((uint32_t)msg->GetTargetEntityId(), true))
    {
        return;
    }
    Game::Entity* targetEntity = entityManager->GetEntityByUniqueId((uint32_t)msg->GetTargetEntityId(), true);
    n_assert(targetEntity);
    this->followDistance = msg->GetDistance();
    entity->SetBool(Attrs().following, true);
}

// One step along the path: wait for the search, drop passed way points, test for arrival, then
// send a direction towards the current point. Goto also calls it, so movement can start without
// waiting for the next frame. The path needs at least one point.
void
ActorPhysicsProperty::ContinueGoto()
{
    n_assert(this->gotoPath.isvalid());
    if (!this->gotoPath->IsCompleted() || !this->gotoPath->IsFound())
    {
        return;
    }
    // a blockade that came after the search may stand on the path: search again
    if (!this->gotoDirect &&
        (Navigation::NavigationServer::Instance()->GetMapChangeTime() > this->lastGotoTime))
    {
        const vector3 goal = this->gotoPath->target;
        // Passes true so that a new search in the middle of following does not end the following.
        this->Goto(goal, this->gotoArrivalDistance, false, true);
        return;
    }
    this->UpdateStuckState();
    this->SkipPassedWayPoints();

    const Util::Array<vector3>& w = this->gotoPath->points;
    const int last = w.Size() - 1;
    const vector3 p = this->GetEntity()->GetTransform().GetPosition();
    vector3 d = w[this->wayPointIndex] - p;
    // Direction and way point distance are horizontal, so a height difference between the actor's
    // origin and the path does not keep a point from being reached.
    d.y = 0.0f;
    const float h = d.Length();
    d.Normalize();

    // Being close to the goal is not enough: all remaining points must be close to it too. Where a
    // path loops round a wall, the goal may be 0.1 away through the wall while the next points lie
    // metres off, and the actor must still walk them.
    if (vector3::Distance(p, w[last]) < this->gotoArrivalDistance)
    {
        bool allNear = true;
        for (int i = this->wayPointIndex; allNear && (i <= last); i++)
        {
            allNear = vector3::Distance(w[i], w[last]) < this->gotoArrivalDistance;
        }
        if (allNear)
        {
            this->SendStop();
            // Stop has released the path by now, so the references to its points must not be used
            // again; hence the return after each SendStop here.
            return;
        }
    }
    if (this->wayPointIndex == last)
    {
        if (h < this->gotoArrivalDistance)
        {
            this->SendStop();
            return;
        }
    }
    else if (h < this->wayPointReachedDistance)
    {
        this->wayPointIndex++;
        // Goes straight on to the next point in the same frame. The index grows with each such
        // call and the last point takes the other branch, so the recursion ends.
        this->ContinueGoto();
        return;
    }
    // Normalizing a vector without length gives no direction, so an actor exactly above its point
    // stops here.
    if (d.Length() <= Tiny)
    {
        this->SendStop();
        return;
    }
    Ptr<Message::MoveDirection> move = Message::MoveDirection::Create();
    move->SetDirection(d);
    move->SetCameraRelative(false);
    // Passes the remaining horizontal distance as the limit of the movement, so the actor is not
    // asked to go past the way point.
    move->SetMaxMovement(h);
    this->GetEntity()->GetDispatcher()->HandleMessage(move);
}

// Keeps a path aimed at the moving target. Coming within the follow distance sends a stop, which
// also clears the following flag, so after that a new MoveFollow is needed.
void
ActorPhysicsProperty::ContinueFollow()
{
    Game::Entity* entity = this->GetEntity();
    n_assert(entity->GetBool(Attrs().following));
    const double now = Now();
    if (this->lastGotoTime + FollowInterval > now)
    {
        return;
    }
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    const uint32_t targetId = (uint32_t)entity->GetInt(Attrs().targetEntityId);
    // The target may have been removed since the follow began, so its existence is tested again
    // before it is fetched.
    if (!entityManager->ExistsEntityByUniqueId(targetId, true))
    {
        this->SendStop();
        return;
    }
    Game::Entity* targetEntity = entityManager->GetEntityByUniqueId(targetId, true);
    n_assert(targetEntity);
    const vector3 t = targetEntity->GetTransform().GetPosition();
    vector3 d = t - entity->GetTransform().GetPosition();
    d.y = 0.0f;
    if (d.Length() < this->followDistance)
    {
        this->SendStop();
        // An actor standing exactly on its target has no direction to look in and keeps its old
        // one.
        if (d.Length() > 0.0f)
        {
            d.Normalize();
            this->charPhysicsEntity->SetLookAtDirection(d);
        }
        return;
    }
    if (this->gotoPath.isvalid())
    {
        // The target has hardly moved from the end of the path, so the present path still serves.
        if (vector3::Distance(this->gotoPath->target, t) <= this->gotoArrivalDistance)
        {
            return;
        }
        if (!this->gotoPath->IsCompleted())
        {
            // A search that is still running gets the new target instead of being thrown away and
            // started again.
            Navigation::NavigationServer::Instance()->UpdatePathTarget(this->gotoPath, t);
            return;
        }
    }
    const Message::MoveGoto defaults;
    this->Goto(t, defaults.GetDistance(), defaults.GetDirect(), true);
}

// Moves the index past way points the actor no longer needs to visit, so that it does not turn
// back for them. The last point is never skipped, since arrival is judged by it.
void
ActorPhysicsProperty::SkipPassedWayPoints()
{
    const Util::Array<vector3>& w = this->gotoPath->points;
    const vector3 p = this->GetEntity()->GetTransform().GetPosition();
    int i = this->wayPointIndex;
    while (i < w.Size() - 1)
    {
        // Negative once the actor is beyond the point as seen along the segment leading to it.
        // With points at x 0 and 4 and the actor at 5 the product is 4 times -1, so the point is
        // skipped. The first point has no such segment.
        if ((i > 0) && (vector3::Dot(w[i] - w[i - 1], w[i] - p) < 0.0f))
        {
            i++;
            continue;
        }
        // Doubling the heights makes vertical distance weigh more, so a point on another level
        // seems farther off: 4 across and 3 up counts as about 7.2 instead of 5.
        const vector3 cur = HeightTwice(w[i]);
        const vector3 next = HeightTwice(w[i + 1]);
        const vector3 pos = HeightTwice(p);
        const float dNext = vector3::Distance(pos, next);
        const float dCur = vector3::Distance(pos, cur);
        const float dSeg = vector3::Distance(cur, next);
        // Skips when the actor is already as near to the next point as the current point is, or
        // nearer to the next than to the current. With points at x 0 and 10, an actor at 1 is 9
        // from the next and skips; at -1 it is 11 away and goes to the first point.
        if ((dSeg >= dNext) || (dCur > dNext))
        {
            i++;
            continue;
        }
        break;
    }
    this->wayPointIndex = i;
}

// Switches between two states. Moving less than 0.01 units per call for over half a second makes
// the actor stuck; after about another half second it is free again. While it is stuck,
// HandleMoveDirection leaves evasion out, so the actor can push on in the plain direction.
void
ActorPhysicsProperty::UpdateStuckState()
{
    const vector3 position = this->GetEntity()->GetTransform().GetPosition();
    const double frameTime = FrameTime();
    if (this->stuck)
    {
        if (this->stuckTime > StuckDelay)
        {
            this->stuck = false;
            this->idleTime = 0.0;
        }
        else
        {
            this->stuckTime += frameTime;
        }
        return;
    }
    if ((this->lastPosition - position).LengthSquared() < IdleDistanceSq)
    {
        this->idleTime += frameTime;
        if (this->idleTime > StuckDelay)
        {
            this->stuck = true;
            this->stuckTime = 0.0;
        }
    }
    else
    {
        this->idleTime = 0.0;
    }
    this->lastPosition = position;
}

// Handles directions from outside as well as those ContinueGoto sends, which arrive without camera
// rotation and with a movement limit.
void
ActorPhysicsProperty::HandleMoveDirection(Message::MoveDirection* msg)
{
    n_assert(msg);
    vector3 d = HorizontalDirection(msg->GetDirection(), msg->GetCameraRelative());
    if (this->autoEvadeEnabled && !this->stuck)
    {
        // Evasion works on the direction itself and also gets the path and current way point, a
        // null path when there is no goto. When it returns false the actor stops instead of
        // moving.
        if (!this->autoEvade->Update(d, this->gotoPath.GetRaw(), this->wayPointIndex))
        {
            this->SendStop();
            return;
        }
        d.Normalize();
    }
    Game::Entity* entity = this->GetEntity();
    const vector3 v = d * (entity->GetFloat(Attrs().relVelocity) * entity->GetFloat(Attrs().maxVelocity));
    this->charPhysicsEntity->SetDesiredVelocity(v, msg->GetMaxMovement());
    // A zero direction still sets a zero velocity above, but the actor keeps looking where it did.
    if (d.Length() > 0.0f)
    {
        d.Normalize();
        this->charPhysicsEntity->SetLookAtDirection(d);
    }
    entity->SetBool(Attrs().moving, true);
}

void
ActorPhysicsProperty::HandleMoveTurn(Message::MoveTurn* msg)
{
    n_assert(msg);
    msg->UpdateDirection();
    vector3 d = HorizontalDirection(msg->GetDirection(), msg->GetCameraRelative());
    if (d.Length() > 0.0f)
    {
        d.Normalize();
        this->charPhysicsEntity->SetLookAtDirection(d);
    }
}

// Turns relative to the current look direction about the vertical axis, so repeated messages add
// up.
void
ActorPhysicsProperty::HandleMoveRotate(Message::MoveRotate* msg)
{
    n_assert(msg);
    vector3 d = this->charPhysicsEntity->GetLookAtDirection();
    d.Rotate(vector3(0.0f, 1.0f, 0.0f), msg->GetAngle());
    if (d.Length() > 0.0f)
    {
        d.Normalize();
        this->charPhysicsEntity->SetLookAtDirection(d);
    }
}

void
ActorPhysicsProperty::HandleSetTransform(Message::SetTransform* msg)
{
    n_assert(msg);
    this->charPhysicsEntity->SetTransform(msg->GetTransform());
    // A transform set from outside is a jump. Without the reset the smoothers would slide the
    // actor from its old place to the new one.
    this->ResetSmoothing(msg->GetTransform());
    Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
    update->SetFlag(false);
    update->SetTransform(this->charPhysicsEntity->GetTransform());
    this->GetEntity()->GetDispatcher()->HandleMessage(update);
}

// Goes through the entity's dispatcher instead of calling Stop directly, so that other receivers
// of MoveStop learn of it too.
void
ActorPhysicsProperty::SendStop()
{
    Ptr<Message::MoveStop> stop = Message::MoveStop::Create();
    this->GetEntity()->GetDispatcher()->HandleMessage(stop);
}

// Starts a goto, or keeps the present path when the new goal is nearly the same. With
// keepFollowing a follow that is under way survives the new path.
void
ActorPhysicsProperty::Goto(const vector3& goal, float arrivalDistance, bool direct, bool keepFollowing)
{
    Game::Entity* entity = this->GetEntity();
    const vector3 p = entity->GetTransform().GetPosition();
    Navigation::NavigationServer* navServer = Navigation::NavigationServer::Instance();
    bool plan = true;
    // An old path may be reused only if it was requested after the last map change.
    if (this->gotoPath.isvalid() && (this->lastGotoTime > navServer->GetMapChangeTime()))
    {
        const vector3 a = this->gotoPath->target - p;
        const vector3 b = goal - p;
        // The tolerance grows with distance: with both goals about 50 away the goal may shift by
        // up to 2, at 10 away only by 0.4.
        const float limit = std::min(a.Length(), b.Length()) / 25.0f;
        // If the actor stands exactly on either goal this divides zero by zero. Comparisons with
        // the result are false, so a new path is made.
        const float cosine = vector3::Dot(a, b) / (a.Length() * b.Length());
        if ((cosine > SameGoalCosine) && (vector3::Distance(this->gotoPath->target, goal) < limit))
        {
            plan = false;
        }
    }
    if (plan)
    {
        Ptr<Navigation::Path3D> newPath = direct ? navServer->MakeDirectPath(p, goal) : navServer->MakePath(p, goal);
        n_assert(newPath.isvalid());
        if (!newPath->IsFound())
        {
            this->SendStop();
            navServer->RemovePath(newPath);
            return;
        }
        // Stop clears the flag, so it is read first and restored afterwards.
        const bool following = entity->GetBool(Attrs().following);
        // Must run before the new path is stored, because Stop removes whatever path is held.
        this->Stop();
        if (keepFollowing)
        {
            entity->SetBool(Attrs().following, following);
        }
        n_assert(!this->gotoPath.isvalid());
        this->gotoPath = newPath;
        this->gotoDirect = direct;
        this->wayPointIndex = 0;
    }
    // Set before ContinueGoto runs; with the old time a recent map change would send it back into
    // Goto for another search, again and again.
    this->lastGotoTime = Now();
    // A requested distance of 0 becomes 0.1, as an exact hit on the goal can hardly be expected.
    this->gotoArrivalDistance = std::max(arrivalDistance, MinArrivalDistance);
    entity->SetBool(Attrs().moving, true);
    this->ContinueGoto();
}

// Sets both smoothers to the given transform, so that shown state and goal agree from this moment
// on.
void
ActorPhysicsProperty::ResetSmoothing(const matrix44& m)
{
    const double now = Now();
    this->smoothedPosition.Reset(now, SmoothingStep, this->positionGain, m.GetPosition());
    this->smoothedHeading.Reset(now, SmoothingStep, this->headingGain, Heading(m.GetZAxis()));
}

vector3
ActorPhysicsProperty::HorizontalDirection(const vector3& dir, bool cameraRelative)
{
    vector3 d = dir;
    if (cameraRelative)
    {
        Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
        n_assert(camera);
        matrix44 rotation = camera->GetTransform();
        // Only the camera's rotation may act on a direction; its position would be added to the
        // vector.
        rotation.SetPosition(vector3(0.0f, 0.0f, 0.0f));
        d = rotation.TransformPoint(d);
    }
    // Flattening shortens the vector when the camera looks up or down, so it is normalized
    // afterwards. A purely vertical direction has nothing left, which is why callers test the
    // length.
    d.y = 0.0f;
    d.Normalize();
    return d;
}

// Gives the angle about the vertical axis in radians, 0 along positive z and growing towards
// positive x, the form OnMoveAfter passes to RotateY.
float
ActorPhysicsProperty::Heading(const vector3& dir)
{
    vector3 horizontal(dir.x, 0.0f, dir.z);
    horizontal.Normalize();
    if (horizontal.Length() <= Tiny)
    {
        return NoHeading;
    }
    float h = std::atan2(horizontal.x, horizontal.z);
    // Brings the angle from the range of atan2 into 0 up to a full turn: looking along negative x
    // gives about -1.57, which becomes 4.71.
    if (h < 0.0f)
    {
        h += TwoPi;
    }
    return h;
}
} // namespace Properties

//------------------------------------------------------------------------------
//  physics/autoevade.cc
//------------------------------------------------------------------------------
#include "physics/autoevade.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "managers/entitymanager.h"
#include "message/entitymessages.h"
#include "navigation/path3d.h"
#include "physics/entity.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "properties/abstractphysicsproperty.h"

namespace Physics
{
// Bends a wanted direction around actors and obstacles found by a probe sphere that follows a game
// entity. SetEntity comes before Attach, Update needs the attached probe, and Detach comes before
// destruction. Update gathers contacts, checks whether the entity is stuck, steers along the path,
// and lets AddContact sum sideways pushes in a shared Frame, with ActorSide choosing the side for
// actors. The sum is then blended with the steering direction; a false result means the entity
// should stop.
FrameworkImplementClass(Physics::AutoEvade, Foundation::RefCounted);

namespace
{
/// the attributes read from the entities
struct EvadeAttrs
{
    Attr::FloatAttrId maxVelocity{nString("MaxVelocity")};
    Attr::FloatAttrId relVelocity{nString("RelVelocity")};
    Attr::BoolAttrId moving{nString("Moving")};
};

const EvadeAttrs&
Attrs()
{
    // Built on the first call, so the ids do not depend on the initialisation order of other
    // source files' globals.
    static const EvadeAttrs attrs;
    return attrs;
}

/// the shape tag of the probe
const int ProbeShapeTag = 12;
/// the game time between blocking checks while there are contacts
const double BlockCheckInterval = 1.0;
/// the least distance the blocking check expects
const float MinExpectedMove = 0.1f;
/// the reach of the path steering around the position
const float PathSteerReach = 3.0f;
/// below this scalar product a direction counts as behind
const float BehindCut = -0.25f;
/// the scalar product above which directions count as the same
const float SameDirection = 0.7f;
/// the scalar product above which an obstacle counts as straight ahead
const float StraightAhead = 0.8f;
/// the distance of a non-actor to the last way point that stops the movement
const float StopDistance = 0.3f;
/// the share of the probe radius an actor at the last way point must be within
const float ActorOnGoalShare = 0.7f;
/// the largest evasion factor before cubing
const float MaxFactor = 3.0f;
/// the vertical axis
const vector3 Up(0.0f, 1.0f, 0.0f);
/// a quarter turn
const float QuarterTurn = 1.5707964f;

/// a vector with y set to 0
vector3
Horizontal(const vector3& v)
{
    return vector3(v.x, 0.0f, v.z);
}

/// +1 for a positive value, -1 otherwise
float
Sign(float x)
{
    return (x > 0.0f) ? 1.0f : -1.0f;
}

/// a direction turned a quarter about the vertical axis
vector3
QuarterTurned(const vector3& v)
{
    vector3 r = v;
    r.Rotate(Up, QuarterTurn);
    return r;
}

/// x clamped to [lo, hi]
float
Clamp(float x, float lo, float hi)
{
    return (x < lo) ? lo : ((x > hi) ? hi : x);
}
} // namespace

/// the shared values of one Update
struct AutoEvade::Frame
{
    // The direction before any push; it and its quarter turn v stay fixed while sum grows, so each
    // contact is judged against the same heading.
    vector3 d;
    vector3 v;
    // Filled only when there is a path, which is why AddContact tests hasPath before using it.
    vector3 first;
    vector3 position;
    vector3 sum;
    bool hasPath;
    bool blockedNow;
};

AutoEvade::AutoEvade() :
    evadeObstacles(true),
    probeHeight(0.4f),
    probeRadius(1.0f),
    lastCheckTime(0.0),
    blocked(false)
{
}

AutoEvade::~AutoEvade()
{
    // Detach clears the entity, so this catches a finder of ways destroyed while still attached.
    n_assert(!this->entity.isvalid());
}

void
AutoEvade::SetEntity(Game::Entity* e)
{
    this->entity = e;
}

matrix44
AutoEvade::ProbeTransform() const
{
    matrix44 m = this->entity->GetTransform();
    // Adding the radius puts the sphere's lowest point at probeHeight: with the defaults 0.4 and
    // 1.0 the centre is 1.4 up and the bottom 0.4.
    m.Translate(vector3(0.0f, this->probeHeight + this->probeRadius, 0.0f));
    return m;
}

void
AutoEvade::Attach()
{
    n_assert(this->entity.isvalid());
    auto* physicsProperty = static_cast<Properties::AbstractPhysicsProperty*>(
        this->entity->FindProperty(Properties::AbstractPhysicsProperty::RTTI));
    n_assert(0 != physicsProperty);
    Entity* physicsEntity = physicsProperty->GetPhysicsEntity();
    n_assert(0 != physicsEntity);

    this->probe = ProbeSphere::Create();
    this->probe->SetTransform(this->ProbeTransform());
    this->probe->SetOwnerEntity(physicsEntity);
    this->probe->SetRadius(this->probeRadius);
    this->probe->SetMaterialType(MaterialTable::StringToMaterialType("Probe"));
    this->probe->SetShapeTag(ProbeShapeTag);
    this->probe->Attach();
}

void
AutoEvade::Detach()
{
    n_assert(0 != Server::Instance()->GetLevel());
    if (this->probe.isvalid())
    {
        this->probe->Detach();
        this->probe = nullptr;
    }
    this->entity = nullptr;
}

void
AutoEvade::UpdateProbeTransform()
{
    if (this->probe.isvalid())
    {
        this->probe->SetTransform(this->ProbeTransform());
    }
}

bool
AutoEvade::CheckBlocking()
{
    const double now = Game::GameTimeSource::Instance()->GetTime();
    const bool noContacts = this->probe->GetContacts().IsEmpty();
    // While there are contacts a check needs more than one unit of game time since the last. The
    // early return leaves the member blocked as it was, so Update can see blocked set while
    // blockedNow is false.
    if (!noContacts && (now - this->lastCheckTime) <= BlockCheckInterval)
    {
        return false;
    }
    const vector3 position = this->entity->GetTransform().GetPosition();
    const float moved = vector3::Distance(this->lastPosition, position);
    // Half of the nominal speed is the distance expected between checks: 4.0 * 0.5 / 2 gives 1.0,
    // so moving 0.6 with contacts counts as blocked.
    float expected = this->entity->GetFloat(Attrs().maxVelocity) * this->entity->GetFloat(Attrs().relVelocity) / 2.0f;
    if (expected < MinExpectedMove)
    {
        expected = MinExpectedMove;
    }
    // Without contacts this runs on every call, so time and position stay fresh until the first
    // contact begins an interval.
    this->lastCheckTime = now;
    this->lastPosition = position;
    this->blocked = (expected > moved) && !noContacts;
    return this->blocked;
}

vector3
AutoEvade::SteerAlongPath(vector3& d, const Navigation::Path3D& path, int wayPointIndex) const
{
    const vector3 position = this->entity->GetTransform().GetPosition();
    const Util::Array<vector3>& points = path.points;
    vector3 first;
    d.Set(0.0f, 0.0f, 0.0f);
    for (int i = wayPointIndex; (i >= 0) && (i < points.Size()); i++)
    {
        // The current way point counts at any distance; the first later one out of reach ends the
        // walk.
        if ((i != wayPointIndex) && (vector3::Distance(points[i], position) >= PathSteerReach))
        {
            break;
        }
        vector3 b = points[i] - position;
        // Doubling y in both vectors gives height differences four times the weight in the scalar
        // product below, before y is dropped from the steering.
        b.y *= 2.0f;
        if (i == wayPointIndex)
        {
            first = b;
        }
        else if (vector3::Dot(b, first) < BehindCut)
        {
            // A point lying back against the first direction ends the walk, so a sharp bend does
            // not cancel the steering.
            break;
        }
        b.y = 0.0f;
        // Unit length makes each point count equally, near or far.
        b.Normalize();
        d += b;
    }
    d.Normalize();
    first.y = 0.0f;
    first.Normalize();
    return first;
}

bool
AutoEvade::Update(vector3& d, const Navigation::Path3D* path, int wayPointIndex)
{
    n_assert(this->probe.isvalid());
    // The contacts must be refreshed first, because CheckBlocking and the loop below both read
    // them.
    this->probe->CheckContacts(Server::Instance()->GetOdeCommonSpaceId());
    Frame f;
    f.blockedNow = this->CheckBlocking();
    f.hasPath = (0 != path);
    f.position = this->entity->GetTransform().GetPosition();
    if (path)
    {
        f.first = this->SteerAlongPath(d, *path, wayPointIndex);
        if (this->blocked)
        {
            // A blocked entity heads straight for the current way point instead of the averaged
            // direction.
            d = f.first;
        }
    }
    const Util::Array<ContactPoint>& contacts = this->probe->GetContacts();
    if (contacts.IsEmpty())
    {
        return true;
    }
    f.d = d;
    f.v = QuarterTurned(d);
    const bool lastPoint = path && (wayPointIndex == path->points.Size() - 1);
    const vector3 goal = lastPoint ? Horizontal(path->points.Back()) : vector3();
    for (int i = 0; i < contacts.Size(); i++)
    {
        const ContactPoint& contact = contacts[i];
        Entity* physicsEntity = contact.GetEntity();
        Game::Entity* other = nullptr;
        Kind kind = Static;
        if (physicsEntity)
        {
            other = Managers::EntityManager::Instance()->GetEntityByUniqueId(physicsEntity->GetUserData());
            kind = (other && other->HasAttr(Attrs().moving)) ? Actor : Other;
        }
        // Actors are evaded even without a path; other contacts need both evadeObstacles and a
        // path. Contacts of locked physics entities are skipped.
        if (((Actor != kind) && !(this->evadeObstacles && path)) || (physicsEntity && physicsEntity->IsLocked()))
        {
            continue;
        }
        if (lastPoint)
        {
            const float goalDistance = vector3::Distance(Horizontal(contact.GetPosition()), goal);
            if ((Actor != kind) && (goalDistance < StopDistance))
            {
                d.Set(0.0f, 0.0f, 0.0f);
                return false;
            }
            // An actor occupies the last way point, so the pushes are dropped and the entity goes
            // straight towards it.
            if ((Actor == kind) && (goalDistance < ActorOnGoalShare * this->probeRadius))
            {
                d = f.first;
                return true;
            }
        }
        if (!this->AddContact(f, contact, other, kind))
        {
            break;
        }
    }
    // The stronger the pushes, the less of the original direction remains: a sum of length 0.4
    // keeps 0.6 of it, and from length 1 on only the sum is left.
    const float factor = Clamp(1.0f - f.sum.Length(), 0.0f, 1.0f);
    d = f.d * factor + f.sum;
    return true;
}

bool
AutoEvade::AddContact(Frame& f, const ContactPoint& contact, Game::Entity* other, Kind kind) const
{
    // Indexed by Kind, so the order must match that enumeration.
    static const float Bases[] = {1.5f, 1.2f, 1.0f};
    const vector3 g = Horizontal(contact.GetPosition());
    const vector3 l = Horizontal(f.position);
    vector3 i = g - l;
    float weight = 0.0f;
    // In the frame where a check finds the entity blocked, actors get weight 0 and no longer push
    // it.
    if (!(f.blockedNow && (Actor == kind)))
    {
        // With radius 1, distance 0.5 and base 1.0 the factor is 1.5 and the weight 3.375; at
        // distance 2 it reaches 0.
        const float k = Clamp((this->probeRadius - vector3::Distance(l, g)) / this->probeRadius + Bases[kind], 0.0f,
                              MaxFactor);
        weight = k * k * k;
    }
    if (weight <= 0.0f)
    {
        return true;
    }
    if (f.hasPath && (vector3::Dot(i, f.first) < BehindCut))
    {
        // A contact behind the path direction pushes the entity onwards instead of sideways.
        f.sum += f.first * weight;
        return true;
    }
    i.Normalize();
    vector3 k = QuarterTurned(i);
    k.Normalize();
    const vector3 fwd = this->entity->GetTransform().GetZAxis() * -1.0f;
    float side;
    if (Actor == kind)
    {
        side = this->ActorSide(f, other, k);
        if (0.0f == side)
        {
            // A side of 0 ends the contact loop in Update, leaving out the remaining contacts but
            // keeping the pushes summed so far.
            return false;
        }
    }
    else if (vector3::Dot(fwd, i) > StraightAhead)
    {
        // Nearly straight ahead, the side is chosen away from the obstacle's offset: if it lies
        // towards v, the push goes against k.
        side = (vector3::Dot(f.v, i) > 0.0f) ? -1.0f : 1.0f;
    }
    else
    {
        // Otherwise the push takes whichever tangent agrees better with the facing direction,
        // which is the negative z axis.
        side = Sign(vector3::Dot(fwd, k));
    }
    // Only obstacles in the direction of travel push fully; one square to it or behind it adds
    // nothing.
    const float u = Clamp(vector3::Dot(f.d, i), 0.0f, 1.0f);
    f.sum += k * (side * u * weight);
    return true;
}

float
AutoEvade::ActorSide(const Frame& f, Game::Entity* other, const vector3& k) const
{
    const matrix44& own = this->entity->GetTransform();
    const matrix44& theirs = other->GetTransform();
    const bool otherMoving = other->GetBool(Attrs().moving);
    // Two actors moving roughly the same way do not evade each other.
    if (otherMoving && (vector3::Dot(own.GetZAxis(), theirs.GetZAxis()) > SameDirection))
    {
        return 0.0f;
    }
    const vector3 fwd = own.GetZAxis() * -1.0f;
    vector3 y = Horizontal(theirs.GetPosition() - f.position);
    y.Normalize();
    const bool ahead = vector3::Dot(fwd, y) > SameDirection;
    if (otherMoving)
    {
        Ptr<Message::AutoEvadeHandShake> handShake = Message::AutoEvadeHandShake::Create();
        // The reply is read right after this call, so the other entity has to answer within it.
        other->GetDispatcher()->HandleMessage(handShake);
        const vector3 a = handShake->GetLookDirection();
        const vector3 minusA = a * -1.0f;
        if (handShake->GetAnswered() && ahead && (vector3::Dot(f.d, minusA) > -0.5f))
        {
            return Sign(vector3::Dot(f.v, minusA));
        }
        // Without an answer the other's z axis, opposite to its facing, stands in for the reversed
        // look direction.
        if (!handShake->GetAnswered() && ahead && (vector3::Dot(f.d, theirs.GetZAxis()) > -0.5f))
        {
            return Sign(vector3::Dot(f.v, theirs.GetZAxis()));
        }
    }
    return Sign(vector3::Dot(fwd, k));
}
} // namespace Physics

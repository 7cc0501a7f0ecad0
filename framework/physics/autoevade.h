#pragma once
//------------------------------------------------------------------------------
//  Physics::AutoEvade
//
//  Bends an actor's movement direction around other actors and, while a
//  path is followed, around obstacles: a probe sphere floats above the
//  entity, its contacts are weighed by kind and closeness and each gets a
//  side to pass on. Also notices when the actor is blocked.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "physics/probesphere.h"

namespace Game
{
class Entity;
}
namespace Navigation
{
class Path3D;
}

namespace Physics
{
class AutoEvade : public Foundation::RefCounted
{
    FrameworkDeclareClass(AutoEvade);

public:
    /// constructor
    AutoEvade();

    /// set the owning game entity
    void SetEntity(Game::Entity* e);
    /// create and place the probe; the entity needs a physics property with a physics entity
    void Attach();
    /// drop the probe and the entity; needs a current physics level
    void Detach();
    /// move the probe above the entity's cached transform
    void UpdateProbeTransform();
    /// blend the direction d around the probe's contacts; false when the movement must stop
    bool Update(vector3& d, const Navigation::Path3D* path, int wayPointIndex);

    /// set the height of the probe's bottom above the entity
    void SetProbeHeight(float h);
    /// the height of the probe's bottom above the entity
    float GetProbeHeight() const;
    /// set the probe radius (reaches the probe at the next Attach)
    void SetProbeRadius(float r);
    /// the probe radius
    float GetProbeRadius() const;
    /// also evade non-actors while a path is followed
    void SetEvadeObstacles(bool b);
    /// true when the last blocking check found the actor blocked
    bool IsBlocked() const;
    /// the probe, null while detached
    ProbeSphere* GetProbe() const;

protected:
    /// destructor
    virtual ~AutoEvade();

private:
    /// the kinds of contacts
    enum Kind
    {
        Static,
        Other,
        Actor,
    };
    /// the shared values of one Update
    struct Frame;

    /// the probe transform: the entity's cached transform raised by height and radius
    matrix44 ProbeTransform() const;
    /// the blocking check; true when it found the actor blocked just now
    bool CheckBlocking();
    /// steer d along the path from the way point; returns the first way point direction
    vector3 SteerAlongPath(vector3& d, const Navigation::Path3D& path, int wayPointIndex) const;
    /// weigh and add one contact; false when the contact handling stops
    bool AddContact(Frame& f, const ContactPoint& contact, Game::Entity* other, Kind kind) const;
    /// the side to pass an actor on; 0 when the contact handling stops
    float ActorSide(const Frame& f, Game::Entity* other, const vector3& k) const;

    Ptr<Game::Entity> entity;
    bool evadeObstacles;
    float probeHeight;
    float probeRadius;
    Ptr<ProbeSphere> probe;
    vector3 lastPosition;
    double lastCheckTime;
    bool blocked;
};

//------------------------------------------------------------------------------
inline void
AutoEvade::SetProbeHeight(float h)
{
    this->probeHeight = h;
}

inline float
AutoEvade::GetProbeHeight() const
{
    return this->probeHeight;
}

inline void
AutoEvade::SetProbeRadius(float r)
{
    this->probeRadius = r;
}

inline float
AutoEvade::GetProbeRadius() const
{
    return this->probeRadius;
}

inline void
AutoEvade::SetEvadeObstacles(bool b)
{
    this->evadeObstacles = b;
}

inline bool
AutoEvade::IsBlocked() const
{
    return this->blocked;
}

inline ProbeSphere*
AutoEvade::GetProbe() const
{
    return this->probe.GetRaw();
}
} // namespace Physics

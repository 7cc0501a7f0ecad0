// Minimal: open, close, time, the journaled frame step and debug drawing, the current level (only held), mesh-shape creation, an entity registry that numbers the entities and keeps their owners' ids itself, and queries answered from scripted contacts instead of a level.
#pragma once
//------------------------------------------------------------------------------
//  Physics::Server
//
//  The physics server: steps the physics world of the current level and
//  answers queries against it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

#include <cstdint>

namespace Physics
{
class Entity;
class Level;
class MeshShape;

class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor
    Server();

    /// open the server
    virtual bool Open();
    /// close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// advance the physics world by one step
    virtual void Trigger();
    /// debug drawing of the current level
    virtual void RenderDebug();

    /// drop the current level and make a level (or none) current
    void SetLevel(Level* level);
    /// the current level, null when none
    Level* GetLevel() const;
    /// a new, unattached mesh shape for a mesh file
    MeshShape* CreateMeshShape(const matrix44& m, int matType, const nString& meshFilename, int meshGroupIndex,
                               int flags);

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

    /// add a physics entity owned by a game entity (its unique id, 0 for none); returns the entity's unique id
    int RegisterEntity(Entity* entity, uint32_t ownerUniqueId);
    /// remove a physics entity from the registry
    void UnregisterEntity(Entity* entity);
    /// the registered physics entity of a unique id, null for 0 or an unknown id
    Entity* FindEntityByUniqueId(int uniqueId) const;
    /// the unique id of the game entity owning a registered physics entity, 0 for none
    uint32_t GetOwnerUniqueId(const Entity* entity) const;

    /// the contacts of the last query
    const Util::Array<ContactPoint>& GetContactPoints() const;
    /// the contact nearest to the start along a ray (start, vector), null when none
    const ContactPoint* GetClosestContactAlongRay(const vector3& start, const vector3& vec, const FilterSet& filterSet);
    /// the contact nearest to the camera along the mouse ray, null when none
    const ContactPoint* GetClosestContactUnderMouse(const vector2& mousePos, float length, const FilterSet& filterSet);
    /// append the physics entities touching a sphere; returns their number
    int GetEntitiesInSphere(const vector3& pos, float radius, const FilterSet& filterSet, Util::Array<Ptr<Entity>>& result);
    /// append the physics entities touching a box of the size scale placed by a transform; returns their number
    int GetEntitiesInBox(const vector3& scale, const matrix44& m, const FilterSet& filterSet, Util::Array<Ptr<Entity>>& result);

    /// script a contact that the queries find, on a shape of a collide category (headless runs)
    void AddScriptedContact(const ContactPoint& contact, uint32_t category);
    /// forget the scripted contacts
    void ClearScriptedContacts();
    /// the number of mouse-ray queries so far (headless runs)
    int GetNumMouseQueries() const;

protected:
    /// destructor
    virtual ~Server();

private:
    /// a registered physics entity
    struct Registration
    {
        Entity* entity;
        int uniqueId;
        uint32_t ownerUniqueId;
    };
    /// a contact that stands in for a shape of the level
    struct ScriptedContact
    {
        ContactPoint contact;
        uint32_t category;
    };

    /// the scripted contacts that pass the filter and the test, into contactPoints
    template<class TEST> void CollectContacts(const FilterSet& filterSet, TEST test);
    /// append the entities of contactPoints, each once; returns their number
    int AppendContactEntities(Util::Array<Ptr<Entity>>& result) const;

    bool isOpen;
    double time;
    Ptr<Level> curLevel;
    Util::Dictionary<int, Registration> entityRegistry;
    int uniqueIdCounter;
    int numMouseQueries;
    Util::Array<ContactPoint> contactPoints;
    Util::Array<ScriptedContact> scriptedContacts;
};
} // namespace Physics

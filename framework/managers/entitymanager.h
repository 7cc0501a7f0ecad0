#pragma once
//------------------------------------------------------------------------------
//  Managers::EntityManager
//
//  The registry of the entities of the running game. Every entity in the game
//  is attached here, found here by unique id or attribute value, and leaves
//  the game through here. Because entities are attached, removed and
//  converted from inside the per-frame hooks of other entities, the manager
//  never changes its collections while it walks them: such requests wait in
//  a queue of delayed jobs, one per entity, and are carried out at fixed
//  points of the frame.
//
//  Each frame the manager triggers the live entities near the camera focus,
//  calls the per-frame hooks of the triggered ones around the physics step
//  and spreads the heartbeats of the scheduled entities over two seconds.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/entity.h"
#include "game/entityplaces.h"
#include "game/manager.h"
#include "managers/triggeredcalls.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"
#include "util/scheduler.h"

namespace Managers
{
class EntityManager : public Game::Manager
{
    FrameworkDeclareClass(EntityManager);
    DeclareSingleton(EntityManager);

public:
    /// constructor
    EntityManager();

    /// set the heartbeat line start to the game time
    void OnStart() override;
    /// run the jobs, update the activity, call the hooks of the triggered entities
    void OnFrame() override;
    /// OnRenderDebug of the live entities
    void OnRenderDebug() override;

    /// activate an entity and attach it; loaded and started when the game runs
    void AttachEntity(Game::Entity* entity);
    /// notify the entity and queue putting it to sleep
    void RemoveEntity(Game::Entity* entity);
    /// queue deactivating the entity and deleting its instance row
    void DeleteEntity(Game::Entity* entity);
    /// move an entity into the live pool, queued while the lists are walked
    Game::Entity* ConvertToLive(Game::Entity* origEntity);
    /// move an entity into the sleeping pool, queued while the lists are walked
    Game::Entity* ConvertToSleeping(Game::Entity* origEntity);
    /// OnStart of every attached entity
    void StartEntities();
    /// deactivate and detach every entity; instance rows are kept
    void RemoveAllEntities();

    /// the attached entities in attach order; a slot may be null during a frame
    const Util::Array<Ptr<Game::Entity>>& GetEntities() const;
    /// true when an entity is attached
    bool HasActiveEntities() const;
    /// true when the unique id is registered (and live when liveOnly)
    bool ExistsEntityByUniqueId(uint32_t uniqueId, bool liveOnly = true) const;
    /// the entity of the unique id (null when not live and liveOnly), or null
    Game::Entity* GetEntityByUniqueId(uint32_t uniqueId, bool liveOnly = true) const;
    /// the entities whose attribute has the value; without liveOnly sleeping ones are loaded
    Util::Array<Ptr<Game::Entity>> GetEntitiesByAttr(const Attr::Attribute& attr, bool liveOnly = true, bool firstOnly = false);
    /// the entities matching every attribute
    Util::Array<Ptr<Game::Entity>> GetEntitiesByAttrs(const Util::Array<Attr::Attribute>& attrs, bool liveOnly = true, bool firstOnly = false);
    /// the first entity whose attribute has the value, or null; fatal when none and failIfNotExists
    Game::Entity* GetEntityByAttr(const Attr::Attribute& attr, bool liveOnly = true, bool failIfNotExists = true);
    /// the first entity matching every attribute, or null; fatal when none and failIfNotExists
    Game::Entity* GetEntityByAttrs(const Util::Array<Attr::Attribute>& attrs, bool liveOnly = true, bool failIfNotExists = true);
    /// true when a live entity of a loaded row has the attribute value
    bool ExistsEntityByAttr(const Attr::Attribute& attr);
    /// the entity of the Name; fatal when none
    Game::Entity* GetEntityByName(const nString& name, bool liveOnly = true);
    /// true when a live entity has the Name
    bool ExistsEntityByName(const nString& name);
    /// true when a queued job refers to the entity
    bool HasDelayedJob(Game::Entity* entity) const;
    /// category, Name, Id, _ID and _Level of an entity as text
    nString DumpEntity(Game::Entity* entity) const;

    /// trigger the live entities near the focus, untrigger the others
    void UpdateActivity();
    /// erase the slots emptied during the frame
    void CompactEntities();
    /// measure activity from the camera focus entity's current position from now on
    void FreezeActivityCenter();
    /// measure activity from the camera focus entity again
    void UnfreezeActivityCenter();
    /// set the distance within which entities are triggered (plus their trigger radius)
    void SetActivityDistance(float d);
    /// the activity distance
    float GetActivityDistance() const;

    /// the triggered entities; a slot may be null while the activity update moves entities
    const Util::Array<Ptr<Game::Entity>>& GetTriggeredEntities() const;
    /// the untriggered entities with frame callbacks; a slot may be null while the activity update moves entities
    const Util::Array<Ptr<Game::Entity>>& GetUntriggeredEntities() const;
    /// the heartbeat scheduler
    Util::Scheduler& GetHeartbeatScheduler();

protected:
    /// destructor; every entity must be gone
    virtual ~EntityManager();

private:
    /// kinds of delayed jobs; a higher kind replaces a lower one
    enum DelayedJobKind
    {
        RemoveJob = 1,
        DeleteJob = 2,
        ConvertToLiveJob = 3,
        ConvertToSleepingJob = 4,
    };
    /// a queued request on an entity
    struct DelayedJob
    {
        int32_t kind;
        Ptr<Game::Entity> entity;
    };

    /// queue a job or raise the entity's queued job to the kind
    void AddDelayedJob(int32_t kind, Game::Entity* entity);
    /// carry out the queued jobs, including those they queue
    void HandleDelayedJobs();
    /// carry out one job
    void HandleDelayedJob(int32_t kind, Game::Entity* entity);
    /// deactivate, detach and delete the instance row
    void DeleteEntityNow(Game::Entity* entity);
    /// deactivate and detach
    void RemoveEntityNow(Game::Entity* entity);
    /// erase the queued jobs of an entity
    void RemoveDelayedJobs(Game::Entity* entity);
    /// take an entity out of the activity lists and the scheduler
    void ForgetEntity(Game::Entity* entity);
    /// what the activity tests of one update measure from
    struct ActivityCenter
    {
        vector3 position;
        const Game::Entity* cameraFocus;
        const Game::Entity* inputFocus;
    };
    /// true when an entity of the triggered (or untriggered) list, at its place, belongs to the triggered ones
    bool QualifiesForActivity(const Game::Entity* entity, const Game::EntityPlaces::Place& place,
                              const ActivityCenter& center, bool triggered) const;
    /// move the entities of one activity list that fail (or pass) the test to the other list,
    /// both in walk order, with their hooks; true when one moved
    bool MoveEntities(Util::Array<Ptr<Game::Entity>>& from, Util::Array<IndexT>& fromPlaces,
                      Util::Array<Ptr<Game::Entity>>& to, Util::Array<IndexT>& toPlaces,
                      const ActivityCenter& center, bool triggered);
    /// call a hook of every triggered entity that is active
    void CallTriggeredEntities(void (Game::Entity::*hook)(), Game::Entity::CallbackType list);

    bool useFixedActivityCenter;
    vector3 fixedActivityCenter;
    bool activeEntitiesLocked;
    /// a removal emptied slots of the entity array and the registry since the last compaction
    bool hasEmptySlots;
    float activityDistance;
    Util::Dictionary<uint32_t, Ptr<Game::Entity>> entityRegistry;
    Util::Array<Ptr<Game::Entity>> activeEntities;
    Util::Array<DelayedJob> delayedJobs;
    Util::Array<Ptr<Game::Entity>> triggeredEntities;
    Util::Array<Ptr<Game::Entity>> untriggeredEntities;
    /// the place slots of the triggered and the untriggered entities, index by index
    Util::Array<IndexT> triggeredPlaces;
    Util::Array<IndexT> untriggeredPlaces;
    TriggeredCalls triggeredCalls;
    Ptr<Util::Scheduler> heartbeatScheduler;
};

//------------------------------------------------------------------------------
inline const Util::Array<Ptr<Game::Entity>>&
EntityManager::GetEntities() const
{
    return this->activeEntities;
}

inline bool
EntityManager::HasActiveEntities() const
{
    return !this->activeEntities.IsEmpty();
}

inline void
EntityManager::SetActivityDistance(float d)
{
    this->activityDistance = d;
}

inline float
EntityManager::GetActivityDistance() const
{
    return this->activityDistance;
}

inline const Util::Array<Ptr<Game::Entity>>&
EntityManager::GetTriggeredEntities() const
{
    return this->triggeredEntities;
}

inline const Util::Array<Ptr<Game::Entity>>&
EntityManager::GetUntriggeredEntities() const
{
    return this->untriggeredEntities;
}

inline Util::Scheduler&
EntityManager::GetHeartbeatScheduler()
{
    return *this->heartbeatScheduler;
}
} // namespace Managers

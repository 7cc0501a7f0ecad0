//------------------------------------------------------------------------------
//  managers/entitymanager.cc
//------------------------------------------------------------------------------
#include "managers/entitymanager.h"

#include "attr/attrid.h"
#include "db2/valuetable.h"
#include "game/gametimesource.h"
#include "game/server.h"
#include "managers/categorymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "managers/truncate.h"
#include "message/entitymessages.h"
#include "physics/server.h"

#include <utility>

namespace Managers
{
// Holds the attached entities and drives them through each frame. AttachEntity puts an entity in
// the active list, in the registry by unique id and, if it has such callbacks, in the untriggered
// list and the heartbeat scheduler. OnFrame locks the active list, moves entities between the
// triggered and untriggered lists, calls the hooks around the physics step, then unlocks. Requests
// to remove or delete, and conversions made under the lock, wait in delayedJobs, which
// HandleDelayedJobs works off while the list is unlocked. Removal leaves empty slots that
// CompactEntities closes at the end of the frame.
FrameworkImplementClass(Managers::EntityManager, Game::Manager);
ImplementSingleton(Managers::EntityManager);

namespace
{
/// the value of the entity's attribute as text, "<NotFound>" when it has none
nString
AttrText(const Game::Entity* entity, const char* name)
{
    Attr::AttrId id(name);
    if (entity->HasAttr(id))
    {
        return entity->GetAttr(id).ValueAsString();
    }
    return nString("<NotFound>");
}

/// the instance row the entity is bound to, an empty entry when it has none
CategoryManager::Entry
InstanceEntry(const Game::Entity* entity)
{
    // The type test guards the static_cast below: an attribute table that is not a ValueTable has
    // no instance row to name. DeleteEntityNow tests the entry with IsValid and then leaves the
    // database rows alone.
    Attr::AttributeTable* table = entity->GetAttrTable();
    if (nullptr == table || !table->IsA(Db2::ValueTable::RTTI))
    {
        return CategoryManager::Entry();
    }
    return CategoryManager::Entry(entity->GetCategory(), static_cast<Db2::ValueTable*>(table),
                                  entity->GetAttrTableRowIndex());
}

/// a sleeping entity for an instance row, attached to the manager
Game::Entity*
CreateSleepingEntity(EntityManager* manager, const CategoryManager::Entry& entry)
{
    Ptr<Game::Entity> entity = FactoryManager::Instance()->CreateEntityByCategory(entry.GetCategory(),
        entry.GetValues(), entry.GetRowIndex(), Game::Entity::SleepingPool);
    // Attaching stores a reference in activeEntities. That reference keeps the entity alive after
    // the local Ptr is gone, so a raw pointer can be returned.
    manager->AttachEntity(entity);
    return entity.GetRaw();
}

/// the places the activity update asks the processor for ahead of reaching them
const IndexT PlacePrefetchDistance = 32;
/// ask for the place that a walk over the slots reaches later
void
PrefetchPlace(const Game::EntityPlaces& places, const Util::Array<IndexT>& slots, IndexT index)
{
    // Near the end of a walk the index runs past the last slot; such a request is dropped.
    if (index < slots.Size())
    {
        places.Prefetch(slots[index]);
    }
}

/// the current time of the game time source
double
GameTime()
{
    return Game::GameTimeSource::Instance()->GetTime();
}
} // namespace

EntityManager::EntityManager() :
    useFixedActivityCenter(false),
    fixedActivityCenter(0.0f, 0.0f, 0.0f),
    activeEntitiesLocked(false),
    hasEmptySlots(false),
    activityDistance(100.0f),
    heartbeatScheduler(Util::Scheduler::Create())
{
    ConstructSingleton;
}

EntityManager::~EntityManager()
{
    // The lists must be empty by now, null slots included. RemoveAllEntities empties all three, so
    // it has to run before the manager is destroyed if any entity is still attached.
    n_assert(0 == this->activeEntities.Size());
    n_assert(0 == this->entityRegistry.Size());
    n_assert(0 == this->delayedJobs.Size());
    DestructSingleton;
}

//------------------------------------------------------------------------------
//  Attaching, removing, deleting, converting
//------------------------------------------------------------------------------
void
EntityManager::AttachEntity(Game::Entity* entity)
{
    // Activation comes before the entity is listed, and the entity must not be active yet, which
    // also keeps it from being listed twice.
    n_assert_text(0 != entity, "entity.isvalid()");
    n_assert(!entity->IsActive());
    entity->OnActivate();
    this->activeEntities.Append(entity);
    this->entityRegistry.Add(entity->GetUniqueId(), entity);
    // A new entity starts out untriggered, even next to the camera; the next UpdateActivity moves
    // it over and calls OnGainActivity if it qualifies. The place slot is stored at the same index
    // as the entity, and every change to one array has to be made to the other.
    if (entity->HasFrameCallbacks())
    {
        this->untriggeredEntities.Append(entity);
        this->untriggeredPlaces.Append(entity->GetPlaceSlot());
    }
    if (entity->HasCallbacks(Game::Entity::CallbackType::Heartbeat))
    {
        this->heartbeatScheduler->Add(entity);
    }
    // Entities attached before the server has started get their OnStart from StartEntities
    // instead.
    if (Game::Server::HasInstance() && Game::Server::Instance()->IsStarted())
    {
        entity->OnLoad();
        entity->OnStart();
    }
}

void
EntityManager::RemoveEntity(Game::Entity* entity)
{
    n_assert_text(0 != entity, "entity.isvalid()");
    n_assert(entity->IsActive());
    // The message goes out at once, while the removal itself waits for HandleDelayedJobs even when
    // the active list is not locked.
    Ptr<Message::NotifyEntityOnRemove> msg = Message::NotifyEntityOnRemove::Create();
    entity->GetDispatcher()->HandleMessage(msg);
    this->AddDelayedJob(RemoveJob, entity);
}

void
EntityManager::DeleteEntity(Game::Entity* entity)
{
    n_assert_text(0 != entity, "entity.isvalid()");
    n_assert(entity->IsActive());
    // The log text is taken now, while the entity is still attached. NotifyEntityOnDelete is not
    // sent here but by DeleteEntityNow when the job runs.
    n_printf("Entity '%s' queued to delete\n", AttrText(entity, "Guid").Get());
    n_printf("%s", this->DumpEntity(entity).Get());
    this->AddDelayedJob(DeleteJob, entity);
}

// Returns the entity passed in, not a new one. Under the lock the conversion is only queued, so
// the caller may still see the old pool on return. HandleDelayedJob calls this again once the lock
// is off, and then the conversion happens directly.
Game::Entity*
EntityManager::ConvertToLive(Game::Entity* origEntity)
{
    n_assert(0 != origEntity);
    if (Game::Entity::LivePool != origEntity->GetEntityPool())
    {
        if (this->activeEntitiesLocked)
        {
            this->AddDelayedJob(ConvertToLiveJob, origEntity);
        }
        else
        {
            origEntity->ConvertToLive();
        }
    }
    return origEntity;
}

Game::Entity*
EntityManager::ConvertToSleeping(Game::Entity* origEntity)
{
    n_assert(0 != origEntity);
    if (Game::Entity::SleepingPool != origEntity->GetEntityPool())
    {
        if (this->activeEntitiesLocked)
        {
            this->AddDelayedJob(ConvertToSleepingJob, origEntity);
        }
        else
        {
            origEntity->ConvertToSleeping();
        }
    }
    return origEntity;
}

void
EntityManager::DeleteEntityNow(Game::Entity* entity)
{
    n_assert_text(0 != entity, "entity.isvalid()");
    n_assert(entity->IsActive());
    n_assert(!this->activeEntitiesLocked);
    // Holds the entity until the end of the method: RemoveEntityNow drops the manager's
    // references, but the pointer is still needed for RemoveDelayedJobs.
    Ptr<Game::Entity> keep = entity;
    n_printf("Entity '%s' deleted\n", AttrText(entity, "Guid").Get());
    Ptr<Message::NotifyEntityOnDelete> msg = Message::NotifyEntityOnDelete::Create();
    entity->GetDispatcher()->HandleMessage(msg);
    // The row is looked up before the removal and deleted after it, so OnDeactivate still runs
    // while the instance row exists.
    CategoryManager::Entry entry = InstanceEntry(entity);
    this->RemoveEntityNow(entity);
    if (entry.IsValid())
    {
        CategoryManager::Instance()->DeleteInstance(entry);
    }
    // Comes last so that jobs queued for this entity by the message handlers or by OnDeactivate
    // are dropped too.
    this->RemoveDelayedJobs(entity);
}

void
EntityManager::RemoveEntityNow(Game::Entity* entity)
{
    n_assert_text(0 != entity, "entity.isvalid()");
    n_assert(entity->IsActive());
    n_assert(!this->activeEntitiesLocked);
    // The slot in activeEntities may hold the last reference; without this one the entity could be
    // gone before its id is read and ForgetEntity runs.
    Ptr<Game::Entity> keep = entity;
    entity->OnDeactivate();
    IndexT entityIndex = this->activeEntities.FindIndex(entity);
    n_assert(InvalidIndex != entityIndex);
    // The slot is emptied rather than erased, so the indices of the other entities stay as they
    // are for a loop that is walking the array, such as StartEntities. Readers of activeEntities
    // therefore have to expect null. hasEmptySlots tells CompactEntities that there is something
    // to close, in the array and in the registry.
    this->activeEntities[entityIndex] = nullptr;
    this->entityRegistry[entity->GetUniqueId()] = nullptr;
    this->hasEmptySlots = true;
    n_assert_text(InvalidIndex == this->activeEntities.FindIndex(keep), "InvalidIndex == this->activeEntities.FindIndex(entity)");
    this->ForgetEntity(entity);
}

// Takes the entity out of the frame lists and the scheduler. An entity without frame callbacks is
// in neither list, so a failed search is normal. Erasing shifts the later entries, which is why
// the place array is erased at the same index.
void
EntityManager::ForgetEntity(Game::Entity* entity)
{
    IndexT index = this->triggeredEntities.FindIndex(entity);
    if (InvalidIndex != index)
    {
        this->triggeredEntities.EraseIndex(index);
        this->triggeredPlaces.EraseIndex(index);
        // The call lists are built from triggeredEntities, so they no longer match once an entry
        // is gone. The untriggered list has no call lists to refresh.
        this->triggeredCalls.Invalidate();
    }
    index = this->untriggeredEntities.FindIndex(entity);
    if (InvalidIndex != index)
    {
        this->untriggeredEntities.EraseIndex(index);
        this->untriggeredPlaces.EraseIndex(index);
    }
    this->heartbeatScheduler->Remove(entity);
}

//------------------------------------------------------------------------------
//  Delayed jobs
//------------------------------------------------------------------------------
void
EntityManager::AddDelayedJob(int32_t kind, Game::Entity* entity)
{
    // Keeps at most one job per entity. A second request does not queue another: the job keeps its
    // place in the queue and takes the numerically larger of the two kinds. The numeric order of
    // the job kinds is therefore their priority, and reordering them changes which request wins.
    for (IndexT i = 0; i < this->delayedJobs.Size(); i++)
    {
        DelayedJob& job = this->delayedJobs[i];
        if (job.entity.GetRaw() == entity)
        {
            if (kind > job.kind)
            {
                job.kind = kind;
            }
            return;
        }
    }
    this->delayedJobs.Append(DelayedJob{kind, entity});
}

bool
EntityManager::HasDelayedJob(Game::Entity* entity) const
{
    for (IndexT i = 0; i < this->delayedJobs.Size(); i++)
    {
        if (this->delayedJobs[i].entity.GetRaw() == entity)
        {
            return true;
        }
    }
    return false;
}

void
EntityManager::RemoveDelayedJobs(Game::Entity* entity)
{
    // The index advances only when nothing was erased, because erasing moves the next job into the
    // current position.
    IndexT i = 0;
    while (i < this->delayedJobs.Size())
    {
        if (this->delayedJobs[i].entity.GetRaw() == entity)
        {
            this->delayedJobs.EraseIndex(i);
        }
        else
        {
            i++;
        }
    }
}

void
EntityManager::HandleDelayedJobs()
{
    // Runs until the queue is empty, including jobs that are added while others are handled. With
    // the lock on, a conversion job would queue itself again and the loop would not end.
    n_assert(!this->activeEntitiesLocked);
    while (!this->delayedJobs.IsEmpty())
    {
        // The job is copied and taken off the queue first, since handling it may append to or
        // erase from delayedJobs.
        DelayedJob job = this->delayedJobs.Front();
        this->delayedJobs.EraseIndex(0);
        this->HandleDelayedJob(job.kind, job.entity);
    }
}

void
EntityManager::HandleDelayedJob(int32_t kind, Game::Entity* entity)
{
    switch (kind)
    {
        case RemoveJob:
            // A remove job turns a live entity into a sleeping one and does not delete its
            // instance row. For an entity that is not live it only writes a log line.
            if (Game::Entity::LivePool == entity->GetEntityPool())
            {
                entity->ConvertToSleeping();
            }
            else
            {
                nString text("trying to remove entity which is alredy sleeping: ");
                text.Append(AttrText(entity, "Name"));
                text.Append(" ");
                text.Append(entity->GetCategory());
                text.Append(" ");
                text.Append(AttrText(entity, "Id"));
                text.Append(" [skipped]");
                n_printf("%s", text.Get());
            }
            break;
        case DeleteJob:
            // A job handled earlier may already have deactivated the entity, and DeleteEntityNow
            // asserts that it is active.
            if (entity->IsActive())
            {
                this->DeleteEntityNow(entity);
            }
            break;
        case ConvertToLiveJob:
            n_assert(!this->activeEntitiesLocked);
            this->ConvertToLive(entity);
            break;
        case ConvertToSleepingJob:
            n_assert(!this->activeEntitiesLocked);
            this->ConvertToSleeping(entity);
            break;
    }
}

//------------------------------------------------------------------------------
//  Starting and removing all
//------------------------------------------------------------------------------
void
EntityManager::StartEntities()
{
    // Jobs are handled before the walk so that entities already due for deletion are not started,
    // and again after it for requests made by OnStart. The active list is not locked here, so a
    // slot can become empty during the walk, hence the test for validity.
    this->HandleDelayedJobs();
    for (IndexT i = 0; i < this->activeEntities.Size(); i++)
    {
        if (this->activeEntities[i].isvalid())
        {
            this->activeEntities[i]->OnStart();
        }
    }
    this->HandleDelayedJobs();
}

void
EntityManager::RemoveAllEntities()
{
    // Pending deletions are carried out first, because they also delete instance rows, while the
    // loop below only deactivates entities and leaves their rows in place.
    this->HandleDelayedJobs();
    this->triggeredEntities.Clear();
    this->triggeredPlaces.Clear();
    this->triggeredCalls.Invalidate();
    this->untriggeredEntities.Clear();
    this->untriggeredPlaces.Clear();
    // every scheduled entity is attached: one clear instead of a removal each
    this->heartbeatScheduler->Clear();
    for (IndexT i = 0; i < this->activeEntities.Size(); i++)
    {
        // A counted copy, so the entity outlives the clearing of its slot two lines before the end
        // of this block.
        Ptr<Game::Entity> entityPtr = this->activeEntities[i];
        if (entityPtr.isvalid())
        {
            n_assert(entityPtr->IsActive());
            entityPtr->OnDeactivate();
            this->entityRegistry[entityPtr->GetUniqueId()] = nullptr;
            this->activeEntities[i] = nullptr;
        }
    }
    this->entityRegistry.Clear();
    this->activeEntities.Clear();
    this->hasEmptySlots = false;
    // OnDeactivate may have queued new jobs. Delete jobs for entities that are no longer active
    // are skipped by HandleDelayedJob.
    this->HandleDelayedJobs();
    n_assert(0 == this->delayedJobs.Size());
    this->delayedJobs.Clear();
}

void
EntityManager::OnStart()
{
    Game::Manager::OnStart();
    // Sets the scheduler's line to start at the current game time, the same clock that OnFrame
    // later passes to Rewind and GetNext.
    this->heartbeatScheduler->SetLineStart(GameTime());
}

//------------------------------------------------------------------------------
//  Queries
//------------------------------------------------------------------------------
bool
EntityManager::ExistsEntityByUniqueId(uint32_t uniqueId, bool liveOnly) const
{
    IndexT index = this->entityRegistry.FindIndex(uniqueId);
    if (InvalidIndex == index)
    {
        return false;
    }
    if (!liveOnly)
    {
        return true;
    }
    // The entry may hold null between RemoveEntityNow and CompactEntities, so the reference is
    // tested before the pool is read.
    const Ptr<Game::Entity>& entity = this->entityRegistry.ValueAtIndex(index);
    return entity.isvalid() && Game::Entity::LivePool == entity->GetEntityPool();
}

Game::Entity*
EntityManager::GetEntityByUniqueId(uint32_t uniqueId, bool liveOnly) const
{
    IndexT index = this->entityRegistry.FindIndex(uniqueId);
    if (InvalidIndex == index)
    {
        return nullptr;
    }
    // May be null for an entity that was removed but not yet compacted; the live test below has to
    // check for that first.
    Game::Entity* entity = this->entityRegistry.ValueAtIndex(index).GetRaw();
    if (liveOnly && (nullptr == entity || Game::Entity::LivePool != entity->GetEntityPool()))
    {
        return nullptr;
    }
    return entity;
}

Util::Array<Ptr<Game::Entity>>
EntityManager::GetEntitiesByAttr(const Attr::Attribute& attr, bool liveOnly, bool firstOnly)
{
    CategoryManager* categoryManager = CategoryManager::Instance();
    // The search runs over database rows, and firstOnly limits the rows, not the entities. The
    // filters below can therefore leave the result empty although a later row would have matched.
    Util::Array<CategoryManager::Entry> entries = categoryManager->GetInstancesByAttr(attr, liveOnly, firstOnly);
    Util::Array<Ptr<Game::Entity>> result;
    for (IndexT i = 0; i < entries.Size(); i++)
    {
        Game::Entity* entity = categoryManager->GetInstanceEntity(entries[i]);
        if (liveOnly)
        {
            if (nullptr != entity && entity->IsA(Game::Entity::RTTI) && Game::Entity::LivePool == entity->GetEntityPool())
            {
                result.Append(entity);
            }
        }
        else
        {
            // A search that is not limited to live entities has a side effect: a row without an
            // entity gets a new sleeping one, which is attached to the manager and activated. A
            // wide search can thus add many entities.
            Ptr<Game::Entity> found = nullptr != entity ? entity : CreateSleepingEntity(this, entries[i]);
            n_assert_text(found.isvalid(), "entity.isvalid()");
            if (found->IsActive())
            {
                result.Append(found);
            }
        }
    }
    return result;
}

Util::Array<Ptr<Game::Entity>>
EntityManager::GetEntitiesByAttrs(const Util::Array<Attr::Attribute>& attrs, bool liveOnly, bool firstOnly)
{
    // Works like GetEntitiesByAttr, with a list of attributes handed to the row search, and also
    // creates sleeping entities when liveOnly is false.
    CategoryManager* categoryManager = CategoryManager::Instance();
    Util::Array<CategoryManager::Entry> entries = categoryManager->GetInstancesByAttrs(attrs, liveOnly, firstOnly);
    Util::Array<Ptr<Game::Entity>> result;
    for (IndexT i = 0; i < entries.Size(); i++)
    {
        Game::Entity* entity = categoryManager->GetInstanceEntity(entries[i]);
        if (liveOnly)
        {
            // the row of a deleted entity has none
            if ((nullptr != entity) && entity->IsA(Game::Entity::RTTI) && (Game::Entity::LivePool == entity->GetEntityPool()))
            {
                result.Append(entity);
            }
        }
        else
        {
            Ptr<Game::Entity> found = nullptr != entity ? entity : CreateSleepingEntity(this, entries[i]);
            n_assert_text(found.isvalid(), "0 != entity");
            if (found->IsActive())
            {
                result.Append(found);
            }
        }
    }
    return result;
}

bool
EntityManager::ExistsEntityByAttr(const Attr::Attribute& attr)
{
    CategoryManager* categoryManager = CategoryManager::Instance();
    // Asks for every row, since the first one may belong to a deleted or sleeping entity while a
    // later one is live. No entity is created here, unlike in a search that includes sleeping
    // ones.
    Util::Array<CategoryManager::Entry> entries = categoryManager->GetInstancesByAttr(attr, true, false);
    for (IndexT i = 0; i < entries.Size(); i++)
    {
        Game::Entity* entity = categoryManager->GetInstanceEntity(entries[i]);
        if (nullptr != entity)
        {
            n_assert(entity->IsA(Game::Entity::RTTI));
            if (Game::Entity::LivePool == entity->GetEntityPool())
            {
                return true;
            }
        }
    }
    return false;
}

Game::Entity*
EntityManager::GetEntityByAttr(const Attr::Attribute& attr, bool liveOnly, bool failIfNotExists)
{
    // rows of deleted entities may come before the live one: then a live search takes every row
    Util::Array<Ptr<Game::Entity>> entities = this->GetEntitiesByAttr(attr, liveOnly, true);
    // For example, two rows match, the first without an entity and the second with a live one. The
    // search with firstOnly sees the first row alone and returns nothing; this one sees both and
    // returns the second.
    if (entities.IsEmpty() && liveOnly)
    {
        entities = this->GetEntitiesByAttr(attr, liveOnly, false);
    }
    if (entities.IsEmpty())
    {
        if (failIfNotExists)
        {
            // Searches again without the live limit just to pick the message that fits: the entity
            // exists but is asleep, or there is none.
            if (liveOnly && !this->GetEntitiesByAttr(attr, false, true).IsEmpty())
            {
                n_error("GetEntityByAttr failed, entity exist but was not loaded (attr: %s=%s, liveOnly: %s)!",
                    attr.GetAttrId().GetName().Get(), attr.ValueAsString().Get(), liveOnly ? "yes" : "no");
            }
            n_error("GetEntityByAttr failed, no entity found (attr: %s=%s)!", attr.GetAttrId().GetName().Get(),
                attr.ValueAsString().Get());
        }
        return nullptr;
    }
    // The array's reference ends with this method; the pointer stays usable because the manager's
    // active list still refers to the entity.
    return entities[0].GetRaw();
}

Game::Entity*
EntityManager::GetEntityByAttrs(const Util::Array<Attr::Attribute>& attrs, bool liveOnly, bool failIfNotExists)
{
    n_assert(attrs.Size() > 0);
    Util::Array<Ptr<Game::Entity>> entities = this->GetEntitiesByAttrs(attrs, liveOnly, true);
    // The same second pass as in GetEntityByAttr: a live search that found nothing in the first
    // row tries all of them.
    if (entities.IsEmpty() && liveOnly)
    {
        entities = this->GetEntitiesByAttrs(attrs, liveOnly, false);
    }
    if (entities.IsEmpty())
    {
        if (failIfNotExists)
        {
            nString text;
            text.Format("GetEntityByAttrs failed (liveOnly=%s):\n", liveOnly ? "yes" : "no");
            for (IndexT i = 0; i < attrs.Size(); i++)
            {
                nString line;
                line.Format("attr: %s=%s\n", attrs[i].GetAttrId().GetName().Get(), attrs[i].ValueAsString().Get());
                text.Append(line);
            }
            // The collected text goes in as an argument, not as the format, so a percent sign in
            // an attribute value is printed as it is.
            n_error("%s", text.Get());
        }
        return nullptr;
    }
    return entities[0].GetRaw();
}

Game::Entity*
EntityManager::GetEntityByName(const nString& name, bool liveOnly)
{
    // Static, so the attribute id is built from its name once, on the first call. A name that is
    // not found ends in n_error, because failIfNotExists is passed as true; ExistsEntityByName can
    // be asked beforehand.
    static const Attr::AttrId nameId("Name");
    return this->GetEntityByAttr(Attr::Attribute(nameId, name), liveOnly, true);
}

bool
EntityManager::ExistsEntityByName(const nString& name)
{
    static const Attr::AttrId nameId("Name");
    return this->ExistsEntityByAttr(Attr::Attribute(nameId, name));
}

nString
EntityManager::DumpEntity(Game::Entity* entity) const
{
    n_assert(0 != entity);
    nString text;
    // The temporary strings from AttrText live until the end of this statement, so their Get
    // pointers are valid for the whole Format call.
    text.Format("\tCategory:%s\n\tName:%s\n\tId:%s\n\t_ID:%s\n\tLevel:%s\n", entity->GetCategory().Get(),
        AttrText(entity, "Name").Get(), AttrText(entity, "Id").Get(), AttrText(entity, "_ID").Get(),
        AttrText(entity, "_Level").Get());
    return text;
}

//------------------------------------------------------------------------------
//  Frame
//------------------------------------------------------------------------------
void
EntityManager::OnFrame()
{
    // Jobs left from outside the frame are handled before the lock goes on. From then on
    // conversions are queued, and removals and deletions wait as they do everywhere, so no hook
    // takes an entity out of the lists being walked.
    n_assert(!this->activeEntitiesLocked);
    this->HandleDelayedJobs();
    this->activeEntitiesLocked = true;
    this->UpdateActivity();
    this->CallTriggeredEntities(&Game::Entity::OnBeginFrame, Game::Entity::CallbackType::BeginFrame);
    this->heartbeatScheduler->SetPeriod(2.0);
    // The time is read once, so the whole heartbeat loop is measured against the same moment even
    // if the callbacks take long.
    double time = GameTime();
    this->heartbeatScheduler->Rewind(time);
    while (this->heartbeatScheduler->HasElementsInLine(time))
    {
        this->heartbeatScheduler->GetNext(time)->OnHeartbeat();
    }
    this->CallTriggeredEntities(&Game::Entity::OnMoveBefore, Game::Entity::CallbackType::MoveBefore);
    // Physics steps between the two move hooks: OnMoveBefore can still influence the step, and
    // OnMoveAfter sees its outcome.
    Physics::Server::Instance()->Trigger();
    this->CallTriggeredEntities(&Game::Entity::OnMoveAfter, Game::Entity::CallbackType::MoveAfter);
    this->CallTriggeredEntities(&Game::Entity::OnRender, Game::Entity::CallbackType::Render);
    n_assert(this->activeEntitiesLocked);
    this->activeEntitiesLocked = false;
    // Needs the lock off, and comes before CompactEntities so that slots emptied by these jobs are
    // closed in the same frame.
    this->HandleDelayedJobs();
    this->CompactEntities();
}

void
EntityManager::CallTriggeredEntities(void (Game::Entity::*hook)(), Game::Entity::CallbackType list)
{
    // the size is read before every step of the entities the call lists leave over
    for (IndexT i = this->triggeredCalls.Call(this->triggeredEntities, list); i < this->triggeredEntities.Size(); i++)
    {
        Game::Entity* entity = this->triggeredEntities[i].GetRaw();
        // An entity can be deactivated while it is still in the list; its hook is then skipped.
        if (entity->IsActive())
        {
            (entity->*hook)();
        }
    }
}

void
EntityManager::OnRenderDebug()
{
    this->activeEntitiesLocked = true;
    // The count is taken once, so entities attached by a callback are not drawn until the next
    // call. Requests queued here stay in delayedJobs, as this method does not handle them.
    SizeT num = this->activeEntities.Size();
    for (IndexT i = 0; i < num; i++)
    {
        Game::Entity* entity = this->activeEntities[i].GetRaw();
        if (nullptr != entity && Game::Entity::LivePool == entity->GetEntityPool())
        {
            entity->OnRenderDebug();
        }
    }
    this->activeEntitiesLocked = false;
}

inline bool
EntityManager::QualifiesForActivity(const Game::Entity* entity, const Game::EntityPlaces::Place& place,
                                    const ActivityCenter& center, bool triggered) const
{
    // Without a camera focus distance plays no part. A triggered entity stays unless it is asleep,
    // while an untriggered one has to be live to get in, so an entity in some other pool stays in
    // the list it is in.
    if (nullptr == center.cameraFocus)
    {
        return triggered ? (Game::Entity::SleepingPool != place.entityPool) : (Game::Entity::LivePool == place.entityPool);
    }
    if (Game::Entity::LivePool != place.entityPool)
    {
        return false;
    }
    // The focused entities qualify at any distance, which matters when the activity center is
    // fixed and the camera focus moves away from it.
    if (entity == center.cameraFocus || entity == center.inputFocus)
    {
        return true;
    }
    float distance = (vector3(place.x, place.y, place.z) - center.position).Length();
    // With an activityDistance of 100 and a triggerRadius of 5, an entity 104 away qualifies and
    // one exactly 105 away does not.
    return distance < this->activityDistance + place.triggerRadius;
}

void
EntityManager::UpdateActivity()
{
    FocusManager* focusManager = FocusManager::Instance();
    ActivityCenter center = {vector3(), focusManager->GetCameraFocusEntity(), focusManager->GetInputFocusEntity()};
    if (nullptr != center.cameraFocus)
    {
        // The fixed center replaces only the position. It has no effect without a camera focus,
        // since QualifiesForActivity then ignores the center.
        center.position =
            this->useFixedActivityCenter ? this->fixedActivityCenter : center.cameraFocus->GetTransform().GetPosition();
    }
    // Both passes have to run, so their results are stored first and not joined in one
    // short-circuit expression. Entities that just lost activity are at the end of the untriggered
    // list and are tested again by the second pass.
    const bool lost = this->MoveEntities(this->triggeredEntities, this->triggeredPlaces, this->untriggeredEntities,
                                         this->untriggeredPlaces, center, true);
    const bool gained = this->MoveEntities(this->untriggeredEntities, this->untriggeredPlaces,
                                           this->triggeredEntities, this->triggeredPlaces, center, false);
    if (lost || gained)
    {
        this->triggeredCalls.Invalidate();
    }
}

bool
EntityManager::MoveEntities(Util::Array<Ptr<Game::Entity>>& from, Util::Array<IndexT>& fromPlaces,
                            Util::Array<Ptr<Game::Entity>>& to, Util::Array<IndexT>& toPlaces,
                            const ActivityCenter& center, bool triggered)
{
    // the tests read the entities' places; only the entities that move are touched
    Game::EntityPlaces& places = Game::EntityPlaces::Table();
    IndexT kept = 0;
    for (IndexT i = 0; i < from.Size(); i++)
    {
        PrefetchPlace(places, fromPlaces, i + PlacePrefetchDistance);
        Game::Entity* entity = from[i].GetRaw();
        const IndexT slot = fromPlaces[i];
        // The flag names the list being walked. Triggered entities stay while they qualify,
        // untriggered ones stay while they do not; the others change lists.
        if (triggered == this->QualifiesForActivity(entity, places[slot], center, triggered))
        {
            // the entities that stay are swapped forward so that no reference count is touched
            if (kept++ != i)
            {
                std::swap(from[kept - 1], from[i]);
                std::swap(fromPlaces[kept - 1], fromPlaces[i]);
            }
            continue;
        }
        // Inactive entities change lists too, but without a callback.
        if (entity->IsActive())
        {
            triggered ? entity->OnLoseActivity() : entity->OnGainActivity();
        }
        // the reference moves with the entity, so its count is not touched
        to.Append(std::move(from[i]));
        toPlaces.Append(slot);
    }
    const bool moved = kept != from.Size();
    Truncate(from, kept);
    Truncate(fromPlaces, kept);
    return moved;
}

void
EntityManager::CompactEntities()
{
    n_assert(!this->activeEntitiesLocked);
    if (!this->hasEmptySlots)
    {
        return;
    }
    this->hasEmptySlots = false;
    IndexT kept = 0;
    for (IndexT i = 0; i < this->activeEntities.Size(); i++)
    {
        // kept grows only for valid slots, because the second test is not reached for an empty
        // one. From A, null, B the first entry stays, B moves to index 1 and the array is cut to
        // two entries.
        if (this->activeEntities[i].isvalid() && kept++ != i)
        {
            this->activeEntities[kept - 1] = std::move(this->activeEntities[i]);
        }
    }
    Truncate(this->activeEntities, kept);
    IndexT i = 0;
    while (i < this->entityRegistry.Size())
    {
        if (this->entityRegistry.ValueAtIndex(i).isvalid())
        {
            i++;
        }
        else
        {
            // The index stays put, since the next entry moves into the erased position.
            this->entityRegistry.EraseAtIndex(i);
        }
    }
}

void
EntityManager::FreezeActivityCenter()
{
    // Copies the position of the camera focus, so it must exist at this moment; later movement of
    // that entity no longer shifts the center.
    Game::Entity* cameraFocus = FocusManager::Instance()->GetCameraFocusEntity();
    n_assert(0 != cameraFocus);
    this->fixedActivityCenter = cameraFocus->GetTransform().GetPosition();
    this->useFixedActivityCenter = true;
}

void
EntityManager::UnfreezeActivityCenter()
{
    this->useFixedActivityCenter = false;
    this->fixedActivityCenter = vector3(0.0f, 0.0f, 0.0f);
}
} // namespace Managers

//------------------------------------------------------------------------------
//  managers/triggeredcalls.cc
//------------------------------------------------------------------------------
#include "managers/triggeredcalls.h"
#include "game/property.h"
#include "managers/truncate.h"

namespace Managers
{
namespace
{
/// the entries a walk asks the processor for ahead of calling them
const IndexT CallPrefetchDistance = 64;
/// the entities the build asks the processor for ahead of reading them
const IndexT EntityPrefetchDistance = 16;
/// the callback lists the entries are kept for: BeginFrame, MoveBefore, MoveAfter, Render
const uint32_t FrameLists = 0xf;

} // namespace

TriggeredCalls::TriggeredCalls() :
    end(0),
    version(0),
    isValid(false)
{
}

void
TriggeredCalls::Invalidate()
{
    this->isValid = false;
}

IndexT
TriggeredCalls::Call(const Util::Array<Ptr<Game::Entity>>& entities, Game::Entity::CallbackType type)
{
    const uint32_t bit = 1u << (uint32_t)type;
    n_assert(0 != (FrameLists & bit));
    if (this->version != Game::Entity::GetCallbackVersion())
    {
        this->Build(entities);
    }
    else if (!this->isValid)
    {
        this->Update(entities);
    }
    const Game::Entity::Hook hook = Game::Entity::GetCallbackHook(type);
    const Entry* calls = this->entries.Begin();
    const IndexT num = this->entries.Size();
    for (IndexT i = 0; i < num; i++)
    {
        if (i + CallPrefetchDistance < num)
        {
            // the object's start and the first fields of the property's own class
            const char* ahead = (const char*)calls[i + CallPrefetchDistance].prop;
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(Game::Property));
        }
        if (0 == (calls[i].lists & bit))
        {
            continue;
        }
        (calls[i].prop->*hook)();
        if (!this->IsCurrent())
        {
            return this->Resume(i, type);
        }
    }
    return this->end;
}

void
TriggeredCalls::Build(const Util::Array<Ptr<Game::Entity>>& entities)
{
    this->entries.Reset();
    this->Walk(entities);
    this->AddFrom(entities, 0);
    this->version = Game::Entity::GetCallbackVersion();
    this->isValid = true;
}

void
TriggeredCalls::Update(const Util::Array<Ptr<Game::Entity>>& entities)
{
    if (this->end < this->walked.Size())
    {
        this->Build(entities);
        return;
    }
    // the entities that stayed keep their order ahead of any that joined: walking the
    // old entities, each one is either the next of the new ones or gone
    Entry* calls = this->entries.Begin();
    const IndexT num = this->entries.Size();
    IndexT kept = 0;
    IndexT old = 0;
    IndexT stayed = 0;
    IndexT place = InvalidIndex;
    for (IndexT i = 0; i < num; i++)
    {
        for (; old <= calls[i].owner; old++)
        {
            const bool stays = (stayed < entities.Size()) && (entities[stayed].GetRaw() == this->walked[old]);
            place = stays ? stayed++ : InvalidIndex;
        }
        if (InvalidIndex != place)
        {
            calls[kept] = calls[i];
            calls[kept++].owner = place;
        }
    }
    for (; old < this->walked.Size(); old++)
    {
        stayed += ((stayed < entities.Size()) && (entities[stayed].GetRaw() == this->walked[old])) ? 1 : 0;
    }
    Truncate(this->entries, kept);
    this->Walk(entities);
    this->AddFrom(entities, stayed);
    this->isValid = true;
}

void
TriggeredCalls::Walk(const Util::Array<Ptr<Game::Entity>>& entities)
{
    this->walked.Reset();
    for (const Ptr<Game::Entity>& entity : entities)
    {
        this->walked.Append(entity.GetRaw());
    }
}

void
TriggeredCalls::AddFrom(const Util::Array<Ptr<Game::Entity>>& entities, IndexT first)
{
    this->end = entities.Size();
    for (IndexT i = first; i < entities.Size(); i++)
    {
        if (i + EntityPrefetchDistance < entities.Size())
        {
            entities[i + EntityPrefetchDistance]->PrefetchCallbacks();
        }
        Game::Entity* entity = entities[i].GetRaw();
        if (!entity->IsActive())
        {
            continue;
        }
        if (Game::Entity::LivePool != entity->GetEntityPool())
        {
            // its hooks fail their assertion: the walk reaches it the entity's way
            this->end = i;
            return;
        }
        const Game::CallbackTable& table = entity->GetCallbackTable();
        for (int e = 0; e < table.GetNumEntries(); e++)
        {
            const uint32_t lists = table.GetEntryLists(e) & FrameLists;
            if (0 != lists)
            {
                this->entries.Append(Entry{table.GetEntryProperty(e), i, lists});
            }
        }
    }
}

IndexT
TriggeredCalls::Resume(IndexT entry, Game::Entity::CallbackType type)
{
    const uint32_t bit = 1u << (uint32_t)type;
    const IndexT owner = this->entries[entry].owner;
    int called = 0;
    for (IndexT i = entry; (i >= 0) && (this->entries[i].owner == owner); i--)
    {
        called += (0 != (this->entries[i].lists & bit)) ? 1 : 0;
    }
    int num = called;
    for (IndexT i = entry + 1; (i < this->entries.Size()) && (this->entries[i].owner == owner); i++)
    {
        num += (0 != (this->entries[i].lists & bit)) ? 1 : 0;
    }
    this->walked[owner]->ResumeCallbacks(type, called, num);
    return owner + 1;
}
} // namespace Managers

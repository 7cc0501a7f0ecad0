//------------------------------------------------------------------------------
//  managers/triggeredcalls.cc
//------------------------------------------------------------------------------
#include "managers/triggeredcalls.h"
#include "game/property.h"

namespace Managers
{
namespace
{
/// the calls a walk asks the processor for ahead of making them
const IndexT CallPrefetchDistance = 64;
/// the entities the build asks the processor for ahead of reading them
const IndexT EntityPrefetchDistance = 16;

/// drop the elements from size on
template<class TYPE> void
Shrink(Util::Array<TYPE>& elements, SizeT size)
{
    while (elements.Size() > size)
    {
        elements.EraseIndex(elements.Size() - 1);
    }
}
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
    n_assert((int)type < NumHooks);
    if (this->version != Game::Entity::GetCallbackVersion())
    {
        this->Build(entities);
    }
    else if (!this->isValid)
    {
        this->Update(entities);
    }
    const HookCalls& calls = this->hooks[(int)type];
    const Game::Entity::Hook hook = Game::Entity::GetCallbackHook(type);
    Game::Property* const* props = calls.props.Begin();
    const IndexT num = calls.props.Size();
    for (IndexT i = 0; i < num; i++)
    {
        if (i + CallPrefetchDistance < num)
        {
            // the object's start and the first fields of the property's own class
            const char* ahead = (const char*)props[i + CallPrefetchDistance];
            __builtin_prefetch(ahead, 0, 2);
            __builtin_prefetch(ahead + sizeof(Game::Property), 0, 2);
        }
        (props[i]->*hook)();
        if (!this->IsCurrent())
        {
            return this->Resume(calls, i, type);
        }
    }
    return this->end;
}

void
TriggeredCalls::Build(const Util::Array<Ptr<Game::Entity>>& entities)
{
    for (HookCalls& calls : this->hooks)
    {
        calls.props.Reset();
        calls.owners.Reset();
    }
    this->walked.Reset();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        this->walked.Append(entities[i].GetRaw());
    }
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
    // the entities that stayed keep their order; any others joined behind them
    this->moves.Reset();
    IndexT stayed = 0;
    for (IndexT i = 0; i < this->walked.Size(); i++)
    {
        const bool stays = (stayed < entities.Size()) && (entities[stayed].GetRaw() == this->walked[i]);
        this->moves.Append(stays ? stayed++ : InvalidIndex);
    }
    for (HookCalls& calls : this->hooks)
    {
        IndexT kept = 0;
        for (IndexT i = 0; i < calls.props.Size(); i++)
        {
            const IndexT owner = this->moves[calls.owners[i]];
            if (InvalidIndex != owner)
            {
                calls.props[kept] = calls.props[i];
                calls.owners[kept++] = owner;
            }
        }
        Shrink(calls.props, kept);
        Shrink(calls.owners, kept);
    }
    this->walked.Reset();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        this->walked.Append(entities[i].GetRaw());
    }
    this->AddFrom(entities, stayed);
    this->isValid = true;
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
        for (int h = 0; h < NumHooks; h++)
        {
            HookCalls& calls = this->hooks[h];
            entity->CollectCallbacks((Game::Entity::CallbackType)h, calls.props);
            while (calls.owners.Size() < calls.props.Size())
            {
                calls.owners.Append(i);
            }
        }
    }
}

IndexT
TriggeredCalls::Resume(const HookCalls& calls, IndexT call, Game::Entity::CallbackType type)
{
    const IndexT owner = calls.owners[call];
    IndexT first = call;
    while ((first > 0) && (calls.owners[first - 1] == owner))
    {
        first--;
    }
    IndexT last = call + 1;
    while ((last < calls.owners.Size()) && (calls.owners[last] == owner))
    {
        last++;
    }
    this->walked[owner]->ResumeCallbacks(type, call + 1 - first, last - first);
    return owner + 1;
}
} // namespace Managers

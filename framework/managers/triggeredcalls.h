#pragma once
//------------------------------------------------------------------------------
//  Managers::TriggeredCalls
//
//  The calls of the four per-frame hooks (BeginFrame, MoveBefore, MoveAfter,
//  Render) of the entity manager's triggered entities, kept as one flat list
//  of properties per hook in walk order, so that a frame reads contiguous
//  memory instead of every entity. The lists are built from the entities'
//  callback lists by the first walk after the callback lists, pool or
//  activation of any entity changed; when only the triggered entities changed,
//  the calls of the entities that stayed are kept and those of the entities
//  that joined are added. A walk that
//  sees such a change after a call finishes that entity's callback list the
//  entity's own way and hands the rest of the walk back to the caller, so the
//  properties are called exactly as by a walk over the entities.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "util/array.h"

namespace Managers
{
class TriggeredCalls
{
public:
    /// empty lists, built by the first walk
    TriggeredCalls();

    /// the triggered entities changed: build the lists again before the next walk
    void Invalidate();
    /// call a per-frame hook of the active triggered entities from the lists; the result is the walk
    /// index from which the caller goes on entity by entity (the number of entities when all are done)
    IndexT Call(const Util::Array<Ptr<Game::Entity>>& entities, Game::Entity::CallbackType type);

private:
    /// the calls of one hook
    struct HookCalls
    {
        /// the properties, in call order
        Util::Array<Game::Property*> props;
        /// the walk index of the entity of each property
        Util::Array<IndexT> owners;
    };
    static const int NumHooks = 4;

    /// true when the lists hold the calls of the current entities
    bool IsCurrent() const;
    /// fill the lists from the entities' callback lists
    void Build(const Util::Array<Ptr<Game::Entity>>& entities);
    /// keep the calls of the entities that stayed, in their new places, and add those of the ones that joined
    void Update(const Util::Array<Ptr<Game::Entity>>& entities);
    /// add the calls of the entities from a walk index on, up to the first one left to the caller
    void AddFrom(const Util::Array<Ptr<Game::Entity>>& entities, IndexT first);
    /// call the rest of the list of the entity of a call, return the walk index after that entity
    IndexT Resume(const HookCalls& calls, IndexT call, Game::Entity::CallbackType type);

    HookCalls hooks[NumHooks];
    /// the entities by walk index, as they were when the lists were made
    Util::Array<Game::Entity*> walked;
    /// for each index of walked, the entity's index in the changed walk, or InvalidIndex
    Util::Array<IndexT> moves;
    /// the walk index of the first entity that the lists leave to the caller
    IndexT end;
    /// Game::Entity::GetCallbackVersion when the lists were built
    uint32_t version;
    bool isValid;
};

//------------------------------------------------------------------------------
inline bool
TriggeredCalls::IsCurrent() const
{
    return this->isValid && (this->version == Game::Entity::GetCallbackVersion());
}
} // namespace Managers

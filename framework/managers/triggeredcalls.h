#pragma once
//------------------------------------------------------------------------------
//  Managers::TriggeredCalls
//
//  The calls of the four per-frame hooks (BeginFrame, MoveBefore, MoveAfter,
//  Render) of the entity manager's triggered entities, kept as one flat list
//  in walk order: for each triggered entity the entries of its callback
//  table that are in one of the four lists, so that a frame reads contiguous
//  memory instead of every entity. The list is built from the entities'
//  callback tables by the first walk after the callback lists, pool or
//  activation of any entity changed; when only the triggered entities
//  changed, the entries of the entities that stayed are kept and those of the
//  entities that joined are added. A walk that sees such a change after a
//  call finishes that entity's callback list the entity's own way and hands
//  the rest of the walk back to the caller, so the properties are called
//  exactly as by a walk over the entities.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "util/array.h"

#include <cstdint>

namespace Managers
{
class TriggeredCalls
{
public:
    /// an empty list, built by the first walk
    TriggeredCalls();

    /// the triggered entities changed: bring the list up to date before the next walk
    void Invalidate();
    /// call a per-frame hook of the active triggered entities from the list; the result is the walk
    /// index from which the caller goes on entity by entity (the number of entities when all are done)
    IndexT Call(const Util::Array<Ptr<Game::Entity>>& entities, Game::Entity::CallbackType type);

private:
    /// a property, the walk index of its entity and the frame lists it is in
    struct Entry
    {
        Game::Property* prop;
        IndexT owner;
        uint32_t lists;
    };

    /// true when the list holds the calls of the current entities
    bool IsCurrent() const;
    /// fill the list from the entities' callback tables
    void Build(const Util::Array<Ptr<Game::Entity>>& entities);
    /// keep the entries of the entities that stayed, in their new places, and add those of the ones that joined
    void Update(const Util::Array<Ptr<Game::Entity>>& entities);
    /// remember the entities of the walk
    void Walk(const Util::Array<Ptr<Game::Entity>>& entities);
    /// add the entries of the entities from a walk index on, up to the first one left to the caller
    void AddFrom(const Util::Array<Ptr<Game::Entity>>& entities, IndexT first);
    /// call the rest of the list of the entity of an entry, return the walk index after that entity
    IndexT Resume(IndexT entry, Game::Entity::CallbackType type);

    Util::Array<Entry> entries;
    /// the entities by walk index, as they were when the list was made
    Util::Array<Game::Entity*> walked;
    /// the walk index of the first entity that the list leaves to the caller
    IndexT end;
    /// Game::Entity::GetCallbackVersion when the list was made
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

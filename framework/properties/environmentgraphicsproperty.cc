//------------------------------------------------------------------------------
//  properties/environmentgraphicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/environmentgraphicsproperty.h"
#include "game/entity.h"
#include "graphics/entity.h"

namespace Properties
{
FrameworkImplementClass(Properties::EnvironmentGraphicsProperty, Game::Property);

EnvironmentGraphicsProperty::EnvironmentGraphicsProperty()
{
}

EnvironmentGraphicsProperty::~EnvironmentGraphicsProperty()
{
    n_assert(this->entries.IsEmpty());
    n_assert(this->idIndexMap.IsEmpty());
    n_assert(this->guidIndexMap.IsEmpty());
}

int
EnvironmentGraphicsProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
EnvironmentGraphicsProperty::OnDeactivate()
{
    this->entries.Clear();
    this->idIndexMap.Clear();
    this->guidIndexMap.Clear();
    Game::Property::OnDeactivate();
}

void
EnvironmentGraphicsProperty::AddGraphicsEntities(const Util::StringAtom& id, const nGuid& guid,
    const Util::Array<Ptr<Graphics::Entity>>& items)
{
    n_assert(id.IsValid());
    Entry entry;
    entry.items = items;
    entry.id = id;
    entry.guid = guid;
    this->entries.Append(entry);
    IndexT index = this->entries.Size() - 1;
    this->idIndexMap.Add(id, index);
    this->guidIndexMap.Add(guid, index);
}

void
EnvironmentGraphicsProperty::RemoveGraphicsEntities(const Util::StringAtom& id)
{
    n_assert(id.IsValid());
    n_assert(this->HasGraphicsEntities(id));
    IndexT entryIndex = this->idIndexMap[id];
    n_assert(InvalidIndex != entryIndex);
    this->idIndexMap.Erase(id);
    this->guidIndexMap.Erase(this->entries[entryIndex].guid);
    this->entries.EraseSwap(entryIndex);

    // the last entry moved into the freed place
    IndexT movedIndex = this->entries.Size();
    for (IndexT i = 0; i < this->idIndexMap.Size(); i++)
    {
        if (this->idIndexMap.ValueAtIndex(i) == movedIndex)
        {
            this->idIndexMap.ValueAtIndex(i) = entryIndex;
            break;
        }
    }
    for (IndexT i = 0; i < this->guidIndexMap.Size(); i++)
    {
        if (this->guidIndexMap.ValueAtIndex(i) == movedIndex)
        {
            this->guidIndexMap.ValueAtIndex(i) = entryIndex;
            break;
        }
    }
}

bool
EnvironmentGraphicsProperty::HasGraphicsEntities(const Util::StringAtom& id) const
{
    n_assert(id.IsValid());
    return this->idIndexMap.Contains(id);
}

bool
EnvironmentGraphicsProperty::HasGraphicsEntities(const nGuid& guid) const
{
    n_assert(guid.IsValid());
    return this->guidIndexMap.Contains(guid);
}

const Util::Array<Ptr<Graphics::Entity>>&
EnvironmentGraphicsProperty::GetGraphicsEntities(const Util::StringAtom& id) const
{
    n_assert(id.IsValid());
    n_assert(this->HasGraphicsEntities(id));
    return this->entries[this->idIndexMap[id]].items;
}

const EnvironmentGraphicsProperty::Entry&
EnvironmentGraphicsProperty::GetGraphicsEntities(const nGuid& guid) const
{
    n_assert(guid.IsValid());
    n_assert(this->HasGraphicsEntities(guid));
    return this->entries[this->guidIndexMap[guid]];
}
} // namespace Properties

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
    this->entries.Add(entry);
}

void
EnvironmentGraphicsProperty::RemoveGraphicsEntities(const Util::StringAtom& id)
{
    n_assert(id.IsValid());
    n_assert(this->HasGraphicsEntities(id));
    this->entries.Remove(id);
}

bool
EnvironmentGraphicsProperty::HasGraphicsEntities(const Util::StringAtom& id) const
{
    n_assert(id.IsValid());
    return this->entries.Has(id);
}

bool
EnvironmentGraphicsProperty::HasGraphicsEntities(const nGuid& guid) const
{
    n_assert(guid.IsValid());
    return this->entries.Has(guid);
}

const Util::Array<Ptr<Graphics::Entity>>&
EnvironmentGraphicsProperty::GetGraphicsEntities(const Util::StringAtom& id) const
{
    n_assert(id.IsValid());
    n_assert(this->HasGraphicsEntities(id));
    return this->entries.Get(id).items;
}

const EnvironmentGraphicsProperty::Entry&
EnvironmentGraphicsProperty::GetGraphicsEntities(const nGuid& guid) const
{
    n_assert(guid.IsValid());
    n_assert(this->HasGraphicsEntities(guid));
    return this->entries.Get(guid);
}
} // namespace Properties

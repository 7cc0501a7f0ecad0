//------------------------------------------------------------------------------
//  properties/environmentgraphicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/environmentgraphicsproperty.h"
#include "game/entity.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "vegetation/grassrenderer.h"

namespace Properties
{
// Registers the graphics entities of environment objects and mirrors that registry in the graphics
// level. AddGraphicsEntities stores an entry, lets the grass renderer prepare the entities if
// there is one, and attaches them; removal detaches them before the entry goes. OnDeactivate
// clears whatever is left, which the destructor relies on.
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
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    n_assert(graphicsLevel);
    for (IndexT i = 0; i < this->entries.Size(); i++)
    {
        const Util::Array<Ptr<Graphics::Entity>>& items = this->entries.At(i).items;
        for (IndexT j = 0; j < items.Size(); j++)
        {
            // The entry still holds its Ptr during this call; the references are dropped by Clear
            // below.
            graphicsLevel->RemoveEntity(items[j]);
        }
    }
    this->entries.Clear();
    Game::Property::OnDeactivate();
}

void
EnvironmentGraphicsProperty::AddGraphicsEntities(const Util::StringAtom& id, const nGuid& guid,
    const matrix44& objTransform, const Util::Array<Ptr<Graphics::Entity>>& items)
{
    n_assert(id.IsValid());
    Entry entry;
    entry.items = items;
    entry.id = id;
    entry.guid = guid;
    // Computed from the world transforms the entities have on arrival. An unrotated object at
    // (0,0,50) with an entity at (0,3,50) gives a local position of (0,3,0).
    entry.localTransforms = LocalTransforms(items, objTransform);
    this->entries.Add(entry);

    // The grass renderer is optional. Its layers are set up for all entities before the first one
    // is attached to the level.
    if (Vegetation::GrassRenderer::HasInstance())
    {
        for (IndexT i = 0; i < items.Size(); i++)
        {
            Vegetation::GrassRenderer::Instance()->SetupLayers(items[i]);
        }
    }
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    n_assert(graphicsLevel);
    for (IndexT i = 0; i < items.Size(); i++)
    {
        graphicsLevel->AttachEntity(items[i]);
    }
}

void
EnvironmentGraphicsProperty::RemoveGraphicsEntities(const Util::StringAtom& id)
{
    n_assert(id.IsValid());
    // An unknown id is a caller error, so test with HasGraphicsEntities before removing.
    n_assert(this->HasGraphicsEntities(id));
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    const Util::Array<Ptr<Graphics::Entity>>& items = this->entries.Get(id).items;
    for (IndexT i = 0; i < items.Size(); i++)
    {
        graphicsLevel->RemoveEntity(items[i]);
    }
    // Must stay last, because items refers into the entry that is erased here.
    this->entries.Remove(id);
}

bool
EnvironmentGraphicsProperty::HasGraphicsEntities(const Util::StringAtom& id) const
{
    // An invalid id asserts instead of returning false; false means a valid id that is not
    // registered.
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
    // Hands out the stored array itself, so copy it before adding or removing objects while
    // iterating.
    return this->entries.Get(id).items;
}

// Unlike the lookup by id, this returns the whole entry, so a caller that knows just the guid also
// gets the id that RemoveGraphicsEntities needs.
const EnvironmentGraphicsProperty::Entry&
EnvironmentGraphicsProperty::GetGraphicsEntities(const nGuid& guid) const
{
    n_assert(guid.IsValid());
    n_assert(this->HasGraphicsEntities(guid));
    return this->entries.Get(guid);
}

const Util::Array<matrix44>&
EnvironmentGraphicsProperty::GetLocalTransforms(const Util::StringAtom& id) const
{
    n_assert(id.IsValid());
    n_assert(this->HasGraphicsEntities(id));
    // Has the same order and length as the array from GetGraphicsEntities, so one index serves
    // both.
    return this->entries.Get(id).localTransforms;
}
} // namespace Properties

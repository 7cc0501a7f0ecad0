//------------------------------------------------------------------------------
//  properties/environmentcollideproperty.cc
//------------------------------------------------------------------------------
#include "properties/environmentcollideproperty.h"
#include "game/entity.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/server.h"
#include "physics/shape.h"

namespace Properties
{
// Registers groups of collide shapes per environment object and keeps the physics level in step
// with that registry. AddShapes stores an entry and attaches its shapes, RemoveShapes undoes this
// for one object, and OnDeactivate does so for all that remain. The lookups by id and guid reach
// the same entries.
FrameworkImplementClass(Properties::EnvironmentCollideProperty, Game::Property);

EnvironmentCollideProperty::EnvironmentCollideProperty()
{
}

EnvironmentCollideProperty::~EnvironmentCollideProperty()
{
    // Holds once OnDeactivate has run or each object was removed singly; shapes left here would
    // still be attached to the level.
    n_assert(this->entries.IsEmpty());
}

int
EnvironmentCollideProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
EnvironmentCollideProperty::OnDeactivate()
{
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    for (IndexT i = 0; i < this->entries.Size(); i++)
    {
        const Util::Array<Ptr<Physics::Shape>>& items = this->entries.At(i).items;
        for (IndexT j = 0; j < items.Size(); j++)
        {
            physicsLevel->RemoveShape(items[j]);
        }
    }
    // Comes after the loop, which still reads the shapes from the entries.
    this->entries.Clear();
    Game::Property::OnDeactivate();
}

void
EnvironmentCollideProperty::AddShapes(const Util::StringAtom& id, const nGuid& guid, const matrix44& objTransform,
    const Util::Array<Ptr<Physics::Shape>>& items)
{
    Entry entry;
    entry.items = items;
    entry.id = id;
    entry.guid = guid;
    // An object at (10,0,0) with an unrotated transform and a shape at (12,0,0) gives a local
    // position of (2,0,0).
    entry.localTransforms = LocalTransforms(items, objTransform);
    this->entries.Add(entry);

    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    const uint32_t category = Physics::Environment;
    const uint32_t collideMask = (uint32_t)Physics::GetCollideMaskForCategory(Physics::Environment);
    for (IndexT i = 0; i < items.Size(); i++)
    {
        Physics::Shape* shape = items[i];
        // Category and collide bits are set before attaching, so the level receives a shape that
        // is already set up.
        shape->SetCategoryBits(category);
        shape->SetCollideBits(collideMask);
        shape->Attach();
        physicsLevel->AttachShape(shape);
    }
}

void
EnvironmentCollideProperty::RemoveShapes(const Util::StringAtom& id)
{
    n_assert(this->HasShapes(id));
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    // This refers into the entry itself, so the entry may be erased only after the loop.
    const Util::Array<Ptr<Physics::Shape>>& items = this->entries.Get(id).items;
    for (IndexT i = 0; i < items.Size(); i++)
    {
        physicsLevel->RemoveShape(items[i]);
    }
    // Moves the last entry into the gap: removing A from A, B, C leaves C, B. Indices into the
    // entries do not survive this.
    this->entries.Remove(id);
}

bool
EnvironmentCollideProperty::HasShapes(const Util::StringAtom& id) const
{
    return this->entries.Has(id);
}

bool
EnvironmentCollideProperty::HasShapes(const nGuid& guid) const
{
    return this->entries.Has(guid);
}

// The reference holds until shapes are next added or removed, since either can move the entries in
// memory.
const EnvironmentCollideProperty::Entry&
EnvironmentCollideProperty::GetShapes(const Util::StringAtom& id) const
{
    n_assert(this->HasShapes(id));
    return this->entries.Get(id);
}

const EnvironmentCollideProperty::Entry&
EnvironmentCollideProperty::GetShapes(const nGuid& guid) const
{
    n_assert(this->HasShapes(guid));
    return this->entries.Get(guid);
}

// Element i belongs to items[i] of the same entry. The values are fixed in AddShapes and do not
// follow shapes that move later.
const Util::Array<matrix44>&
EnvironmentCollideProperty::GetLocalTransforms(const Util::StringAtom& id) const
{
    n_assert(this->HasShapes(id));
    return this->entries.Get(id).localTransforms;
}
} // namespace Properties

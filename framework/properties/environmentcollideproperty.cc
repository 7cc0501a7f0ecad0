//------------------------------------------------------------------------------
//  properties/environmentcollideproperty.cc
//------------------------------------------------------------------------------
#include "properties/environmentcollideproperty.h"
#include "game/entity.h"
#include "physics/collidecategory.h"
#include "physics/meshshape.h"

namespace Properties
{
FrameworkImplementClass(Properties::EnvironmentCollideProperty, Game::Property);

EnvironmentCollideProperty::EnvironmentCollideProperty()
{
}

EnvironmentCollideProperty::~EnvironmentCollideProperty()
{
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
    this->entries.Clear();
    Game::Property::OnDeactivate();
}

void
EnvironmentCollideProperty::AddShapes(const Util::StringAtom& id, const nGuid& guid, const matrix44& objTransform,
    const Util::Array<Ptr<Physics::MeshShape>>& items)
{
    Entry entry;
    entry.items = items;
    entry.id = id;
    entry.guid = guid;
    matrix44 invObjTransform = objTransform;
    invObjTransform.InvertSimple();
    for (IndexT i = 0; i < items.Size(); i++)
    {
        entry.localTransforms.Append(items[i]->GetTransform() * invObjTransform);
    }
    for (IndexT i = 0; i < items.Size(); i++)
    {
        items[i]->SetCategoryBits(Physics::Environment);
        items[i]->SetCollideBits(Physics::GetCollideMaskForCategory(Physics::Environment));
    }
    this->entries.Add(entry);
}

void
EnvironmentCollideProperty::RemoveShapes(const Util::StringAtom& id)
{
    n_assert(this->HasShapes(id));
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

const Util::Array<matrix44>&
EnvironmentCollideProperty::GetLocalTransforms(const Util::StringAtom& id) const
{
    n_assert(this->HasShapes(id));
    return this->entries.Get(id).localTransforms;
}
} // namespace Properties

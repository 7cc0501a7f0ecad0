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
    n_assert(this->idIndexMap.IsEmpty());
    n_assert(this->guidIndexMap.IsEmpty());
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
    this->idIndexMap.Clear();
    this->guidIndexMap.Clear();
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
    this->entries.Append(entry);
    IndexT index = this->entries.Size() - 1;
    this->idIndexMap.Add(id, index);
    this->guidIndexMap.Add(guid, index);
}

void
EnvironmentCollideProperty::RemoveShapes(const Util::StringAtom& id)
{
    n_assert(this->HasShapes(id));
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
EnvironmentCollideProperty::HasShapes(const Util::StringAtom& id) const
{
    return this->idIndexMap.Contains(id);
}

bool
EnvironmentCollideProperty::HasShapes(const nGuid& guid) const
{
    return this->guidIndexMap.Contains(guid);
}

const EnvironmentCollideProperty::Entry&
EnvironmentCollideProperty::GetShapes(const Util::StringAtom& id) const
{
    n_assert(this->HasShapes(id));
    return this->entries[this->idIndexMap[id]];
}

const EnvironmentCollideProperty::Entry&
EnvironmentCollideProperty::GetShapes(const nGuid& guid) const
{
    n_assert(this->HasShapes(guid));
    return this->entries[this->guidIndexMap[guid]];
}

const Util::Array<matrix44>&
EnvironmentCollideProperty::GetLocalTransforms(const Util::StringAtom& id) const
{
    n_assert(this->HasShapes(id));
    return this->entries[this->idIndexMap[id]].localTransforms;
}
} // namespace Properties

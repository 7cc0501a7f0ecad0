#pragma once
//------------------------------------------------------------------------------
//  Properties::EnvironmentEntries
//
//  The per-object entries of an environment property, found by the object's
//  id or guid. ENTRY carries the members id (Util::StringAtom) and guid
//  (nGuid). Removal swaps the last entry into the freed place.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "core/ptr.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/stringatom.h"

namespace Properties
{
template<class ENTRY> class EnvironmentEntries
{
public:
    /// add the entry of an object under its id and guid
    void Add(const ENTRY& entry);
    /// remove the entry of an object id that must be present
    void Remove(const Util::StringAtom& id);
    /// forget every entry
    void Clear();
    /// true when no entry is kept
    bool IsEmpty() const;
    /// the number of entries
    SizeT Size() const;
    /// the entry at an index
    const ENTRY& At(IndexT index) const;
    /// true when an entry of the id is kept
    bool Has(const Util::StringAtom& id) const;
    /// true when an entry of the guid is kept
    bool Has(const nGuid& guid) const;
    /// the entry of an id that must be present
    const ENTRY& Get(const Util::StringAtom& id) const;
    /// the entry of a guid that must be present
    const ENTRY& Get(const nGuid& guid) const;

private:
    /// point the key that indexed movedIndex at newIndex
    template<class KEY> static void Remap(Util::Dictionary<KEY, IndexT>& indexMap, IndexT movedIndex, IndexT newIndex);

    Util::Array<ENTRY> entries;
    Util::Dictionary<Util::StringAtom, IndexT> idIndexMap;
    Util::Dictionary<nGuid, IndexT> guidIndexMap;
};

/// each item's world transform relative to the object: item transform times the object's affine inverse
template<class ITEM>
Util::Array<matrix44>
LocalTransforms(const Util::Array<Ptr<ITEM>>& items, const matrix44& objTransform)
{
    matrix44 invObjTransform = objTransform;
    invObjTransform.InvertSimple();
    Util::Array<matrix44> localTransforms;
    for (IndexT i = 0; i < items.Size(); i++)
    {
        localTransforms.Append(items[i]->GetTransform() * invObjTransform);
    }
    return localTransforms;
}

template<class ENTRY>
void
EnvironmentEntries<ENTRY>::Add(const ENTRY& entry)
{
    this->entries.Append(entry);
    IndexT index = this->entries.Size() - 1;
    this->idIndexMap.Add(entry.id, index);
    this->guidIndexMap.Add(entry.guid, index);
}

template<class ENTRY>
void
EnvironmentEntries<ENTRY>::Remove(const Util::StringAtom& id)
{
    IndexT entryIndex = this->idIndexMap[id];
    n_assert(InvalidIndex != entryIndex);
    this->idIndexMap.Erase(id);
    this->guidIndexMap.Erase(this->entries[entryIndex].guid);
    this->entries.EraseSwap(entryIndex);

    // the last entry moved into the freed place
    IndexT movedIndex = this->entries.Size();
    Remap(this->idIndexMap, movedIndex, entryIndex);
    Remap(this->guidIndexMap, movedIndex, entryIndex);
}

template<class ENTRY>
template<class KEY>
void
EnvironmentEntries<ENTRY>::Remap(Util::Dictionary<KEY, IndexT>& indexMap, IndexT movedIndex, IndexT newIndex)
{
    for (IndexT i = 0; i < indexMap.Size(); i++)
    {
        if (indexMap.ValueAtIndex(i) == movedIndex)
        {
            indexMap.ValueAtIndex(i) = newIndex;
            return;
        }
    }
}

template<class ENTRY>
void
EnvironmentEntries<ENTRY>::Clear()
{
    this->entries.Clear();
    this->idIndexMap.Clear();
    this->guidIndexMap.Clear();
}

template<class ENTRY>
bool
EnvironmentEntries<ENTRY>::IsEmpty() const
{
    return this->entries.IsEmpty() && this->idIndexMap.IsEmpty() && this->guidIndexMap.IsEmpty();
}

template<class ENTRY>
SizeT
EnvironmentEntries<ENTRY>::Size() const
{
    return this->entries.Size();
}

template<class ENTRY>
const ENTRY&
EnvironmentEntries<ENTRY>::At(IndexT index) const
{
    return this->entries[index];
}

template<class ENTRY>
bool
EnvironmentEntries<ENTRY>::Has(const Util::StringAtom& id) const
{
    return this->idIndexMap.Contains(id);
}

template<class ENTRY>
bool
EnvironmentEntries<ENTRY>::Has(const nGuid& guid) const
{
    return this->guidIndexMap.Contains(guid);
}

template<class ENTRY>
const ENTRY&
EnvironmentEntries<ENTRY>::Get(const Util::StringAtom& id) const
{
    return this->entries[this->idIndexMap[id]];
}

template<class ENTRY>
const ENTRY&
EnvironmentEntries<ENTRY>::Get(const nGuid& guid) const
{
    return this->entries[this->guidIndexMap[guid]];
}
} // namespace Properties

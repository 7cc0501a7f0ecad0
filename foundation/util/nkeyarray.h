#pragma once
//------------------------------------------------------------------------------
//  nKeyArray
//
//  Elements under signed 32-bit keys, kept in ascending key order; entries
//  with equal keys stay in insertion order. Lookups are binary searches.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/array.h"

#include <cstdint>

template<class TYPE> class nKeyArray
{
public:
    /// empty array with room for initialCapacity entries, growing by 16
    explicit nKeyArray(SizeT initialCapacity);

    /// insert an element behind every entry whose key is not greater
    void Add(int32_t key, const TYPE& elm);
    /// copy the element of a key into outElm, false when the key is absent
    bool Find(int32_t key, TYPE& outElm) const;
    /// element of the entry at index
    TYPE& GetElementAt(IndexT index) const;
    /// key of the entry at index
    int32_t GetKeyAt(IndexT index) const;
    /// number of entries
    SizeT Size() const;

private:
    struct Entry
    {
        int32_t key;
        TYPE elm;

        bool operator<(const Entry& rhs) const { return this->key < rhs.key; }
        bool operator>(const Entry& rhs) const { return this->key > rhs.key; }
        bool operator==(const Entry& rhs) const { return this->key == rhs.key; }
        bool operator!=(const Entry& rhs) const { return this->key != rhs.key; }
    };

    /// index of an entry with the key in the non-empty array, InvalidIndex when none
    IndexT BinarySearchIndex(int32_t key) const;

    Util::Array<Entry> elements;
};

template<class TYPE>
nKeyArray<TYPE>::nKeyArray(SizeT initialCapacity) :
    elements(initialCapacity, 16)
{
}

template<class TYPE>
void
nKeyArray<TYPE>::Add(int32_t key, const TYPE& elm)
{
    Entry entry{ key, elm };
    for (IndexT i = 0; i < this->elements.Size(); i++)
    {
        if (this->elements[i].key > key)
        {
            this->elements.Insert(i, entry);
            return;
        }
    }
    this->elements.Append(entry);
}

template<class TYPE>
IndexT
nKeyArray<TYPE>::BinarySearchIndex(int32_t key) const
{
    n_assert(this->elements.Size() > 0);
    Entry probe{ key, TYPE() };
    return this->elements.BinarySearchIndex(probe);
}

template<class TYPE>
bool
nKeyArray<TYPE>::Find(int32_t key, TYPE& outElm) const
{
    if (0 == this->elements.Size())
    {
        return false;
    }
    IndexT index = this->BinarySearchIndex(key);
    if (InvalidIndex == index)
    {
        return false;
    }
    outElm = this->elements[index].elm;
    return true;
}

template<class TYPE>
TYPE&
nKeyArray<TYPE>::GetElementAt(IndexT index) const
{
    n_assert((index >= 0) && (index < this->elements.Size()));
    return this->elements[index].elm;
}

template<class TYPE>
int32_t
nKeyArray<TYPE>::GetKeyAt(IndexT index) const
{
    n_assert((index >= 0) && (index < this->elements.Size()));
    return this->elements[index].key;
}

template<class TYPE>
SizeT
nKeyArray<TYPE>::Size() const
{
    return this->elements.Size();
}

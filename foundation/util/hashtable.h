#pragma once
//------------------------------------------------------------------------------
//  Util::HashTable
//
//  Key/value pairs spread over a fixed number of buckets by the key's
//  HashCode(); each bucket is an array kept sorted by key. Keys are unique.
//  operator[] trusts a bucket that holds a single pair without comparing its
//  key: ask Contains first when the key may be absent.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/array.h"
#include "util/fixedarray.h"
#include "util/keyvaluepair.h"

namespace Util
{
template<class KEYTYPE, class VALUETYPE> class HashTable
{
public:
    /// table of 128 buckets
    HashTable();
    /// table of a number of buckets
    explicit HashTable(SizeT capacity);

    /// value of a key that must be present
    VALUETYPE& operator[](const KEYTYPE& key) const;

    /// number of pairs
    SizeT Size() const;
    /// number of buckets
    SizeT Capacity() const;
    /// true when the table holds no pair
    bool IsEmpty() const;
    /// remove every pair
    void Clear();
    /// add a pair whose key is not present yet
    void Add(const KeyValuePair<KEYTYPE, VALUETYPE>& kvp);
    /// add a key that is not present yet and its value
    void Add(const KEYTYPE& key, const VALUETYPE& value);
    /// erase the pair of a key that must be present
    void Erase(const KEYTYPE& key);
    /// true when the key is present
    bool Contains(const KEYTYPE& key) const;
    /// every pair, bucket after bucket, each bucket in key order
    Array<KeyValuePair<KEYTYPE, VALUETYPE>> AllPairs() const;

private:
    /// the bucket a key falls into
    Array<KeyValuePair<KEYTYPE, VALUETYPE>>& Bucket(const KEYTYPE& key) const;

    FixedArray<Array<KeyValuePair<KEYTYPE, VALUETYPE>>> hashArray;
    SizeT size;
};

template<class KEYTYPE, class VALUETYPE>
HashTable<KEYTYPE, VALUETYPE>::HashTable() :
    hashArray(128),
    size(0)
{
}

template<class KEYTYPE, class VALUETYPE>
HashTable<KEYTYPE, VALUETYPE>::HashTable(SizeT capacity) :
    hashArray(capacity),
    size(0)
{
    n_assert(capacity > 0);
}

template<class KEYTYPE, class VALUETYPE>
Array<KeyValuePair<KEYTYPE, VALUETYPE>>&
HashTable<KEYTYPE, VALUETYPE>::Bucket(const KEYTYPE& key) const
{
    // hash codes are non-negative; the unsigned modulo keeps a stray negative one in range
    uint hashIndex = (uint)key.HashCode() % (uint)this->hashArray.Size();
    return this->hashArray[(IndexT)hashIndex];
}

template<class KEYTYPE, class VALUETYPE>
VALUETYPE&
HashTable<KEYTYPE, VALUETYPE>::operator[](const KEYTYPE& key) const
{
    Array<KeyValuePair<KEYTYPE, VALUETYPE>>& hashElements = this->Bucket(key);
    SizeT numHashElements = hashElements.Size();
    n_assert(0 != numHashElements);
    if (1 == numHashElements)
    {
        return hashElements[0].Value();
    }
    IndexT hashElementIndex = hashElements.BinarySearchIndex(KeyValuePair<KEYTYPE, VALUETYPE>(key));
    n_assert(InvalidIndex != hashElementIndex);
    return hashElements[hashElementIndex].Value();
}

template<class KEYTYPE, class VALUETYPE>
SizeT
HashTable<KEYTYPE, VALUETYPE>::Size() const
{
    return this->size;
}

template<class KEYTYPE, class VALUETYPE>
SizeT
HashTable<KEYTYPE, VALUETYPE>::Capacity() const
{
    return this->hashArray.Size();
}

template<class KEYTYPE, class VALUETYPE>
bool
HashTable<KEYTYPE, VALUETYPE>::IsEmpty() const
{
    return 0 == this->size;
}

template<class KEYTYPE, class VALUETYPE>
void
HashTable<KEYTYPE, VALUETYPE>::Clear()
{
    for (Array<KeyValuePair<KEYTYPE, VALUETYPE>>& bucket : this->hashArray)
    {
        bucket.Clear();
    }
    this->size = 0;
}

template<class KEYTYPE, class VALUETYPE>
void
HashTable<KEYTYPE, VALUETYPE>::Add(const KeyValuePair<KEYTYPE, VALUETYPE>& kvp)
{
    n_assert(!this->Contains(kvp.Key()));
    this->Bucket(kvp.Key()).InsertSorted(kvp);
    this->size++;
}

template<class KEYTYPE, class VALUETYPE>
void
HashTable<KEYTYPE, VALUETYPE>::Add(const KEYTYPE& key, const VALUETYPE& value)
{
    this->Add(KeyValuePair<KEYTYPE, VALUETYPE>(key, value));
}

template<class KEYTYPE, class VALUETYPE>
void
HashTable<KEYTYPE, VALUETYPE>::Erase(const KEYTYPE& key)
{
    n_assert(this->size > 0);
    Array<KeyValuePair<KEYTYPE, VALUETYPE>>& hashElements = this->Bucket(key);
    IndexT hashElementIndex = hashElements.BinarySearchIndex(KeyValuePair<KEYTYPE, VALUETYPE>(key));
    n_assert(InvalidIndex != hashElementIndex);
    hashElements.EraseIndex(hashElementIndex);
    this->size--;
}

template<class KEYTYPE, class VALUETYPE>
bool
HashTable<KEYTYPE, VALUETYPE>::Contains(const KEYTYPE& key) const
{
    if (this->size <= 0)
    {
        return false;
    }
    const Array<KeyValuePair<KEYTYPE, VALUETYPE>>& hashElements = this->Bucket(key);
    return InvalidIndex != hashElements.BinarySearchIndex(KeyValuePair<KEYTYPE, VALUETYPE>(key));
}

template<class KEYTYPE, class VALUETYPE>
Array<KeyValuePair<KEYTYPE, VALUETYPE>>
HashTable<KEYTYPE, VALUETYPE>::AllPairs() const
{
    Array<KeyValuePair<KEYTYPE, VALUETYPE>> result(this->size, this->size);
    for (const Array<KeyValuePair<KEYTYPE, VALUETYPE>>& bucket : this->hashArray)
    {
        result.AppendArray(bucket);
    }
    return result;
}

} // namespace Util

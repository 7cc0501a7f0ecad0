#pragma once
//------------------------------------------------------------------------------
//  Util::Dictionary
//
//  Key/value pairs kept sorted by key and found by binary search. Equal keys
//  may appear more than once; a lookup then finds one of them. In bulk-insert
//  mode Add appends unsorted and EndBulkInsert sorts once; every lookup is
//  refused until then.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/array.h"
#include "util/keyvaluepair.h"

namespace Util
{
template<class KEYTYPE, class VALUETYPE> class Dictionary
{
public:
    /// empty dictionary
    Dictionary();
    /// copy constructor
    Dictionary(const Dictionary<KEYTYPE, VALUETYPE>& rhs);

    /// assignment
    void operator=(const Dictionary<KEYTYPE, VALUETYPE>& rhs);
    /// value of a key that must be present
    VALUETYPE& operator[](const KEYTYPE& key);
    /// value of a key that must be present, read-only
    const VALUETYPE& operator[](const KEYTYPE& key) const;

    /// number of pairs
    SizeT Size() const;
    /// true when the dictionary holds no pair
    bool IsEmpty() const;
    /// make room for num more pairs
    void Reserve(SizeT num);
    /// remove every pair
    void Clear();
    /// enter bulk-insert mode
    void BeginBulkInsert();
    /// sort the pairs added in bulk and leave bulk-insert mode
    void EndBulkInsert();
    /// add a pair; an equal key already present is not checked for
    void Add(const KeyValuePair<KEYTYPE, VALUETYPE>& kvp);
    /// add a key and its value
    void Add(const KEYTYPE& key, const VALUETYPE& value);
    /// erase the pair of a key that must be present
    void Erase(const KEYTYPE& key);
    /// erase the pair at an index
    void EraseAtIndex(IndexT index);
    /// index of a key, InvalidIndex when absent
    IndexT FindIndex(const KEYTYPE& key) const;
    /// true when the key is present
    bool Contains(const KEYTYPE& key) const;
    /// copy a key's value into outValue, false when the key is absent
    bool Find(const KEYTYPE& key, VALUETYPE& outValue) const;
    /// key of the pair at an index
    const KEYTYPE& KeyAtIndex(IndexT index) const;
    /// value of the pair at an index
    VALUETYPE& ValueAtIndex(IndexT index) const;
    /// all keys in key order
    Array<KEYTYPE> Keys() const;
    /// all values in key order
    Array<VALUETYPE> Values() const;

private:
    Array<KeyValuePair<KEYTYPE, VALUETYPE>> keyValuePairs;
    bool inBulkInsert;
};

template<class KEYTYPE, class VALUETYPE>
Dictionary<KEYTYPE, VALUETYPE>::Dictionary() :
    inBulkInsert(false)
{
}

template<class KEYTYPE, class VALUETYPE>
Dictionary<KEYTYPE, VALUETYPE>::Dictionary(const Dictionary<KEYTYPE, VALUETYPE>& rhs) :
    inBulkInsert(false)
{
    n_assert(!rhs.inBulkInsert);
    this->keyValuePairs = rhs.keyValuePairs;
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::operator=(const Dictionary<KEYTYPE, VALUETYPE>& rhs)
{
    n_assert(!this->inBulkInsert);
    n_assert(!rhs.inBulkInsert);
    this->keyValuePairs = rhs.keyValuePairs;
}

template<class KEYTYPE, class VALUETYPE>
VALUETYPE&
Dictionary<KEYTYPE, VALUETYPE>::operator[](const KEYTYPE& key)
{
    IndexT keyValuePairIndex = this->FindIndex(key);
    n_assert(InvalidIndex != keyValuePairIndex);
    return this->keyValuePairs[keyValuePairIndex].Value();
}

template<class KEYTYPE, class VALUETYPE>
const VALUETYPE&
Dictionary<KEYTYPE, VALUETYPE>::operator[](const KEYTYPE& key) const
{
    IndexT keyValuePairIndex = this->FindIndex(key);
    n_assert(InvalidIndex != keyValuePairIndex);
    return this->keyValuePairs[keyValuePairIndex].Value();
}

template<class KEYTYPE, class VALUETYPE>
SizeT
Dictionary<KEYTYPE, VALUETYPE>::Size() const
{
    return this->keyValuePairs.Size();
}

template<class KEYTYPE, class VALUETYPE>
bool
Dictionary<KEYTYPE, VALUETYPE>::IsEmpty() const
{
    return this->keyValuePairs.IsEmpty();
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::Reserve(SizeT num)
{
    this->keyValuePairs.Reserve(num);
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::Clear()
{
    n_assert(!this->inBulkInsert);
    this->keyValuePairs.Clear();
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::BeginBulkInsert()
{
    n_assert(!this->inBulkInsert);
    this->inBulkInsert = true;
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::EndBulkInsert()
{
    n_assert(this->inBulkInsert);
    this->keyValuePairs.Sort();
    this->inBulkInsert = false;
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::Add(const KeyValuePair<KEYTYPE, VALUETYPE>& kvp)
{
    if (this->inBulkInsert)
    {
        this->keyValuePairs.Append(kvp);
    }
    else
    {
        this->keyValuePairs.InsertSorted(kvp);
    }
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::Add(const KEYTYPE& key, const VALUETYPE& value)
{
    this->Add(KeyValuePair<KEYTYPE, VALUETYPE>(key, value));
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::Erase(const KEYTYPE& key)
{
    n_assert(!this->inBulkInsert);
    IndexT eraseIndex = this->keyValuePairs.BinarySearchIndex(KeyValuePair<KEYTYPE, VALUETYPE>(key));
    n_assert(InvalidIndex != eraseIndex);
    this->keyValuePairs.EraseIndex(eraseIndex);
}

template<class KEYTYPE, class VALUETYPE>
void
Dictionary<KEYTYPE, VALUETYPE>::EraseAtIndex(IndexT index)
{
    n_assert(!this->inBulkInsert);
    this->keyValuePairs.EraseIndex(index);
}

template<class KEYTYPE, class VALUETYPE>
IndexT
Dictionary<KEYTYPE, VALUETYPE>::FindIndex(const KEYTYPE& key) const
{
    n_assert(!this->inBulkInsert);
    return this->keyValuePairs.BinarySearchIndex(KeyValuePair<KEYTYPE, VALUETYPE>(key));
}

template<class KEYTYPE, class VALUETYPE>
bool
Dictionary<KEYTYPE, VALUETYPE>::Contains(const KEYTYPE& key) const
{
    n_assert(!this->inBulkInsert);
    return InvalidIndex != this->FindIndex(key);
}

template<class KEYTYPE, class VALUETYPE>
bool
Dictionary<KEYTYPE, VALUETYPE>::Find(const KEYTYPE& key, VALUETYPE& outValue) const
{
    IndexT index = this->FindIndex(key);
    if (InvalidIndex == index)
    {
        return false;
    }
    outValue = this->keyValuePairs[index].Value();
    return true;
}

template<class KEYTYPE, class VALUETYPE>
const KEYTYPE&
Dictionary<KEYTYPE, VALUETYPE>::KeyAtIndex(IndexT index) const
{
    n_assert(!this->inBulkInsert);
    return this->keyValuePairs[index].Key();
}

template<class KEYTYPE, class VALUETYPE>
VALUETYPE&
Dictionary<KEYTYPE, VALUETYPE>::ValueAtIndex(IndexT index) const
{
    n_assert(!this->inBulkInsert);
    return this->keyValuePairs[index].Value();
}

template<class KEYTYPE, class VALUETYPE>
Array<KEYTYPE>
Dictionary<KEYTYPE, VALUETYPE>::Keys() const
{
    n_assert(!this->inBulkInsert);
    SizeT num = this->keyValuePairs.Size();
    Array<KEYTYPE> result(num, num);
    for (IndexT i = 0; i < num; i++)
    {
        result.Append(this->keyValuePairs[i].Key());
    }
    return result;
}

template<class KEYTYPE, class VALUETYPE>
Array<VALUETYPE>
Dictionary<KEYTYPE, VALUETYPE>::Values() const
{
    n_assert(!this->inBulkInsert);
    SizeT num = this->keyValuePairs.Size();
    Array<VALUETYPE> result(num, num);
    for (IndexT i = 0; i < num; i++)
    {
        result.Append(this->keyValuePairs[i].Value());
    }
    return result;
}

} // namespace Util

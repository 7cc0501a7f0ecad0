#pragma once
//------------------------------------------------------------------------------
//  nHashTable
//
//  Fixed number of name buckets; a name's bucket comes from a positional
//  character sum.
//------------------------------------------------------------------------------
#include "util/nstrlist.h"

class nHashTable
{
public:
    /// table with a number of buckets
    explicit nHashTable(int size);
    /// destructor; every bucket must be empty
    ~nHashTable();

    /// enter a name node at the head of its bucket
    void Add(nStrNode* n);
    /// the node of that name, or null
    nStrNode* Find(const char* str) const;
    /// the bucket index of a name
    int Bucket(const char* str) const;
    /// the hash of a name: sum of position (from 1) times unsigned character code
    static int Hash(const char* str);

private:
    nHashTable(const nHashTable&) = delete;
    nHashTable& operator=(const nHashTable&) = delete;

    int size;
    nStrList* htable;
};

inline
nHashTable::nHashTable(int s) :
    size(s),
    htable(new nStrList[s])
{
    n_assert(s > 0);
}

inline
nHashTable::~nHashTable()
{
    delete[] this->htable;
}

inline void
nHashTable::Add(nStrNode* n)
{
    this->htable[this->Bucket(n->GetName())].AddHead(n);
}

inline nStrNode*
nHashTable::Find(const char* str) const
{
    return this->htable[this->Bucket(str)].Find(str);
}

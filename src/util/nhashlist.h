#pragma once
//------------------------------------------------------------------------------
//  nHashList
//
//  A list of named nodes in insertion order with a hash table for lookup by name.
//------------------------------------------------------------------------------
#include "util/nhashnode.h"

class nHashList : public nList
{
public:
    /// list whose table has a number of buckets
    explicit nHashList(int hashSize);

    /// the first node, null when empty
    nHashNode* GetHead() const;
    /// the last node, null when empty
    nHashNode* GetTail() const;
    /// append a node and enter its name in the table
    void AddTail(nHashNode* n);
    /// unlink and return the first node, null when empty
    nHashNode* RemHead();
    /// the node of that name, or null
    nHashNode* Find(const char* name) const;

private:
    nHashTable h_table;
};

inline
nHashList::nHashList(int hashSize) :
    h_table(hashSize)
{
}

inline nHashNode*
nHashList::GetHead() const
{
    return static_cast<nHashNode*>(nList::GetHead());
}

inline nHashNode*
nHashList::GetTail() const
{
    return static_cast<nHashNode*>(nList::GetTail());
}

inline void
nHashList::AddTail(nHashNode* n)
{
    n_assert(n);
    n->h_table = &this->h_table;
    this->h_table.Add(&n->str_node);
    nList::AddTail(n);
}

inline nHashNode*
nHashList::RemHead()
{
    nHashNode* n = this->GetHead();
    if (n)
    {
        n->Remove();
    }
    return n;
}

inline nHashNode*
nHashList::Find(const char* name) const
{
    nStrNode* n = this->h_table.Find(name);
    return n ? static_cast<nHashNode*>(n->GetPtr()) : nullptr;
}

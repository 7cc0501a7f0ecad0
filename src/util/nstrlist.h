#pragma once
//------------------------------------------------------------------------------
//  nStrList
//
//  A list of named nodes, searched by exact name.
//------------------------------------------------------------------------------
#include "util/nlist.h"
#include "util/nstrnode.h"

#include <cstring>

class nStrList : public nList
{
public:
    /// the first node, null when empty
    nStrNode* GetHead() const;
    /// the last node, null when empty
    nStrNode* GetTail() const;
    /// unlink and return the first node, null when empty
    nStrNode* RemHead();
    /// unlink and return the last node, null when empty
    nStrNode* RemTail();
    /// the first node of that name (case-sensitive), or null
    nStrNode* Find(const char* str) const;
};

inline nStrNode*
nStrList::GetHead() const
{
    return static_cast<nStrNode*>(nList::GetHead());
}

inline nStrNode*
nStrList::GetTail() const
{
    return static_cast<nStrNode*>(nList::GetTail());
}

inline nStrNode*
nStrList::RemHead()
{
    return static_cast<nStrNode*>(nList::RemHead());
}

inline nStrNode*
nStrList::RemTail()
{
    return static_cast<nStrNode*>(nList::RemTail());
}

inline nStrNode*
nStrList::Find(const char* str) const
{
    for (nStrNode* n = this->GetHead(); n; n = n->GetSucc())
    {
        const char* nodeName = n->GetName();
        n_assert(nodeName);
        if (0 == strcmp(str, nodeName))
        {
            return n;
        }
    }
    return nullptr;
}

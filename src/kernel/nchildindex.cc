//------------------------------------------------------------------------------
//  nchildindex.cc
//------------------------------------------------------------------------------
#include "kernel/nchildindex.h"
#include "kernel/nroot.h"

#include <cstring>
#include <utility>

nRoot*
nChildIndex::Find(const char* name) const
{
    Map::const_iterator it = this->entries.find(std::string_view(name));
    return (this->entries.end() == it) ? nullptr : it->second.first;
}

void
nChildIndex::Add(const nRoot* parent, nRoot* child, Position pos)
{
    const char* name = child->GetName();
    Map::iterator it = this->entries.find(std::string_view(name));
    if (this->entries.end() == it)
    {
        this->entries.emplace(std::string_view(name), Entry{ child, 1 });
        return;
    }
    it->second.count++;
    if (Head == pos)
    {
        this->SetFirst(it, child);
    }
    else if (Within == pos)
    {
        // a shared name: the first in list order wins
        for (nRoot* cur = parent->GetHead(); cur; cur = cur->GetSucc())
        {
            if (0 == strcmp(cur->GetName(), name))
            {
                this->SetFirst(it, cur);
                return;
            }
        }
    }
}

void
nChildIndex::Remove(nRoot* child)
{
    const char* name = child->GetName();
    Map::iterator it = this->entries.find(std::string_view(name));
    n_assert(this->entries.end() != it);
    if (0 == --it->second.count)
    {
        this->entries.erase(it);
        return;
    }
    if (it->second.first == child)
    {
        // the others of the name all follow the first one
        nRoot* next = child->GetSucc();
        while (next && (0 != strcmp(next->GetName(), name)))
        {
            next = next->GetSucc();
        }
        n_assert(next);
        this->SetFirst(it, next);
    }
}

void
nChildIndex::Rebuild(const nRoot* parent)
{
    this->entries.clear();
    for (nRoot* cur = parent->GetHead(); cur; cur = cur->GetSucc())
    {
        this->Add(parent, cur, Tail);
    }
}

void
nChildIndex::SetFirst(Map::iterator it, nRoot* child)
{
    Map::node_type node = this->entries.extract(it);
    node.key() = std::string_view(child->GetName());
    node.mapped().first = child;
    this->entries.insert(std::move(node));
}

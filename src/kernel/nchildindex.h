#pragma once
//------------------------------------------------------------------------------
//  nChildIndex
//
//  The children of one named object by name, so that a name is found
//  without walking the children. Each name maps to its first child in list
//  order and the number of children sharing it; the owner reports every
//  link, unlink and rename while the child is linked.
//------------------------------------------------------------------------------
#include <string_view>
#include <unordered_map>

class nRoot;

class nChildIndex
{
public:
    /// where a child was linked among its siblings
    enum Position
    {
        Head,
        Tail,
        Within,
    };

    /// the first child of the name, or null
    nRoot* Find(const char* name) const;
    /// count a linked child under its name
    void Add(const nRoot* parent, nRoot* child, Position pos);
    /// forget a child that is still linked
    void Remove(nRoot* child);
    /// index the children of a parent afresh
    void Rebuild(const nRoot* parent);

private:
    struct Entry
    {
        nRoot* first;
        int count;
    };
    typedef std::unordered_map<std::string_view, Entry> Map;

    /// make a child the first of its name, the key viewing its name
    void SetFirst(Map::iterator it, nRoot* child);

    Map entries;
};

#pragma once
//------------------------------------------------------------------------------
//  Game::CallbackTable
//
//  The callback lists of one entity, kept in one table inside the entity so
//  that a frame walks no memory of its own. An entry is a property and the
//  set of lists it is in, held by reference. Entries keep the order of their
//  making; a registration joins the property's last entry only when no later
//  entry is in that list, otherwise it makes a new entry, so each list reads
//  in entry order exactly as it was registered. The first few entries live
//  in the table itself, more move to the heap.
//------------------------------------------------------------------------------
#include "core/debug.h"

#include <cstdint>

namespace Game
{
class Property;

class CallbackTable
{
public:
    /// a property hook
    typedef void (Property::*Hook)();

    /// an empty table
    CallbackTable();
    /// releases the properties
    ~CallbackTable();
    CallbackTable(const CallbackTable&) = delete;
    void operator=(const CallbackTable&) = delete;

    /// append a property to a list unless it is in it; true when it was appended
    bool Register(Property* prop, int list);
    /// take a property out of every list
    void Remove(Property* prop);
    /// empty every list
    void Clear();
    /// true when one of the lists of the bit mask is not empty
    bool HasAny(uint32_t listMask) const;
    /// the number of properties in a list
    int Count(int list) const;
    /// the number of entries
    int GetNumEntries() const;
    /// the property of an entry
    Property* GetEntryProperty(int index) const;
    /// the bit mask of the lists an entry is in
    uint32_t GetEntryLists(int index) const;
    /// ask the processor for the table, ahead of reading it
    void Prefetch() const;
    /// call the hook of every property of a list in order; a hook that changes
    /// the table makes the walk go on at the same position of the changed list,
    /// and the walk never calls more properties than the list held at its start
    void Call(int list, Hook hook);
    /// go on with such a walk after its first `called` calls, num being the size of the list at its start
    void Call(int list, Hook hook, int called, int num);

private:
    struct Entry
    {
        Property* prop;
        uint32_t lists;
    };
    static const int InlineCapacity = 4;

    /// index of the n-th entry (from 0) in the lists of the mask, or size
    int NthEntry(uint32_t listMask, int n) const;
    /// index of the first entry from an index in the lists of the mask, or size
    int NextEntry(uint32_t listMask, int from) const;
    /// append an entry, moving to the heap when full
    void Append(Property* prop, uint32_t lists);

    Entry* entries;
    int16_t size;
    int16_t capacity;
    uint32_t changes;
    Entry inlineEntries[InlineCapacity];
};

//------------------------------------------------------------------------------
inline bool
CallbackTable::HasAny(uint32_t listMask) const
{
    return this->NextEntry(listMask, 0) < this->size;
}

inline int
CallbackTable::GetNumEntries() const
{
    return this->size;
}

inline Property*
CallbackTable::GetEntryProperty(int index) const
{
    n_assert((index >= 0) && (index < this->size));
    return this->entries[index].prop;
}

inline uint32_t
CallbackTable::GetEntryLists(int index) const
{
    n_assert((index >= 0) && (index < this->size));
    return this->entries[index].lists;
}

inline void
CallbackTable::Prefetch() const
{
    __builtin_prefetch(this);
    __builtin_prefetch(&this->inlineEntries[InlineCapacity - 1]);
}

inline int
CallbackTable::NextEntry(uint32_t listMask, int from) const
{
    int i = from;
    while ((i < this->size) && (0 == (this->entries[i].lists & listMask)))
    {
        i++;
    }
    return i;
}
} // namespace Game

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

    /// append a property to a list unless it is in it
    void Register(Property* prop, int list);
    /// take a property out of every list
    void Remove(Property* prop);
    /// empty every list
    void Clear();
    /// true when one of the lists of the bit mask is not empty
    bool HasAny(uint32_t listMask) const;
    /// ask the processor for the first property of a list, ahead of a call
    void Prefetch(int list) const;
    /// call the hook of every property of a list in order; a hook that changes
    /// the table makes the walk go on at the same position of the changed list,
    /// and the walk never calls more properties than the list held at its start
    void Call(int list, Hook hook);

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

inline void
CallbackTable::Prefetch(int list) const
{
    const int i = this->NextEntry(1u << list, 0);
    if (i < this->size)
    {
        __builtin_prefetch(this->entries[i].prop);
    }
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

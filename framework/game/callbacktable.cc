//------------------------------------------------------------------------------
//  game/callbacktable.cc
//------------------------------------------------------------------------------
#include "game/callbacktable.h"
#include "game/property.h"

#include <algorithm>

namespace Game
{
// Keeps each registration as an entry holding one reference to its property, and answers for a
// list by scanning the entries for the list's bit. Register and Append build the entries in order,
// Remove and Clear give the references back, and each change to the entries raises changes. Call
// compares that count after each hook, so a hook may alter the table in the middle of a walk.
CallbackTable::CallbackTable() :
    entries(inlineEntries),
    size(0),
    capacity(InlineCapacity),
    changes(0)
{
}

CallbackTable::~CallbackTable()
{
    this->Clear();
    if (this->entries != this->inlineEntries)
    {
        delete[] this->entries;
    }
}

bool
CallbackTable::Register(Property* prop, int list)
{
    n_assert(0 != prop);
    n_assert((list >= 0) && (list < 32));
    const uint32_t bit = 1u << list;
    int last = -1;
    bool listAfterLast = false;
    for (int i = 0; i < this->size; i++)
    {
        if (this->entries[i].prop == prop)
        {
            if (0 != (this->entries[i].lists & bit))
            {
                return false;
            }
            last = i;
            listAfterLast = false;
        }
        else if (0 != (this->entries[i].lists & bit))
        {
            // Say A is in list 0 and B, entered after it, in list 1. Putting A into list 1 makes a
            // third entry, so the list reads B, A; joining A's first entry would turn it into A,
            // B.
            listAfterLast = true;
        }
    }
    this->changes++;
    if ((last >= 0) && !listAfterLast)
    {
        this->entries[last].lists |= bit;
        return true;
    }
    prop->AddRef();
    this->Append(prop, bit);
    return true;
}

void
CallbackTable::Remove(Property* prop)
{
    int kept = 0;
    int removed = 0;
    for (int i = 0; i < this->size; i++)
    {
        if (this->entries[i].prop == prop)
        {
            // Each entry holds its own reference, so this count is the number of releases owed.
            removed++;
        }
        else
        {
            this->entries[kept++] = this->entries[i];
        }
    }
    if (0 == removed)
    {
        return;
    }
    this->size = kept;
    this->changes++;
    // released once the table is whole again
    for (; removed > 0; removed--)
    {
        prop->Release();
    }
}

void
CallbackTable::Clear()
{
    while (this->size > 0)
    {
        this->changes++;
        // The table shrinks before the release, so code run by the property's destruction no
        // longer finds this entry.
        this->size--;
        this->entries[this->size].prop->Release();
    }
}

int
CallbackTable::Count(int list) const
{
    const uint32_t bit = 1u << list;
    int num = 0;
    for (int i = 0; i < this->size; i++)
    {
        num += (0 != (this->entries[i].lists & bit)) ? 1 : 0;
    }
    return num;
}

void
CallbackTable::Call(int list, Hook hook)
{
    this->Call(list, hook, 0, this->Count(list));
}

void
CallbackTable::Call(int list, Hook hook, int called, int num)
{
    const uint32_t bit = 1u << list;
    uint32_t seen = this->changes;
    int next = this->NthEntry(bit, called);
    while ((called < num) && (next < this->size))
    {
        Property* prop = this->entries[next].prop;
        (prop->*hook)();
        called++;
        // Entry indexes may have shifted, so the place is found again by count. If A of A, B, C
        // takes itself out, called is 1 and the walk goes on with C.
        if (seen != this->changes)
        {
            seen = this->changes;
            next = this->NthEntry(bit, called);
        }
        else
        {
            next = this->NextEntry(bit, next + 1);
        }
    }
}

int
CallbackTable::NthEntry(uint32_t listMask, int n) const
{
    int i = this->NextEntry(listMask, 0);
    for (; (n > 0) && (i < this->size); n--)
    {
        i = this->NextEntry(listMask, i + 1);
    }
    return i;
}

void
CallbackTable::Append(Property* prop, uint32_t lists)
{
    if (this->size == this->capacity)
    {
        // Doubling runs from 4 up to 16384; the next step would overflow int16_t.
        n_assert(this->capacity <= INT16_MAX / 2);
        const int16_t newCapacity = (int16_t)(this->capacity * 2);
        Entry* grown = new Entry[(size_t)newCapacity];
        // The references move along with the copied entries, so the counts stay as they are.
        std::copy(this->entries, this->entries + this->size, grown);
        if (this->entries != this->inlineEntries)
        {
            delete[] this->entries;
        }
        this->entries = grown;
        this->capacity = newCapacity;
    }
    this->entries[this->size++] = Entry{prop, lists};
}
} // namespace Game

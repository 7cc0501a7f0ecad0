//------------------------------------------------------------------------------
//  game/entityplaces.cc
//------------------------------------------------------------------------------
#include "game/entityplaces.h"

namespace Game
{
// Hands out slot numbers into one shared table, reusing released slots before the table grows, so
// entities keep an index that stays theirs until they release it.
EntityPlaces&
EntityPlaces::Table()
{
    // entities held by static objects may outlive every other static
    static EntityPlaces* table = new EntityPlaces();
    return *table;
}

// With three places and free slots {0, 2}, successive calls return 2, then 0, then append and
// return 3. A reused slot still holds its last owner's values until the new owner writes its own.
IndexT
EntityPlaces::Acquire()
{
    if (this->freeSlots.IsEmpty())
    {
        this->places.Append(Place{0.0f, 0.0f, 0.0f, 0.0f, 0});
        return this->places.Size() - 1;
    }
    const IndexT slot = this->freeSlots.Back();
    this->freeSlots.EraseIndex(this->freeSlots.Size() - 1);
    return slot;
}

// Only the range is checked, so a slot must be given back once per Acquire.
void
EntityPlaces::Release(IndexT slot)
{
    n_assert((slot >= 0) && (slot < this->places.Size()));
    this->freeSlots.Append(slot);
}
} // namespace Game

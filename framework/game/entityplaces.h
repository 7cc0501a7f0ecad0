#pragma once
//------------------------------------------------------------------------------
//  Game::EntityPlaces
//
//  The position, trigger radius and pool of every entity, copied into one
//  dense table of slots. The entity manager's activity update tests every
//  entity in its lists each frame; it reads their slots, which lie in the
//  order the entities were made, instead of the entities spread over the
//  heap. An entity takes a slot when it is made, writes its copy whenever
//  one of the three changes and gives the slot back when it is destroyed.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/array.h"

#include <cstdint>

namespace Game
{
class EntityPlaces
{
public:
    /// what the activity update reads of an entity
    struct Place
    {
        float x;
        float y;
        float z;
        float triggerRadius;
        int32_t entityPool;
    };

    /// the table of the run, made on first use and never destroyed
    static EntityPlaces& Table();

    /// take a free slot
    IndexT Acquire();
    /// give a slot back
    void Release(IndexT slot);
    /// the place in a slot
    Place& operator[](IndexT slot);
    /// ask the processor for the place in a slot, ahead of reading it
    void Prefetch(IndexT slot) const;

private:
    Util::Array<Place> places;
    Util::Array<IndexT> freeSlots;
};

//------------------------------------------------------------------------------
inline EntityPlaces::Place&
EntityPlaces::operator[](IndexT slot)
{
    return this->places[slot];
}

inline void
EntityPlaces::Prefetch(IndexT slot) const
{
    __builtin_prefetch(this->places.Begin() + slot);
}
} // namespace Game

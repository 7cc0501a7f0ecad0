//------------------------------------------------------------------------------
//  net/duplicatefilter.cc
//------------------------------------------------------------------------------
#include "net/duplicatefilter.h"

//------------------------------------------------------------------------------
bool
DuplicateFilter::Note(int projectileId, double now)
{
    // A repeat leaves the first arrival time as it was.
    if (!this->seen.insert(projectileId).second)
    {
        return false;
    }
    this->arrivals.emplace_back(now, projectileId);
    // New ids join at the back, so the oldest is in front. An id noted at 10.0 is still held at
    // 15.0, and a new id at 15.1 drops it.
    while (!this->arrivals.empty() && (now - this->arrivals.front().first > KeepSeconds))
    {
        this->seen.erase(this->arrivals.front().second);
        this->arrivals.pop_front();
    }
    return true;
}

//------------------------------------------------------------------------------
void
DuplicateFilter::Clear()
{
    this->seen.clear();
    this->arrivals.clear();
}

//------------------------------------------------------------------------------
//  navigation/waypointlist.cc
//------------------------------------------------------------------------------
#include "navigation/waypointlist.h"

namespace Navigation
{
// Keeps the list's name; GetName returns a reference to the member, so a later SetName changes
// what the holder of that reference reads.
WayPointList::WayPointList()
{
}

WayPointList::~WayPointList()
{
}

void
WayPointList::SetName(const nString& n)
{
    this->name = n;
}

const nString&
WayPointList::GetName() const
{
    return this->name;
}
} // namespace Navigation

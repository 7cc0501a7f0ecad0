//------------------------------------------------------------------------------
//  net/towerledger.cc
//------------------------------------------------------------------------------
#include "net/towerledger.h"

//------------------------------------------------------------------------------
void
TowerLedger::Clear()
{
    // Both maps are emptied together, since losses left over would count against towers placed
    // later.
    this->placed.clear();
    this->lost.clear();
}

//------------------------------------------------------------------------------
void
TowerLedger::NotePlaced(int teamIndex, int towerIndex)
{
    // The set ignores an index it already holds, so placing 4, 7 and 4 again counts two towers.
    this->placed[teamIndex].insert(towerIndex);
}

//------------------------------------------------------------------------------
bool
TowerLedger::TakeLoss(int teamIndex)
{
    // Checked before counting, so losses can't pass the towers placed: with two placed, a third
    // call returns false and the count stays at 2.
    if (this->GetStanding(teamIndex) <= 0)
    {
        return false;
    }
    this->lost[teamIndex]++;
    return true;
}

//------------------------------------------------------------------------------
int
TowerLedger::GetStanding(int teamIndex) const
{
    // Looked up with find, so asking about an unknown team adds no entry; either side then counts
    // as 0.
    auto towers = this->placed.find(teamIndex);
    auto losses = this->lost.find(teamIndex);
    const int numPlaced = (towers == this->placed.end()) ? 0 : (int)towers->second.size();
    const int numLost = (losses == this->lost.end()) ? 0 : losses->second;
    return numPlaced - numLost;
}

//------------------------------------------------------------------------------
//  net/shellledger.cc
//------------------------------------------------------------------------------
#include "net/shellledger.h"

//------------------------------------------------------------------------------
void
ShellLedger::Clear()
{
    this->pending.clear();
}

//------------------------------------------------------------------------------
void
ShellLedger::NoteFired(int shooterId, int sequenceNumber)
{
    // The first shot of a shooter creates its set here. A sequence number noted twice is stored
    // once.
    std::set<int>& shells = this->pending[shooterId];
    shells.insert(sequenceNumber);
    // Each call adds at most one shell, so removing one is enough: the 257th pushes out the lowest
    // number.
    if ((int)shells.size() > MaxPending)
    {
        // sequence numbers rise: the first is the oldest
        shells.erase(shells.begin());
    }
}

//------------------------------------------------------------------------------
bool
ShellLedger::TakeHit(int shooterId, int sequenceNumber)
{
    auto shells = this->pending.find(shooterId);
    // The erase is lookup and removal in one step: it returns 1 for the first hit and 0 for a
    // repeated or unknown one. An unknown shooter stops at the first test.
    return (shells != this->pending.end()) && (shells->second.erase(sequenceNumber) > 0);
}

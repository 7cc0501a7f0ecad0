#pragma once
//------------------------------------------------------------------------------
//  ShellLedger
//
//  The explosive shells of a match that have not hit yet, by shooter and
//  sequence number. Only explosive shells count as fired, so only a hit by
//  one of them counts, once: a shooter's hits never outnumber its shells.
//  Each shooter keeps at most MaxPending shells; a newer one forgets its
//  oldest, so a flood of shots costs only its sender.
//------------------------------------------------------------------------------
#include <map>
#include <set>

class ShellLedger
{
public:
    /// most shells of one shooter that wait for a hit
    static const int MaxPending = 256;

    /// forget every shell
    void Clear();
    /// a shooter fired an explosive shell of a sequence number
    void NoteFired(int shooterId, int sequenceNumber);
    /// a shell hit: true, and the shell forgotten, when it is an explosive shell of that shooter not hit before
    bool TakeHit(int shooterId, int sequenceNumber);

private:
    std::map<int, std::set<int>> pending;
};

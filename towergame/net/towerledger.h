#pragma once
//------------------------------------------------------------------------------
//  TowerLedger
//
//  The towers of each team of a match as the match server heard of them:
//  the distinct tower indices its players placed while deploying, and the
//  losses they reported. A team can report one loss per tower placed, whichever of its
//  players sat in the tower, so that a player cannot report more towers
//  destroyed than its team ever had.
//------------------------------------------------------------------------------
#include <map>
#include <set>

class TowerLedger
{
public:
    /// forget every team
    void Clear();
    /// a team placed a tower; a tower placed again counts once
    void NotePlaced(int teamIndex, int towerIndex);
    /// a team reports a tower lost: true, and counted, while it has a placed tower not yet reported
    bool TakeLoss(int teamIndex);

private:
    /// number of a team's placed towers not reported lost
    int GetStanding(int teamIndex) const;

    std::map<int, std::set<int>> placed;
    std::map<int, int> lost;
};

#pragma once
//------------------------------------------------------------------------------
//  DuplicateFilter
//
//  Passes the first report of each projectile id and drops repeats. Every
//  new id forgets the ids noted more than KeepSeconds before it.
//------------------------------------------------------------------------------
#include <deque>
#include <set>
#include <utility>

class DuplicateFilter
{
public:
    /// seconds an id stays noted
    static constexpr double KeepSeconds = 5.0;

    /// true when the id is not noted, which notes it at the time now
    bool Note(int projectileId, double now);
    /// forget every id
    void Clear();

private:
    std::set<int> seen;
    std::deque<std::pair<double, int>> arrivals;
};

#pragma once
//------------------------------------------------------------------------------
//  nKdTree
//
//  A three-dimensional kd-tree of points with integer ids, built once from
//  the inserted points and stored left-balanced in one array: node 1 is the
//  root and the children of node i are 2i and 2i + 1. Splits order points
//  cyclically from the split axis, so equal coordinates on the axis are
//  decided by the next axes. Queries compare squared distances and accept
//  only points strictly closer than the limit.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/fixedarray.h"

#include <cstdint>

class nKdTree
{
public:
    /// an inserted point or a tree node
    struct Point
    {
        vector3 position;
        int32_t id = 0;
        /// split axis (0 x, 1 y, 2 z); -1 for an entry and for a leaf
        int16_t axis = -1;
    };

    /// constructor, empty
    nKdTree();

    /// forget the entries and the tree
    void Clear();
    /// add a point for the next Build
    void Insert(const vector3& position, int32_t id);
    /// build the tree from the entries and forget the entries
    void Build();
    /// the point nearest to a position and closer than maxDistance; maxDistance becomes its distance
    bool GetNearest(const vector3& position, float& maxDistance, vector3& outPosition, int32_t& outId) const;
    /// append the points closer than radius in visiting order; returns the size of positions
    int GetInRange(const vector3& position, float radius, Util::Array<vector3>& positions,
                   Util::Array<int32_t>& ids) const;
    /// bytes held by the entries and the tree
    int GetMemorySize() const;

    /// the built tree; slot 0 is unused
    const Util::FixedArray<Point>& GetNodes() const;

private:
    /// true when a orders before b for a split on an axis
    static bool OrdersBefore(const vector3& a, const vector3& b, int axis);
    /// the split axis of entries lo..hi from their low and high corners
    int ChooseAxis(int lo, int hi) const;
    /// build node cur from entries lo..hi
    void BuildRecursive(int cur, int lo, int hi);
    /// nearest search below node n; best and result are updated when a closer point is found
    void SearchNearest(int n, const vector3& q, float& best, int& result) const;
    /// range search below node n
    void SearchRange(int n, const vector3& q, float radius2, Util::Array<vector3>& positions,
                     Util::Array<int32_t>& ids) const;

    int numDimensions;
    Util::Array<Point> entries;
    Util::FixedArray<Point> nodes;
};

//------------------------------------------------------------------------------
inline const Util::FixedArray<nKdTree::Point>&
nKdTree::GetNodes() const
{
    return this->nodes;
}

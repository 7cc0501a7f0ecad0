//------------------------------------------------------------------------------
//  util/nkdtree.cc
//------------------------------------------------------------------------------
#include "util/nkdtree.h"

#include <algorithm>
#include <bit>

namespace
{
/// a coordinate by axis index
inline float
Coord(const vector3& v, int axis)
{
    return (0 == axis) ? v.x : ((1 == axis) ? v.y : v.z);
}

/// squared distance of two points
inline float
Distance2(const vector3& a, const vector3& b)
{
    return (a - b).LengthSquared();
}
} // namespace

nKdTree::nKdTree() :
    numDimensions(3)
{
}

void
nKdTree::Clear()
{
    this->entries.Clear();
    this->nodes.SetSize(0);
}

void
nKdTree::Insert(const vector3& position, int32_t id)
{
    Point point;
    point.position = position;
    point.id = id;
    point.axis = -1;
    this->entries.Append(point);
}

void
nKdTree::Build()
{
    // The extra slot is the unused slot 0. With no entries the size is 1, which both queries take
    // as an empty tree.
    this->nodes.SetSize(this->entries.Size() + 1);
    if (this->entries.Size() > 0)
    {
        this->BuildRecursive(1, 0, this->entries.Size() - 1);
    }
    this->entries.Clear();
}

bool
nKdTree::OrdersBefore(const vector3& a, const vector3& b, int axis)
{
    for (int i = 0; i < 3; i++)
    {
        // Axis 1 compares y, then z, then x. Points equal on all three give false, as the strict
        // ordering needed by nth_element demands.
        const int k = (axis + i) % 3;
        const float ca = Coord(a, k);
        const float cb = Coord(b, k);
        if (ca != cb)
        {
            return ca < cb;
        }
    }
    return false;
}

int
nKdTree::ChooseAxis(int lo, int hi) const
{
    vector3 low = this->entries[lo].position;
    vector3 high = low;
    for (int i = lo + 1; i <= hi; i++)
    {
        const vector3& p = this->entries[i].position;
        if ((p.x <= low.x) && (p.y <= low.y) && (p.z <= low.z))
        {
            low = p;
        }
        if ((p.x >= high.x) && (p.y >= high.y) && (p.z >= high.z))
        {
            high = p;
        }
    }
    int axis = 0;
    for (int k = 1; k < this->numDimensions; k++)
    {
        // A tie keeps the lower axis, so equal differences on all axes choose x.
        if ((Coord(high, k) - Coord(low, k)) > (Coord(high, axis) - Coord(low, axis)))
        {
            axis = k;
        }
    }
    return axis;
}

void
nKdTree::BuildRecursive(int cur, int lo, int hi)
{
    n_assert(cur < this->nodes.Size());
    // A single entry becomes a leaf, and its axis of -1 is what ends the searches.
    if (lo == hi)
    {
        this->nodes[cur] = this->entries[lo];
        this->nodes[cur].axis = -1;
        return;
    }
    const int axis = this->ChooseAxis(lo, hi);

    // left-balanced median: the last level fills from the left
    const int n = hi - lo + 1;
    // p is the largest power of two not above n, r the number of nodes on the last level and half
    // the share of that level's slots below the left child. For n = 6: p = 4, r = 3, half = 2, so
    // 3 entries go left, 2 go right and one is this node. This shape keeps the slots 1 to the
    // entry count filled without gaps.
    const int p = (int)std::bit_floor((unsigned)n);
    const int r = n - p + 1;
    const int half = p / 2;
    const int numLeft = half - 1 + std::min(half, r);
    const int numRight = half - 1 + std::max(0, r - half);

    Point* first = this->entries.Begin() + lo;
    // Only the median has to reach its final place, so a partial ordering is enough. Entries
    // before it do not order after it, and both sides stay contiguous for the recursion.
    std::nth_element(first, first + numLeft, first + n, [axis](const Point& a, const Point& b) {
        return OrdersBefore(a.position, b.position, axis);
    });
    this->nodes[cur] = this->entries[lo + numLeft];
    this->nodes[cur].axis = (int16_t)axis;
    if (numLeft > 0)
    {
        this->BuildRecursive(2 * cur, lo, lo + numLeft - 1);
    }
    // With two entries the right side is empty, so an inner node can have a left child alone.
    if (numRight > 0)
    {
        this->BuildRecursive(2 * cur + 1, lo + numLeft + 1, hi);
    }
}

bool
nKdTree::GetNearest(const vector3& position, float& maxDistance, vector3& outPosition, int32_t& outId) const
{
    if (this->nodes.Size() < 2)
    {
        return false;
    }
    // The limit is squared once here so that the search compares squared distances; the root is
    // taken only for the final result.
    float best = maxDistance * maxDistance;
    int result = 0;
    this->SearchNearest(1, position, best, result);
    // Slot 0 holds no point, so index 0 can mean that nothing was found; the output arguments and
    // maxDistance are then left as they were.
    if (0 == result)
    {
        return false;
    }
    outPosition = this->nodes[result].position;
    outId = this->nodes[result].id;
    maxDistance = Math::Sqrt(best);
    return true;
}

void
nKdTree::SearchNearest(int n, const vector3& q, float& best, int& result) const
{
    const Point& node = this->nodes[n];
    const float d = Distance2(q, node.position);
    // The strict comparison leaves out a point exactly at the limit and keeps the first one
    // visited among equally near points.
    if (best > d)
    {
        best = d;
        result = n;
    }
    if (-1 == node.axis)
    {
        return;
    }
    const float delta = Coord(node.position, node.axis) - Coord(q, node.axis);
    // This is the squared distance from q to the splitting plane, the least distance a point on
    // the other side can have.
    const float delta2 = delta * delta;
    const bool left = OrdersBefore(q, node.position, node.axis);
    // The side holding q is entered whatever the distance, the other only when the plane is nearer
    // than the best so far. With q.x = 2, a split at x = 5 and best = 4, delta2 is 9 and the right
    // side is skipped. The size test covers a child that does not exist.
    if ((left || (best > delta2)) && ((2 * n) < this->nodes.Size()))
    {
        this->SearchNearest(2 * n, q, best, result);
    }
    // best is read again here, so a closer point found on the left can rule out the right side.
    if ((!left || (best > delta2)) && ((2 * n + 1) < this->nodes.Size()))
    {
        this->SearchNearest(2 * n + 1, q, best, result);
    }
}

int
nKdTree::GetInRange(const vector3& position, float radius, Util::Array<vector3>& positions,
                    Util::Array<int32_t>& ids) const
{
    if (this->nodes.Size() >= 2)
    {
        this->SearchRange(1, position, radius * radius, positions, ids);
    }
    // The arrays are not cleared first, so the count includes positions the caller already had in
    // there.
    return positions.Size();
}

void
nKdTree::SearchRange(int n, const vector3& q, float radius2, Util::Array<vector3>& positions,
                     Util::Array<int32_t>& ids) const
{
    n_assert(n < this->nodes.Size());
    const Point& node = this->nodes[n];
    if (Distance2(q, node.position) < radius2)
    {
        positions.Append(node.position);
        ids.Append(node.id);
    }
    if (-1 == node.axis)
    {
        return;
    }
    const float delta = Coord(node.position, node.axis) - Coord(q, node.axis);
    const float delta2 = delta * delta;
    const bool left = OrdersBefore(q, node.position, node.axis);
    // The pruning is that of SearchNearest, but radius2 stays fixed, so each point within the
    // radius is reported.
    if ((left || (radius2 > delta2)) && ((2 * n) < this->nodes.Size()))
    {
        this->SearchRange(2 * n, q, radius2, positions, ids);
    }
    if ((!left || (radius2 > delta2)) && ((2 * n + 1) < this->nodes.Size()))
    {
        this->SearchRange(2 * n + 1, q, radius2, positions, ids);
    }
}

int
nKdTree::GetMemorySize() const
{
    // Entries count by reserved capacity, which can exceed their number; the nodes count by size.
    return (this->entries.Capacity() + this->nodes.Size()) * (int)sizeof(Point);
}

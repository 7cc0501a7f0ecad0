#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassCell
//
//  A cell of the grass grid: the square of side 10 centred on the world
//  point (x · 10, 0, z · 10).
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

#include <cmath>

namespace Vegetation
{
class GrassCell
{
public:
    /// the cell (0, 0)
    GrassCell() : x(0), z(0) {}
    /// a cell from its coordinates
    GrassCell(int cx, int cz) : x(cx), z(cz) {}
    /// the cell of a world position, the nearest multiple of 10 with halves going up
    static GrassCell FromPosition(const vector3& p)
    {
        return GrassCell(int(std::floor(p.x * 0.1f + 0.5f)), int(std::floor(p.z * 0.1f + 0.5f)));
    }
    bool operator==(const GrassCell& rhs) const { return (this->x == rhs.x) && (this->z == rhs.z); }
    bool operator!=(const GrassCell& rhs) const { return !(*this == rhs); }

    int x;
    int z;
};
} // namespace Vegetation

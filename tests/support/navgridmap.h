#pragma once
//------------------------------------------------------------------------------
//  tests/support/navgridmap.h
//
//  Navigation maps of a grid of nodes one unit apart in x and z, each linked
//  to its eight neighbours, for the navigation tests and benchmarks.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "navigation/map.h"

namespace NavGridMap
{
/// the index of grid node (x, z) of a grid w nodes wide
inline int
Index(int w, int x, int z)
{
    return z * w + x;
}

/// a map of w x h nodes, all of a weight
inline Ptr<Navigation::Map>
Make(int w, int h, float weight = 0.0f)
{
    Ptr<Navigation::Map> map = Navigation::Map::Create();
    for (int z = 0; z < h; z++)
    {
        for (int x = 0; x < w; x++)
        {
            Util::Array<int32_t> neighbors;
            for (int dz = -1; dz <= 1; dz++)
            {
                for (int dx = -1; dx <= 1; dx++)
                {
                    const int nx = x + dx;
                    const int nz = z + dz;
                    if ((dx || dz) && (nx >= 0) && (nx < w) && (nz >= 0) && (nz < h))
                    {
                        neighbors.Append(Index(w, nx, nz));
                    }
                }
            }
            map->AddNode(vector3((float)x, 0.0f, (float)z), neighbors, weight, false);
        }
    }
    return map;
}
} // namespace NavGridMap

//------------------------------------------------------------------------------
//  demodata/terrain.cc
//------------------------------------------------------------------------------
#include "terrain.h"
#include "tools/nmeshbuilder.h"

#include <algorithm>
#include <cmath>

namespace DemoData
{
const float Terrain::BasinRadius = 62.0f;

namespace
{
/// half the ground's edge and the grid's cell edge
const float HalfEdge = 250.0f;
const float Cell = 5.0f;
/// metres per texture repetition
const float TextureMetres = 10.0f;
/// the lake bed's depth below the water
const float LakeDepth = -3.0f;

float
SmoothStep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// rolling crests: sums of sines whose phases differ by level
float
Crests(const std::string& level, float x, float z)
{
    const float phase = (level == "nightlevel") ? 1.7f : 0.0f;
    return 0.5f + 0.25f * std::sin(x * 0.045f + phase) * std::cos(z * 0.038f - phase) +
           0.25f * std::sin((x + z) * 0.021f + 2.0f * phase);
}
} // namespace

float
Terrain::Height(const std::string& level, float x, float z)
{
    const float r = std::sqrt(x * x + z * z);
    // the night level's hills stand higher and closer
    const float top = (level == "nightlevel") ? 22.0f : 14.0f;
    const float rise = (level == "nightlevel") ? 40.0f : 55.0f;
    const float hills = SmoothStep(BasinRadius, BasinRadius + rise, r) * top * Crests(level, x, z);
    // the lake under the water, which lies at z 60 to 120 and x -120 to 120
    const float lake = SmoothStep(BasinRadius, 72.0f, z) * (1.0f - SmoothStep(100.0f, 118.0f, std::fabs(x))) *
                       (1.0f - SmoothStep(112.0f, 125.0f, z));
    return hills * (1.0f - lake) + LakeDepth * lake;
}

void
Terrain::Build(const std::string& level, nMeshBuilder& builder)
{
    const int cells = (int)(2.0f * HalfEdge / Cell);
    const int first = builder.GetNumVertices();
    for (int row = 0; row <= cells; row++)
    {
        for (int column = 0; column <= cells; column++)
        {
            const float x = -HalfEdge + (float)column * Cell;
            const float z = -HalfEdge + (float)row * Cell;
            const float dx = Height(level, x + 0.5f * Cell, z) - Height(level, x - 0.5f * Cell, z);
            const float dz = Height(level, x, z + 0.5f * Cell) - Height(level, x, z - 0.5f * Cell);
            vector3 normal(-dx, Cell, -dz);
            normal.Normalize();
            nMeshBuilder::Vertex v;
            v.SetCoord(vector3(x, Height(level, x, z), z));
            v.SetNormal(normal);
            v.SetUv(0, vector2(x / TextureMetres, z / TextureMetres));
            builder.AddVertex(v);
        }
    }
    // clockwise seen from above, as the boxes' faces from outside
    for (int row = 0; row < cells; row++)
    {
        for (int column = 0; column < cells; column++)
        {
            const int a = first + row * (cells + 1) + column;
            const int b = a + 1;
            const int c = a + cells + 1;
            const int d = c + 1;
            nMeshBuilder::Triangle t;
            t.SetVertexIndices(a, c, d);
            builder.AddTriangle(t);
            t.SetVertexIndices(a, d, b);
            builder.AddTriangle(t);
        }
    }
}

bbox3
Terrain::Bounds(const std::string& level)
{
    const float top = (level == "nightlevel") ? 22.0f : 14.0f;
    bbox3 box;
    box.vmin = vector3(-HalfEdge, LakeDepth, -HalfEdge);
    box.vmax = vector3(HalfEdge, top, HalfEdge);
    return box;
}
} // namespace DemoData

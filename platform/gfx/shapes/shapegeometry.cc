//------------------------------------------------------------------------------
//  gfx/shapes/shapegeometry.cc
//------------------------------------------------------------------------------
#include "gfx/shapes/shapegeometry.h"
#include "gfx/check.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Gfx
{
namespace
{
constexpr float Pi = 3.14159265358979f;

struct Vec3
{
    float x, y, z;
};

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A zero vector comes back unchanged instead of being divided by zero.
Vec3
Normalize(Vec3 v)
{
    float length = std::sqrt(Dot(v, v));
    return length > 0.0f ? v * (1.0f / length) : v;
}

/// position and normal of grid point (row, column)
using GridPoint = std::function<void(uint32_t row, uint32_t column, Vec3& position, Vec3& normal)>;

/**
    Adds (rows + 1) × (columns + 1) vertices and two triangles between
    each four neighbours; Orient fixes their winding afterwards.
*/
void
AddGrid(ShapeGeometry& g, uint32_t rows, uint32_t columns, const GridPoint& point)
{
    // Every shape is built from one or more of these grids in the same geometry, so indices are
    // offset by the vertices already there. The second face of a box, for example, starts at
    // vertex 4.
    const uint32_t base = g.GetNumVertices();
    // Indices are 16-bit, so 65536 vertices, with 65535 as the highest index, is the limit for the
    // whole shape and not just for this grid.
    gfx_assert(base + (rows + 1) * (columns + 1) <= 65536);
    for (uint32_t r = 0; r <= rows; r++)
    {
        for (uint32_t c = 0; c <= columns; c++)
        {
            Vec3 p, n;
            point(r, c, p, n);
            // Callbacks may therefore return normals of any length, which the lathe and the
            // cylinder rely on.
            n = Normalize(n);
            g.vertices.insert(g.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        }
    }
    for (uint32_t r = 0; r < rows; r++)
    {
        for (uint32_t c = 0; c < columns; c++)
        {
            // a and b are neighbours in one row, d and e the points below them in the next. With
            // base 0 and 2 columns, the cell at row 1, column 0 has a = 3, b = 4, d = 6 and e = 7,
            // giving triangles (3, 4, 7) and (3, 7, 6).
            uint16_t a = (uint16_t)(base + r * (columns + 1) + c), b = (uint16_t)(a + 1);
            uint16_t d = (uint16_t)(a + columns + 1), e = (uint16_t)(d + 1);
            g.indices.insert(g.indices.end(), {a, b, e, a, e, d});
        }
    }
}

Vec3
VertexPosition(const ShapeGeometry& g, uint16_t i)
{
    return {g.vertices[i * 6u], g.vertices[i * 6u + 1], g.vertices[i * 6u + 2]};
}

Vec3
VertexNormal(const ShapeGeometry& g, uint16_t i)
{
    return {g.vertices[i * 6u + 3], g.vertices[i * 6u + 4], g.vertices[i * 6u + 5]};
}

/// drop triangles without area and wind the others along their normals
void
Orient(ShapeGeometry& g)
{
    // Needs all vertices and their final normals, so the Make functions call it after their last
    // grid. Only indices change; vertices that lose all their triangles stay in the list.
    std::vector<uint16_t> kept;
    kept.reserve(g.indices.size());
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3)
    {
        uint16_t i0 = g.indices[t], i1 = g.indices[t + 1], i2 = g.indices[t + 2];
        Vec3 p0 = VertexPosition(g, i0);
        Vec3 face = Cross(VertexPosition(g, i1) - p0, VertexPosition(g, i2) - p0);
        // The squared length of the cross product is compared, so this drops triangles with an
        // area below about 5e-8. They arise where a grid row shrinks to a point, as at a sphere's
        // poles or a disc's centre. A tolerance is used because sin(Pi) in floats is not exactly
        // zero.
        if (Dot(face, face) < 1e-14f)
        {
            continue;
        }
        Vec3 normals = VertexNormal(g, i0) + VertexNormal(g, i1) + VertexNormal(g, i2);
        // A negative dot product means the triangle faces away from its vertex normals; exchanging
        // two corners reverses it, so (0, 1, 2) becomes (0, 2, 1).
        if (Dot(face, normals) < 0.0f)
        {
            std::swap(i1, i2);
        }
        kept.insert(kept.end(), {i0, i1, i2});
    }
    g.indices.swap(kept);
}

/// a flat square of the box: centre, the two edge half-vectors and its normal
void
AddBoxFace(ShapeGeometry& g, Vec3 centre, Vec3 u, Vec3 v, Vec3 normal)
{
    AddGrid(g, 1, 1, [=](uint32_t r, uint32_t c, Vec3& p, Vec3& n) {
        // Row and column 0 or 1 select -1 or +1 along v and u, which gives the four corners. Each
        // face has its own vertices, so normals are not shared across the box's edges.
        p = centre + u * (c ? 1.0f : -1.0f) + v * (r ? 1.0f : -1.0f);
        n = normal;
    });
}

/// a disc in the plane z = const, facing +z or -z
void
AddDisc(ShapeGeometry& g, float z, float radius, uint32_t slices, float facing)
{
    AddGrid(g, 1, slices, [=](uint32_t r, uint32_t c, Vec3& p, Vec3& n) {
        // Column 0 and column slices have the same angle, so the seam has two sets of vertices; 16
        // slices make 17 columns.
        float a = 2.0f * Pi * (float)c / (float)slices;
        // Row 0 collapses into the centre and row 1 is the rim, so one triangle of each cell has
        // no area and is left to Orient.
        p = {r * radius * std::cos(a), r * radius * std::sin(a), z};
        n = {0.0f, 0.0f, facing};
    });
}

/// a surface of revolution around y through the profile points (radius, y), normals smoothed between segments
void
AddLathe(ShapeGeometry& g, const std::vector<std::pair<float, float>>& profile, uint32_t slices)
{
    auto segmentNormal = [&profile](size_t s) {
        float dr = profile[s + 1].first - profile[s].first, dy = profile[s + 1].second - profile[s].second;
        // This is the segment turned by a right angle, pointing outwards if the profile runs from
        // bottom to top. From (0.8, 0) to (1.0, 0.25) it gives (0.25, -0.2), about (0.78, -0.62)
        // normalized: outwards and down.
        return Normalize(Vec3{dy, -dr, 0.0f});
    };
    AddGrid(g, (uint32_t)profile.size() - 1, slices, [&](uint32_t r, uint32_t c, Vec3& p, Vec3& n) {
        float a = 2.0f * Pi * (float)c / (float)slices;
        // The first and last points touch a single segment; the others add the normals of both
        // neighbours. The profile needs at least two points, since segmentNormal reads s + 1.
        Vec3 inPlane = (r == 0) ? segmentNormal(0) : (r + 1 == profile.size() ? segmentNormal(r - 1) : segmentNormal(r - 1) + segmentNormal(r));
        p = {profile[r].first * std::cos(a), profile[r].second, profile[r].first * std::sin(a)};
        n = {inPlane.x * std::cos(a), inPlane.y, inPlane.x * std::sin(a)};
    });
}

/// an open tube of a radius along a path in the plane z = 0
void
AddTube(ShapeGeometry& g, const std::vector<Vec3>& path, const std::vector<float>& radii, uint32_t sides)
{
    AddGrid(g, (uint32_t)path.size() - 1, sides, [&](uint32_t r, uint32_t c, Vec3& p, Vec3& n) {
        // The tangent runs from the previous to the next path point, clamped at both ends. On a
        // path of 7 points, row 3 uses points 4 and 2, and row 0 uses points 1 and 0.
        Vec3 tangent = Normalize(path[std::min<size_t>(r + 1, path.size() - 1)] - path[r > 0 ? r - 1 : 0]);
        // The tangent turned by a right angle within z = 0. Together with the z axis it spans the
        // cross-section, which holds only while the path stays in that plane.
        Vec3 side = {-tangent.y, tangent.x, 0.0f};
        float a = 2.0f * Pi * (float)c / (float)sides;
        n = side * std::cos(a) + Vec3{0.0f, 0.0f, std::sin(a)};
        // radii must have one entry per path point.
        p = path[r] + n * radii[r];
    });
}

/// move the vertices so that their bounding box is centred at the origin
void
CentreBounds(ShapeGeometry& g)
{
    for (int axis = 0; axis < 3; axis++)
    {
        // Reads the first vertex, so the geometry must not be empty.
        float low = g.vertices[axis], high = g.vertices[axis];
        // Steps of six floats visit one position coordinate and skip the normals, which a move
        // does not alter.
        for (size_t i = axis; i < g.vertices.size(); i += 6)
        {
            low = std::min(low, g.vertices[i]);
            high = std::max(high, g.vertices[i]);
        }
        float middle = 0.5f * (low + high);
        for (size_t i = axis; i < g.vertices.size(); i += 6)
        {
            g.vertices[i] -= middle;
        }
    }
}
} // namespace

//------------------------------------------------------------------------------
ShapeGeometry
MakeBox(float width, float height, float depth)
{
    ShapeGeometry g;
    const float x = 0.5f * width, y = 0.5f * height, z = 0.5f * depth;
    // Opposite faces pass the same edge vectors; Orient sorts out their winding from the normals.
    AddBoxFace(g, {x, 0, 0}, {0, 0, z}, {0, y, 0}, {1, 0, 0});
    AddBoxFace(g, {-x, 0, 0}, {0, 0, z}, {0, y, 0}, {-1, 0, 0});
    AddBoxFace(g, {0, y, 0}, {x, 0, 0}, {0, 0, z}, {0, 1, 0});
    AddBoxFace(g, {0, -y, 0}, {x, 0, 0}, {0, 0, z}, {0, -1, 0});
    AddBoxFace(g, {0, 0, z}, {x, 0, 0}, {0, y, 0}, {0, 0, 1});
    AddBoxFace(g, {0, 0, -z}, {x, 0, 0}, {0, y, 0}, {0, 0, -1});
    Orient(g);
    return g;
}

//------------------------------------------------------------------------------
ShapeGeometry
MakeCylinder(float radius1, float radius2, float length, uint32_t slices, uint32_t stacks)
{
    ShapeGeometry g;
    const float half = 0.5f * length;
    // the side's normal leans towards the narrower end
    const float lean = (radius1 - radius2) / length;
    // With radius1 = 1, radius2 = 0 and length 2, lean is 0.5. The side then runs by (-1, 2) in
    // radius and z, and its dot product with (1, 0.5) is 0, so the normal is perpendicular.
    // Length, slices and stacks are divisors and must not be zero.
    AddGrid(g, stacks, slices, [=](uint32_t r, uint32_t c, Vec3& p, Vec3& n) {
        float t = (float)r / (float)stacks, a = 2.0f * Pi * (float)c / (float)slices;
        float radius = radius1 + (radius2 - radius1) * t;
        p = {radius * std::cos(a), radius * std::sin(a), -half + length * t};
        n = {std::cos(a), std::sin(a), lean};
    });
    // The caps bring their own rim vertices, which keeps the edge to the side sharp. A cap of
    // radius 0 has only triangles without area, and Orient removes them.
    AddDisc(g, -half, radius1, slices, -1.0f);
    AddDisc(g, half, radius2, slices, 1.0f);
    Orient(g);
    return g;
}

//------------------------------------------------------------------------------
ShapeGeometry
MakeSphere(float radius, uint32_t slices, uint32_t stacks)
{
    ShapeGeometry g;
    AddGrid(g, stacks, slices, [=](uint32_t r, uint32_t c, Vec3& p, Vec3& n) {
        float polar = Pi * (float)r / (float)stacks, a = 2.0f * Pi * (float)c / (float)slices;
        // A unit vector from the centre is both the normal and, scaled by the radius, the
        // position. Row 0 is the pole at +z.
        n = {std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), std::cos(polar)};
        p = n * radius;
    });
    Orient(g);
    return g;
}

//------------------------------------------------------------------------------
ShapeGeometry
MakeTorus(float ringRadius, float tubeRadius, uint32_t sides, uint32_t rings)
{
    ShapeGeometry g;
    AddGrid(g, rings, sides, [=](uint32_t r, uint32_t c, Vec3& p, Vec3& n) {
        float around = 2.0f * Pi * (float)r / (float)rings, tube = 2.0f * Pi * (float)c / (float)sides;
        Vec3 outward = {std::cos(around), std::sin(around), 0.0f};
        n = outward * std::cos(tube) + Vec3{0.0f, 0.0f, std::sin(tube)};
        // With ringRadius 1 and tubeRadius 0.25, tube angle 0 lies 1.25 from the axis and angle Pi
        // lies 0.75 from it.
        p = outward * ringRadius + n * tubeRadius;
    });
    Orient(g);
    return g;
}

//------------------------------------------------------------------------------
/**
    A pot and lid turned on a lathe, a tapering spout rising to the right
    and a handle bent in an arc on the left.
*/
ShapeGeometry
MakeTeapot()
{
    ShapeGeometry g;
    // The profile starts and ends at radius 0, which closes the pot at the bottom and at the knob.
    // Its y never falls, as the outward normals require.
    AddLathe(g,
             {{0.0f, 0.0f}, {0.8f, 0.0f}, {1.0f, 0.25f}, {1.05f, 0.55f}, {0.95f, 0.85f}, {0.75f, 1.0f}, {0.5f, 1.05f}, {0.45f, 1.15f}, {0.15f, 1.2f},
              {0.1f, 1.3f}, {0.2f, 1.38f}, {0.0f, 1.45f}},
             16);
    std::vector<Vec3> spout;
    std::vector<float> spoutRadii;
    for (int i = 0; i <= 6; i++)
    {
        float t = (float)i / 6.0f;
        // The squared term bends the spout upwards: it runs from (0.85, 0.3) to (1.6, 0.95) while
        // its radius shrinks from 0.2 to 0.1.
        spout.push_back({0.85f + 0.75f * t, 0.3f + 0.65f * t * t, 0.0f});
        spoutRadii.push_back(0.2f - 0.1f * t);
    }
    AddTube(g, spout, spoutRadii, 8);
    std::vector<Vec3> handle;
    for (int i = 0; i <= 8; i++)
    {
        // The angle goes from 108 to 252 degrees, centred on 180, so the arc bulges to the left
        // and reaches x = -1.25 at i = 4.
        float a = Pi * (0.6f + 0.8f * (float)i / 8.0f);
        handle.push_back({-0.85f + 0.4f * std::cos(a), 0.6f + 0.4f * std::sin(a), 0.0f});
    }
    AddTube(g, handle, std::vector<float>(handle.size(), 0.07f), 8);
    Orient(g);
    // The parts were placed relative to the pot's base at y = 0, so the whole is centred only once
    // all of them are in.
    CentreBounds(g);
    return g;
}
} // namespace Gfx

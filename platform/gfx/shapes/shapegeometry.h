#pragma once
//------------------------------------------------------------------------------
//  Gfx shape geometry
//
//  Solid shapes for debug drawing, centred at the origin: vertices of
//  position and normal (six floats) and 16-bit triangle-list indices.
//  Triangles wind counter-clockwise seen from the side their vertex
//  normals face: (v1 - v0) × (v2 - v0) points along the normals.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

namespace Gfx
{
/// vertices (x, y, z, nx, ny, nz) and triangle-list indices
struct ShapeGeometry
{
    std::vector<float> vertices;
    std::vector<uint16_t> indices;

    /// number of vertices
    uint32_t GetNumVertices() const { return (uint32_t)(this->vertices.size() / 6); }
    /// number of triangles
    uint32_t GetNumTriangles() const { return (uint32_t)(this->indices.size() / 3); }
};

/// a box of a width (x), height (y) and depth (z)
ShapeGeometry MakeBox(float width, float height, float depth);
/// a cylinder along z of a length, radius1 at -z and radius2 at +z, closed by caps
ShapeGeometry MakeCylinder(float radius1, float radius2, float length, uint32_t slices, uint32_t stacks);
/// a sphere with its poles on z, slices around z and stacks from pole to pole
ShapeGeometry MakeSphere(float radius, uint32_t slices, uint32_t stacks);
/// a torus around z: the tube's centre runs on a ring of ringRadius, the tube has tubeRadius
ShapeGeometry MakeTorus(float ringRadius, float tubeRadius, uint32_t sides, uint32_t rings);
/// a teapot of our own, upright along y, about three units across
ShapeGeometry MakeTeapot();
} // namespace Gfx

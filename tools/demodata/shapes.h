#pragma once
//------------------------------------------------------------------------------
//  DemoData::Shapes
//
//  Solid primitives added to a mesh builder, with outward normals and
//  texture coordinates: frustums (cylinders and cones, the uv's u around
//  and v up), rings of a lathe profile, boxes and lumpy ellipsoids. Every
//  triangle winds so that the cross product of its first two edges points
//  out of the solid, as the demo's boxes do.
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"

#include <vector>

class nMeshBuilder;

namespace DemoData
{
class Shapes
{
public:
    /// a point of a lathe profile: distance from the axis and height
    struct ProfilePoint
    {
        float radius;
        float height;
    };

    /// a solid of revolution about the y axis through a base point, its profile counter-clockwise in the plane of
    /// radius (right) and height (up), so from the bottom up on the outside; a zero radius closes the solid there,
    /// a flat cap the other ends unless the profile ends where it starts (a ring); u repeats uRepeat times around
    static void Lathe(nMeshBuilder& builder, const vector3& base, const std::vector<ProfilePoint>& profile, int sides,
                      float uRepeat = 1.0f);
    /// a frustum from a base point upward, closed at both ends
    static void Frustum(nMeshBuilder& builder, const vector3& base, float bottomRadius, float topRadius, float height,
                        int sides);
    /// the same frustum lying along +z from a base point
    static void FrustumZ(nMeshBuilder& builder, const vector3& base, float bottomRadius, float topRadius, float length,
                         int sides);
    /// a box of a centre and half extents
    static void Box(nMeshBuilder& builder, const vector3& center, const vector3& halfSize);
    /// an ellipsoid of a centre and radii whose surface a noise of a seed pushes in and out by up to `lumps` of the
    /// radius
    static void Ellipsoid(nMeshBuilder& builder, const vector3& center, const vector3& radii, float lumps,
                          unsigned seed);
    /// turn the vertices from `first` on so that their y axis lies along +z about a point (y to z, z to -y)
    static void TurnToZ(nMeshBuilder& builder, int first, const vector3& about);
    /// move the vertices from `first` on by an offset
    static void Move(nMeshBuilder& builder, int first, const vector3& offset);
    /// add a triangle of three vertices, wound so that it faces where their normals point
    static void Triangle(nMeshBuilder& builder, int a, int b, int c);
    /// add a vertex; its index
    static int Vertex(nMeshBuilder& builder, const vector3& position, const vector3& normal, const vector2& uv);
};
} // namespace DemoData

//------------------------------------------------------------------------------
//  demodata/shapes.cc
//------------------------------------------------------------------------------
#include "shapes.h"
#include "tools/nmeshbuilder.h"

#include <algorithm>
#include <cmath>

namespace DemoData
{
namespace
{
const float TwoPi = 6.2831853f;

/// a hash of a lattice point and a seed to -1..1
float
Signed(int x, int y, unsigned seed)
{
    // The casts to unsigned make negative lattice coordinates wrap instead of overflowing, so the
    // same x, y and seed give the same value on every run.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits, 0 to 65535, divided by 32767.5 span 0 to 2, so the result reaches both -1
    // and 1.
    return (float)((h ^ (h >> 16)) & 0xffffu) / 32767.5f - 1.0f;
}
} // namespace

// Appends without merging equal positions. Lathe and Ellipsoid rely on this: they note the vertex
// count first and then compute indices from it.
int
Shapes::Vertex(nMeshBuilder& builder, const vector3& position, const vector3& normal, const vector2& uv)
{
    nMeshBuilder::Vertex v;
    v.SetCoord(position);
    v.SetNormal(normal);
    v.SetUv(0, uv);
    builder.AddVertex(v);
    return builder.GetNumVertices() - 1;
}

// Callers may pass the corners in either order, but the vertices need their normals set
// beforehand, because the normals alone decide the winding.
void
Shapes::Triangle(nMeshBuilder& builder, int a, int b, int c)
{
    const nMeshBuilder::Vertex& va = builder.GetVertexAt(a);
    const nMeshBuilder::Vertex& vb = builder.GetVertexAt(b);
    const nMeshBuilder::Vertex& vc = builder.GetVertexAt(c);
    const vector3 outward = va.GetNormal() + vb.GetNormal() + vc.GetNormal();
    const vector3 face = vector3::Cross(vb.GetCoord() - va.GetCoord(), vc.GetCoord() - va.GetCoord());
    nMeshBuilder::Triangle t;
    // With corners (0,0,0), (1,0,0), (0,0,1) the cross product is (0,-1,0). If the three normals
    // point up, their sum is (0,3,0) and the dot product -3, so b and c swap places. A triangle
    // without area gives 0 and keeps its order.
    if (vector3::Dot(face, outward) < 0.0f)
    {
        t.SetVertexIndices(a, c, b);
    }
    else
    {
        t.SetVertexIndices(a, b, c);
    }
    builder.AddTriangle(t);
}

// Needs at least one profile point and a positive number of sides. Each band between two profile
// points gets its own vertices, so shading is smooth around the axis but creased from band to
// band.
void
Shapes::Lathe(nMeshBuilder& builder, const vector3& base, const std::vector<ProfilePoint>& profile, int sides,
              float uRepeat)
{
    // v runs down from the highest point of the profile to its lowest
    float lowest = profile.front().height;
    float highest = lowest;
    for (const ProfilePoint& p : profile)
    {
        lowest = std::min(lowest, p.height);
        highest = std::max(highest, p.height);
    }
    // The lower bound keeps the v division below finite when all profile points share one height,
    // as in a flat disc.
    const float span = std::max(highest - lowest, 0.0001f);
    for (size_t i = 0; i + 1 < profile.size(); i++)
    {
        const ProfilePoint& p0 = profile[i];
        const ProfilePoint& p1 = profile[i + 1];
        // the side's normal: across the slope of this band
        const float dr = p1.radius - p0.radius;
        const float dh = p1.height - p0.height;
        const float length = std::sqrt(dr * dr + dh * dh);
        // Two equal points in a row have no slope to take a normal from and would divide by zero
        // below.
        if (length <= 0.0f)
        {
            continue;
        }
        // A wall from (1, 0) up to (1, 2) has dr 0 and dh 2, giving nr 1 and ny 0, straight
        // outward. A profile running the other way gives inward normals, and Triangle would then
        // wind the whole solid inside out.
        const float nr = dh / length;
        const float ny = -dr / length;
        const int first = builder.GetNumVertices();
        // Runs one step past the last side, so the seam has two sets of vertices and u ends at
        // uRepeat instead of jumping back to 0.
        for (int s = 0; s <= sides; s++)
        {
            const float a = TwoPi * (float)s / (float)sides;
            const float c = std::cos(a);
            const float sn = std::sin(a);
            const vector3 normal(nr * c, ny, nr * sn);
            const float u = uRepeat * (float)s / (float)sides;
            Vertex(builder, base + vector3(p0.radius * c, p0.height, p0.radius * sn), normal,
                   vector2(u, (highest - p0.height) / span));
            Vertex(builder, base + vector3(p1.radius * c, p1.height, p1.radius * sn), normal,
                   vector2(u, (highest - p1.height) / span));
        }
        for (int s = 0; s < sides; s++)
        {
            // Vertices alternate between the two profile points: a and a + 1 are p0 and p1 at this
            // side, a + 2 and a + 3 the same at the next.
            const int a = first + 2 * s;
            // a band narrowing to a point has one triangle per side
            if (p0.radius > 0.0f)
            {
                Triangle(builder, a, a + 2, a + 3);
            }
            if (p1.radius > 0.0f)
            {
                Triangle(builder, a, a + 3, a + 1);
            }
        }
    }
    // flat caps where the profile starts or ends off the axis, unless it is a closed ring
    const bool ring = (profile.front().radius == profile.back().radius) &&
                      (profile.front().height == profile.back().height);
    // Walks over addresses, not copies, because the comparison with the front's address below
    // tells which end is being capped. The front faces down and the back up, which again assumes a
    // profile from the bottom up. A single point equals itself and counts as a ring.
    for (const ProfilePoint* cap : { &profile.front(), &profile.back() })
    {
        if ((cap->radius <= 0.0f) || ring)
        {
            continue;
        }
        const vector3 normal(0.0f, (cap == &profile.front()) ? -1.0f : 1.0f, 0.0f);
        // The cap repeats the rim's vertices with its own normal, which keeps the edge to the side
        // hard.
        const int centre = Vertex(builder, base + vector3(0.0f, cap->height, 0.0f), normal, vector2(0.5f, 0.5f));
        for (int s = 0; s <= sides; s++)
        {
            const float a = TwoPi * (float)s / (float)sides;
            Vertex(builder, base + vector3(cap->radius * std::cos(a), cap->height, cap->radius * std::sin(a)), normal,
                   vector2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
        }
        for (int s = 0; s < sides; s++)
        {
            // The same corner order serves both caps, as Triangle turns it to match the normal.
            Triangle(builder, centre, centre + 1 + s, centre + 2 + s);
        }
    }
}

void
Shapes::Frustum(nMeshBuilder& builder, const vector3& base, float bottomRadius, float topRadius, float height,
                int sides)
{
    // A radius of 0 at one end makes a cone, since Lathe adds no cap there.
    Lathe(builder, base, { { bottomRadius, 0.0f }, { topRadius, height } }, sides);
}

void
Shapes::FrustumZ(nMeshBuilder& builder, const vector3& base, float bottomRadius, float topRadius, float length,
                 int sides)
{
    // Taken before the frustum is added, so that vertices already in the builder are not turned.
    const int first = builder.GetNumVertices();
    Frustum(builder, base, bottomRadius, topRadius, length, sides);
    TurnToZ(builder, first, base);
}

// A quarter turn about the x axis: a point 2 above `about` ends 2 along +z from it. Being a pure
// rotation it keeps the winding valid, so triangles stay untouched. It reaches to the builder's
// end, so call it before adding anything that should stay upright.
void
Shapes::TurnToZ(nMeshBuilder& builder, int first, const vector3& about)
{
    for (int i = first; i < builder.GetNumVertices(); i++)
    {
        nMeshBuilder::Vertex& v = builder.GetVertexAt(i);
        const vector3 p = v.GetCoord() - about;
        const vector3 n = v.GetNormal();
        v.SetCoord(about + vector3(p.x, -p.z, p.y));
        v.SetNormal(vector3(n.x, -n.z, n.y));
    }
}

// Normals need no change under a translation. Like TurnToZ it affects everything from `first` to
// the end.
void
Shapes::Move(nMeshBuilder& builder, int first, const vector3& offset)
{
    for (int i = first; i < builder.GetNumVertices(); i++)
    {
        nMeshBuilder::Vertex& v = builder.GetVertexAt(i);
        v.SetCoord(v.GetCoord() + offset);
    }
}

void
Shapes::Box(nMeshBuilder& builder, const vector3& center, const vector3& halfSize)
{
    // per face: the outward axis and the two axes across it, each scaled by the half extents
    const vector3 x(halfSize.x, 0.0f, 0.0f);
    const vector3 y(0.0f, halfSize.y, 0.0f);
    const vector3 z(0.0f, 0.0f, halfSize.z);
    const vector3 faces[6][3] = { { x, y, z }, { -x, y, z }, { y, z, x }, { -y, z, x }, { z, x, y }, { -z, x, y } };
    for (const vector3* face : faces)
    {
        // Each half extent has to be above zero, or the face on that axis has no direction to
        // normalize.
        vector3 normal = face[0];
        normal.Normalize();
        const vector3 mid = center + face[0];
        // Every face has four vertices of its own, 24 in all, for flat shading. On the negative
        // faces this corner order runs backwards and Triangle reverses it.
        const int a = Vertex(builder, mid - face[1] - face[2], normal, vector2(0.0f, 1.0f));
        const int b = Vertex(builder, mid + face[1] - face[2], normal, vector2(1.0f, 1.0f));
        const int c = Vertex(builder, mid + face[1] + face[2], normal, vector2(1.0f, 0.0f));
        const int d = Vertex(builder, mid - face[1] + face[2], normal, vector2(0.0f, 0.0f));
        Triangle(builder, a, b, c);
        Triangle(builder, a, c, d);
    }
}

// Builds a grid of 9 rows by 13 columns from the top pole to the bottom one. Keep `lumps` below 1,
// or vertices can be pushed through the centre.
void
Shapes::Ellipsoid(nMeshBuilder& builder, const vector3& center, const vector3& radii, float lumps, unsigned seed)
{
    const int rings = 8;
    const int sides = 12;
    const int first = builder.GetNumVertices();
    for (int r = 0; r <= rings; r++)
    {
        const float polar = 3.14159265f * (float)r / (float)rings;
        for (int s = 0; s <= sides; s++)
        {
            const float a = TwoPi * (float)s / (float)sides;
            const vector3 direction(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            // the poles and the seam share their bumps, so the surface stays closed
            const bool pole = (0 == r) || (rings == r);
            // Column 12 hashes as column 0, and the 13 vertices of a pole all stay unmoved, as
            // different bumps would tear the surface open. With lumps 0.1 a vertex lies between
            // 0.9 and 1.1 of its distance from the centre.
            const float bump = pole ? 0.0f : lumps * Signed(s % sides, r, seed);
            const vector3 p(direction.x * radii.x, direction.y * radii.y, direction.z * radii.z);
            // Dividing by the radii gives the normal of the smooth ellipsoid, with the bumps
            // ignored, so no radius may be 0.
            vector3 normal(direction.x / radii.x, direction.y / radii.y, direction.z / radii.z);
            normal.Normalize();
            Vertex(builder, center + p * (1.0f + bump), normal, vector2(2.0f * (float)s / (float)sides,
                                                                       (float)r / (float)rings));
        }
    }
    for (int r = 0; r < rings; r++)
    {
        for (int s = 0; s < sides; s++)
        {
            const int a = first + r * (sides + 1) + s;
            const int c = a + sides + 1;
            // In the first row a and a + 1 both lie on the top pole, in the last row c and c + 1
            // on the bottom one, so the triangle using both would have no area.
            if (r > 0)
            {
                Triangle(builder, a, a + 1, c + 1);
            }
            if (r + 1 < rings)
            {
                Triangle(builder, a, c + 1, c);
            }
        }
    }
}
} // namespace DemoData

//------------------------------------------------------------------------------
//  nmeshbuilderelements.cc
//
//  The vertex and triangle operations of the mesh builder.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"

// Holds the operations that a mesh builder's vertices and triangles carry out on their own data,
// with a component mask in each vertex saying which fields count. Comparison and equality look at
// the components both vertices carry, within the fixed tolerances below, while interpolation,
// transforms and copies go component by component. One component can be moved into another through
// a common four-float form. A static flag shared by all vertices narrows equality to position and
// normal, so code that turns it on must turn it off before other comparisons run. Triangles
// compare by vertex index and keep up to three neighbours.
bool nMeshBuilder::Vertex::positionNormalEquality = false;

namespace
{
const float CoordTolerance = 0.0001f;
// Shared by normals, tangents, binormals and colours.
const float DirectionTolerance = 0.001f;
const float UvTolerance = 0.000001f;
const float WeightsTolerance = 0.00001f;
// Different whole-numbered indices are at least 1 apart, so half a step tells 3 from 4 and still
// absorbs float noise.
const float JointIndicesTolerance = 0.5f;

/// v normalised, unchanged when its length is at most 1e-7
vector3
Normalized(vector3 v)
{
    // The argument is a copy, so the caller's vector stays as it was.
    v.Normalize();
    return v;
}

/// a + (b - a) * t
vector3
Lerp3(const vector3& a, const vector3& b, float t)
{
    return vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

/// a + (b - a) * t
vector2
Lerp2(const vector2& a, const vector2& b, float t)
{
    return vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

/// v in row-vector form through the upper 3x3 of m
vector3
TransformDirection(const vector3& v, const matrix33& m)
{
    // Each result component uses one column of m. There is no translation term, as a direction
    // must not move with the origin.
    return vector3(m.m[0][0] * v.x + m.m[1][0] * v.y + m.m[2][0] * v.z,
                   m.m[0][1] * v.x + m.m[1][1] * v.y + m.m[2][1] * v.z,
                   m.m[0][2] * v.x + m.m[1][2] * v.y + m.m[2][2] * v.z);
}
} // namespace

//------------------------------------------------------------------------------
nMeshBuilder::Vertex::Vertex() :
    normalGroupId(0),
    compMask(0),
    flags(0)
{
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Vertex::SetPositionNormalEquality(bool on)
{
    // The flag is static, so this changes Equals for the vertices of every builder, and with it
    // what WeldVertices merges.
    positionNormalEquality = on;
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Vertex::ZeroComponent(int component)
{
    // The component counts as present from here on, even if the vertex lacked it before. The
    // switch matches whole values, so pass a single component bit; a mask of two bits ends in the
    // error case.
    this->compMask |= component;
    switch (component)
    {
        case nMesh2::Coord: this->coord = vector3(); break;
        case nMesh2::Normal: this->normal = vector3(); break;
        case nMesh2::Tangent: this->tangent = vector3(); break;
        case nMesh2::Binormal: this->binormal = vector3(); break;
        case nMesh2::Color: this->color = vector4(); break;
        case nMesh2::Uv0: this->uv[0] = vector2(); break;
        case nMesh2::Uv1: this->uv[1] = vector2(); break;
        case nMesh2::Uv2: this->uv[2] = vector2(); break;
        case nMesh2::Uv3: this->uv[3] = vector2(); break;
        case nMesh2::Weights: this->weights = vector4(); break;
        case nMesh2::JIndices: this->jointIndices = vector4(); break;
        default: n_error("INVALID VERTEX COMPONENT!");
    }
}

//------------------------------------------------------------------------------
int
nMeshBuilder::Vertex::GetWidth() const
{
    // The width is counted in floats, not bytes: coord, normal and one uv layer give 3 + 3 + 2 =
    // 8.
    int width = 0;
    if (this->HasComponent(nMesh2::Coord)) width += 3;
    if (this->HasComponent(nMesh2::Normal)) width += 3;
    if (this->HasComponent(nMesh2::Tangent)) width += 3;
    if (this->HasComponent(nMesh2::Binormal)) width += 3;
    if (this->HasComponent(nMesh2::Color)) width += 4;
    for (int layer = 0; layer < MAX_TEXTURE_LAYERS; layer++)
    {
        // The uv bits lie two places apart, so layer 3 is Uv0 shifted by 6. The same shift is used
        // wherever layers are looped over.
        if (this->HasComponent(nMesh2::Uv0 << (2 * layer))) width += 2;
    }
    if (this->HasComponent(nMesh2::Weights)) width += 4;
    if (this->HasComponent(nMesh2::JIndices)) width += 4;
    return width;
}

//------------------------------------------------------------------------------
/**
    Components in order coord, normal, tangent, binormal, colour, uv layers,
    weights, joint indices; each only when both vertices carry it.
*/
int
nMeshBuilder::Vertex::Compare(const Vertex& rhs) const
{
    // A component that one side lacks is ignored rather than treated as a difference. Vertices
    // with different masks can therefore compare as 0, which is why Cleanup evens out the masks
    // before it welds.
    const int both = this->compMask & rhs.compMask;
    int result = 0;
    // The test for 0 in each step lets the first differing component decide the order. Coord and
    // normal must stay in front: WeldVertices relies on it to bring vertices together that match
    // in position and normal alone.
    if ((0 == result) && (both & nMesh2::Coord)) result = this->coord.Compare(rhs.coord, CoordTolerance);
    if ((0 == result) && (both & nMesh2::Normal)) result = this->normal.Compare(rhs.normal, DirectionTolerance);
    if ((0 == result) && (both & nMesh2::Tangent)) result = this->tangent.Compare(rhs.tangent, DirectionTolerance);
    if ((0 == result) && (both & nMesh2::Binormal)) result = this->binormal.Compare(rhs.binormal, DirectionTolerance);
    if ((0 == result) && (both & nMesh2::Color)) result = this->color.Compare(rhs.color, DirectionTolerance);
    for (int layer = 0; (0 == result) && (layer < MAX_TEXTURE_LAYERS); layer++)
    {
        if (both & (nMesh2::Uv0 << (2 * layer))) result = this->uv[layer].Compare(rhs.uv[layer], UvTolerance);
    }
    if ((0 == result) && (both & nMesh2::Weights)) result = this->weights.Compare(rhs.weights, WeightsTolerance);
    if ((0 == result) && (both & nMesh2::JIndices)) result = this->jointIndices.Compare(rhs.jointIndices, JointIndicesTolerance);
    return result;
}

//------------------------------------------------------------------------------
bool
nMeshBuilder::Vertex::Equals(const Vertex& rhs) const
{
    // In the normal mode equality is the same as a Compare result of 0, so every shared component
    // has to match.
    if (!positionNormalEquality)
    {
        return 0 == this->Compare(rhs);
    }
    // In the narrow mode uvs, colours, weights and the rest are ignored. BuildNormalGroupIds uses
    // this to join vertices that differ only in such data.
    const int both = this->compMask & rhs.compMask;
    if ((both & nMesh2::Coord) && (0 != this->coord.Compare(rhs.coord, CoordTolerance)))
    {
        return false;
    }
    // A normal on both sides is required here: without one the vertices are unequal, even at the
    // same position.
    return (both & nMesh2::Normal) && (0 == this->normal.Compare(rhs.normal, DirectionTolerance));
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Vertex::InterpolateFrom(const Vertex& a, const Vertex& b, float t)
{
    // The components of a decide what is set, and b is read without a check, so both vertices
    // should carry the same ones. With t at 0 the result has a's position, with t at 1 that of b.
    if (a.HasComponent(nMesh2::Coord)) this->SetCoord(Lerp3(a.coord, b.coord, t));
    // Blending shortens unit vectors: halfway between (1,0,0) and (0,1,0) lies (0.5,0.5,0), about
    // 0.707 long. Hence directions are normalised again.
    if (a.HasComponent(nMesh2::Normal)) this->SetNormal(Normalized(Lerp3(a.normal, b.normal, t)));
    if (a.HasComponent(nMesh2::Tangent)) this->SetTangent(Normalized(Lerp3(a.tangent, b.tangent, t)));
    if (a.HasComponent(nMesh2::Binormal)) this->SetBinormal(Normalized(Lerp3(a.binormal, b.binormal, t)));
    if (a.HasComponent(nMesh2::Color)) this->SetColor(vector4::Lerp(a.color, b.color, t));
    for (int layer = 0; layer < MAX_TEXTURE_LAYERS; layer++)
    {
        if (a.HasComponent(nMesh2::Uv0 << (2 * layer))) this->SetUv(layer, Lerp2(a.uv[layer], b.uv[layer], t));
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Vertex::Transform(const matrix44& m44, const matrix33& m33)
{
    if (this->HasComponent(nMesh2::Coord))
    {
        // c refers to the member being replaced. This works because the new vector is complete,
        // from the old x, y and z, before it is assigned. Row 3 of the matrix supplies the
        // translation.
        const vector3& c = this->coord;
        this->coord = vector3(m44.m[0][0] * c.x + m44.m[1][0] * c.y + m44.m[2][0] * c.z + m44.m[3][0],
                              m44.m[0][1] * c.x + m44.m[1][1] * c.y + m44.m[2][1] * c.z + m44.m[3][1],
                              m44.m[0][2] * c.x + m44.m[1][2] * c.y + m44.m[2][2] * c.z + m44.m[3][2]);
    }
    // Directions go through m33 alone and are not normalised afterwards, so a scale in m33 also
    // changes their length.
    if (this->HasComponent(nMesh2::Normal)) this->normal = TransformDirection(this->normal, m33);
    if (this->HasComponent(nMesh2::Tangent)) this->tangent = TransformDirection(this->tangent, m33);
    if (this->HasComponent(nMesh2::Binormal)) this->binormal = TransformDirection(this->binormal, m33);
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Vertex::CopyComponents(const Vertex& from, int mask)
{
    // The mask alone selects what is copied; the components that from really has are not checked.
    // Fields outside the mask keep their values.
    if (mask & nMesh2::Coord) this->SetCoord(from.coord);
    if (mask & nMesh2::Normal) this->SetNormal(from.normal);
    if (mask & nMesh2::Tangent) this->SetTangent(from.tangent);
    if (mask & nMesh2::Binormal) this->SetBinormal(from.binormal);
    if (mask & nMesh2::Color) this->SetColor(from.color);
    for (int layer = 0; layer < MAX_TEXTURE_LAYERS; layer++)
    {
        if (mask & (nMesh2::Uv0 << (2 * layer))) this->SetUv(layer, from.uv[layer]);
    }
    if (mask & nMesh2::Weights) this->SetWeights(from.weights);
    if (mask & nMesh2::JIndices) this->SetJointIndices(from.jointIndices);
}

//------------------------------------------------------------------------------
vector4
nMeshBuilder::Vertex::GetWidened(int component) const
{
    // Brings each component to four floats, with 0 in the unused places, so that SetFromWidened
    // can store it in a component of another size. As in ZeroComponent, exactly one bit is
    // expected.
    switch (component)
    {
        case nMesh2::Coord: return vector4(this->coord, 0.0f);
        case nMesh2::Normal: return vector4(this->normal, 0.0f);
        case nMesh2::Tangent: return vector4(this->tangent, 0.0f);
        case nMesh2::Binormal: return vector4(this->binormal, 0.0f);
        case nMesh2::Color: return this->color;
        case nMesh2::Uv0: return vector4(this->uv[0].x, this->uv[0].y, 0.0f, 0.0f);
        case nMesh2::Uv1: return vector4(this->uv[1].x, this->uv[1].y, 0.0f, 0.0f);
        case nMesh2::Uv2: return vector4(this->uv[2].x, this->uv[2].y, 0.0f, 0.0f);
        case nMesh2::Uv3: return vector4(this->uv[3].x, this->uv[3].y, 0.0f, 0.0f);
        case nMesh2::Weights: return this->weights;
        case nMesh2::JIndices: return this->jointIndices;
        default: n_error("INVALID VERTEX COMPONENT!");
    }
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Vertex::SetFromWidened(int component, const vector4& v)
{
    // The reverse of GetWidened: surplus floats are dropped. A coord of (1,2,3) sent to Uv0
    // becomes (1,2), and a uv of (0.3,0.7) sent to Color becomes (0.3,0.7,0,0). The fields are
    // assigned directly, so the component mask does not change.
    switch (component)
    {
        case nMesh2::Coord: this->coord = v.GetVector3(); break;
        case nMesh2::Normal: this->normal = v.GetVector3(); break;
        case nMesh2::Tangent: this->tangent = v.GetVector3(); break;
        case nMesh2::Binormal: this->binormal = v.GetVector3(); break;
        case nMesh2::Color: this->color = v; break;
        case nMesh2::Uv0: this->uv[0] = vector2(v.x, v.y); break;
        case nMesh2::Uv1: this->uv[1] = vector2(v.x, v.y); break;
        case nMesh2::Uv2: this->uv[2] = vector2(v.x, v.y); break;
        case nMesh2::Uv3: this->uv[3] = vector2(v.x, v.y); break;
        case nMesh2::Weights: this->weights = v; break;
        case nMesh2::JIndices: this->jointIndices = v; break;
        default: n_error("INVALID VERTEX COMPONENT!");
    }
}

//------------------------------------------------------------------------------
/**
    The target's component bit is left as it is.
*/
void
nMeshBuilder::Vertex::CopyComponentFromComponent(int fromBit, int toBit)
{
    // When the source is absent nothing happens, and the target keeps its old value.
    if (this->HasComponent(fromBit))
    {
        this->SetFromWidened(toBit, this->GetWidened(fromBit));
    }
}

//------------------------------------------------------------------------------
nMeshBuilder::Triangle::Triangle() :
    vertexIndex{ 0, 0, 0 },
    usageFlags(1),
    groupId(0),
    materialId(0),
    validity(0),
    neighbours{ 0, 0, 0 },
    numNeighbours(0),
    visited(false)
{
}

//------------------------------------------------------------------------------
bool
nMeshBuilder::Triangle::Equals(const Triangle& rhs) const
{
    // Looks up each own index among the three of rhs, so neither the starting corner nor the
    // winding matters: (0,1,2) equals both (1,2,0) and (2,1,0). Group and material are not
    // compared.
    for (int i = 0; i < 3; i++)
    {
        const int v = this->vertexIndex[i];
        if ((v != rhs.vertexIndex[0]) && (v != rhs.vertexIndex[1]) && (v != rhs.vertexIndex[2]))
        {
            return false;
        }
    }
    return true;
}

//------------------------------------------------------------------------------
bool
nMeshBuilder::Triangle::HasNeighbour(int triangleIndex) const
{
    // Only the first numNeighbours slots hold entries; the others still have the 0 from the
    // constructor, which would look like triangle 0.
    for (int i = 0; i < this->numNeighbours; i++)
    {
        if (this->neighbours[i] == triangleIndex) return true;
    }
    return false;
}

//------------------------------------------------------------------------------
void
nMeshBuilder::Triangle::AddNeighbour(int triangleIndex)
{
    // There is one slot per side. Further neighbours, possible where more than two triangles meet
    // at an edge, are dropped silently. Repeats are not filtered here, so callers ask HasNeighbour
    // first.
    if (this->numNeighbours < 3)
    {
        this->neighbours[this->numNeighbours++] = triangleIndex;
    }
}

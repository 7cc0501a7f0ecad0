#pragma once
//------------------------------------------------------------------------------
//  nMeshBuilder
//
//  An in-memory, editable triangle mesh: vertices that carry any subset of
//  the unpacked vertex components, triangles with group, material and usage
//  ids, and an optional edge list. Indices are positions in the lists and go
//  stale when an operation reorders or removes elements.
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "gfx2/nmeshgroup.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix33.h"
#include "mathlib/matrix44.h"
#include "mathlib/plane.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/fixedarray.h"
#include "util/string.h"

class nMeshLoader;

class nMeshBuilder
{
public:
    /// one vertex with the components it carries
    class Vertex
    {
    public:
        enum
        {
            MAX_TEXTURE_LAYERS = 4,
        };
        /// vertex flags
        enum Flag
        {
            Redundant = (1 << 0),
        };

        /// all components zero, none carried
        Vertex();

        void SetCoord(const vector3& v);
        const vector3& GetCoord() const;
        void SetNormal(const vector3& v);
        const vector3& GetNormal() const;
        void SetTangent(const vector3& v);
        const vector3& GetTangent() const;
        void SetBinormal(const vector3& v);
        const vector3& GetBinormal() const;
        void SetColor(const vector4& v);
        const vector4& GetColor() const;
        /// set the texture coordinate of a layer (0..3)
        void SetUv(int layer, const vector2& v);
        const vector2& GetUv(int layer) const;
        void SetWeights(const vector4& v);
        const vector4& GetWeights() const;
        void SetJointIndices(const vector4& v);
        const vector4& GetJointIndices() const;
        void SetNormalGroupId(uchar id);
        uchar GetNormalGroupId() const;

        /// the component bits this vertex carries
        int GetComponentMask() const;
        /// true when all bits of mask are carried
        bool HasComponent(int mask) const;
        /// stop carrying the components in mask; their values stay
        void DelComponent(int mask);
        /// carry one component with value zero; fatal for a packed or unknown bit
        void ZeroComponent(int component);
        /// set flag bits
        void SetFlag(int bits);
        /// true when all given flag bits are set
        bool CheckFlag(int bits) const;
        /// width in floats of the carried components
        int GetWidth() const;

        /// -1, 0 or 1 over the components both vertices carry, with tolerances
        int Compare(const Vertex& rhs) const;
        /// Compare() == 0, or position-and-normal equality while that mode is on
        bool Equals(const Vertex& rhs) const;
        /// switch the builder-wide position-and-normal equality on or off
        static void SetPositionNormalEquality(bool on);
        /// a + (b - a) * t for coord, directions, colour and uvs; directions renormalised
        void InterpolateFrom(const Vertex& a, const Vertex& b, float t);
        /// coord by m44, normal, tangent and binormal by m33
        void Transform(const matrix44& m44, const matrix33& m33);
        /// take the components in mask from another vertex
        void CopyComponents(const Vertex& from, int mask);
        /// copy one component's value into another component's slot
        void CopyComponentFromComponent(int fromBit, int toBit);

    private:
        /// the value of a component widened to four floats
        vector4 GetWidened(int component) const;
        /// write the first floats of a widened value into a component
        void SetFromWidened(int component, const vector4& v);

        vector3 coord;
        vector3 normal;
        vector3 tangent;
        vector3 binormal;
        vector4 color;
        vector2 uv[MAX_TEXTURE_LAYERS];
        vector4 weights;
        vector4 jointIndices;
        uchar normalGroupId;
        int compMask;
        int flags;

        static bool positionNormalEquality;
    };

    /// one triangle: three vertex indices, group, material and usage ids
    class Triangle
    {
    public:
        /// validity bits
        enum
        {
            VertexIndicesValid = (1 << 0),
            GroupIdValid = (1 << 1),
            MaterialIdValid = (1 << 2),
        };

        /// indices 0, usage flags 1, ids 0
        Triangle();

        void SetVertexIndices(int i0, int i1, int i2);
        void GetVertexIndices(int& i0, int& i1, int& i2) const;
        void SetGroupId(int id);
        int GetGroupId() const;
        void SetUsageFlags(int flags);
        int GetUsageFlags() const;
        void SetMaterialId(int id);
        int GetMaterialId() const;
        /// the validity bits
        int GetValidity() const;
        /// true when each of this triangle's indices occurs among the other's
        bool Equals(const Triangle& rhs) const;
        /// true when triangleIndex is a recorded neighbour
        bool HasNeighbour(int triangleIndex) const;
        /// record a neighbour; a fourth one is ignored
        void AddNeighbour(int triangleIndex);
        int GetNumNeighbours() const;
        int GetNeighbour(int i) const;
        void SetVisited(bool b);
        bool IsVisited() const;

    private:
        friend class nMeshBuilder;
        int vertexIndex[3];
        int usageFlags;
        int groupId;
        int materialId;
        int validity;
        int neighbours[3];
        int numNeighbours;
        bool visited;
    };

    /// an edge with its one or two faces
    class Edge
    {
    public:
        short vIndex[2];
        short fIndex[2];
        int groupId;
    };

    /// one run of triangles equal in group id, material id and usage flags
    class Group
    {
    public:
        Group();
        void SetId(int i);
        int GetId() const;
        void SetUsageFlags(int f);
        int GetUsageFlags() const;
        void SetMaterialId(int i);
        int GetMaterialId() const;
        void SetFirstTriangle(int i);
        int GetFirstTriangle() const;
        void SetNumTriangles(int n);
        int GetNumTriangles() const;

    private:
        int id;
        int usageFlags;
        int materialId;
        int firstTriangle;
        int numTriangles;
    };

    /// empty lists with capacities 10000, 10000 and 20000; options false
    nMeshBuilder();
    /// frees the lists
    ~nMeshBuilder();

    /// append a copy of a vertex
    void AddVertex(const Vertex& v);
    /// append a copy of a triangle
    void AddTriangle(const Triangle& t);
    /// append a copy of another builder's triangle, its vertices mapped by indexMap (-1: append the vertex and record it)
    void CopyTriangleFrom(const nMeshBuilder& src, int triangleIndex, Util::FixedArray<int>& indexMap);
    int GetNumVertices() const;
    Vertex& GetVertexAt(int index) const;
    int GetNumTriangles() const;
    Triangle& GetTriangleAt(int index) const;
    int GetNumEdges() const;
    Edge& GetEdgeAt(int index) const;
    /// empty the lists and give them new capacities
    void Reserve(int numVertices, int numTriangles, int numEdges);
    /// empty the lists, keeping their capacities
    void Clear();
    /// copy vertices and triangles of another builder; edges untouched
    void Copy(const nMeshBuilder& src);
    /// append another builder's vertices and triangles, offsetting indices and group ids
    void Append(const nMeshBuilder& src);
    /// transform every vertex; directions by the rows of m with scale removed
    void Transform(const matrix44& m);
    /// give every vertex exactly the components in mask
    void ForceVertexComponents(int mask);
    /// give every vertex the union of all vertices' components
    void ExtendVertexComponents();
    /// copy one component into another on every vertex
    void CopyVertexComponents(int fromBit, int toBit);
    /// move components computed on a welded copy back to the unwelded vertices
    void InflateCopyComponents(const nMeshBuilder& src, const Util::FixedArray<Util::Array<int>>& collapseMap, int mask);
    /// v = 1 - v on every carried texture layer
    void FlipUvs();
    /// three own vertices per triangle; edges dropped
    void Inflate();

    /// sort by group, material, usage, then vertex indices
    void SortTriangles();
    /// one group per run of equal group, material and usage (triangles sorted)
    void BuildGroupMap(Util::Array<Group>& groups) const;
    /// write the groups' ids back into their triangles
    void UpdateTriangleIds(const Util::Array<Group>& groups);
    /// number of triangles from startIndex on that match all three
    int CountGroupTriangles(int groupId, int materialId, int usageFlags, int startIndex) const;
    /// index of the first triangle that matches all three
    int GetFirstGroupTriangle(int groupId, int materialId, int usageFlags) const;
    /// smallest and largest vertex index used by a group; false when no triangle has it
    bool GetGroupVertexRange(int groupId, int& minVertexIndex, int& maxVertexIndex) const;
    /// first and last index of a group's run of edges; false when no edge has it
    bool GetGroupEdgeRange(int groupId, int& firstEdge, int& lastEdge) const;
    /// box around all vertex coords
    bbox3 GetBBox() const;
    /// box around the coords of a group's triangle corners
    bbox3 GetGroupBBox(int groupId) const;
    /// vertices with min < coord <= max on every axis
    int CountVerticesInBox(const bbox3& box) const;
    /// for every vertex the triangles that use it
    void BuildVertexTriangleMap(Util::FixedArray<Util::Array<int>>& vertexTriangleMap) const;

    /// fill the edge list from the triangles (sorts the triangles); false for too big a mesh
    bool CreateEdges();
    /// weld equal vertices and remap the triangles; collapseMap may be null
    void Cleanup(Util::FixedArray<Util::Array<int>>* collapseMap);
    /// cut the triangles of one group by a plane into a positive and a negative group
    void Split(const plane& p, int groupId, int posGroupId, int negGroupId, int& numPos, int& numNeg);
    /// give every vertex the id of its smooth patch; false for too big a mesh
    bool BuildNormalGroupIds();
    /// indices of triangles that repeat an earlier triangle's vertex set
    Util::Array<int> FindDuplicateTriangles() const;
    /// one text per problem found, in the order found
    Util::Array<Util::String> CheckForErrors() const;
    /// shift a triangle's uvs by whole numbers into [minValue, maxValue]; false when a layer does not fit
    bool FitTriangleUvs(int triangleIndex, float minValue, float maxValue);

    /// extend the vertex components and write an nvx2 file; false when it is not written
    bool Save(const char* filename);
    /// append the vertices and triangles of an nvx2 file; false when it cannot be read
    bool Load(const char* filename);
    /// append the vertices and triangles a mesh loader reads; false when it cannot be read
    bool LoadFile(nMeshLoader* meshLoader, const char* filename);

    void SetPackNormals(bool b);
    bool GetPackNormals() const;
    void SetPackUvs(bool b);
    bool GetPackUvs() const;
    void SetPackColors(bool b);
    bool GetPackColors() const;
    void SetPackWeights(bool b);
    bool GetPackWeights() const;
    void SetExportNormalGroupIds(bool b);
    bool GetExportNormalGroupIds() const;

    /// the most vertices or triangles the 16-bit topology records address
    static const int MaxTopologyElements = 65535;

private:
    /// append numIndices / 3 triangles per group from its first index on, the group's position as group id
    void AddFileTriangles(const Util::Array<nMeshGroup>& groups, const ushort* indices);
    /// Cleanup without extending the vertex components first
    void WeldVertices(Util::FixedArray<Util::Array<int>>* collapseMap);
    /// false, with a message, when the 16-bit topology records cannot address the mesh
    bool FitsTopologyRecords(const char* operation) const;
    /// split one triangle that has vertices on both sides of the plane
    void SplitTriangle(int triangleIndex, const plane& p, const bool positive[3], int posGroupId, int negGroupId,
                       int& numPos, int& numNeg);
    /// append fan triangles (c0, c[k-1], c[k]) for k from firstCorner on, copies of pattern; returns their count
    int AppendFan(const Util::Array<int>& corners, int firstCorner, const Triangle& pattern);
    /// the vertex where the edge from ia to ib crosses the plane, appended; returns its index
    int AddCrossingVertex(int ia, int ib, const plane& p);
    /// flood-fill a normal group id from a seed triangle over recorded neighbours
    void FillNormalGroup(int seed, uchar id);
    /// bounding box around the given vertices' coords
    bbox3 BoxAround(const Util::Array<int>& vertexIndices) const;

    Util::Array<Vertex> vertexArray;
    Util::Array<Triangle> triangleArray;
    Util::Array<Edge> edgeArray;
    bool packNormals;
    bool packUvs;
    bool packColors;
    bool packWeights;
    bool exportNormalGroupIds;
};

//------------------------------------------------------------------------------
inline void
nMeshBuilder::Vertex::SetCoord(const vector3& v)
{
    this->coord = v;
    this->compMask |= nMesh2::Coord;
}

inline const vector3&
nMeshBuilder::Vertex::GetCoord() const
{
    return this->coord;
}

inline void
nMeshBuilder::Vertex::SetNormal(const vector3& v)
{
    this->normal = v;
    this->compMask |= nMesh2::Normal;
}

inline const vector3&
nMeshBuilder::Vertex::GetNormal() const
{
    return this->normal;
}

inline void
nMeshBuilder::Vertex::SetTangent(const vector3& v)
{
    this->tangent = v;
    this->compMask |= nMesh2::Tangent;
}

inline const vector3&
nMeshBuilder::Vertex::GetTangent() const
{
    return this->tangent;
}

inline void
nMeshBuilder::Vertex::SetBinormal(const vector3& v)
{
    this->binormal = v;
    this->compMask |= nMesh2::Binormal;
}

inline const vector3&
nMeshBuilder::Vertex::GetBinormal() const
{
    return this->binormal;
}

inline void
nMeshBuilder::Vertex::SetColor(const vector4& v)
{
    this->color = v;
    this->compMask |= nMesh2::Color;
}

inline const vector4&
nMeshBuilder::Vertex::GetColor() const
{
    return this->color;
}

inline void
nMeshBuilder::Vertex::SetWeights(const vector4& v)
{
    this->weights = v;
    this->compMask |= nMesh2::Weights;
}

inline const vector4&
nMeshBuilder::Vertex::GetWeights() const
{
    return this->weights;
}

inline void
nMeshBuilder::Vertex::SetJointIndices(const vector4& v)
{
    this->jointIndices = v;
    this->compMask |= nMesh2::JIndices;
}

inline const vector4&
nMeshBuilder::Vertex::GetJointIndices() const
{
    return this->jointIndices;
}

inline void
nMeshBuilder::Vertex::SetNormalGroupId(uchar v)
{
    this->normalGroupId = v;
}

inline uchar
nMeshBuilder::Vertex::GetNormalGroupId() const
{
    return this->normalGroupId;
}

inline void
nMeshBuilder::Vertex::SetUv(int layer, const vector2& v)
{
    n_assert_text((layer >= 0) && (layer < Vertex::MAX_TEXTURE_LAYERS), "(layer >= 0) && (layer < Vertex::MAX_TEXTURE_LAYERS)");
    this->uv[layer] = v;
    this->compMask |= (nMesh2::Uv0 << (2 * layer));
}

inline const vector2&
nMeshBuilder::Vertex::GetUv(int layer) const
{
    n_assert_text((layer >= 0) && (layer < MAX_TEXTURE_LAYERS), "(layer >= 0) && (layer < MAX_TEXTURE_LAYERS)");
    return this->uv[layer];
}

inline int
nMeshBuilder::Vertex::GetComponentMask() const
{
    return this->compMask;
}

inline bool
nMeshBuilder::Vertex::HasComponent(int mask) const
{
    return (this->compMask & mask) == mask;
}

inline void
nMeshBuilder::Vertex::DelComponent(int mask)
{
    this->compMask &= ~mask;
}

inline void
nMeshBuilder::Vertex::SetFlag(int bits)
{
    this->flags |= bits;
}

inline bool
nMeshBuilder::Vertex::CheckFlag(int bits) const
{
    return (this->flags & bits) == bits;
}

inline void
nMeshBuilder::Triangle::SetVertexIndices(int i0, int i1, int i2)
{
    this->vertexIndex[0] = i0;
    this->vertexIndex[1] = i1;
    this->vertexIndex[2] = i2;
    this->validity |= VertexIndicesValid;
}

inline void
nMeshBuilder::Triangle::GetVertexIndices(int& i0, int& i1, int& i2) const
{
    i0 = this->vertexIndex[0];
    i1 = this->vertexIndex[1];
    i2 = this->vertexIndex[2];
}

inline void
nMeshBuilder::Triangle::SetGroupId(int id)
{
    this->groupId = id;
    this->validity |= GroupIdValid;
}

inline int
nMeshBuilder::Triangle::GetGroupId() const
{
    return this->groupId;
}

inline void
nMeshBuilder::Triangle::SetUsageFlags(int f)
{
    this->usageFlags = f;
}

inline int
nMeshBuilder::Triangle::GetUsageFlags() const
{
    return this->usageFlags;
}

inline void
nMeshBuilder::Triangle::SetMaterialId(int id)
{
    this->materialId = id;
    this->validity |= MaterialIdValid;
}

inline int
nMeshBuilder::Triangle::GetMaterialId() const
{
    return this->materialId;
}

inline int
nMeshBuilder::Triangle::GetValidity() const
{
    return this->validity;
}

inline int
nMeshBuilder::Triangle::GetNumNeighbours() const
{
    return this->numNeighbours;
}

inline int
nMeshBuilder::Triangle::GetNeighbour(int i) const
{
    n_assert((i >= 0) && (i < this->numNeighbours));
    return this->neighbours[i];
}

inline void
nMeshBuilder::Triangle::SetVisited(bool b)
{
    this->visited = b;
}

inline bool
nMeshBuilder::Triangle::IsVisited() const
{
    return this->visited;
}

inline
nMeshBuilder::Group::Group() :
    id(0),
    usageFlags(1),
    materialId(0),
    firstTriangle(0),
    numTriangles(0)
{
}

inline void
nMeshBuilder::Group::SetId(int v)
{
    this->id = v;
}

inline int
nMeshBuilder::Group::GetId() const
{
    return this->id;
}

inline void
nMeshBuilder::Group::SetUsageFlags(int v)
{
    this->usageFlags = v;
}

inline int
nMeshBuilder::Group::GetUsageFlags() const
{
    return this->usageFlags;
}

inline void
nMeshBuilder::Group::SetMaterialId(int v)
{
    this->materialId = v;
}

inline int
nMeshBuilder::Group::GetMaterialId() const
{
    return this->materialId;
}

inline void
nMeshBuilder::Group::SetFirstTriangle(int v)
{
    this->firstTriangle = v;
}

inline int
nMeshBuilder::Group::GetFirstTriangle() const
{
    return this->firstTriangle;
}

inline void
nMeshBuilder::Group::SetNumTriangles(int v)
{
    this->numTriangles = v;
}

inline int
nMeshBuilder::Group::GetNumTriangles() const
{
    return this->numTriangles;
}

inline int
nMeshBuilder::GetNumVertices() const
{
    return this->vertexArray.Size();
}

inline nMeshBuilder::Vertex&
nMeshBuilder::GetVertexAt(int index) const
{
    return this->vertexArray[index];
}

inline int
nMeshBuilder::GetNumTriangles() const
{
    return this->triangleArray.Size();
}

inline nMeshBuilder::Triangle&
nMeshBuilder::GetTriangleAt(int index) const
{
    return this->triangleArray[index];
}

inline int
nMeshBuilder::GetNumEdges() const
{
    return this->edgeArray.Size();
}

inline nMeshBuilder::Edge&
nMeshBuilder::GetEdgeAt(int index) const
{
    return this->edgeArray[index];
}

inline void
nMeshBuilder::SetPackNormals(bool b)
{
    this->packNormals = b;
}

inline bool
nMeshBuilder::GetPackNormals() const
{
    return this->packNormals;
}

inline void
nMeshBuilder::SetPackUvs(bool b)
{
    this->packUvs = b;
}

inline bool
nMeshBuilder::GetPackUvs() const
{
    return this->packUvs;
}

inline void
nMeshBuilder::SetPackColors(bool b)
{
    this->packColors = b;
}

inline bool
nMeshBuilder::GetPackColors() const
{
    return this->packColors;
}

inline void
nMeshBuilder::SetPackWeights(bool b)
{
    this->packWeights = b;
}

inline bool
nMeshBuilder::GetPackWeights() const
{
    return this->packWeights;
}

inline void
nMeshBuilder::SetExportNormalGroupIds(bool b)
{
    this->exportNormalGroupIds = b;
}

inline bool
nMeshBuilder::GetExportNormalGroupIds() const
{
    return this->exportNormalGroupIds;
}

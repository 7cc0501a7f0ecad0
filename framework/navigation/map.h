#pragma once
//------------------------------------------------------------------------------
//  Navigation::Map
//
//  The walkable-space graph of a level: nodes on the ground linked to their
//  neighbours, segments of node indices and a kd-tree over the node
//  positions. Loaded from and saved to binary .map files of little-endian
//  32-bit words; a file is refused unless every count, index and value in it
//  is sound. Saving first derives the border of the walkable area and writes
//  it as wall meshes next to the map file.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "gfx2/ndynamicmesh.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/nkdtree.h"
#include "util/nstring.h"

#include <cstdint>

namespace Navigation
{
class Map : public Foundation::RefCounted
{
    FrameworkDeclareClass(Map);

public:
    /// one point of the walkable area
    struct Node
    {
        vector3 position;
        int32_t firstNeighbor = 0;
        uint16_t numNeighbors = 0;
        bool enabled = true;
        bool border = false;
        float weight = 0.0f;
    };
    /// a list of node indices
    struct Segment
    {
        Util::Array<int32_t> nodes;
    };
    /// a link with walkable ground on one side only, ordered so that its outward normal leaves the ground
    struct BorderEdge
    {
        int32_t from;
        int32_t to;
    };

    /// constructor, empty
    Map();

    /// append a node linked to neighbours (at most 65535); for tools that build maps
    void AddNode(const vector3& position, const Util::Array<int32_t>& neighbors, float weight, bool border);
    /// load the map from a file; false when it cannot be opened or is refused
    bool Load(const nString& filename);
    /// derive the border, write its wall meshes, then save the map as a version 2 file; false when it cannot be opened
    bool Save(const nString& filename);
    /// flag and weight the border nodes and save the border wall as "<directory><name>_<n>.nvx2" files
    void BuildBorderCollide(const nString& directory, const nString& name);
    /// the border edges; flags their nodes as border and weights them and their neighbours
    Util::Array<BorderEdge> FindBorderEdges();
    /// true when the graph's invariants hold; prints the first one broken
    bool Validate() const;
    /// rebuild the kd-tree from the node positions
    void BuildKdTree();
    /// node index of a node's neighbour
    int32_t GetNeighbor(int32_t nodeIndex, int32_t neighborIndex) const;
    /// the nearest node closer than 3.0, or -1
    int32_t GetNearestNode(const vector3& position);
    /// the nodes closer than radius, in kd-tree order
    Util::Array<int32_t> GetNodesInRadius(const vector3& position, float radius);
    /// draw the links near the camera and the weighted, border and disabled nodes in front of it
    void RenderDebug();
    /// bytes held by the map
    int GetMemorySize() const;
    /// print the parts of the memory size
    void PrintMemoryUsage() const;
    /// the file the map was loaded from
    const nString& GetFilename() const;

    /// the nodes; blockades write enabled, border and weight
    Util::Array<Node> nodes;
    /// the segments
    Util::Array<Segment> segments;

protected:
    /// destructor
    virtual ~Map();

private:
    /// read the words of a file buffer into the arrays; false when refused
    bool Parse(const unsigned char* data, int size);
    /// the horizontal unit normal of the link from a to b
    vector3 LinkNormal(int32_t a, int32_t b) const;
    /// true when node m is a neighbour of node n
    bool IsNeighbor(int32_t n, int32_t m) const;
    /// mark a border link's nodes and weight the nodes around them
    void MarkBorderLink(int32_t p, int32_t s);
    /// join border edges that continue each other in a straight line, until none do
    Util::Array<BorderEdge> MergeBorderEdges(const Util::Array<BorderEdge>& edges);
    /// collect the links near the camera again when a second of input time has passed
    void CollectDebugLines();
    /// draw the collected links as one line list
    void DrawDebugLines();
    /// draw markers on the nodes around the point in front of the camera
    void DrawDebugNodes();

    Util::Array<int32_t> neighborBuffer;
    bool kdTreeDirty;
    nKdTree kdTree;
    nDynamicMesh dynMesh;
    Util::Array<vector3> debugLines;
    double debugLinesTime;
    nString filename;
};
//------------------------------------------------------------------------------
inline int32_t
Map::GetNeighbor(int32_t nodeIndex, int32_t neighborIndex) const
{
    const Node& node = this->nodes[nodeIndex];
    n_assert(0 <= neighborIndex);
    n_assert(node.numNeighbors > neighborIndex);
    return this->neighborBuffer[node.firstNeighbor + neighborIndex];
}
} // namespace Navigation

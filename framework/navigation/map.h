// Minimal: no debug drawing and no border derivation on Save yet (they need the graphics and mesh writers).
#pragma once
//------------------------------------------------------------------------------
//  Navigation::Map
//
//  The walkable-space graph of a level: nodes on the ground linked to their
//  neighbours, segments of node indices and a kd-tree over the node
//  positions. Loaded from and saved to binary .map files of little-endian
//  32-bit words; a file is refused unless every count, index and value in it
//  is sound.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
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

    /// constructor, empty
    Map();

    /// append a node linked to neighbours (at most 65535); for tools that build maps
    void AddNode(const vector3& position, const Util::Array<int32_t>& neighbors, float weight, bool border);
    /// load the map from a file; false when it cannot be opened or is refused
    bool Load(const nString& filename);
    /// save the map as a version 2 file; false when it cannot be opened
    bool Save(const nString& filename);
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

    Util::Array<int32_t> neighborBuffer;
    bool kdTreeDirty;
    nKdTree kdTree;
    nString filename;
};
FrameworkRegisterClass(Map);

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

//------------------------------------------------------------------------------
//  navigation/map.cc
//------------------------------------------------------------------------------
#include "navigation/map.h"
#include "kernel/nfile.h"
#include "kernel/nfileserver2.h"
#include "memory/memory.h"

#include <cmath>
#include <cstring>

namespace Navigation
{
// Builds, loads, checks and saves the node graph and answers position queries on it. Load reads
// the whole file into scratch memory, Parse turns it into arrays, Validate checks the links
// between them and BuildKdTree indexes the result. The neighbours of all nodes share one flat
// array in which each node owns a run given by its start and count. A dirty flag, set when nodes
// are added or a load is refused, makes the next query rebuild the kd-tree. Save derives the
// border first, because that changes values it then writes.
FrameworkImplementClass(Navigation::Map, Foundation::RefCounted);

namespace
{
/// the largest neighbour count a node record holds
const int32_t MaxNeighbors = 65535;
/// the distance within which GetNearestNode finds a node
const float NearestNodeDistance = 3.0f;
/// the largest coordinate of a node: path costs summed over every node of the largest
/// file stay far below the largest float, so the search's order holds
const float MaxCoordinate = 1.0e6f;
/// the largest node weight, bounded for the same reason
const float MaxWeight = 1.0e6f;

/// reads little-endian 32-bit words from a buffer, never past its end
class WordReader
{
public:
    // The division rounds down, so one to three bytes after the last full word are ignored: 10
    // bytes give 2 words.
    WordReader(const unsigned char* data, int size) : data(data), numWords(size / 4), pos(0) {}

    /// the words not read yet
    int WordsLeft() const { return this->numWords - this->pos; }
    /// the word at an index from the start, without moving
    int32_t Peek(int index) const { return (int32_t)this->Word(index); }
    /// skip words
    void Skip(int count) { this->pos += count; }
    /// read an integer; false at the end
    bool ReadInt(int32_t& v)
    {
        if (this->pos >= this->numWords)
        {
            return false;
        }
        v = (int32_t)this->Word(this->pos++);
        return true;
    }
    /// read a finite float; false at the end or for NaN and infinities
    bool ReadFloat(float& v)
    {
        if (this->pos >= this->numWords)
        {
            return false;
        }
        const uint32_t bits = this->Word(this->pos++);
        // Copying the bits gives the float its value without reading an integer through a float
        // pointer, which the language does not allow.
        memcpy(&v, &bits, sizeof(v));
        return std::isfinite(v);
    }

private:
    // Does no bounds check of its own. The read methods test the position first, and code that
    // peeks must test WordsLeft before.
    uint32_t Word(int index) const
    {
        const unsigned char* p = this->data + 4 * index;
        // Building the word from bytes works for any alignment and host byte order: 01 02 00 00
        // gives 1 + 2 * 256 = 513. The casts come before the shifts so that a high byte is not
        // shifted into the sign bit of an int.
        return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
    }

    // Borrowed from the caller, so the buffer has to outlive the reader.
    const unsigned char* data;
    int numWords;
    int pos;
};

/// appends little-endian 32-bit words to a byte array
class WordWriter
{
public:
    void WriteInt(int32_t v) { this->Append((uint32_t)v); }
    void WriteFloat(float f)
    {
        uint32_t bits;
        memcpy(&bits, &f, sizeof(bits));
        this->Append(bits);
    }
    const Util::Array<unsigned char>& Bytes() const { return this->bytes; }

private:
    void Append(uint32_t w)
    {
        for (int i = 0; i < 4; i++)
        {
            // The low byte goes first, mirroring WordReader: 258 is stored as 02 01 00 00.
            this->bytes.Append((unsigned char)(w >> (8 * i)));
        }
    }

    Util::Array<unsigned char> bytes;
};

/// print why a map file is refused; always false
bool
Refuse(const char* reason)
{
    n_printf("Navigation::Map::Load(): %s\n", reason);
    return false;
}
/// print which invariant a map breaks, its condition and text; always false
bool
Invalid(const char* condition, const char* text)
{
    // No line break follows the text, so a text that should end its line brings its own.
    n_printf("Navigation::Map::Validate(): %s\n%s", condition, text);
    return false;
}
} // namespace

Map::Map() :
    nodes(2048, 2048),
    kdTreeDirty(true),
    debugLinesTime(0.0)
{
}

Map::~Map()
{
}

void
Map::AddNode(const vector3& position, const Util::Array<int32_t>& neighbors, float weight, bool border)
{
    // The count is stored in 16 bits; 65536 would wrap to 0 and the node would lose its links.
    n_assert(neighbors.Size() <= MaxNeighbors);
    Node node;
    node.position = position;
    // The start is taken before the append, while the buffer's size is still the index of the
    // first new entry. Nodes with 3 and 2 neighbours start at 0 and 3, and the next node starts at
    // 5. The indices are not checked here, so they may name nodes that are added later.
    node.firstNeighbor = this->neighborBuffer.Size();
    node.numNeighbors = (uint16_t)neighbors.Size();
    node.weight = weight;
    node.border = border;
    this->neighborBuffer.AppendArray(neighbors);
    this->nodes.Append(node);
    this->kdTreeDirty = true;
}

bool
Map::Load(const nString& fname)
{
    n_assert(fname.IsValid());
    nFile* file = nFileServer2::Instance()->NewFileObject();
    if (!file->Open(fname, "rb"))
    {
        file->Release();
        return false;
    }
    const int size = file->GetSize();
    unsigned char* buffer = (unsigned char*)Memory::Alloc(Memory::ScratchHeap, size > 0 ? size : 1);
    // A short read counts as a failure, and so does an empty file, for which one byte is allocated
    // merely to have a buffer to free.
    const bool complete = (size > 0) && (file->Read(buffer, size) == size);
    file->Close();
    file->Release();

    // Parse copies what it needs into the arrays, so the scratch buffer can be freed before
    // validation and on both outcomes.
    bool success = complete ? this->Parse(buffer, size) : Refuse("file could not be read");
    Memory::Free(Memory::ScratchHeap, buffer);
    success = success && this->Validate();
    if (!success)
    {
        // A refused file leaves an empty map instead of a half-filled one. A file that cannot be
        // opened returned earlier and left the existing contents alone.
        this->nodes.Clear();
        this->neighborBuffer.Clear();
        this->segments.Clear();
        this->kdTreeDirty = true;
        return false;
    }
    // Parse accepts no file without nodes, which meets the assertion in BuildKdTree.
    this->BuildKdTree();
    this->filename = fname;
    return true;
}

bool
Map::Parse(const unsigned char* data, int size)
{
    WordReader reader(data, size);
    int32_t version = 0;
    // A header is known by two leading -1 words, which cannot be mistaken for a node count because
    // that must be positive. A file without one starts directly with its node count and is read as
    // version 0. The third header word is skipped unread.
    if ((reader.WordsLeft() >= 4) && (-1 == reader.Peek(0)) && (-1 == reader.Peek(1)))
    {
        version = reader.Peek(3);
        reader.Skip(4);
    }

    int32_t numNodes = 0;
    if (!reader.ReadInt(numNodes) || (numNodes <= 0))
    {
        return Refuse("no nodes");
    }
    // a node record takes at least four words: bound the count before reserving
    if (numNodes > (reader.WordsLeft() / 4))
    {
        // The four words are three coordinates and the neighbour count. With 40 words left, a
        // count of 11 is refused before any memory is reserved for it.
        return Refuse("node count runs past the end of the file");
    }
    this->nodes.Clear();
    this->neighborBuffer.Clear();
    this->segments.Clear();
    this->nodes.Reserve(numNodes);
    // Validate demands at least one neighbour per node, so the node count is a lower bound for
    // this buffer.
    this->neighborBuffer.Reserve(numNodes);
    for (int32_t i = 0; i < numNodes; i++)
    {
        Node node;
        int32_t numNeighbors = 0;
        if (!reader.ReadFloat(node.position.x) || !reader.ReadFloat(node.position.y) ||
            !reader.ReadFloat(node.position.z))
        {
            return Refuse("node position cut or not finite");
        }
        if ((std::fabs(node.position.x) > MaxCoordinate) || (std::fabs(node.position.y) > MaxCoordinate) ||
            (std::fabs(node.position.z) > MaxCoordinate))
        {
            return Refuse("node position out of range");
        }
        // Comparing with the words left ensures that the neighbour loop below cannot run out of
        // data, which is why it ignores the result of ReadInt.
        if (!reader.ReadInt(numNeighbors) || (numNeighbors < 0) || (numNeighbors > MaxNeighbors) ||
            (numNeighbors > reader.WordsLeft()))
        {
            return Refuse("bad neighbour count");
        }
        node.firstNeighbor = this->neighborBuffer.Size();
        node.numNeighbors = (uint16_t)numNeighbors;
        for (int32_t n = 0; n < numNeighbors; n++)
        {
            int32_t neighbor = 0;
            reader.ReadInt(neighbor);
            // Compared with the announced count, since later nodes are not in the array yet.
            // Validate relies on this range when it looks up neighbours.
            if ((neighbor < 0) || (neighbor >= numNodes))
            {
                return Refuse("neighbour index out of range");
            }
            this->neighborBuffer.Append(neighbor);
        }
        // Weights exist from version 2 on; for older files the short circuit reads nothing and the
        // node keeps its default of 0. The weight comes before the border flag, in the order Save
        // writes them.
        if ((version >= 2) && (!reader.ReadFloat(node.weight) || (node.weight < 0.0f) || (node.weight > MaxWeight)))
        {
            return Refuse("node weight cut, out of range or not finite");
        }
        int32_t border = 0;
        if ((version >= 1) && !reader.ReadInt(border))
        {
            return Refuse("node border flag cut");
        }
        // A positive value sets the flag; zero and negative values clear it.
        node.border = border > 0;
        this->nodes.Append(node);
    }

    int32_t numSegments = 0;
    // A segment takes at least one word, its own node count, so the words left bound the number of
    // segments. Zero segments are accepted.
    if (!reader.ReadInt(numSegments) || (numSegments < 0) || (numSegments > reader.WordsLeft()))
    {
        return Refuse("bad segment count");
    }
    for (int32_t s = 0; s < numSegments; s++)
    {
        int32_t numSegmentNodes = 0;
        if (!reader.ReadInt(numSegmentNodes) || (numSegmentNodes < 0) || (numSegmentNodes > reader.WordsLeft()))
        {
            return Refuse("bad segment node count");
        }
        Segment segment;
        for (int32_t n = 0; n < numSegmentNodes; n++)
        {
            int32_t index = 0;
            reader.ReadInt(index);
            // Segment indices are stored unchecked here; Validate tests their range afterwards.
            segment.nodes.Append(index);
        }
        this->segments.Append(segment);
    }
    return true;
}

bool
Map::Validate() const
{
    for (int32_t i = 0; i < this->nodes.Size(); i++)
    {
        const int32_t numNeighbors = this->nodes[i].numNeighbors;
        if (!(numNeighbors > 0))
        {
            return Invalid("numNeighbors > 0", "Node with no neighbors\n");
        }
        for (int32_t n = 0; n < numNeighbors; n++)
        {
            const int32_t neighborIndex = this->GetNeighbor(i, n);
            const Node& other = this->nodes[neighborIndex];
            // Links must run both ways. FindBorderEdges depends on it: it handles a link from the
            // node with the lower index, so a link listed just by the higher one would be passed
            // over. The search is linear in the neighbour's own list.
            bool found = false;
            for (int32_t k = 0; (k < other.numNeighbors) && !found; k++)
            {
                found = (this->GetNeighbor(neighborIndex, k) == i);
            }
            if (!found)
            {
                return Invalid("found", "this->nodes[neighborIndex].neighbors.Find(i)\n");
            }
            // A self link needs its own test because it passes the search above: node 4 listing 4
            // finds itself as its own return link.
            if (!(i != neighborIndex))
            {
                return Invalid("i != neighborIndex", "Node has it self as neighbor\n");
            }
        }
    }
    for (int32_t i = 0; i < this->segments.Size(); i++)
    {
        const Util::Array<int32_t>& segmentNodes = this->segments[i].nodes;
        const int32_t numNodes = segmentNodes.Size();
        // A segment that is present must name a node, though a map may have no segments at all.
        if (!(numNodes > 0))
        {
            return Invalid("numNodes > 0", "");
        }
        for (int32_t j = 0; j < numNodes; j++)
        {
            if ((segmentNodes[j] < 0) || (segmentNodes[j] >= this->nodes.Size()))
            {
                return Invalid(
                    "this->segments[i].nodes[j] >= 0 && this->segments[i].nodes[j] < (uint) this->nodes.Size()", "");
            }
        }
    }
    return true;
}

bool
Map::Save(const nString& fname)
{
    n_assert(fname.IsValid());
    nString base = fname;
    base.StripExtension();
    // a bare file name has no folder; its whole text would otherwise count as one
    const nString directory = base.GetLastSlash() ? base.ExtractDirName() : nString();
    // Runs before the nodes are written because it changes their border flags and weights. Those
    // changes and the wall meshes remain even if the map file then cannot be opened.
    this->BuildBorderCollide(directory, base.ExtractFileName());

    nFile* file = nFileServer2::Instance()->NewFileObject();
    if (!file->Open(fname, "wb"))
    {
        file->Release();
        return false;
    }
    WordWriter writer;
    // These four words are the header Parse recognises. The last one, the version, promises both a
    // weight and a border flag in each node record, so it has to change together with the record
    // layout.
    writer.WriteInt(-1);
    writer.WriteInt(-1);
    writer.WriteInt(16);
    writer.WriteInt(2);
    writer.WriteInt(this->nodes.Size());
    for (int32_t i = 0; i < this->nodes.Size(); i++)
    {
        const Node& node = this->nodes[i];
        writer.WriteFloat(node.position.x);
        writer.WriteFloat(node.position.y);
        writer.WriteFloat(node.position.z);
        writer.WriteInt(node.numNeighbors);
        for (int32_t n = 0; n < node.numNeighbors; n++)
        {
            writer.WriteInt(this->GetNeighbor(i, n));
        }
        writer.WriteFloat(node.weight);
        writer.WriteInt(node.border ? 1 : 0);
    }
    writer.WriteInt(this->segments.Size());
    for (int32_t s = 0; s < this->segments.Size(); s++)
    {
        const Util::Array<int32_t>& segmentNodes = this->segments[s].nodes;
        writer.WriteInt(segmentNodes.Size());
        for (int32_t n = 0; n < segmentNodes.Size(); n++)
        {
            writer.WriteInt(segmentNodes[n]);
        }
    }
    const Util::Array<unsigned char>& bytes = writer.Bytes();
    // The file is assembled in memory and written in one call, so a single comparison catches a
    // short write.
    const bool written = file->Write(bytes.Begin(), bytes.Size()) == bytes.Size();
    file->Close();
    file->Release();
    return written;
}

void
Map::BuildKdTree()
{
    n_assert(!this->nodes.IsEmpty());
    this->kdTree.Clear();
    for (int32_t i = 0; i < this->nodes.Size(); i++)
    {
        // The node's index goes in as the id, so query results can be used directly as indices
        // into the node array.
        this->kdTree.Insert(this->nodes[i].position, i);
    }
    this->kdTree.Build();
    // The flag covers changes made through AddNode and a refused Load. Code that moves a node
    // through the public array must call BuildKdTree itself, or queries keep using the old
    // position.
    this->kdTreeDirty = false;
}

int32_t
Map::GetNearestNode(const vector3& position)
{
    // Needs at least one node, because the rebuild asserts on an empty map.
    if (this->kdTreeDirty)
    {
        this->BuildKdTree();
    }
    float maxDistance = NearestNodeDistance;
    vector3 nearestPosition;
    int32_t id = -1;
    if (this->kdTree.GetNearest(position, maxDistance, nearestPosition, id))
    {
        return id;
    }
    return -1;
}

Util::Array<int32_t>
Map::GetNodesInRadius(const vector3& position, float radius)
{
    if (this->kdTreeDirty)
    {
        this->BuildKdTree();
    }
    // The tree reports positions along with the ids; they are dropped here.
    Util::Array<vector3> positions;
    Util::Array<int32_t> ids;
    this->kdTree.GetInRange(position, radius, positions, ids);
    return ids;
}

int
Map::GetMemorySize() const
{
    // Counts capacities rather than sizes, so slots that are reserved but still unused are
    // included.
    return (int)sizeof(Map) + this->kdTree.GetMemorySize() + this->nodes.Capacity() * (int)sizeof(Node) +
           this->neighborBuffer.Capacity() * (int)sizeof(int32_t) +
           this->segments.Capacity() * (int)sizeof(Segment);
}

void
Map::PrintMemoryUsage() const
{
    // Prints the same terms that GetMemorySize adds up; a change to one belongs in both.
    n_printf("Navigation::Map memory size:\n\tClass: %d\n\tKdTree: %d\n\tNodes: %d\n\tNeighborBuffer: %d\n\tSegments: %d\n",
             (int)sizeof(Map), this->kdTree.GetMemorySize(), this->nodes.Capacity() * (int)sizeof(Node),
             this->neighborBuffer.Capacity() * (int)sizeof(int32_t),
             this->segments.Capacity() * (int)sizeof(Segment));
}

const nString&
Map::GetFilename() const
{
    return this->filename;
}
} // namespace Navigation

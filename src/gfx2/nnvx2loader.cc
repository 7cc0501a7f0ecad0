//------------------------------------------------------------------------------
//  gfx2/nnvx2loader.cc
//------------------------------------------------------------------------------
#include "gfx2/nnvx2loader.h"
#include "core/debug.h"
#include "gfx2/nmesh2.h"
#include "io/ioserver.h"
#include "memory/memory.h"

namespace
{
const uint Nvx2Magic = 0x4E565832;
// Seven 4-byte fields, in the order ReadHeader takes them: 7 * 4 = 28.
const int64_t HeaderSize = 28;
// Six 4-byte integers: a start and a count each for vertices, triangles and edges.
const int64_t GroupRecordSize = 24;
// Four 16-bit values, the same size ReadEdges expects per edge.
const int64_t EdgeRecordSize = 8;

/// a run of words of one kept component inside a file vertex
struct ComponentRun
{
    // Offset and width count floats, not bytes.
    int offset;
    int width;
};

/// true when [first, first + num) lies inside [0, count)
bool
RangeInside(int first, int num, int count)
{
    // Widening before the addition keeps the sum from wrapping: 2147483647 + 1 stays larger than
    // any count instead of turning negative. An empty run that starts exactly at count passes.
    return (first >= 0) && (num >= 0) && ((int64_t)first + num <= count);
}
} // namespace

nNvx2Loader::~nNvx2Loader()
{
    // Close asserts that there is a reader, so a loader that was never opened or is already closed
    // must skip it.
    if (this->streamReader.isvalid())
    {
        this->Close();
    }
}

bool
nNvx2Loader::Open()
{
    n_assert(!this->streamReader.isvalid());
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(this->filename.Get()));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        n_printf("nNvx2Loader: could not open file '%s'!\n", this->filename.Get());
        return false;
    }
    // the reader maps the whole file: a file shorter than the header is refused before that
    if (stream->GetSize() < HeaderSize)
    {
        n_printf("nNvx2Loader: '%s' is not a NVX2 file!\n", this->filename.Get());
        return false;
    }
    this->streamReader = IO::BinaryReader::Create();
    this->streamReader->SetMemoryMappingEnabled(true);
    this->streamReader->SetStreamByteOrder(System::ByteOrder::LittleEndian);
    this->streamReader->SetStream(stream);
    if (!this->streamReader->Open())
    {
        n_printf("nNvx2Loader: could not open file '%s'!\n", this->filename.Get());
        this->streamReader = nullptr;
        return false;
    }
    // a stream whose data is damaged comes back unmapped
    if (stream->CanBeMapped() && !stream->IsMapped())
    {
        n_printf("nNvx2Loader: could not read file '%s'!\n", this->filename.Get());
        this->Close();
        return false;
    }
    if (!this->ReadHeader())
    {
        n_printf("nNvx2Loader: '%s' is not a NVX2 file!\n", this->filename.Get());
        this->Close();
        // The refused header may have left counts and some groups behind, which the getters would
        // otherwise report.
        this->ClearHeader();
        return false;
    }
    // The base derives the delivered components and width from the file values just stored. Its
    // asserts on the file width and the masks hold because ReadHeader has refused a zero width and
    // masks with nothing in common.
    return nMeshLoader::Open();
}

bool
nNvx2Loader::ReadHeader()
{
    IO::BinaryReader* reader = this->streamReader.get();
    int64_t streamSize = reader->GetStream()->GetSize();
    // The size is tested first, so the magic is read only when a whole header is there.
    if ((streamSize < HeaderSize) || (Nvx2Magic != reader->ReadUInt()))
    {
        return false;
    }
    // Each read moves the stream on, so the order of these lines is the layout of the header and
    // cannot be changed.
    this->numGroups = reader->ReadInt();
    this->numVertices = reader->ReadInt();
    this->fileVertexWidth = reader->ReadInt();
    this->numTriangles = reader->ReadInt();
    this->numEdges = reader->ReadInt();
    this->fileVertexComponents = (int)reader->ReadUInt();
    // A negative count would make the size sum below smaller and could let a short file pass.
    if ((this->numGroups < 0) || (this->numVertices < 0) || (this->numTriangles < 0) || (this->numEdges < 0))
    {
        return false;
    }
    // ReadVertices finds a component by adding up the widths of those before it in the mask, so
    // the stored width has to agree with the mask or the offsets would not fit the vertex.
    if ((this->fileVertexWidth <= 0) || (this->fileVertexWidth != nMesh2::GetVertexWidthFromMask(this->fileVertexComponents)))
    {
        return false;
    }
    // With no component in common, a delivered vertex would be zero words wide.
    if (0 == (this->validVertexComponents & this->fileVertexComponents))
    {
        return false;
    }
    // every count is below 2^31, so the sum stays far inside 64 bits
    int64_t fileSize = HeaderSize + GroupRecordSize * this->numGroups +
                       (int64_t)4 * this->fileVertexWidth * this->numVertices +
                       (int64_t)6 * this->numTriangles + EdgeRecordSize * this->numEdges;
    // One group, 3 vertices of 3 words, 1 triangle and no edges need 28 + 24 + 36 + 6 = 94 bytes.
    // A longer file is accepted and its tail is ignored.
    if (fileSize > streamSize)
    {
        return false;
    }
    this->numIndices = 3 * this->numTriangles;
    return this->ReadGroups();
}

bool
nNvx2Loader::ReadGroups()
{
    IO::BinaryReader* reader = this->streamReader.get();
    if (this->numGroups > 0)
    {
        // The size check in ReadHeader has already passed, so the number of groups reserved is
        // bounded by the length of the file.
        this->groupArray.Reserve(this->numGroups);
    }
    for (int i = 0; i < this->numGroups; i++)
    {
        nMeshGroup group;
        group.firstVertex = reader->ReadInt();
        group.numVertices = reader->ReadInt();
        int firstTriangle = reader->ReadInt();
        int groupTriangles = reader->ReadInt();
        group.firstEdge = reader->ReadInt();
        group.numEdges = reader->ReadInt();
        // In a mesh of 5 triangles, a group with 2 triangles from triangle 4 is refused, since 4 +
        // 2 > 5. Groups appended before a bad one stay in the array until Open calls ClearHeader.
        if (!RangeInside(group.firstVertex, group.numVertices, this->numVertices) ||
            !RangeInside(firstTriangle, groupTriangles, this->numTriangles) ||
            !RangeInside(group.firstEdge, group.numEdges, this->numEdges))
        {
            return false;
        }
        // The file counts triangles, the group counts indices: first triangle 4 with 2 triangles
        // becomes first index 12 with 6 indices.
        group.firstIndex = 3 * firstTriangle;
        group.numIndices = 3 * groupTriangles;
        this->groupArray.Append(group);
    }
    return true;
}

void
nNvx2Loader::ClearHeader()
{
    this->numGroups = 0;
    this->numVertices = 0;
    this->fileVertexWidth = 0;
    this->numTriangles = 0;
    this->numIndices = 0;
    this->numEdges = 0;
    this->fileVertexComponents = 0;
    this->groupArray.Clear();
}

void
nNvx2Loader::Close()
{
    n_assert(this->streamReader.isvalid());
    // Taken before the reader closes, so that the stream can still be reached and closed after it.
    Ptr<IO::Stream> stream = this->streamReader->GetStream();
    if (this->streamReader->IsOpen())
    {
        this->streamReader->Close();
    }
    // the loader opened the stream itself, so the reader leaves it open (and mapped)
    if (stream->IsOpen())
    {
        stream->Close();
    }
    this->streamReader = nullptr;
}

bool
nNvx2Loader::ReadVertices(void* buffer, int bufferSize)
{
    n_assert(buffer);
    // The size is that of the delivered vertices, not of those in the file: 100 vertices of 8 kept
    // words need 3200 bytes.
    n_assert((this->numVertices * this->vertexWidth * int(sizeof(float))) == bufferSize);
    n_assert(this->streamReader.isvalid());
    if (0 == bufferSize)
    {
        return true;
    }
    // Nothing is dropped, so the file's layout is already the delivered one and the whole block
    // goes over in a single read.
    if (this->vertexComponents == this->fileVertexComponents)
    {
        n_assert(this->vertexWidth == this->fileVertexWidth);
        this->streamReader->ReadRawData(buffer, bufferSize);
        return true;
    }

    // the kept components' word runs inside a file vertex, in ascending bit order
    ComponentRun runs[nMesh2::NumVertexComponents];
    int numRuns = 0;
    int offset = 0;
    // The offset moves past each component the file has, kept or not. Widths of 3, 3 and 2 with
    // the middle component dropped give the runs (0, 3) and (6, 2).
    for (int bit = 0; bit < nMesh2::NumVertexComponents; bit++)
    {
        int mask = 1 << bit;
        if (this->fileVertexComponents & mask)
        {
            int width = nMesh2::GetVertexWidthFromMask(mask);
            n_assert(width > 0);
            if (this->vertexComponents & mask)
            {
                runs[numRuns++] = ComponentRun{ offset, width };
            }
            offset += width;
        }
    }
    int fileVertexBytes = this->fileVertexWidth * int(sizeof(float));
    float* fileVertex = (float*)Memory::Alloc(Memory::ScratchHeap, fileVertexBytes);
    float* dst = (float*)buffer;
    for (int v = 0; v < this->numVertices; v++)
    {
        // The whole file vertex is read, dropped words included, which leaves the stream at the
        // first index once the loop ends.
        this->streamReader->ReadRawData(fileVertex, fileVertexBytes);
        for (int r = 0; r < numRuns; r++)
        {
            for (int w = 0; w < runs[r].width; w++)
            {
                *dst++ = fileVertex[runs[r].offset + w];
            }
        }
    }
    Memory::Free(Memory::ScratchHeap, fileVertex);
    return true;
}

bool
nNvx2Loader::ReadIndices(void* buffer, int bufferSize)
{
    n_assert(buffer);
    n_assert(this->streamReader.isvalid());
    if (Index16 == this->indexType)
    {
        n_assert((this->numIndices * int(sizeof(ushort))) == bufferSize);
    }
    else
    {
        n_assert((this->numIndices * int(sizeof(uint))) == bufferSize);
    }
    if (0 == this->numIndices)
    {
        return true;
    }
    // The file holds 16-bit indices whatever the caller asked for. They go straight into a 16-bit
    // buffer; for 32 bits they pass through a scratch array, to be widened one by one into the
    // buffer.
    ushort* ptr16 = (Index16 == this->indexType) ? (ushort*)buffer : (ushort*)Memory::Alloc(Memory::ScratchHeap, this->numIndices * sizeof(ushort));
    n_assert(ptr16);
    // Nothing seeks here, so the read lands on the indices only when the vertices have been read
    // before.
    this->streamReader->ReadRawData(ptr16, this->numIndices * int(sizeof(ushort)));
    bool valid = true;
    uint* ptr32 = (uint*)buffer;
    for (int i = 0; i < this->numIndices; i++)
    {
        ushort index = ptr16[i];
        // With 4 vertices, index 3 passes and 4 does not. The loop carries on after a bad index,
        // so the buffer is filled and the scratch array is freed before false is returned.
        valid = valid && (index < this->numVertices);
        if (Index32 == this->indexType)
        {
            ptr32[i] = index;
        }
    }
    if (Index32 == this->indexType)
    {
        Memory::Free(Memory::ScratchHeap, ptr16);
    }
    return valid;
}

bool
nNvx2Loader::ReadEdges(void* buffer, int bufferSize)
{
    n_assert(buffer);
    n_assert((this->numEdges * 4 * int(sizeof(ushort))) == bufferSize);
    n_assert(this->streamReader.isvalid());
    // A mesh without edges yields false here, whereas ReadVertices and ReadIndices return true for
    // an empty block.
    if (this->numEdges < 1)
    {
        return false;
    }
    this->streamReader->ReadRawData(buffer, bufferSize);
    return true;
}

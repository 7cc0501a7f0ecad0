//------------------------------------------------------------------------------
//  nwin32meshsaver.cc
//------------------------------------------------------------------------------
#include "tools/nwin32meshsaver.h"
#include "io/ioserver.h"
#include "io/uri.h"
#include "memory/memory.h"

#include <cstring>
#include <initializer_list>

namespace
{
const int Nvx2Magic = 0x4E565832;

/// a component the writer can replace by its packed form, and the words that saves
struct Packing
{
    int component;
    int packed;
    int wordsSaved;
};

/// writes little-endian words and 4-byte slots into a block
class BlockCursor
{
public:
    explicit BlockCursor(uchar* start) :
        pos(start)
    {
    }

    void PutFloat(float f)
    {
        uint32_t u;
        memcpy(&u, &f, sizeof(u));
        for (int i = 0; i < 4; i++) this->pos[i] = uchar((u >> (8 * i)) & 0xff);
        this->pos += 4;
    }

    void PutFloats(std::initializer_list<float> values)
    {
        for (float f : values) this->PutFloat(f);
    }

    void PutUShort(ushort v)
    {
        this->pos[0] = uchar(v & 0xff);
        this->pos[1] = uchar(v >> 8);
        this->pos += 2;
    }

    /// the next 4-byte slot
    uchar* Slot()
    {
        uchar* slot = this->pos;
        this->pos += 4;
        return slot;
    }

private:
    uchar* pos;
};

/// a direction as three floats or one packed slot
void
PutDirection(bool pack, const vector3& d, BlockCursor& cursor)
{
    if (pack) nMeshSaver::PackNormal(d, cursor.Slot());
    else cursor.PutFloats({ d.x, d.y, d.z });
}

/// four floats or one slot packed by pack
void
PutFour(bool pack, void (*packer)(const vector4&, uchar*), const vector4& v, BlockCursor& cursor)
{
    if (pack) packer(v, cursor.Slot());
    else cursor.PutFloats({ v.x, v.y, v.z, v.w });
}

/// a vertex's components in ascending bit order, packed as the builder's options ask
void
PutVertex(const nMeshBuilder& mesh, const nMeshBuilder::Vertex& v, BlockCursor& cursor)
{
    if (v.HasComponent(nMesh2::Coord))
    {
        const vector3& c = v.GetCoord();
        cursor.PutFloats({ c.x, c.y, c.z });
    }
    if (v.HasComponent(nMesh2::Normal))
    {
        n_assert_text(mesh.GetPackNormals() || !mesh.GetExportNormalGroupIds(), "!this->meshBuilder->GetExportNormalGroupIds()");
        const vector3& n = v.GetNormal();
        if (mesh.GetPackNormals() && mesh.GetExportNormalGroupIds())
        {
            nMeshSaver::PackNormalWithW(vector4(n.x, n.y, n.z, v.GetNormalGroupId() / 255.0f), cursor.Slot());
        }
        else
        {
            PutDirection(mesh.GetPackNormals(), n, cursor);
        }
    }
    for (int layer = 0; layer < nMeshBuilder::Vertex::MAX_TEXTURE_LAYERS; layer++)
    {
        if (v.HasComponent(nMesh2::Uv0 << (2 * layer)))
        {
            const vector2& uv = v.GetUv(layer);
            if (mesh.GetPackUvs()) nMeshSaver::PackUv(uv, cursor.Slot());
            else cursor.PutFloats({ uv.x, uv.y });
        }
    }
    if (v.HasComponent(nMesh2::Color)) PutFour(mesh.GetPackColors(), nMeshSaver::PackColor, v.GetColor(), cursor);
    if (v.HasComponent(nMesh2::Tangent)) PutDirection(mesh.GetPackNormals(), v.GetTangent(), cursor);
    if (v.HasComponent(nMesh2::Binormal)) PutDirection(mesh.GetPackNormals(), v.GetBinormal(), cursor);
    if (v.HasComponent(nMesh2::Weights)) PutFour(mesh.GetPackWeights(), nMeshSaver::PackWeights, v.GetWeights(), cursor);
    if (v.HasComponent(nMesh2::JIndices)) PutFour(mesh.GetPackWeights(), nMeshSaver::PackJointIndices, v.GetJointIndices(), cursor);
}

/// write a block of bytes from a heap in one write and free it
void
WriteBlock(IO::BinaryWriter& writer, Memory::HeapType heap, uchar* block, int numBytes)
{
    writer.WriteRawData(block, numBytes);
    Memory::Free(heap, block);
}
} // namespace

//------------------------------------------------------------------------------
bool
nWin32MeshSaver::Save(const Util::String& filename)
{
    n_assert(this->meshBuilder != 0);
    n_assert(filename.CheckFileExtension("nvx2"));
    return this->SaveNvx2(filename);
}

//------------------------------------------------------------------------------
bool
nWin32MeshSaver::SaveNvx2(const Util::String& filename)
{
    n_assert(filename.IsValid());
    n_assert(this->meshBuilder->GetNumVertices() > 0);
    n_assert(this->meshBuilder->GetNumTriangles() > 0);
    if (!this->FitsNvx2(filename))
    {
        return false;
    }
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(filename));
    stream->SetAccessMode(IO::Stream::WriteAccess);
    Ptr<IO::BinaryWriter> writer = IO::BinaryWriter::Create();
    writer->SetStream(stream);
    writer->SetStreamByteOrder(System::ByteOrder::LittleEndian);
    if (!writer->Open())
    {
        return false;
    }
    this->WriteNvx2(*writer);
    writer->Close();
    return true;
}

//------------------------------------------------------------------------------
/**
    Vertex indices above 65535 and edge face indices of 0xFFFF and above
    would be cut by the 16-bit fields.
*/
bool
nWin32MeshSaver::FitsNvx2(const Util::String& filename) const
{
    const nMeshBuilder& mesh = *this->meshBuilder;
    const int numVertices = mesh.GetNumVertices();
    if (numVertices > MaxVertices)
    {
        n_printf("nWin32MeshSaver::SaveNvx2(): '%s' not written: %d vertices exceed the %d that 16-bit indices address!\n",
                 filename.AsCharPtr(), numVertices, MaxVertices);
        return false;
    }
    if ((mesh.GetNumEdges() > 0) && (mesh.GetNumTriangles() > MaxEdgeTriangles))
    {
        n_printf("nWin32MeshSaver::SaveNvx2(): '%s' not written: edges of %d triangles exceed the %d that 16-bit face indices address!\n",
                 filename.AsCharPtr(), mesh.GetNumTriangles(), MaxEdgeTriangles);
        return false;
    }
    for (int t = 0; t < mesh.GetNumTriangles(); t++)
    {
        int i[3];
        mesh.GetTriangleAt(t).GetVertexIndices(i[0], i[1], i[2]);
        for (int corner = 0; corner < 3; corner++)
        {
            if ((i[corner] < 0) || (i[corner] >= numVertices))
            {
                n_printf("nWin32MeshSaver::SaveNvx2(): '%s' not written: triangle %d uses vertex %d of %d!\n",
                         filename.AsCharPtr(), t, i[corner], numVertices);
                return false;
            }
        }
    }
    return true;
}

//------------------------------------------------------------------------------
void
nWin32MeshSaver::WriteNvx2(IO::BinaryWriter& writer)
{
    nMeshBuilder& mesh = *this->meshBuilder;
    mesh.SortTriangles();
    Util::Array<nMeshBuilder::Group> groups;
    mesh.BuildGroupMap(groups);
    int mask, width;
    this->GetFileComponents(mask, width);

    writer.WriteInt(Nvx2Magic);
    writer.WriteInt(groups.Size());
    writer.WriteInt(mesh.GetNumVertices());
    writer.WriteInt(width);
    writer.WriteInt(mesh.GetNumTriangles());
    writer.WriteInt(mesh.GetNumEdges());
    writer.WriteInt(mask);
    this->WriteGroups(writer, groups);
    this->WriteVertices(writer, width);
    this->WriteIndices(writer);
    if (mesh.GetNumEdges() > 0)
    {
        this->WriteEdges(writer);
    }
}

//------------------------------------------------------------------------------
void
nWin32MeshSaver::GetFileComponents(int& mask, int& width) const
{
    const nMeshBuilder& mesh = *this->meshBuilder;
    const nMeshBuilder::Vertex& first = mesh.GetVertexAt(0);
    mask = first.GetComponentMask();
    width = first.GetWidth();

    Util::Array<Packing> packings;
    if (mesh.GetPackNormals())
    {
        packings.Append({ nMesh2::Normal, nMesh2::NormalUB4N, 2 });
        packings.Append({ nMesh2::Tangent, nMesh2::TangentUB4N, 2 });
        packings.Append({ nMesh2::Binormal, nMesh2::BinormalUB4N, 2 });
    }
    if (mesh.GetPackColors())
    {
        packings.Append({ nMesh2::Color, nMesh2::ColorUB4N, 3 });
    }
    if (mesh.GetPackUvs())
    {
        for (int layer = 0; layer < nMeshBuilder::Vertex::MAX_TEXTURE_LAYERS; layer++)
        {
            packings.Append({ nMesh2::Uv0 << (2 * layer), nMesh2::Uv0S2 << (2 * layer), 1 });
        }
    }
    if (mesh.GetPackWeights())
    {
        packings.Append({ nMesh2::JIndices, nMesh2::JIndicesUB4, 3 });
        packings.Append({ nMesh2::Weights, nMesh2::WeightsUB4N, 3 });
    }
    for (int i = 0; i < packings.Size(); i++)
    {
        const Packing& p = packings[i];
        if (mask & p.component)
        {
            mask = (mask & ~p.component) | p.packed;
            width -= p.wordsSaved;
        }
    }
}

//------------------------------------------------------------------------------
void
nWin32MeshSaver::WriteGroups(IO::BinaryWriter& writer, const Util::Array<nMeshBuilder::Group>& groups) const
{
    for (int g = 0; g < groups.Size(); g++)
    {
        const nMeshBuilder::Group& group = groups[g];
        int minVertex, maxVertex, firstEdge, lastEdge;
        this->meshBuilder->GetGroupVertexRange(group.GetId(), minVertex, maxVertex);
        const bool hasEdges = this->meshBuilder->GetGroupEdgeRange(group.GetId(), firstEdge, lastEdge);
        writer.WriteInt(minVertex);
        writer.WriteInt(maxVertex - minVertex + 1);
        writer.WriteInt(group.GetFirstTriangle());
        writer.WriteInt(group.GetNumTriangles());
        writer.WriteInt(hasEdges ? firstEdge : 0);
        writer.WriteInt(hasEdges ? (lastEdge - firstEdge + 1) : 0);
    }
}

//------------------------------------------------------------------------------
/**
    Every vertex carries the first vertex's components (Save extends them),
    so each one fills exactly width words.
*/
void
nWin32MeshSaver::WriteVertices(IO::BinaryWriter& writer, int width) const
{
    const nMeshBuilder& mesh = *this->meshBuilder;
    const int numBytes = mesh.GetNumVertices() * width * 4;
    uchar* block = (uchar*)Memory::Alloc(Memory::ScratchHeap, (size_t)numBytes);
    n_assert(block);
    BlockCursor cursor(block);
    const int mask = mesh.GetVertexAt(0).GetComponentMask();
    for (int i = 0; i < mesh.GetNumVertices(); i++)
    {
        const nMeshBuilder::Vertex& v = mesh.GetVertexAt(i);
        n_assert(v.GetComponentMask() == mask);
        PutVertex(mesh, v, cursor);
    }
    WriteBlock(writer, Memory::ScratchHeap, block, numBytes);
}

//------------------------------------------------------------------------------
void
nWin32MeshSaver::WriteIndices(IO::BinaryWriter& writer) const
{
    const nMeshBuilder& mesh = *this->meshBuilder;
    const int numBytes = mesh.GetNumTriangles() * 3 * 2;
    uchar* block = (uchar*)Memory::Alloc(Memory::ScratchHeap, (size_t)numBytes);
    n_assert(block);
    BlockCursor cursor(block);
    for (int t = 0; t < mesh.GetNumTriangles(); t++)
    {
        int i0, i1, i2;
        mesh.GetTriangleAt(t).GetVertexIndices(i0, i1, i2);
        cursor.PutUShort(ushort(i0));
        cursor.PutUShort(ushort(i1));
        cursor.PutUShort(ushort(i2));
    }
    WriteBlock(writer, Memory::ScratchHeap, block, numBytes);
}

//------------------------------------------------------------------------------
void
nWin32MeshSaver::WriteEdges(IO::BinaryWriter& writer) const
{
    const nMeshBuilder& mesh = *this->meshBuilder;
    const int numBytes = mesh.GetNumEdges() * 4 * 2;
    uchar* block = (uchar*)Memory::Alloc(Memory::ObjectArrayHeap, (size_t)numBytes);
    n_assert(block);
    BlockCursor cursor(block);
    for (int e = 0; e < mesh.GetNumEdges(); e++)
    {
        const nMeshBuilder::Edge& edge = mesh.GetEdgeAt(e);
        cursor.PutUShort(ushort(edge.fIndex[0]));
        cursor.PutUShort(ushort(edge.fIndex[1]));
        cursor.PutUShort(ushort(edge.vIndex[0]));
        cursor.PutUShort(ushort(edge.vIndex[1]));
    }
    WriteBlock(writer, Memory::ObjectArrayHeap, block, numBytes);
}

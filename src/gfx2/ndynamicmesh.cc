//------------------------------------------------------------------------------
//  gfx2/ndynamicmesh.cc
//------------------------------------------------------------------------------
#include "gfx2/ndynamicmesh.h"
#include "core/debug.h"
#include "gfx2/ngfxserver2.h"

namespace
{
/// a letter of the mesh name and the components that add it
struct NameLetter
{
    // Not unique in the table: 'f' and 'g' each appear in two entries.
    char letter;
    // A mask of alternatives: one set bit is enough, and several still add the letter once.
    int components;
};

// weights and joint indices reuse the letters of the first two uv layers
const NameLetter NameLetters[] = {
    { 'a', nMesh2::Coord },
    { 'b', nMesh2::Normal | nMesh2::NormalUB4N },
    { 'c', nMesh2::Tangent | nMesh2::TangentUB4N },
    { 'd', nMesh2::Binormal | nMesh2::BinormalUB4N },
    { 'e', nMesh2::Color | nMesh2::ColorUB4N },
    { 'f', nMesh2::Uv0 | nMesh2::Uv0S2 },
    { 'g', nMesh2::Uv1 | nMesh2::Uv1S2 },
    { 'h', nMesh2::Uv2 | nMesh2::Uv2S2 },
    { 'i', nMesh2::Uv3 | nMesh2::Uv3S2 },
    { 'f', nMesh2::Weights | nMesh2::WeightsUB4N },
    { 'g', nMesh2::JIndices | nMesh2::JIndicesUB4 },
};
} // namespace

nDynamicMesh::nDynamicMesh() :
    inBegin(false),
    inBeginChunk(false),
    curVertexIndex(0),
    vertexPointer(nullptr)
{
}

nDynamicMesh::~nDynamicMesh()
{
    if (this->refMesh.isvalid())
    {
        this->refMesh->Release();
        this->refMesh.invalidate();
    }
}

// Letters follow table order, not bit order: base name "x" with Coord, Normal and Uv0 gives
// "xabf". Packed and unpacked variants of a component give the same letter, so users of one base
// name must agree on the exact layout.
nString
nDynamicMesh::MeshName(const nString& baseName, int vertexComponents)
{
    nString name = baseName;
    for (const NameLetter& l : NameLetters)
    {
        if (vertexComponents & l.components)
        {
            // A single char has no terminator, so its length is passed along.
            name.AppendRange(&l.letter, 1);
        }
    }
    return name;
}

bool
nDynamicMesh::Initialize(int vertexComponents, int numVertices, const nString& baseName)
{
    if (!this->refMesh.isvalid())
    {
        this->refMesh = nGfxServer2::Instance()->NewMesh(MeshName(baseName, vertexComponents));
    }
    nMesh2* mesh = this->refMesh.get();
    if (mesh->IsLoaded())
    {
        // Another user of the name has set the mesh up; its layout and vertex count stand and the
        // arguments are ignored.
        return true;
    }
    // Usage, layout and counts must be in place before Load runs.
    mesh->SetVertexUsage(nMesh2::DynamicWrite);
    mesh->SetIndexUsage(nMesh2::DynamicWrite);
    mesh->SetVertexComponents(vertexComponents);
    mesh->SetNumVertices(numVertices);
    mesh->SetNumIndices(0);
    mesh->Load();
    return true;
}

bool
nDynamicMesh::IsValid() const
{
    return this->refMesh.isvalid() && this->refMesh->IsLoaded();
}

void
nDynamicMesh::Begin()
{
    n_assert(!this->inBegin);
    n_assert(!this->inBeginChunk);
    this->inBegin = true;
    this->curVertexIndex = 0;
    // The pointer stays valid until End unlocks, and discard gives up the old contents, so each
    // fill starts again at vertex 0.
    this->vertexPointer = this->GetMesh()->LockVertices(nMesh2::LockDiscard);
}

void
nDynamicMesh::BeginChunk(int numVerticesWanted, float*& vertexPointer, int& numVerticesGranted)
{
    n_assert(this->inBegin);
    n_assert(!this->inBeginChunk);
    this->inBeginChunk = true;
    nMesh2* mesh = this->refMesh.get();
    int numVertices = mesh->GetNumVertices();
    // 0 first asks for the whole buffer and the clamp below cuts it to the rest: with 1000
    // vertices and 900 used, both 0 and 300 yield 100. A full buffer grants 0, so callers must
    // check the count.
    numVerticesGranted = (0 == numVerticesWanted) ? numVertices : numVerticesWanted;
    if ((this->curVertexIndex + numVerticesGranted) > numVertices)
    {
        numVerticesGranted = numVertices - this->curVertexIndex;
    }
    // The pointer counts floats, so the vertex width does too: vertex 100 at width 8 lies 800
    // floats in.
    vertexPointer = this->vertexPointer + this->curVertexIndex * mesh->GetVertexWidth();
}

void
nDynamicMesh::EndChunk(int numVerticesWritten, int& firstVertex)
{
    n_assert(this->inBeginChunk);
    firstVertex = this->curVertexIndex;
    n_assert((this->curVertexIndex + numVerticesWritten) <= this->refMesh->GetNumVertices());
    this->inBeginChunk = false;
    // Advances by what was written, not granted, so unused vertices go to the next chunk.
    this->curVertexIndex += numVerticesWritten;
}

void
nDynamicMesh::End()
{
    n_assert(this->inBegin);
    n_assert(!this->inBeginChunk);
    // Chunk pointers handed out during the fill must not be used after this.
    this->refMesh->UnlockVertices();
    this->inBegin = false;
    this->vertexPointer = nullptr;
}

nMesh2*
nDynamicMesh::GetMesh() const
{
    n_assert(this->refMesh.isvalid());
    return this->refMesh.get();
}

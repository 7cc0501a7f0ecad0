//------------------------------------------------------------------------------
//  gfx2/nmeshloader.cc
//------------------------------------------------------------------------------
#include "gfx2/nmeshloader.h"
#include "core/debug.h"
#include "gfx2/nmesh2.h"

// Starts a loader with zero counts and a mask that accepts every component, and supplies the last
// step of opening. A derived Open first stores the file's vertex width and components, then calls
// the base Open, which settles what the reads will deliver. Close and the reads raise an error
// here, so a derived loader overrides them.
nMeshLoader::nMeshLoader() :
    indexType(Index16),
    numGroups(0),
    numVertices(0),
    vertexWidth(0),
    fileVertexWidth(0),
    numTriangles(0),
    numIndices(0),
    numEdges(0),
    vertexComponents(0),
    fileVertexComponents(0),
    validVertexComponents(~0)
{
}

nMeshLoader::~nMeshLoader()
{
    this->streamReader = nullptr;
}

bool
nMeshLoader::Open()
{
    n_assert(0 != this->fileVertexWidth);
    n_assert(0 != this->fileVertexComponents);
    n_assert(0 != this->validVertexComponents);
    // A file mask of binary 0111 and a valid mask of 0101 deliver 0101, and the delivered width
    // follows from that result.
    this->vertexComponents = this->validVertexComponents & this->fileVertexComponents;
    this->vertexWidth = nMesh2::GetVertexWidthFromMask(this->vertexComponents);
    return true;
}

void
nMeshLoader::Close()
{
    n_error("nMeshLoader::Close() called!");
}

bool
nMeshLoader::ReadVertices(void* /*buffer*/, int /*bufferSize*/)
{
    n_error("nMeshLoader::ReadVertices() called!");
}

bool
nMeshLoader::ReadIndices(void* /*buffer*/, int /*bufferSize*/)
{
    n_error("nMeshLoader::ReadIndices() called!");
}

bool
nMeshLoader::ReadEdges(void* /*buffer*/, int /*bufferSize*/)
{
    n_error("nMeshLoader::ReadEdges() called!");
}

//------------------------------------------------------------------------------
//  nvx2fuzz.cc
//
//  nvx2 mesh files through the nvx2 loader: opened once with every
//  component wanted and 16-bit indices, once with positions alone and
//  32-bit indices, and read to the end each time. Every input must be
//  refused or read without touching memory past the file or the buffers
//  the loader's counts size.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "fuzzservers.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nnvx2loader.h"

#include <string>
#include <vector>

namespace
{
/// open and read a file as a caller wanting some components and an index size
void
ReadMesh(const std::string& uri, int wanted, nMeshLoader::IndexType indexType)
{
    nNvx2Loader loader;
    loader.SetFilename(uri.c_str());
    loader.SetValidVertexComponents(wanted);
    loader.SetIndexType(indexType);
    if (!loader.Open())
    {
        return;
    }
    std::vector<float> vertices((size_t)loader.GetNumVertices() * loader.GetVertexWidth() + 1);
    loader.ReadVertices(vertices.data(), loader.GetNumVertices() * loader.GetVertexWidth() * int(sizeof(float)));
    int indexSize = (nMeshLoader::Index16 == indexType) ? int(sizeof(ushort)) : int(sizeof(uint));
    std::vector<uint8_t> indices((size_t)loader.GetNumIndices() * indexSize + 1);
    if (loader.ReadIndices(indices.data(), loader.GetNumIndices() * indexSize))
    {
        std::vector<nMesh2::Edge> edges((size_t)loader.GetNumEdges() + 1);
        loader.ReadEdges(edges.data(), loader.GetNumEdges() * int(sizeof(nMesh2::Edge)));
    }
    loader.Close();
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzServers::OpenIo();
    std::string uri = "file:///" + FuzzFolder::WriteFile("input.nvx2", data, size);
    ReadMesh(uri, ~0, nMeshLoader::Index16);
    ReadMesh(uri, nMesh2::Coord, nMeshLoader::Index32);
    return 0;
}

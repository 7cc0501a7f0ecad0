//------------------------------------------------------------------------------
//  nmeshbuilder_loadsave.cc
//
//  Writing a mesh builder as a mesh file and filling one from a mesh file.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"
#include "gfx2/nnvx2loader.h"
#include "memory/memory.h"
#include "tools/nwin32meshsaver.h"

#include <climits>
#include <cstdint>

namespace
{
/// the components a builder vertex carries: the unpacked ones
const int BuilderComponents = nMesh2::Coord | nMesh2::Normal | nMesh2::Uv0 | nMesh2::Uv1 | nMesh2::Uv2 |
                              nMesh2::Uv3 | nMesh2::Color | nMesh2::Tangent | nMesh2::Binormal | nMesh2::Weights |
                              nMesh2::JIndices;

/// set one unpacked component of a vertex from the floats at f
void
SetComponent(nMeshBuilder::Vertex& v, int component, const float* f)
{
    switch (component)
    {
        case nMesh2::Coord: v.SetCoord(vector3(f[0], f[1], f[2])); break;
        case nMesh2::Normal: v.SetNormal(vector3(f[0], f[1], f[2])); break;
        case nMesh2::Uv0: v.SetUv(0, vector2(f[0], f[1])); break;
        case nMesh2::Uv1: v.SetUv(1, vector2(f[0], f[1])); break;
        case nMesh2::Uv2: v.SetUv(2, vector2(f[0], f[1])); break;
        case nMesh2::Uv3: v.SetUv(3, vector2(f[0], f[1])); break;
        case nMesh2::Color: v.SetColor(vector4(f[0], f[1], f[2], f[3])); break;
        case nMesh2::Tangent: v.SetTangent(vector3(f[0], f[1], f[2])); break;
        case nMesh2::Binormal: v.SetBinormal(vector3(f[0], f[1], f[2])); break;
        case nMesh2::Weights: v.SetWeights(vector4(f[0], f[1], f[2], f[3])); break;
        case nMesh2::JIndices: v.SetJointIndices(vector4(f[0], f[1], f[2], f[3])); break;
        default: n_error("nMeshBuilder: no unpacked vertex component 0x%x!", component);
    }
}

/// a vertex from the words of the components in mask, in ascending bit order
nMeshBuilder::Vertex
VertexFromWords(int mask, const float* words)
{
    nMeshBuilder::Vertex v;
    for (int bit = 0; bit < nMesh2::NumVertexComponents; bit++)
    {
        const int component = 1 << bit;
        if (mask & component)
        {
            SetComponent(v, component, words);
            words += nMesh2::GetVertexWidthFromMask(component);
        }
    }
    return v;
}

/// a scratch buffer of the given byte size, null for 0
void*
AllocScratch(int64_t size)
{
    return (size > 0) ? Memory::Alloc(Memory::ScratchHeap, (size_t)size) : nullptr;
}

/// free a scratch buffer of AllocScratch
void
FreeScratch(void* ptr)
{
    if (ptr) Memory::Free(Memory::ScratchHeap, ptr);
}
} // namespace

//------------------------------------------------------------------------------
/**
    All vertices are given the same components first, as the file's vertices
    share one component mask.
*/
bool
nMeshBuilder::Save(const char* filename)
{
    n_assert(filename);
    this->ExtendVertexComponents();
    nWin32MeshSaver saver;
    saver.SetMeshBuilder(this);
    return saver.Save(Util::String(filename));
}

//------------------------------------------------------------------------------
bool
nMeshBuilder::Load(const char* filename)
{
    n_assert(filename);
    nNvx2Loader loader;
    return this->LoadFile(&loader, filename);
}

//------------------------------------------------------------------------------
/**
    Appends the file's vertices and triangles; each triangle's group id is its
    group's position in the file. The triangles use the file's vertex indices
    as they are, so the builder should be empty. A file with components a
    builder vertex cannot carry (the packed ones) is refused with a message.
*/
bool
nMeshBuilder::LoadFile(nMeshLoader* meshLoader, const char* filename)
{
    n_assert(meshLoader);
    n_assert(filename);
    meshLoader->SetFilename(filename);
    meshLoader->SetIndexType(nMeshLoader::Index16);
    if (!meshLoader->Open())
    {
        return false;
    }
    const int mask = meshLoader->GetVertexComponents();
    if (0 != (mask & ~BuilderComponents))
    {
        n_printf("nMeshBuilder::LoadFile(): '%s' has vertex components 0x%x a mesh builder cannot load!\n", filename,
                 mask & ~BuilderComponents);
        meshLoader->Close();
        return false;
    }
    const int width = meshLoader->GetVertexWidth();
    const int64_t vertexBytes = (int64_t)meshLoader->GetNumVertices() * width * (int64_t)sizeof(float);
    const int64_t indexBytes = (int64_t)meshLoader->GetNumIndices() * (int64_t)sizeof(ushort);
    if ((vertexBytes > INT_MAX) || (indexBytes > INT_MAX))
    {
        n_printf("nMeshBuilder::LoadFile(): '%s' is too big to load!\n", filename);
        meshLoader->Close();
        return false;
    }
    float* vertices = (float*)AllocScratch(vertexBytes);
    ushort* indices = (ushort*)AllocScratch(indexBytes);
    bool read = ((0 == vertexBytes) || meshLoader->ReadVertices(vertices, (int)vertexBytes)) &&
                ((0 == indexBytes) || meshLoader->ReadIndices(indices, (int)indexBytes));
    if (read)
    {
        for (int i = 0; i < meshLoader->GetNumVertices(); i++)
        {
            this->AddVertex(VertexFromWords(mask, vertices + (int64_t)i * width));
        }
        this->AddFileTriangles(meshLoader->GetGroups(), indices);
    }
    else
    {
        n_printf("nMeshBuilder::LoadFile(): could not read the vertices and indices of '%s'!\n", filename);
    }
    FreeScratch(vertices);
    FreeScratch(indices);
    meshLoader->Close();
    return read;
}

//------------------------------------------------------------------------------
/**
    Material ids stay 0 and usage flags 1.
*/
void
nMeshBuilder::AddFileTriangles(const Util::Array<nMeshGroup>& groups, const ushort* indices)
{
    for (int g = 0; g < groups.Size(); g++)
    {
        const ushort* index = indices + groups[g].firstIndex;
        for (int t = 0; t < groups[g].numIndices / 3; t++, index += 3)
        {
            Triangle triangle;
            triangle.SetVertexIndices(index[0], index[1], index[2]);
            triangle.SetGroupId(g);
            this->AddTriangle(triangle);
        }
    }
}

//------------------------------------------------------------------------------
//  tests/engine/gfx2/gfxresourcetest.cc
//
//  The device's meshes as resources: created through the resource server by
//  class, loaded and unloaded, and prepared and filled by a resource loader.
//------------------------------------------------------------------------------
#include "engine/gfx2/meshserverfixture.h"
#include "kernel/nclassmodule.h"
#include "resource/nresourceloader.h"
#include "support/nvx2fixtures.h"

#include <string>

namespace
{
/// a loader that shapes the mesh, records what it was given and fills as told
class nTestMeshLoader : public nResourceLoader
{
public:
    bool Load(const char* filename, nResource* resource) override
    {
        this->filename = filename;
        this->resource = resource;
        nMesh2* mesh = static_cast<nMesh2*>(resource);
        mesh->SetVertexComponents(nMesh2::Coord);
        mesh->SetNumVertices(4);
        mesh->SetNumIndices(6);
        mesh->SetNumEdges(2);
        return true;
    }

    bool FillResource(const char* /*filename*/, nResource* resource) override
    {
        nMesh2* mesh = static_cast<nMesh2*>(resource);
        this->bytesAtFill = mesh->GetVertexBufferByteSize() + mesh->GetIndexBufferByteSize() + mesh->GetEdgeBufferByteSize();
        this->stateAtFill = mesh->GetState();
        return this->fills;
    }

    bool fills = true;
    std::string filename;
    nResource* resource = nullptr;
    int bytesAtFill = 0;
    nResource::State stateAtFill = nResource::Unloaded;
};
} // namespace

nImplementEngineClass(nTestMeshLoader, "nresourceloader");

static void
RegisterTestMeshLoader()
{
    nRegisterEngineClass(nTestMeshLoader, "ntestmeshloader");
}

namespace
{
/// the mask of the device's resource types: meshes, textures, shaders, fonts
const int DeviceResources = nResource::Mesh | nResource::Texture | nResource::Shader | nResource::Font;

class GfxResourceTest : public MeshServerTest
{
protected:
    void SetUp() override
    {
        MeshServerTest::SetUp();
        RegisterTestMeshLoader();
        this->Open();
    }

    /// a new mesh resource of the device
    nD3D9Mesh* NewMesh(const char* name, const std::string& file)
    {
        nD3D9Mesh* mesh = static_cast<nD3D9Mesh*>(this->resources->NewResource("nd3d9mesh", name, nResource::Mesh));
        mesh->SetFilename(file.c_str());
        return mesh;
    }
};
} // namespace

TEST_F(GfxResourceTest, MeshIsPreparedThenFilledByItsResourceLoader)
{
    nTestMeshLoader* loader = static_cast<nTestMeshLoader*>(this->kernel.New("ntestmeshloader", "/loaders/mesh"));
    struct LoaderCase
    {
        bool fills;
        nResource::State state;
    };
    // a loader that fails to fill leaves the mesh allocated for its owner; the load succeeds either way
    for (LoaderCase c : { LoaderCase{ true, nResource::Valid }, LoaderCase{ false, nResource::Empty } })
    {
        loader->fills = c.fills;
        nD3D9Mesh* mesh = this->NewMesh(c.fills ? "filled" : "unfilled", "meshes:ground.nvx2");
        mesh->SetResourceLoader("/loaders/mesh");
        EXPECT_TRUE(mesh->Load());
        EXPECT_EQ(loader->filename, "meshes:ground.nvx2");
        EXPECT_EQ(loader->resource, mesh);
        // the buffers of the prepared counts exist before the fill
        EXPECT_EQ(loader->bytesAtFill, 48 + 12 + 16);
        EXPECT_EQ(loader->stateAtFill, nResource::Empty);
        EXPECT_EQ(mesh->GetState(), c.state);
        EXPECT_NE(mesh->GetVertexDeclaration(), nullptr);
    }
}

TEST_F(GfxResourceTest, MeshWithoutLoaderIsValidFromAFileAndEmptyWithout)
{
    Nvx2Fixtures files;
    nD3D9Mesh* fromFile = this->NewMesh("ground", Nvx2Fixtures::Name("twogroup"));
    nD3D9Mesh* forOwner = this->NewMesh("dynamic", "");
    forOwner->SetVertexComponents(nMesh2::Coord);
    forOwner->SetNumVertices(4);
    ASSERT_TRUE(this->resources->LoadResources(nResource::Mesh));
    EXPECT_EQ(fromFile->GetState(), nResource::Valid);
    EXPECT_EQ(forOwner->GetState(), nResource::Empty);
    this->resources->UnloadResources(DeviceResources);
    EXPECT_EQ(fromFile->GetState(), nResource::Unloaded);
    EXPECT_EQ(forOwner->GetState(), nResource::Unloaded);
}

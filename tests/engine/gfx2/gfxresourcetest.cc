//------------------------------------------------------------------------------
//  tests/engine/gfx2/gfxresourcetest.cc
//
//  The device's meshes as resources: created through the resource server by
//  class, loaded and unloaded, and filled by a resource loader.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9mesh.h"
#include "kernel/nclassmodule.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceloader.h"
#include "resource/nresourceserver.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
/// a loader that records what it was given and succeeds as told
class nTestMeshLoader : public nResourceLoader
{
public:
    bool Load(const char* filename, nResource* resource) override
    {
        this->filename = filename;
        this->resource = resource;
        return this->fills;
    }

    bool fills = true;
    std::string filename;
    nResource* resource = nullptr;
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

class GfxResourceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestMeshLoader();
        this->server = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
    }

    /// a new mesh resource of the device
    nD3D9Mesh* NewMesh(const char* name, const char* file)
    {
        nD3D9Mesh* mesh = static_cast<nD3D9Mesh*>(this->server->NewResource("nd3d9mesh", name, nResource::Mesh));
        mesh->SetFilename(file);
        return mesh;
    }

    nKernelServer kernel;
    nResourceServer* server = nullptr;
};
} // namespace

TEST_F(GfxResourceTest, MeshIsFilledByItsResourceLoader)
{
    nTestMeshLoader* loader = static_cast<nTestMeshLoader*>(this->kernel.New("ntestmeshloader", "/loaders/mesh"));
    struct LoaderCase
    {
        bool fills;
        nResource::State state;
    };
    // a loader that fails leaves the mesh allocated for its owner
    for (LoaderCase c : { LoaderCase{ true, nResource::Valid }, LoaderCase{ false, nResource::Empty } })
    {
        loader->fills = c.fills;
        nD3D9Mesh* mesh = this->NewMesh(c.fills ? "filled" : "unfilled", "meshes:ground.nvx2");
        mesh->SetResourceLoader("/loaders/mesh");
        EXPECT_TRUE(mesh->Load());
        EXPECT_EQ(loader->filename, "meshes:ground.nvx2");
        EXPECT_EQ(loader->resource, mesh);
        EXPECT_EQ(mesh->GetState(), c.state);
    }
}

TEST_F(GfxResourceTest, MeshWithoutLoaderIsValidFromAFileAndEmptyWithout)
{
    nD3D9Mesh* fromFile = this->NewMesh("ground", "meshes:ground.nvx2");
    nD3D9Mesh* forOwner = this->NewMesh("dynamic", "");
    ASSERT_TRUE(this->server->LoadResources(nResource::Mesh));
    EXPECT_EQ(fromFile->GetState(), nResource::Valid);
    EXPECT_EQ(forOwner->GetState(), nResource::Empty);
    this->server->UnloadResources(DeviceResources);
    EXPECT_EQ(fromFile->GetState(), nResource::Unloaded);
    EXPECT_EQ(forOwner->GetState(), nResource::Unloaded);
}

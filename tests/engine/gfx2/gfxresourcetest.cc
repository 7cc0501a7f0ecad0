//------------------------------------------------------------------------------
//  tests/engine/gfx2/gfxresourcetest.cc
//
//  The device's textures and meshes as resources: created through the
//  resource server by class, loaded, lost and restored with the device, and
//  meshes filled by a resource loader.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9mesh.h"
#include "gfx2/nd3d9texture.h"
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

    /// a new texture resource of the device
    nD3D9Texture* NewTexture(const char* name, ushort usage, ushort width, ushort height, const char* file)
    {
        nD3D9Texture* tex =
            static_cast<nD3D9Texture*>(this->server->NewResource("nd3d9texture", name, nResource::Texture));
        tex->SetUsage(usage);
        tex->SetWidth(width);
        tex->SetHeight(height);
        tex->SetFilename(file);
        return tex;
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

struct DeviceLossCase
{
    const char* name;
    ushort usage;
    const char* file;
    nResource::State loaded;
    nResource::State lost;
    int loadedBytes;
};

// 4 x 2 texels of 32 bits each for the textures created without a file
const DeviceLossCase DeviceLossCases[] = {
    { "rendertarget", nTexture2::RenderTargetColor, "", nResource::Empty, nResource::Lost, 32 },
    { "dynamicempty", nTexture2::Dynamic | nTexture2::CreateEmpty, "", nResource::Empty, nResource::Lost, 32 },
    { "dynamicfile", nTexture2::Dynamic, "textures:sky.dds", nResource::Valid, nResource::Lost, 0 },
    { "managedempty", nTexture2::CreateEmpty, "", nResource::Empty, nResource::Empty, 32 },
    { "managedfile", 0, "textures:stone.dds", nResource::Valid, nResource::Valid, 0 },
};
} // namespace

TEST_F(GfxResourceTest, TexturesCreatedByClassLoseAndRebuildDeviceData)
{
    for (const DeviceLossCase& c : DeviceLossCases)
    {
        this->NewTexture(c.name, c.usage, 4, 2, c.file);
    }
    ASSERT_TRUE(this->server->LoadResources(nResource::Texture));

    this->server->OnLost(DeviceResources);
    for (const DeviceLossCase& c : DeviceLossCases)
    {
        nD3D9Texture* tex = static_cast<nD3D9Texture*>(this->server->FindResource(c.name, nResource::Texture));
        ASSERT_NE(tex, nullptr) << c.name;
        EXPECT_STREQ(tex->GetClass()->GetName(), "nd3d9texture");
        EXPECT_EQ(tex->GetState(), c.lost) << c.name;
        EXPECT_EQ(tex->GetByteSize(), c.lost == nResource::Lost ? 0 : c.loadedBytes) << c.name;
    }

    this->server->OnRestored(DeviceResources);
    for (const DeviceLossCase& c : DeviceLossCases)
    {
        nD3D9Texture* tex = static_cast<nD3D9Texture*>(this->server->FindResource(c.name, nResource::Texture));
        EXPECT_EQ(tex->GetState(), c.loaded) << c.name;
        EXPECT_EQ(tex->GetByteSize(), c.loadedBytes) << c.name;
    }
}

TEST_F(GfxResourceTest, DeviceLossLeavesUnloadedRenderTargetsUnloaded)
{
    // a render target that is not loaded has nothing to drop and is not loaded by the restore
    nD3D9Texture* tex = this->NewTexture("idle", nTexture2::RenderTargetColor, 16, 16, "");
    this->server->OnLost(DeviceResources);
    EXPECT_EQ(tex->GetState(), nResource::Unloaded);
    this->server->OnRestored(DeviceResources);
    EXPECT_EQ(tex->GetState(), nResource::Unloaded);
    EXPECT_EQ(tex->GetByteSize(), 0);
}

TEST_F(GfxResourceTest, LoadedTextureUnloadsWhenReleased)
{
    nD3D9Texture* tex = this->NewTexture("scratch", nTexture2::CreateEmpty, 8, 8, "");
    ASSERT_TRUE(tex->Load());
    EXPECT_EQ(tex->GetByteSize(), 256);
    EXPECT_TRUE(tex->Release());
    EXPECT_EQ(this->server->FindResource("scratch", nResource::Texture), nullptr);
}

TEST_F(GfxResourceTest, EmptyTextureWithoutSizeFails)
{
    nD3D9Texture* tex = this->NewTexture("nosize", nTexture2::RenderTargetColor, 0, 4, "");
    EXPECT_DEATH(tex->Load(), "this->GetWidth\\(\\) > 0");
}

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

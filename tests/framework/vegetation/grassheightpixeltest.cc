//------------------------------------------------------------------------------
//  tests/framework/vegetation/grassheightpixeltest.cc
//
//  The height map on the OpenGL device (EGL surfaceless, Mesa): a sloped
//  quad drawn through the height section and read back as R32F.
//------------------------------------------------------------------------------
#include "grassfixture.h"
#include "support/headlessglsystem.h"

#include <cstring>

namespace
{
/// the slope drawn: its height at a world position
float
Slope(float x, float z)
{
    return 1.0f + 0.5f * x + 0.25f * z;
}

class GrassHeightPixelTest : public GrassTest
{
protected:
    void SetUp() override
    {
        this->deviceSystem = &this->glSystem;
        GrassTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
    }

    /// a quad of 40 × 40 around the origin whose corners follow the slope
    nMesh2* SlopeMesh()
    {
        nMesh2* mesh = nGfxServer2::Instance()->NewMesh("slope");
        mesh->SetVertexComponents(nMesh2::Coord);
        mesh->SetNumVertices(4);
        mesh->SetNumIndices(6);
        mesh->SetNumGroups(1);
        mesh->Load();
        float* v = mesh->LockVertices(0);
        const float corners[4][2] = { { -20, -20 }, { 20, -20 }, { 20, 20 }, { -20, 20 } };
        for (int i = 0; i < 4; i++)
        {
            v[i * 3] = corners[i][0];
            v[i * 3 + 1] = Slope(corners[i][0], corners[i][1]);
            v[i * 3 + 2] = corners[i][1];
        }
        ushort* indices = mesh->LockIndices(0);
        const ushort quad[6] = { 0, 1, 2, 0, 2, 3 };
        std::memcpy(indices, quad, sizeof(quad));
        mesh->GetGroup(0).numVertices = 4;
        mesh->GetGroup(0).numIndices = 6;
        mesh->UpdateGroupBoundingBoxes(v, indices);
        mesh->UnlockIndices();
        mesh->UnlockVertices();
        mesh->SetState(nResource::Valid);
        this->meshes.push_back(mesh);
        return mesh;
    }

    HeadlessGLSystem glSystem;
};
} // namespace

TEST_F(GrassHeightPixelTest, RowZeroIsTheSmallestZAndColumnZeroTheSmallestX)
{
    this->Library("meadow", { Plant{ { 0, 1, 2 } } });
    this->Terrain("slope", { { "GrassLayer0", "chn=0 lib=grass/meadow" } }, this->SlopeMesh());
    this->CreateRenderer();
    this->renderer->SetupLayers(this->TerrainEntity("slope"));
    Vegetation::GrassHeightMap* heightMap = this->renderer->GetHeightMap();
    ASSERT_EQ(heightMap->GetRenderer()->GetWidth(), 256);

    ASSERT_TRUE(heightMap->Begin(0, 0, vector3(0.0f, 0.0f, 0.0f)));
    const int pitch = heightMap->GetPitch();
    // texel (column, row) covers world x = (column - 128 + 0.5) / 25.6, z = (row - 128 + 0.5) / 25.6
    for (int row : { 0, 100, 255 })
    {
        for (int column : { 0, 128, 255 })
        {
            const float x = (column - 128 + 0.5f) / 25.6f;
            const float z = (row - 128 + 0.5f) / 25.6f;
            EXPECT_NEAR(heightMap->GetHeight(row * pitch + column * 4), Slope(x, z), 0.02f) << "column " << column << ", row " << row;
        }
    }
    EXPECT_NEAR(heightMap->GetHeight(heightMap->GetTexelOffset(-4.0f, 3.0f)), Slope(-4.0f, 3.0f), 0.03f);
    heightMap->End();
}

TEST_F(GrassHeightPixelTest, PatchesStandOnTheRenderedGround)
{
    this->Library("meadow", { Plant{ { 0, 1, 2 } } });
    this->Terrain("slope", { { "GrassLayer0", "chn=0 lib=grass/meadow" } }, this->SlopeMesh());
    this->CreateRenderer();
    this->renderer->SetupLayers(this->TerrainEntity("slope"));
    this->renderer->Open();
    this->PlaceCamera(vector3(0.0f, 0.0f, 0.0f));
    this->renderer->Update();
    // the patch map section draws heights: red saturates where the ground is above 1
    const Util::Array<Ptr<Vegetation::GrassPatch>>& patches = this->renderer->GetPatchArray()->GetActivePatches();
    ASSERT_GT(patches.Size(), 0);
    for (int i = 0; i < patches.Size(); i++)
    {
        Vegetation::GrassPatch* patch = patches[i];
        nMesh2* mesh = patch->GetMesh();
        // the centre vertex of the last plant, which stands inside the cell (the first one's jitter may leave it)
        const float* v = mesh->LockVertices(0) + 35 * 3 * 6;
        const float x = patch->GetCell().x * 10.0f + v[0];
        const float z = patch->GetCell().z * 10.0f + v[2];
        uint16_t words[2];
        std::memcpy(words, v + 4, 4);
        mesh->UnlockVertices();
        ASSERT_LT(std::abs(x - patch->GetCell().x * 10.0f), 5.0f);
        if (std::abs(x) < 19.0f && std::abs(z) < 19.0f)
        {
            EXPECT_NEAR((int16_t)words[0] / 256.0f, Slope(x, z), 0.05f) << "cell " << patch->GetCell().x << "," << patch->GetCell().z;
        }
    }
}

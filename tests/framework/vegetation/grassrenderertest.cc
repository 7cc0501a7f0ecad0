//------------------------------------------------------------------------------
//  tests/framework/vegetation/grassrenderertest.cc
//
//  Grass layers, libraries, plant meshes, maps and the patch window on the
//  recording device with scripted read-back texels.
//------------------------------------------------------------------------------
#include "grassfixture.h"
#include "vegetation/grasspatchentity.h"
#include "vegetation/grassrandomtable.h"

#include <cstring>
#include <set>

namespace
{
/// one plant of three vertices in one triangle
const std::vector<GrassTest::Plant> OnePlant = { GrassTest::Plant{ { 0, 1, 2 }, 3, true, true } };

/// the height word of a vertex of a patch mesh
std::pair<int16_t, uint16_t>
HeightWord(nMesh2* mesh, int vertex)
{
    // A vertex takes six floats, and its fifth slot holds two packed 16-bit words: a signed
    // height, then an unsigned flag that is 1 for a visible vertex. The slot is copied as bytes
    // because its bits are not a float value.
    const float* v = mesh->LockVertices(0);
    uint16_t words[2];
    std::memcpy(words, v + vertex * 6 + 4, 4);
    mesh->UnlockVertices();
    return { (int16_t)words[0], words[1] };
}

/// the cells of the placed patches
std::set<std::pair<int, int>>
Cells(Vegetation::GrassPatchArray* array)
{
    // The set drops duplicates, so a size equal to the number of active patches proves that no two
    // patches stand in the same cell.
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < array->GetActivePatches().Size(); i++)
    {
        const Vegetation::GrassCell& c = array->GetActivePatches()[i]->GetCell();
        cells.insert({ c.x, c.z });
    }
    return cells;
}
} // namespace

class GrassRendererTest : public GrassTest
{
protected:
    /// a renderer with one meadow layer on channel 0, opened, the camera at the origin
    void OpenMeadow()
    {
        // The library and the terrain come first because SetupLayers reads the terrain's layer
        // attribute and loads the library it names. No maps are scripted and no update runs here,
        // so a test calls ScriptMaps and then Update before it expects active patches.
        this->Library("meadow", OnePlant);
        this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/meadow" } });
        this->CreateRenderer();
        this->renderer->SetupLayers(this->TerrainEntity("field"));
        this->renderer->Open();
        this->PlaceCamera(vector3(0.0f, 0.0f, 0.0f));
    }
};

TEST_F(GrassRendererTest, SetupLayersFindsLayersSharesLibrariesAndKeepsOneEntityPerTerrain)
{
    this->Library("meadow", OnePlant);
    this->Library("moss", OnePlant);
    // The attributes give channel and library in either order, so the parser must not depend on
    // their position.
    this->Terrain("field", { { "GrassLayer2", "lib=grass/meadow chn=3" }, { "GrassLayer1", "chn=x lib=grass/meadow" } });
    // The second terrain repeats GrassLayer2 with another channel and library. Both are ignored
    // because the layer already exists.
    this->Terrain("hill", { { "GrassLayer2", "chn=1 lib=grass/moss" } });
    this->CreateRenderer();
    this->renderer->SetupLayers(this->TerrainEntity("field"));
    this->renderer->SetupLayers(this->TerrainEntity("hill"));

    const auto& layers = this->renderer->GetLayers();
    ASSERT_EQ(layers.Size(), 2);
    Vegetation::GrassLayer* layer2 = layers["GrassLayer2"].GetRaw();
    EXPECT_EQ(layer2->GetLayerInfo().GetChannel(), 3);
    EXPECT_EQ(layer2->GetLayerInfo().GetLibraryName(), "grass/meadow") << "the first terrain decides";
    EXPECT_EQ(layers["GrassLayer1"]->GetLayerInfo().GetChannel(), 0) << "a channel that is no number";
    EXPECT_EQ(layers["GrassLayer1"]->GetLibrary(), layer2->GetLibrary()) << "one library per name";
    // The count of one also shows that grass/moss was never loaded, since the only layer naming it
    // was already taken from the first terrain.
    EXPECT_EQ(this->renderer->GetLibraries().Size(), 1);
    EXPECT_EQ(this->renderer->GetGraphicsEntities().Size(), 2);
    // A terrain that adds no layer of its own still gets an active entity.
    EXPECT_TRUE(this->renderer->GetGraphicsEntities()["terrain/hill"]->IsActive());
}

TEST_F(GrassRendererTest, EmptyLibraryIsFatal)
{
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=\"\"" } });
    this->CreateRenderer();
    // The statement runs in a child process, so the abort leaves the renderer of this process as
    // it was. The message must name the terrain entity, not just the layer.
    EXPECT_DEATH(this->renderer->SetupLayers(this->TerrainEntity("field")), "GrassRenderer: no grass library set on grass layer in 'terrain/field'!");
}

TEST_F(GrassRendererTest, PlantMeshesRenumberReferencedVerticesAndSkipUnhintedNodes)
{
    // The first plant lacks the hint and is skipped. The second uses three of its ten vertices and
    // repeats one of them, which exercises both the dropping and the sharing of vertices.
    this->Library("meadow", { Plant{ { 0, 1, 2 }, 3, true, false }, Plant{ { 7, 3, 7, 9 }, 10, false, true } });
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/meadow" } });
    this->CreateRenderer();
    this->renderer->SetupLayers(this->TerrainEntity("field"));
    Vegetation::GrassLibrary* lib = this->renderer->GetLibraries()["grass/meadow"].GetRaw();
    ASSERT_EQ(lib->GetNumPlantMeshes(), 1) << "a transform node without hint 1 is no plant";
    Vegetation::GrassPlantMesh* plant = lib->GetPlantMeshAt(0);
    ASSERT_EQ(plant->GetNumVertices(), 3);
    ASSERT_EQ(plant->GetNumIndices(), 4);
    // New numbers are given in the order of first use: 7 becomes 0, 3 becomes 1, the second 7
    // reuses 0, and 9 becomes 2. The vertices are therefore stored in the source order 7, 3, 9.
    const ushort expectedIndices[4] = { 0, 1, 0, 2 };
    const int expectedSources[3] = { 7, 3, 9 };
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(plant->GetIndices()[i], expectedIndices[i]);
    }
    for (int k = 0; k < 3; k++)
    {
        float x;
        // The vertices are held as 32-bit words, so a float component has to be taken out by its
        // bytes. Converting the integer value would give a different number.
        std::memcpy(&x, plant->GetVertices() + k * 6, 4);
        EXPECT_FLOAT_EQ(x, 0.1f * expectedSources[k]);
        // The fourth word carries a mark made from the source index, which shows that more than
        // the position was copied from the right vertex.
        EXPECT_EQ(plant->GetVertices()[k * 6 + 3], 0x1000u + expectedSources[k]);
        EXPECT_EQ(plant->GetVertices()[k * 6 + 5], 0xFFFFFFFFu) << "no colour";
    }
}

TEST_F(GrassRendererTest, LibraryWithoutPlantsIsFatal)
{
    // The only plant is without the hint, so the library ends up with no plant meshes at all, and
    // loading must stop instead of building empty patches.
    this->Library("bare", { Plant{ { 0, 1, 2 }, 3, true, false } });
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/bare" } });
    this->CreateRenderer();
    EXPECT_DEATH(this->renderer->SetupLayers(this->TerrainEntity("field")), "GrassLibrary: no plant hierarchy nodes found in 'grass/bare'!");
}

TEST(GrassRandomTableTest, FirstEntriesAndWrapping)
{
    const char* expected[4] = { "0.001251", "0.563585", "0.193304", "0.808740" };
    for (int i = 0; i < 4; i++)
    {
        char text[16];
        // Comparing text with six decimals checks the table's values without depending on the last
        // bits of a float.
        std::snprintf(text, sizeof(text), "%f", Vegetation::GrassRandomTable::Get(i));
        EXPECT_STREQ(text, expected[i]) << i;
    }
    // The index wraps in both directions over 2048 entries. A plain remainder would not do for
    // negative input, as -1 % 2048 is -1 in C++ and not 2047.
    EXPECT_EQ(Vegetation::GrassRandomTable::Get(-1), Vegetation::GrassRandomTable::Get(2047));
    EXPECT_EQ(Vegetation::GrassRandomTable::Get(2048), Vegetation::GrassRandomTable::Get(0));
}

TEST_F(GrassRendererTest, PatchesOfALibraryShareTheLayoutAndAreNamedByIndex)
{
    this->Library("meadow", OnePlant);
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/meadow" } });
    this->CreateRenderer();
    this->renderer->SetupLayers(this->TerrainEntity("field"));
    Vegetation::GrassLibrary* lib = this->renderer->GetLibraries()["grass/meadow"].GetRaw();
    // The library owns one patch for each cell of the 9 by 9 window, so a single layer can fill
    // the whole window by itself.
    ASSERT_EQ(lib->GetNumPatches(), 81);
    for (int i = 0; i < 81; i++)
    {
        nString name;
        // The slash of the library name becomes an underscore, so that it does not open another
        // level in the node path looked up below.
        name.Format("grasspatches/grass_meadow%d", i);
        EXPECT_EQ(lib->GetPatchAt(i)->GetGraphicsEntity()->GetResourceName(), name);
        EXPECT_EQ(this->kernel->Lookup(("/res/gfx/" + name).Get()), lib->GetPatchAt(i)->GetSceneNode());
    }
    nMesh2* a = lib->GetPatchAt(0)->GetMesh();
    nMesh2* b = lib->GetPatchAt(80)->GetMesh();
    // A patch holds 36 plants, here of three vertices each.
    ASSERT_EQ(a->GetNumVertices(), 36 * 3);
    EXPECT_EQ(a->GetVertexComponents(), 4177);
    const float* va = a->LockVertices(0);
    const float* vb = b->LockVertices(0);
    // The first and the last patch are compared over whole vertices of 24 bytes. This has to
    // happen before any update, because an update writes heights and visibility into these same
    // vertices.
    EXPECT_EQ(std::memcmp(va, vb, 36 * 3 * 24), 0);
    b->UnlockVertices();
    a->UnlockVertices();
    // No update has placed a patch yet, so the search for a free one ends at the first.
    EXPECT_EQ(lib->GetFreePatch(), lib->GetPatchAt(0));
}

TEST_F(GrassRendererTest, MapOffsetsClampToTheCellAndFollowThePaddedPitch)
{
    // The padding is set before the renderer is created, so that the pitch the maps report
    // includes it: 256 texels of 4 bytes plus 16 make 1040 bytes. Offsets computed from the width
    // alone would drift by 16 bytes a row.
    this->Device().GetScript().plainSurfaceRowPadding = 16;
    this->CreateRenderer();
    Vegetation::GrassHeightMap* heightMap = this->renderer->GetHeightMap();
    Vegetation::GrassGroundMap* groundMap = this->renderer->GetGroundMap();
    const int hp = heightMap->GetPitch();
    ASSERT_EQ(hp, 256 * 4 + 16);
    // The height map spans one cell from -5 to 5, with x choosing the column and z the row. At x =
    // 5 the column would be 256, one past the end, and is clamped to 255; z = 0 gives row 128.
    EXPECT_EQ(heightMap->GetTexelOffset(5.0f, 0.0f), 128 * hp + 255 * 4);
    EXPECT_EQ(heightMap->GetTexelOffset(-5.0f, -5.0f), 0);
    const int wp = groundMap->GetWeightMapPitch();
    ASSERT_EQ(wp, 256 * 4 + 16);
    // The weight map spans nine cells, or 90 units, so one cell covers about 28.4 texels. The x of
    // -20 is clamped to column 0, and z = 0 lies 5 units into the cell, which gives row int(14.2)
    // = 14.
    EXPECT_EQ(groundMap->GetWeightTexelOffset(-20.0f, 0.0f), int(256 * 5.0f / 90.0f) * wp + 0);
    // Both coordinates lie beyond the cell and are clamped to 27, the last of its 28 whole texels,
    // so a lookup does not reach into the neighbouring cell.
    EXPECT_EQ(groundMap->GetWeightTexelOffset(20.0f, 20.0f), 27 * wp + 27 * 4);
}

TEST_F(GrassRendererTest, CoverageTieGoesToTheLowerChannelAndOutsideCellsDie)
{
    this->Library("meadow", OnePlant);
    this->Library("moss", OnePlant);
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/meadow" }, { "GrassLayer1", "chn=1 lib=grass/moss" } });
    this->CreateRenderer();
    this->renderer->SetupLayers(this->TerrainEntity("field"));
    this->renderer->Open();
    this->PlaceCamera(vector3(0.0f, 0.0f, 0.0f));
    this->Device().GetScript().plainSurfaceRowPadding = 0;
    // red and green upper nibbles 3 in each of the four texels: 12 on channels 0 and 1
    this->ScriptMaps(0x00303000u, 0x00F00000u, 0.0f);
    this->renderer->Update();
    Vegetation::GrassGroundMap* groundMap = this->renderer->GetGroundMap();
    // The coverage is read from the locked patch map, so the reads stay between this lock and the
    // unlock below.
    ASSERT_TRUE(groundMap->LockPatchMap());
    // Each channel has its own byte: 4 times 3 is 12, or 0x0C, in red and in green. Even four full
    // nibbles sum to 60, so a channel cannot carry into the next one.
    EXPECT_EQ(groundMap->GetPatchCoverage(Vegetation::GrassCell(0, 0), Vegetation::GrassCell(4, -4)), 0x000C0C00u);
    // The window reaches 4 cells from its centre, so the column of cell 5 is 5 + 4 = 9, one past
    // the last valid column 8.
    EXPECT_DEATH(groundMap->GetPatchCoverage(Vegetation::GrassCell(0, 0), Vegetation::GrassCell(5, 0)), "x < patchArraySize");
    groundMap->UnlockPatchMap();
    Vegetation::GrassPatchArray* array = this->renderer->GetPatchArray();
    ASSERT_EQ(array->GetActivePatches().Size(), 81);
    for (int i = 0; i < 81; i++)
    {
        // Both channels reach 12 in every cell, so a comparison that let the later layer win a tie
        // would place grass/moss here.
        EXPECT_EQ(array->GetActivePatches()[i]->GetLibrary()->GetResourceName(), "grass/meadow");
    }
}

TEST_F(GrassRendererTest, WindowFollowsTheCameraCellByCell)
{
    this->OpenMeadow();
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.0f);
    Vegetation::GrassPatchArray* array = this->renderer->GetPatchArray();
    this->renderer->Update();
    ASSERT_EQ(array->GetActivePatches().Size(), 81);
    std::set<std::pair<int, int>> before = Cells(array);
    EXPECT_EQ(before.size(), 81u);

    // moving inside the cell renders nothing
    this->Device().GetLog().Clear();
    // Cell (0, 0) reaches 5 units from the origin on both axes, so this point is still inside it.
    // The log was cleared first, so a read-back counted below could only come from this second
    // update.
    this->PlaceCamera(vector3(4.9f, 0.0f, -4.9f));
    this->renderer->Update();
    EXPECT_EQ(this->Device().GetLog().Count("GetRenderTargetData*"), 0);

    // one cell in +x: the column x = 5 enters, x = -4 leaves, all map transforms follow
    this->PlaceCamera(vector3(10.0f, 0.0f, 0.0f));
    this->renderer->Update();
    std::set<std::pair<int, int>> after = Cells(array);
    ASSERT_EQ(after.size(), 81u);
    for (int z = -4; z <= 4; z++)
    {
        EXPECT_TRUE(after.count({ 5, z }));
        EXPECT_FALSE(after.count({ -4, z }));
    }
    for (int i = 0; i < array->GetActivePatches().Size(); i++)
    {
        // Patches that kept their cell are checked as well as new ones. Their place in the window
        // has shifted by one, so a transform set only on placement would be out of date.
        Vegetation::GrassPatch* patch = array->GetActivePatches()[i];
        nShaderParams& overrides = patch->GetGraphicsEntity()->GetRenderContext().GetShaderOverrides();
        ASSERT_TRUE(overrides.IsParameterValid(nShaderState::TextureTransform0));
        const matrix44 m = overrides.GetArg(nShaderState::TextureTransform0).GetMatrix44();
        // The x offset is the patch's column in the window plus half a column, as a fraction of
        // nine. With the centre at x = 1, a patch in cell 1 has column 4 and gets 4.5 / 9 = 0.5.
        EXPECT_FLOAT_EQ(m.m[3][0], (patch->GetCell().x - 1 + 4) / 9.0f + 0.5f / 9.0f);
    }

    // a jump of more than 8 cells replaces the whole window
    this->PlaceCamera(vector3(200.0f, 0.0f, 0.0f));
    this->renderer->Update();
    std::set<std::pair<int, int>> far = Cells(array);
    ASSERT_EQ(far.size(), 81u);
    // The camera is in cell 20, so the lowest column is 20 - 4 = 16. The set orders its pairs by x
    // first, which puts that column at its beginning.
    EXPECT_EQ(far.begin()->first, 16);

    // an invalid patch refills the window without duplicates
    array->GetActivePatches()[3]->GetMesh()->SetState(nResource::Lost);
    this->renderer->Update();
    EXPECT_EQ(array->GetActivePatches().Size(), 81);
    EXPECT_EQ(Cells(array).size(), 81u);
}

TEST_F(GrassRendererTest, VertexWordsCarrySaturatedHeightsAndVisibility)
{
    this->OpenMeadow();
    struct Case
    {
        float height;
        int16_t expected;
    };
    // Heights are stored in steps of 1/256: 0.5 gives 128 and 127.9 gives 32742.4, cut to 32742. A
    // height of 300 would need 76800 and stops at 32767, -300 stops at -32768, and NaN becomes 0.
    // The vertex stays visible in all of these cases.
    for (const Case& c : { Case{ 0.5f, 128 }, Case{ 127.9f, 32742 }, Case{ 300.0f, 32767 }, Case{ -300.0f, -32768 }, Case{ NAN, 0 } })
    {
        this->ScriptMaps(0x00F00000u, 0x00F00000u, c.height);
        this->PlaceCamera(vector3(1000.0f, 0.0f, 0.0f));
        this->renderer->Update();
        Vegetation::GrassPatch* patch = this->renderer->GetPatchArray()->GetActivePatches()[0];
        EXPECT_EQ(HeightWord(patch->GetMesh(), 0), std::make_pair(c.expected, uint16_t(1))) << c.height;
        // Jumping away and updating replaces the whole window, so the next pass has to place its
        // patches afresh. Without it the camera would return to an unchanged window that still
        // holds the heights of the previous case.
        this->PlaceCamera(vector3(-1000.0f, 0.0f, 0.0f));
        this->renderer->Update();
    }
}

/// a plant's height over its origin and the ground's height under its patch
class GrassPatchBoxTest : public GrassRendererTest, public testing::WithParamInterface<std::pair<float, float>>
{
};

TEST_P(GrassPatchBoxTest, SpansItsPlantsAboveAndBelowTheirOrigin)
{
    const auto [plantY, ground] = GetParam();
    this->Library("meadow", { GrassTest::Plant{ { 0, 1, 2 }, 3, true, true, plantY } });
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/meadow" } });
    this->CreateRenderer();
    this->renderer->SetupLayers(this->TerrainEntity("field"));
    this->renderer->Open();
    this->PlaceCamera(vector3(0.0f, 0.0f, 0.0f));
    this->ScriptMaps(0x00F00000u, 0x00F00000u, ground);
    this->renderer->Update();
    // The next line takes the first active patch, so an empty window has to end the test here.
    ASSERT_GT(this->renderer->GetPatchArray()->GetActivePatches().Size(), 0);
    const bbox3& box = this->renderer->GetPatchArray()->GetActivePatches()[0]->GetGraphicsEntity()->GetLocalBox();
    // The ground is flat and the plant's vertices share one height, so both sides of the box fall
    // together. A plant at -0.25 on ground 2 gives 1.75; a box measured only upwards from the
    // ground would miss it.
    EXPECT_FLOAT_EQ(box.vmin.y, ground + plantY);
    EXPECT_FLOAT_EQ(box.vmax.y, ground + plantY);
}

// The pairs put the plant above its origin, below it, and exactly on it over ground of negative
// height.
INSTANTIATE_TEST_SUITE_P(Plants, GrassPatchBoxTest,
                         testing::Values(std::make_pair(0.5f, 2.0f), std::make_pair(-0.25f, 2.0f), std::make_pair(0.0f, -3.0f)));

TEST_F(GrassRendererTest, UpdateWithoutCameraOrLayersDoesNothing)
{
    this->CreateRenderer();
    this->renderer->Open();
    // The camera is there but no layer has been set up yet.
    this->renderer->Update();
    // The centre keeps its starting value, which shows that the update returned before it moved
    // the window.
    EXPECT_EQ(this->renderer->GetPatchArray()->GetCentre(), Vegetation::GrassCell(100000, 100000));
    this->Library("meadow", OnePlant);
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/meadow" } });
    this->renderer->SetupLayers(this->TerrainEntity("field"));
    // The pointer holds a reference, so the camera outlives its removal from the level and can be
    // put back below.
    Ptr<Graphics::CameraEntity> camera = this->level->GetCamera();
    // This is the opposite case: the layer exists and the camera is missing.
    this->level->SetCamera(nullptr);
    this->renderer->Update();
    EXPECT_EQ(this->renderer->GetPatchArray()->GetCentre(), Vegetation::GrassCell(100000, 100000));
    this->level->SetCamera(camera);
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.0f);
    this->renderer->Update();
    EXPECT_EQ(this->renderer->GetPatchArray()->GetCentre(), Vegetation::GrassCell(0, 0));
}

TEST_F(GrassRendererTest, VertexOnGroundSteeperThanItsDistanceTakesTheCentreHeightHidden)
{
    this->OpenMeadow();
    Vegetation::GrassLibrary* lib = this->renderer->GetLibraries()["grass/meadow"].GetRaw();
    // vertex 1 of the first plant lies 0.1 from the plant centre (vertex 0)
    const Vegetation::GrassPatch::MapLookup record = lib->GetPatchAt(0)->GetMapLookup(1);
    ASSERT_NEAR(record.distance, 0.1f, 1e-5f);
    // The vertex and its plant centre must fall on different texels. Otherwise lowering the
    // centre's texel would lower the vertex too and no slope would be left to test.
    ASSERT_NE(record.heightOffset, record.centreHeightOffset);
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.2f);
    Gfx::RecordingDevice::Script& script = this->Device().GetScript();
    // The filler installed by ScriptMaps is copied before it is replaced. The new function calls
    // that copy first and then changes one texel; calling through the script instead would call
    // itself without end.
    auto fill = script.renderTargetTexels;
    script.renderTargetTexels = [fill, record](const Gfx::SurfaceDesc& desc, uint8_t* texels, uint32_t pitch)
    {
        fill(desc, texels, pitch);
        // Only the height target has this format, so the other render targets keep the texels of
        // the scripted filler.
        if (Gfx::FmtR32F == desc.format)
        {
            const float ground = 0.0f;
            std::memcpy(texels + record.centreHeightOffset, &ground, 4);
        }
    };
    this->renderer->Update();
    nMesh2* mesh = lib->GetPatchAt(0)->GetMesh();
    ASSERT_TRUE(lib->GetPatchAt(0)->IsActive());
    EXPECT_EQ(HeightWord(mesh, 0), std::make_pair(int16_t(0), uint16_t(1)));
    // The ground rises by 0.2 over a distance of only 0.1. The vertex therefore takes the centre's
    // height 0 and its flag is cleared, which keeps it from being drawn stretched along the slope.
    EXPECT_EQ(HeightWord(mesh, 1), std::make_pair(int16_t(0), uint16_t(0)));
    // The rise is the same 0.2 but the distance is about as large, so the vertex keeps its own
    // height: 0.2 * 256 = 51.2, stored as 51.
    EXPECT_EQ(HeightWord(mesh, 2), std::make_pair(int16_t(51), uint16_t(1))) << "0.2 from the centre is not steep";
}

TEST_F(GrassRendererTest, FailedSurfaceLocksLeaveTheVerticesAndUnlockWhatWasLocked)
{
    this->OpenMeadow();
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.5f);
    this->renderer->Update();
    Vegetation::GrassLibrary* lib = this->renderer->GetLibraries()["grass/meadow"].GetRaw();
    nMesh2* mesh = lib->GetPatchAt(0)->GetMesh();
    ASSERT_EQ(HeightWord(mesh, 0), std::make_pair(int16_t(128), uint16_t(1)));
    // Vertices written from now on would hold 256 instead of 128, so an unwanted write shows up in
    // the height word.
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 1.0f);

    float x = 0.0f;
    // Each pass holds one of the two surfaces that the vertices are filled from. Failing to lock
    // either must be enough to leave the vertices alone.
    for (nTexture2* held : { this->renderer->GetHeightMap()->GetSurface(), this->renderer->GetGroundMap()->GetWeightMapSurface() })
    {
        // a jump re-activates patch 0 elsewhere while the surface cannot be locked
        x += 1000.0f;
        this->PlaceCamera(vector3(x, 0.0f, 0.0f));
        nTexture2::LockInfo info{ 0, 0 };
        // The test keeps its own lock during the update, so the update's attempt to lock the same
        // surface fails.
        ASSERT_TRUE(held->LockSurface(nTexture2::ReadOnly, info));
        this->renderer->Update();
        held->UnlockSurface();
        ASSERT_TRUE(lib->GetPatchAt(0)->IsActive());
        EXPECT_EQ(HeightWord(mesh, 0), std::make_pair(int16_t(128), uint16_t(1))) << held->GetName();
        // whatever the update locked it gave back
        for (nTexture2* surface : { this->renderer->GetHeightMap()->GetSurface(), this->renderer->GetGroundMap()->GetWeightMapSurface() })
        {
            // Locking succeeds only on a surface that is not locked already, so this fails if the
            // update gave up on one surface and forgot to release the other.
            ASSERT_TRUE(surface->LockSurface(nTexture2::ReadOnly, info)) << surface->GetName();
            surface->UnlockSurface();
        }
    }
}

TEST_F(GrassRendererTest, PlantsBeyondSixteenBitIndicesAreFatal)
{
    struct Case
    {
        int plantVertices;
        const char* message;
    };
    // 36 plants of 1821 vertices overflow one patch; one plant of 65536 distinct vertices overflows the renumbering
    for (const Case& c : { Case{ 1821, "plants of library 'grass/big' need 65556 vertices in one patch" },
                           Case{ 65536, "plant 'plant0' in 'grass/big' has more than 65535 vertices" } })
    {
        // The whole setup runs in the child process, so both cases can use the same library and
        // terrain names without meeting each other's resources.
        EXPECT_DEATH(
            {
                Plant plant;
                plant.numVertices = c.plantVertices;
                for (int i = 0; i < c.plantVertices; i++)
                {
                    // The highest index is 65535, so the cast loses nothing even in the larger
                    // case. It is the number of distinct vertices, 65536, that goes over the
                    // limit.
                    plant.indices.push_back((ushort)i);
                }
                this->Library("big", { plant });
                this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/big" } });
                this->CreateRenderer();
                this->renderer->SetupLayers(this->TerrainEntity("field"));
            },
            c.message);
    }
}

TEST_F(GrassRendererTest, SetVisibleHidesEveryPatchAndFreezesTheWindow)
{
    this->OpenMeadow();
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.0f);
    // The grass is hidden before the first update, so the window has never been filled and has to
    // stay empty although camera, layers and maps are ready.
    this->renderer->SetVisible(false);
    this->renderer->Update();
    EXPECT_EQ(this->renderer->GetPatchArray()->GetActivePatches().Size(), 0);
    Vegetation::GrassLibrary* lib = this->renderer->GetLibraries()["grass/meadow"].GetRaw();
    for (int i = 0; i < lib->GetNumPatches(); i++)
    {
        // All patches of the library are checked, not just active ones, because none is active
        // here.
        EXPECT_FALSE(lib->GetPatchAt(i)->GetGraphicsEntity()->GetVisible());
    }
    this->renderer->SetVisible(true);
    // The camera has not moved since the hidden update, so that update must not have kept this one
    // from filling the window.
    this->renderer->Update();
    EXPECT_EQ(this->renderer->GetPatchArray()->GetActivePatches().Size(), 81);
    EXPECT_TRUE(lib->GetPatchAt(80)->GetGraphicsEntity()->GetVisible());
}

TEST_F(GrassRendererTest, ClosingAfterTheLevelLeftTheServerDeactivatesThePatches)
{
    this->OpenMeadow();
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.0f);
    this->renderer->Update();
    Vegetation::GrassPatchArray* array = this->renderer->GetPatchArray();
    ASSERT_EQ(array->GetActivePatches().Size(), 81);
    // These references keep the entities alive after Close has released the libraries and their
    // patches, so their state can still be read.
    std::vector<Ptr<Graphics::Entity>> entities;
    for (int i = 0; i < array->GetActivePatches().Size(); i++)
    {
        entities.push_back(array->GetActivePatches()[i]->GetGraphicsEntity());
    }
    // a match closes its level before its managers
    this->server->SetLevel(nullptr);
    this->level = nullptr;
    this->renderer->Close();
    for (const Ptr<Graphics::Entity>& entity : entities)
    {
        EXPECT_FALSE(entity->IsActive());
        // An entity that still pointed to its cell would refer to a level that is already gone.
        EXPECT_EQ(entity->GetCell(), nullptr);
    }
}

TEST_F(GrassRendererTest, CloseTakesThePatchesOutAndKeepsTheMaps)
{
    this->OpenMeadow();
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.0f);
    this->renderer->Update();
    Graphics::Cell* root = this->level->GetRootCell();
    ASSERT_EQ(root->GetNumEntitiesInHierarchy(Graphics::Entity::Shape), 81);
    Vegetation::GrassHeightMap* heightMap = this->renderer->GetHeightMap();
    this->renderer->Close();
    EXPECT_EQ(root->GetNumEntitiesInHierarchy(Graphics::Entity::Shape), 0);
    EXPECT_TRUE(this->renderer->GetLayers().IsEmpty());
    EXPECT_TRUE(this->renderer->GetLibraries().IsEmpty());
    EXPECT_TRUE(this->renderer->GetGraphicsEntities().IsEmpty());
    EXPECT_EQ(this->renderer->GetPatchArray(), nullptr);
    // The maps are not rebuilt by Close: the same object is still there and its renderer is still
    // open.
    EXPECT_EQ(this->renderer->GetHeightMap(), heightMap);
    EXPECT_TRUE(heightMap->GetRenderer()->IsOpen());

    // opened again the renderer starts empty until layers are set up again
    this->renderer->Open();
    this->renderer->Update();
    // The patch array is null after Close and is created again by Open, so it has to be fetched
    // anew and not kept across the two calls.
    EXPECT_EQ(this->renderer->GetPatchArray()->GetActivePatches().Size(), 0);
}

TEST_F(GrassRendererTest, PatchesDrawOnlyTheRowsOfPlantsTheCameraCanSee)
{
    this->OpenMeadow();
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.0f);
    this->renderer->Update();
    Graphics::CameraEntity* camera = this->level->GetCamera();
    const matrix44& viewProjection = camera->GetViewProjection();
    // one plant of one triangle per place: six rows of six plants, 18 indices a row
    const int rowIndices = 18;
    int whole = 0, part = 0, none = 0;
    const Util::Array<Ptr<Vegetation::GrassPatch>>& patches = this->renderer->GetPatchArray()->GetActivePatches();
    ASSERT_EQ(patches.Size(), 81);
    for (int p = 0; p < patches.Size(); p++)
    {
        auto* entity = static_cast<Vegetation::GrassPatchEntity*>(patches[p]->GetGraphicsEntity());
        nMesh2* mesh = patches[p]->GetMesh();
        entity->SelectVisibleRows(camera);
        const nMeshGroup& group = mesh->GetGroup(0);
        // The visible range is one run of whole rows, so its start and its length are multiples of
        // 18 within the 108 indices of a patch.
        ASSERT_EQ(group.firstIndex % rowIndices, 0);
        ASSERT_EQ(group.numIndices % rowIndices, 0);
        const int total = mesh->GetNumIndices();
        ASSERT_LE(group.firstIndex + group.numIndices, total);
        whole += (total == group.numIndices) ? 1 : 0;
        part += ((0 < group.numIndices) && (group.numIndices < total)) ? 1 : 0;
        none += (0 == group.numIndices) ? 1 : 0;
        // every triangle left out lies, drawn at any height from its ground to its full height, outside one side of
        // the clip volume
        const matrix44 m = entity->GetTransform() * viewProjection;
        const float* v = mesh->LockVertices(0);
        const ushort* indices = mesh->LockIndices(0);
        for (int k = 0; k < total; k += 3)
        {
            if ((k >= group.firstIndex) && (k < group.firstIndex + group.numIndices))
            {
                continue;
            }
            // All bits start set, one for each side of the clip volume, and every tested point
            // clears the sides it is not outside of. A bit that survives all six points names one
            // side that the whole triangle lies beyond.
            int code = ~0;
            for (int corner = 0; corner < 3; corner++)
            {
                const float* vertex = v + indices[k + corner] * 6;
                int16_t ground;
                std::memcpy(&ground, vertex + 4, sizeof(ground));
                // The height word divided by 256 gives the ground, and the vertex's own y is the
                // plant's height above it. Testing both ends is enough, since all points between
                // two points outside a plane are outside it too.
                for (float y : { ground / 256.0f, ground / 256.0f + vertex[1] })
                {
                    const vector4 c = m.TransformVector4(vector4(vertex[0], y, vertex[2], 1.0f));
                    code &= ((c.x < -c.w) ? 1 : 0) | ((c.x > c.w) ? 2 : 0) | ((c.y < -c.w) ? 4 : 0) |
                            ((c.y > c.w) ? 8 : 0) | ((c.z < 0.0f) ? 16 : 0) | ((c.z > c.w) ? 32 : 0);
                }
            }
            EXPECT_NE(code, 0) << "patch " << p << ", triangle " << k / 3;
        }
        mesh->UnlockIndices();
        mesh->UnlockVertices();
    }
    // Each outcome has to occur at least once, otherwise the triangle check above could pass
    // without having tested a partly or fully culled patch.
    EXPECT_GT(whole, 0);
    EXPECT_GT(part, 0);
    EXPECT_GT(none, 0);

    // without a camera the range stays
    auto* first = static_cast<Vegetation::GrassPatchEntity*>(patches[0]->GetGraphicsEntity());
    nMeshGroup& group = patches[0]->GetMesh()->GetGroup(0);
    // The range is first set to the whole mesh, so any selection made without a camera would show
    // as a change.
    group.firstIndex = 0;
    group.numIndices = patches[0]->GetMesh()->GetNumIndices();
    first->SelectVisibleRows(nullptr);
    EXPECT_EQ(group.numIndices, patches[0]->GetMesh()->GetNumIndices());
}

//------------------------------------------------------------------------------
//  bench/grassbench.cc
//
//  The grass patch window on the recording device: a step into the next
//  cell in x (9 cells leave, 9 enter: one ground map rendering, nine height
//  map renderings and vertex updates) against a plain loop doing the same
//  loads and stores on the same vertices; a diagonal step (17 cells)
//  against a jump that refills the whole window (81 cells).
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/nmesh2.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "loader/levelloader.h"
#include "scene/nshapenode.h"
#include "support/graphicsworld.h"
#include "vegetation/grassrenderer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
/// vertices of the one bench plant
const int PlantVertices = 24;

/// a level with a grass layer on a terrain, the renderer open, every map read back as full coverage
class GrassWorld : public GraphicsWorld::Servers
{
public:
    // Everything the first window fill depends on is set up before the closing MoveTo: the node
    // trees, the texel script and the opened renderer. That call runs a full Update, so the
    // patches already exist when the first benchmark starts.
    GrassWorld()
    {
        nDisplayMode2 mode;
        mode.SetWidth(256);
        mode.SetHeight(256);
        this->server->SetDisplayMode(mode);
        this->Servers::Open(this->WriteRenderPath());
        int numCells = 0;
        this->level = Graphics::Level::Create();
        this->level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(
            2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(5000.0f, 100.0f, 5000.0f)), numCells));
        this->server->SetLevel(this->level);
        this->BuildLibrary();
        this->BuildTerrain();
        // The cast is unchecked and relies on the graphics server running on the recording device.
        auto& script = static_cast<Gfx::RecordingDevice*>(this->engine->Gfx()->GetD3D9Device())->GetScript();
        script.renderTargetTexels = [](const Gfx::SurfaceDesc& desc, uint8_t* texels, uint32_t pitch)
        {
            // 0x3F000000 is the bit pattern of 0.5f, so a height map reads back as 0.5 in every
            // texel. Other formats get 0x00F00000, the same bits BM_PlainLoopNinePatches tests in
            // its weight word.
            const uint32_t value = (Gfx::FmtR32F == desc.format) ? 0x3F000000u : 0x00F00000u;
            for (uint32_t row = 0; row < desc.height; row++)
            {
                for (uint32_t column = 0; column < desc.width; column++)
                {
                    // Rows advance by pitch, which may be larger than width * 4, and every texel
                    // is written as four bytes whatever the format.
                    std::memcpy(texels + row * pitch + column * 4, &value, 4);
                }
            }
        };
        this->renderer = Vegetation::GrassRenderer::Create();
        this->terrain = Graphics::Entity::Create();
        this->terrain->SetResourceName("terrain/field");
        this->renderer->SetupLayers(this->terrain);
        this->renderer->Open();
        this->MoveTo(vector3(0.0f, 0.0f, 0.0f));
    }

    // This body runs before the base class destructor, so the renderer, terrain, mesh and level
    // are given up while the servers still exist. The renderer is closed before its pointer is
    // dropped, and it goes before the terrain it took its layers from.
    ~GrassWorld()
    {
        this->renderer->Close();
        this->renderer = nullptr;
        this->terrain->OnActivate();
        this->terrain->OnDeactivate();
        this->terrain = nullptr;
        this->mesh->Release();
        this->level = nullptr;
    }

    /// put the camera at a position and update the window
    void MoveTo(const vector3& position)
    {
        // The matrix is built anew on each call, so position is absolute and steps do not
        // accumulate.
        matrix44 m;
        m.Translate(position);
        this->level->GetCamera()->SetTransform(m);
        this->renderer->Update();
    }

    Ptr<Vegetation::GrassRenderer> renderer;

private:
    // Writes the render path XML to the temporary directory and returns its file URL for Open. The
    // process id in the name keeps benches running at the same time from overwriting each other's
    // file.
    std::string WriteRenderPath()
    {
        std::string sections;
        // Each name becomes one section, for example "Height" gives "GrassHeightMapSection". All
        // six share the same single cleared pass.
        for (const char* map : { "Height", "Color", "Light", "Normal", "Weight", "Patch" })
        {
            sections += std::string("<Section name=\"Grass") + map + "MapSection\" mainRenderTarget=\"main\">"
                        "<Pass name=\"map\" renderTarget=\"main\" clearColor=\"0 0 0 0\" clearDepth=\"1\">"
                        "<Phase name=\"opaque\" shader=\"flat\" sort=\"None\" lightMode=\"Off\"><Sequence shader=\"shape\"/></Phase>"
                        "</Pass></Section>\n";
        }
        const std::string file = std::filesystem::temp_directory_path().string() + "/grassbench" + std::to_string(getpid()) + ".xml";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is returned and opened.
        std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RenderPath name=\"grassbench\" shaderPath=\"file:///" TEST_DATA_DIR
                               "/shaders\"><Shaders><Shader name=\"shape\" file=\"shaders:shape.fx\"/><Shader name=\"flat\" file=\"shaders:flat.fx\"/>"
                               "<Shader name=\"grass\" file=\"shaders:shape.fx\"/></Shaders>"
                               "<Section name=\"default\"><Pass name=\"scene\" clearColor=\"0 0 0 1\" clearDepth=\"1\"><Phase name=\"opaque\" shader=\"flat\" sort=\"None\" lightMode=\"Off\"><Sequence shader=\"shape\"/></Phase></Pass></Section>\n"
                            << sections << "</RenderPath>\n";
        return "file:///" + file;
    }

    // Builds the plant library node by node, parents first, and fills its mesh by hand instead of
    // loading it from a file. The path below /res/gfx must stay equal to the "lib=" value in
    // BuildTerrain.
    void BuildLibrary()
    {
        this->kernel->New("ntransformnode", "/res/gfx/grass/meadow");
        this->kernel->New("ntransformnode", "/res/gfx/grass/meadow/model");
        nTransformNode* plant = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/res/gfx/grass/meadow/model/plant"));
        plant->AddHints(1);
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "/res/gfx/grass/meadow/model/plant/shape"));
        shape->SetShader("shape");
        this->mesh = nGfxServer2::Instance()->NewMesh("benchplant");
        this->mesh->SetVertexComponents(nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::ColorUB4N | nMesh2::TangentUB4N | nMesh2::BinormalUB4N);
        this->mesh->SetNumVertices(PlantVertices);
        this->mesh->SetNumIndices(PlantVertices);
        this->mesh->SetNumGroups(1);
        this->mesh->Load();
        // The vertex pointer is in floats and GetVertexWidth is the stride in floats, so the loop
        // keeps working if the component list changes.
        float* v = this->mesh->LockVertices(0);
        for (int i = 0; i < PlantVertices; i++)
        {
            // x grows by 0.02 per vertex while y repeats every five: vertex 7 gets x = 0.14 and y
            // = 0.04, since 7 % 5 is 2.
            v[i * this->mesh->GetVertexWidth()] = 0.02f * i;
            v[i * this->mesh->GetVertexWidth() + 1] = 0.02f * (i % 5);
        }
        ushort* indices = this->mesh->LockIndices(0);
        for (int i = 0; i < PlantVertices; i++)
        {
            indices[i] = (ushort)i;
        }
        // The group counts must be set before UpdateGroupBoundingBoxes, which works on the groups
        // and reads through both locked pointers. That is also why the unlocks come after it.
        this->mesh->GetGroup(0).numVertices = PlantVertices;
        this->mesh->GetGroup(0).numIndices = PlantVertices;
        this->mesh->UpdateGroupBoundingBoxes(v, indices);
        this->mesh->UnlockIndices();
        this->mesh->UnlockVertices();
        this->mesh->SetState(nResource::Valid);
        shape->SetMeshObject(this->mesh);
    }

    // The box covers the same 5000 by 5000 ground area as the level's root cell. The path below
    // /res/gfx matches the resource name the constructor gives the terrain entity.
    void BuildTerrain()
    {
        nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/res/gfx/terrain/field"));
        root->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(5000.0f, 10.0f, 5000.0f)));
        this->kernel->New("ntransformnode", "/res/gfx/terrain/field/model");
        nShapeNode* ml = static_cast<nShapeNode*>(this->kernel->New("nmultilayerednode", "/res/gfx/terrain/field/model/ground"));
        ml->SetShader("shape");
        ml->SetStringAttr("GrassLayer0", "chn=0 lib=grass/meadow");
    }

    Ptr<Graphics::Entity> terrain;
    // A plain pointer, not a Ptr, so the destructor has to call Release on it.
    nMesh2* mesh = nullptr;
};

/// the world the benchmarks share, made by main
GrassWorld* world = nullptr;

// Valid only between the new and the delete in main; outside that span it would dereference a null
// or dangling pointer.
GrassWorld&
World()
{
    return *world;
}

/// alternate the camera between two positions, one window update per position
void
Alternate(benchmark::State& state, const vector3& a, const vector3& b)
{
    GrassWorld& w = World();
    // Starting at a outside the timed loop makes the first iteration a real move to b. The camera
    // then goes b, a, b, a, so no iteration updates an unchanged position.
    w.MoveTo(a);
    bool atA = true;
    for (auto _ : state)
    {
        w.MoveTo(atA ? b : a);
        atA = !atA;
    }
    // Returns to the origin so that the next benchmark, including the plain loop that reads the
    // active patches, starts from the same window.
    w.MoveTo(vector3(0.0f, 0.0f, 0.0f));
}
} // namespace

static void
BM_WindowStepNineCells(benchmark::State& state)
{
    // The window is 9 by 9 cells, so a shift by one cell replaces one column of 9.
    Alternate(state, vector3(0.0f, 0.0f, 0.0f), vector3(10.0f, 0.0f, 0.0f));
}

static void
BM_PlainLoopNinePatches(benchmark::State& state)
{
    // the loads and stores of nine patch vertex updates on the same meshes, without maps, locks or level changes
    const Util::Array<Ptr<Vegetation::GrassPatch>>& patches = World().renderer->GetPatchArray()->GetActivePatches();
    // Both arrays hold the constants the texel script delivers, so the loop computes with the same
    // input values as the renderer.
    std::vector<float> heights(256 * 256, 0.5f);
    std::vector<uint32_t> weights(256 * 256, 0x00F00000u);
    for (auto _ : state)
    {
        for (int p = 0; p < 9; p++)
        {
            // Needs at least nine active patches, which the window filled by the GrassWorld
            // constructor provides.
            Vegetation::GrassPatch* patch = patches[p];
            nMesh2* mesh = patch->GetMesh();
            uint32_t* v = (uint32_t*)mesh->LockVertices(0);
            for (int i = 0; i < mesh->GetNumVertices(); i++)
            {
                const Vegetation::GrassPatch::MapLookup& record = patch->GetMapLookup(i);
                // The lookup offsets are in bytes, so dividing by 4 gives a texel index; the
                // modulo keeps it inside the 65536 entries.
                const float g = heights[(record.heightOffset / 4) % heights.size()];
                const uint32_t w = weights[(record.weightOffset / 4) % weights.size()];
                // Packs two 16-bit values into the fifth word of a six-word vertex. With g = 0.5
                // the low half is 128, and the weight bits set the high half to 1, giving
                // 0x00010080. The cast through uint16_t stops a negative height from spreading its
                // sign into the high half.
                v[i * 6 + 4] = (uint32_t)(uint16_t)(int16_t)(g * 256.0f) | ((w & 0x00F00000u) ? 0x10000u : 0u);
            }
            mesh->UnlockVertices();
        }
        // Makes the compiler treat the vertex stores as observed, so it cannot drop them.
        benchmark::ClobberMemory();
    }
}

static void
BM_DiagonalStepSeventeenCells(benchmark::State& state)
{
    // Moving one cell in both x and z keeps an 8 by 8 overlap, so 81 - 64 = 17 cells change.
    Alternate(state, vector3(0.0f, 0.0f, 0.0f), vector3(10.0f, 0.0f, 10.0f));
}

static void
BM_FullRefillEightyOneCells(benchmark::State& state)
{
    // At 10 units per cell this is a jump of 100 cells, far beyond the 9-cell window, so old and
    // new windows share nothing.
    Alternate(state, vector3(0.0f, 0.0f, 0.0f), vector3(1000.0f, 0.0f, 0.0f));
}

BENCHMARK(BM_WindowStepNineCells);
BENCHMARK(BM_PlainLoopNinePatches);
BENCHMARK(BM_DiagonalStepSeventeenCells);
BENCHMARK(BM_FullRefillEightyOneCells);

int
main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The world must exist before the benchmarks run, because they reach it through World(). It is
    // shared by all four, so its set-up cost stays out of the timings.
    world = new GrassWorld;
    benchmark::RunSpecifiedBenchmarks();
    delete world;
    benchmark::Shutdown();
    return 0;
}

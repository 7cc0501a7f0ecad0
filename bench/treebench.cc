//------------------------------------------------------------------------------
//  bench/treebench.cc
//
//  The tree system's per-frame and per-level work against plain baselines in
//  one run: the billboard renderer's End (sort far to near, stamp and copy
//  the billboards into the mesh) for 1k and 10k billboards against std::sort
//  of the same (key, pointer) pairs plus memcpy of the same bytes; a frame
//  of 5,000 instances in the 21 clusters of a 1000 x 1000 level, seen from
//  above so that 13 of the clusters are only partly visible, against a
//  flat vector loop of distance and range tests; and the merged collide
//  shape of 2,000 trees against memcpy plus a transform loop.
//------------------------------------------------------------------------------
#include "forest2/treeclusterpool.h"
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmesh2.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "io/assignregistry.h"
#include "loader/levelloader.h"
#include "physics/level.h"
#include "physics/mesh.h"
#include "physics/server.h"
#include "scene/nlodnode.h"
#include "scene/nsceneserver.h"
#include "scene/nshapenode.h"
#include "support/enginegfxservers.h"
#include "support/materialsfile.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
/// the level spans x and z from -500 to 500, y from -50 to 50
const float LevelHalfSize = 500.0f;
const float LevelHalfHeight = 50.0f;
/// the billboards of the billboard tree: a quad
const int BillboardVertices = 4;
const int BillboardIndices = 6;
/// the collide mesh fixture of the Python writer: 4 vertices of 5 floats, 6 indices
const int CollideVertices = 4;
// The first three floats are the position; the baseline copies the other two without changing
// them.
const int CollideWidth = 5;

/// a position in the level from a running number
vector3
Spot(int i)
{
    // Multiplying by a number that shares no factor with the prime modulus scatters neighbouring
    // i: Spot(1) is x = 940 - 498 = 442 and z = 674 - 495 = 179. x stays within 498 of the middle
    // and z within 495, so all spots lie inside the level. The products fit an int up to i =
    // 20505.
    const float x = (float)((i * 7919) % 997) - 498.0f;
    const float z = (float)((i * 104729) % 991) - 495.0f;
    return vector3(x, 0.0f, z);
}

//------------------------------------------------------------------------------
/// the engine and framework graphics on the recording device, an open physics level, a tree server with an open
/// level and the tree "trees/pine": one billboard level drawing a quad mesh built in memory, collide mesh "pine"
class TreeWorld
{
public:
    TreeWorld()
    {
        // Made before everything else, because the engine's servers and the scene nodes are
        // created in it.
        this->kernel = new nKernelServer;
        this->materials.Enter();
        this->folder.Enter("treebench");
        TestSupport::RunCommand("python3 " COLLIDE_MESH_WRITER " '" + this->folder.Path().string() + "' 0");
        // Gives the mesh the file name that belongs to collide id "pine". copy_file throws when
        // the source is missing, so a failed writer script stops the benchmark here.
        std::filesystem::copy_file(this->folder.Path() / "quad.nvx2", this->folder.Path() / "pine_c_0.nvx2");
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("meshes", ("file:///" + this->folder.Path().string()).c_str()));
        this->engine = std::make_unique<EngineGfxServers>(this->kernel);
        this->gameTime = Game::GameTimeSource::Create();
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        // The physics server holds the only reference to this level, which the destructor drops
        // with SetLevel(nullptr).
        this->physicsServer->SetLevel(Physics::Level::Create());
        this->server = Graphics::Server::Create();
        // The render path is set before Open, which works from it.
        this->server->SetRenderPath(this->engine->RenderPath().c_str());
        this->server->Open();
        this->treeServer = Forest2::TreeServer::Create();
        this->treeServer->Setup();
        // Needs the graphics server for the mesh and the kernel for the nodes, and has to run
        // before the first instance of "trees/pine" is created.
        this->BuildTree();
        // bbox3 takes a centre and half extents, so these values span the full 1000 x 100 x 1000
        // level.
        const bbox3 box(vector3(0.0f, 0.0f, 0.0f), vector3(LevelHalfSize, LevelHalfHeight, LevelHalfSize));
        int numCells = 0;
        this->level = Graphics::Level::Create();
        this->level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(3, box, numCells));
        this->server->SetLevel(this->level);
        this->treeServer->OpenLevel(box);
    }

    ~TreeWorld()
    {
        // The tree level closes first, while the graphics and physics servers its instances and
        // collision use are still open.
        this->treeServer->CloseLevel();
        this->treeServer->Discard();
        this->treeServer = nullptr;
        // The mesh is held by a raw pointer, so its reference is returned by hand, before the
        // engine's graphics server goes.
        this->billboardMesh->Release();
        this->level = nullptr;
        this->server->Close();
        this->server = nullptr;
        this->physicsServer->SetLevel(nullptr);
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->gameTime = nullptr;
        // Goes after the framework servers that draw through it, and before the kernel it was
        // built on.
        this->engine.reset();
        this->folder.Leave();
        this->materials.Leave();
        // Last, since the objects released above were made in it.
        delete this->kernel;
    }

    /// place n instances of the tree at spots of the level; with a collide id they carry collision
    void Place(int n, const char* collideId)
    {
        // The number serves as both the instance's name and the seed of its spot, so the same n
        // gives the same forest. Names start at 0 on each call; to place again, Reopen the level
        // first, or the names repeat.
        for (int i = 0; i < n; i++)
        {
            matrix44 m;
            m.Translate(Spot(i));
            this->treeServer->CreateTreeInstance("trees/pine", nString::FromInt(i).Get(), m, collideId);
        }
    }

    /// close and reopen the tree level without instances
    void Reopen()
    {
        this->treeServer->CloseLevel();
        // The box has to match the one in the constructor, so the clusters are laid out as before.
        this->treeServer->OpenLevel(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(LevelHalfSize, LevelHalfHeight, LevelHalfSize)));
    }

    /// the camera at a position looking straight down
    void LookDownFrom(float height)
    {
        // rows: right, up (toward -z), backward (up)
        this->level->GetCamera()->SetTransform(
            matrix44(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, height, 0.0f, 1.0f));
    }

    // Owned through a raw pointer and deleted at the very end of the destructor.
    nKernelServer* kernel = nullptr;
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Physics::Server> physicsServer;
    Ptr<Graphics::Server> server;
    Ptr<Graphics::Level> level;
    Ptr<Forest2::TreeServer> treeServer;

private:
    /// the tree's scene and its quad mesh, built in memory
    void BuildTree()
    {
        this->billboardMesh = nGfxServer2::Instance()->NewMesh("treebench_quad");
        this->billboardMesh->SetVertexUsage(nMesh2::DynamicWrite);
        this->billboardMesh->SetIndexUsage(nMesh2::DynamicWrite);
        // The position takes three floats and each of the four packed components the room of one,
        // which gives the 7 floats per vertex used below.
        this->billboardMesh->SetVertexComponents(nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::TangentUB4N |
                                                 nMesh2::BinormalUB4N);
        this->billboardMesh->SetNumVertices(BillboardVertices);
        this->billboardMesh->SetNumIndices(BillboardIndices);
        this->billboardMesh->SetNumGroups(1);
        // Usage, components and counts are set before this call, because Load creates the buffers
        // from them.
        this->billboardMesh->Load();
        float* v = this->billboardMesh->LockVertices(0);
        // Clears the whole vertex data first, so z and the packed components are 0 and only x and
        // y need values.
        std::memset(v, 0, BillboardVertices * 7 * sizeof(float));
        for (int i = 0; i < BillboardVertices; i++)
        {
            // The corners go round the quad: (-1, -1), (1, -1), (1, 1), (-1, 1).
            v[i * 7 + 0] = (i == 1 || i == 2) ? 1.0f : -1.0f;
            v[i * 7 + 1] = (i >= 2) ? 1.0f : -1.0f;
        }
        this->billboardMesh->UnlockVertices();
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const ushort quad[BillboardIndices] = { 0, 1, 2, 0, 2, 3 };
        std::copy(quad, quad + BillboardIndices, this->billboardMesh->LockIndices(0));
        this->billboardMesh->UnlockIndices();
        // The group has to state its own range; the counts set on the mesh size the buffers only.
        nMeshGroup& group = this->billboardMesh->GetGroup(0);
        group.numVertices = BillboardVertices;
        group.numIndices = BillboardIndices;

        nSceneNode* root = static_cast<nSceneNode*>(this->kernel->New("ntransformnode", "/res/gfx/trees/pine"));
        root->SetLocalBox(bbox3(vector3(0.0f, 1.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
        this->kernel->New("ntransformnode", "/res/gfx/trees/pine/model");
        // The lod node gets a single child, so an instance has no other level of detail to choose.
        this->kernel->New("nlodnode", "/res/gfx/trees/pine/model/lod");
        this->kernel->New("ntransformnode", "/res/gfx/trees/pine/model/lod/billboard");
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "/res/gfx/trees/pine/model/lod/billboard/shape"));
        shape->SetShader("shape");
        // The mesh object is handed over directly, so no mesh file is needed for the drawn tree.
        shape->SetMeshObject(this->billboardMesh);
    }

    MaterialsFile::Data materials;
    TempFolder folder;
    nMesh2* billboardMesh = nullptr;
};

/// one tree frame's billboard collection: every instance rendered once
void
CollectBillboards(TreeWorld& world, const vector3& cameraPos)
{
    const Util::Array<nRenderContext*> noLights;
    const Util::Dictionary<Util::StringAtom, Ptr<Forest2::TreeInstance>>& instances = world.treeServer->GetTreeInstances();
    for (int i = 0; i < instances.Size(); i++)
    {
        // Goes to the instances directly, past the clusters and their visibility test, so
        // EndRender is given all of them.
        instances.ValueAtIndex(i)->Render(cameraPos, noLights);
    }
}

//------------------------------------------------------------------------------
void
BM_BillboardEnd(benchmark::State& state)
{
    TreeWorld world;
    world.Place((int)state.range(0), "");
    world.LookDownFrom(100.0f);
    // The same point as the camera set above, so the distances used for sorting agree with the
    // view.
    const vector3 cameraPos(0.0f, 100.0f, 0.0f);
    nSceneServer* sceneServer = nSceneServer::Instance();
    for (auto _ : state)
    {
        state.PauseTiming();
        // Starting the frame and collecting the billboards are kept out of the timing; only
        // EndRender below is measured.
        world.level->BeginRender();
        world.treeServer->BeginRender();
        CollectBillboards(world, cameraPos);
        state.ResumeTiming();
        world.treeServer->EndRender();
        state.PauseTiming();
        // Finishes the frame outside the timing, so the next iteration begins a fresh one.
        sceneServer->EndScene();
        sceneServer->PresentScene();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The least work a renderer could do for the same result: sort n small entries, then copy n blocks
// of vertices and indices.
void
BM_SortAndCopyBaseline(benchmark::State& state)
{
    const int n = (int)state.range(0);
    struct Entry
    {
        float key;
        void* instance;
        // The key is one over the distance, so ascending order is far to near: a billboard at 200
        // has 0.005 and comes before one at 100 with 0.01.
        bool operator<(const Entry& rhs) const { return this->key < rhs.key; }
    };
    std::vector<Entry> collected(n);
    const vector3 cameraPos(0.0f, 100.0f, 0.0f);
    for (int i = 0; i < n; i++)
    {
        // The spots lie at y = 0 and the camera at 100, so the length is at least 100 and the
        // division never meets zero. The pointer only gives the entry its size.
        collected[i] = Entry{ 1.0f / (cameraPos - Spot(i)).Length(), &collected[i] };
    }
    // Four vertices of 12 floats are 192 bytes per billboard, so 10000 billboards copy 1.92 MB of
    // vertices.
    std::vector<float> source(BillboardVertices * 12, 1.0f);
    std::vector<float> vertices((size_t)n * BillboardVertices * 12);
    std::vector<ushort> sourceIndices(BillboardIndices, 1);
    std::vector<ushort> indices((size_t)n * BillboardIndices);
    std::vector<Entry> entries;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Restores the unsorted order; without it, every iteration after the first would sort
        // sorted data.
        entries = collected;
        state.ResumeTiming();
        std::sort(entries.begin(), entries.end());
        for (int i = 0; i < n; i++)
        {
            std::memcpy(&vertices[(size_t)i * BillboardVertices * 12], source.data(), source.size() * sizeof(float));
            std::memcpy(&indices[(size_t)i * BillboardIndices], sourceIndices.data(), BillboardIndices * sizeof(ushort));
        }
        // Marks the results as used, so the compiler cannot drop the sort or the copies.
        benchmark::DoNotOptimize(entries.data());
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

//------------------------------------------------------------------------------
const int FrameInstances = 5000;

void
BM_ClusterFrame(benchmark::State& state)
{
    TreeWorld world;
    world.Place(FrameInstances, "");
    // from 700 above the middle the view covers all of x and the middle half of z: 8 of the 16 smallest
    // clusters lie wholly inside, the others are partly visible
    world.LookDownFrom(700.0f);
    Graphics::CameraEntity* camera = world.level->GetCamera();
    // A reference to the pool's own array. It stays usable because the loop below neither reopens
    // the level nor adds trees.
    const Util::Array<Ptr<Forest2::TreeCluster>>& clusters = Forest2::TreeClusterPool::Instance()->GetTreeClusters();
    const Util::Array<nRenderContext*> noLights;
    // Counted once before timing and reported as counters, so a run shows whether the view still
    // gives the intended mix: 8 small clusters inside, and the other 8 with the 4 middle ones and
    // the whole level, 13 in all, clipped.
    int clipped = 0;
    int inside = 0;
    for (int i = 0; i < clusters.Size(); i++)
    {
        const Graphics::Entity::ClipStatus status = camera->GetBoxClipStatus(clusters[i]->GetBoundingBox());
        clipped += (Graphics::Entity::Clipped == status) ? 1 : 0;
        inside += (Graphics::Entity::Inside == status) ? 1 : 0;
    }
    nSceneServer* sceneServer = nSceneServer::Instance();
    for (auto _ : state)
    {
        state.PauseTiming();
        world.level->BeginRender();
        world.treeServer->BeginRender();
        state.ResumeTiming();
        // The timed part is the box test of each cluster plus the rendering of those in view.
        for (int i = 0; i < clusters.Size(); i++)
        {
            // Partly visible clusters are rendered too; only those wholly outside are skipped.
            if (Graphics::Entity::Outside != camera->GetBoxClipStatus(clusters[i]->GetBoundingBox()))
            {
                clusters[i]->Render(camera, noLights);
            }
        }
        state.PauseTiming();
        // Sorting and copying the billboards is left out here, as BM_BillboardEnd measures it on
        // its own.
        world.treeServer->EndRender();
        sceneServer->EndScene();
        sceneServer->PresentScene();
        state.ResumeTiming();
    }
    state.counters["clusters"] = (double)clusters.Size();
    state.counters["clipped"] = (double)clipped;
    state.counters["inside"] = (double)inside;
    // Counts all placed trees, including those in clusters that are out of view, to match the
    // baseline's count.
    state.SetItemsProcessed(state.iterations() * FrameInstances);
}

void
BM_FlatRangeLoopBaseline(benchmark::State& state)
{
    struct Flat
    {
        vector3 position;
        int lod;
    };
    std::vector<Flat> flat(FrameInstances);
    for (int i = 0; i < FrameInstances; i++)
    {
        flat[i] = Flat{ Spot(i), -1 };
    }
    // A distance under 50 gives 0, one under 200 gives 1, anything else 2. With the camera 700
    // above the trees no distance is below 700, so every tree fails both tests and ends at 2, the
    // longest path through the loop.
    const float thresholds[3] = { 50.0f, 200.0f, 2000.0f };
    const vector3 cameraPos(0.0f, 700.0f, 0.0f);
    for (auto _ : state)
    {
        for (Flat& f : flat)
        {
            const float d = (cameraPos - f.position).Length();
            int lod = 2;
            for (int k = 0; k < 2; k++)
            {
                if (d < thresholds[k])
                {
                    lod = k;
                    break;
                }
            }
            // Storing the choice gives the loop a result that DoNotOptimize can keep alive.
            f.lod = lod;
        }
        benchmark::DoNotOptimize(flat.data());
    }
    state.SetItemsProcessed(state.iterations() * FrameInstances);
}

//------------------------------------------------------------------------------
const int CollideTrees = 2000;

void
BM_CreateCollideShape(benchmark::State& state)
{
    TreeWorld world;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Drops the trees of the previous iteration, so each call merges exactly 2000 and their
        // names are free again.
        world.Reopen();
        world.Place(CollideTrees, "pine");
        state.ResumeTiming();
        // The only timed call; emptying the level and placing the trees again happen while the
        // clock is paused.
        world.treeServer->CreateCollideShape();
    }
    state.SetItemsProcessed(state.iterations() * CollideTrees);
}

void
BM_CopyAndTransformBaseline(benchmark::State& state)
{
    std::vector<float> source(CollideVertices * CollideWidth, 1.0f);
    std::vector<ushort> sourceIndices(6, 1);
    // 2000 trees of 4 vertices with 5 floats make 40000 floats, allocated once so the loop
    // measures no allocation.
    std::vector<float> vertices((size_t)CollideTrees * CollideVertices * CollideWidth);
    std::vector<uint32_t> indices((size_t)CollideTrees * 6);
    std::vector<matrix44> transforms(CollideTrees);
    for (int i = 0; i < CollideTrees; i++)
    {
        transforms[i].Translate(Spot(i));
    }
    for (auto _ : state)
    {
        for (int i = 0; i < CollideTrees; i++)
        {
            float* dst = &vertices[(size_t)i * CollideVertices * CollideWidth];
            // Copies the untouched source every time, so the positions are moved once from their
            // start and do not drift from one iteration to the next.
            std::memcpy(dst, source.data(), source.size() * sizeof(float));
            for (int v = 0; v < CollideVertices; v++)
            {
                float* p = dst + v * CollideWidth;
                // Reads the whole position before the lines below overwrite it in place.
                const vector3 moved = transforms[i].TransformPoint(vector3(p[0], p[1], p[2]));
                p[0] = moved.x;
                p[1] = moved.y;
                p[2] = moved.z;
            }
            for (int k = 0; k < 6; k++)
            {
                // Shifts the indices to the tree's own vertices in the merged buffer: index 1 of
                // tree 3 becomes 1 + 3 * 4 = 13.
                indices[(size_t)i * 6 + k] = sourceIndices[k] + (uint32_t)(i * CollideVertices);
            }
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.SetItemsProcessed(state.iterations() * CollideTrees);
}
} // namespace

// The arguments are the billboard counts read through state.range(0); the baseline takes the same
// two, so the rows pair up.
BENCHMARK(BM_BillboardEnd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortAndCopyBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClusterFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlatRangeLoopBaseline)->Unit(benchmark::kMicrosecond);
// The count is fixed because each iteration places 2000 trees off the clock; left to itself, the
// library would add iterations until the short timed part had summed up to enough.
BENCHMARK(BM_CreateCollideShape)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_CopyAndTransformBaseline)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

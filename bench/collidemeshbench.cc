//------------------------------------------------------------------------------
//  bench/collidemeshbench.cc
//
//  Loading a 60k-vertex nvx2 collide mesh with its ODE data block against a
//  raw read of the same file and dGeomTriMeshDataBuildSingle, and the
//  physics level's frame step over a triangle mesh floor against a plain ODE
//  loop on the identical world. Same run, so the ratios hold.
//------------------------------------------------------------------------------
#include "io/assignregistry.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/mesh.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "benchlevelworld.h"
#include "rawodeworld.h"
#include "support/materialsfile.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
/// 245 x 245 = 60025 vertices
const int GridSize = 245;
const int NumSpheres = 100;
// Steps per timed run; RunWorld also multiplies by it to report steps per second.
const int StepsPerRun = 50;
const dReal SphereRadius = 0.25;

/// the start position of sphere i above the middle of the grid
vector3
StartPosition(int i)
{
    // Ten rows of ten, odd rows shifted in z. Sphere 37 is column 7 of row 3: x = 122.5 + 4.9 =
    // 127.4, y = 1 + 2.1 = 3.1, z = 122.5 + 0.3 = 122.8. The spacing of 0.7 exceeds the diameter
    // of 0.5, so the spheres start apart.
    const float mid = GridSize * 0.5f;
    return vector3(mid + (i % 10) * 0.7f, 1.0f + (i / 10) * 0.7f, mid + (i / 10 % 2) * 0.3f);
}

//------------------------------------------------------------------------------
/// the open physics server, the grid mesh written by Python under "meshes:"
class MeshRuntime
{
public:
    MeshRuntime()
    {
        this->materials.Enter();
        this->folder.Enter("collidemeshbench");
        // The script has to finish writing before a benchmark opens the grid. It gets the target
        // folder and the number of vertices per side.
        TestSupport::RunCommand("python3 " COLLIDE_MESH_WRITER " '" + this->folder.Path().string() + "' " +
                                std::to_string(GridSize));
        // Maps "meshes:" to the temp folder, so that "meshes:grid.nvx2" and GridFile() name the
        // same file.
        IO::AssignRegistry::Instance()->SetAssign(
            IO::Assign("meshes", ("file:///" + this->folder.Path().string()).c_str()));
        this->server = Physics::Server::Create();
        this->server->Open();
        Physics::MeshCache::Instance()->Open();
    }
    ~MeshRuntime()
    {
        // Teardown runs against the order of setup: the server is closed and its pointer dropped
        // first, and the folder and the materials go last.
        this->server->Close();
        this->server = nullptr;
        Physics::MeshShape::DestroyOdeRayGeom();
        this->folder.Leave();
        this->materials.Leave();
    }
    /// the native path of the grid file
    std::string GridFile() const
    {
        return (this->folder.Path() / "grid.nvx2").string();
    }

private:
    MaterialsFile::Data materials;
    TempFolder folder;
    Ptr<Physics::Server> server;
};

MeshRuntime&
Runtime()
{
    // Built on the first call and kept until the program exits, so the Python script and the
    // server start run once for the whole set of benchmarks.
    static MeshRuntime runtime;
    return runtime;
}

//------------------------------------------------------------------------------
/// the grid read straight from the file: vertices and widened indices
struct RawMesh
{
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    int width = 0;
    int numVertices = 0;

    explicit RawMesh(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Seven 32-bit integers, 28 bytes. Entries 1 to 4 give the number of groups, vertices,
        // floats per vertex and triangles; the others are not used here.
        int32_t header[7];
        memcpy(header, bytes.data(), sizeof(header));
        const int numGroups = header[1];
        this->numVertices = header[2];
        this->width = header[3];
        const int numTriangles = header[4];
        // Skips the header and 24 bytes per group. With one group the vertices begin at byte 28 +
        // 24 = 52.
        const char* p = bytes.data() + 28 + 24 * numGroups;
        this->vertices.resize((size_t)this->numVertices * this->width);
        memcpy(this->vertices.data(), p, this->vertices.size() * 4);
        p += this->vertices.size() * 4;
        this->indices.resize((size_t)numTriangles * 3);
        for (size_t i = 0; i < this->indices.size(); i++)
        {
            // The file stores 16-bit indices, which suffice since the highest of 60025 vertices is
            // 60024, below 65536. They are widened because the ODE call below takes 32-bit ones.
            uint16_t index;
            memcpy(&index, p + 2 * i, 2);
            this->indices[i] = index;
        }
    }
};

void
BM_MeshLoad(benchmark::State& state)
{
    // Called before the loop so that writing the grid and opening the server stay out of the
    // timing.
    Runtime();
    for (auto _ : state)
    {
        // A fresh mesh object per iteration, made directly and not through the mesh cache. Its
        // pointer goes out of scope at the end of the body, so the release is timed too.
        Ptr<Physics::Mesh> mesh = Physics::Mesh::Create();
        mesh->SetFilename("meshes:grid.nvx2");
        mesh->Load();
        benchmark::DoNotOptimize(mesh->GetGroupTriMeshDataId(0));
    }
}

void
BM_RawReadAndBuild(benchmark::State& state)
{
    const std::string file = Runtime().GridFile();
    for (auto _ : state)
    {
        RawMesh raw(file);
        dTriMeshDataID data = dGeomTriMeshDataCreate();
        // Strides are in bytes: width * 4 from vertex to vertex, and 12 for the three 32-bit
        // indices of a triangle. ODE keeps pointers to both arrays instead of copying them, so raw
        // has to outlive data.
        dGeomTriMeshDataBuildSingle(data, raw.vertices.data(), raw.width * 4, raw.numVertices, raw.indices.data(),
                                    (int)raw.indices.size(), 12);
        benchmark::DoNotOptimize(data);
        dGeomTriMeshDataDestroy(data);
    }
}

//------------------------------------------------------------------------------
/// spheres falling onto the grid through the physics level
class LevelWorld : public BenchLevelWorld
{
public:
    LevelWorld() :
        BenchLevelWorld(Physics::Server::Instance()->CreateMeshShape(
            matrix44::identity, Physics::MaterialTable::StringToMaterialType("Metal"), "meshes:grid.nvx2", 0, 4))
    {
        // The spheres use the same material as the floor, matching the metal-on-metal friction and
        // bounce that RawWorld looks up.
        const int metal = Physics::MaterialTable::StringToMaterialType("Metal");
        for (int i = 0; i < NumSpheres; i++)
        {
            // Radius, count and start positions are shared with RawWorld; a change to one world
            // has to be made in the other or the ratio loses its meaning.
            this->AddBody(Physics::Server::Instance()->CreateSphereShape(matrix44::identity, metal, SphereRadius, 3),
                          StartPosition(i));
        }
    }
};

//------------------------------------------------------------------------------
/// the same world straight on ODE
class RawWorld : public RawOdeWorld
{
public:
    RawWorld() :
        RawOdeWorld(Physics::MaterialTable::GetFriction(Metal(), Metal()),
                    Physics::MaterialTable::GetBounce(Metal(), Metal())),
        mesh(Runtime().GridFile())
    {
        this->data = dGeomTriMeshDataCreate();
        // Points into the vectors of the mesh member, which must not be resized or freed while the
        // trimesh data exists.
        dGeomTriMeshDataBuildSingle(this->data, this->mesh.vertices.data(), this->mesh.width * 4,
                                    this->mesh.numVertices, this->mesh.indices.data(),
                                    (int)this->mesh.indices.size(), 12);
        this->floor = dCreateTriMesh(this->staticSpace, this->data, 0, 0, 0);
        for (int i = 0; i < NumSpheres; i++)
        {
            dBodyID body = dBodyCreate(this->world);
            dMass mass;
            dGeomID geom = dCreateSphere(this->dynamicSpace, SphereRadius);
            // Density 1 and radius 0.25 give a mass of 4/3 * pi * 0.25^3, about 0.065.
            dMassSetSphere(&mass, 1.0, SphereRadius);
            // Ties the geom to the body, so setting the body's position below also places the
            // sphere.
            dGeomSetBody(geom, body);
            dBodySetMass(body, &mass);
            const vector3 pos = StartPosition(i);
            dBodySetPosition(body, pos.x, pos.y, pos.z);
        }
    }
    ~RawWorld()
    {
        // The floor geom refers to the trimesh data, and that data to the mesh vectors, so they go
        // in this order; the vectors are freed after this destructor body ends.
        dGeomDestroy(this->floor);
        dGeomTriMeshDataDestroy(this->data);
    }

private:
    // Static, so it can be called in the base initialiser before the object's own members exist.
    static int Metal()
    {
        return Physics::MaterialTable::StringToMaterialType("Metal");
    }

    RawMesh mesh;
    dTriMeshDataID data;
    dGeomID floor;
};

//------------------------------------------------------------------------------
template<class WORLD> void
RunWorld(benchmark::State& state)
{
    Runtime();
    for (auto _ : state)
    {
        // Building and destroying the world is kept out of the timing. Each iteration needs a new
        // world so that the spheres fall from the same start.
        state.PauseTiming();
        {
            WORLD world;
            state.ResumeTiming();
            world.Run(StepsPerRun);
            // Paused before the closing brace, so the world's destructor is not timed.
            state.PauseTiming();
        }
        // The clock has to be running again when control returns to the benchmark loop.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * StepsPerRun);
}

// Plain functions around the template, so that the two results carry distinct names in the report.
void BM_LevelOnTriMesh(benchmark::State& state) { RunWorld<LevelWorld>(state); }
void BM_RawOdeOnTriMesh(benchmark::State& state) { RunWorld<RawWorld>(state); }
} // namespace

BENCHMARK(BM_MeshLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadAndBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelOnTriMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOdeOnTriMesh)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

//------------------------------------------------------------------------------
//  bench/shadowbench.cc
//
//  Shadow volumes of a closed 5,000-triangle torus on the recording device:
//  PrepareVolume with the light moving every frame (lit flags recomputed)
//  and with it still, against one linear pass over the mesh's edge array;
//  the skinned caster re-posed every frame (SkinVertices, ComputeFaces, lit
//  flags and the volume) against a loop transforming the same points.
//------------------------------------------------------------------------------
#include "character/ncharskeleton.h"
#include "character/ncharskeletontemplate.h"
#include "gfx2/nd3d9server.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "shadow2/nshadowserver2.h"
#include "shadow2/nskinnedshadowcaster2.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
/// the servers and one loaded caster of the torus fixture
struct ShadowScene
{
    // The kind selects the caster class and has to suit the fixture: 0 goes with torus, 1 with
    // skintorus. BM_SkinnedPrepareVolume casts the caster on the strength of that kind.
    ShadowScene(int kind, const char* fixture)
    {
        AssignTestShaders();
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "shadowbench";
        std::filesystem::create_directories(folder);
        // The script runs again for every ShadowScene and gets the target folder as its argument.
        // The single quotes keep a path with spaces in one piece. A nonzero status aborts, since
        // there would be no mesh to time.
        if (0 != std::system(("python3 " SHADOW_MESH_WRITER " '" + folder.string() + "'").c_str()))
        {
            std::abort();
        }
        // The assign makes names such as shadowmeshes:torus.nvx2 resolve to the folder just
        // filled, so it must exist before the caster loads.
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shadowmeshes", ("file:///" + folder.string()).c_str()));
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        this->shadow = static_cast<nShadowServer2*>(this->kernel.New("nshadowserver2", "/sys/servers/shadow"));
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        this->gfx->OpenDisplay();
        this->shadow->SetUseZFail(true);
        this->caster = this->shadow->NewShadowCaster(kind, nullptr);
        this->caster->SetFilename((std::string("shadowmeshes:") + fixture + ".nvx2").c_str());
        // A caster that did not load would make the timings meaningless, so the program stops
        // here.
        if (!this->caster->Load())
        {
            std::abort();
        }
        // The frame and the scene stay open for the object's whole life, so volumes are prepared
        // inside them. The destructor closes both in reverse order.
        this->gfx->BeginFrame();
        this->gfx->BeginScene();
    }

    ~ShadowScene()
    {
        this->gfx->EndScene();
        this->gfx->EndFrame();
        // The graphics server is told to drop its current mesh before the caster is released.
        this->gfx->SetMesh(nullptr, nullptr);
        this->caster->Release();
        this->gfx->CloseDisplay();
        this->gfx->Release();
        this->shadow->Release();
        // windows is declared after kernel and so destroyed before it. The global pointer is
        // therefore cleared here, ahead of both.
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// a directional light along a direction
    static nLight Light(const vector3& dir)
    {
        nLight light;
        light.SetType(nLight::Directional);
        matrix44 m;
        // The direction fills the third row, the matrix's z axis. It is stored as given, without
        // normalising: (0.3, 1, 0.2) has a length of about 1.06.
        m.m[2][0] = dir.x;
        m.m[2][1] = dir.y;
        m.m[2][2] = dir.z;
        light.SetTransform(m);
        return light;
    }

    nKernelServer kernel;
    Window::NullBackend windows;
    nShadowServer2* shadow = nullptr;
    nD3D9Server* gfx = nullptr;
    nShadowCaster2* caster = nullptr;
};

void
PrepareVolume(benchmark::State& state, bool moving)
{
    ShadowScene scene(0, "torus");
    // The directions differ by only 0.01 in z. Switching between them changes the light while the
    // volume stays nearly the same size, so the moving and still runs remain comparable.
    const nLight lights[2] = { ShadowScene::Light(vector3(0.3f, 1.0f, 0.2f)), ShadowScene::Light(vector3(0.3f, 1.0f, 0.21f)) };
    int frame = 0;
    for (auto _ : state)
    {
        // When moving, the index alternates 0, 1, 0, 1, so no frame has the light of the one
        // before. Otherwise it stays 0 and only the first call sees a new light.
        const nLight& light = lights[moving ? (frame++ & 1) : 0];
        scene.caster->PrepareVolume(light, light.GetTransform());
        benchmark::DoNotOptimize(scene.caster->GetDrawNumIndices());
    }
    state.SetItemsProcessed(state.iterations());
}

void
BM_PrepareVolumeLightMoving(benchmark::State& state)
{
    PrepareVolume(state, true);
}

void
BM_PrepareVolumeLightStill(benchmark::State& state)
{
    PrepareVolume(state, false);
}

/// the baseline: one pass over the edges reading both faces' flags
void
BM_EdgeArrayPass(benchmark::State& state)
{
    ShadowScene scene(0, "torus");
    nMesh2* mesh = scene.gfx->NewMesh("shadowmeshes:torus.nvx2");
    const int numEdges = mesh->GetNumEdges();
    const nMesh2::Edge* meshEdges = mesh->LockEdges();
    // The edges are copied while the mesh is locked. The pointer is not used after UnlockEdges,
    // and the timed loop runs over plain memory.
    std::vector<nMesh2::Edge> edges(meshEdges, meshEdges + numEdges);
    mesh->UnlockEdges();
    // Three indices make a triangle, so this is one flag per face.
    std::vector<uint8_t> lit(mesh->GetNumIndices() / 3);
    for (size_t i = 0; i < lit.size(); i++)
    {
        // Flags change every seven faces: 0 to 6 are unlit, 7 to 13 lit, 14 to 20 unlit again.
        // This gives a fixed mix of equal and unequal neighbours without any light calculation.
        lit[i] = (i / 7) & 1;
    }
    for (auto _ : state)
    {
        int silhouette = 0;
        for (const nMesh2::Edge& edge : edges)
        {
            // An edge counts when one of its faces is lit and the other is not. Both indices are
            // used without a test, which relies on the closed mesh giving every edge two faces.
            silhouette += lit[edge.fIndex[0]] != lit[edge.fIndex[1]];
        }
        benchmark::DoNotOptimize(silhouette);
    }
    mesh->Release();
    state.SetItemsProcessed(state.iterations());
}

void
BM_SkinnedPrepareVolume(benchmark::State& state)
{
    ShadowScene scene(1, "skintorus");
    nCharSkeletonTemplate templ;
    templ.BeginJoints(2);
    // Both joints have parent -1 and are roots, so moving the second leaves the first where it is.
    templ.SetJoint(0, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "bottom");
    templ.SetJoint(1, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "top");
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    skeleton.GetJointAt(1).SetTranslate(vector3(0.0f, 0.5f, 0.0f));
    // Evaluate follows the new translation so that the pose includes it. It is called once,
    // outside the timing, and the pose is the same in every iteration.
    skeleton.Evaluate();
    nSkinnedShadowCaster2* caster = static_cast<nSkinnedShadowCaster2*>(scene.caster);
    const nLight light = ShadowScene::Light(vector3(0.3f, 1.0f, 0.2f));
    for (auto _ : state)
    {
        // The skeleton is handed over again before each PrepareVolume, as a character would do
        // once per frame.
        caster->SetCharSkeleton(&skeleton);
        caster->PrepareVolume(light, light.GetTransform());
        benchmark::DoNotOptimize(caster->GetDrawNumIndices());
    }
    state.SetItemsProcessed(state.iterations());
}

/// the baseline: the torus's 2,500 points through a joint matrix each
void
BM_PointTransformLoop(benchmark::State& state)
{
    // The count matches the fixture's points, so one pass here compares with one skinned frame.
    std::vector<vector3> points(2500);
    for (size_t i = 0; i < points.size(); i++)
    {
        points[i] = vector3((float)i, (float)(i % 7), 1.0f);
    }
    std::vector<vector3> result(points.size());
    matrix44 joints[2];
    // Only the second matrix is moved, by the same 0.5 in y as the skeleton's second joint.
    joints[1].Translate(vector3(0.0f, 0.5f, 0.0f));
    for (auto _ : state)
    {
        for (size_t i = 0; i < points.size(); i++)
        {
            // Even points take the first matrix and odd ones the second. Each point is transformed
            // once, with no blending of weights.
            result[i] = joints[i & 1].TransformPoint(points[i]);
        }
        benchmark::DoNotOptimize(result.data());
    }
    // One item is a whole pass over the points, in line with the per-frame items of the other
    // benchmarks.
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_PrepareVolumeLightMoving);
BENCHMARK(BM_PrepareVolumeLightStill);
BENCHMARK(BM_EdgeArrayPass);
BENCHMARK(BM_SkinnedPrepareVolume);
BENCHMARK(BM_PointTransformLoop);
BENCHMARK_MAIN();

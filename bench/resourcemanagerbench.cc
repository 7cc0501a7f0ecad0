//------------------------------------------------------------------------------
//  bench/resourcemanagerbench.cc
//
//  Loading a scene resource whose root is already in the graphics resource
//  pool (the resource manager's load and give-back: a new resource object,
//  the name split, the root found again and counted, the texture hints set
//  and cleared) against a bare kernel lookup of the root's path.
//------------------------------------------------------------------------------
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "scene/ntransformnode.h"
#include "support/enginegfxservers.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
/// the graphics servers with one scene root "/res/gfx/bench/crate", held loaded once
class ResourceWorld
{
public:
    ResourceWorld()
    {
        this->kernel = new nKernelServer;
        this->engine = std::make_unique<EngineGfxServers>(this->kernel);
        this->server = Graphics::Server::Create();
        this->server->SetRenderPath(this->engine->RenderPath().c_str());
        this->server->Open();
        this->kernel->New("ntransformnode", "/res/gfx/bench/crate");
        this->held = Graphics::ResourceManager::Instance()->LoadResource("bench/crate");
    }

    ~ResourceWorld()
    {
        Graphics::ResourceManager::Instance()->UnloadResource(this->held);
        this->held = nullptr;
        this->server->Close();
        this->server = nullptr;
        this->engine.reset();
        delete this->kernel;
    }

    nKernelServer* kernel = nullptr;

private:
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Graphics::Server> server;
    Ptr<Graphics::Resource> held;
};

void
BM_LoadLoadedResource(benchmark::State& state)
{
    ResourceWorld world;
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    const nString name("bench/crate");
    for (auto _ : state)
    {
        Ptr<Graphics::Resource> res = manager->LoadResource(name);
        benchmark::DoNotOptimize(res->GetRootNode());
        manager->UnloadResource(res);
    }
}

void
BM_KernelLookup(benchmark::State& state)
{
    ResourceWorld world;
    for (auto _ : state)
    {
        nRoot* root = world.kernel->Lookup("/res/gfx/bench/crate");
        benchmark::DoNotOptimize(root);
    }
}
} // namespace

BENCHMARK(BM_LoadLoadedResource);
BENCHMARK(BM_KernelLookup);
BENCHMARK_MAIN();

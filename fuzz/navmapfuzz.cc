//------------------------------------------------------------------------------
//  navmapfuzz.cc
//
//  Navigation map files through Navigation::Map::Load, and path requests
//  on every map it takes: first node to last and back, between two nodes
//  the input's first and last bytes pick, and from a point beside the first
//  node, searched to completion by the navigation server. Every input must
//  be refused or searched without an assertion.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "fuzzservers.h"
#include "game/gametimesource.h"
#include "kernel/nkernelserver.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"
#include "navigation/path3d.h"

namespace
{
/// the most Trigger calls a request set gets
const int MaxFrames = 10000;

/// the kernel, the game time and an open navigation server, kept for the whole run
Navigation::NavigationServer*
Server()
{
    static Navigation::NavigationServer* server = nullptr;
    if (nullptr == server)
    {
        // the kernel makes the core server of its own
        new nKernelServer;
        FuzzServers::OpenCore();
        Game::GameTimeSource::Create()->AddRef();
        Ptr<Navigation::NavigationServer> created = Navigation::NavigationServer::Create();
        created->Open();
        created->AddRef();
        server = created.get();
    }
    return server;
}

/// run the server's frames until every path has completed or the frames are used up
void
Search(Navigation::NavigationServer* server, const Util::Array<Ptr<Navigation::Path3D>>& paths)
{
    for (int frame = 0; frame < MaxFrames; frame++)
    {
        bool done = true;
        for (IndexT i = 0; i < paths.Size(); i++)
        {
            done = done && paths[i]->IsCompleted();
        }
        if (done)
        {
            return;
        }
        server->Trigger();
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Navigation::NavigationServer* server = Server();
    const std::string path = FuzzFolder::WriteFile("input.map", data, size);
    Ptr<Navigation::Map> map = Navigation::Map::Create();
    if (!map->Load(path.c_str()))
    {
        return 0;
    }
    server->SetMap(map);
    const int numNodes = map->nodes.Size();
    const vector3 first = map->nodes[0].position;
    const vector3 last = map->nodes[numNodes - 1].position;
    const vector3 a = map->nodes[data[0] % numNodes].position;
    const vector3 b = map->nodes[data[size - 1] % numNodes].position;
    Util::Array<Ptr<Navigation::Path3D>> paths;
    paths.Append(server->MakePath(first, last));
    paths.Append(server->MakePath(last, first));
    paths.Append(server->MakePath(a, b));
    paths.Append(server->MakePath(first + vector3(1.5f, 0.0f, 0.5f), b));
    Search(server, paths);
    for (IndexT i = 0; i < paths.Size(); i++)
    {
        server->RemovePath(paths[i]);
    }
    return 0;
}

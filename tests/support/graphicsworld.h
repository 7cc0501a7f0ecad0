#pragma once
//------------------------------------------------------------------------------
//  GraphicsWorld
//
//  The framework graphics server opened on an engine holder's device in
//  dialog-box mode, and a current level over a quad tree of cells, for the
//  tests and benchmarks of what lives in a graphics level.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "loader/levelloader.h"
#include "support/enginegfxservers.h"

#include <memory>

namespace GraphicsWorld
{
/// a graphics server with a display of a size on the engine holder's render path; null when it fails to open
inline Ptr<Graphics::Server>
OpenServer(const EngineGfxServers& engine, int width, int height)
{
    Ptr<Graphics::Server> server = Graphics::Server::Create();
    nDisplayMode2 mode;
    mode.SetWidth((ushort)width);
    mode.SetHeight((ushort)height);
    mode.SetDialogBoxMode(true);
    server->SetDisplayMode(mode);
    server->SetRenderPath(engine.RenderPath().c_str());
    return server->Open() ? server : Ptr<Graphics::Server>();
}

/// a level over a quad tree of a depth reaching halfSize from the origin on every axis, made current
inline Ptr<Graphics::Level>
NewLevel(Graphics::Server* server, int depth, float halfSize)
{
    bbox3 box;
    box.vmin = vector3(-halfSize, -halfSize, -halfSize);
    box.vmax = vector3(halfSize, halfSize, halfSize);
    int numCells = 0;
    Ptr<Graphics::Level> level = Graphics::Level::Create();
    level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(depth, box, numCells));
    server->SetLevel(level);
    return level;
}

/// a kernel with the engine servers, a game time, a tree server and a graphics server, torn down in reverse order
class Servers
{
public:
    /// everything made; the graphics server is still closed
    Servers() :
        kernel(new nKernelServer),
        engine(std::make_unique<EngineGfxServers>(kernel))
    {
        this->gameTime = Game::GameTimeSource::Create();
        this->treeServer = Forest2::TreeServer::Create();
        this->server = Graphics::Server::Create();
    }

    /// drop the level, close the graphics server, then the rest
    ~Servers()
    {
        this->level = nullptr;
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
        this->server = nullptr;
        this->treeServer = nullptr;
        this->gameTime = nullptr;
        this->engine.reset();
        delete this->kernel;
    }

    /// open the graphics server on a render path file, the engine holder's by default
    void Open(const std::string& renderPath = std::string())
    {
        this->server->SetRenderPath(renderPath.empty() ? this->engine->RenderPath().c_str() : renderPath.c_str());
        this->server->Open();
    }

    nKernelServer* kernel;
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> server;
    Ptr<Graphics::Level> level;
};
} // namespace GraphicsWorld

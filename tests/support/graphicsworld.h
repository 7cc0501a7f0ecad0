#pragma once
//------------------------------------------------------------------------------
//  GraphicsWorld
//
//  The framework graphics server opened on an engine holder's device in
//  dialog-box mode, and a current level over a quad tree of cells, for the
//  tests and benchmarks of what lives in a graphics level.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "loader/levelloader.h"
#include "support/enginegfxservers.h"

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
} // namespace GraphicsWorld

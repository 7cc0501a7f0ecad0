#pragma once
//------------------------------------------------------------------------------
//  GraphicsTest
//
//  A kernel with the engine servers, the game time source, the debug
//  manager, the tree server and an open framework graphics server on the
//  recording device (or on another device system a test picks before
//  SetUp), plus helpers for scene resources under "/res/gfx/test" and for
//  levels over a quad tree of cells.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "managers/debugmanager.h"
#include "scene/ntransformnode.h"
#include "support/enginegfxservers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class GraphicsTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a transform node "/res/gfx/test/<name>" with a local box, usable as resource "test/<name>"
    nTransformNode* Node(const char* name, const bbox3& localBox);
    /// a plain entity of resource "test/<name>" at a position
    Ptr<Graphics::Entity> NewEntity(const char* name, const vector3& position);
    /// a level over a quad tree of a depth and box, made current
    Ptr<Graphics::Level> NewLevel(int depth, const bbox3& box);
    /// a translation matrix
    static matrix44 At(const vector3& position);
    /// a box from its corners
    static bbox3 Box(const vector3& vmin, const vector3& vmax);
    /// advance the game time
    void AdvanceGameTime(double seconds);

    /// the device system a test may set before SetUp; null: recording
    Gfx::System* deviceSystem = nullptr;
    /// the render path file a test may set before SetUp; empty: the engine's test render path
    std::string renderPath;
    int displayWidth = 64;
    int displayHeight = 48;
    nKernelServer* kernel = nullptr;
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Managers::DebugManager> debugManager;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> server;
    Ptr<Graphics::Level> level;
};

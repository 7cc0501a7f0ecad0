#pragma once
//------------------------------------------------------------------------------
//  TreeWorld
//
//  The world of the tree loader on a world database written by Python's
//  sqlite3: a "Tree" category whose rows on level L1 name the tree resource
//  "trees/pine" (a billboard tree with the collide mesh "pine"), an open
//  physics level, a graphics server with a level, the tree server with an
//  open level of 200 x 200 and an open loader server.
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "framework/world/worldfixture.h"
#include "graphics/server.h"
#include "loader/loaderserver.h"
#include "physics/server.h"
#include "support/enginegfxservers.h"
#include "support/treefixtures.h"

#include <memory>
#include <string>

class TreeWorld : public WorldFixture
{
protected:
    void TearDown() override;

    /// a "Tree" category of n rows t0, t1, ... on level L1 with a "Physics" column, layers "C" for every row when
    /// filtered, then the managers and the servers
    void CreateTreeWorld(int numRows, bool filtered);
    /// the servers of the world
    void OpenServers();

    std::string programPath;
    Ptr<Physics::Server> physicsServer;
    std::unique_ptr<EngineGfxServers> engineGfx;
    Ptr<Graphics::Server> graphicsServer;
    std::unique_ptr<TreeFixtures> trees;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Loader::LoaderServer> loaderServer;
};

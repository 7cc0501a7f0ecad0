#pragma once
//------------------------------------------------------------------------------
//  EnvEntityFixture
//
//  The test world with an "_Environment" category whose level L1 holds four
//  environment objects, the physics files of their resources (collide meshes
//  of the support writer), their scene resources (transform nodes under
//  "/res/gfx/test"), and the servers and managers the environment entity
//  manager works with, among them an open physics server with a level and
//  an open framework graphics server (recording device) with a level:
//  - "|Level|Environment|sky_1" (resource "test/sky", no physics file): folded, graphics only
//  - "rock_1" (resource "test/rock", a physics file of two mesh shapes): folded with shapes
//  - "door_1" (resource "test/door", a physics file with a rigid body): an entity of its own
//  - "bird_1" (resource "test/rock", animation path: the "path" nax2 fixture): an entity of its own
//------------------------------------------------------------------------------
#include "../world/worldfixture.h"
#include "forest2/treeserver.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "managers/debugmanager.h"
#include "managers/entitymanager.h"
#include "managers/enventitymanager.h"
#include "physics/level.h"
#include "physics/server.h"
#include "support/collidemeshfiles.h"
#include "support/enginegfxservers.h"

#include <memory>

class EnvEntityFixture : public WorldFixture
{
protected:
    /// the world with the environment category and the physics files
    void SetUp() override;
    /// managers and servers, then the world
    void TearDown() override;

    /// write the world, open the physics server with a level, the graphics server with a level unless a
    /// test made its own, the managers, and load the instances of L1
    void OpenWorld();
    /// the engine servers, the game time and the framework graphics server with a level of one cell layer
    void OpenGraphics();
    /// deactivate the environment entity manager and remove every entity (TearDown does it first)
    void CloseEntities();
    /// build every environment object of L1 in row order
    void CreateLevelObjects();
    /// the row of an object in the environment instance table
    IndexT RowOf(const char* id) const;
    /// the live game entity whose _ID is the id, or null
    Game::Entity* ObjectEntity(const char* id) const;
    /// the short class names of an entity's properties, blank-separated
    static std::string PropertyNames(const Game::Entity* entity);

    Ptr<Db2::ValueTable> envTable;
    std::unique_ptr<CollideMeshFiles> meshes;
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Managers::DebugManager> debugManager;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::Level> graphicsLevel;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> physicsLevel;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::EnvEntityManager> envEntityManager;
};

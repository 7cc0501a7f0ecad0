#pragma once
//------------------------------------------------------------------------------
//  EnvEntityFixture
//
//  The test world with an "_Environment" category whose level L1 holds four
//  environment objects, the physics files of their resources, and the
//  servers and managers the environment entity manager works with:
//  - "|Level|Environment|sky_1" (resource "sky", no physics file): folded, graphics only
//  - "rock_1" (resource "rock", a physics file of two mesh shapes): folded with shapes
//  - "door_1" (resource "door", a physics file with a rigid body): an entity of its own
//  - "bird_1" (resource "rock", animation path "anims/bird"): an entity of its own
//------------------------------------------------------------------------------
#include "../world/worldfixture.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "managers/enventitymanager.h"
#include "physics/server.h"

class EnvEntityFixture : public WorldFixture
{
protected:
    /// the world with the environment category and the physics files
    void SetUp() override;
    /// managers and servers, then the world
    void TearDown() override;

    /// write the world, open the managers, load the instances of L1
    void OpenWorld();
    /// build every environment object of L1 in row order
    void CreateLevelObjects();
    /// the row of an object in the environment instance table
    IndexT RowOf(const char* id) const;
    /// the live game entity whose _ID is the id, or null
    Game::Entity* ObjectEntity(const char* id) const;
    /// the short class names of an entity's properties, blank-separated
    static std::string PropertyNames(const Game::Entity* entity);

    Ptr<Db2::ValueTable> envTable;
    Ptr<Physics::Server> physicsServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::EnvEntityManager> envEntityManager;
};

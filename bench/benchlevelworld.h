#pragma once
//------------------------------------------------------------------------------
//  BenchLevelWorld
//
//  The measured side of the physics benchmarks: a physics level made
//  current with one static floor shape and one entity per rigid body,
//  stepped one 20 ms frame at a time.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "physics/level.h"
#include "physics/server.h"
#include "support/bodyentity.h"

#include <vector>

class BenchLevelWorld
{
public:
    /// a current level holding the floor, attached to its space
    explicit BenchLevelWorld(const Ptr<Physics::Shape>& floor) : floor(floor)
    {
        this->level = Physics::Level::Create();
        Physics::Server::Instance()->SetLevel(this->level);
        this->floor->Attach();
        this->level->AttachShape(this->floor);
    }

    /// remove the entities and the floor, and the level from the server
    ~BenchLevelWorld()
    {
        for (const Ptr<Physics::Entity>& entity : this->entities)
        {
            this->level->RemoveEntity(entity);
        }
        this->level->RemoveShape(this->floor);
        this->floor->Detach();
        Physics::Server::Instance()->SetLevel(nullptr);
    }

    /// an enabled entity of one body of one shape at a position
    void AddBody(const Ptr<Physics::Shape>& shape, const vector3& position)
    {
        Ptr<Physics::RigidBody> body = Physics::Server::Instance()->CreateRigidBody();
        body->BeginShapes(1);
        body->AddShape(shape);
        body->EndShapes();
        matrix44 at;
        at.SetPosition(position);
        body->SetTransform(at);
        Ptr<Physics::Entity> entity = PhysicsTest::MakeBodyEntity({ body });
        this->level->AttachEntity(entity);
        entity->SetEnabled(true);
        this->entities.push_back(entity);
    }

    /// run steps, one frame each
    void Run(int steps)
    {
        for (int i = 0; i < steps; i++)
        {
            this->time += 0.02;
            this->level->SetTime(this->time);
            this->level->Trigger();
        }
    }

private:
    Ptr<Physics::Level> level;
    Ptr<Physics::Shape> floor;
    std::vector<Ptr<Physics::Entity>> entities;
    double time = 0.0;
};

//------------------------------------------------------------------------------
//  bench/shotsbench.cc
//
//  A battle frame on a physics ground with a box on it (recording graphics
//  device): 8 Tornlobers walking toward far towers, each casting its
//  obstacle ray, and 50 spent capsules settling with their physics and
//  graphics properties. Against the same physics bodies stepped by the
//  physics server with their graphics entities moved directly, and the same
//  8 rays cast and walkers moved without game properties.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "attr/attributetable.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "forest2/treeserver.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/inputtimesource.h"
#include "game/server.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/ntimeserver.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "message/dispatcher.h"
#include "physics/composite.h"
#include "physics/boxshape.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/rigidbody.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "properties/capsuleproperty.h"
#include "properties/graphicsproperty.h"
#include "properties/physicsproperty.h"
#include "properties/tornlobermoveto.h"
#include "properties/tornloberproperty.h"
#include "properties/towerproperty.h"
#include "properties/transformableproperty.h"
#include "support/enginegfxservers.h"
#include "support/graphicsworld.h"
#include "support/materialsfile.h"
#include "util/physicsgfxutil.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

namespace
{
const int NumTornlobers = 8;
const int NumCapsules = 50;
// Both time sources advance by this amount in each Frame, and BareFrame scales the walkers' speed
// by it, so the two worlds cover the same game time per iteration.
const double FrameTime = 1.0 / 60.0;

// One body with one sphere. The constructor writes this text to capsule.xml, and both kinds of
// capsule load it under the resource name "capsule". BareFrame reads only body 0, so a second body
// added here would move without its graphics following.
const char* const CapsuleFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="capsule" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1" model="body">
            <SphereShape pos="0 0 0" radius="0.2" mat="Metal"/>
        </RigidBody>
    </Composite>
</Physics>
)";

/// the battlefield, with game properties or with bare bodies and rays
class ShotWorld
{
public:
    // Builds the world from the bottom up: kernel and file assigns, then graphics, physics and
    // managers, then the actors, and at last 40 settling frames. The flag must be set before the
    // body runs, because AddWalker, AddCapsule and Frame all branch on it.
    explicit ShotWorld(bool withProperties) :
        properties(withProperties)
    {
        this->kernel = new nKernelServer;
        // With the clock stopped at zero, the settling loop at the end can set the time by hand,
        // whatever the speed of the machine.
        nTimeServer::Instance()->StopTime();
        nTimeServer::Instance()->SetTime(0.0);
        this->materials.Enter();
        const std::filesystem::path physicsDir = this->materials.DataFolder() / "physics";
        std::filesystem::create_directories(physicsDir);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything tries to load it.
        std::ofstream(physicsDir / "capsule.xml") << CapsuleFile;
        // The "physics" assign is set in two separate registries: the file server takes a plain
        // path with a closing slash, the IO registry a file URL without one. Both must name the
        // same folder.
        nFileServer2::Instance()->SetAssign("physics", (physicsDir.string() + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir.string()).c_str()));
        // The benchmark library may call a benchmark function several times while it looks for an
        // iteration count, and each call builds a new world. The attribute may then be known
        // already, hence the check before registering it.
        if (!Attr::AttrId::IsValidName("Pickable"))
        {
            Attr::RegisterDynamicAttribute("Pickable", Attr::StringType, Attr::ReadWrite);
        }

        this->engine = std::make_unique<EngineGfxServers>(this->kernel);
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->gameTime = Game::GameTimeSource::Create();
        this->inputTime = Game::InputTimeSource::Create();
        this->treeServer = Forest2::TreeServer::Create();
        this->graphicsServer = GraphicsWorld::OpenServer(*this->engine, 64, 48);
        this->graphicsLevel = GraphicsWorld::NewLevel(this->graphicsServer, 3, 100000.0f);
        // Bare transform nodes stand in for a capsule model. "bench/capsule" is the graphics name
        // AddCapsule passes on, and the child "body" carries the model name given in CapsuleFile.
        this->kernel->New("ntransformnode", "/res/gfx/bench/capsule");
        this->kernel->New("ntransformnode", "/res/gfx/bench/capsule/body");

        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->physicsLevel = Physics::Level::Create();
        this->physicsServer->SetLevel(this->physicsLevel);
        // With the size read as full edge lengths, the ground's top lies at y = 0 (-0.5 + 1/2) and
        // reaches 20000 units each way, so the towers at z = 5000 still stand above it. The second
        // box rests on it, from y = 0 to 4 and z = 28 to 32, across the walkers' way.
        this->AddBox(vector3(0, -0.5f, 0), vector3(40000, 1, 40000));
        this->AddBox(vector3(0, 2, 30), vector3(200, 4, 4));
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->focusManager);

        for (int i = 0; i < NumTornlobers; i++)
        {
            // The walkers stand in a row from x = -80 to x = 60, 20 apart, within the 200 units of
            // the box in front of them. Their height of 13 equals the offset given to the towers.
            this->AddWalker(vector3((float)i * 20.0f - 80.0f, 13.0f, 0.0f));
        }
        for (int i = 0; i < NumCapsules; i++)
        {
            // Ten columns and five rows, 3 units apart. Capsule 37, for example, is in column 7
            // and row 3, so it starts at x = 6, z = -51. The grid ends at z = -48, behind the
            // walkers, which start at z = 0 and head for +z.
            this->AddCapsule(vector3((float)(i % 10) * 3.0f - 15.0f, 3.0f, (float)(i / 10) * 3.0f - 60.0f));
        }
        // launch and settle the capsules, then keep the time server still so that none is removed
        for (int i = 0; i < 40; i++)
        {
            // The time server goes from 1/60 to 40/60 of a second and stays there. Later calls of
            // Frame advance only the game and input time sources.
            nTimeServer::Instance()->SetTime((double)(i + 1) * FrameTime);
            this->Frame();
        }
    }

    // Takes the world down from the actors to the kernel. Entities and shapes have to leave their
    // levels while those levels and their servers still exist, so the order of the blocks matters.
    ~ShotWorld()
    {
        for (const Ptr<Graphics::Entity>& graphics : this->capsuleGraphics)
        {
            this->graphicsLevel->RemoveEntity(graphics);
        }
        this->capsuleBodies.clear();
        this->capsuleGraphics.clear();
        // The game entities go first, while the managers, the physics level and the graphics level
        // are all still in place for their properties to let go of.
        this->entityManager->RemoveAllEntities();
        this->gameServer->RemoveManager(this->focusManager);
        this->gameServer->RemoveManager(this->entityManager);
        this->gameServer->Close();
        this->focusManager = nullptr;
        this->entityManager = nullptr;
        // Removing index 0 until the level is empty avoids walking a list that shrinks under the
        // loop. The local Ptr keeps the body alive until its removal has finished. The bare
        // capsules are taken out here, since no game entity owns them.
        while (this->physicsLevel->GetNumEntities() > 0)
        {
            Ptr<Physics::Entity> body = this->physicsLevel->GetEntityAt(0);
            this->physicsLevel->RemoveEntity(body);
        }
        for (const Ptr<Physics::Shape>& shape : this->boxes)
        {
            this->physicsLevel->RemoveShape(shape);
        }
        this->boxes.clear();
        this->physicsServer->SetLevel(nullptr);
        this->physicsLevel = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->graphicsServer->SetLevel(nullptr);
        this->graphicsLevel = nullptr;
        this->graphicsServer->Close();
        this->graphicsServer = nullptr;
        this->treeServer = nullptr;
        this->inputTime = nullptr;
        this->gameTime = nullptr;
        this->gameServer = nullptr;
        // The graphics servers go only after the graphics server and level built on them have been
        // released, and before the kernel they were given.
        this->engine.reset();
        this->materials.Leave();
        delete this->kernel;
    }

    /// one frame of the chosen kind
    void Frame()
    {
        // The game time has to advance before it is handed to the physics server, or the physics
        // would run one frame behind.
        this->gameTime->UpdateTime(FrameTime);
        this->inputTime->UpdateTime(FrameTime);
        this->physicsServer->SetTime(this->gameTime->GetTime());
        if (this->properties)
        {
            // Physics is not triggered from here in this branch: the whole frame is left to the
            // entity manager. BareFrame has to call the trigger itself.
            this->entityManager->OnFrame();
        }
        else
        {
            this->BareFrame();
        }
    }

private:
    /// the physics step, the moved capsules' graphics, the walkers' rays and steps
    void BareFrame()
    {
        // The step comes first, so that the transforms read below are those of this frame.
        this->physicsServer->Trigger();
        for (size_t i = 0; i < this->capsuleBodies.size(); i++)
        {
            // A capsule at rest costs only this check. The index i pairs a body with its graphics
            // entity, as both vectors are filled together in AddCapsule.
            if (this->capsuleBodies[i]->HasTransformChanged())
            {
                this->capsuleGraphics[i]->SetTransform(
                    this->capsuleBodies[i]->GetComposite()->GetBodyAt(0)->GetTransform());
            }
        }
        // 5 units per second, the same as the MaxVelocity given to the real walkers, makes about
        // 0.083 units per frame.
        const float step = 5.0f * (float)FrameTime;
        for (matrix44& walker : this->walkers)
        {
            vector3 ray = walker.GetZAxis();
            // The forward axis is turned by a quarter of pi, 45 degrees, about the walker's own x
            // axis. Multiplied by 100 below, it makes a ray 100 units long.
            ray.Rotate(walker.GetXAxis(), 0.7853982f);
            const vector3 pos = walker.GetPosition();
            const Physics::ContactPoint* contact =
                this->physicsServer->GetClosestContactAlongRay(pos, ray * 100.0f, this->rayFilter);
            // The contact steers nothing here. It is only kept from being optimized away, so that
            // the cost of the ray is measured.
            benchmark::DoNotOptimize(contact);
            walker.SetPosition(pos + walker.GetZAxis() * step);
        }
    }

    /// a static box of the physics level
    void AddBox(const vector3& center, const vector3& size)
    {
        matrix44 m;
        m.SetPosition(center);
        Ptr<Physics::Shape> box = Physics::Server::Instance()->CreateBoxShape(
            m, Physics::MaterialTable::StringToMaterialType("Wood"), size, 0);
        box->Attach();
        this->physicsLevel->AttachShape(box);
        // Kept so that the destructor can take the shape out of the level again.
        this->boxes.push_back(box);
    }

    /// an entity of attributes and properties, attached
    Game::Entity* AddEntity(std::initializer_list<Game::Property*> props, std::initializer_list<Attr::Attribute> attrs,
                            const vector3& pos)
    {
        static const Attr::Matrix44AttrId transformId(nString("Transform"));
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        table->BeginAddColumns();
        table->AddColumn(transformId);
        // The attributes are walked twice: first to declare a column for each, then, once the row
        // exists, to store the values. The Transform column is added separately because it is
        // filled from pos, so attrs should not contain it.
        for (const Attr::Attribute& attr : attrs)
        {
            table->AddColumn(attr.GetAttrId());
        }
        table->EndAddColumns();
        IndexT row = table->AddRow();
        matrix44 m;
        m.SetPosition(pos);
        table->SetMatrix44(transformId, row, m);
        for (const Attr::Attribute& attr : attrs)
        {
            table->SetAttr(attr, row);
        }
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Bench");
        entity->SetAttrTable(table);
        entity->SetAttrTableRowIndex(row);
        // Table, row and properties are all in place before the entity reaches the manager, so it
        // is complete when it is attached.
        for (Game::Property* prop : props)
        {
            entity->AttachProperty(prop);
        }
        this->entityManager->AttachEntity(entity);
        // The local Ptr ends here, so the returned raw pointer relies on the entity manager's hold
        // on the entity. Don't use it after RemoveAllEntities.
        return entity;
    }

    /// a Tornlober sent toward a tower 5000 units ahead along +z
    void AddWalker(const vector3& pos)
    {
        // Without properties a walker is no more than a matrix, which BareFrame moves along its z
        // axis.
        if (!this->properties)
        {
            matrix44 walker;
            walker.SetPosition(pos);
            this->walkers.push_back(walker);
            return;
        }
        // The tower has the walker's x, so the way is straight ahead. At 5 units per second, 5000
        // units take 1000 seconds, or 60000 frames.
        Game::Entity* tower = this->AddEntity({ Properties::TowerProperty::Create() },
                                              { Attr::Attribute(Attr::TornloberOffset, vector3(0, 13, 0)) },
                                              vector3(pos.x, 0.0f, 5000.0f));
        Game::Entity* tornlober = this->AddEntity(
            { Properties::TransformableProperty::Create(), Properties::TornloberProperty::Create() },
            { Attr::Attribute(Attr::HasArrived, true), Attr::Attribute(Attr::OccupyingTower, false),
              Attr::Attribute(Attr::MaxVelocity, 5.0f), Attr::Attribute(Attr::CameraDefaultTheta, 0.0f),
              Attr::Attribute(Attr::CameraLowStop, 0.0f), Attr::Attribute(Attr::CameraHighStop, 0.0f),
              Attr::Attribute(Attr::CameraDistance, 0.0f), Attr::Attribute(Attr::CameraMinDistance, 0.0f) },
            pos);
        Ptr<Message::TornloberMoveTo> order = Message::TornloberMoveTo::Create();
        order->SetTarget(tower);
        // The order goes directly to the walker's dispatcher, after both entities have been
        // attached, so target and receiver exist before the first frame.
        tornlober->GetDispatcher()->HandleMessage(order);
    }

    /// a capsule with its physics and graphics, launched sideways
    void AddCapsule(const vector3& pos)
    {
        if (!this->properties)
        {
            Ptr<Physics::Entity> body = Physics::Entity::Create();
            body->SetResourceName("capsule");
            matrix44 m;
            m.SetPosition(pos);
            body->SetTransform(m);
            this->physicsLevel->AttachEntity(body);
            body->SetCollideCategory(Physics::Capsule);
            body->SetCollideMask(Physics::GetCollideMaskForCategory(Physics::Capsule));
            this->capsuleBodies.push_back(body);
            Util::Array<Ptr<Graphics::Entity>> graphics = Util::PhysicsGfxUtil::CreateGraphicsEntities(body);
            Util::PhysicsGfxUtil::SetupGraphicsEntities("bench/capsule", body, graphics, true);
            // The capsule has a single body, so the first graphics entity is the one to follow it.
            // It must be added in the same call as the body, or the indices of the two vectors
            // drift apart.
            this->capsuleGraphics.push_back(graphics[0]);
            return;
        }
        // The id is looked up by name on the first call, which comes after the constructor has
        // registered "Pickable". At namespace scope the lookup would run too early.
        static const Attr::StringAttrId pickable(nString("Pickable"));
        // Held in a Ptr of its own because Launch is called on the property after the entity has
        // been attached.
        Ptr<Properties::CapsuleProperty> capsule = Properties::CapsuleProperty::Create();
        this->AddEntity({ Properties::PhysicsProperty::Create(), Properties::GraphicsProperty::Create(), capsule },
                        { Attr::Attribute(Attr::Physics, nString("capsule")),
                          Attr::Attribute(Attr::Graphics, nString("bench/capsule")),
                          Attr::Attribute(Attr::PhysicCategory, nString("Capsule")),
                          Attr::Attribute(Attr::VelocityVector, vector3()),
                          Attr::Attribute(Attr::Name, nString("capsule")),
                          Attr::Attribute(pickable, nString("Capsule")) },
                        pos);
        capsule->Launch(vector3(1, 2, 0), pos);
    }

    bool properties;
    // A plain owning pointer, deleted as the destructor's last step.
    nKernelServer* kernel = nullptr;
    MaterialsFile::Data materials;
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Game::InputTimeSource> inputTime;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::Level> graphicsLevel;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> physicsLevel;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    std::vector<Ptr<Physics::Shape>> boxes;
    // Runs parallel to capsuleGraphics: entry i of both belongs to the same capsule. Both stay
    // empty in the world with properties.
    std::vector<Ptr<Physics::Entity>> capsuleBodies;
    std::vector<Ptr<Graphics::Entity>> capsuleGraphics;
    std::vector<matrix44> walkers;
    // Nothing is ever added to this filter, so it names nothing for the rays to skip.
    Physics::FilterSet rayFilter;
};

void
BM_ShotsWithProperties(benchmark::State& state)
{
    // Building and settling the world happens before the loop starts the timer, so the figures
    // cover Frame alone.
    ShotWorld world(true);
    for (auto _ : state)
    {
        world.Frame();
    }
}

void
BM_BareBodiesAndRays(benchmark::State& state)
{
    ShotWorld world(false);
    for (auto _ : state)
    {
        world.Frame();
    }
}
} // namespace

BENCHMARK(BM_ShotsWithProperties)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBodiesAndRays)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

//------------------------------------------------------------------------------
//  bench/actorgraphicsbench.cc
//
//  Util::GfxCharEnhancementUtil::UpdateAttachments for 100 characters with
//  four attachments each (placing the attachment entities in the level)
//  against computing the same world matrices directly from the joint
//  matrices into an array; and Message::BeginPicking (with its EndPicking
//  when near) to 100 actors with picking boxes, for rays near each actor and
//  for rays missing all, against a plain ray-to-sphere distance test of the
//  same pick spheres. Same run, so the ratios hold.
//------------------------------------------------------------------------------
#include "animbenchfiles.h"
#include "attr/attributetable.h"
#include "game/entity.h"
#include "game/server.h"
#include "graphics/animtable.h"
#include "graphics/charentity.h"
#include "graphics/server.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "managers/entitymanager.h"
#include "managers/envquerymanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/gfxmessages.h"
#include "physics/level.h"
#include "physics/server.h"
#include "properties/actorgraphicsproperty.h"
#include "properties/actorphysicsproperty.h"
#include "properties/pickingproperty.h"
#include "scene/ntransformnode.h"
#include "support/clipcharacter.h"
#include "support/graphicsworld.h"
#include "support/materialsfile.h"
#include "util/gfxcharenhancementutil.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Measures per-character work on a crowd of 100 copies of one animated hero, each time beside a
// bare calculation of the same result. HeroWorld writes the clips and builds the resource;
// AttachmentWorld adds characters with attachments in a graphics level, and PickingWorld adds game
// entities with picking boxes. The benchmarks build one of these worlds, prepare inputs such as
// joint indices and rays, and then loop without advancing time or moving anything. Entries with
// the same index belong together throughout: actor, picking property, ray, centre and radius.
const int NumCharacters = 100;
// Two joints used twice give four attachments per character. The benchmarks write that count as a
// plain 4, also for the size of worldMatrices, so a longer list here needs those changed too.
const char* const Joints[] = { "root", "child", "root", "child" };

/// an open graphics server with a level, the anim table and the character resource "bench/hero"
class HeroWorld : public GraphicsWorld::Servers
{
public:
    HeroWorld()
    {
        this->folder = std::filesystem::temp_directory_path() / "actorgraphicsbench";
        // Comes first because it writes the clips and the anim table and points "export" at them;
        // the anim table and the character below are set up after the files exist. It aborts the
        // program when a writer fails.
        AnimBenchFiles::Open(this->kernel, this->folder);
        this->Servers::Open();
        this->level = GraphicsWorld::NewLevel(this->server, 4, 200.0f);
        this->animTable = Graphics::AnimTable::Create();
        this->animTable->Open();
        nRoot* hero = this->kernel->New("ntransformnode", "/res/gfx/bench/hero");
        TestSupport::BuildClipCharacter(this->kernel, hero, (this->folder / "clips.nax2").string());
        // Loads the node's resources now, so that the cost does not fall into the first timed
        // iteration.
        static_cast<nSceneNode*>(hero)->PreloadResources();
    }

    ~HeroWorld()
    {
        // The table is closed and released before the base class takes the servers down, and the
        // folder is deleted only after that.
        this->animTable->Close();
        this->animTable = nullptr;
        std::filesystem::remove_all(this->folder);
    }

    // Closed by hand in the destructor, not just released.
    Ptr<Graphics::AnimTable> animTable;

private:
    std::filesystem::path folder;
};

/// 100 idle characters in a level, each carrying four attachments of a plain shape
class AttachmentWorld : public HeroWorld
{
public:
    AttachmentWorld()
    {
        // A bare transform node with a box of 0.1 x 0.5 x 0.1 and no mesh, so placing an
        // attachment is measured without any shape data.
        static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/res/gfx/bench/sword"))
            ->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(0.1f, 0.5f, 0.1f)));

        matrix44 offset;
        offset.Translate(vector3(0.0f, 0.25f, 0.1f));
        for (int i = 0; i < NumCharacters; i++)
        {
            Ptr<Graphics::CharEntity> character = Graphics::CharEntity::Create();
            character->SetResourceName("bench/hero");
            character->SetAnimationMapping("human");
            matrix44 at;
            // A 10 x 10 grid with 5 units between neighbours: character 37 stands at (35, 0, 15),
            // the last one at (45, 0, 45).
            at.Translate(vector3((float)(i % 10) * 5.0f, 0.0f, (float)(i / 10) * 5.0f));
            character->SetTransform(at);
            // The character is in the level before its animation is set and before anything is
            // attached to it.
            this->level->AttachEntity(character);
            character->SetBaseAnimation("idle", 0.0, 0.0, 0.0f, false);
            Ptr<Util::GfxCharEnhancementUtil> util = Util::GfxCharEnhancementUtil::Create();
            util->SetCharEntity(character);
            for (const char* joint : Joints)
            {
                // All four attachments share one resource and one offset, the offset
                // BM_DirectJointMatrices multiplies with.
                util->AddAttachment(joint, "bench/sword", nullptr, offset, true, false);
            }
            this->characters.push_back(character);
            this->utils.push_back(util);
        }
        // Kept for BM_DirectJointMatrices; the constructor itself works on the local of the same
        // name.
        this->offset = offset;
    }

    ~AttachmentWorld()
    {
        for (const Ptr<Util::GfxCharEnhancementUtil>& util : this->utils)
        {
            // Attachments of any type go first, while the characters they hang on are still in the
            // level.
            util->RemoveAttachments("", "", 0, Util::GfxCharEnhancementUtil::AnyType);
        }
        this->utils.clear();
        for (const Ptr<Graphics::CharEntity>& character : this->characters)
        {
            this->level->RemoveEntity(character);
        }
        this->characters.clear();
    }

    std::vector<Ptr<Graphics::CharEntity>> characters;
    std::vector<Ptr<Util::GfxCharEnhancementUtil>> utils;
    matrix44 offset;
};

void
BM_UpdateAttachments(benchmark::State& state)
{
    AttachmentWorld world;
    for (auto _ : state)
    {
        for (const Ptr<Util::GfxCharEnhancementUtil>& util : world.utils)
        {
            // Neither time nor the characters move between calls, so each pass places the same
            // attachments again.
            util->UpdateAttachments();
        }
    }
    // Counts single attachments, 400 per iteration, as BM_DirectJointMatrices does, so the two
    // rates compare directly.
    state.SetItemsProcessed(state.iterations() * NumCharacters * 4);
}

void
BM_DirectJointMatrices(benchmark::State& state)
{
    AttachmentWorld world;
    std::vector<int> jointIndices;
    for (const char* joint : Joints)
    {
        // Names are resolved once, outside the timing. The indices of the first character serve
        // for all because they all show "bench/hero".
        jointIndices.push_back(world.characters[0]->GetJointIndex(joint));
    }
    std::vector<matrix44> worldMatrices(NumCharacters * 4);
    for (auto _ : state)
    {
        int n = 0;
        for (const Ptr<Graphics::CharEntity>& character : world.characters)
        {
            // Evaluated once per character, before its joint matrices are read in the inner loop.
            character->EvaluateCharacter(false);
            for (int jointIndex : jointIndices)
            {
                // The offset stands on the left so that it applies in the joint's own space and
                // the joint then carries it into the world; swapped, it would shift along the
                // world's axes. n runs on across characters: joint 2 of character 3 lands in slot
                // 14.
                worldMatrices[n++] = world.offset * character->GetJointWorldMatrix(jointIndex, false);
            }
        }
        // Nothing else reads the matrices, so without this the compiler could drop the work being
        // timed.
        benchmark::DoNotOptimize(worldMatrices.data());
    }
    state.SetItemsProcessed(state.iterations() * NumCharacters * 4);
}

/// a box on each of the hero's joints
const char* const PickingBoxes = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="picking" numBodies="2" numJoints="0" numMeshes="0">
        <RigidBody name="root_Picking" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Pickable"/>
        </RigidBody>
        <RigidBody name="child_Picking" numShapes="1">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="0.5 0.5 0.5" mat="Pickable"/>
        </RigidBody>
    </Composite>
</Physics>
)";

/// 100 idle actors of the hero with graphics, physics and picking boxes in a row along x, 5 apart
class PickingWorld : public HeroWorld
{
public:
    PickingWorld()
    {
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        // Has to come before DataFolder is asked for, as the physics folder is placed inside it.
        this->materials.Enter();
        const std::filesystem::path physicsDir = this->materials.DataFolder() / "physics";
        std::filesystem::create_directories(physicsDir / "bench");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before an actor can need it.
        std::ofstream(physicsDir / "bench" / "hero.xml") << PickingBoxes;
        // The name "physics" is registered twice, with the kernel's file server and with the IO
        // registry, both for the same folder. The first takes a plain path ending in a slash, the
        // second a file URL.
        nFileServer2::Instance()->SetAssign("physics", (physicsDir.string() + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir.string()).c_str()));
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->physicsLevel = Physics::Level::Create();
        this->physicsServer->SetLevel(this->physicsLevel);
        // Made and attached before the loop below, because MakeActor hands each entity to the
        // entity manager.
        this->entityManager = Managers::EntityManager::Create();
        this->envQuery = Managers::EnvQueryManager::Create();
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->envQuery);
        for (int i = 0; i < NumCharacters; i++)
        {
            // Actor i stands at x = 5 * i, from 0 to 495. Ray repeats this spacing, so the two
            // must change together.
            this->actors.push_back(MakeActor(vector3((float)i * 5.0f, 0.0f, 0.0f)));
        }
        // starts the actors: the picking boxes get their size and the pick spheres their place
        this->gameServer->Start();
        for (const Ptr<Game::Entity>& actor : this->actors)
        {
            // Looked up by type, which is what makes the cast valid. The pointers are borrowed:
            // they hold only as long as the actors keep their properties.
            this->pickings.push_back(
                static_cast<Properties::PickingProperty*>(actor->FindProperty(Properties::PickingProperty::RTTI)));
        }
    }

    ~PickingWorld()
    {
        // The borrowed property pointers go before the entities that own the properties.
        this->pickings.clear();
        this->actors.clear();
        // Entities leave before the game stops, and both managers are removed before it closes.
        // The physics level and server follow once no entity needs them, and the materials after
        // the physics server is closed.
        this->entityManager->RemoveAllEntities();
        this->gameServer->Stop();
        this->gameServer->RemoveManager(this->envQuery);
        this->gameServer->RemoveManager(this->entityManager);
        this->gameServer->Close();
        this->envQuery = nullptr;
        this->entityManager = nullptr;
        this->physicsServer->SetLevel(nullptr);
        this->physicsLevel = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->materials.Leave();
        this->gameServer = nullptr;
    }

    /// a ray along z through an actor's pick sphere, or far above all of them
    static line3 Ray(int actor, bool near)
    {
        // For actor 3 the ray runs at x 15 from z -10 to z 10, passing the actor at z 0 halfway.
        // Its neighbours at x 10 and 20 are 5 units off.
        const float x = (float)actor * 5.0f;
        // Height 0.5 goes through the half of the root's unit box above its centre; 50 is far
        // above any box.
        const float y = near ? 0.5f : 50.0f;
        return line3(vector3(x, y, -10.0f), vector3(x, y, 10.0f));
    }

    // Counted pointers in order of creation; index i is also the actor's place along x.
    std::vector<Ptr<Game::Entity>> actors;
    std::vector<Properties::PickingProperty*> pickings;

private:
    /// an idle actor at a position, attached
    Ptr<Game::Entity> MakeActor(const vector3& position)
    {
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        table->BeginAddColumns();
        const char* const columns[] = { "Transform", "Graphics", "AnimSet", "CharacterSet", "PickingPhysics",
                                        "PolyPickingEnabled", "Moving", "Following", "TargetEntityId",
                                        "MaxVelocity", "RelVelocity", "VelocityVector" };
        for (const char* name : columns)
        {
            table->AddColumn(Attr::AttrId(nString(name)));
        }
        table->EndAddColumns();
        const IndexT row = table->AddRow();
        matrix44 at;
        at.Translate(position);
        table->SetMatrix44(Attr::Matrix44AttrId(nString("Transform")), row, at);
        table->SetString(Attr::StringAttrId(nString("Graphics")), row, "bench/hero");
        // The same animation mapping that AttachmentWorld gives its characters.
        table->SetString(Attr::StringAttrId(nString("AnimSet")), row, "human");
        table->SetFloat(Attr::FloatAttrId(nString("MaxVelocity")), row, 2.5f);
        table->SetFloat(Attr::FloatAttrId(nString("RelVelocity")), row, 1.0f);
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Actor");
        entity->SetAttrTable(table);
        entity->SetAttrTableRowIndex(row);
        // The three properties are in place before the entity goes to the manager.
        entity->AttachProperty(Properties::ActorGraphicsProperty::Create());
        entity->AttachProperty(Properties::ActorPhysicsProperty::Create());
        entity->AttachProperty(Properties::PickingProperty::Create());
        this->entityManager->AttachEntity(entity);
        // Sent after the entity is attached and before the game starts. The fade time of 0 asks
        // for idle at once, without a blend.
        Ptr<Message::GfxSetAnimation> idle = Message::GfxSetAnimation::Create();
        idle->SetBaseAnimation("idle");
        idle->SetFadeTime(0.0);
        entity->GetDispatcher()->HandleMessage(idle);
        return entity;
    }

    Ptr<Game::Server> gameServer;
    MaterialsFile::Data materials;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> physicsLevel;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::EnvQueryManager> envQuery;
};

/// BeginPicking to every actor, each with its EndPicking after a near ray
void
BM_BeginPicking(benchmark::State& state)
{
    // Argument 1 selects the rays that hit, 0 those that miss.
    const bool near = 0 != state.range(0);
    PickingWorld world;
    // One message of each kind serves all actors; only the ray inside begin is rewritten per
    // actor.
    Ptr<Message::BeginPicking> begin = Message::BeginPicking::Create();
    Ptr<Message::EndPicking> end = Message::EndPicking::Create();
    std::vector<line3> rays;
    for (int i = 0; i < NumCharacters; i++)
    {
        rays.push_back(PickingWorld::Ray(i, near));
    }
    for (auto _ : state)
    {
        for (int i = 0; i < NumCharacters; i++)
        {
            // The message takes a start and a vector, not two end points.
            begin->SetRayStart(rays[i].start);
            begin->SetRayVector(rays[i].direction);
            world.actors[i]->GetDispatcher()->HandleMessage(begin);
            if (near)
            {
                // A hit is ended before the next actor's turn, so near runs handle two messages
                // per item and far runs one.
                world.actors[i]->GetDispatcher()->HandleMessage(end);
            }
        }
    }
    // Guards against timing the wrong path: after near rays the first actor's picking must report
    // enabled, even though EndPicking followed, and after far rays it must not. A mismatch turns
    // the result into an error. Only actor 0 is looked at.
    if (near != world.pickings[0]->IsEnabled())
    {
        state.SkipWithError("the rays did not pick as intended");
    }
    state.SetItemsProcessed(state.iterations() * NumCharacters);
}

/// the distance of each actor's pick centre from the ray's line against its radius
void
BM_RaySphereTest(benchmark::State& state)
{
    const bool near = 0 != state.range(0);
    PickingWorld world;
    std::vector<vector3> centres;
    std::vector<float> radii;
    std::vector<line3> rays;
    for (int i = 0; i < NumCharacters; i++)
    {
        // Read once before the loop, which holds because the actors stay where they are.
        centres.push_back(world.pickings[i]->GetPickCenter());
        radii.push_back(world.pickings[i]->GetPickRadius());
        rays.push_back(PickingWorld::Ray(i, near));
    }
    for (auto _ : state)
    {
        int hits = 0;
        for (int i = 0; i < NumCharacters; i++)
        {
            // A ray that just touches the sphere counts as a hit.
            if (rays[i].Distance(centres[i]) <= radii[i])
            {
                hits++;
            }
        }
        // Keeps the count alive, since nothing else uses it and the loop could otherwise be
        // removed.
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * NumCharacters);
}
} // namespace

BENCHMARK(BM_UpdateAttachments);
BENCHMARK(BM_DirectJointMatrices);
// Registered for near rays first, then for rays that miss; BM_RaySphereTest has the same order, so
// the results pair up.
BENCHMARK(BM_BeginPicking)->Arg(1)->Arg(0);
BENCHMARK(BM_RaySphereTest)->Arg(1)->Arg(0);
BENCHMARK_MAIN();

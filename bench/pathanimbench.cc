//------------------------------------------------------------------------------
//  bench/pathanimbench.cc
//
//  One frame of 500 path-animated entities: each entity's MoveBefore hook
//  lets its path animation property sample the curves of a two-group path
//  and send UpdateTransform through the dispatcher to the transformable
//  property, which sets the entity's transform. Against sampling the same
//  curves with the same group choice and looping and calling
//  Game::Entity::SetTransform directly.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "attr/attributetable.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/server.h"
#include "kernel/nkernelserver.h"
#include "managers/entitymanager.h"
#include "mathlib/quaternion.h"
#include "mathlib/vector4.h"
#include "properties/pathanimproperty.h"
#include "properties/transformableproperty.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Times a frame of 500 entities following a path, once through their properties and once with the
// sampling written out by hand. PathWorld generates the animation file, opens the servers, creates
// the entities and loads the animation for its own use; each benchmark function builds one before
// its timing loop. PropertyFrame only fires the entities' hooks, while DirectFrame keeps a time
// per entity, picks the group, samples and sets the transform. Checksum reads the positions back
// afterwards, so the results of either way are used.
const int NumEntities = 500;
const double FrameTime = 1.0 / 60.0;

/// 500 entities playing the "path" fixture in a loop
class PathWorld
{
public:
    PathWorld()
    {
        this->folder = std::filesystem::temp_directory_path() / "pathanimbench";
        std::filesystem::create_directories(this->folder);
        // NAX2_WRITER must expand to a string literal, since it is joined with its neighbours at
        // compile time. The single quotes keep a folder name with spaces in one piece. Without the
        // file there is nothing to play, so a failed script ends the program.
        if (0 != std::system(("python3 " NAX2_WRITER " '" + this->folder.string() + "' path").c_str()))
        {
            std::abort();
        }
        this->kernel = new nKernelServer;
        // The resource server is created before the animation server and released after it in the
        // destructor.
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->gameTime = Game::GameTimeSource::Create();
        this->entityManager = Managers::EntityManager::Create();
        this->gameServer->AttachManager(this->entityManager);

        const nString path((this->folder / "path.nax2").string().c_str());
        for (int i = 0; i < NumEntities; i++)
        {
            this->entities.push_back(this->NewEntity(path));
        }
        // The game clock is moved by one frame here and not again in the timed loops; DirectFrame
        // advances its own times instead.
        this->gameTime->UpdateTime(FrameTime);
        this->animation = nAnimationServer::Instance()->NewMemoryAnimation(path);
        this->times.assign(NumEntities, 0.0);
        for (int i = 0; i < this->animation->GetNumGroups(); i++)
        {
            const nAnimation::Group& group = this->animation->GetGroupAt(i);
            // The path lasts until the latest end of any group. A group that starts at frame 10
            // with 15 keys of 0.04 s ends at (10 + 15) * 0.04 = 1 s.
            this->duration =
                std::max(this->duration, (group.GetStartFrame() + group.GetNumKeys()) * double(group.GetKeyTime()));
        }
    }

    ~PathWorld()
    {
        // NewMemoryAnimation returned a plain pointer, so it is released by hand, while the
        // animation server still exists.
        this->animation->Release();
        // Drops this object's references first, then the manager's entities, then the manager
        // itself, and only then closes the game server.
        this->entities.clear();
        this->entityManager->RemoveAllEntities();
        this->gameServer->RemoveManager(this->entityManager);
        this->gameServer->Close();
        // The Ptr members must be emptied before the kernel is deleted; left alone, they would be
        // released only after this body.
        this->entityManager = nullptr;
        this->gameTime = nullptr;
        this->gameServer = nullptr;
        this->kernel->Lookup("/sys/servers/anim")->Release();
        this->kernel->Lookup("/sys/servers/resource")->Release();
        delete this->kernel;
        std::filesystem::remove_all(this->folder);
    }

    /// the properties' frame: every entity's MoveBefore hook
    void PropertyFrame()
    {
        for (const Ptr<Game::Entity>& entity : this->entities)
        {
            // Calls the one hook directly, so nothing else of an entity's frame is measured.
            entity->OnMoveBefore();
        }
    }

    /// the same sampling, group choice and looping, with the transform set directly
    void DirectFrame()
    {
        for (int i = 0; i < NumEntities; i++)
        {
            // A reference, so the wrap and the step below are kept for the next frame.
            double& t = this->times[i];
            if (this->duration < t)
            {
                // Keeps the overshoot, so the loop stays smooth: with a duration of 2 s, a time of
                // 2.01 becomes 0.01. A time equal to the duration is not wrapped and falls to the
                // last group.
                t = std::fmod(t, this->duration);
            }
            vector4 keys[3];
            // Samples three curves from index 0; the first is used as the position and the second
            // as the rotation quaternion.
            this->animation->SampleCurves(float(t), this->Group(t), 0, 3, keys);
            matrix44 transform;
            transform.FromQuaternion(quaternion(keys[1].x, keys[1].y, keys[1].z, keys[1].w));
            // Set after the rotation, so that building the matrix from the quaternion can't
            // overwrite the position.
            transform.SetPosition(vector3(keys[0].x, keys[0].y, keys[0].z));
            this->entities[i]->SetTransform(transform, false);
            // Advanced after sampling, so the first frame shows the path at time 0.
            t += FrameTime;
        }
    }

    /// a checksum of the entities' positions
    float Checksum() const
    {
        float sum = 0.0f;
        for (const Ptr<Game::Entity>& entity : this->entities)
        {
            // One coordinate per entity is enough to make the transforms count as used.
            sum += entity->GetTransform().GetPosition().x;
        }
        return sum;
    }

private:
    /// an active entity with a transformable and a path animation property
    Ptr<Game::Entity> NewEntity(const nString& path)
    {
        // Static, so the ids are built on the first call only and shared by all 500 entities.
        static const Attr::Matrix44AttrId transformId(nString("Transform"));
        static const Attr::StringAttrId pathId(nString("AnimPath"));
        static const Attr::BoolAttrId relativeId(nString("AnimRelative"));
        static const Attr::BoolAttrId loopId(nString("AnimLoop"));
        static const Attr::BoolAttrId playingId(nString("AnimPlaying"));
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        table->BeginAddColumns();
        // The typed ids are converted to their common AttrId base so that they fit in one list.
        // All columns are added before the row that holds the values.
        for (const Attr::AttrId& id : { Attr::AttrId(transformId), Attr::AttrId(pathId), Attr::AttrId(relativeId),
                 Attr::AttrId(loopId), Attr::AttrId(playingId) })
        {
            table->AddColumn(id);
        }
        table->EndAddColumns();
        // Each entity has a table of its own with a single row, so entities share no attribute
        // values.
        IndexT row = table->AddRow();
        table->SetString(pathId, row, path);
        table->SetBool(loopId, row, true);
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Bench");
        entity->SetAttrTable(table);
        entity->SetAttrTableRowIndex(row);
        entity->AttachProperty(Properties::TransformableProperty::Create());
        entity->AttachProperty(Properties::PathAnimProperty::Create());
        // Attached last, once the category, the attributes and both properties are in place.
        this->entityManager->AttachEntity(entity);
        return entity;
    }

    /// the group a time falls in: the first but the last whose span holds it, else the last
    int Group(double t) const
    {
        const int numGroups = this->animation->GetNumGroups();
        // Stops before the last group, which serves as the fallback for times outside every span.
        // With a single group the loop does not run and the result is 0.
        for (int i = 0; i < numGroups - 1; i++)
        {
            const nAnimation::Group& group = this->animation->GetGroupAt(i);
            const double start = group.GetStartFrame() * double(group.GetKeyTime());
            const double end = (group.GetStartFrame() + group.GetNumKeys()) * double(group.GetKeyTime());
            // The span is half open, so a time on a boundary belongs to the later group: with
            // spans of 0 to 1 and 1 to 2, t = 0.99 gives group 0 and t = 1 gives group 1.
            if ((t >= start) && (t < end))
            {
                return i;
            }
        }
        return numGroups - 1;
    }

    std::filesystem::path folder;
    nKernelServer* kernel;
    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Managers::EntityManager> entityManager;
    std::vector<Ptr<Game::Entity>> entities;
    nAnimation* animation = nullptr;
    // One play time per entity, used by DirectFrame only.
    std::vector<double> times;
    double duration = 0.0;
};

void
BM_PathAnimProperties(benchmark::State& state)
{
    PathWorld world;
    for (auto _ : state)
    {
        world.PropertyFrame();
    }
    benchmark::DoNotOptimize(world.Checksum());
    // Items are entities, so the rate reads as entities per second for both ways.
    state.SetItemsProcessed(state.iterations() * NumEntities);
}

void
BM_DirectSampleAndSetTransform(benchmark::State& state)
{
    PathWorld world;
    for (auto _ : state)
    {
        world.DirectFrame();
    }
    benchmark::DoNotOptimize(world.Checksum());
    state.SetItemsProcessed(state.iterations() * NumEntities);
}

BENCHMARK(BM_PathAnimProperties);
BENCHMARK(BM_DirectSampleAndSetTransform);
} // namespace

BENCHMARK_MAIN();

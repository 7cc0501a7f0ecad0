//------------------------------------------------------------------------------
//  bench/animtablebench.cc
//
//  Graphics::AnimTable::Lookup of a character's "walk" (a cell of three
//  clips of which the character has two, picked by weight) against a
//  std::unordered_map from the same animation names to the same two clip
//  records with a weighted pick over them.
//------------------------------------------------------------------------------
#include "animbenchfiles.h"
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "graphics/animtable.h"
#include "graphics/charentity.h"
#include "graphics/server.h"
#include "kernel/nfileserver2.h"
#include "support/clipcharacter.h"
#include "support/graphicsworld.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
/// an open graphics server with the test fixtures' anim table and one activated character
class CharacterWorld : public GraphicsWorld::Servers
{
public:
    // Builds the world in dependency order: bench files and base servers, then the anim table,
    // then the hero node, and the entity last. The entity's resource name bench/hero is the node's
    // path below /res/gfx, so the node is in place before OnActivate.
    CharacterWorld()
    {
        this->folder = std::filesystem::temp_directory_path() / "animtablebench";
        AnimBenchFiles::Open(this->kernel, this->folder);
        this->Servers::Open();
        this->animTable = Graphics::AnimTable::Create();
        this->animTable->Open();
        nRoot* hero = this->kernel->New("ntransformnode", "/res/gfx/bench/hero");
        TestSupport::BuildClipCharacter(this->kernel, hero, (this->folder / "clips.nax2").string());
        static_cast<nSceneNode*>(hero)->PreloadResources();
        this->entity = Graphics::CharEntity::Create();
        this->entity->SetResourceName("bench/hero");
        this->entity->SetAnimationMapping("human");
        this->entity->OnActivate();
    }

    ~CharacterWorld()
    {
        // Undoes the constructor backwards, so the entity is deactivated and released while the
        // anim table is still open. The folder is removed before the base class destructor runs,
        // since a destructor body finishes ahead of its base.
        this->entity->OnDeactivate();
        this->entity = nullptr;
        this->animTable->Close();
        this->animTable = nullptr;
        std::filesystem::remove_all(this->folder);
    }

    Ptr<Graphics::AnimTable> animTable;
    Ptr<Graphics::CharEntity> entity;

private:
    std::filesystem::path folder;
};

/// what the baseline keeps per clip
struct ClipRecord
{
    std::string clipName;
    float weight;
    double duration;
    double fadeInTime;
};

// Four values, so an index masked with 3 cycles through them. With weights 3 and 1 the baseline's
// total is 4 and the picks are 0.4, 2.0, 3.2 and 4.0: the first two land on walk_a, the last two
// on walk_b.
const float RandomValues[] = { 0.1f, 0.5f, 0.8f, 1.0f };

void
BM_AnimTableLookup(benchmark::State& state)
{
    CharacterWorld world;
    const nString category("human");
    const nString animName("walk");
    int i = 0;
    for (auto _ : state)
    {
        Graphics::AnimTable::AnimInfo info =
            world.animTable->Lookup(world.entity, category, animName, RandomValues[i++ & 3]);
        benchmark::DoNotOptimize(info);
    }
}

void
BM_UnorderedMapLookup(benchmark::State& state)
{
    std::unordered_map<std::string, std::vector<ClipRecord>> table;
    for (const char* name : { "debug", "idle", "walk", "wave", "nod", "ghost" })
    {
        // All six names get the same two records. The loop looks up walk; the other names just
        // populate the map.
        table[name] = { { "walk_a", 3.0f, 1.0, 0.4 }, { "walk_b", 1.0f, 1.0, 0.2 } };
    }
    const std::string animName("walk");
    int i = 0;
    for (auto _ : state)
    {
        // Dereferenced without an end check, which holds because walk was inserted above.
        const std::vector<ClipRecord>& records = table.find(animName)->second;
        float total = 0.0f;
        for (const ClipRecord& record : records)
        {
            total += record.weight;
        }
        const float pick = RandomValues[i++ & 3] * total;
        float running = 0.0f;
        // Starts as a copy of the first record, so there is a result even if no running sum
        // reaches the pick.
        ClipRecord result = records[0];
        for (const ClipRecord& record : records)
        {
            running += record.weight;
            // Less-or-equal lets the random value 1.0 match: its pick of 4.0 equals the final
            // running sum.
            if (pick <= running)
            {
                result = record;
                break;
            }
        }
        benchmark::DoNotOptimize(result);
    }
}
} // namespace

BENCHMARK(BM_AnimTableLookup);
BENCHMARK(BM_UnorderedMapLookup);
BENCHMARK_MAIN();

//------------------------------------------------------------------------------
//  tests/framework/managers/entitymanagertest.cc
//
//  The entity registry, its delayed jobs, the activity update and the frame.
//------------------------------------------------------------------------------
#include "entitymanagerfixture.h"

#include "support/printcapture.h"
#include "properties/cameraproperty.h"
#include "properties/inputproperty.h"

#include <map>

using EntityWorld::EntityManagerFixture;
using EntityWorld::FrameHooks;
using EntityWorld::Probe;
using Game::Entity;
using CB = Game::Entity::CallbackType;

namespace
{
/// the names of the entity manager's entities, in order, "-" for an empty slot
std::string
Names(const Util::Array<Ptr<Entity>>& entities)
{
    static const Attr::StringAttrId nameId(nString("Name"));
    std::string names;
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        // Names are joined without a separator, so "CamP" stands for the two entities "Cam" and
        // "P".
        names += entities[i].isvalid() ? entities[i]->GetString(nameId).Get() : "-";
    }
    return names;
}
} // namespace

// An empty subclass gives the plain tests a suite name of their own, apart from the job, activity
// and walk suites built on the same fixture.
class EntityManagerTest : public EntityManagerFixture
{
};

//------------------------------------------------------------------------------
//  Lifecycle and delayed jobs
//------------------------------------------------------------------------------
TEST_F(EntityManagerTest, AttachActivatesAndStartsOnlyOnceTheGameRuns)
{
    Ptr<Probe> a = MakeProbe('A', FrameHooks());
    Ptr<Entity> early = MakeEntity("E", {a});
    // Journaled() returns the probe calls made while the lambda runs. The game is not running yet,
    // so attaching activates the entity without a Start call.
    EXPECT_EQ(Journaled([&] { entityManager->AttachEntity(early); }), "");
    EXPECT_TRUE(early->IsActive());
    EXPECT_TRUE(entityManager->HasActiveEntities());
    // An entity with frame callbacks waits in the untriggered list until the activity update of a
    // frame moves it.
    EXPECT_EQ(entityManager->GetUntriggeredEntities().Size(), 1);

    EXPECT_EQ(Journaled([&] { entityManager->StartEntities(); }), "A.Start");

    gameServer->Start();
    Ptr<Probe> b = MakeProbe('B', {});
    Ptr<Entity> late = MakeEntity("L", {b});
    // Once the game server has started, attaching also starts the entity, without a
    // StartEntities() call.
    EXPECT_EQ(Journaled([&] { entityManager->AttachEntity(late); }), "B.Start");
    // no frame callbacks: in neither activity list
    EXPECT_EQ(entityManager->GetUntriggeredEntities().Size(), 1);
    EXPECT_EQ(entityManager->GetTriggeredEntities().Size(), 0);

    // An entity may be attached once; a second attach stops at the assertion.
    EXPECT_DEATH(entityManager->AttachEntity(late), "!entity->IsActive\\(\\)");
}

TEST_F(EntityManagerTest, QueriesByUniqueIdHonourLiveOnly)
{
    Ptr<Entity> live = MakeEntity("L", {});
    Ptr<Entity> sleeping = MakeEntity("S", {}, 0.0f, Entity::SleepingPool);
    entityManager->AttachEntity(live);
    entityManager->AttachEntity(sleeping);

    EXPECT_EQ(entityManager->GetEntityByUniqueId(live->GetUniqueId()), live.get());
    // Unlike the default search by attribute, a miss by unique id returns null without a fatal
    // error.
    EXPECT_EQ(entityManager->GetEntityByUniqueId(sleeping->GetUniqueId()), nullptr);
    EXPECT_EQ(entityManager->GetEntityByUniqueId(sleeping->GetUniqueId(), false), sleeping.get());
    EXPECT_TRUE(entityManager->ExistsEntityByUniqueId(live->GetUniqueId()));
    EXPECT_FALSE(entityManager->ExistsEntityByUniqueId(sleeping->GetUniqueId()));
    EXPECT_TRUE(entityManager->ExistsEntityByUniqueId(sleeping->GetUniqueId(), false));
    // No entity in this test has this id, so the lookup fails even with sleeping entities
    // included.
    EXPECT_FALSE(entityManager->ExistsEntityByUniqueId(0xfffffff0u, false));
    EXPECT_EQ(entityManager->GetEntityByUniqueId(0xfffffff0u, false), nullptr);
}

/// requests made on one target from inside a frame hook, and the outcome once the jobs ran
struct JobCase
{
    // Also used as the name of the test instance, so it has to be unique and free of spaces.
    const char* name;
    std::vector<char> requests; // R remove, D delete, L to live, S to sleeping
    int startPool;
    bool attached;              // still attached after the frame
    int pool;                   // pool after the frame (when attached)
};

class EntityManagerJobTest : public EntityManagerFixture, public testing::WithParamInterface<JobCase>
{
};

TEST_P(EntityManagerJobTest, TheHighestKindOfQueuedRequestWins)
{
    const JobCase& c = GetParam();
    Ptr<Entity> target = MakeEntity("T", {MakeProbe('T', {})}, 0.0f, c.startPool);
    Ptr<Probe> driver = MakeProbe('D', FrameHooks());
    // The requests are made inside the driver's BeginFrame hook, while the manager is walking its
    // entities; that is what forces them to wait.
    driver->action = [&] {
        for (char r : c.requests)
        {
            switch (r)
            {
                case 'R': entityManager->RemoveEntity(target); break;
                case 'D': entityManager->DeleteEntity(target); break;
                case 'L': entityManager->ConvertToLive(target); break;
                case 'S': entityManager->ConvertToSleeping(target); break;
            }
        }
        // Still inside the hook, the target must have a job pending, whichever requests were made
        // and in whatever order.
        EXPECT_TRUE(entityManager->HasDelayedJob(target));
    };
    // The driver is attached first, which gives the order "DT" checked at the end.
    entityManager->AttachEntity(MakeEntity("D", {driver}));
    entityManager->AttachEntity(target);
    PrintCapture capture;

    Frame();

    EXPECT_FALSE(entityManager->HasDelayedJob(target));
    EXPECT_EQ(target->IsActive(), c.attached);
    // Passing false includes sleeping entities, so a miss means the target is detached and not
    // merely asleep.
    EXPECT_EQ(entityManager->ExistsEntityByUniqueId(target->GetUniqueId(), false), c.attached);
    if (c.attached)
    {
        // The deletion cases carry a pool of 0 as a filler, so the pool is compared just for a
        // target that stayed.
        EXPECT_EQ(target->GetEntityPool(), c.pool);
    }
    EXPECT_EQ(Names(entityManager->GetEntities()), c.attached ? "DT" : "D");
}

// The cases fix a ranking that does not follow queue order: a conversion to sleeping beats a
// delete, and a delete beats a remove. So D then S sleeps, and S then D sleeps too. A plain remove
// does not detach a live entity but puts it to sleep. In the last case the remove comes while the
// target is still asleep, because the earlier conversion to live is waiting.
INSTANTIATE_TEST_SUITE_P(Precedence, EntityManagerJobTest,
    testing::Values(JobCase{"RemovePutsToSleep", {'R'}, Entity::LivePool, true, Entity::SleepingPool},
                    JobCase{"RemoveThenDeleteDeletes", {'R', 'D'}, Entity::LivePool, false, 0},
                    JobCase{"DeleteThenRemoveDeletes", {'D', 'R'}, Entity::LivePool, false, 0},
                    JobCase{"DeleteThenSleepSleeps", {'D', 'S'}, Entity::LivePool, true, Entity::SleepingPool},
                    JobCase{"SleepThenDeleteSleeps", {'S', 'D'}, Entity::LivePool, true, Entity::SleepingPool},
                    JobCase{"LiveWhileLockedWaits", {'L'}, Entity::SleepingPool, true, Entity::LivePool},
                    JobCase{"LiveBeatsRemove", {'L', 'R'}, Entity::SleepingPool, true, Entity::LivePool}),
    [](const testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

TEST_F(EntityManagerTest, JobsRunInQueueOrderAfterTheHooksOfTheFrame)
{
    Ptr<Probe> a = MakeProbe('A', FrameHooks());
    Ptr<Probe> b = MakeProbe('B', FrameHooks());
    // C listens to no activity hooks, so its gain and loss leave no entry in the journals below.
    Ptr<Probe> c = MakeProbe('C', {CB::BeginFrame, CB::ConvertToSleeping});
    Ptr<Entity> ea = MakeEntity("A", {a});
    Ptr<Entity> eb = MakeEntity("B", {b});
    Ptr<Entity> ec = MakeEntity("C", {c});
    // A deletes B, which comes later in the walk, then removes C
    bool once = true;
    // The action runs in every BeginFrame of A, and the test runs two frames; the flag keeps the
    // second from deleting and removing again.
    a->action = [&] {
        if (once)
        {
            once = false;
            entityManager->DeleteEntity(eb);
            entityManager->RemoveEntity(ec);
        }
    };
    entityManager->AttachEntity(ea);
    entityManager->AttachEntity(eb);
    entityManager->AttachEntity(ec);
    PrintCapture capture;

    // C hears OnRemove at once, inside A's hook, whereas B hears OnDelete when its job runs. Until
    // then B is a normal entity and gets the rest of its frame calls. After the last Render the
    // jobs run in the order they were queued: B's deletion, then C's conversion to sleeping.
    EXPECT_EQ(Journaled([&] { Frame(); }),
              "A.Gain B.Gain "
              "A.Begin C.OnRemove B.Begin C.Begin "
              "A.MoveBefore B.MoveBefore A.MoveAfter B.MoveAfter A.Render B.Render "
              "B.OnDelete B.Deactivate C.ToSleeping");
    // The removed C keeps its place in the registry, now asleep; just B has left.
    EXPECT_EQ(Names(entityManager->GetEntities()), "AC");
    EXPECT_FALSE(entityManager->ExistsEntityByUniqueId(eb->GetUniqueId(), false));
    EXPECT_EQ(ec->GetEntityPool(), Entity::SleepingPool);
    EXPECT_TRUE(capture.Contains("Entity '"));
    EXPECT_TRUE(capture.Contains("' deleted\n"));

    // the sleeping C loses its activity in the next frame
    EXPECT_EQ(Journaled([&] { Frame(); }), "A.Begin A.MoveBefore A.MoveAfter A.Render");
    // The one untriggered entity is C, moved there by the activity update before any hook was
    // walked.
    EXPECT_EQ(entityManager->GetUntriggeredEntities().Size(), 1);
}

TEST_F(EntityManagerTest, CompactionKeepsTheOrderOfTheRemainingEntities)
{
    Ptr<Entity> e[6];
    const char* names[6] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; i++)
    {
        e[i] = MakeEntity(names[i], {MakeProbe(names[i][0], FrameHooks())});
        entityManager->AttachEntity(e[i]);
    }
    PrintCapture capture;
    // The deletions hit the first slot, the last slot and two neighbours in the middle, so the
    // compaction must close gaps of different lengths and at both ends.
    entityManager->DeleteEntity(e[0]);
    entityManager->DeleteEntity(e[2]);
    entityManager->DeleteEntity(e[3]);
    entityManager->DeleteEntity(e[5]);

    Frame();

    // B moves from slot 1 to slot 0 and E from slot 4 to slot 1, keeping their order.
    EXPECT_EQ(Names(entityManager->GetEntities()), "BE");
    // The triggered list must drop the deleted entities in the same frame, or the next walk would
    // reach them.
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "BE");
    for (int i = 0; i < 6; i++)
    {
        bool kept = (1 == i || 4 == i);
        // Lookups by id must follow the moved entities. The array still holds references, so
        // deleted entities can be asked for their ids.
        EXPECT_EQ(entityManager->GetEntityByUniqueId(e[i]->GetUniqueId(), false), kept ? e[i].get() : nullptr) << i;
    }
    // an entity attached after the compaction is found as well
    Ptr<Entity> g = MakeEntity("G", {});
    entityManager->AttachEntity(g);
    // The new entity goes behind the two survivors.
    EXPECT_EQ(Names(entityManager->GetEntities()), "BEG");
    EXPECT_EQ(entityManager->GetEntityByUniqueId(g->GetUniqueId()), g.get());
}

TEST_F(EntityManagerTest, RemovingASleepingEntityIsSkippedWithANote)
{
    Ptr<Entity> e = MakeEntity("Sleeper", {MakeProbe('S', {})}, 0.0f, Entity::SleepingPool);
    entityManager->AttachEntity(e);
    PrintCapture capture;

    // The OnRemove hook runs even though the removal itself is skipped.
    EXPECT_EQ(Journaled([&] { entityManager->RemoveEntity(e); }), "S.OnRemove");
    // A full frame gives any queued job its chance to run; the entity must come out of it attached
    // and still asleep.
    Frame();

    EXPECT_EQ(capture.Text(), "trying to remove entity which is alredy sleeping: Sleeper Test Sleeper_id [skipped]");
    EXPECT_TRUE(e->IsActive());
    EXPECT_EQ(e->GetEntityPool(), Entity::SleepingPool);
}

TEST_F(EntityManagerTest, DeletePrintsTheGuidAndTheDump)
{
    Ptr<Entity> e = MakeEntity("Crate", {});
    entityManager->AttachEntity(e);
    // The guid is read before the deletion so both messages can be compared with it in full.
    nString guid = e->GetAttr(Attr::AttrId("Guid")).ValueAsString();
    // An attribute the entity lacks, here Level, is listed with a marker instead of being left
    // out.
    const std::string dump = "\tCategory:Test\n\tName:Crate\n\tId:Crate_id\n\t_ID:uid_Crate\n\tLevel:<NotFound>\n";
    EXPECT_EQ(entityManager->DumpEntity(e).Get(), dump);
    PrintCapture capture;

    entityManager->DeleteEntity(e);
    // The dump is printed when the deletion is queued, while the entity is still attached. The
    // second message follows when the job has run.
    EXPECT_EQ(capture.Text(), "Entity '" + std::string(guid.Get()) + "' queued to delete\n" + dump);
    capture.Clear();
    Frame();
    EXPECT_EQ(capture.Text(), "Entity '" + std::string(guid.Get()) + "' deleted\n");
    // The test's own reference keeps the object alive, so it can still be asked for its state.
    EXPECT_FALSE(e->IsActive());
}

TEST_F(EntityManagerTest, RemoveAllDetachesEveryEntityAndEmptiesTheScheduler)
{
    // The last argument ties the probe to the live pool, so it drops out when A goes to sleep.
    Ptr<Probe> live = MakeProbe('H', {CB::BeginFrame, CB::Heartbeat}, Entity::LivePool);
    Ptr<Entity> a = MakeEntity("A", {live});
    Ptr<Entity> b = MakeEntity("B", {MakeProbe('B', {CB::Heartbeat, CB::Render})});
    entityManager->AttachEntity(a);
    entityManager->AttachEntity(b);
    EXPECT_EQ(entityManager->GetHeartbeatScheduler().GetElements().Size(), 2);
    // asleep, A's heartbeat list is empty, but A is still scheduled
    entityManager->ConvertToSleeping(a);
    // The removal stays queued, so RemoveAllEntities() also has to cope with a pending job.
    entityManager->RemoveEntity(b);

    // Just B reports a Deactivate: A is asleep by now, and its probe belongs to the live pool.
    EXPECT_EQ(Journaled([&] { entityManager->RemoveAllEntities(); }), "B.Deactivate");
    EXPECT_FALSE(entityManager->HasActiveEntities());
    EXPECT_EQ(entityManager->GetHeartbeatScheduler().GetElements().Size(), 0);
    // The sum is zero just when both activity lists are empty.
    EXPECT_EQ(entityManager->GetTriggeredEntities().Size() + entityManager->GetUntriggeredEntities().Size(), 0);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    // A count of 1 is the test's own pointer. A counted reference left behind in the registry, the
    // scheduler or the job queue would make it 2.
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(b->GetRefCount(), 1);
}

//------------------------------------------------------------------------------
//  Activity
//------------------------------------------------------------------------------
class EntityManagerActivityTest : public EntityManagerFixture
{
protected:
    /// an entity with a camera property at x that takes the camera focus
    Ptr<Entity> AttachCamera(float x)
    {
        // The camera entity has no frame callbacks, so it stays out of both activity lists and out
        // of the names that tests compare.
        Ptr<Entity> camera = MakeEntity("Cam", {EntityWorld::ViewlessCamera::Create()}, x);
        entityManager->AttachEntity(camera);
        focusManager->SetCameraFocusEntity(camera);
        return camera;
    }
};

TEST_F(EntityManagerActivityTest, WithoutCameraFocusEveryLiveEntityIsTriggered)
{
    // The distance of 5000 shows that without a camera focus the position plays no part; the pool
    // alone decides.
    Ptr<Entity> live = MakeEntity("L", {MakeProbe('L', FrameHooks())}, 5000.0f);
    Ptr<Entity> sleeping = MakeEntity("S", {MakeProbe('S', FrameHooks())}, 0.0f, Entity::SleepingPool);
    entityManager->AttachEntity(live);
    entityManager->AttachEntity(sleeping);

    EXPECT_EQ(Journaled([&] { Frame(); }), "L.Gain L.Begin L.MoveBefore L.MoveAfter L.Render");
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "L");
    EXPECT_EQ(Names(entityManager->GetUntriggeredEntities()), "S");
    EXPECT_TRUE(live->IsTriggered());

    entityManager->ConvertToSleeping(live);
    entityManager->ConvertToLive(sleeping);
    // Both conversions were made between frames. The next activity update reports the loss before
    // the gain, and the hooks then run for the new list.
    EXPECT_EQ(Journaled([&] { Frame(); }), "L.Lose S.Gain S.Begin S.MoveBefore S.MoveAfter S.Render");
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "S");
}

// One point near the edge of the activity range: the distance from the camera, the entity's own
// trigger radius and whether the two together trigger it.
struct EdgeCase
{
    float distance;
    float triggerRadius;
    bool triggered;
};

class EntityManagerEdgeTest : public EntityManagerActivityTest, public testing::WithParamInterface<EdgeCase>
{
};

TEST_P(EntityManagerEdgeTest, TriggeredStrictlyInsideDistancePlusTriggerRadius)
{
    const EdgeCase& c = GetParam();
    // The camera stands away from the origin so that a distance measured from the wrong point
    // shows. With 99.9 the entity is at 136.9: inside the range seen from the camera, outside it
    // seen from the origin.
    const float cameraX = 37.0f;
    AttachCamera(cameraX);
    Ptr<Entity> e = MakeEntity("E", {MakeProbe('E', FrameHooks())}, cameraX + c.distance);
    entityManager->AttachEntity(e);
    // The radius is set after attaching; the activity update of the next frame must take it up.
    e->SetTriggerRadius(c.triggerRadius);

    Frame();
    EXPECT_EQ(e->IsTriggered(), c.triggered);
    // moving back to the same spot from the other side of the edge flips it the same way
    MoveTo(e, cameraX + (c.triggered ? 1000.0f : 0.0f));
    Frame();
    // A triggered entity was moved 1000 away and an untriggered one onto the camera, so the state
    // has to flip in both cases.
    EXPECT_EQ(e->IsTriggered(), !c.triggered);
    // The offset now has the opposite sign: for a distance of 100 the entity goes to 37 - 100 =
    // -63 instead of 137, and the result must be the same.
    MoveTo(e, cameraX - c.distance);
    Frame();
    EXPECT_EQ(e->IsTriggered(), c.triggered);
}

INSTANTIATE_TEST_SUITE_P(RadiusEdge, EntityManagerEdgeTest,
    testing::Values(EdgeCase{100.0f, 0.0f, false}, EdgeCase{99.9f, 0.0f, true}, EdgeCase{104.9f, 5.0f, true},
                    EdgeCase{105.0f, 5.0f, false}, EdgeCase{0.0f, 0.0f, true}));

TEST_F(EntityManagerActivityTest, FocusEntitiesAreTriggeredAtAnyDistance)
{
    Ptr<Entity> camera = MakeEntity("Cam", {EntityWorld::ViewlessCamera::Create(), MakeProbe('C', FrameHooks())});
    // The player and the far entity stand at the same spot, so the input focus is the one thing
    // that can trigger the player and not the other.
    Ptr<Entity> player = MakeEntity("P", {Properties::InputProperty::Create(), MakeProbe('P', FrameHooks())}, 500.0f);
    Ptr<Entity> far = MakeEntity("F", {MakeProbe('F', FrameHooks())}, 500.0f);
    entityManager->AttachEntity(camera);
    entityManager->AttachEntity(player);
    entityManager->AttachEntity(far);
    focusManager->SetCameraFocusEntity(camera);
    focusManager->SetInputFocusEntity(player);

    Frame();
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "CamP");

    // with the center frozen, the camera itself is still triggered when it moves away
    entityManager->FreezeActivityCenter();
    MoveTo(camera, 5000.0f);
    MoveTo(far, 50.0f);
    Frame();
    // The center stays where the camera was, at 0, so the entity at 50 is in range though the
    // camera is now at 5000. The camera and the player are triggered as focus entities.
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "CamPF");
    entityManager->UnfreezeActivityCenter();
    // Once unfrozen, the center is at the camera again, 4950 from F, which loses its activity. The
    // player, 4500 away, stays triggered through the input focus.
    EXPECT_EQ(Journaled([&] { Frame(); }),
              "F.Lose C.Begin P.Begin C.MoveBefore P.MoveBefore C.MoveAfter P.MoveAfter C.Render P.Render");
}

TEST_F(EntityManagerActivityTest, ACameraJumpSwapsTheTriggeredEntitiesKeepingTheirOrder)
{
    Ptr<Entity> camera = AttachCamera(0.0f);
    // near spot 0: a, c, e; near spot 990: B, D
    const char* names[5] = {"a", "B", "c", "D", "e"};
    for (int i = 0; i < 5; i++)
    {
        // Upper-case letters sort before 'a' in ASCII, so B and D go to 1000 and the lower-case
        // names to 10. The two groups alternate in attach order, which makes a change of order
        // visible.
        bool upper = names[i][0] < 'a';
        entityManager->AttachEntity(MakeEntity(names[i], {MakeProbe(names[i][0], FrameHooks())}, upper ? 1000.0f : 10.0f));
    }
    // At 50 the two places cannot be in range together: from 0 they are 10 and 1000 away, from 990
    // they are 980 and 10 away.
    entityManager->SetActivityDistance(50.0f);
    Frame();
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "ace");
    EXPECT_EQ(Names(entityManager->GetUntriggeredEntities()), "BD");

    MoveTo(camera, 990.0f);
    // The losses are reported before the gains, in list order. Then one hook is called for the
    // whole triggered list before the next hook begins.
    EXPECT_EQ(Journaled([&] { Frame(); }), "a.Lose c.Lose e.Lose B.Gain D.Gain "
                                           "B.Begin D.Begin B.MoveBefore D.MoveBefore B.MoveAfter D.MoveAfter B.Render D.Render");
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "BD");
    EXPECT_EQ(Names(entityManager->GetUntriggeredEntities()), "ace");

    MoveTo(camera, 0.0f);
    Frame();
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "ace");
    EXPECT_EQ(Names(entityManager->GetUntriggeredEntities()), "BD");
}

TEST_F(EntityManagerActivityTest, StayersKeepTheirOrderAheadOfGainersEvenOneThatLostAndRegained)
{
    AttachCamera(0.0f);
    const char* names[5] = {"a", "b", "c", "d", "e"};
    const float places[5] = {10.0f, 1000.0f, 20.0f, 1000.0f, 30.0f};
    Ptr<Probe> probes[5];
    Ptr<Entity> e[5];
    for (int i = 0; i < 5; i++)
    {
        // The probes get upper-case tags, so journal entries and entity names can be told apart
        // below.
        probes[i] = MakeProbe((char)(names[i][0] - 'a' + 'A'), FrameHooks());
        e[i] = MakeEntity(names[i], {probes[i]}, places[i]);
        entityManager->AttachEntity(e[i]);
    }
    entityManager->SetActivityDistance(50.0f);
    Frame();
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "ace");

    // a and c leave, c comes back at once from its own hook, d arrives, e stays
    MoveTo(e[0], 1000.0f);
    MoveTo(e[2], 1000.0f);
    MoveTo(e[3], 5.0f);
    // The action normally runs in BeginFrame; here it runs in the LoseActivity hook, in the middle
    // of the activity update.
    probes[2]->actionHook = CB::LoseActivity;
    probes[2]->action = [&] { MoveTo(e[2], 0.0f); };
    // The order fits losers joining the end of the untriggered list before it is searched for
    // gainers. That list is b d, then b d a c once a and c have left. The search passes b and a,
    // which are far away, and takes d and then c, so both line up behind e, which stayed.
    EXPECT_EQ(Journaled([&] { Frame(); }), "A.Lose C.Lose D.Gain C.Gain E.Begin D.Begin C.Begin "
                                           "E.MoveBefore D.MoveBefore C.MoveBefore E.MoveAfter D.MoveAfter C.MoveAfter "
                                           "E.Render D.Render C.Render");
    EXPECT_EQ(Names(entityManager->GetTriggeredEntities()), "edc");
    EXPECT_EQ(Names(entityManager->GetUntriggeredEntities()), "ba");
}

TEST_F(EntityManagerActivityTest, DebugRenderingReachesLiveEntitiesOnly)
{
    entityManager->AttachEntity(MakeEntity("L", {MakeProbe('L', {CB::RenderDebug})}));
    entityManager->AttachEntity(MakeEntity("S", {MakeProbe('S', {CB::RenderDebug})}, 0.0f, Entity::SleepingPool));
    // No frame has run, so L is reached without having been triggered first; being live is enough.
    EXPECT_EQ(Journaled([&] { entityManager->OnRenderDebug(); }), "L.RenderDebug");
}

//------------------------------------------------------------------------------
//  Frame walks that change callback lists and pools
//------------------------------------------------------------------------------
/// a registration made from a BeginFrame hook during the second frame, and the Begin and MoveBefore calls of two frames
struct WalkCase
{
    const char* name;
    char actor;         // the probe whose BeginFrame registers
    char registered;    // X on entity C, Z on entity A
    CB list;
    const char* frame2; // BeginFrame and MoveBefore calls of the second and third frame
    const char* frame3;
};

class EntityManagerWalkTest : public EntityManagerFixture, public testing::WithParamInterface<WalkCase>
{
};

/// the journal without the MoveAfter and Render entries
std::string
BeginAndMoveBefore(const std::string& journal)
{
    // The cut relies on A being walked first in each hook. The space before the entry goes too, so
    // the result ends without one; if the entry is not there, the whole journal is returned.
    return journal.substr(0, journal.find(" A.MoveAfter"));
}

TEST_P(EntityManagerWalkTest, ACallbackRegisteredDuringAWalkIsCalledWhereAnEntityWalkWouldCallIt)
{
    const WalkCase& c = GetParam();
    // A holds a, y and z (y on BeginFrame only, z on nothing yet), B holds b, C holds c and x (nothing yet)
    std::map<char, Ptr<Probe>> probes = {{'A', MakeProbe('A', FrameHooks())}, {'Y', MakeProbe('Y', {CB::BeginFrame})},
        {'Z', MakeProbe('Z', {})}, {'B', MakeProbe('B', FrameHooks())}, {'C', MakeProbe('C', FrameHooks())},
        {'X', MakeProbe('X', {})}};
    Ptr<Entity> a = MakeEntity("A", {probes['A'], probes['Y'], probes['Z']});
    Ptr<Entity> b = MakeEntity("B", {probes['B']});
    Ptr<Entity> cc = MakeEntity("C", {probes['C'], probes['X']});
    for (Entity* entity : {a.get(), b.get(), cc.get()})
    {
        entityManager->AttachEntity(entity);
    }
    // This first frame uses up the Gain calls, so the compared journals start with A.Begin.
    Frame();

    Entity* owner = ('X' == c.registered) ? cc.get() : a.get();
    // The action stays set and registers again in the third frame. X must still be called once
    // there, so a repeated registration may not add a second call.
    probes[c.actor]->action = [&] { owner->RegisterPropertyCallback(probes[c.registered], c.list); };
    EXPECT_EQ(BeginAndMoveBefore(Journaled([&] { Frame(); })), c.frame2);
    EXPECT_EQ(BeginAndMoveBefore(Journaled([&] { Frame(); })), c.frame3);
}

// What counts is whether the walk has yet to reach the owner. A registers X on C, which comes
// later, so X is called in the same hook. B registers Z on A, which is already done, so Z waits
// for the third frame. C registers Z for MoveBefore, whose walk has not begun, so Z is called in
// the same frame.
INSTANTIATE_TEST_SUITE_P(Registrations, EntityManagerWalkTest,
    testing::Values(
        // the rest of A's list is called before the later entity's longer list
        WalkCase{"LaterEntityInTheSameHook", 'A', 'X', CB::BeginFrame,
                 "A.Begin Y.Begin B.Begin C.Begin X.Begin A.MoveBefore B.MoveBefore C.MoveBefore",
                 "A.Begin Y.Begin B.Begin C.Begin X.Begin A.MoveBefore B.MoveBefore C.MoveBefore"},
        // an entity's walk calls no more than its list held at the start
        WalkCase{"OwnEntityInTheSameHook", 'A', 'Z', CB::BeginFrame,
                 "A.Begin Y.Begin B.Begin C.Begin A.MoveBefore B.MoveBefore C.MoveBefore",
                 "A.Begin Y.Begin Z.Begin B.Begin C.Begin A.MoveBefore B.MoveBefore C.MoveBefore"},
        WalkCase{"EarlierEntityInTheSameHook", 'B', 'Z', CB::BeginFrame,
                 "A.Begin Y.Begin B.Begin C.Begin A.MoveBefore B.MoveBefore C.MoveBefore",
                 "A.Begin Y.Begin Z.Begin B.Begin C.Begin A.MoveBefore B.MoveBefore C.MoveBefore"},
        WalkCase{"EarlierEntityInALaterHook", 'C', 'Z', CB::MoveBefore,
                 "A.Begin Y.Begin B.Begin C.Begin A.MoveBefore Z.MoveBefore B.MoveBefore C.MoveBefore",
                 "A.Begin Y.Begin B.Begin C.Begin A.MoveBefore Z.MoveBefore B.MoveBefore C.MoveBefore"}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(EntityManagerTest, ATriggeredEntityPutToSleepBehindTheManagerStopsTheFrameAtIt)
{
    Ptr<Probe> a = MakeProbe('A', FrameHooks());
    Ptr<Probe> c = MakeProbe('C', FrameHooks());
    Ptr<Entity> b = MakeEntity("B", {MakeProbe('B', FrameHooks())});
    entityManager->AttachEntity(MakeEntity("A", {a}));
    entityManager->AttachEntity(b);
    entityManager->AttachEntity(MakeEntity("C", {c}));
    // One undisturbed frame puts the three entities in the triggered list first.
    Frame();
    // during the walk that reaches B next, and before the walk of the next hook
    for (Probe* actor : {a.get(), c.get()})
    {
        // Setting the pool directly bypasses the manager, whose own conversion would wait until
        // the hooks are over. B therefore stays in the triggered list while asleep, and the next
        // call on it hits the assertion.
        actor->action = [&] { b->SetEntityPool(Entity::SleepingPool); };
        // The frame runs in a child process, so in the test's own process B stays live and the
        // second actor starts from the same state.
        EXPECT_DEATH(Frame(), "LivePool == this->entityPool");
        // Without this, A would put B to sleep before C's turn, and the second case would repeat
        // the first.
        actor->action = nullptr;
    }
}

//------------------------------------------------------------------------------
//  Heartbeats
//------------------------------------------------------------------------------
TEST_F(EntityManagerTest, HeartbeatsAreSpreadOverTwoSeconds)
{
    const char tags[4] = {'A', 'B', 'C', 'D'};
    for (char tag : tags)
    {
        char name[2] = {tag, 0};
        // a heartbeat without frame callbacks is scheduled too
        entityManager->AttachEntity(MakeEntity(name, {MakeProbe(tag, {CB::Heartbeat})}, 5000.0f));
    }
    Ptr<Entity> sleeping = MakeEntity("S", {MakeProbe('S', {CB::Heartbeat, CB::Render})}, 0.0f, Entity::SleepingPool);
    entityManager->AttachEntity(sleeping);
    // The clock is set before the start because the scheduler's time line begins at the moment the
    // game starts.
    SetTime(10.0);
    gameServer->Start();
    EXPECT_EQ(entityManager->GetHeartbeatScheduler().GetLineStart(), 10.0);

    // five entities over 2 s: one due every 0.4 s, the sleeping one is skipped
    std::string beats;
    // Counting from 10.0, A is due at 10.0, B at 10.4, C at 10.8, D at 11.2 and the sleeper at
    // 11.6; A comes round again at 12.0 and B at 12.4. A beat comes once its time has passed, so
    // 10.4 yields nothing and 10.41 yields B.
    for (double t : {10.1, 10.4, 10.41, 10.9, 11.3, 11.7, 12.1, 12.4, 12.41})
    {
        SetTime(t);
        beats += Journaled([&] { Frame(); }) + "|";
    }
    // A bar closes each frame, so two in a row mark a frame without a beat. The one for 11.7 is
    // the sleeper's turn: it keeps its slot, and no other entity moves up into it.
    EXPECT_EQ(beats, "A.Heartbeat||B.Heartbeat|C.Heartbeat|D.Heartbeat||A.Heartbeat||B.Heartbeat|");
}

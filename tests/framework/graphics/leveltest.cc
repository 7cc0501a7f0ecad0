//------------------------------------------------------------------------------
//  tests/framework/graphics/leveltest.cc
//
//  The graphics level on the recording device: delayed removals in game
//  time, camera swaps, the links of a frame and the order of its calls.
//------------------------------------------------------------------------------
#include "foundation/calllog.h"
#include "graphicsfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Each test gets a fresh level, because the test framework builds a new fixture object for every
// test and calls SetUp on it. The tests share the one node "unit", a box from 0 to 1 on all axes,
// so an entity's position is also the lower corner of its box.
class GraphicsLevelTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        this->NewLevel(3, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(2000.0f, 2000.0f, 2000.0f)));
        this->Node("unit", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    }

    // Returns a counted pointer that the test holds on to, so the entity can still be questioned
    // after the level has dropped it. The reference count check in the removal test relies on this
    // being the only one left.
    Ptr<Graphics::Entity> Attached(const vector3& position)
    {
        Ptr<Graphics::Entity> entity = this->NewEntity("unit", position);
        this->level->AttachEntity(entity);
        return entity;
    }
};

/// the call log entries with one of the prefixes
std::vector<std::string>
Journal(const std::vector<std::string>& prefixes)
{
    std::vector<std::string> entries;
    const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
    for (int i = 0; i < calls.Size(); i++)
    {
        const std::string call = calls[i].Get();
        for (const std::string& prefix : prefixes)
        {
            // compare clips the range to the length of the call, so a call shorter than the prefix
            // simply comes out unequal.
            if (0 == call.compare(0, prefix.size(), prefix))
            {
                entries.push_back(call);
                // A call that matches two prefixes is entered once only; without the break it
                // would appear once for each.
                break;
            }
        }
    }
    return entries;
}
} // namespace

// EndRender takes out what has fallen due, so each step moves game time and then ends a render by
// hand. Counted from the requests, the checks fall at 1.9, 2.0, 2.05 and 3.05 seconds, against
// delays of 2.0 and 2.5.
TEST_F(GraphicsLevelTest, DelayedRemovalsFallDueStrictlyAfterTheirDelayInGameTime)
{
    Ptr<Graphics::Entity> atOnce = this->Attached(vector3(0.0f, 0.0f, -10.0f));
    // A delay of zero removes the entity within the call; no EndRender comes between this line and
    // the checks.
    this->level->RemoveEntityDelayed(atOnce, 0.0);
    EXPECT_FALSE(atOnce->IsActive());
    EXPECT_EQ(atOnce->GetCell(), nullptr);

    Ptr<Graphics::Entity> later = this->Attached(vector3(0.0f, 0.0f, -10.0f));
    // These share one delay and so fall due in the same EndRender, which shows that taking out one
    // record does not make the loop pass over the next.
    std::vector<Ptr<Graphics::Entity>> together = { this->Attached(vector3(5.0f, 0.0f, -10.0f)),
                                                    this->Attached(vector3(10.0f, 0.0f, -10.0f)),
                                                    this->Attached(vector3(15.0f, 0.0f, -10.0f)) };
    // The clock moves between attaching and requesting. If the delay counted from the attachment,
    // 2.9 seconds would have gone by at the first check and the entity would already be inactive.
    this->AdvanceGameTime(1.0);
    this->level->RemoveEntityDelayed(later, 2.0);
    // queued twice: the second record finds it inactive and only drops its reference
    this->level->RemoveEntityDelayed(later, 2.0);
    for (const Ptr<Graphics::Entity>& entity : together)
    {
        this->level->RemoveEntityDelayed(entity, 2.5);
    }
    // an inactive entity is not queued
    this->level->RemoveEntityDelayed(atOnce, 1.0);
    // Two records for the entity queued twice plus three for the group; the inactive one added
    // none.
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 5);

    this->AdvanceGameTime(1.9);
    this->level->EndRender();
    EXPECT_TRUE(later->IsActive());
    this->AdvanceGameTime(0.1);
    // exactly request time + delay: not yet
    this->level->EndRender();
    EXPECT_TRUE(later->IsActive());
    this->AdvanceGameTime(0.05);
    this->level->EndRender();
    EXPECT_FALSE(later->IsActive());
    EXPECT_EQ(later->GetCell(), nullptr);
    // At 2.05 seconds both records of the first entity are gone, while the three with a delay of
    // 2.5 still wait.
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 3);
    // Only the test's own pointer is left, so the level and both records have let go of theirs.
    EXPECT_EQ(later->GetRefCount(), 1);

    this->AdvanceGameTime(1.0);
    this->level->EndRender();
    for (const Ptr<Graphics::Entity>& entity : together)
    {
        EXPECT_FALSE(entity->IsActive());
    }
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 0);
}

TEST_F(GraphicsLevelTest, SetCameraSwapsTheActiveCamera)
{
    Graphics::CameraEntity* first = this->level->GetCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(first->GetCell(), nullptr);
    Ptr<Graphics::CameraEntity> second = Graphics::CameraEntity::Create();
    this->level->SetCamera(second);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->GetCell(), nullptr);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(this->level->GetCamera(), second.get());
    // The server has to follow the swap too, or it would go on rendering through a camera that is
    // inactive and in no cell.
    EXPECT_EQ(this->server->GetCamera(), second.get());
}

// Four entities cover the cases: in view, past the limit, behind the camera (which looks down -z)
// and in view but invisible. The first two straddle the far distance, as 999 units still links and
// 1000.5 does not.
TEST_F(GraphicsLevelTest, TheCameraLinksWhatItSeesWithinTheClassFarDistance)
{
    Ptr<Graphics::Entity> seen = this->Attached(vector3(0.0f, 0.0f, -999.0f));
    Ptr<Graphics::Entity> tooFar = this->Attached(vector3(0.0f, 0.0f, -1000.5f));
    Ptr<Graphics::Entity> behind = this->Attached(vector3(0.0f, 0.0f, 50.0f));
    Ptr<Graphics::Entity> hidden = this->Attached(vector3(0.0f, 0.0f, -20.0f));
    hidden->SetVisible(false);
    // Read before the frame starts, because the entity's render context is stamped with the number
    // the server held at this point.
    const int frameBefore = this->server->GetFrameId();
    ASSERT_TRUE(this->server->BeginRender());
    Graphics::CameraEntity* camera = this->level->GetCamera();
    // The links exist as soon as BeginRender returns, before Render. This is an ASSERT because the
    // next lines read the link at index 0.
    ASSERT_EQ(camera->GetNumLinks(Graphics::Entity::CameraLink), 1);
    EXPECT_EQ(camera->GetLinkAt(Graphics::Entity::CameraLink, 0), seen.get());
    // Links run both ways: the entity also lists the camera that sees it.
    EXPECT_EQ(seen->GetLinkAt(Graphics::Entity::CameraLink, 0), camera);
    this->server->Render();
    this->server->EndRender();
    EXPECT_EQ((int)seen->GetRenderContext().GetFrameId(), frameBefore);
    EXPECT_EQ(this->server->GetFrameId(), this->engine->Gfx()->GetFrameId());
}

TEST_F(GraphicsLevelTest, AFrameRunsInItsOrder)
{
    Ptr<Graphics::Entity> seen = this->Attached(vector3(0.0f, 0.0f, -10.0f));
    // Switched on only after the entity is attached, so that the journal holds the calls of the
    // frame alone.
    Foundation::CallLog::SetEnabled(true);
    this->engine->Recording().GetLog().Clear();
    const int treeFrames = this->treeServer->GetFrameCount();
    ASSERT_TRUE(this->server->BeginRender());
    this->server->Render();
    this->server->EndRender();
    EXPECT_EQ(Journal({ "Graphics::" }),
              (std::vector<std::string>{ "Graphics::Server::BeginRender", "Graphics::Server::Render",
                                         "Graphics::Server::EndRender" }));
    // the level's render brackets one tree frame
    EXPECT_EQ(this->treeServer->GetFrameCount(), treeFrames + 1);
    // The switch is static and outlives this fixture, so it is turned off again before another
    // test runs.
    Foundation::CallLog::SetEnabled(false);
    std::string why;
    // The pattern with the star accepts any arguments, since only the order of the device calls
    // matters here. On a mismatch the reason lands in the string and is printed with the whole
    // log.
    EXPECT_TRUE(this->engine->Recording().GetLog().Matches({ "BeginScene()", "Clear(*", "EndScene()", "Present()" }, &why))
        << why << this->engine->Recording().GetLog().ToString();
}

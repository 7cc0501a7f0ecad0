//------------------------------------------------------------------------------
//  tests/towergame/spectatetest.cc
//
//  The spectate state over the test level: the free camera it creates and
//  deletes, one move per held key group, the orbit of every frame, Escape,
//  and the way back to the result screen when the host goes down.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "foundation/calllog.h"
#include "foundation/net/nettestutil.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "managers/entitymanager.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "playstatefixture.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace
{
using SpectateTest = PlayStateTest;
using Strings = std::vector<std::string>;

/// the live entities of the category "FreeCamera"
std::vector<Game::Entity*>
FreeCameras()
{
    std::vector<Game::Entity*> cameras;
    const Util::Array<Ptr<Game::Entity>>& entities = Managers::EntityManager::Instance()->GetEntities();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        if (entities[i].isvalid() && (entities[i]->GetCategory() == "FreeCamera"))
        {
            // Raw pointers hold no reference, so a result is good only until its entity is
            // deleted; the tests ask again instead of keeping one.
            cameras.push_back(entities[i].get());
        }
    }
    return cameras;
}

// One frame of input: the keys held down, and the moves expected in the call log in this order,
// without the orbit that precedes them.
struct MoveCase
{
    std::vector<Input2::Key::Code> held;
    Strings moves;
};
} // namespace

TEST_F(SpectateTest, EnteringCreatesTheFreeCameraAndLeavingDeletesIt)
{
    this->Enter("GameState_Spectate");
    const Strings open = OpenResources();
    EXPECT_EQ(std::find(open.begin(), open.end(), TowerHud::GetGuiResourceName("tower_ui").Get()), open.end());
    EXPECT_EQ(nGfxServer2::Instance()->GetCursorVisibility(), nGfxServer2::None);
    EXPECT_EQ(DepthOfField(), (std::vector<float>{ 50.0f, 700.0f, 10.0f, 3.0f }));
    // An assertion, since the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(FreeCameras().size(), 1u);
    EXPECT_TRUE(FreeCameras()[0]->GetTransform().GetPosition().IsEqual(vector3(0.0f, 15.0f, 0.0f), 0.0f));

    Press(Input2::Key::Escape);
    // The frame only names the next state. The test then enters TestLevel itself, so the camera's
    // deletion is checked without going through the result screen.
    EXPECT_EQ(this->StateFrame(), "GameState_GameOver");
    this->Enter("TestLevel");
    // the deletion completes with the next world frame
    this->StateFrame();
    EXPECT_TRUE(FreeCameras().empty());
    EXPECT_EQ(nGfxServer2::Instance()->GetCursorVisibility(), nGfxServer2::Custom);
    // every visit has one camera
    this->Enter("GameState_Spectate");
    // Two here would mean that the first camera outlived its visit, none that a second visit fails
    // to create one.
    EXPECT_EQ(FreeCameras().size(), 1u);
}

TEST_F(SpectateTest, EachHeldKeyGroupMovesOnceAndTheOrbitGoesEveryFrame)
{
    using K = Input2::Key;
    // W and Up share a group and give one move, while opposite directions do not cancel: the last
    // case holds D and Left and expects both. Left's move (1 0 0) comes before D's (-1 0 0)
    // although D is held first, so the order does not follow the keys.
    const std::vector<MoveCase> cases = {
        { {}, {} },
        { { K::W_Key, K::Up }, { "Probe.MoveDirection 0 0 1 3" } },
        { { K::W_Key, K::A_Key }, { "Probe.MoveDirection 0 0 1 3", "Probe.MoveDirection 1 0 0 3" } },
        { { K::Down, K::Right }, { "Probe.MoveDirection 0 0 -1 3", "Probe.MoveDirection -1 0 0 3" } },
        { { K::S_Key, K::D_Key, K::Left },
          { "Probe.MoveDirection 0 0 -1 3", "Probe.MoveDirection 1 0 0 3", "Probe.MoveDirection -1 0 0 3" } },
    };
    this->Enter("GameState_Spectate");
    for (const MoveCase& c : cases)
    {
        // Keys of the case before would otherwise stay down: W from the third case would add a
        // forward move to Down and Right.
        Input2::InputServer::Instance()->Reset();
        for (Input2::Key::Code key : c.held)
        {
            Hold(key);
        }
        Foundation::CallLog::Clear();
        EXPECT_EQ(this->StateFrame(), "GameState_Spectate");
        // The orbit is logged before the moves, with zero angles while the mouse rests; with no
        // key held it is the whole journal.
        Strings expected{ "Probe.CameraOrbit 0 0" };
        expected.insert(expected.end(), c.moves.begin(), c.moves.end());
        EXPECT_EQ(Journal({ "Probe." }), expected) << c.held.size() << " keys";
    }

    // a tenth of the mouse movement turns the camera
    Input2::InputServer::Instance()->Reset();
    Input2::InputEvent motion;
    motion.SetType(Input2::InputEvent::MouseMotion);
    motion.SetAbsMousePos(vector2(20.0f, -5.0f));
    Input2::InputServer::Instance()->PutEvent(motion);
    Foundation::CallLog::Clear();
    this->StateFrame();
    EXPECT_EQ(Journal({ "Probe." }), Strings{ "Probe.CameraOrbit 2 -0.5" });
}

TEST_F(SpectateTest, LeavingForExitLeavesTheMatchAndClosesThePunkOutput)
{
    this->Enter("GameState_Spectate");
    const Strings before = OpenResources();
    // The window has to be open before leaving, or its absence afterwards would prove nothing.
    ASSERT_NE(std::find(before.begin(), before.end(), TowerHud::GetGuiResourceName("punkoutput").Get()), before.end());
    // The handler is called directly with the name of the next state, so the checks below see the
    // effect of this call alone.
    this->app->GetCurrentStateHandler()->OnStateLeave("Exit");
    const Strings open = OpenResources();
    EXPECT_EQ(std::find(open.begin(), open.end(), TowerHud::GetGuiResourceName("punkoutput").Get()), open.end());
    const int leaving = NetMessage::ClientDisconnected().header.type;
    EXPECT_EQ(this->Received(), std::vector<int>{ leaving });
    EXPECT_TRUE(this->host->WaitClosed());
    EXPECT_EQ(this->client->GetOwnTeamIndex(), -1);
}

TEST_F(SpectateTest, ALostConnectionLeadsBackToTheResultScreen)
{
    this->Enter("GameState_Spectate");
    // A frame with the host still up must not lead to the result screen; this ties the later
    // change to the closed connection.
    EXPECT_NE(this->StateFrame(), "GameState_GameOver");
    this->host->Close();
    std::string next;
    // The client notices the closed host after an unknown delay, so frames run until the state
    // changes or 20 seconds pass. The last name returned stays in next for the check below.
    NetTest::WaitUntil([&]() {
        next = this->StateFrame();
        return next == "GameState_GameOver";
    }, std::chrono::seconds(20));
    EXPECT_EQ(next, "GameState_GameOver");
    EXPECT_TRUE(this->client->IsConnectionLost());
}

//------------------------------------------------------------------------------
//  tests/framework/properties/statepropertytest.cc
//
//  The state property of an entity whose states come from flagged scene
//  nodes: switches, transitions and their timing, the trigger radius, the
//  base transform, saving, the sleeping pool and the state sound.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "audio/audioentity.h"
#include "audio3/nsound3.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "properties/stateproperty.h"

#include <gtest/gtest.h>

#include <string>

namespace PropsTest
{
/// sends a configuration of state nodes when loaded and journals what the state property announces
class StateFollower : public Game::Property
{
    // Pairs with the FrameworkImplementClass after the class, which must name this class and its
    // base.
    FrameworkDeclareClass(StateFollower);

public:
    Util::Array<nRef<nSceneNode>> nodes;
    std::string journal;

    // Active in both pools, so the sleeping test can tell a message that was not sent from one not
    // delivered to a sleeping property.
    int GetActiveEntityPools() const override
    {
        return Game::Entity::LivePool | Game::Entity::SleepingPool;
    }
    void SetupAcceptedMessages() override
    {
        this->AcceptMessage(Message::InternalSwitchActiveState::Id);
        this->AcceptMessage(Message::SetTransform::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void OnLoad() override
    {
        Ptr<Message::ConfigureStates> msg = Message::ConfigureStates::Create();
        msg->SetStateNodes(this->nodes);
        // Sent while loading, so the state property on the same entity has its states before Make
        // goes on to OnStart.
        this->GetEntity()->GetDispatcher()->HandleMessage(msg);
    }
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Message::InternalSwitchActiveState::Id))
        {
            this->journal += "state:" + std::string(static_cast<Message::InternalSwitchActiveState*>(msg)->GetStateName().Get()) + " ";
        }
        else
        {
            // Whatever is not a state switch is cast to SetTransform unchecked, so accepting a
            // further message needs a branch of its own. Only the whole part of x is journaled:
            // (5, 0, 0) gives "transform:5 ", and a change in y or z would not show.
            const vector3 p = static_cast<Message::SetTransform*>(msg)->GetTransform().GetPosition();
            this->journal += "transform:" + std::to_string((int)p.x) + " ";
        }
    }
    // Reading also empties the journal, so the next Take shows only what was announced in between;
    // tests call it once to discard the messages of loading.
    std::string Take()
    {
        std::string j = this->journal;
        this->journal.clear();
        return j;
    }
};
FrameworkImplementClass(PropsTest::StateFollower, Game::Property);
} // namespace PropsTest

namespace
{
using Properties::StateProperty;
using PropsTest::StateFollower;

// The four states form a cycle: closed goes through opening to open, and open goes through slam
// back to closed. Tests ask the state property for its own view and compare it with what the
// follower journaled.
class StatePropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->SetTime(0.0);
        this->Node("door");
        nTransformNode* closed = this->Node("door/closed");
        // An entry reads transition state, then target, so this one reaches open by way of
        // opening. The parser has to accept the blanks and the closing semicolon as well as the
        // bare "slam>closed" below.
        closed->SetStringAttr("olTransitions", "opening > open;");
        closed->SetStringAttr("olSound", "hum");
        nTransformNode* opening = this->Node("door/opening");
        // Two seconds of game time, which the timing tests step up to and past.
        opening->SetFloatAttr("olTransitionTime", 2.0f);
        opening->SetStringAttr("olSound", "creak");
        this->Node("door/open")->SetStringAttr("olTransitions", "slam>closed");
        this->Node("door/slam");
    }
    /// an entity at x = 5 in a state, with a state property after a follower configured with nodes of "door"
    void Make(const char* state, std::initializer_list<const char*> nodeNames = { "closed", "opening", "open", "slam" })
    {
        this->follower = StateFollower::Create();
        for (const char* name : nodeNames)
        {
            this->follower->nodes.Append(nRef<nSceneNode>(static_cast<nSceneNode*>(
                this->kernel->Lookup((std::string("/res/gfx/test/door/") + name).c_str()))));
        }
        this->states = StateProperty::Create();
        // StateBaseTransformSet is false, so the stored base transform is not in use yet and
        // loading takes the entity's own, x = 5, and sets the flag.
        this->entity = this->MakeEntity({ this->follower, this->states },
                                        { Attr::Attribute(Attr::AttrId(nString("State")), nString(state)),
                                          Attr::Attribute(Attr::AttrId(nString("StateBaseTransform")), matrix44()),
                                          Attr::Attribute(Attr::AttrId(nString("StateBaseTransformSet")), false),
                                          Attr::Attribute(Attr::AttrId(nString("EntityTriggerRadius")), 3.0f) },
                                        At(vector3(5, 0, 0)));
        this->entity->OnLoad();
        this->entity->OnStart();
    }
    // Sends the request form of the message; the follower does not accept it and journals only the
    // InternalSwitchActiveState that the state property sends in answer.
    void Switch(const char* state)
    {
        Ptr<Message::SwitchActiveState> msg = Message::SwitchActiveState::Create();
        msg->SetStateName(state);
        this->entity->GetDispatcher()->HandleMessage(msg);
    }
    /// advance the game time and run the entity's begin frame
    void BeginFrameAt(double seconds)
    {
        // The argument is a step added to the game time, not a point in time: steps of 1.0, 1.9
        // and 0.1 bring it to 3.0. Time moves first, so the begin frame already sees it.
        this->timeSource->UpdateTime(seconds);
        this->entity->OnBeginFrame();
    }
    nString SavedState()
    {
        // OnSave has to run first, as it brings the State attribute read below up to date.
        this->entity->OnSave();
        return this->entity->GetString(Attr::StringAttrId(nString("State")));
    }

    Ptr<StateFollower> follower;
    Ptr<StateProperty> states;
    Ptr<Game::Entity> entity;
};

TEST_F(StatePropertyTest, LoadingEntersTheStoredStateAtTheBaseTransform)
{
    this->Make("closed");
    EXPECT_EQ(this->follower->Take(), "state:closed transform:5 ");
    EXPECT_EQ(this->states->GetActiveState(), "closed");
    EXPECT_EQ(this->states->GetStates().Size(), 4);
    EXPECT_TRUE(this->entity->GetBool(Attr::BoolAttrId(nString("StateBaseTransformSet"))));

    this->Switch("closed");
    this->Switch("locked");
    EXPECT_EQ(this->follower->Take(), "") << "the active state and unknown states send nothing";
    EXPECT_EQ(this->states->GetActiveState(), "closed");

    Ptr<Message::ContainsState> contains = Message::ContainsState::Create();
    this->entity->GetDispatcher()->HandleMessage(contains);
    // No state name has been set on the query yet, so the answer is false; the same message is
    // then reused with a name.
    EXPECT_FALSE(contains->GetContains());
    contains->SetStateName("slam");
    this->entity->GetDispatcher()->HandleMessage(contains);
    EXPECT_TRUE(contains->GetContains());
}

TEST_F(StatePropertyTest, ATransitionRunsItsTimeThenEntersTheTarget)
{
    this->Make("closed");
    this->follower->Take();
    this->BeginFrameAt(1.0);
    this->Switch("open");
    EXPECT_EQ(this->follower->Take(), "state:opening ") << "no transform during a transition";
    EXPECT_TRUE(this->states->IsInTransition());
    // The radius is raised from the attribute's 3 to 10000 for the length of the transition, and
    // its end puts 3 back.
    EXPECT_FLOAT_EQ(this->entity->GetTriggerRadius(), 10000.0f);
    EXPECT_EQ(this->SavedState(), "open") << "a save mid-transition stores the target";

    // The transition began at 1.0 and lasts 2.0, so it still runs at 2.9 and ends at 3.0: reaching
    // the full time is enough.
    this->BeginFrameAt(1.9);
    EXPECT_EQ(this->follower->Take(), "");
    this->BeginFrameAt(0.1);
    EXPECT_EQ(this->follower->Take(), "state:open transform:5 ");
    EXPECT_FALSE(this->states->IsInTransition());
    EXPECT_FLOAT_EQ(this->entity->GetTriggerRadius(), 3.0f);
    EXPECT_EQ(this->SavedState(), "open");

    // "slam" has no transition time: it ends at the next begin frame
    this->Switch("closed");
    EXPECT_EQ(this->follower->Take(), "state:slam ");
    this->BeginFrameAt(0.0);
    EXPECT_EQ(this->follower->Take(), "state:closed transform:5 ");
}

TEST_F(StatePropertyTest, AnEmptyEntryAfterTheLastSemicolonIsDropped)
{
    this->Make("closed");
    const StateProperty::StateInfo& closed = this->states->GetStates()["closed"];
    // Splitting "opening > open;" at the semicolon leaves one real entry and one blank. The real
    // one is stored under its target, open, with the transition state opening as the value.
    ASSERT_EQ(closed.transitions.Size(), 1);
    EXPECT_EQ(closed.transitions["open"], "opening");
}

TEST_F(StatePropertyTest, ASetTransformBecomesTheBaseTransformSentOnTheNextSwitch)
{
    this->Make("open");
    this->follower->Take();
    Ptr<Message::SetTransform> place = Message::SetTransform::Create();
    place->transform = At(vector3(9, 0, 0));
    this->entity->GetDispatcher()->HandleMessage(place);
    // The follower accepts SetTransform too, so the message just dispatched is in its journal and
    // must be cleared before the switch is checked.
    this->follower->Take();
    // Open lists no transition that leads to opening, so the state is entered directly and the new
    // base transform is sent at once instead of after a wait.
    this->Switch("opening");
    EXPECT_EQ(this->follower->Take(), "state:opening transform:9 ");
    this->entity->OnSave();
    EXPECT_FLOAT_EQ(this->entity->GetMatrix44(Attr::Matrix44AttrId(nString("StateBaseTransform"))).GetPosition().x, 9.0f);
}

TEST_F(StatePropertyTest, WhileSleepingASwitchOnlyRenamesAndLiveAgainAppliesItInFull)
{
    this->Make("closed");
    this->follower->Take();
    this->entityManager->ConvertToSleeping(this->entity);
    // In the live pool this switch would pass through opening. Asleep, the active state goes
    // straight to open and the State attribute with it.
    this->Switch("open");
    EXPECT_EQ(this->follower->Take(), "");
    EXPECT_EQ(this->states->GetActiveState(), "open");
    EXPECT_EQ(this->entity->GetString(Attr::StringAttrId(nString("State"))), "open");

    this->entityManager->ConvertToLive(this->entity);
    // Returning to the live pool announces the renamed state and the transform together, again
    // without the opening transition.
    EXPECT_EQ(this->follower->Take(), "state:open transform:5 ");
}

TEST_F(StatePropertyTest, AStateSoundPlaysWhileItsStateIsActiveAndFollowsTheEntity)
{
    this->Make("closed");
    // Keeping this pointer holds the old audio entity past the switch, so the test can still see
    // that it stopped.
    Ptr<Audio::AudioEntity> hum = this->states->GetAudioEntity();
    ASSERT_TRUE(hum.isvalid());
    EXPECT_EQ(hum->GetResourceName(), "hum");
    EXPECT_TRUE(hum->IsActive());
    EXPECT_FLOAT_EQ(hum->GetTransform().GetPosition().x, 5.0f);
    ASSERT_NE(hum->GetSound(), nullptr);
    EXPECT_TRUE(hum->GetSound()->IsPlaying());
    EXPECT_FLOAT_EQ(hum->GetSound()->GetTransform().GetPosition().x, 5.0f);
    this->entity->SetTransform(At(vector3(8, 0, 1)), false);
    this->BeginFrameAt(0.1);
    EXPECT_TRUE(hum->GetTransform().GetPosition().IsEqual(vector3(8, 0, 1), 0.0f)) << "a playing sound follows the entity";
    EXPECT_TRUE(hum->GetSound()->GetTransform().GetPosition().IsEqual(vector3(8, 0, 1), 0.0f));

    // The switch enters opening first, so the sound that takes over is creak.
    this->Switch("open");
    EXPECT_FALSE(hum->IsActive()) << "the old sound is stopped";
    EXPECT_EQ(hum->GetSound(), nullptr);
    ASSERT_NE(this->states->GetAudioEntity()->GetSound(), nullptr);
    EXPECT_TRUE(this->states->GetAudioEntity()->GetSound()->IsPlaying());
    ASSERT_TRUE(this->states->GetAudioEntity());
    EXPECT_EQ(this->states->GetAudioEntity()->GetResourceName(), "creak");
    // A step of 2.5 exceeds the transition time of 2.0, so this frame enters open, which has no
    // olSound.
    this->BeginFrameAt(2.5);
    EXPECT_EQ(this->states->GetAudioEntity(), nullptr) << "the target state has no sound";
}

TEST(StatePropertyDeathTest, ATransitionEntryWithoutTwoTokensNamesTheNodeAndEntry)
{
    // The block runs in a child process that must die, so it makes its own kernel and node and
    // needs no fixture. The entry "a>b" has its two tokens, "lonely" has one, and the pattern
    // requires the error output to name the node before the entry.
    EXPECT_DEATH(
        {
            nKernelServer kernel;
            Ptr<StateProperty> states = StateProperty::Create();
            nSceneNode* node = static_cast<nSceneNode*>(kernel.New("ntransformnode", "/res/broken"));
            node->SetStringAttr("olTransitions", "a>b;lonely");
            Ptr<Message::ConfigureStates> msg = Message::ConfigureStates::Create();
            Util::Array<nRef<nSceneNode>> nodes;
            nodes.Append(nRef<nSceneNode>(node));
            msg->SetStateNodes(nodes);
            states->HandleMessage(msg);
        },
        "broken.*lonely");
}
} // namespace

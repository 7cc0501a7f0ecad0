//------------------------------------------------------------------------------
//  tests/framework/properties/pathanimpropertytest.cc
//
//  The path animation property on nax2 files written by the independent
//  Python writer: group choice, looping and stopping at the end, relative
//  paths, messages and a path without length.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "properties/graphicsproperty.h"
#include "properties/pathanimproperty.h"
#include "support/matrixnear.h"
#include "support/python.h"
#include "attrids/frameworkattrids.h"

#include <cmath>
#include <string>
#include <vector>

namespace PropsTest
{
/// records the transform of every UpdateTransform
class TransformRecorder : public Game::Property
{
    FrameworkDeclareClass(TransformRecorder);

public:
    // One entry for each message in order of arrival, so the size tells how often a transform was
    // sent. Tests clear it to look at a single frame.
    std::vector<matrix44> transforms;

    void SetupAcceptedMessages() override
    {
        // Without this the property would not be registered for the message and the list would
        // stay empty.
        this->AcceptMessage(Message::UpdateTransform::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Message::UpdateTransform::Id))
        {
            // Stores a copy of the matrix, which outlives the message.
            this->transforms.push_back(static_cast<Message::UpdateTransform*>(msg)->GetTransform());
        }
    }
};
FrameworkImplementClass(PropsTest::TransformRecorder, Game::Property);
} // namespace PropsTest

namespace
{
const auto& PathAttr = Attr::AnimPath;
const auto& RelativeAttr = Attr::AnimRelative;
const auto& LoopAttr = Attr::AnimLoop;
const auto& PlayingAttr = Attr::AnimPlaying;

/// the pose of group 0 of the "path" fixture
matrix44
FirstGroupPose()
{
    matrix44 m;
    m.SetPosition(vector3(1, 0, 0));
    return m;
}

/// the pose of group 1: turned 90 degrees about z at (2, 0, 0)
matrix44
SecondGroupPose()
{
    matrix44 m;
    // A quaternion holds half the angle: for 90 degrees, z = sin 45 and w = cos 45, both
    // sqrt(0.5).
    m.FromQuaternion(quaternion(0.0f, 0.0f, std::sqrt(0.5f), std::sqrt(0.5f)));
    m.SetPosition(vector3(2, 0, 0));
    return m;
}

class PathAnimPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        // Starting at -1 makes a command that never reports a status count as a failure.
        int status = -1;
        const std::string dir = this->materials.DataFolder().string();
        // Writes path.nax2 and constants.nax2 into the data folder, which exists only after the
        // base SetUp. File() builds the matching names.
        TestSupport::RunCommand(std::string("python3 ") + NAX2_WRITER + " " + dir + " path constants", &status);
        ASSERT_EQ(status, 0);
        this->kernel->New("nanimationserver", "/sys/servers/anim");
    }

    void TearDown() override
    {
        // The entities must go while the animation server still exists, because their properties
        // release their animations on deactivation.
        this->entityManager->RemoveAllEntities();
        this->kernel->Lookup("/sys/servers/anim")->Release();
        PropsFixture::TearDown();
    }

    /// the full name of a fixture file
    nString File(const char* name) const
    {
        return nString((this->materials.DataFolder() / (std::string(name) + ".nax2")).string().c_str());
    }

    /// an entity with a path animation and a recorder of its transforms
    Ptr<Game::Entity> Animated(const nString& path, bool loop, bool relative = false,
        const matrix44& transform = matrix44())
    {
        // Both members are replaced on each call and so refer to the entity made last.
        this->anim = Properties::PathAnimProperty::Create();
        this->recorder = PropsTest::TransformRecorder::Create();
        // The recorder comes before the animation, to be in place when activation sends the first
        // pose. Playing starts as false, so a true flag afterwards was set by the property.
        return this->MakeEntity({ this->recorder, this->anim },
            { Attr::Attribute(PathAttr, path), Attr::Attribute(RelativeAttr, relative),
              Attr::Attribute(LoopAttr, loop), Attr::Attribute(PlayingAttr, false) },
            transform);
    }

    /// one frame of the game time advancing by seconds
    void Step(double seconds)
    {
        // The time moves before the frame runs, so the frame already sees the new step.
        this->timeSource->UpdateTime(seconds);
        this->Frame();
    }

    /// run frames until the animation time reaches t (the frame step is t itself)
    void JumpTo(double t)
    {
        // A frame samples the time it starts with and adds its step afterwards. After this call
        // the animation stands at t, but the pose for t is sent only by the next Step, which is
        // why tests step once more before they compare.
        this->Step(t - this->anim->GetAnimTime());
    }

    /// send a message to the entity
    static void Send(Game::Entity* entity, const Ptr<Message::Msg>& msg)
    {
        entity->GetDispatcher()->HandleMessage(msg);
    }

    Ptr<Properties::PathAnimProperty> anim;
    // Held here so the recorded transforms can be read independently of the entity.
    Ptr<PropsTest::TransformRecorder> recorder;
};

TEST_F(PathAnimPropertyTest, ActivationRewindsToTheFirstPoseAndPlays)
{
    Ptr<Game::Entity> entity = this->Animated(this->File("path"), true);
    EXPECT_DOUBLE_EQ(this->anim->GetAnimDuration(), 5.0);
    EXPECT_TRUE(entity->GetBool(PlayingAttr));
    // Sent by the activation itself, as no Step has run yet.
    ASSERT_EQ(this->recorder->transforms.size(), 1u);
    TestSupport::ExpectMatrixNear(this->recorder->transforms[0], FirstGroupPose());
}

TEST_F(PathAnimPropertyTest, TheGroupThatHoldsTheTimeIsSampledAndTheLastOneAfterTheEnd)
{
    struct Case
    {
        double time;
        bool secondGroup;
        // The time after wrapping but before the sampling frame adds its own 0.25.
        double timeAfter;
    };
    // the end check is strict: 5.0 is sampled as it is, 5.2 wraps to 0.2
    const Case cases[] = { { 1.999, false, 1.999 }, { 2.0, true, 2.0 }, { 4.5, true, 4.5 }, { 5.0, true, 5.0 },
        { 5.2, false, 0.2 } };
    for (const Case& c : cases)
    {
        // A new entity for each case, so that the jump starts from time 0.
        Ptr<Game::Entity> entity = this->Animated(this->File("path"), true);
        this->JumpTo(c.time);
        // Drops the poses of the activation and of the jump, leaving the one sampled at the case's
        // time.
        this->recorder->transforms.clear();
        this->Step(0.25);
        ASSERT_EQ(this->recorder->transforms.size(), 1u) << c.time;
        TestSupport::ExpectMatrixNear(this->recorder->transforms[0], c.secondGroup ? SecondGroupPose() : FirstGroupPose());
        // For 5.2 the frame wraps to 0.2, sends the pose of group 0 and ends at 0.2 + 0.25 = 0.45.
        EXPECT_NEAR(this->anim->GetAnimTime(), c.timeAfter + 0.25, 1e-9) << c.time;
        this->Remove(entity);
    }
}

TEST_F(PathAnimPropertyTest, APathWithoutLoopStopsOneFrameAfterItsEndWithoutSending)
{
    Ptr<Game::Entity> entity = this->Animated(this->File("path"), false);
    this->JumpTo(4.5);
    this->recorder->transforms.clear();
    // Samples 4.5, sends that pose and ends at 5.5, beyond the duration of 5.0.
    this->Step(1.0);
    // the frame that passes the end still shows the pose at its start
    EXPECT_EQ(this->recorder->transforms.size(), 1u);
    EXPECT_TRUE(entity->GetBool(PlayingAttr));
    // Only this frame finds 5.5 > 5.0. It clears the playing flag and sends nothing.
    this->Step(1.0);
    EXPECT_EQ(this->recorder->transforms.size(), 1u);
    EXPECT_FALSE(entity->GetBool(PlayingAttr));
    // The time is neither cut back to 5.0 nor advanced by the frame that stops.
    EXPECT_DOUBLE_EQ(this->anim->GetAnimTime(), 5.5);
    this->Step(1.0);
    EXPECT_EQ(this->recorder->transforms.size(), 1u);
}

TEST_F(PathAnimPropertyTest, ARelativePathIsAppliedOnTopOfTheInitialTransform)
{
    matrix44 start;
    start.SetPosition(vector3(10, 0, 0));
    this->Animated(this->File("path"), true, true, start);
    matrix44 expected;
    // The start at x = 10 plus the first pose at x = 1.
    expected.SetPosition(vector3(11, 0, 0));
    ASSERT_EQ(this->recorder->transforms.size(), 1u);
    TestSupport::ExpectMatrixNear(this->recorder->transforms[0], expected);
}

TEST_F(PathAnimPropertyTest, PausedGameTimeHoldsThePose)
{
    this->Animated(this->File("path"), true);
    this->Step(0.5);
    this->timeSource->Pause();
    this->Step(1.0);
    this->Step(1.0);
    // Read after two paused frames, so the value compared next is one that has settled.
    const double held = this->anim->GetAnimTime();
    this->Step(1.0);
    EXPECT_EQ(this->anim->GetAnimTime(), held);
    this->timeSource->Continue();
    this->Step(1.0);
    // One second for the one step after the pause; the paused seconds are not made up.
    EXPECT_DOUBLE_EQ(this->anim->GetAnimTime(), held + 1.0);
}

TEST_F(PathAnimPropertyTest, WithoutAnAnimationPlayStopAndRewindAreIgnored)
{
    Ptr<Game::Entity> entity = this->Animated(nString(), true);
    EXPECT_FALSE(this->anim->HasAnimation());
    this->Send(entity, Message::AnimPlay::Create());
    this->Send(entity, Message::AnimRewind::Create());
    this->Step(1.0);
    // Neither activation nor the play message sets the flag when there is nothing to play.
    EXPECT_FALSE(entity->GetBool(PlayingAttr));
    EXPECT_TRUE(this->recorder->transforms.empty());
}

TEST_F(PathAnimPropertyTest, MessagesStopPlayRewindAndReplaceTheAnimation)
{
    Ptr<Game::Entity> entity = this->Animated(nString(), true);
    Ptr<Message::AnimUpdate> update = Message::AnimUpdate::Create();
    update->SetAnimName(this->File("path"));
    this->Send(entity, update);
    EXPECT_TRUE(this->anim->HasAnimation());
    EXPECT_DOUBLE_EQ(this->anim->GetAnimDuration(), 5.0);
    // replacing keeps the playing state and the time
    EXPECT_FALSE(entity->GetBool(PlayingAttr));
    this->Send(entity, Message::AnimPlay::Create());
    EXPECT_TRUE(entity->GetBool(PlayingAttr));
    // This frame shows the pose at 0 and leaves the time at 2.5, where the stop message then holds
    // it.
    this->Step(2.5);
    this->Send(entity, Message::AnimStop::Create());
    EXPECT_FALSE(entity->GetBool(PlayingAttr));
    const size_t sent = this->recorder->transforms.size();
    this->Step(1.0);
    EXPECT_EQ(this->recorder->transforms.size(), sent);
    EXPECT_DOUBLE_EQ(this->anim->GetAnimTime(), 2.5);

    // The same message can be sent again because update still holds a reference to it.
    this->Send(entity, update);
    EXPECT_DOUBLE_EQ(this->anim->GetAnimTime(), 2.5);
    // rewinding places the entity at once, even while stopped
    this->Send(entity, Message::AnimRewind::Create());
    ASSERT_EQ(this->recorder->transforms.size(), sent + 1);
    TestSupport::ExpectMatrixNear(this->recorder->transforms.back(), FirstGroupPose());
    EXPECT_FALSE(entity->GetBool(PlayingAttr));
}

TEST_F(PathAnimPropertyTest, ALoopingPathWithoutLengthHoldsItsFirstPose)
{
    Ptr<Game::Entity> entity = this->Animated(this->File("constants"), true);
    EXPECT_EQ(this->anim->GetAnimDuration(), 0.0);
    for (int i = 0; i < 3; i++)
    {
        this->Step(0.5);
    }
    EXPECT_TRUE(entity->GetBool(PlayingAttr));
    // The first frame samples 0 and ends at 0.5. Each later one finds 0.5 > 0, goes back to 0 and
    // adds its 0.5 again, so the time does not grow.
    EXPECT_EQ(this->anim->GetAnimTime(), 0.5);
    // One pose from the activation and one from each of the three frames.
    ASSERT_EQ(this->recorder->transforms.size(), 4u);
    for (const matrix44& m : this->recorder->transforms)
    {
        TestSupport::ExpectMatrixNear(m, this->recorder->transforms[0]);
        // Wrapping with a remainder by a duration of 0 would give NaN, which would show up in the
        // position.
        EXPECT_TRUE(std::isfinite(m.m[3][0]));
    }
}

TEST_F(PathAnimPropertyTest, DeactivationReleasesTheAnimation)
{
    Ptr<Game::Entity> entity = this->Animated(this->File("path"), true);
    this->JumpTo(3.0);
    // A step of zero length sends the pose at 3.0 without moving the time on.
    this->Step(0.0);
    TestSupport::ExpectMatrixNear(this->recorder->transforms.back(), SecondGroupPose());
    this->Remove(entity);
    // The anim member keeps the property alive after its entity is removed, so it can still be
    // asked.
    EXPECT_FALSE(this->anim->HasAnimation());
}
TEST_F(PathAnimPropertyTest, StartWidensTheTriggerRadiusOfLargeGraphicsOnly)
{
    const struct
    {
        const char* node;
        float halfSize;
        float radius;
    } cases[] = { { "small", 10.0f, 7.0f }, { "large", 50.0f, std::sqrt(3.0f) * 100.0f } };
    // A half size of 50 means edges of 100 and a diagonal of sqrt(3) * 100, about 173.2, which
    // becomes the radius. The small box has a diagonal of about 34.6, also more than 7, yet its
    // radius stays: being larger than the current radius is not enough to widen it.
    for (const auto& c : cases)
    {
        this->Node(c.node)->SetLocalBox(bbox3(vector3(0, 0, 0), vector3(c.halfSize, c.halfSize, c.halfSize)));
        this->anim = Properties::PathAnimProperty::Create();
        Ptr<Game::Entity> entity = this->MakeEntity({ Properties::GraphicsProperty::Create(), this->anim },
            { Attr::Attribute(Attr::AttrId(nString("Graphics")), nString("test/") + c.node),
              Attr::Attribute(PathAttr, nString()), Attr::Attribute(RelativeAttr, false),
              Attr::Attribute(LoopAttr, true), Attr::Attribute(PlayingAttr, false) });
        // Set before OnStart is called by hand, since the start is what compares and widens the
        // radius. The empty path shows that no animation is needed for it.
        entity->SetTriggerRadius(7.0f);
        entity->OnStart();
        EXPECT_NEAR(entity->GetTriggerRadius(), c.radius, 1e-3f) << c.node;
    }
}
} // namespace

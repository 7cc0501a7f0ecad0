//------------------------------------------------------------------------------
//  tests/framework/properties/actoranimationpropertytest.cc
//
//  The animation chosen for an actor's movement messages, as GfxSetAnimation
//  requests to its own entity.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "properties/actoranimationproperty.h"

#include <gtest/gtest.h>

#include <string>

namespace PropsTest
{
/// records the animation requests its entity gets
class AnimationLog : public Game::Property
{
    FrameworkDeclareClass(AnimationLog);

public:
    // Held by smart pointer, so a request can still be read after the send that delivered it is
    // over.
    Util::Array<Ptr<Message::GfxSetAnimation>> requests;

    void SetupAcceptedMessages() override
    {
        // HandleMessage casts without looking at the id, so a further id accepted here would need
        // a check there.
        this->AcceptMessage(Message::GfxSetAnimation::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        this->requests.Append(static_cast<Message::GfxSetAnimation*>(msg));
    }
    /// the base names requested since the last call, separated by spaces
    std::string Take()
    {
        // Each name is followed by a space, the last one too: two stops give "Idle Idle " and no
        // request gives an empty string. The expected strings in the tests carry that trailing
        // space.
        std::string names;
        for (IndexT i = 0; i < this->requests.Size(); i++)
        {
            names += std::string(this->requests[i]->GetBaseAnimation().Get()) + " ";
        }
        // The next call then reports later requests only; tests call Take once after Make to drop
        // the request that activation sends.
        this->requests.Clear();
        return names;
    }
};
FrameworkImplementClass(PropsTest::AnimationLog, Game::Property);
} // namespace PropsTest

namespace
{
using PropsTest::AnimationLog;

class ActorAnimationPropertyTest : public PropsTest::PropsFixture
{
protected:
    /// an actor with the animation property; with a RelVelocity column when asked
    void Make(bool withVelocity, float relVelocity = 1.0f)
    {
        // Log and property are new on each call, so a test may call Make once per case. The log
        // belongs to the entity from the start and thus also catches the request made during
        // activation.
        this->log = AnimationLog::Create();
        Ptr<Game::Property> animation = Properties::ActorAnimationProperty::Create();
        if (withVelocity)
        {
            this->entity = this->MakeEntity({ this->log, animation }, { Attr::Attribute(RelVelocity(), relVelocity) });
        }
        else
        {
            // The column is absent here, not set to a default, and relVelocity is ignored.
            this->entity = this->MakeEntity({ this->log, animation }, {});
        }
    }
    static Attr::FloatAttrId RelVelocity()
    {
        return Attr::FloatAttrId(nString("RelVelocity"));
    }
    template<class MSG> void Send()
    {
        // No field is filled in: the tests look only at which kind of message leads to which
        // animation.
        Ptr<MSG> msg = MSG::Create();
        this->entity->GetDispatcher()->HandleMessage(msg);
    }

    Ptr<AnimationLog> log;
    Ptr<Game::Entity> entity;
};

TEST_F(ActorAnimationPropertyTest, ActivationIdlesAndEveryRequestCarriesFreshRandomValues)
{
    this->Make(false);
    // Activation alone has sent this one, before any message.
    ASSERT_EQ(this->log->requests.Size(), 1);
    // Enough further requests that random values which all agree by chance are out of the
    // question.
    for (int i = 0; i < 20; i++)
    {
        this->Send<Message::MoveStop>();
    }
    bool offsetsDiffer = false;
    bool randomsDiffer = false;
    for (IndexT i = 0; i < this->log->requests.Size(); i++)
    {
        const Message::GfxSetAnimation* request = this->log->requests[i];
        EXPECT_EQ(request->GetBaseAnimation(), "Idle");
        EXPECT_TRUE(request->GetOverlayAnimation().IsEmpty());
        EXPECT_FALSE(request->GetStopOverlay());
        EXPECT_NEAR(request->GetFadeTime(), -0.001, 1e-6);
        EXPECT_GE(request->GetBaseTimeOffset(), 0.0);
        EXPECT_LE(request->GetBaseTimeOffset(), 1.0);
        EXPECT_GE(request->GetRandomValue(), 0.0f);
        EXPECT_LE(request->GetRandomValue(), 1.0f);
        // Compared with the first request, which never differs from itself; one deviating later
        // request is enough.
        offsetsDiffer |= request->GetBaseTimeOffset() != this->log->requests[0]->GetBaseTimeOffset();
        randomsDiffer |= request->GetRandomValue() != this->log->requests[0]->GetRandomValue();
    }
    EXPECT_TRUE(offsetsDiffer);
    EXPECT_TRUE(randomsDiffer);
}

TEST_F(ActorAnimationPropertyTest, DirectionWalksOrRunsByRelativeVelocity)
{
    struct Case
    {
        bool column;
        float relVelocity;
        const char* expected;
    };
    // 0.75 still walks and 0.76 runs, so the limit itself belongs to walking. The last case passes
    // 1.0 but has no column to hold it, and walks.
    const Case cases[] = { { true, 0.75f, "Gehen " }, { true, 0.76f, "Laufen " }, { true, 0.1f, "Gehen " },
                           { false, 1.0f, "Gehen " } };
    for (const Case& c : cases)
    {
        this->Make(c.column, c.relVelocity);
        this->log->Take();
        this->Send<Message::MoveDirection>();
        EXPECT_EQ(this->log->Take(), c.expected) << c.relVelocity << " column " << c.column;
        this->Remove(this->entity);
    }
}

TEST_F(ActorAnimationPropertyTest, VelocityAndTurnChangeNothingUntilTheNextDirection)
{
    // Below the running limit, so the first direction walks.
    this->Make(true, 0.5f);
    this->log->Take();
    this->Send<Message::MoveDirection>();
    // The attribute is now well inside the running range, yet the two messages after it request
    // nothing: Take returns the one name from before the change.
    this->entity->SetFloat(RelVelocity(), 1.0f);
    this->Send<Message::MoveSetVelocity>();
    this->Send<Message::MoveTurn>();
    EXPECT_EQ(this->log->Take(), "Gehen ");
    // Only a new direction reads the velocity again. The two stops after it both request Idle, so
    // a repeated request is not suppressed.
    this->Send<Message::MoveDirection>();
    this->Send<Message::MoveStop>();
    this->Send<Message::MoveStop>();
    EXPECT_EQ(this->log->Take(), "Laufen Idle Idle ");
}
} // namespace

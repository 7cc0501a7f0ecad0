//------------------------------------------------------------------------------
//  tests/framework/message/messageclassestest.cc
//------------------------------------------------------------------------------
#include "foundation/factory.h"
#include "game/entity.h"
#include "kernel/nkernelserver.h"
#include "message/dispatcher.h"
#include "message/messageclasses.h"
#include "physics/server.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace MessageTest
{
/// answers GetPhysicsEntity with the physics entity it holds
class PhysicsAnswer : public Message::Port
{
    FrameworkDeclareClass(PhysicsAnswer);

public:
    void SetupAcceptedMessages() override { this->AcceptMessage(Message::GetPhysicsEntity::Id); }
    // The cast relies on the accepted ids: GetPhysicsEntity is the only one, so the dispatcher
    // passes on no other class. If a further id were accepted, the message would have to be
    // checked before the cast.
    void HandleMessage(Message::Msg* msg) override
    {
        static_cast<Message::GetPhysicsEntity*>(msg)->SetEntity(this->entity);
    }
    // This is a counted reference of its own, which the reference counts in the test below
    // include.
    Ptr<Physics::Entity> entity;
};
FrameworkImplementClass(MessageTest::PhysicsAnswer, Message::Port);

/// counts the UpdateTransform messages it receives
class Listener : public Message::Port
{
    FrameworkDeclareClass(Listener);

public:
    void SetupAcceptedMessages() override { this->AcceptMessage(Message::UpdateTransform::Id); }
    // The message is not looked at. The count is right because a dispatcher hands this port only
    // the one class it accepts.
    void HandleMessage(Message::Msg*) override { this->received++; }
    int received = 0;
};
FrameworkImplementClass(MessageTest::Listener, Message::Port);
} // namespace MessageTest

namespace
{
/// one message class: its name, id, record and a fresh instance
struct ClassCase
{
    std::string name;
    // Ids and records are kept as pointers because the tests compare which static object it is,
    // not its contents.
    const Message::Id* id;
    const Foundation::Rtti* rtti;
    Ptr<Message::Msg> instance;
};

std::vector<ClassCase>
AllClasses()
{
    // MESSAGE_CLASSES applies the macro to each class in its list, so a class added there is
    // covered by the tests without a change here. The # operator supplies the bare name, for
    // example "MoveGoto", and the namespace is put in front where a full name is needed.
    std::vector<ClassCase> cases;
#define MESSAGE_CASE(type) \
    cases.push_back({#type, &Message::type::Id, &Message::type::RTTI, Message::type::Create()});
    MESSAGE_CLASSES(MESSAGE_CASE)
#undef MESSAGE_CASE
    return cases;
}
} // namespace

TEST(MessageClassesTest, EachClassHasItsOwnIdAndRecord)
{
    // The set starts with the id of the base class, so a class that still answers with the
    // inherited id fails the insert just like two classes sharing one.
    std::set<const Message::Id*> ids{&Message::Msg::Id};
    for (const ClassCase& c : AllClasses())
    {
        // The second member of the result is false when the id was already in the set.
        EXPECT_TRUE(ids.insert(c.id).second) << c.name;
        EXPECT_EQ(c.instance->GetId(), c.id) << c.name;
        EXPECT_TRUE(c.instance->CheckId(*c.id)) << c.name;
        EXPECT_EQ(c.instance->GetRtti(), c.rtti) << c.name;
        EXPECT_EQ(c.rtti->GetName(), nString(("Message::" + c.name).c_str()));
        EXPECT_EQ(c.rtti->GetParent(), &Message::Msg::RTTI) << c.name;
        EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(c.rtti->GetName())) << c.name;
    }
    // The extra one is the base class id put in at the start.
    EXPECT_EQ(ids.size(), AllClasses().size() + 1);
}

TEST(MessageClassesDeathTest, NoClassIsCreatedByName)
{
    for (const ClassCase& c : AllClasses())
    {
        // Each attempt ends its own child process, so the loop goes on to the next class. The
        // pattern leaves the name open because it differs from class to class.
        EXPECT_DEATH(Foundation::Factory::Instance()->Create(c.rtti->GetName()),
            "Factory::Create\\('.*'\\): unknown class name!") << c.name;
    }
}

TEST(MessageClassesTest, FieldsStartAtTheirDefaults)
{
    Ptr<Message::MoveDirection> dir = Message::MoveDirection::Create();
    // A tolerance of 0 asks for exactly this vector.
    EXPECT_TRUE(dir->GetDirection().IsEqual(vector3(1.0f, 0.0f, 0.0f), 0.0f));
    EXPECT_FALSE(dir->GetCameraRelative());
    EXPECT_EQ(dir->GetMaxMovement(), 1.0f);

    Ptr<Message::GfxFadeAnimation> fade = Message::GfxFadeAnimation::Create();
    // The literal is a double on purpose of the comparison: 0.2f widened to double is not equal to
    // 0.2, so a default stored as a float would fail here.
    EXPECT_EQ(fade->GetFadeInTime(), 0.2);
    EXPECT_EQ(fade->GetTimeFactor(), 1.0f);
    EXPECT_TRUE(fade->GetStopOthers());
    EXPECT_FALSE(fade->GetRestart());
    EXPECT_TRUE(fade->GetAnimNames().IsEmpty());

    Ptr<Message::GfxGetJointMatrix> joint = Message::GfxGetJointMatrix::Create();
    EXPECT_TRUE(joint->GetMatrix() == matrix44());
    EXPECT_TRUE(joint->GetEvaluate());
    EXPECT_FALSE(joint->GetMatrixValid());
    EXPECT_FALSE(joint->GetJointName().IsValid());

    // The temporary Ptr owns the message until the end of the statement, so it is released without
    // a named variable.
    EXPECT_EQ(Ptr<Message::GfxSetAnimation>(Message::GfxSetAnimation::Create())->GetFadeTime(), -0.2);
    EXPECT_EQ(Ptr<Message::GfxHasAttachment>(Message::GfxHasAttachment::Create())->GetEntityType(), 4);
    EXPECT_EQ(Ptr<Message::GfxGetHotspotTime>(Message::GfxGetHotspotTime::Create())->GetRandomValue(), -1.0f);
    EXPECT_EQ(Ptr<Message::SetMayaCameraViewerDistance>(Message::SetMayaCameraViewerDistance::Create())->GetDistance(), -1.0f);
    EXPECT_EQ(Ptr<Message::MoveGoto>(Message::MoveGoto::Create())->GetDistance(), 0.5f);
    EXPECT_EQ(Ptr<Message::MoveFollow>(Message::MoveFollow::Create())->GetDistance(), 1.0f);
    EXPECT_EQ(Ptr<Message::Collide>(Message::Collide::Create())->GetCollidedEntity(), nullptr);
    EXPECT_TRUE(Ptr<Message::SetTransform>(Message::SetTransform::Create())->GetFlag());

    Ptr<Message::GfxAddAttachment> add = Message::GfxAddAttachment::Create();
    EXPECT_FALSE(add->GetJointName().IsValid());
    // The two spellings belong to different types: isvalid asks a Ptr whether it points to
    // something, IsValid asks a string.
    EXPECT_FALSE(add->GetGraphicsEntity().isvalid());
    EXPECT_TRUE(add->GetOffset() == matrix44());
    EXPECT_TRUE(add->GetReplace());
    EXPECT_TRUE(add->GetAttachToLevel());
    EXPECT_FALSE(add->GetAsCharacter());
    EXPECT_FALSE(add->GetAnimMapping().IsValid());

    Ptr<Message::GfxRemAttachment> rem = Message::GfxRemAttachment::Create();
    EXPECT_EQ(rem->GetEntityType(), 4);
    EXPECT_FALSE(rem->GetResourceName().IsValid());
    EXPECT_FALSE(rem->GetGraphicsEntity().isvalid());

    EXPECT_FALSE(Ptr<Message::GetPhysicsEntity>(Message::GetPhysicsEntity::Create())->GetEntity().isvalid());
    EXPECT_TRUE(Ptr<Message::GfxGetGraphicsEntities>(Message::GfxGetGraphicsEntities::Create())->GetEntities().IsEmpty());
    EXPECT_TRUE(Ptr<Message::GfxGetAttachmentEntities>(Message::GfxGetAttachmentEntities::Create())->GetEntities().IsEmpty());
}

TEST(MessageClassesTest, SetTransformIsNoUpdateTransform)
{
    Ptr<Message::Dispatcher> disp = Message::Dispatcher::Create();
    Ptr<MessageTest::Listener> listener = MessageTest::Listener::Create();
    disp->AttachPort(listener);

    Ptr<Message::SetTransform> set = Message::SetTransform::Create();
    // SetTransform does not derive from UpdateTransform. The dispatcher then drops it without an
    // error, as no attached port accepts its id.
    EXPECT_FALSE(set->IsA(Message::UpdateTransform::RTTI));
    disp->HandleMessage(set);
    EXPECT_EQ(listener->received, 0);
    // The Ptr holds the new message for the length of the call and releases it afterwards.
    disp->HandleMessage(Ptr<Message::Msg>(Message::UpdateTransform::Create()));
    EXPECT_EQ(listener->received, 1);
    disp->RemovePort(listener);
}

TEST(MessageClassesTest, MoveTurnPointsFromSourceToTarget)
{
    Ptr<Game::Entity> source = Game::Entity::Create();
    Ptr<Game::Entity> target = Game::Entity::Create();
    matrix44 at;
    // The offset from source to target is (0, 3, 4) with length 5, so the normalized direction is
    // (0, 0.6, 0.8). The source keeps the transform it was created with.
    at.Translate(vector3(0.0f, 3.0f, 4.0f));
    target->SetTransform(at, false);

    Ptr<Message::MoveTurn> turn = Message::MoveTurn::Create();
    turn->SetCameraRelative(true);
    turn->SetTargetEntity(target);
    // With only the target set, UpdateDirection changes nothing: the camera flag stays on and the
    // direction keeps its default of (1, 0, 0). Once both entities are known it sets the direction
    // and clears the flag.
    turn->UpdateDirection();
    EXPECT_TRUE(turn->GetCameraRelative()) << "one entity is not enough";
    EXPECT_TRUE(turn->GetDirection().IsEqual(vector3(1.0f, 0.0f, 0.0f), 0.0f));

    turn->SetSourceEntity(source);
    turn->UpdateDirection();
    EXPECT_FALSE(turn->GetCameraRelative());
    EXPECT_TRUE(turn->GetDirection().IsEqual(vector3(0.0f, 0.6f, 0.8f), 1e-6f));
}

TEST(MessageClassesTest, GetPhysicsEntityComesBackEmptyUnlessAPortAnswers)
{
    Ptr<Message::Dispatcher> disp = Message::Dispatcher::Create();
    Ptr<Message::GetPhysicsEntity> ask = Message::GetPhysicsEntity::Create();
    // Without a port the message simply comes back unanswered. The same object is sent again
    // below, so the entity it holds then can only come from the port.
    disp->HandleMessage(ask);
    EXPECT_FALSE(ask->GetEntity().isvalid());

    Ptr<Physics::Server> physicsServer = Physics::Server::Create();
    Ptr<MessageTest::PhysicsAnswer> physics = MessageTest::PhysicsAnswer::Create();
    physics->entity = Physics::Entity::Create();
    disp->AttachPort(physics);
    disp->HandleMessage(ask);
    EXPECT_EQ(ask->GetEntity(), physics->entity);
    // One reference is held by the port and one by the message, which is why the count falls to 1
    // when ask is cleared.
    EXPECT_EQ(physics->entity->GetRefCount(), 2);
    ask = 0;
    EXPECT_EQ(physics->entity->GetRefCount(), 1) << "the message releases the entity it was given";
    disp->RemovePort(physics);
    // This drops the last reference, so the entity is gone while physicsServer still exists.
    physics->entity = nullptr;
}

TEST(MessageClassesTest, AttachmentEntitiesAreHandedOutAsCopies)
{
    // graphics entities take their render-context variables from the variable server
    nKernelServer kernel;
    kernel.New("nvariableserver", "/sys/servers/variable");
    Util::Array<Ptr<Graphics::Entity>> entities;
    entities.Append(Graphics::Entity::Create());
    entities.Append(Graphics::Entity::Create());

    Ptr<Message::GfxGetAttachmentEntities> msg = Message::GfxGetAttachmentEntities::Create();
    msg->SetEntities(entities);
    // The third entity is added after SetEntities, and one is erased from the answer below. The
    // message still holds the first two, so the array is copied both on the way in and on the way
    // out.
    entities.Append(Graphics::Entity::Create());
    Util::Array<Ptr<Graphics::Entity>> answer = msg->GetEntities();
    answer.EraseIndex(0);
    ASSERT_EQ(msg->GetEntities().Size(), 2);
    EXPECT_EQ(msg->GetEntities()[0], entities[0]);
    EXPECT_EQ(msg->GetEntities()[1], entities[1]);
}

TEST(MessageClassesTest, TheGraphicsEntityIsMadeByNameOnceRegistered)
{
    nKernelServer kernel;
    kernel.New("nvariableserver", "/sys/servers/variable");
    Foundation::Factory* factory = Foundation::Factory::Instance();
    // Create stops the program on a name the factory does not know, so the registration has to
    // succeed first.
    ASSERT_TRUE(Graphics::Entity::RegisterWithFactory());
    Ptr<Foundation::RefCounted> gfx = factory->Create("Graphics::Entity");
    // The type is asserted before the static_cast below, which does no check of its own.
    ASSERT_TRUE(gfx->IsA(Graphics::Entity::RTTI));
    EXPECT_EQ(static_cast<Graphics::Entity*>(gfx.get())->GetType(), Graphics::Entity::Shape);
    EXPECT_EQ(Graphics::Entity::NumTypes, 3);
}

//------------------------------------------------------------------------------
//  gamemessagestest.cc
//
//  The game's message classes: their ids and type records, and the
//  Tornlober's answer to the target question.
//------------------------------------------------------------------------------
#include "towergame/clientworld.h"
#include "game/entity.h"
#include "message/entitymessages.h"
#include "message/dispatcher.h"
#include "message/port.h"
#include "properties/ammolevels.h"
#include "properties/firetower.h"
#include "properties/occupied.h"
#include "properties/tornlobermoveto.h"
#include "properties/towersettransform.h"

#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace GameMessagesTestPorts
{
/// a port that counts the UpdateTransform messages it gets
class UpdateCounter : public Message::Port
{
    // Declares the class's type record and Create(), which the FrameworkImplementClass line below
    // the class defines; the test makes the port through Create().
    FrameworkDeclareClass(UpdateCounter);

public:
    // The port names a single id here, so a TowerSetTransform must not reach it even though that
    // message has the same fields as UpdateTransform.
    void SetupAcceptedMessages() override { this->AcceptMessage(Message::UpdateTransform::Id); }
    // Counts without looking at the message, so the count is only as exact as the filtering by id
    // that happens before this call.
    void HandleMessage(Message::Msg*) override { this->count++; }

    int count = 0;
};
FrameworkImplementClass(GameMessagesTestPorts::UpdateCounter, Message::Port);

/// a port that counts the messages it accepts
class Counter : public Message::Port
{
    // Unlike UpdateCounter, this class names no id itself. The test calls AcceptMessage on each
    // instance, so one class can stand for every kind of message.
    FrameworkDeclareClass(Counter);

public:
    void HandleMessage(Message::Msg*) override { this->count++; }

    int count = 0;
};
FrameworkImplementClass(GameMessagesTestPorts::Counter, Message::Port);
} // namespace GameMessagesTestPorts

TEST(GameMessagesTest, TowerSetTransformHasUpdateTransformsFieldsButItsOwnIdAndRecord)
{
    Ptr<Message::TowerSetTransform> msg = Message::TowerSetTransform::Create();
    // A message fresh from Create() already has a default matrix and a set flag, before any setter
    // is called.
    EXPECT_TRUE(msg->GetTransform() == matrix44());
    EXPECT_TRUE(msg->GetFlag());
    // Ids are compared by address: each message class has its own static Id object, and GetId
    // returns a pointer to it.
    EXPECT_EQ(msg->GetId(), &Message::TowerSetTransform::Id);
    EXPECT_NE(msg->GetId(), &Message::UpdateTransform::Id);
    // The type record leads to Msg but not through UpdateTransform, so code that tests with IsA
    // does not take one message for the other.
    EXPECT_FALSE(msg->IsA(Message::UpdateTransform::RTTI));
    EXPECT_TRUE(msg->IsA(Message::Msg::RTTI));
    EXPECT_EQ(std::string(msg->GetRtti()->GetName().Get()), "Message::TowerSetTransform");

    Ptr<Message::Dispatcher> dispatcher = Message::Dispatcher::Create();
    Ptr<GameMessagesTestPorts::UpdateCounter> port = GameMessagesTestPorts::UpdateCounter::Create();
    dispatcher->AttachPort(port);
    dispatcher->HandleMessage(msg);
    EXPECT_EQ(port->count, 0);
    // The counterpart to the zero above: a real UpdateTransform raises the count to 1, which shows
    // that the port was attached and listening all along.
    Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
    dispatcher->HandleMessage(update);
    EXPECT_EQ(port->count, 1);
}

TEST(GameMessagesTest, EachGameMessageReachesOnlyThePortsThatAcceptItsId)
{
    // Pairs each id with a function that makes a new message of that class, so the loop below can
    // send any kind by its index.
    const std::vector<std::pair<const Message::Id*, std::function<Ptr<Message::Msg>()>>> kinds = {
        { &Message::TowerSetTransform::Id, [] { return Ptr<Message::Msg>(Message::TowerSetTransform::Create()); } },
        { &Message::TornloberMoveTo::Id, [] { return Ptr<Message::Msg>(Message::TornloberMoveTo::Create()); } },
        { &Message::Occupied::Id, [] { return Ptr<Message::Msg>(Message::Occupied::Create()); } },
        { &Message::AmmoLevels::Id, [] { return Ptr<Message::Msg>(Message::AmmoLevels::Create()); } },
        { &Message::FireTower::Id, [] { return Ptr<Message::Msg>(Message::FireTower::Create()); } },
    };
    for (size_t sent = 0; sent < kinds.size(); sent++)
    {
        // Each round has its own dispatcher and ports, so the counts start at 0 and only one
        // message is ever sent to them.
        Ptr<Message::Dispatcher> dispatcher = Message::Dispatcher::Create();
        std::vector<Ptr<GameMessagesTestPorts::Counter>> ports;
        for (const auto& kind : kinds)
        {
            ports.push_back(GameMessagesTestPorts::Counter::Create());
            // The id is set before the port is attached, so it is already in place when the
            // dispatcher gets the port.
            ports.back()->AcceptMessage(*kind.first);
            dispatcher->AttachPort(ports.back());
        }
        dispatcher->HandleMessage(kinds[sent].second());
        for (size_t port = 0; port < kinds.size(); port++)
        {
            // Port and message share an index: when message 2 is sent, port 2 must have 1 and
            // ports 0, 1, 3 and 4 must have 0.
            EXPECT_EQ(ports[port]->count, port == sent ? 1 : 0) << "message " << sent << " at port " << port;
        }
    }
}

TEST(GameMessagesTest, AmmoLevelsRefuseAKindPastTheLast)
{
    Ptr<Message::AmmoLevels> msg = Message::AmmoLevels::Create();
    // Index 3 has to fail the check index < NumLevels and end the process, not write past the
    // levels. EXPECT_DEATH runs the call in a child process, so the test itself goes on.
    EXPECT_DEATH(msg->SetLevel(3, 1), "index < NumLevels");
}

class TornloberQuestionTest : public ClientWorld
{
};

TEST_F(TornloberQuestionTest, TheQuestionIsAnsweredOnlyWithAnActiveTarget)
{
    Managers::FactoryManager* factory = Managers::FactoryManager::Instance();
    Ptr<Game::Entity> tornlober = factory->CreateEntityByTemplate("Tornlober", "Esmeralda", Game::Entity::LivePool);
    Ptr<Game::Entity> tower = factory->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
    this->entityManager->AttachEntity(tornlober);
    // A TornloberMoveTo without a target is a question. The receiver writes the answer into the
    // same message, so it must do so before HandleMessage returns.
    auto ask = [&]() {
        Ptr<Message::TornloberMoveTo> question = Message::TornloberMoveTo::Create();
        tornlober->GetDispatcher()->HandleMessage(question);
        return question->GetTarget();
    };
    EXPECT_EQ(ask(), nullptr);

    // a target that is not attached is not active
    Ptr<Message::TornloberMoveTo> order = Message::TornloberMoveTo::Create();
    // With a target set, the same message class is an order and no longer a question.
    order->SetTarget(tower);
    tornlober->GetDispatcher()->HandleMessage(order);
    EXPECT_EQ(ask(), nullptr);

    this->entityManager->AttachEntity(tower);
    // The order is not sent again after the tower is attached. The Tornlober has therefore kept
    // the target and checks whether it is active each time it is asked.
    EXPECT_EQ(ask(), tower.GetRaw());
}

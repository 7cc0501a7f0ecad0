//------------------------------------------------------------------------------
//  tests/framework/story/storytest.cc
//
//  Story conditions and actions: made from command texts, evaluated and
//  executed as messages to entities whose property answers them, and stored
//  as token text and read back.
//------------------------------------------------------------------------------
#include "foundation/factory.h"
#include "db2/valuetable.h"
#include "framework/world/worldfixture.h"
#include "game/gametimesource.h"
#include "game/server.h"
#include "managers/entitymanager.h"
#include "physics/server.h"
#include "game/property.h"
#include "kernel/nguid.h"
#include "story/action.h"
#include "story/actionreader.h"
#include "story/and.h"
#include "story/not.h"
#include "story/or.h"

#include <deque>
#include <set>
#include <string>

namespace StoryProbe
{
/// answers conditions with scripted results and counts conditions and actions
class Answerer : public Game::Property
{
    // The tests attach one of these to an entity, so that conditions and actions sent to that
    // entity get a known answer and can be counted afterwards.
    FrameworkDeclareClass(Answerer);

public:
    /// the answers to the next conditions, oldest first; false when none are left
    std::deque<bool> answers;
    // Counts every condition asked, also those that found no scripted answer. A test that
    // evaluates more than once sets it back itself.
    int numConditions = 0;
    int numActions = 0;

    void SetupAcceptedMessages() override
    {
        // Only the plain Condition's id is accepted. And, Or and Not have ids of their own and ask
        // their parts, so the count shows the parts alone.
        this->AcceptMessage(Conditions::Condition::Id);
        this->AcceptMessage(Actions::Action::Id);
        Game::Property::SetupAcceptedMessages();
    }

    void HandleMessage(Message::Msg* msg) override
    {
        // Whatever isn't an action is taken for a condition below and cast without a check. An id
        // newly accepted in SetupAcceptedMessages needs its own branch here first.
        if (msg->CheckId(Actions::Action::Id))
        {
            this->numActions++;
            return;
        }
        this->numConditions++;
        // The answer is copied before it is popped. The test for an empty queue comes first, since
        // front() on an empty deque is undefined.
        const bool answer = !this->answers.empty() && this->answers.front();
        if (!this->answers.empty())
        {
            this->answers.pop_front();
        }
        // The answer goes back inside the message itself, so the sender can read it from the
        // condition once the message has been handled.
        static_cast<Conditions::Condition*>(msg)->SetResult(answer);
    }
};
FrameworkImplementClass(StoryProbe::Answerer, Game::Property);
} // namespace StoryProbe

namespace
{
using Conditions::Condition;

class StoryTest : public WorldFixture
{
protected:
    /// the test world with level L1's objects as live entities; the first answers, the second does not
    void SetUp() override
    {
        WorldFixture::SetUp();
        CreateWorld();
        OpenManagers();
        // The rows of this level fill the Object table from which the two entities are made
        // further down.
        categoryManager->LoadLevelInstances("L1");
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->timeSource = Game::GameTimeSource::Create();
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->entityManager = Managers::EntityManager::Create();
        this->gameServer->AttachManager(this->entityManager);

        this->answerer = StoryProbe::Answerer::Create();
        const Ptr<Db2::ValueTable>& table = categoryManager->GetInstanceTable("Object");
        // An ASSERT leaves only this method. With fewer than two rows, the loop below would ask
        // for a row that doesn't exist.
        ASSERT_GE(table->GetNumRows(), 2);
        for (IndexT row = 0; row < 2; row++)
        {
            Ptr<Game::Entity> e = factoryManager->CreateEntityByCategory("Object", table, row, Game::Entity::LivePool);
            if (0 == row)
            {
                // The property goes on before the entity is attached to the manager. Only row 0
                // gets one, so the second entity has nothing that would answer a condition.
                e->AttachProperty(this->answerer);
            }
            this->entityManager->AttachEntity(e);
            (0 == row ? this->entity : this->silent) = e;
        }
    }

    void TearDown() override
    {
        // The fixture's own references go first, then the manager's entities, and only then are
        // the servers closed and released. Entities are thus gone while the servers they were made
        // under still exist.
        this->entity = nullptr;
        this->silent = nullptr;
        this->entityManager->RemoveAllEntities();
        this->gameServer->Close();
        this->entityManager = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->timeSource = nullptr;
        this->gameServer = nullptr;
        WorldFixture::TearDown();
    }

    /// a plain condition with a result and no entity
    static Ptr<Condition> Plain(bool result)
    {
        // Without an entity such a condition can be validated, written and read, but not evaluated
        // on its own.
        Ptr<Condition> c = Condition::Create();
        c->SetResult(result);
        return c;
    }

    /// an object's tokens
    template<class OBJECT> static std::string Written(OBJECT* object)
    {
        // The same class writes and reads tokens. A fresh writer for each call keeps the text free
        // of earlier tokens.
        ActionReader writer;
        object->Write(&writer);
        return writer.GetWrittenText().Get();
    }

    /// a reader of a text
    static ActionReader ReaderOf(const std::string& text)
    {
        ActionReader reader;
        reader.SetText(text.c_str());
        return reader;
    }

    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> timeSource;
    Ptr<Physics::Server> physicsServer;
    Ptr<Managers::EntityManager> entityManager;
    // This is the same object that the first entity carries, so a test can set answers and read
    // counts here without asking the entity for its property.
    Ptr<StoryProbe::Answerer> answerer;
    Ptr<Game::Entity> entity;
    // Conditions sent to this entity keep the result they had, because no property takes them.
    Ptr<Game::Entity> silent;
};
} // namespace

TEST_F(StoryTest, ConditionsAreMadeFromCommandTexts)
{
    // The text names the class without its namespace. "Conditions::" is put in front, as the
    // message for "Nope" below shows.
    Ptr<Condition> single = Condition::CreateConditionFromString("And");
    EXPECT_TRUE(single->IsInstanceOf(Conditions::And::RTTI));
    // a piece of blanks (or of tabs, carriage returns and "=") is skipped
    Util::Array<Ptr<Condition>> conditions = Condition::CreateConditionsFromString("And;  ;Or;\t\r=");
    // The text has four pieces and two of them are skipped, so the list can be shorter than the
    // number of pieces. The order of the rest is kept.
    ASSERT_EQ(conditions.Size(), 2);
    EXPECT_TRUE(conditions[0]->IsInstanceOf(Conditions::And::RTTI));
    EXPECT_TRUE(conditions[1]->IsInstanceOf(Conditions::Or::RTTI));
    EXPECT_FALSE(conditions[0]->HasEntity());
    EXPECT_FALSE(conditions[0]->GetResult());
    // Arguments are key=value pairs after the class name, and quotes allow a blank within a value.
    // A bare word such as the x in "And x" ends the program.
    EXPECT_TRUE(Condition::CreateConditionFromString("Condition x=1 y=\"a b\"")->IsInstanceOf(Condition::RTTI));

    EXPECT_DEATH(Condition::CreateConditionFromString("Nope"),
                 "Condition::CreateConditionFromString: Unknown class \"Conditions::Nope\"");
    EXPECT_DEATH(Condition::CreateConditionFromString(""), "cmd.IsValid\\(\\)");
    EXPECT_DEATH(Condition::CreateConditionFromString("And x"), "invalid command line And x");
}

TEST_F(StoryTest, AndAndOrShortCircuitInOrder)
{
    // The answers are given to the parts in order, and asked is the number of parts that should
    // have been reached. The order of the parts therefore matters to whoever builds a condition.
    struct Case { const char* what; bool isAnd; std::deque<bool> answers; bool result; int asked; };
    const Case cases[] = {
        { "And stops at the first false part", true, { false, true }, false, 1 },
        { "And asks all true parts", true, { true, true }, true, 2 },
        { "And false at the second part", true, { true, false }, false, 2 },
        { "Or stops at the first true part", false, { true, false }, true, 1 },
        { "Or asks all false parts", false, { false, false }, false, 2 },
    };
    for (const Case& c : cases)
    {
        // Setting the queue anew also drops an answer left by the case before. After the first
        // case, for example, one true is still waiting because the second part was never asked.
        this->answerer->answers = c.answers;
        this->answerer->numConditions = 0;
        Ptr<Condition> logic;
        if (c.isAnd)
        {
            Ptr<Conditions::And> a = Conditions::And::Create();
            a->AddCondition(Condition::Create());
            a->AddCondition(Condition::Create());
            // logic takes its own reference here, which keeps the condition alive when a goes out
            // of scope at the end of the block.
            logic = a.GetRaw();
        }
        else
        {
            Ptr<Conditions::Or> o = Conditions::Or::Create();
            o->AddCondition(Condition::Create());
            o->AddCondition(Condition::Create());
            logic = o.GetRaw();
        }
        // the logical condition hands its entity to its parts before asking them
        logic->SetEntity(this->silent);
        // The second call replaces the silent entity. If the parts kept the first one, the
        // answerer would count 0 instead of the expected number.
        logic->SetEntity(this->entity);
        EXPECT_EQ(logic->Evaluate(), c.result) << c.what;
        EXPECT_EQ(this->answerer->numConditions, c.asked) << c.what;
    }
    // No false part was found, so an empty And is true. An empty Or has no such default and ends
    // the program, so it must have a part before Evaluate.
    EXPECT_TRUE(Ptr<Conditions::And>(Conditions::And::Create())->Evaluate()) << "an And without parts";
    EXPECT_DEATH(Conditions::Or::Create()->Evaluate(), "this->conditions.Size\\(\\) > 0");
    EXPECT_DEATH(Conditions::And::Create()->AddCondition(nullptr), "condition");
}

TEST_F(StoryTest, NotNegatesItsPartWhichNothingAnswers)
{
    // A condition is written as class name, entity and result, and a Not then has its part
    // directly behind it. "none*" stands for no entity.
    ActionReader reader = ReaderOf("Conditions::Not;none*;false;Conditions::Condition;none*;false;");
    Ptr<Condition> negation = reader.ReadCondition();
    ASSERT_TRUE(negation->IsInstanceOf(Conditions::Not::RTTI));
    negation->SetEntity(this->silent);
    // The entity set on the Not has been handed on to the part, which is the one that sends the
    // question.
    EXPECT_EQ(static_cast<Conditions::Not*>(negation.GetRaw())->GetCondition()->GetEntity(), this->silent.GetRaw());
    // The silent entity has no property that answers, so the part keeps the false it was read with
    // and the Not turns it into true.
    EXPECT_TRUE(negation->Evaluate());

    // a plain condition needs an entity to ask
    EXPECT_DEATH(Condition::Create()->Evaluate(), "");
}

TEST_F(StoryTest, ValidationIsStructural)
{
    // An Or without parts is simply not valid, while an And without parts ends the program in
    // Validate, although its Evaluate returns true.
    Ptr<Conditions::Or> emptyOr = Conditions::Or::Create();
    EXPECT_FALSE(emptyOr->Validate(this->entity));

    Ptr<Conditions::And> valid = Conditions::And::Create();
    // Both parts carry the result false and the And is still valid. Validation looks at how the
    // condition is built and not at its result.
    valid->AddCondition(Plain(false));
    valid->AddCondition(Plain(false));
    EXPECT_TRUE(valid->Validate(this->entity));
    EXPECT_DEATH(Conditions::And::Create()->Validate(this->entity), "this->conditions.Size\\(\\) > 0");

    // a Not is as valid as its part, not negated
    ActionReader reader = ReaderOf("Conditions::Not;none*;false;Conditions::Or;none*;false;0;");
    // The inner Or has a count of 0 and is therefore invalid. The Not passes that false on;
    // negating it would give true here.
    EXPECT_FALSE(reader.ReadCondition()->Validate(this->entity));
    ActionReader readerOfValid = ReaderOf("Conditions::Not;none*;false;Conditions::Condition;none*;false;");
    EXPECT_TRUE(readerOfValid.ReadCondition()->Validate(this->entity));
}

TEST_F(StoryTest, ConditionTokensRoundTrip)
{
    Ptr<Conditions::And> a = Conditions::And::Create();
    a->AddCondition(Plain(true));
    a->AddCondition(Plain(false));
    // The And writes its own three tokens, then the number of its parts, then each part in the
    // order it was added. The count tells the reader where the list ends.
    EXPECT_EQ(Written(a.GetRaw()), "Conditions::And;none*;false;2;Conditions::Condition;none*;true;"
                                   "Conditions::Condition;none*;false;");

    // an Or with an entity whose parts are a plain condition and a Not
    ActionReader notReader = ReaderOf("Conditions::Not;none*;true;Conditions::Condition;none*;true;");
    Ptr<Conditions::Or> o = Conditions::Or::Create();
    o->AddCondition(Plain(true));
    o->AddCondition(notReader.ReadCondition());
    // The entity is set after the parts were added, and it reaches the condition inside the Not as
    // well. That is why the guid appears four times in the text.
    o->SetEntity(this->entity);
    o->SetResult(true);
    const std::string text = Written(o.GetRaw());
    const std::string guid = this->entity->GetGuid(Attr::AttrId("Guid")).AsString().Get();
    // An entity is stored by its Guid and not by any address. Reading it back works here because
    // the entity is still attached to the manager.
    EXPECT_EQ(text, "Conditions::Or;" + guid + "*;true;2;Conditions::Condition;" + guid + "*;true;Conditions::Not;" +
                        guid + "*;true;Conditions::Condition;" + guid + "*;true;");

    ActionReader reader = ReaderOf(text);
    Ptr<Condition> back = reader.ReadCondition();
    // A whole condition with nested parts uses up exactly its own tokens. Anything left over would
    // shift the read of whatever follows in a longer text.
    EXPECT_EQ(reader.GetNumTokensLeft(), 0);
    ASSERT_TRUE(back->IsInstanceOf(Conditions::Or::RTTI));
    EXPECT_EQ(back->GetEntity(), this->entity.GetRaw()) << "found by its Guid";
    EXPECT_TRUE(back->GetResult());
    EXPECT_EQ(static_cast<Conditions::Or*>(back.GetRaw())->GetNumConditions(), 2);
    // Writing the copy again compares the nested parts too, which the checks above don't look at
    // one by one.
    EXPECT_EQ(Written(back.GetRaw()), text);

    // ReadCondition makes the object from the class name in the text, so it has to refuse a class
    // that exists but is no condition.
    ActionReader wrongKind = ReaderOf("Actions::Action;none*;0.000000;");
    EXPECT_DEATH(wrongKind.ReadCondition(), "action reader: wrong condition type");
    ActionReader otherClass = ReaderOf("Conditions::And;none*;false;0;");
    // Read fills an object that already exists. The stored class name must therefore match that
    // object's class, since its type can't change any more.
    EXPECT_DEATH(Condition::Create()->Read(&otherClass), "className == this->GetRtti\\(\\)->GetName\\(\\)");
}

TEST_F(StoryTest, ActionsExecuteOnTheirEntityAndRoundTrip)
{
    // As with conditions, a blank piece is skipped, so three pieces give two actions.
    Util::Array<Ptr<Actions::Action>> actions = Actions::Action::CreateActionsFromString("Action; ;Action");
    ASSERT_EQ(actions.Size(), 2);
    Ptr<Actions::Action> action = actions[0];
    EXPECT_EQ(action->GetValue(), 0.0);
    EXPECT_FALSE(action->HasEntity());
    // The action counts as finished before it was ever executed, and it validates without an
    // entity of its own.
    EXPECT_TRUE(action->IsFinished());
    EXPECT_TRUE(action->Validate(this->entity));
    EXPECT_EQ(Written(action.GetRaw()), "Actions::Action;none*;0.000000;");
    // Without an entity, GetEntity ends the program instead of returning null. HasEntity is the
    // way to ask first.
    EXPECT_DEATH(action->GetEntity(), "No Entity Set in Action: Actions::Action");
    EXPECT_DEATH(action->Execute(), "HasEntity\\(\\)");
    EXPECT_DEATH(action->SetEntity(nullptr), "v != 0");

    action->SetEntity(this->entity);
    action->SetValue(2.25);
    action->Execute();
    // Trigger sends the action as well, so together with Execute the count is 2. Its false return
    // doesn't mean that nothing was sent.
    EXPECT_FALSE(action->Trigger());
    EXPECT_EQ(this->answerer->numActions, 2);

    const std::string text = Written(action.GetRaw());
    ActionReader reader = ReaderOf(text);
    Ptr<Actions::Action> back = reader.ReadAction();
    EXPECT_EQ(back->GetEntity(), this->entity.GetRaw());
    // The value is stored with six decimals. 2.25 becomes 2.250000 and returns exactly; a value
    // with more decimals would come back rounded.
    EXPECT_EQ(back->GetValue(), 2.25);
    EXPECT_EQ(reader.GetNumTokensLeft(), 0);
    // The reader is used up after one action. Each further read ends the program, so a caller that
    // doesn't know the length has to ask GetNumTokensLeft.
    EXPECT_DEATH(reader.ReadToken(), "action reader: no tokens left");
    EXPECT_DEATH(reader.ReadEntity(), "action reader: no tokens left");
    EXPECT_DEATH(reader.ReadAction(), "action reader: no tokens left");

    // The mirror of the check in ConditionTokensRoundTrip: a condition's tokens are refused where
    // an action is expected.
    ActionReader wrongKind = ReaderOf("Conditions::Condition;none*;false;");
    EXPECT_DEATH(wrongKind.ReadAction(), "action reader: wrong action type");
    EXPECT_DEATH(Actions::Action::CreateActionFromString("Nope"), "Factory::Create\\('Actions::Nope'\\): unknown class name!");
}

TEST_F(StoryTest, ReaderTokensAreTypedAsWritten)
{
    ActionReader writer;
    writer.WriteString("a b");
    writer.WriteInt(-12);
    writer.WriteFloat(0.5f);
    writer.WriteBool(true);
    writer.WriteEntity(nullptr);
    // Strings and entities end in "*" before the semicolon, numbers and truth values don't. The
    // blank inside "a b" is kept.
    EXPECT_EQ(std::string(writer.GetWrittenText().Get()), "a b*;-12;0.500000;true;none*;");

    // The tokens carry no type names, so they have to be read in the order in which they were
    // written, each with the matching method.
    ActionReader reader = ReaderOf(writer.GetWrittenText().Get());
    EXPECT_EQ(std::string(reader.ReadString().Get()), "a b");
    EXPECT_EQ(reader.ReadInt(), -12);
    EXPECT_EQ(reader.ReadFloat(), 0.5f);
    EXPECT_TRUE(reader.ReadBool());
    // "none" is read back as a null Ptr and not as an error, so the caller has to test it before
    // use.
    EXPECT_FALSE(reader.ReadEntity().isvalid());
}

TEST(StoryRecordsTest, ConditionsAreNoMessagesToIsAButActionsAre)
{
    Foundation::Factory* factory = Foundation::Factory::Instance();
    for (const Foundation::Rtti* rtti : { &Condition::RTTI, &Conditions::And::RTTI, &Conditions::Or::RTTI,
             &Conditions::Not::RTTI, &Actions::Action::RTTI })
    {
        // ReadCondition and ReadAction get their class from a name in the text, so each class has
        // to be known to the factory under its full name.
        EXPECT_TRUE(factory->ClassExists(rtti->GetName())) << rtti->GetName().Get();
        Ptr<Foundation::RefCounted> object = factory->Create(rtti->GetName());
        const bool isCondition = (rtti != &Actions::Action::RTTI);
        EXPECT_EQ(object->IsA(Condition::RTTI), isCondition) << rtti->GetName().Get();
        // In C++ a condition can be cast to Msg, as the Answerer does the other way round, but its
        // Rtti names RefCounted as its parent. IsA therefore says no to Msg for conditions and yes
        // for actions.
        EXPECT_EQ(object->IsA(Message::Msg::RTTI), !isCondition) << rtti->GetName().Get();
        EXPECT_EQ(object->IsA(Actions::Action::RTTI), !isCondition) << rtti->GetName().Get();
    }
    EXPECT_EQ(Condition::RTTI.GetParent(), &Foundation::RefCounted::RTTI);
    EXPECT_EQ(Actions::Action::RTTI.GetParent(), &Message::Msg::RTTI);

    // The set holds addresses of ids. The plain Msg and the five story classes give 6 entries; two
    // classes sharing one id would give fewer, and a property couldn't tell their messages apart.
    std::set<const Message::Id*> ids = { Ptr<Message::Msg>(Message::Msg::Create())->GetId() };
    for (const char* name : { "Conditions::Condition", "Conditions::And", "Conditions::Or", "Conditions::Not",
             "Actions::Action" })
    {
        Ptr<Foundation::RefCounted> object = factory->Create(name);
        // A static cast is needed here, because a check by IsA would refuse the four conditions.
        ids.insert(static_cast<Message::Msg*>(object.GetRaw())->GetId());
    }
    EXPECT_EQ(ids.size(), 6u);
    // GetId returns the class's one static Id, so comparing addresses is enough to recognise a
    // message.
    EXPECT_EQ(Ptr<Message::Msg>(Condition::Create())->GetId(), &Condition::Id);
}

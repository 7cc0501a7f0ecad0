//------------------------------------------------------------------------------
//  tests/foundation/core/ptrtest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "util/array.h"

#include <gtest/gtest.h>
#include <utility>

namespace PtrTest
{
/// list node that counts destructions
class Node : public Core::RefCounted
{
    // Checks the ownership rules of Ptr: copies add a reference, moves hand one over, and the last
    // release destroys the object. Node makes this visible through its reference count and a
    // static count of destructions, which the fixture clears before each test. Nodes can also own
    // a successor, so releasing one may destroy the next, which is what makes the order of steps
    // inside an assignment matter. The parameterised death tests at the end cover access through
    // an empty Ptr.
    CoreDeclareClass(Node);

public:
    ~Node() override
    {
        NumDestroyed++;
    }

    // An owning link: destroying a node releases its successor, which dies too if nobody else
    // holds it.
    Ptr<Node> next;
    static int NumDestroyed;
};

class DerivedNode : public Node
{
    CoreDeclareClass(DerivedNode);
};

int Node::NumDestroyed = 0;
CoreImplementClass(PtrTest::Node, 'PTND', Core::RefCounted);
CoreImplementClass(PtrTest::DerivedNode, 'PTDN', PtrTest::Node);
} // namespace PtrTest

using PtrTest::Node;

class PtrTestFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // The counter is static and keeps the destructions of earlier tests in the same process,
        // so exact comparisons need a fresh start.
        Node::NumDestroyed = 0;
    }
};

TEST_F(PtrTestFixture, FirstPtrTakesCountToOneAndLastOneDestroys)
{
    Node* raw = Node::Create();
    // A new object belongs to nobody; the first Ptr takes the count from 0 to 1.
    EXPECT_EQ(raw->GetRefCount(), 0);
    {
        Ptr<Node> a = raw;
        EXPECT_EQ(raw->GetRefCount(), 1);
        Ptr<Node> b = a;
        EXPECT_EQ(raw->GetRefCount(), 2);
        EXPECT_TRUE(a == b);
        EXPECT_TRUE(a == raw);
        EXPECT_FALSE(a != raw);
        const Node* constRaw = raw;
        EXPECT_TRUE(a == constRaw);
        EXPECT_TRUE(a != nullptr);
        EXPECT_FALSE(a == 0);
    }
    EXPECT_EQ(Node::NumDestroyed, 1);
}

TEST_F(PtrTestFixture, AssigningItsOwnObjectKeepsCountAndObject)
{
    Ptr<Node> a = Node::Create();
    Ptr<Node>& alias = a;
    // The sole reference is at stake in these three assignments: releasing the old object before
    // taking the new one would drop the count from 1 to 0 and delete the object that is being
    // assigned.
    a = alias;
    a = a.get();
    a = Ptr<Node>(a);
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(Node::NumDestroyed, 0);
}

TEST_F(PtrTestFixture, AssigningNullOrAnotherObjectReleasesTheOldOne)
{
    Ptr<Node> a = Node::Create();
    Node* second = Node::Create();
    // The first node falls from 1 to 0 and is destroyed, while the second rises from 0 to 1.
    a = second;
    EXPECT_EQ(Node::NumDestroyed, 1);
    EXPECT_EQ(second->GetRefCount(), 1);
    a = 0;
    EXPECT_EQ(Node::NumDestroyed, 2);
    EXPECT_FALSE(a.isvalid());
}

TEST_F(PtrTestFixture, AssigningAnObjectOwnedOnlyByTheOldObjectKeepsItAlive)
{
    // walking a list: the old node holds the new one's last reference
    Ptr<Node> cursor = Node::Create();
    cursor->next = Node::Create();
    cursor->next->next = Node::Create();
    // Releasing the first node also releases its link to the second. The second must therefore be
    // referenced before that: its count goes from 1 to 2 and back to 1 when the first node dies.
    cursor = cursor->next.get();
    EXPECT_EQ(Node::NumDestroyed, 1);
    EXPECT_EQ(cursor->GetRefCount(), 1);
    ASSERT_TRUE(cursor->next.isvalid());
    // The source of this move is a member of the node that the assignment destroys, so the pointer
    // must be taken out before the old node is released.
    cursor = std::move(cursor->next);
    EXPECT_EQ(Node::NumDestroyed, 2);
    EXPECT_EQ(cursor->GetRefCount(), 1);
    EXPECT_FALSE(cursor->next.isvalid());
}

TEST_F(PtrTestFixture, EmptyPtrCopiesAndQueriesWithoutStopping)
{
    Ptr<Node> empty;
    Ptr<Node> copy(empty);
    EXPECT_FALSE(copy.isvalid());
    // GetRaw is the accessor that may be used on an empty Ptr; get stops the program, as the death
    // tests below show.
    EXPECT_EQ(copy.GetRaw(), nullptr);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_TRUE(copy == 0);
    EXPECT_FALSE(copy != (Node*)0);
    copy = empty;
    EXPECT_FALSE(copy.isvalid());
}

TEST_F(PtrTestFixture, MovingHandsTheReferenceOver)
{
    Ptr<Node> a = Node::Create();
    Node* raw = a.get();
    Ptr<Node> b(std::move(a));
    // Reading a after the move is intended: a moved-from Ptr has to be empty.
    EXPECT_FALSE(a.isvalid());
    EXPECT_EQ(raw->GetRefCount(), 1);
    Ptr<Node> c = Node::Create();
    c = std::move(b);
    // The one destruction is that of the node c held before; the moved one keeps its count of 1.
    EXPECT_EQ(Node::NumDestroyed, 1);
    EXPECT_EQ(c.get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
}

TEST_F(PtrTestFixture, PtrToDerivedConvertsToPtrToBase)
{
    Ptr<PtrTest::DerivedNode> derived = PtrTest::DerivedNode::Create();
    Ptr<Node> base(derived);
    Ptr<Core::RefCounted> root;
    root = derived;
    // The three holders are derived, base and root, all sharing one count whatever their static
    // type.
    EXPECT_EQ(derived->GetRefCount(), 3);
    EXPECT_EQ(base.get(), derived.get());
    EXPECT_TRUE(root->IsA(Node::RTTI));
}

TEST_F(PtrTestFixture, ArrayGrowthKeepsEveryReference)
{
    Util::Array<Ptr<Node>> nodes;
    Ptr<Node> first = Node::Create();
    for (int i = 0; i < 100; i++)
    {
        nodes.Append(first);
    }
    // 100 array elements and first itself make 101; a reference lost or doubled while the array
    // grows would show up here.
    EXPECT_EQ(first->GetRefCount(), 101);
    nodes.Clear();
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(Node::NumDestroyed, 0);
}

// One way of reaching through a Ptr, with the name that labels its test. The access is a plain
// function pointer, so the lambdas used for it can't capture anything.
struct EmptyAccessCase
{
    const char* name;
    void (*access)(const Ptr<Node>& p);
};

class PtrEmptyAccessDeathTest : public testing::TestWithParam<EmptyAccessCase> {};

TEST_P(PtrEmptyAccessDeathTest, StopsWithTheCheckedExpression)
{
    // without a console the box shows the checked expression; the programmer's
    // message ("NULL pointer access in Ptr::get()!" and the like) goes with it
    Ptr<Node> empty;
    EXPECT_DEATH(GetParam().access(empty), "HALCYR3 SYSTEM ERROR\nthis->ptr\n");
}

// The last argument builds the test names from the name field; GoogleTest requires these to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Accessors, PtrEmptyAccessDeathTest, testing::Values(
    EmptyAccessCase{"Arrow", [](const Ptr<Node>& p) { p->AddRef(); }},
    EmptyAccessCase{"Star", [](const Ptr<Node>& p) { (*p).AddRef(); }},
    EmptyAccessCase{"Conversion", [](const Ptr<Node>& p) { Node* raw = p; raw->AddRef(); }},
    EmptyAccessCase{"Get", [](const Ptr<Node>& p) { p.get()->AddRef(); }}),
    [](const testing::TestParamInfo<EmptyAccessCase>& info) { return std::string(info.param.name); });

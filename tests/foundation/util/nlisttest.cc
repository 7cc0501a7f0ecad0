//------------------------------------------------------------------------------
//  tests/foundation/util/nlisttest.cc
//------------------------------------------------------------------------------
#include "util/nlist.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
/// an object linked through its embedded node
struct Item
{
    // The node stores a pointer back to its item, which GetPtr returns later, so an item must stay
    // at its address while in use.
    explicit Item(const char* n) : name(n), node(this) {}
    std::string name;
    nNode node;
};

// Relies on GetSucc returning null at the last node, and on every node in the list belonging to an
// Item, as the cast is unchecked.
std::string
Forward(const nList& list)
{
    std::string names;
    for (nNode* n = list.GetHead(); n; n = n->GetSucc()) names += ((Item*)n->GetPtr())->name;
    return names;
}

// Follows the other set of links; comparing both walks exposes a node that was linked in one
// direction only.
std::string
Backward(const nList& list)
{
    std::string names;
    for (nNode* n = list.GetTail(); n; n = n->GetPred()) names += ((Item*)n->GetPtr())->name;
    return names;
}
} // namespace

TEST(nListTest, LinksInOrderAndWalksBothWays)
{
    // The items are declared before the list, so the list is destroyed first and must be empty by
    // then.
    Item a("A"), b("B"), c("C");
    nList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);

    list.AddTail(&a.node);
    list.AddTail(&b.node);
    EXPECT_EQ(list.GetHead(), &a.node);
    EXPECT_EQ(a.node.GetSucc(), &b.node);
    EXPECT_EQ(b.node.GetSucc(), nullptr);
    EXPECT_EQ(b.node.GetPred(), &a.node);

    list.AddHead(&c.node);
    EXPECT_EQ(list.GetHead(), &c.node);
    EXPECT_EQ(c.node.GetPred(), nullptr);
    EXPECT_EQ(Forward(list), "CAB");
    EXPECT_EQ(Backward(list), "BAC");
    EXPECT_FALSE(list.IsEmpty());

    a.node.Remove();
    EXPECT_FALSE(a.node.IsLinked());
    EXPECT_EQ(Forward(list), "CB");
    // Unlinks the remaining nodes, because destroying a list that still has nodes fails an
    // assertion.
    while (list.RemHead()) {}
}

TEST(nListTest, InsertBeforeAndAfterLinkedNodes)
{
    Item a("A"), b("B"), c("C"), d("D");
    nList list;
    list.AddTail(&b.node);
    // The list grows from B to AB, then ABD, then ABCD, which covers inserting at both ends and in
    // the middle.
    a.node.InsertBefore(&b.node);
    d.node.InsertAfter(&b.node);
    c.node.InsertBefore(&d.node);
    EXPECT_EQ(Forward(list), "ABCD");
    EXPECT_EQ(Backward(list), "DCBA");
    while (list.RemHead()) {}
    EXPECT_TRUE(list.IsEmpty());
}

TEST(nListTest, RemHeadAndRemTailUnlink)
{
    Item a("A"), b("B"), c("C");
    nList list;
    // An empty list returns null instead of asserting, which the draining loops depend on.
    EXPECT_EQ(list.RemHead(), nullptr);
    EXPECT_EQ(list.RemTail(), nullptr);
    list.AddTail(&a.node);
    list.AddTail(&b.node);
    list.AddTail(&c.node);
    EXPECT_EQ(list.RemTail(), &c.node);
    EXPECT_EQ(list.RemHead(), &a.node);
    EXPECT_FALSE(a.node.IsLinked());
    EXPECT_FALSE(c.node.IsLinked());
    EXPECT_EQ(list.GetHead(), &b.node);
    EXPECT_EQ(list.GetTail(), &b.node);
    EXPECT_EQ(list.RemHead(), &b.node);
    EXPECT_TRUE(list.IsEmpty());

    // a removed node can join another list
    nList other;
    other.AddHead(&a.node);
    EXPECT_EQ(Forward(other), "A");
    // The node has to leave the second list before that list is destroyed.
    a.node.Remove();
}

TEST(nListDeathTest, MisuseStops)
{
    EXPECT_DEATH({
        Item a("A");
        nList list;
        list.AddTail(&a.node);
        list.AddTail(&a.node);
    }, "\n!this->succ\n");
    EXPECT_DEATH({
        Item a("A");
        a.node.Remove();
    }, "\nthis->succ\n");
    // The node given as position must already be in a list, and here neither node is.
    EXPECT_DEATH({
        Item a("A");
        Item b("B");
        a.node.InsertBefore(&b.node);
    }, "\nsucc->pred\n");
    EXPECT_DEATH({
        Item a("A");
        Item b("B");
        a.node.InsertAfter(&b.node);
    }, "\npred->succ\n");
    // On an unlinked node GetPred asserts, whereas the first node of a list gets null.
    EXPECT_DEATH({
        Item a("A");
        a.node.GetPred();
    }, "\nthis->pred\n");
    // Locals are destroyed in reverse order, so the item goes first while still linked, and its
    // node stops the program.
    EXPECT_DEATH({
        nList list;
        Item a("A");
        list.AddTail(&a.node);
    }, "\n!this->succ\n");
    // With the declarations swapped, the list is destroyed first and fails because it still holds
    // a node.
    EXPECT_DEATH({
        Item a("A");
        nList list;
        list.AddTail(&a.node);
    }, "\n0 == this->head->succ\n");
}

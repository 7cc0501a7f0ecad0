//------------------------------------------------------------------------------
//  tests/foundation/util/simpletreetest.cc
//------------------------------------------------------------------------------
#include "util/simpletree.h"
#include "util/nstring.h"

#include <gtest/gtest.h>

namespace
{
typedef Util::SimpleTree<nString> StringTree;

/// a value that counts its live copies
struct Counted
{
    // Each constructor adds one and the destructor takes one away, so a temporary such as
    // Counted(1) cancels out by the end of its statement and the values held in nodes remain.
    static int Live;
    int id = 0;
    Counted() { Live++; }
    Counted(int i) : id(i) { Live++; }
    // Declaring a copy constructor suppresses the implicit move constructor, so moves land here
    // too and are counted.
    Counted(const Counted& rhs) : id(rhs.id) { Live++; }
    ~Counted() { Live--; }
};
int Counted::Live = 0;
} // namespace

TEST(SimpleTreeTest, ChildrenKeepInsertionOrderAndKnowTheirParent)
{
    StringTree tree;
    StringTree::Node& root = tree.Root();
    root.Value() = "root";
    EXPECT_FALSE(root.HasParent());
    EXPECT_EQ(root.Size(), 0);

    root.Append("first");
    root.Append("second, long enough to live on the string heap");
    root.Append("third");
    ASSERT_EQ(root.Size(), 3);
    EXPECT_EQ(root.Front().Value(), "first");
    EXPECT_EQ(root[1].Value(), "second, long enough to live on the string heap");
    EXPECT_EQ(root.Back().Value(), "third");

    StringTree::Node& block = root.Back();
    block.Append("inner");
    EXPECT_TRUE(block.HasParent());
    // Compares addresses rather than values, so a copied node with the same text would fail here.
    EXPECT_EQ(&block.Parent(), &root);
    EXPECT_EQ(&block.Front().Parent(), &block);
    EXPECT_EQ(block.Front().Parent().Parent().Value(), "root");
    // the parent's array holds the only reference
    EXPECT_EQ(block.GetRefCount(), 1);
}

TEST(SimpleTreeTest, ClearReleasesChildrenNotHeldElsewhere)
{
    Util::SimpleTree<Counted> tree;
    tree.Root().Append(Counted(1));
    tree.Root().Append(Counted(2));
    tree.Root().Back().Append(Counted(3));
    // The root's own default-built value and the three appended ones make four.
    EXPECT_EQ(Counted::Live, 4);
    // Adds a second reference beside the one in the root's child array. It keeps this node, and
    // through it the node with id 3, alive across Clear.
    Ptr<Util::SimpleTree<Counted>::Node> kept = &tree.Root().Back();
    EXPECT_EQ(kept->GetRefCount(), 2);

    tree.Root().Clear();
    EXPECT_EQ(tree.Root().Size(), 0);
    // the first child died with its last reference, the second is still held
    EXPECT_EQ(Counted::Live, 3);
    ASSERT_EQ(kept->GetRefCount(), 1);
    EXPECT_EQ(kept->Value().id, 2);
    EXPECT_EQ(kept->Front().Value().id, 3);
    // the surviving child must not point to a parent that no longer holds it
    EXPECT_FALSE(kept->HasParent());
    // Clear detaches the root's direct children; the node below them still belongs to the kept
    // one.
    EXPECT_TRUE(kept->Front().HasParent());

    kept = nullptr;
    // Dropping the last reference destroys the kept node and its child, so 3 live values fall to
    // the root's one.
    EXPECT_EQ(Counted::Live, 1);
}

// A child that outlives the node holding it must not keep a dangling parent.
TEST(SimpleTreeTest, ChildOutlivingItsParentLosesIt)
{
    // Declared outside the inner scope so that it outlives the tree and both nodes above it.
    Ptr<StringTree::Node> grandchild;
    {
        StringTree tree;
        tree.Root().Append("child");
        tree.Root().Front().Append("grandchild");
        grandchild = &tree.Root().Front().Front();
    }
    EXPECT_EQ(grandchild->GetRefCount(), 1);
    EXPECT_FALSE(grandchild->HasParent());
}

TEST(SimpleTreeDeathTest, PreconditionsStop)
{
    StringTree tree;
    // EXPECT_DEATH runs its statement in a child process, so the tree stays usable for the checks
    // below. The second argument is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(tree.Root().Parent(), "0 != this->parent");
    EXPECT_DEATH(tree.Root().Front(), "this->elements && \\(this->size > 0\\)");
    EXPECT_DEATH(tree.Root().Back(), "this->elements && \\(this->size > 0\\)");
    EXPECT_DEATH(StringTree::Node(nullptr, "orphan"), "0 != this->parent");
    // A new node starts with no references, so Release without an earlier AddRef trips the count
    // check.
    EXPECT_DEATH((new StringTree::Node(&tree.Root(), "unheld"))->Release(), "this->refCount > 0");
    // Deleting a node by hand while its count is 1 is stopped, because destruction expects a count
    // of 0.
    EXPECT_DEATH({ StringTree::Node* n = new StringTree::Node(&tree.Root(), "held"); n->AddRef(); delete n; },
        "0 == this->refCount");
}

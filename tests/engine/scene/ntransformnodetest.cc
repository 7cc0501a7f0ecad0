//------------------------------------------------------------------------------
//  tests/engine/scene/ntransformnodetest.cc
//
//  The local transformation (pivots, Euler angles against quaternions,
//  locking), the world matrix a transform node writes into its group with
//  the viewer flags, attaching, the commands and saving.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "gfx2/ngfxserver2.h"
#include "scene/nodetransform.h"
#include "scene/nrendercontext.h"
#include "scene/ntransformnode.h"

#include <cmath>
#include <functional>

namespace
{
/// true when every element differs by at most the tolerance
::testing::AssertionResult
Near(const matrix44& a, const matrix44& b, float tolerance = 1e-5f)
{
    // Elements are compared one by one by absolute difference. The first one outside the tolerance
    // ends the search, and the result carries its row, column and both values, so that EXPECT_TRUE
    // can print them.
    for (int r = 0; r < 4; r++)
    {
        for (int c = 0; c < 4; c++)
        {
            if (std::fabs(a.m[r][c] - b.m[r][c]) > tolerance)
            {
                return ::testing::AssertionFailure() << "element " << r << "," << c << ": " << a.m[r][c] << " vs " << b.m[r][c];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

/// a matrix from its rows
matrix44
Rows(const vector3& x, const vector3& y, const vector3& z, const vector3& t)
{
    // Points are row vectors here: the axes fill the first three rows and the translation the
    // last. A point (px, py, pz) maps to px * x + py * y + pz * z + t.
    return matrix44(x.x, x.y, x.z, 0.0f, y.x, y.y, y.z, 0.0f, z.x, z.y, z.z, 0.0f, t.x, t.y, t.z, 1.0f);
}

// One row of the table below: setup changes a new transformation, which must then map point to
// expected. The name also becomes part of the test's name.
struct PointCase
{
    const char* name;
    std::function<void(NodeTransform&)> setup;
    vector3 point;
    vector3 expected;
};

class NodeTransformTest : public testing::TestWithParam<PointCase> {};
} // namespace

TEST_P(NodeTransformTest, MapsPointsAsTheTransformationSays)
{
    const PointCase& c = GetParam();
    // Each case starts from a new transformation, so whatever its setup leaves alone keeps the
    // default value.
    NodeTransform t;
    c.setup(t);
    vector3 p = t.GetMatrix().TransformPoint(c.point);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
}

// A quarter turn in radians, rounded to float. The quaternion cases divide it by two, because a
// quaternion stores the half angle.
const float HalfPi = 1.5707964f;

// Scaling comes before translation: (1, 1, 1) becomes (2, 3, 4) and then (3, 3, 4). A scale pivot
// at x = 1 gives (2 - 1) * 2 + 1 = 3. A rotate pivot at x = 1 turns the offset (1, 0, 0) into (0,
// 1, 0) and adds the pivot back, giving (1, 1, 0). The balanced pivot ends one unit lower in x, at
// (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(Cases, NodeTransformTest, testing::Values(
    PointCase{ "identity", [](NodeTransform&) {}, vector3(1, 2, 3), vector3(1, 2, 3) },
    PointCase{ "translation", [](NodeTransform& t) { t.SetTranslation(vector3(1, 2, 3)); }, vector3(1, 0, 0), vector3(2, 2, 3) },
    PointCase{ "scale then translation",
               [](NodeTransform& t) { t.SetScale(vector3(2, 3, 4)); t.SetTranslation(vector3(1, 0, 0)); },
               vector3(1, 1, 1), vector3(3, 3, 4) },
    PointCase{ "euler x", [](NodeTransform& t) { t.SetEuler(vector3(HalfPi, 0, 0)); }, vector3(0, 1, 0), vector3(0, 0, 1) },
    // x first, then y: (0, 1, 0) turns to (0, 0, 1) about x, then to (1, 0, 0) about y
    PointCase{ "euler x then y", [](NodeTransform& t) { t.SetEuler(vector3(HalfPi, HalfPi, 0)); }, vector3(0, 1, 0), vector3(1, 0, 0) },
    PointCase{ "quaternion about z",
               [](NodeTransform& t) { t.SetQuat(quaternion(0, 0, std::sin(HalfPi / 2), std::cos(HalfPi / 2))); },
               vector3(1, 0, 0), vector3(0, 1, 0) },
    PointCase{ "scale pivot", [](NodeTransform& t) { t.SetScale(vector3(2, 2, 2)); t.SetScalePivot(vector3(1, 0, 0)); },
               vector3(2, 0, 0), vector3(3, 0, 0) },
    PointCase{ "rotate pivot", [](NodeTransform& t) { t.SetEuler(vector3(0, 0, HalfPi)); t.SetRotatePivot(vector3(1, 0, 0), false); },
               vector3(2, 0, 0), vector3(1, 1, 0) },
    PointCase{ "balanced rotate pivot", [](NodeTransform& t) { t.SetEuler(vector3(0, 0, HalfPi)); t.SetRotatePivot(vector3(1, 0, 0), true); },
               vector3(2, 0, 0), vector3(0, 1, 0) },
    PointCase{ "locked matrix ignores later setters",
               [](NodeTransform& t) {
                   // The matrix is set first and locked afterwards. The later translation must not
                   // show, so the origin still maps to (5, 0, 0).
                   matrix44 m;
                   m.SetPosition(vector3(5, 0, 0));
                   t.SetMatrix(m);
                   t.SetLocked(true);
                   t.SetTranslation(vector3(9, 9, 9));
               },
               vector3(0, 0, 0), vector3(5, 0, 0) },
    PointCase{ "unlocked after a setter rebuilds",
               [](NodeTransform& t) {
                   // Here the translation is set while locked. It is kept rather than dropped, and
                   // takes effect once the lock is gone.
                   t.SetLocked(true);
                   t.SetTranslation(vector3(9, 9, 9));
                   t.SetLocked(false);
               },
               vector3(0, 0, 0), vector3(9, 9, 9) }),
    [](const testing::TestParamInfo<PointCase>& info) {
        // The test framework accepts only letters, digits and underscores in these names, so
        // "euler x then y" becomes euler_x_then_y. Names that differ only in their punctuation
        // would collide.
        std::string name = info.param.name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char& ch : name) ch = std::isalnum((unsigned char)ch) ? ch : '_';
        return name;
    });

TEST(NodeTransformFlagsTest, EulerAgainstQuaternionAndModifiedFlags)
{
    NodeTransform euler;
    NodeTransform quat;
    EXPECT_TRUE(euler.IsUnmodified());
    // Both objects get the same quarter turn about y, once as an angle and once as a quaternion,
    // so their matrices must agree.
    euler.SetEuler(vector3(0, HalfPi, 0));
    quat.SetQuat(quaternion(0, std::sin(HalfPi / 2), 0, std::cos(HalfPi / 2)));
    EXPECT_TRUE(euler.IsEuler());
    EXPECT_FALSE(quat.IsEuler());
    EXPECT_TRUE(Near(euler.GetMatrix(), quat.GetMatrix(), 1e-6f));
    EXPECT_FALSE(euler.IsUnmodified());
    // GetMatrix, called in the comparison above, rebuilds the matrix and clears the Dirty flag.
    // This check therefore has to come after it.
    EXPECT_EQ(euler.GetFlags() & NodeTransform::Dirty, 0);
    // the rotation uses double-precision sine and cosine of the float angle
    EXPECT_EQ(euler.GetMatrix().m[0][0], (float)std::cos((double)HalfPi));
}

namespace
{
// Gives the node tests a viewer and a render context. Attaching adds groups to the scene server,
// and these pile up within a test, so a group's index depends on the earlier attach calls.
class TransformNodeTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the graphics server instance is read right after it.
        SceneTest::SetUp();
        this->gfx = nGfxServer2::Instance();
    }

    /// place the viewer: its world matrix from rows
    void SetViewer(const matrix44& viewer)
    {
        matrix44 view = viewer;
        // The graphics server takes the view matrix, which maps world to viewer space. That is the
        // inverse of the matrix that places the viewer in the world.
        view.InvertSimple();
        this->gfx->SetTransform(nGfxServer2::View, view);
    }

    /// attach a node and return the world matrix of its group
    matrix44 WorldOf(nTransformNode* node)
    {
        // The count before attaching is the index of the node's own group, which lets a test call
        // this repeatedly without clearing the server.
        int before = this->sceneServer->GetNumGroups();
        node->Attach(this->sceneServer, &this->context);
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns a matrix.
        EXPECT_GT(this->sceneServer->GetNumGroups(), before);
        return this->sceneServer->GetGroupAt(before).modelTransform;
    }

    nGfxServer2* gfx = nullptr;
    nRenderContext context;
};
} // namespace

TEST_F(TransformNodeTest, UnmodifiedNodePassesItsParentsMatrixThrough)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    matrix44 parent;
    parent.Scale(vector3(2, 2, 2));
    parent.SetPosition(vector3(5, 0, 0));
    this->context.SetTransform(parent);
    // The comparison is exact: a node without any changes hands on the parent's matrix with no
    // rounding from a multiplication.
    EXPECT_EQ(this->WorldOf(node), parent);

    // The parent's scale applies to the child's offset, so x becomes 1 * 2 + 5 = 7, while the axes
    // keep the parent's scale of 2.
    node->SetPosition(vector3(1, 0, 0));
    matrix44 expected = parent;
    expected.SetPosition(vector3(7, 0, 0));
    EXPECT_TRUE(Near(this->WorldOf(node), expected));

    // ignoring the parent leaves the local matrix
    node->SetIgnoreParent(true);
    matrix44 local;
    local.SetPosition(vector3(1, 0, 0));
    EXPECT_EQ(this->WorldOf(node), local);
    // With no local change and the parent ignored, identity is what remains, although the context
    // still holds the parent's matrix.
    nTransformNode* unset = this->New<nTransformNode>("ntransformnode", "/unset");
    unset->SetIgnoreParent(true);
    EXPECT_EQ(this->WorldOf(unset), matrix44::identity);
}

TEST_F(TransformNodeTest, FirstViewerFlagInFixedOrderDecides)
{
    // the viewer hovers at (0, 10, 0) looking down, its up axis is -z
    this->SetViewer(Rows(vector3(1, 0, 0), vector3(0, 0, -1), vector3(0, 1, 0), vector3(0, 10, 0)));
    // Holds a set of flags and the matrix expected from the one that wins.
    struct FlagCase
    {
        const char* name;
        ushort flags;
        matrix44 expected;
    };
    // Flag cases combine at least two flags and expect the result of the strongest: sprite,
    // billboard, view space, lock viewer, ignore parent. Sprite and billboard build unit axes and
    // lose the scale of 2. For the sprite, z points from the viewer to the node, (0, -1, 0), y is
    // the viewer's up axis (0, 0, -1), and x = y × z = (-1, 0, 0). View space multiplies the
    // scaled node by the viewer's matrix; lock viewer keeps the node's own axes and takes only the
    // viewer's position.
    const FlagCase cases[] = {
        { "none", 0, Rows(vector3(2, 0, 0), vector3(0, 2, 0), vector3(0, 0, 2), vector3(0, 0, 0)) },
        { "sprite before view space", nTransformNode::Sprite | nTransformNode::ViewSpace,
          Rows(vector3(-1, 0, 0), vector3(0, 0, -1), vector3(0, -1, 0), vector3(0, 0, 0)) },
        // the billboard keeps y up; its x is the unnormalised y × z, zero when seen from above
        { "billboard before lock viewer", nTransformNode::Billboard | nTransformNode::LockViewer,
          Rows(vector3(0, 0, 0), vector3(0, 1, 0), vector3(0, -1, 0), vector3(0, 0, 0)) },
        { "view space before lock viewer", nTransformNode::ViewSpace | nTransformNode::LockViewer | nTransformNode::IgnoreParent,
          Rows(vector3(2, 0, 0), vector3(0, 0, -2), vector3(0, 2, 0), vector3(0, 10, 0)) },
        { "lock viewer before ignore parent", nTransformNode::LockViewer | nTransformNode::IgnoreParent,
          Rows(vector3(2, 0, 0), vector3(0, 2, 0), vector3(0, 0, 2), vector3(0, 10, 0)) },
    };
    for (const FlagCase& c : cases)
    {
        nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
        node->SetScale(vector3(2, 2, 2));
        // Masking leaves either zero or the flag's bit, and any nonzero value switches the flag
        // on.
        node->SetSprite(c.flags & nTransformNode::Sprite);
        node->SetBillboard(c.flags & nTransformNode::Billboard);
        node->SetViewSpace(c.flags & nTransformNode::ViewSpace);
        node->SetLockViewer(c.flags & nTransformNode::LockViewer);
        node->SetIgnoreParent(c.flags & nTransformNode::IgnoreParent);
        // All cases share one loop, so the name is printed to tell which one failed.
        EXPECT_TRUE(Near(this->WorldOf(node), c.expected)) << c.name;
        // The node is released so that the next pass can create a new one under the same path,
        // free of the earlier flags.
        node->Release();
    }
}

TEST_F(TransformNodeTest, SpriteAtTheViewerGetsZeroAxes)
{
    this->SetViewer(Rows(vector3(1, 0, 0), vector3(0, 1, 0), vector3(0, 0, 1), vector3(0, 0, 3)));
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    // Node and viewer share one position, so the direction between them has length zero and gives
    // no axis to build on. The expected matrix has three zero axes, yet it still holds the node's
    // position.
    node->SetPosition(vector3(0, 0, 3));
    node->SetSprite(true);
    EXPECT_TRUE(Near(this->WorldOf(node), Rows(vector3(0, 0, 0), vector3(0, 0, 0), vector3(0, 0, 0), vector3(0, 0, 3))));
}

TEST_F(TransformNodeTest, InactiveNodeAttachesNothingBelowIt)
{
    nTransformNode* top = this->New<nTransformNode>("ntransformnode", "/top");
    top->SetPosition(vector3(1, 0, 0));
    nTransformNode* child = this->New<nTransformNode>("ntransformnode", "/top/child");
    child->SetPosition(vector3(0, 2, 0));
    // The leaf has no changes of its own, so its world matrix is that of its parent chain.
    this->New<nTransformNode>("ntransformnode", "/top/child/leaf");

    child->SetActive(false);
    // An inactive child does not make the parent's Attach fail. Only the top node adds a group;
    // the leaf is left out although it is active itself.
    EXPECT_TRUE(top->Attach(this->sceneServer, &this->context));
    EXPECT_EQ(this->sceneServer->GetNumGroups(), 1);

    child->SetActive(true);
    top->Attach(this->sceneServer, &this->context);
    // The first attach left one group and this one adds three: top at 1, child at 2 and leaf at 3.
    // That is why the leaf's parent index is 2 and its position is the sum (1, 2, 0).
    ASSERT_EQ(this->sceneServer->GetNumGroups(), 4);
    const nSceneServer::Group& leaf = this->sceneServer->GetGroupAt(3);
    EXPECT_EQ(leaf.parentIndex, 2);
    EXPECT_EQ(leaf.renderContext, &this->context);
    EXPECT_EQ(leaf.modelTransform.GetPosition().x, 1.0f);
    EXPECT_EQ(leaf.modelTransform.GetPosition().y, 2.0f);

    top->SetActive(false);
    // Attach returns false for an inactive node and adds no group, so the count stays at 4.
    EXPECT_FALSE(top->Attach(this->sceneServer, &this->context));
    EXPECT_EQ(this->sceneServer->GetNumGroups(), 4);
}

TEST_F(TransformNodeTest, TransformAnimatorsRunBeforeTheMatrixIsRead)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    // The two test animators differ only in their type. Both are added to the node, and the log
    // shows which of them ran.
    this->New<nTestAnimator>("ntestanimator", "/node/move")->type = nAnimator::Transform;
    this->New<nTestAnimator>("ntestanimator", "/node/tint")->type = nAnimator::Shader;
    node->AddAnimator("move");
    node->AddAnimator("tint");
    // The returned matrix is not needed; the call is made for the attach, which runs the transform
    // animator and leaves the shader animator out.
    this->WorldOf(node);
    EXPECT_EQ(nTestAnimator::log, "move:node ");
}

TEST_F(TransformNodeTest, CommandsConvertDegreesAndKeepOtherComponents)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    this->Run(node, "seteuler", { 90.0f, 0.0f, 0.0f });
    EXPECT_EQ(node->GetEuler().x, 1.5707964f);
    EXPECT_EQ(this->Run(node, "geteuler"), "90 0 0");
    // Setting one angle must leave the others alone, so x still reads 90.
    this->Run(node, "seteulerz", { 45.0f });
    EXPECT_EQ(this->Run(node, "geteuler"), "90 0 45");
    // the angles not named keep their radians exactly
    node->SetEuler(vector3(0.3f, 0.7f, 0.0f));
    // A command that read all angles in degrees and wrote them back could change 0.3 by a rounding
    // step. The exact check on x shows that it is left untouched.
    this->Run(node, "seteulery", { 90.0f });
    EXPECT_EQ(node->GetEuler().x, 0.3f);
    EXPECT_EQ(node->GetEuler().y, 1.5707964f);

    this->Run(node, "setposition", { 1.0f, 2.0f, 3.0f });
    this->Run(node, "setposy", { -2.0f });
    EXPECT_EQ(this->Run(node, "getposition"), "1 -2 3");

    this->Run(node, "setrotatepivot", { 1.0f, 0.0f, 0.0f });
    EXPECT_EQ(this->Run(node, "hasrotatepivot"), "1");
    EXPECT_EQ(this->Run(node, "hasscalepivot"), "0");
    // The command sets the pivot without balancing it, so no pivot translation appears.
    EXPECT_FALSE(node->GetNodeTransform().HasRotatePivotTranslation());

    this->Run(node, "setignoreparent", { true });
    EXPECT_EQ(this->Run(node, "isparentignored"), "1");
    EXPECT_EQ(this->Run(node, "issprite"), "0");
    EXPECT_EQ(this->Run(node, "isactive"), "1");
}

TEST_F(TransformNodeTest, SavesWhatDiffersExactlyAndLoadsBack)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    // A node with default values writes no lines at all.
    EXPECT_EQ(this->SaveAndDecode(node, "default.hx2"), "");

    this->Run(node, "setactive", { false });
    this->Run(node, "setignoreparent", { true });
    this->Run(node, "setviewspace", { true });
    // The tiny x must be saved, which shows that values are compared with their defaults exactly
    // and not within a tolerance.
    this->Run(node, "setposition", { 1e-30f, 0.0f, 0.0f });
    this->Run(node, "seteuler", { 90.0f, 0.0f, 0.0f });
    this->Run(node, "setscale", { 1.0f, 2.0f, 1.0f });
    // A rotate pivot at the origin equals the default, so the expected text has no line for it,
    // unlike the scale pivot at (0, 1, 0).
    this->Run(node, "setrotatepivot", { 0.0f, 0.0f, 0.0f });
    this->Run(node, "setscalepivot", { 0.0f, 1.0f, 0.0f });
    const char* expected = "SACT 0\nSIPS 1\nSVSP 1\nSPOS 1e-30 0 0\nSEUL 90 0 0\nSSCL 1 2 1\nSSCP 0 1 0\n";
    EXPECT_EQ(this->SaveAndDecode(node, "node.hx2"), expected);

    // a quaternion set afterwards replaces the Euler angles
    this->Run(node, "setquat", { 0.0f, 0.0f, 0.0f, 1.0f });
    EXPECT_EQ(this->SaveAndDecode(node, "quat.hx2"), "SACT 0\nSIPS 1\nSVSP 1\nSPOS 1e-30 0 0\nSSCL 1 2 1\nSSCP 0 1 0\n");
    this->Run(node, "setquat", { 0.0f, 1.0f, 0.0f, 0.0f });
    EXPECT_EQ(this->Run(node, "getquat"), "0 1 0 0");

    node->Release();
    // The node was saved to this file while its Euler angles were still set, so the later
    // quaternions must not appear. The cast keeps a null result null, and the next line catches
    // it.
    nTransformNode* loaded = static_cast<nTransformNode*>(this->kernel->Load(this->TempPath("node.hx2").c_str()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsActive());
    EXPECT_TRUE(loaded->IsViewSpace());
    // The file holds 90 degrees, and loading converts them back to radians.
    EXPECT_EQ(loaded->GetEuler().x, 1.5707964f);
    EXPECT_EQ(this->SaveAndDecode(loaded, "again.hx2"), expected);
}

using TransformNodeDeathTest = TransformNodeTest;

TEST_F(TransformNodeDeathTest, MissingArgumentsAndTooDeepGroupsAreFatal)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    // The statement runs in a child process, so its abort does not end the test. The second
    // argument must match what the child prints as it dies.
    EXPECT_DEATH(node->Attach(nullptr, &this->context), "sceneServer");
    EXPECT_DEATH(node->RenderTransform(this->sceneServer, nullptr, matrix44::identity), "renderContext");
    nSceneNode* plain = this->New<nSceneNode>("nscenenode", "/plain");
    // The groups are opened and never closed, so each one goes a level deeper. All
    // MaxHierarchyDepth of them must succeed, since the loop runs in the test's own process; only
    // the next one is fatal.
    for (int i = 0; i < nSceneServer::MaxHierarchyDepth; i++)
    {
        this->sceneServer->BeginGroup(plain, &this->context);
    }
    EXPECT_DEATH(this->sceneServer->BeginGroup(plain, &this->context), "this->stackDepth < MaxHierarchyDepth");
}

//------------------------------------------------------------------------------
//  tests/framework/forest2/treetest.cc
//------------------------------------------------------------------------------
#include "forest2/tree.h"
#include "forest2/treelod.h"
#include "forestfixture.h"
#include "gfx2/nmesh2.h"
#include "physics/mesh.h"

#include <cstring>
#include <vector>

namespace
{
// Checks how a tree is built from its resource: the distance ranges of its levels, the vertices of
// its billboard level, the cloned billboard node and the optional collide mesh. A test first
// writes meshes and scene nodes, then gets its tree from NewTree, which also records it so that
// TearDown can discard it. The range test runs the same fixture once for each LodCase. The death
// tests hand Setup resources that it must refuse with a fatal message.
class TreeTest : public ForestTest
{
protected:
    /// a set-up tree of a resource
    Ptr<Forest2::Tree> NewTree(const char* resourceName, const char* collideId = "")
    {
        Ptr<Forest2::Tree> tree = Forest2::Tree::Create();
        tree->Setup(resourceName, collideId);
        // Recorded only once Setup has come back. In the death tests Setup ends the child process,
        // so the list in the test process never holds a half-built tree.
        this->made.push_back(tree);
        return tree;
    }

    void TearDown() override
    {
        // Each tree that was set up needs its Discard, and this must come before the base fixture
        // is torn down.
        for (const Ptr<Forest2::Tree>& tree : this->made)
        {
            tree->Discard();
        }
        this->made.clear();
        ForestTest::TearDown();
    }

    /// the 12 words of every billboard vertex of a tree's last level
    static std::vector<uint32_t> BillboardWords(Forest2::Tree* tree)
    {
        const Forest2::TreeLOD* lod = tree->GetLODs().Back();
        std::vector<uint32_t> words(lod->GetNumVertices() * lod->GetVertexWidth());
        // Copied as integers because some words are packed bytes: read as floats they could be
        // NaN, which never compares equal to itself.
        std::memcpy(words.data(), lod->GetVertices(), words.size() * sizeof(uint32_t));
        return words;
    }

    std::vector<Ptr<Forest2::Tree>> made;
};

struct LodCase
{
    // Switching distances between neighbouring levels; n of them describe n + 1 levels.
    std::vector<float> thresholds;
    // Handed to BuildTree as the place of a child that is not a level: 1 in the case that has such
    // a child, -1 in the other.
    int foreignBefore;
    // Expected minimum and maximum distance of each level, nearest first.
    std::vector<std::pair<float, float>> ranges;
};

// Adds the parameter to the tree fixture, so each case gets its own SetUp and TearDown.
class TreeLodRangeTest : public TreeTest, public testing::WithParamInterface<LodCase>
{
};

TEST_P(TreeLodRangeTest, TransformChildrenOfTheLodNodeGiveTheRangesNearestFirst)
{
    const LodCase& c = GetParam();
    std::vector<std::string> meshes;
    // The bound is inclusive because there is one more level than thresholds: 50 and 200 need
    // level0, level1 and level2.
    for (size_t i = 0; i <= c.thresholds.size(); i++)
    {
        meshes.push_back(this->trees->WriteMesh("level" + std::to_string(i), 4));
    }
    TreeFixtures::BuildTree("trees/ranged", c.thresholds, meshes, Box(vector3(0, 0, 0), vector3(1, 1, 1)),
                            c.foreignBefore);
    Ptr<Forest2::Tree> tree = this->NewTree("trees/ranged");
    const Util::Array<Ptr<Forest2::TreeLOD>>& lods = tree->GetLODs();
    // Stops the test on a wrong count, since the loop below indexes the expected ranges by level.
    ASSERT_EQ(lods.Size(), (int)c.ranges.size());
    for (int i = 0; i < lods.Size(); i++)
    {
        EXPECT_EQ(lods[i]->GetMinDist(), c.ranges[i].first) << "level " << i;
        EXPECT_EQ(lods[i]->GetMaxDist(), c.ranges[i].second) << "level " << i;
        // The last level is the billboard, even when it is the only level, as in the case without
        // thresholds.
        EXPECT_EQ(lods[i]->IsBillboard(), i == lods.Size() - 1) << "level " << i;
        EXPECT_STREQ(lods[i]->GetNode()->GetName(), ("level" + std::to_string(i)).c_str());
    }
}

// Each threshold ends one level and starts the next, and the last level ends at 2000. So 50 and
// 200 give 0-50, 50-200 and 200-2000, while no threshold gives a single level 0-2000.
INSTANTIATE_TEST_SUITE_P(Cases, TreeLodRangeTest,
                         testing::Values(
                             // a plain object between the levels counts for nothing
                             LodCase{ { 50.0f, 200.0f }, 1, { { 0.0f, 50.0f }, { 50.0f, 200.0f }, { 200.0f, 2000.0f } } },
                             LodCase{ {}, -1, { { 0.0f, 2000.0f } } }));

TEST_F(TreeTest, BillboardVerticesCopyPositionNormalUvTangentAndBinormal)
{
    this->trees->WriteMesh("plain", 5);
    this->trees->WriteMesh("extras", 5, TreeFixtures::WithUv1AndColor);
    TreeFixtures::BuildBillboardTree("trees/plain", "meshes:plain.nvx2", Box(vector3(0, 0, 0), vector3(1, 1, 1)));
    TreeFixtures::BuildBillboardTree("trees/extras", "meshes:extras.nvx2", Box(vector3(0, 0, 0), vector3(1, 1, 1)));
    Ptr<Forest2::Tree> plain = this->NewTree("trees/plain");
    Ptr<Forest2::Tree> extras = this->NewTree("trees/extras");

    const Forest2::TreeLOD* lod = plain->GetLODs().Back();
    EXPECT_EQ(lod->GetVertexComponents(), 0xC14015);
    EXPECT_EQ(extras->GetLODs().Back()->GetVertexComponents(), 0xC14015);
    // Twelve words a vertex: 7 copied from the source mesh, 3 for the position, 1 for the scale
    // and 1 packed word.
    EXPECT_EQ(lod->GetVertexWidth(), 12);
    ASSERT_EQ(lod->GetNumVertices(), 5);
    // a fan of three triangles, renumbered in order of first use
    ASSERT_EQ(lod->GetNumIndices(), 9);
    // A fan over 5 vertices has 5 - 2 = 3 triangles, hence 9 indices.
    EXPECT_EQ(std::vector<ushort>(lod->GetIndices(), lod->GetIndices() + 9),
              (std::vector<ushort>{ 0, 1, 2, 0, 2, 3, 0, 3, 4 }));

    // the packed uv1 and colour words of the source are skipped
    EXPECT_EQ(BillboardWords(plain), BillboardWords(extras));

    // words 0-6 from the source mesh, then position 0, scale 1 and a zero word
    nMesh2* source = static_cast<nShapeNode*>(lod->GetNode()->GetHead())->GetMeshObject();
    // Position takes 3 words and each of the four packed components 1, which makes the 7 words
    // used as the source stride below. With other components the loop would compare the wrong
    // words.
    ASSERT_EQ(source->GetVertexComponents(),
              nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::TangentUB4N | nMesh2::BinormalUB4N);
    const float* src = source->LockVertices(0);
    // Only EXPECT checks stand between lock and unlock: an ASSERT would return from the test with
    // the vertices still locked.
    for (int v = 0; v < 5; v++)
    {
        const float* d = lod->GetVertices() + v * 12;
        EXPECT_EQ(std::memcmp(d, src + v * 7, 7 * sizeof(float)), 0) << "vertex " << v;
        EXPECT_EQ(d[7], 0.0f);
        EXPECT_EQ(d[8], 0.0f);
        EXPECT_EQ(d[9], 0.0f);
        EXPECT_EQ(d[10], 1.0f);
        uint32_t last;
        // The last word holds packed bytes, so it is taken over as raw bits and not read as a
        // float.
        std::memcpy(&last, d + 11, 4);
        EXPECT_EQ(last, 0u);
    }
    source->UnlockVertices();
}

TEST_F(TreeTest, UpdateBillboardVerticesStampsPositionScaleAxisAndAlpha)
{
    this->BillboardTree("stamped", 4);
    Ptr<Forest2::Tree> tree = this->NewTree("trees/stamped");
    Forest2::TreeLOD* lod = tree->GetLODs().Back();
    // z axis (0, 0, 2) normalised to (0, 0, 1); alpha 0.5
    lod->UpdateBillboardVertices(Placed(vector3(10.0f, 20.0f, 30.0f), 2.0f), 0.5f, 2.0f);
    for (int v = 0; v < 4; v++)
    {
        const float* d = lod->GetVertices() + v * 12;
        EXPECT_EQ(d[7], 10.0f);
        EXPECT_EQ(d[8], 20.0f);
        EXPECT_EQ(d[9], 30.0f);
        EXPECT_EQ(d[10], 2.0f);
        uint8_t bytes[4];
        std::memcpy(bytes, d + 11, 4);
        // The axis comes first, then alpha. The bytes fit a mapping of -1..1 to 0..255 with the
        // fraction cut off: 0 gives 127.5, stored as 127, and 1 gives 255. Alpha 0.5 gives 0.5 *
        // 255 = 127.5, again 127.
        EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{ 127, 127, 255, 127 }));
    }
}

TEST_F(TreeTest, BillboardNodesAreClonesNamedByAProcessWideCounter)
{
    this->BillboardTree("first", 4);
    this->LodTree("second", { 30.0f });
    // The counter runs on through the whole process, so earlier tests may have raised it; only the
    // difference and the names that follow from this start value can be checked.
    const int before = Forest2::TreeLOD::GetNumClones();
    Ptr<Forest2::Tree> first = this->NewTree("trees/first");
    Ptr<Forest2::Tree> second = this->NewTree("trees/second");
    // The second tree has two levels but adds one clone only, so two trees add 2.
    EXPECT_EQ(Forest2::TreeLOD::GetNumClones(), before + 2);

    nShapeNode* clone0 = first->GetLODs().Back()->GetBillboardNode();
    nShapeNode* clone1 = second->GetLODs().Back()->GetBillboardNode();
    ASSERT_NE(clone0, nullptr);
    ASSERT_NE(clone1, nullptr);
    // A clone takes the counter value from before its own creation as its name, so the first is
    // called after the start value and the second after the next number.
    EXPECT_EQ(clone0->GetFullName(), nString("/res/gfx/treelods/") + nString::FromInt(before));
    EXPECT_EQ(clone1->GetFullName(), nString("/res/gfx/treelods/") + nString::FromInt(before + 1));
    EXPECT_EQ(clone0->GetMesh(), nullptr);
    EXPECT_STREQ(clone0->GetShader(), "treebillboard");
    // only the billboard level has a clone
    EXPECT_FALSE(second->GetLODs()[0]->IsBillboard());
}

TEST_F(TreeTest, CollideIdLoadsTheCollideMeshAndAnEmptyOneNone)
{
    this->BillboardTree("solid", 4);
    this->trees->WriteCollideMesh("solid", "quad");
    Ptr<Forest2::Tree> withMesh = this->NewTree("trees/solid", "solid");
    ASSERT_NE(withMesh->GetCollideMesh(), nullptr);
    EXPECT_EQ(withMesh->GetCollideMesh()->GetNumVertices(), 4);

    this->BillboardTree("ghost", 4);
    // An empty id passed by hand and the default argument of NewTree must act alike.
    EXPECT_EQ(this->NewTree("trees/ghost", "")->GetCollideMesh(), nullptr);
    EXPECT_EQ(this->NewTree("trees/ghost")->GetCollideMesh(), nullptr);
}

TEST_F(TreeTest, SixtyFourBillboardVerticesPass)
{
    // 64 is the largest count allowed; the death test below takes 65, the first one refused.
    this->BillboardTree("big", 64);
    EXPECT_EQ(this->NewTree("trees/big")->GetLODs().Back()->GetNumVertices(), 64);
}

using TreeDeathTest = TreeTest;

TEST_F(TreeDeathTest, MoreThanSixtyFourBillboardVerticesAreFatal)
{
    this->BillboardTree("huge", 65);
    EXPECT_DEATH(this->NewTree("trees/huge"), "Tree Renderer: last LOD of tree 'trees/huge' is too complex! \\(> 64 vertices\\)");
}

TEST_F(TreeDeathTest, ASceneWithoutLodNodeIsFatal)
{
    // the first child of the model is a transform node, not an LOD node
    for (const char* path : { "/res/gfx/trees/flat", "/res/gfx/trees/flat/model", "/res/gfx/trees/flat/model/lod" })
    {
        // Parents come before their children in the path list. The innermost node is named "lod"
        // but is a plain transform node, so the message below shows that the class of the node
        // decides, not its name.
        this->kernel->New("ntransformnode", path);
    }
    EXPECT_DEATH(this->NewTree("trees/flat"), "Forest2: No LOD node found in file 'trees/flat'!");
}

TEST_F(TreeDeathTest, ABillboardMeshWithoutTangentsIsFatal)
{
    // A complete triangle that has positions only, so the vertex components are what Setup
    // refuses.
    const std::string mesh = this->trees->WritePositions("bare", { vector3(0, 0, 0), vector3(1, 0, 0), vector3(0, 1, 0) },
                                                         { 0, 1, 2 });
    TreeFixtures::BuildBillboardTree("trees/bare", mesh, Box(vector3(0, 0, 0), vector3(1, 1, 1)));
    EXPECT_DEATH(this->NewTree("trees/bare"), "billboard mesh 'meshes:bare.nvx2' needs exactly position");
}
} // namespace

//------------------------------------------------------------------------------
//  tests/framework/forest2/treebillboardrenderertest.cc
//------------------------------------------------------------------------------
#include "forest2/tree.h"
#include "forest2/treebillboardrenderer.h"
#include "forestfixture.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/nmesh2.h"
#include "scene/nsceneserver.h"
#include "support/printcapture.h"

#include <cstring>
#include <vector>

namespace
{
// Checks how the billboards of a frame are sorted and written into one shared dynamic mesh. Place
// creates instances and keeps them alive in placed, and All passes them to RenderInstances, which
// runs a whole frame between the tree server's BeginRender and EndRender. The renderer's entries,
// its draw count, the mesh and the attached context still hold that frame's result afterwards, and
// the tests read them there.
class TreeBillboardRendererTest : public ForestTest
{
protected:
    void SetUp() override
    {
        // The base class has to run first, since OpenLevel below uses the servers it sets up.
        ForestTest::SetUp();
        this->renderer = Forest2::TreeBillboardRenderer::Instance();
        this->OpenLevel(Box(vector3(-5000.0f, -5000.0f, -5000.0f), vector3(5000.0f, 5000.0f, 5000.0f)));
    }

    void TearDown() override
    {
        // The instances are released before the base class closes the tree level.
        this->placed.clear();
        ForestTest::TearDown();
    }

    /// place an instance of a tree
    Forest2::TreeInstance* Place(const char* tree, const vector3& position, float scale = 1.0f)
    {
        // The number of instances placed so far serves as the name, so "0", "1" and so on are
        // unique within a test.
        Ptr<Forest2::TreeInstance> instance = this->treeServer->CreateTreeInstance(
            tree, nString::FromInt((int)this->placed.size()).Get(), Placed(position, scale), "");
        this->placed.push_back(instance);
        // The caller gets a plain pointer, which stays valid as long as placed holds its
        // reference.
        return instance;
    }

    /// all placed instances
    std::vector<Forest2::TreeInstance*> All() const
    {
        std::vector<Forest2::TreeInstance*> all;
        for (const Ptr<Forest2::TreeInstance>& instance : this->placed)
        {
            all.push_back(instance);
        }
        return all;
    }

    Forest2::TreeBillboardRenderer* renderer = nullptr;
    std::vector<Ptr<Forest2::TreeInstance>> placed;
};

TEST_F(TreeBillboardRendererTest, TheMeshIsOneDynamicGroupOfTheBillboardFormat)
{
    nMesh2* mesh = this->renderer->GetMesh();
    EXPECT_STREQ(mesh->GetName(), "TreeBillboardRendererMesh");
    EXPECT_EQ(mesh->GetVertexUsage(), 4);
    EXPECT_EQ(mesh->GetIndexUsage(), 4);
    EXPECT_EQ(mesh->GetVertexComponents(), 0xC14015);
    // Counted in floats; the tests below step through the vertices with this width of 12.
    EXPECT_EQ(mesh->GetVertexWidth(), 12);
    // As many vertices as a 16-bit index can address, 0 to 65535.
    EXPECT_EQ(mesh->GetNumVertices(), 65536);
    EXPECT_EQ(mesh->GetNumIndices(), 131072);
    EXPECT_EQ(mesh->GetNumGroups(), 1);
    EXPECT_EQ(mesh->GetState(), nResource::Valid);
}

// Follows three billboards from sorting through vertices and indices to the one context that draws
// them.
TEST_F(TreeBillboardRendererTest, EndWritesTheBillboardsFarthestFirst)
{
    this->BillboardTree("four", 4);
    this->BillboardTree("three", 3);
    // the camera at the origin; distances 300, 1500 and 800
    this->Place("trees/four", vector3(300.0f, 0.0f, 0.0f), 2.0f);
    // Placed out of distance order and with three vertices instead of four, so that neither the
    // placing order nor a fixed size per billboard gives the right result.
    this->Place("trees/three", vector3(0.0f, 0.0f, -1500.0f));
    this->Place("trees/four", vector3(0.0f, 0.0f, 800.0f));
    this->RenderInstances(this->All(), vector3(0.0f, 0.0f, 0.0f));

    const Util::Array<Forest2::TreeBillboardRenderer::Entry>& entries = this->renderer->GetEntries();
    ASSERT_EQ(entries.Size(), 3);
    EXPECT_EQ(entries[0].instance, this->placed[1].get());
    EXPECT_EQ(entries[1].instance, this->placed[2].get());
    EXPECT_EQ(entries[2].instance, this->placed[0].get());
    // The key is the reciprocal of the distance, so ascending keys mean farthest first: 1/1500,
    // then 1/800, then 1/300.
    EXPECT_FLOAT_EQ(entries[0].key, 1.0f / 1500.0f);
    EXPECT_EQ(this->renderer->GetNumDrawn(), 3);

    nMesh2* mesh = this->renderer->GetMesh();
    const nMeshGroup& group = mesh->GetGroup(0);
    EXPECT_EQ(group.firstVertex, 0);
    EXPECT_EQ(group.numVertices, 3 + 4 + 4);
    EXPECT_EQ(group.firstIndex, 0);
    // A billboard of n vertices takes 3 * (n - 2) indices, so three vertices give 3 and four give
    // 6.
    EXPECT_EQ(group.numIndices, 3 + 6 + 6);

    const float* vertices = mesh->LockVertices(0);
    const ushort* indices = mesh->LockIndices(0);
    // per vertex: the instance's position and scale, then z axis and alpha as bytes
    struct Expected
    {
        int firstVertex;
        int numVertices;
        vector3 position;
        float scale;
    };
    // The ranges follow the sorted order and join without gaps: 0 + 3 = 3 and 3 + 4 = 7.
    for (const Expected& e : { Expected{ 0, 3, vector3(0, 0, -1500), 1.0f }, Expected{ 3, 4, vector3(0, 0, 800), 1.0f },
                               Expected{ 7, 4, vector3(300, 0, 0), 2.0f } })
    {
        for (int v = e.firstVertex; v < e.firstVertex + e.numVertices; v++)
        {
            // Floats 7 to 9 hold the instance's position, float 10 its scale, and float 11 is four
            // packed bytes.
            const float* w = vertices + v * 12;
            EXPECT_TRUE(vector3(w[7], w[8], w[9]).IsEqual(e.position, 0.0f)) << "vertex " << v;
            EXPECT_EQ(w[10], e.scale) << "vertex " << v;
            uint8_t bytes[4];
            std::memcpy(bytes, w + 11, 4);
            // The instances are not rotated, so the z axis is (0, 0, 1). A component of 0 appears
            // as 127 and 1 as 255; the last byte is the alpha.
            EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{ 127, 127, 255, 255 })) << "vertex " << v;
        }
    }
    // the indices of each billboard are offset by the vertices before it
    EXPECT_EQ(std::vector<ushort>(indices, indices + 15),
              (std::vector<ushort>{ 0, 1, 2, 3, 4, 5, 3, 5, 6, 7, 8, 9, 7, 9, 10 }));
    mesh->UnlockIndices();
    mesh->UnlockVertices();

    // one render context: the farthest instance's tree's billboard node, identity transform, the mesh attached
    std::vector<nRenderContext*> attached = AttachedContexts();
    // One context is enough for all three billboards, although they belong to two different trees.
    ASSERT_EQ(attached.size(), 1u);
    nRenderContext* context = attached[0];
    EXPECT_EQ(context, &this->renderer->GetRenderContext());
    nShapeNode* node = this->placed[1]->GetTree()->GetLODs().Back()->GetBillboardNode();
    EXPECT_EQ(context->GetRootNode(), node);
    // Each vertex carries its instance's position, so a transform on the context would move the
    // billboards a second time.
    EXPECT_TRUE(context->GetTransform() == matrix44());
    EXPECT_FALSE(context->GetFlag(nRenderContext::DoOcclusionQuery));
    EXPECT_EQ(context->GetNumLinks(), 0);
    // The tree's billboard node now points to the shared mesh and its only group, not to the mesh
    // written for the tree.
    EXPECT_EQ(node->GetMeshObject(), mesh);
    EXPECT_EQ(node->GetGroupIndex(), 0);
}

TEST_F(TreeBillboardRendererTest, NearBillboardsShareTheKeyOfDistanceOne)
{
    this->BillboardTree("four", 4);
    this->Place("trees/four", vector3(0.5f, 0.0f, 0.0f));
    this->Place("trees/four", vector3(0.0f, 1.0f, 0.0f));
    this->RenderInstances(this->All(), vector3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(this->renderer->GetEntries().Size(), 2);
    // The distance is held at 1 or more before the division. At 0.5 the plain reciprocal would be
    // 2, yet both instances get 1.
    EXPECT_EQ(this->renderer->GetEntries()[0].key, 1.0f);
    EXPECT_EQ(this->renderer->GetEntries()[1].key, 1.0f);
}

TEST_F(TreeBillboardRendererTest, AFrameWithoutBillboardsAttachesNothing)
{
    // The frame still begins and ends with an empty list, so the end of a frame must cope with no
    // entries at all.
    this->RenderInstances({}, vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(AttachedContexts().empty());
    EXPECT_EQ(this->renderer->GetNumDrawn(), 0);
}

TEST_F(TreeBillboardRendererTest, ClosingTheLevelLeavesNoBillboardCloneInTheResourcePool)
{
    // the resource manager takes every scene node below a category of the pool for a resource of a level; the
    // renderer's context still holds the clone it drew last
    this->BillboardTree("four", 4);
    this->Place("trees/four", vector3(300.0f, 0.0f, 0.0f));
    this->RenderInstances(this->All(), vector3(0.0f, 0.0f, 0.0f));
    // Without a drawn billboard the context would hold no clone and the check below would prove
    // nothing.
    ASSERT_EQ(this->renderer->GetNumDrawn(), 1);
    // Drops the test's own references first, so that they cannot be what keeps a tree alive.
    this->placed.clear();
    this->treeServer->CloseLevel();
    nRoot* treeLods = this->kernel->Lookup("/res/gfx/treelods");
    ASSERT_NE(treeLods, nullptr);
    // The category node itself remains; only its children must be gone.
    EXPECT_EQ(treeLods->GetHead(), nullptr);
}

TEST_F(TreeBillboardRendererTest, TheLightLinkIsForgottenAtTheStartOfAFrame)
{
    this->BillboardTree("four", 4);
    this->Place("trees/four", vector3(300.0f, 0.0f, 0.0f));
    nRenderContext light;
    this->level->GetCamera()->SetTransform(At(vector3(0.0f, 0.0f, 0.0f)));
    // The frame is written out here because the link must be set after BeginRender, which clears
    // it, and before the frame ends.
    ASSERT_TRUE(this->level->BeginRender());
    this->treeServer->BeginRender();
    this->renderer->SetLightLink(&light);
    // The list of lights is empty, so the link found on the context can only come from
    // SetLightLink.
    this->placed[0]->Render(vector3(0.0f, 0.0f, 0.0f), Util::Array<nRenderContext*>());
    this->treeServer->EndRender();
    nSceneServer::Instance()->EndScene();
    nSceneServer::Instance()->PresentScene();
    ASSERT_EQ(this->renderer->GetRenderContext().GetNumLinks(), 1);
    EXPECT_EQ(this->renderer->GetRenderContext().GetLinkAt(0), &light);

    // Beginning a tree frame is enough to clear the link; no scene is needed around it.
    this->treeServer->BeginRender();
    EXPECT_EQ(this->renderer->GetLightLink(), nullptr);
    this->treeServer->EndRender();
}

TEST_F(TreeBillboardRendererTest, AfterADeviceResetTheNextFrameRestoresTheGroup)
{
    nMesh2* mesh = this->renderer->GetMesh();
    // Scripts the recording device to report that it is ready for a reset, which makes
    // TestResetDevice go through with one.
    static_cast<Gfx::RecordingDevice*>(this->engine->Gfx()->GetD3D9Device())->GetScript().cooperativeLevels = {
        Gfx::DeviceNotReset
    };
    ASSERT_TRUE(this->engine->Gfx()->TestResetDevice());
    // The reset must really have emptied the mesh, or the frame below would have nothing to
    // restore.
    ASSERT_EQ(mesh->GetState(), nResource::Empty);
    EXPECT_EQ(mesh->GetNumGroups(), 0);

    this->BillboardTree("four", 4);
    this->Place("trees/four", vector3(300.0f, 0.0f, 0.0f));
    this->RenderInstances(this->All(), vector3(0.0f, 0.0f, 0.0f));
    // The mesh pointer taken before the reset is still used, so the same object is refilled and
    // not replaced.
    EXPECT_EQ(mesh->GetState(), nResource::Valid);
    ASSERT_EQ(mesh->GetNumGroups(), 1);
    EXPECT_EQ(mesh->GetGroup(0).numVertices, 4);
}

// One way of filling the mesh, named after the buffer that runs out first.
struct OverflowCase
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Chooses four triangles with their own vertices, 4 * 3 = 12, in place of one fan of 12
    // vertices.
    bool separateTriangles;
    int expectedDrawn;
};

class TreeBillboardOverflowTest : public TreeBillboardRendererTest, public testing::WithParamInterface<OverflowCase>
{
};

// The limits follow from whole billboards: 4369 * 30 = 131070 of 131072 indices, and 5461 * 12 =
// 65532 vertices, where one more billboard would exceed 65535.
TEST_P(TreeBillboardOverflowTest, OnlyTheNearestBillboardsThatFitAreDrawn)
{
    // 6000 billboards of 12 vertices: a fan needs 30 indices each (the index buffer binds at 4369), separate
    // triangles 12 (the vertex buffer binds at 5461); the fault mended here overran the buffers
    const OverflowCase& c = GetParam();
    const std::string mesh = c.separateTriangles ? this->trees->WriteTriangles("bb", 4) : this->trees->WriteMesh("bb", 12);
    TreeFixtures::BuildBillboardTree("trees/many", mesh, Box(vector3(0, 0, 0), vector3(1, 1, 1)));
    for (int i = 0; i < 6000; i++)
    {
        // Steps of one unit give each instance its own distance, 300 + i, so it is certain which
        // ones must be left out.
        this->Place("trees/many", vector3(300.0f + (float)i, 0.0f, 0.0f));
    }
    PrintCapture printed;
    this->RenderInstances(this->All(), vector3(0.0f, 0.0f, 0.0f));
    // The second frame overflows again, which gives a repeated warning the chance to show up.
    this->RenderInstances(this->All(), vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(this->renderer->GetNumDrawn(), c.expectedDrawn);
    // A fan of 12 vertices has 10 triangles and so 30 indices; separate triangles use each vertex
    // once.
    const int perBillboard = c.separateTriangles ? 12 : 30;
    const nMeshGroup& group = this->renderer->GetMesh()->GetGroup(0);
    EXPECT_EQ(group.numVertices, 12 * c.expectedDrawn);
    EXPECT_EQ(group.numIndices, perBillboard * c.expectedDrawn);
    EXPECT_LE(group.numIndices, 131072);
    EXPECT_LT(group.numVertices, 65536);
    // the farthest drawn is the one right behind the last skipped
    const float* vertices = this->renderer->GetMesh()->LockVertices(0);
    // The first vertex belongs to the farthest billboard drawn. With 4369 drawn that is number
    // 4368, at x = 4668.
    EXPECT_EQ(vertices[7], 300.0f + (float)(c.expectedDrawn - 1));
    // The last vertex written belongs to the nearest billboard, at x = 300, so the skipped ones
    // are all at the far end.
    EXPECT_EQ(vertices[(12 * c.expectedDrawn - 1) * 12 + 7], 300.0f);
    this->renderer->GetMesh()->UnlockVertices();
    // one warning per level
    const std::string text = printed.Text();
    const size_t first = text.find("do not fit the billboard mesh");
    ASSERT_NE(first, std::string::npos);
    // Searches on from just behind the first match, so a second warning would be found.
    EXPECT_EQ(text.find("do not fit the billboard mesh", first + 1), std::string::npos) << text;
}

// The last argument names the cases Indices and Vertices instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Limits, TreeBillboardOverflowTest,
                         testing::Values(OverflowCase{ "Indices", false, 4369 }, OverflowCase{ "Vertices", true, 5461 }),
                         [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

using TreeBillboardRendererDeathTest = TreeBillboardRendererTest;

TEST_F(TreeBillboardRendererDeathTest, FrameCallsOutOfOrderFail)
{
    // GoogleTest runs the statement in a child process, so the failed assertion leaves this
    // process and the renderer's state as they were.
    EXPECT_DEATH(this->renderer->End(), "this->inBegin");
    this->treeServer->BeginRender();
    // The tree server's BeginRender has already begun the renderer's frame, so a second Begin must
    // fail.
    EXPECT_DEATH(this->renderer->Begin(), "!this->inBegin");
    this->treeServer->EndRender();
    // The frame is closed again, and the assertion fires before the null instance is used.
    EXPECT_DEATH(this->renderer->AddTreeInstance(nullptr), "this->inBegin");
}
} // namespace

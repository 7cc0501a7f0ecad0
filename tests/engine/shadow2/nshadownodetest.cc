//------------------------------------------------------------------------------
//  tests/engine/shadow2/nshadownodetest.cc
//
//  The static and skinned shadow nodes: their casters, the shadow distance,
//  animation only within it, and their script commands.
//------------------------------------------------------------------------------
#include "character/ncharskeleton.h"
#include "character/ncharskeletontemplate.h"
#include "engine/scene/scenetest.h"
#include "shadow2/nshadownode.h"
#include "shadow2/nshadowskinshapenode.h"
#include "shadowcastertest.h"

namespace
{
// Drives shadow nodes from loading through drawing to unloading and checks the casters they own.
// StaticNode and SkinNode create a node, give it a mesh and load it; DrawShadow then runs a
// complete shadow pass around one RenderShadow call, and the tests read the device log, the
// animator log or the posed mesh. A node keeps its caster until UnloadResources, so a test that
// loads a node either unloads it itself or puts it in the list that TearDown works through.
class ShadowNodeTest : public ShadowCasterTest
{
protected:
    // The mesh has to be set before LoadResources, since a loaded node ignores later changes to
    // it. The check is an EXPECT because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    nShadowNode* StaticNode(const char* fixture)
    {
        nShadowNode* node = this->New<nShadowNode>("nshadownode", "/shadow");
        node->SetMesh(File(fixture).c_str());
        EXPECT_TRUE(node->LoadResources());
        return node;
    }
    // Loads in the same order as StaticNode. The fixed path /skinshadow matters to the callers:
    // animator paths are relative to it and its name appears in the animator log.
    nShadowSkinShapeNode* SkinNode(const char* fixture)
    {
        nShadowSkinShapeNode* node = this->New<nShadowSkinShapeNode>("nshadowskinshapenode", "/skinshadow");
        node->SetMesh(File(fixture).c_str());
        EXPECT_TRUE(node->LoadResources());
        return node;
    }
    /// a shadow pass with one directional light drawing a node at a position, the camera at the origin; the log from the light on
    void DrawShadow(nSceneNode* node, const vector3& pos)
    {
        matrix44 model;
        model.Translate(pos);
        nRenderContext context;
        // With an identity view the distance of the node from the camera is simply the length of
        // pos.
        this->gfx->SetTransform(nGfxServer2::View, matrix44());
        this->gfx->BeginFrame();
        this->gfx->BeginScene();
        ASSERT_TRUE(this->shadow->BeginScene());
        this->shadow->BeginLight(Light(nLight::Directional, vector3(1.0f, 2.0f, 3.0f), vector3()));
        this->Log().Clear();
        // The animator log is static and shared by all animators, so it is emptied here together
        // with the device log; both then hold this one draw only.
        nTestAnimator::log.clear();
        // RenderShadow also returns true for a node beyond the shadow distance, so its result does
        // not tell whether anything was drawn. That has to be read from the log.
        EXPECT_TRUE(node->RenderShadow(this->sceneServer, &context, model));
        this->shadow->EndLight();
        this->shadow->EndScene();
        this->gfx->EndScene();
        this->gfx->EndFrame();
    }
    /// release the nodes' casters
    void TearDown() override
    {
        // Runs before the base class's TearDown, while the servers that the casters came from are
        // still up.
        for (nSceneNode* node : this->loaded)
        {
            node->UnloadResources();
        }
        ShadowCasterTest::TearDown();
    }

    // Filled by the tests themselves, as the helpers do not register the nodes they create.
    std::vector<nSceneNode*> loaded;
};

// y and z are 0 in the test, so x is the distance from the camera. draws is the expected number of
// draw calls and, if not 0, also means that the animator must have run.
struct DistanceCase
{
    const char* name;
    float x;
    int draws;
};

class ShadowNodeDistanceTest : public ShadowNodeTest, public testing::WithParamInterface<DistanceCase>
{
};
} // namespace

TEST_P(ShadowNodeDistanceTest, OnlyNodesStrictlyNearerThanTheMaximumDistanceCastAndAnimate)
{
    const DistanceCase& c = GetParam();
    // The cases are laid out around a limit of 30. If the server started with another value they
    // would no longer test the border, so the test stops here.
    ASSERT_EQ(this->shadow->GetMaxShadowDistance(), 30.0f);
    nShadowNode* node = this->StaticNode("cube");
    this->loaded.push_back(node);
    this->DrawShadow(node, vector3(c.x, 0.0f, 0.0f));
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), c.draws);

    this->New<nTestAnimator>("ntestanimator", "/skinanimator");
    nShadowSkinShapeNode* skin = this->SkinNode("skincube");
    this->loaded.push_back(skin);
    // The path is resolved from the skin node: up from /skinshadow to the root, then down to
    // /skinanimator.
    skin->SetSkinAnimator("../skinanimator");
    this->DrawShadow(skin, vector3(c.x, 0.0f, 0.0f));
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), c.draws);
    // The animator writes its own name and that of the node it animated. An empty log at distance
    // 30 shows that the node is skipped before the animation, not just before the draw.
    EXPECT_EQ(nTestAnimator::log, c.draws ? "skinanimator:skinshadow " : "");
}

// The comparison is strict: a node at exactly 30 casts nothing, one at 29.99 is drawn once.
INSTANTIATE_TEST_SUITE_P(Distances, ShadowNodeDistanceTest, testing::Values(
    DistanceCase{ "atTheDistance", 30.0f, 0 },
    DistanceCase{ "slightlyNearer", 29.99f, 1 }),
    [](const testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

// The server shares casters that have the same name, so two nodes with one mesh file get different
// casters only because the name is not taken from the file. Sharing would be wrong for nodes that
// differ in light or pose, as a caster holds a single volume.
TEST_F(ShadowNodeTest, EachNodeOwnsACasterOfAGeneratedNameKeptUntilUnload)
{
    nShadowNode* node = this->StaticNode("cube");
    nShadowNode* other = this->New<nShadowNode>("nshadownode", "/other");
    other->SetMesh(File("cube").c_str());
    ASSERT_TRUE(other->LoadResources());
    nShadowCaster2* caster = node->GetShadowCaster();
    ASSERT_NE(caster, nullptr);
    EXPECT_NE(caster, other->GetShadowCaster());
    EXPECT_TRUE(caster->IsA(this->kernel->FindClass("nstaticshadowcaster2")));
    EXPECT_EQ(caster->GetFilename(), File("cube").c_str());
    // a mesh change after loading does not reload
    node->SetMesh(File("triangle").c_str());
    node->SetGroupIndex(1);
    EXPECT_EQ(caster->GetFilename(), File("cube").c_str());
    // The caster took the group index when the node was loaded and keeps 0, although the node is
    // now set to 1.
    EXPECT_EQ(caster->GetMeshGroupIndex(), 0);
    // Both nodes are unloaded here and not through the list, because the caster's absence
    // afterwards is part of the test.
    node->UnloadResources();
    other->UnloadResources();
    EXPECT_EQ(node->GetShadowCaster(), nullptr);
}

// The commands only store and return values, so the nodes are never loaded and need no unloading.
TEST_F(ShadowNodeTest, ScriptCommandsSetAndGetMeshGroupAndAnimator)
{
    nShadowNode* node = this->New<nShadowNode>("nshadownode", "/shadow");
    this->Run(node, "setmesh", { "meshes:a.nvx2" });
    this->Run(node, "setgroupindex", { 3 });
    EXPECT_EQ(this->Run(node, "getmesh"), "meshes:a.nvx2");
    EXPECT_EQ(this->Run(node, "getgroupindex", { 77 }), "3") << "the argument is not read";
    nShadowSkinShapeNode* skin = this->New<nShadowSkinShapeNode>("nshadowskinshapenode", "/skinshadow");
    this->Run(skin, "setskinanimator", { "../anim" });
    this->Run(skin, "setmesh", { "meshes:b.nvx2" });
    EXPECT_EQ(this->Run(skin, "getskinanimator"), "../anim");
    EXPECT_EQ(this->Run(skin, "getmesh"), "meshes:b.nvx2");
}

// SetCharSkeleton passes the skeleton on to the caster, which exists only between LoadResources
// and UnloadResources. It therefore has to come after the load and before the draw that uses the
// pose.
TEST_F(ShadowNodeTest, TheSkeletonHandedToTheSkinNodePosesItsCaster)
{
    nCharSkeletonTemplate templ;
    templ.BeginJoints(2);
    templ.SetJoint(0, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "bottom");
    templ.SetJoint(1, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "top");
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    skeleton.GetJointAt(1).SetTranslate(vector3(0.0f, 1.0f, 0.0f));
    skeleton.Evaluate();
    nShadowSkinShapeNode* skin = this->SkinNode("skincube");
    this->loaded.push_back(skin);
    skin->SetCharSkeleton(&skeleton);
    this->DrawShadow(skin, vector3());
    nMesh2* mesh = this->gfx->NewMesh((File("skincube") + "s").c_str());
    // Vertex 2 of the file has its first copy at index 4, with four floats per vertex and y
    // second: 4 * 4 + 1. Its y of 1 is raised by the top joint's 1.
    EXPECT_FLOAT_EQ(mesh->LockVertices(0)[4 * 4 + 1], 2.0f);
    mesh->UnlockVertices();
    mesh->Release();
    // The node is created but not loaded, so the reference to its caster is still empty and using
    // it ends the process.
    EXPECT_DEATH(this->New<nShadowSkinShapeNode>("nshadowskinshapenode", "/unloaded")->SetCharSkeleton(&skeleton),
                 "Null pointer access through nRef!");
}

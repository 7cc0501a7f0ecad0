//------------------------------------------------------------------------------
//  tests/engine/scene/nrendercontexttest.cc
//
//  The render context: defaults, variables, links and the reference it
//  holds on its root node.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "scene/nrendercontext.h"

using RenderContextTest = SceneTest;

// Beside the defaults, the test checks that the flags are independent of each other.
TEST_F(RenderContextTest, NewContextIsVisibleShadowedAndTestedWithABoxOf1000)
{
    nRenderContext context;
    EXPECT_TRUE(context.GetFlag(nRenderContext::ShapeVisible));
    EXPECT_TRUE(context.GetFlag(nRenderContext::ShadowVisible));
    EXPECT_TRUE(context.GetFlag(nRenderContext::CastShadows));
    EXPECT_TRUE(context.GetFlag(nRenderContext::DoOcclusionQuery));
    EXPECT_FALSE(context.GetFlag(nRenderContext::Occluded));
    EXPECT_EQ(context.GetFrameId(), 0xFFFFFFFFu);
    EXPECT_EQ(context.GetShadowIntensity(), 1.0f);
    EXPECT_EQ(context.GetTransform(), matrix44::identity);
    const bbox3& box = context.GetGlobalBox();
    EXPECT_EQ(box.vmin.x, -1000.0f);
    EXPECT_EQ(box.vmin.z, -1000.0f);
    EXPECT_EQ(box.vmax.y, 1000.0f);
    EXPECT_EQ(context.GetShaderOverrides().GetNumValidParams(), 0);

    // One flag is raised and another cleared, and ShadowVisible must still read true. A SetFlag
    // that overwrote the whole set of flags would fail here.
    context.SetFlag(nRenderContext::Occluded, true);
    context.SetFlag(nRenderContext::ShapeVisible, false);
    EXPECT_TRUE(context.GetFlag(nRenderContext::Occluded));
    EXPECT_FALSE(context.GetFlag(nRenderContext::ShapeVisible));
    EXPECT_TRUE(context.GetFlag(nRenderContext::ShadowVisible));
}

// AddVariable does not look for an existing entry, so adding handle 3 twice leaves two entries and
// GetVariable finds the first, 1.0. SetVariable overwrites that first match, so the count stays 2
// and the lookup then gives 5.0.
TEST_F(RenderContextTest, AddVariableAppendsWhereSetVariableReplaces)
{
    nRenderContext context;
    EXPECT_EQ(context.GetVariable(3), nullptr);
    context.AddVariable(nVariable(3, 1.0f));
    context.AddVariable(nVariable(3, 2.0f));
    EXPECT_EQ(context.GetVariableContext().GetNumVariables(), 2);
    EXPECT_EQ(context.GetVariable(3)->GetFloat(), 1.0f);
    context.GetVariableContext().SetVariable(nVariable(3, 5.0f));
    EXPECT_EQ(context.GetVariableContext().GetNumVariables(), 2);
    EXPECT_EQ(context.GetVariable(3)->GetFloat(), 5.0f);
}

TEST_F(RenderContextTest, LinksAreClearedKeepingNothing)
{
    nRenderContext context;
    nRenderContext lightA;
    nRenderContext lightB;
    context.AddLink(&lightA);
    context.AddLink(&lightB);
    ASSERT_EQ(context.GetNumLinks(), 2);
    // Links keep the order in which they were added, so index 1 is the second light.
    EXPECT_EQ(context.GetLinkAt(1), &lightB);
    context.ClearLinks();
    EXPECT_EQ(context.GetNumLinks(), 0);
}

TEST_F(RenderContextTest, HoldsOneReferenceOnItsRootNode)
{
    // Each node starts with one reference, its creator's, so a count of 2 below means creator plus
    // context.
    nSceneNode* first = this->New<nSceneNode>("nscenenode", "/first");
    nSceneNode* second = this->New<nSceneNode>("nscenenode", "/second");
    {
        nRenderContext context;
        context.SetRootNode(first);
        // Setting the same node again must not add a second reference: the count stays 2, not 3.
        context.SetRootNode(first);
        EXPECT_EQ(first->GetRefCount(), 2);
        context.SetRootNode(second);
        EXPECT_EQ(first->GetRefCount(), 1);
        EXPECT_EQ(second->GetRefCount(), 2);
        EXPECT_EQ(context.GetRootNode(), second);
    }
    // Leaving the block destroyed the context, which gave back its reference.
    EXPECT_EQ(second->GetRefCount(), 1);
    // the context keeps a node alive that its creator released
    nRenderContext context;
    context.SetRootNode(first);
    // Release returns false because the context's reference is still there, so the node can be
    // read afterwards.
    EXPECT_FALSE(first->Release());
    EXPECT_EQ(context.GetRootNode(), first);
}

using RenderContextDeathTest = RenderContextTest;

TEST_F(RenderContextDeathTest, MissingArgumentsAndRootAreFatal)
{
    // A fresh context has no root node, and asking for it is fatal rather than returning null.
    nRenderContext context;
    EXPECT_DEATH(context.GetRootNode(), "Null pointer access through nRef!");
    EXPECT_DEATH(context.SetRootNode(nullptr), "node");
    EXPECT_DEATH(context.AddLink(nullptr), "link");
}

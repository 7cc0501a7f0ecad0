//------------------------------------------------------------------------------
//  tests/engine/scene/nsceneservertest.cc
//
//  The scene server's frame on the recording device: buckets, sorting, the
//  unlit phase's calls and the contexts it skips.
//------------------------------------------------------------------------------
#include "scenerendertest.h"
#include "particle/nparticleserver2.h"
#include "shadow2/nshadowserver2.h"
#include "support/printcapture.h"

#include <limits>

using SceneServerTest = SceneRenderTest;

// The fixture has already opened the server, so the first checks look at the result of that.
// Closing the server must close the shadow server and the render path with it.
TEST_F(SceneServerTest, OpenOpensThePathTheShadowServerAndTheDisplay)
{
    EXPECT_TRUE(this->sceneServer->IsOpen());
    EXPECT_TRUE(this->sceneServer->GetRenderPath().IsOpen());
    EXPECT_TRUE(nShadowServer2::Instance()->IsOpen());
    EXPECT_EQ(this->sceneServer->GetRenderPath().FindShaderIndex("shape"), ShapeBucket);
    this->sceneServer->Close();
    EXPECT_FALSE(nShadowServer2::Instance()->IsOpen());
    EXPECT_FALSE(this->sceneServer->GetRenderPath().IsOpen());
}

TEST_F(SceneServerTest, AFrameDrawsEachVisibleShapeInItsShadersBucket)
{
    nShapeNode* a = this->Shape("a", "shape", vector3(0.0f, 0.0f, -10.0f));
    nShapeNode* b = this->Shape("b", "nosuchshader", vector3(0.0f, 0.0f, -20.0f));
    nRenderContext* context = this->Context(this->root);
    PrintCapture capture;
    // The particle server is between its begin and end calls exactly while the scene is being
    // collected: BeginScene opens that span and EndScene closes it.
    ASSERT_TRUE(this->sceneServer->BeginScene(matrix44()));
    EXPECT_TRUE(nParticleServer2::Instance()->InBeginParticles());
    this->sceneServer->Attach(context);
    this->sceneServer->EndScene();
    EXPECT_FALSE(nParticleServer2::Instance()->InBeginParticles());
    // Cleared after EndScene, so the log counts below cover only RenderScene and PresentScene.
    this->Log().Clear();
    this->sceneServer->RenderScene();
    this->sceneServer->PresentScene();

    EXPECT_EQ(a->GetShaderIndex(), ShapeBucket);
    // an unknown shader draws in the fallback's bucket and keeps its name
    EXPECT_EQ(b->GetShaderIndex(), ObsoleteBucket);
    EXPECT_STREQ(b->GetShader(), "nosuchshader");
    EXPECT_TRUE(capture.Contains("WARNING: Shader 'nosuchshader' not found in '")) << capture.Text();
    EXPECT_EQ(this->sceneServer->GetNumRoots(), 1);
    // The roots list holds group indices, and the only attached tree starts at group 0.
    EXPECT_EQ(this->sceneServer->GetRootAt(0), 0);
    EXPECT_EQ(this->BucketNames(ShapeBucket), std::vector<std::string>{ "a" });
    EXPECT_EQ(this->BucketNames(ObsoleteBucket), std::vector<std::string>{ "b" });
    // the disabled pass clears nothing; the lit phase draws nothing yet
    EXPECT_EQ(this->Log().Count("Clear(*"), 1) << this->Log().ToString();
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 2);
    // Checks order rather than number: the clear comes before both draws, and the device's scene
    // is ended before the present.
    EXPECT_TRUE(this->Log().Matches({ "Clear(*", "DrawIndexedPrimitive(*", "DrawIndexedPrimitive(*", "EndScene()", "Present()" }))
        << this->Log().ToString();
}

// An empty shader name is handled like an unknown one: a warning is printed, the fallback's bucket
// is used and loading still succeeds.
TEST_F(SceneServerTest, AMaterialWithoutShaderNameTakesTheFallback)
{
    nMaterialNode* node = this->New<nMaterialNode>("nmaterialnode", "/unnamed");
    PrintCapture capture;
    EXPECT_TRUE(node->LoadResources());
    EXPECT_EQ(node->GetShaderIndex(), ObsoleteBucket);
    EXPECT_TRUE(capture.Contains("WARNING: Shader '' not found in '")) << capture.Text();
    node->Release();
}

// Priority decides first, so -2 leads and 3 ends the list whatever their distance. The rest have
// priority 0 and go from far to near: 20, 15, 10. The side shape lies at z 0, so sorting by depth
// instead of distance would put it after near.
TEST_F(SceneServerTest, BucketsSortByPriorityThenBackToFront)
{
    // NaN compares false with every number, so a plain less-than on distances gives no consistent
    // order. The shape without a usable distance must come after the others of its priority, but
    // before the next priority.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    this->Shape("near", "shape", vector3(0.0f, 0.0f, -10.0f));
    this->Shape("nowhere", "shape", vector3(nan, 0.0f, 0.0f));
    this->Shape("last", "shape", vector3(0.0f, 0.0f, -30.0f), 3);
    this->Shape("far", "shape", vector3(0.0f, 0.0f, -20.0f));
    this->Shape("first", "shape", vector3(0.0f, 0.0f, -1.0f), -2);
    this->Shape("side", "shape", vector3(15.0f, 0.0f, 0.0f));
    this->Frame({ this->Context(this->root) });
    const std::vector<std::string> expected = { "first", "far", "side", "near", "nowhere", "last" };
    EXPECT_EQ(this->BucketNames(ShapeBucket), expected);
}

// From the camera at z -25 the distances are 25, 15 and 0, which gives origin, mid, camera.
// Measured from the world's origin they would be 0, 10 and 25, the exact reverse.
TEST_F(SceneServerTest, BucketsSortByDistanceFromTheCamera)
{
    this->Shape("origin", "shape", vector3(0.0f, 0.0f, 0.0f));
    this->Shape("mid", "shape", vector3(0.0f, 0.0f, -10.0f));
    this->Shape("camera", "shape", vector3(0.0f, 0.0f, -25.0f));
    // the sort measures from the camera, not from the origin
    matrix44 camera;
    camera.SetPosition(vector3(0.0f, 0.0f, -25.0f));
    nRenderContext* context = this->Context(this->root);
    ASSERT_TRUE(this->sceneServer->BeginScene(camera));
    this->sceneServer->Attach(context);
    this->sceneServer->EndScene();
    this->sceneServer->RenderScene();
    this->sceneServer->PresentScene();
    const std::vector<std::string> expected = { "origin", "mid", "camera" };
    EXPECT_EQ(this->BucketNames(ShapeBucket), expected);
}

// Three contexts share one tree of two nodes, so they open six groups, with their roots at 0, 2
// and 4. The hidden context's shape never enters a bucket, while the occluded one is sorted in and
// passed over when drawing: two entries but one draw.
TEST_F(SceneServerTest, HiddenOccludedAndRootlessContextsDrawNothing)
{
    this->Shape("a", "shape", vector3(0.0f, 0.0f, -10.0f));
    nTransformNode* inactive = this->New<nTransformNode>("ntransformnode", "/inactive");
    inactive->SetActive(false);
    nRenderContext* visible = this->Context(this->root);
    nRenderContext* hidden = this->Context(this->root);
    hidden->SetFlag(nRenderContext::ShapeVisible, false);
    nRenderContext* occluded = this->Context(this->root);
    nRenderContext* rootless = this->Context(inactive);

    ASSERT_TRUE(this->sceneServer->BeginScene(matrix44()));
    // Set before attaching to show that Attach clears a flag left over from earlier. It has to be
    // set again after Attach to have an effect on this frame.
    occluded->SetFlag(nRenderContext::Occluded, true);
    for (nRenderContext* context : { visible, rootless, hidden, occluded })
    {
        this->sceneServer->Attach(context);
    }
    EXPECT_FALSE(occluded->GetFlag(nRenderContext::Occluded));
    occluded->SetFlag(nRenderContext::Occluded, true);
    this->sceneServer->EndScene();
    this->Log().Clear();
    this->sceneServer->RenderScene();
    this->sceneServer->PresentScene();

    // the inactive root opened no group and left no entry
    EXPECT_EQ(this->sceneServer->GetNumGroups(), 6);
    ASSERT_EQ(this->sceneServer->GetNumRoots(), 3);
    EXPECT_EQ(this->sceneServer->GetRootAt(1), 2);
    EXPECT_EQ(this->sceneServer->GetRootAt(2), 4);
    EXPECT_EQ(this->BucketNames(ShapeBucket), (std::vector<std::string>{ "a", "a" }));
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 1);
    inactive->Release();
}

TEST_F(SceneServerTest, ARunOfOneNodeSetsItUpOnceAndOnlyUpdatingSequencesRenderItsShader)
{
    nShapeNode* a = this->Shape("a", "shape", vector3(0.0f, 0.0f, -10.0f));
    nShapeNode* b = this->Shape("b", "nosuchshader", vector3(0.0f, 0.0f, -10.0f));
    // Meshes are shared per usage, so this gives b a mesh object of its own. Without it both
    // shapes would bind the same index buffer and the setup count below would not tell them apart.
    b->SetNeedsVertexShader(true);
    this->New<nTestAnimator>("ntestanimator", "/scene/a/anim")->type = nAnimator::Shader;
    this->New<nTestAnimator>("ntestanimator", "/scene/b/anim")->type = nAnimator::Shader;
    a->AddAnimator("anim");
    b->AddAnimator("anim");
    nRenderContext* first = this->Context(this->root);
    nRenderContext* second = this->Context(this->root);
    PrintCapture capture;
    this->Log().Clear();
    this->Frame({ first, second });

    // Two shapes in two contexts make four draws, even though the mesh is set up only twice.
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 4);
    // one mesh setup per node run: a twice in a row, then b twice in a row
    EXPECT_EQ(this->Log().Count("SetIndices(ib*"), 2) << this->Log().ToString();
    // the obsolete sequence has shader updates off: b's animator never runs
    EXPECT_EQ(nTestAnimator::log, "anim:a anim:a ");
}

// The rectangle is given in fractions of the display, here 4 by 4 pixels: 0.25 and 0.75 across
// become 1 and 3, 0.25 and 0.5 down become 1 and 2.
TEST_F(SceneServerTest, AShapesScissorIsRestoredAfterItIsDrawn)
{
    nShapeNode* a = this->Shape("a", "shape", vector3(0.0f, 0.0f, -10.0f));
    a->SetScissorRect(rectangle(vector2(0.25f, 0.25f), vector2(0.75f, 0.5f)));
    const rectangle full(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    // The full rectangle is the state the frame must return to. It is set before the log is
    // cleared, so the full-size call matched below comes from the restore.
    this->gfx->SetScissorRect(full);
    this->Log().Clear();
    this->Frame({ this->Context(this->root) });
    EXPECT_TRUE(this->Log().Matches({ "SetScissorRect(1, 1, 3, 2)", "DrawIndexedPrimitive(*", "SetScissorRect(0, 0, 4, 4)" }))
        << this->Log().ToString();
    // The server's own record must agree with the device again, not just the last logged call.
    EXPECT_EQ(this->gfx->GetScissorRect().v1.x, 1.0f);
    EXPECT_EQ(this->gfx->GetScissorRect().v1.y, 1.0f);
}

// Clearing and presenting do not depend on anything being attached.
TEST_F(SceneServerTest, AnEmptySceneStillWalksThePasses)
{
    this->Log().Clear();
    this->Frame({});
    EXPECT_EQ(this->Log().Count("Clear(*"), 1);
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 0);
    EXPECT_TRUE(this->Log().Matches({ "BeginScene()", "Clear(*", "EndScene()", "Present()" })) << this->Log().ToString();
}

using MaterialFallbackTest = SceneTest;

TEST_F(MaterialFallbackTest, ARenderPathWithoutTheFallbackIsFatal)
{
    nMaterialNode* node = this->New<nMaterialNode>("nmaterialnode", "/mat");
    node->SetShader("nosuchshader");
    // The fatal message quotes the render path's filename, so a known one is set before the load.
    this->sceneServer->GetRenderPath().SetFilename("renderpath:none.xml");
    EXPECT_DEATH(node->LoadResources(), "Failed falling back to shader 'obsolete' in 'renderpath:none.xml'!");
    // The fatal load ran in a child process, so the node still exists here and must be released.
    node->Release();
}

//------------------------------------------------------------------------------
//  tests/engine/character/skinnedcharactertest.cc
//
//  A character of two skins saved to an object file and loaded again,
//  animated from the Python writer's three-group nax2 file and drawn by
//  the scene server on the recording device: the skin list chooses the
//  skins, the clips blend, each skin shape node draws its fragments.
//------------------------------------------------------------------------------
#include "engine/scene/scenerendertest.h"
#include "character/ncharacter2.h"
#include "character/ncharacter3node.h"
#include "character/ncharacter3set.h"
#include "character/ncharacter3skinanimator.h"
#include "character/ncharacter3skinshapenode.h"
#include "gfx2/nmeshgroup.h"
#include "support/python.h"
#include "variable/nvariableserver.h"

namespace
{
// Runs a character through save, load, context creation and drawn frames, then checks the recorded
// device calls and the skeleton. SetUp builds the nodes under /build, saves them, removes them and
// loads the file below the scene root, so the tests see only what survived the file. Both skins
// share one mesh made in memory, attached after the load. Tests then steer the character through
// objects held in the render context's variables, and a following Frame puts the change into
// effect.
class SkinnedCharacterTest : public SceneRenderTest
{
protected:
    void SetUp() override
    {
        SceneRenderTest::SetUp();
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        int status = -1;
        TestSupport::RunCommand("python3 " NAX2_WRITER " " + this->tempDir + " three-groups", &status);
        ASSERT_EQ(status, 0);
        this->mesh = this->SkinnedMesh();
        this->SaveCharacter(this->TempPath("char.hx2"));
        // Makes the scene root the current directory for the load, so the character lands below it
        // and the root's context calls can reach it.
        this->kernel->PushCwd(this->root);
        this->node = static_cast<nCharacter3Node*>(this->kernel->Load(this->TempPath("char.hx2").c_str()));
        this->kernel->PopCwd();
        ASSERT_NE(this->node, nullptr);
        // SkinShape names no mesh, so the loaded nodes get theirs here, before the context is
        // created and a frame drawn.
        this->Shape("body")->SetMeshObject(this->mesh);
        this->Shape("head")->SetMeshObject(this->mesh);
        this->context = this->Context(this->root);
        this->root->RenderContextCreated(this->context);
    }

    // Undoes SetUp in reverse: the context goes while nodes and mesh still exist, then the test's
    // own mesh reference, then the base scene.
    void TearDown() override
    {
        this->root->RenderContextDestroyed(this->context);
        this->mesh->Release();
        SceneRenderTest::TearDown();
    }

    /// a skinned mesh of two groups: vertices 0-3 with 6 indices, vertices 4-6 with 3
    nMesh2* SkinnedMesh()
    {
        nMesh2* skinned = this->gfx->NewMesh("skinned");
        skinned->SetVertexComponents(nMesh2::Coord | nMesh2::WeightsUB4N | nMesh2::JIndicesUB4);
        skinned->SetNumVertices(7);
        skinned->SetNumIndices(9);
        // Loading comes after the counts because they size the buffers; the groups below only
        // divide them up: 4 + 3 = 7 vertices and 6 + 3 = 9 indices.
        EXPECT_TRUE(skinned->Load());
        skinned->SetNumGroups(2);
        skinned->GetGroup(0).numVertices = 4;
        skinned->GetGroup(0).numIndices = 6;
        skinned->GetGroup(1).firstVertex = 4;
        skinned->GetGroup(1).numVertices = 3;
        skinned->GetGroup(1).firstIndex = 6;
        skinned->GetGroup(1).numIndices = 3;
        // A mesh loaded without a file stays Empty, so it is marked Valid by hand. The contents
        // are never written, as the tests check calls and not pixels.
        skinned->SetState(nResource::Valid);
        return skinned;
    }

    /// a skin shape node of a skin with fragments of the mesh groups
    void SkinShape(const char* path, std::initializer_list<int> groups)
    {
        auto* shape = this->New<nCharacter3SkinShapeNode>("ncharacter3skinshapenode", path);
        shape->SetShader("shape");
        // Relative to the shape: from /build/char/body/mesh two steps up give /build/char. The
        // path therefore still resolves once the character is loaded under another parent.
        shape->SetSkinAnimator("../../skinanimator");
        shape->SetSkinCategory("cloth");
        shape->BeginFragments((int)groups.size());
        int i = 0;
        for (int group : groups)
        {
            shape->SetFragGroupIndex(i, group);
            shape->BeginJointPalette(i, 2);
            shape->SetJointIndices(i, 0, 1, 0, 0, 0, 0, 0, 0, 0);
            i++;
        }
    }

    /// build the character under a temporary root, save it and remove it
    void SaveCharacter(const std::string& file)
    {
        auto* built = this->New<nCharacter3Node>("ncharacter3node", "/build/char");
        this->New<nTransformNode>("ntransformnode", "/build/char/body");
        this->SkinShape("/build/char/body/mesh", { 0, 1 });
        this->New<nTransformNode>("ntransformnode", "/build/char/head");
        this->SkinShape("/build/char/head/mesh", { 1 });
        auto* animator = this->New<nCharacter3SkinAnimator>("ncharacter3skinanimator", "/build/char/skinanimator");
        animator->SetAnim(this->TempPath("three-groups.nax2").c_str());
        animator->BeginJoints(2);
        // Parent -1 marks the root joint; joint 1 hangs from joint 0, one unit up in y.
        animator->SetJoint(0, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "root");
        animator->SetJoint(1, 0, vector3(0, 1, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "child");
        animator->BeginClips(3);
        animator->SetClip(0, 0, "stand");
        animator->SetClip(1, 1, "walk");
        animator->SetClip(2, 2, "run");
        ASSERT_TRUE(built->SaveAs(file.c_str()));
        // Releasing /build drops the whole built tree, leaving the file as the only source of the
        // character.
        this->kernel->Lookup("/build")->Release();
    }

    /// the skin shape node of a skin
    nCharacter3SkinShapeNode* Shape(const char* skin)
    {
        return static_cast<nCharacter3SkinShapeNode*>(this->node->Find(skin)->Find("mesh"));
    }

    // Fetches an object stored in the render context under a variable name. The cast is unchecked,
    // so TYPE must be the class really stored there, and the context must already hold the
    // variable.
    template<class TYPE> TYPE* Variable(const char* name)
    {
        nVariable::Handle h = nVariableServer::Instance()->GetVariableHandleByName(name);
        return static_cast<TYPE*>(this->context->GetVariable(h)->GetObj());
    }

    nMesh2* mesh = nullptr;
    nCharacter3Node* node = nullptr;
    nRenderContext* context = nullptr;
};

TEST_F(SkinnedCharacterTest, SkinListChoosesTheSkinsWhoseFragmentsAreDrawn)
{
    const std::string list = this->TempPath("list.xml");
    WriteFile(list, "<skins><a><b><body/></b></a></skins>");
    this->Variable<nCharacter3Set>("charSetPointer")->SetSkinListFileName(list.c_str());
    this->Log().Clear();
    this->Frame({ this->context });
    EXPECT_TRUE(static_cast<nTransformNode*>(this->node->Find("body"))->IsActive());
    EXPECT_FALSE(static_cast<nTransformNode*>(this->node->Find("head"))->IsActive());
    // Type 4 is a triangle list. The body's first fragment draws group 0, vertices 0-3 and 6 / 3 =
    // 2 triangles; its second draws group 1, 3 vertices from 4, starting at index 6, 1 triangle.
    EXPECT_TRUE(this->Log().Matches({ "DrawIndexedPrimitive(4, 0, 0, 4, 0, 2)", "DrawIndexedPrimitive(4, 0, 4, 3, 6, 1)" }))
        << this->Log().ToString();
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 2);
    // Compares addresses: the shape node refers to the character's own skeleton rather than to a
    // copy.
    EXPECT_EQ(this->Shape("body")->GetCharSkeleton(), &this->Variable<nCharacter2>("charPointer")->GetSkeleton());

    this->Variable<nCharacter3Set>("charSetPointer")->SetSkinVisible("head", true);
    this->Log().Clear();
    this->Frame({ this->context });
    // The body's two fragments plus the head's one.
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 3) << this->Log().ToString();
}

TEST_F(SkinnedCharacterTest, ClipsOfTheLoadedAnimationBlendIntoTheSkeleton)
{
    this->Variable<nCharacter3Set>("charSetPointer")->SetSkinListFileName("");
    this->Frame({ this->context });
    nCharacter3Set* set = this->Variable<nCharacter3Set>("charSetPointer");
    set->SetSkinVisible("body", true);
    nCharacter3SkinAnimator* animator = this->node->GetSkinAnimator();
    EXPECT_EQ(animator->GetNumClips(), 3);
    EXPECT_FLOAT_EQ(animator->GetClipDuration(2), 2 * 0.04f);
    nAnimClipScheduler* scheduler = animator->GetClipScheduler(this->context);
    // group g moves the root to x = g: stand at full weight blended with half of walk
    scheduler->GetClipAt(0).weight = 1.0f;
    scheduler->GetClipAt(1).weight = 0.5f;
    // The weights were written straight into the clips, so the scheduler has to be told that they
    // changed.
    scheduler->SetDirty(true);
    this->context->SetFrameId(2);
    this->Frame({ this->context });
    const nCharJoint& rootJoint = this->Variable<nCharacter2>("charPointer")->GetSkeleton().GetJointAt(0);
    // Stand puts the root at x = 0 and walk at x = 1, so half of walk gives 0.5. Weights
    // normalised by their sum would give 0.5 / 1.5 = 0.33 instead.
    EXPECT_NEAR(rootJoint.GetTranslate().x, 0.5f, 1e-5f);
    // Row 3 of the matrix holds the translation. The root's bind pose lies at the origin, so its
    // skin matrix moves vertices by the same 0.5.
    EXPECT_NEAR(rootJoint.GetSkinMatrix().m[3][0], 0.5f, 1e-5f);
}
} // namespace

TEST_F(SkinnedCharacterTest, DebugDrawingAnimatesAndDrawsOneLinePerChildJoint)
{
    this->Frame({ this->context });
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    this->gfx->BeginShapes();
    // Cleared after the frame, scene and shape brackets are open, so that only calls from
    // RenderDebug onwards are counted.
    this->Log().Clear();
    this->Shape("head")->RenderDebug(this->sceneServer, this->context, matrix44());
    this->gfx->EndShapes();
    this->gfx->EndScene();
    this->gfx->EndFrame();
    // the child joint's line from the root at (0, 0, 0) to (0, 1, 0), in the last joint's colour (0, 1, 1)
    EXPECT_EQ(this->Log().Count("DrawPrimitiveUP(2, 1, 12)"), 1) << this->Log().ToString();
    // Two joints give a single line, since the root has no parent to be joined to. In the call, 2
    // is a line list, 1 the line count and 12 the stride of three floats.
    EXPECT_EQ(this->Log().Count("DrawPrimitiveUP(*"), 1);
    EXPECT_TRUE(this->Log().Matches({ "SetUniformFloats(*, 0, 1, 1, 1, 1)", "DrawPrimitiveUP(2, 1, 12)" }))
        << this->Log().ToString();
}

//------------------------------------------------------------------------------
//  tests/engine/character/nskinshapenodetest.cc
//
//  The skin renderer on the recording device with a shader that records
//  the joint palette; the skin shape nodes' fragments, commands and saved
//  files; and a character of skins drawn through the scene server.
//------------------------------------------------------------------------------
#include "engine/gfx2/meshserverfixture.h"
#include "engine/scene/scenerendertest.h"
#include "character/ncharacter2.h"
#include "character/ncharacter3node.h"
#include "character/ncharacter3set.h"
#include "character/ncharacter3skinanimator.h"
#include "character/ncharacter3skinshapenode.h"
#include "character/ncharskeleton.h"
#include "character/ncharskinrenderer.h"
#include "gfx2/nmeshgroup.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"
#include "scene/nrendercontext.h"
#include "variable/nvariableserver.h"

#include <vector>

namespace
{
/// a shader that keeps the joint palettes it receives and may lack the parameter
class nPaletteShader : public nShader2
{
public:
    // Claims the joint palette and nothing else, and just while hasPalette is set; clearing the
    // flag lets a test see what the renderer does with a shader that lacks the parameter.
    virtual bool IsParameterUsed(nShaderState::ParamId p) override
    {
        return (nShaderState::JointPalette == p) && this->hasPalette;
    }
    virtual void SetMatrixArray(nShaderState::ParamId p, const matrix44* array, int count) override
    {
        EXPECT_EQ(p, nShaderState::JointPalette);
        // Keeps a copy of the matrices, so the recorded palettes do not depend on the caller's
        // array after the call.
        this->palettes.emplace_back(array, array + count);
    }

    virtual void SetTexture(nShaderState::ParamId p, nTexture2* tex) override
    {
        // One entry per call and in call order, such as "DiffMap0=green "; a null texture is
        // written as "null".
        this->textures += std::string(nShaderState::ParamToString(p)) + "=" + (tex ? tex->GetName() : "null") + " ";
    }

    bool hasPalette = true;
    std::vector<std::vector<matrix44>> palettes;
    /// "<parameter>=<texture name> " per SetTexture
    std::string textures;
};
} // namespace

nImplementEngineClass(nPaletteShader, "nshader2");

static void
RegisterPaletteShader()
{
    // Has to run before the kernel is asked for an "npaletteshader"; the tests that create one
    // call it first.
    nRegisterEngineClass(nPaletteShader, "npaletteshader");
}

namespace
{
/// the argument letters of the skin shape nodes' commands for the object file decoder
const char* const SkinNodeFormats = "\"SSKA\": \"s\", \"BGFR\": \"i\", \"SFGI\": \"ii\", \"BGJP\": \"ii\", "
                                    "\"SJID\": 10 * \"i\", \"EDJP\": \"i\", \"EDFR\": \"\", \"SSCT\": \"s\"";

/// a skinned mesh of two groups on a device server: vertices 0-3 with 6 indices, vertices 4-6 with 3
nD3D9Mesh*
SkinnedMesh(nGfxServer2* gfx, const char* name, int mask = nMesh2::Coord | nMesh2::Weights | nMesh2::JIndices)
{
    nD3D9Mesh* mesh = static_cast<nD3D9Mesh*>(gfx->NewMesh(name));
    // Components and counts are set before Load, the groups after it. A mask without joint indices
    // gives the renderer a mesh it refuses.
    mesh->SetVertexComponents(mask);
    mesh->SetNumVertices(7);
    mesh->SetNumIndices(9);
    EXPECT_TRUE(mesh->Load());
    mesh->SetNumGroups(2);
    mesh->GetGroup(0).numVertices = 4;
    mesh->GetGroup(0).numIndices = 6;
    // Group 1 starts behind group 0: its vertices at 4 and its indices at 6, the numbers that come
    // back in the recorded draw calls.
    mesh->GetGroup(1).firstVertex = 4;
    mesh->GetGroup(1).numVertices = 3;
    mesh->GetGroup(1).firstIndex = 6;
    mesh->GetGroup(1).numIndices = 3;
    mesh->SetState(nResource::Valid);
    return mesh;
}

/// six root joints posed at x = 0 ... 5 and evaluated in place: joint i's skin matrix moves by -i
void
SetupSkeleton(nCharSkeletonTemplate& templ, nCharSkeleton& skeleton)
{
    templ.BeginJoints(6);
    for (int i = 0; i < 6; i++)
    {
        nString name;
        name.Format("j%d", i);
        templ.SetJoint(i, -1, vector3((float)i, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), name);
    }
    skeleton.Setup(&templ);
    // No translation is set on the joints themselves, so Evaluate puts each at the origin; what
    // remains in the skin matrix is the inverse pose, -5 for joint 5.
    skeleton.Evaluate();
}

Util::FixedArray<int>
Palette(std::initializer_list<int> joints)
{
    Util::FixedArray<int> palette((int)joints.size());
    int i = 0;
    for (int j : joints)
    {
        palette[i++] = j;
    }
    return palette;
}

// Sets up a skinned mesh, the recording shader and an evaluated skeleton, and keeps a frame and
// scene open around each test so that the renderer may draw.
class SkinRendererTest : public MeshServerTest
{
protected:
    void SetUp() override
    {
        MeshServerTest::SetUp();
        RegisterPaletteShader();
        this->Open();
        this->mesh = SkinnedMesh(this->gfx, "skin");
        this->shader = static_cast<nPaletteShader*>(this->kernel.New("npaletteshader", "/shader"));
        SetupSkeleton(this->templ, this->skeleton);
        ASSERT_TRUE(this->gfx->BeginFrame());
        ASSERT_TRUE(this->gfx->BeginScene());
        // Render draws with the server's current shader and asserts that there is one.
        this->gfx->SetShader(this->shader);
        EXPECT_TRUE(this->renderer.Initialize(this->mesh));
    }

    void TearDown() override
    {
        this->gfx->EndScene();
        this->gfx->EndFrame();
        // The server lets go of shader and mesh before the test releases its own references to
        // them.
        this->gfx->SetShader(nullptr);
        this->gfx->SetMesh(nullptr, nullptr);
        this->shader->Release();
        this->mesh->Release();
        MeshServerTest::TearDown();
    }

    nD3D9Mesh* mesh = nullptr;
    nPaletteShader* shader = nullptr;
    // Declared before the skeleton that points to it, so it is destroyed after it.
    nCharSkeletonTemplate templ;
    nCharSkeleton skeleton;
    nCharSkinRenderer renderer;
};

TEST_F(SkinRendererTest, FragmentGetsTheSkinMatricesOfItsPaletteInOrder)
{
    this->renderer.Begin(&this->skeleton);
    // Cleared after Begin, so that just the device calls of the two Render calls are compared.
    this->Log().Clear();
    // The palette maps slots to joints: slot 0 takes joint 5 and slot 1 joint 2, so the shader
    // gets shifts of -5 and -2 in that order.
    this->renderer.Render(1, Palette({ 5, 2 }));
    this->renderer.Render(0, Palette({ 0 }));
    this->renderer.End();
    ASSERT_EQ(this->shader->palettes.size(), 2u);
    ASSERT_EQ(this->shader->palettes[0].size(), 2u);
    EXPECT_FLOAT_EQ(this->shader->palettes[0][0].m[3][0], -5.0f);
    EXPECT_FLOAT_EQ(this->shader->palettes[0][1].m[3][0], -2.0f);
    EXPECT_FLOAT_EQ(this->shader->palettes[1][0].m[3][0], 0.0f);
    // The arguments are triangle list, base vertex, first vertex, vertex count, first index and
    // triangle count: group 1 has 3 / 3 = 1 triangle, group 0 has 6 / 3 = 2.
    EXPECT_TRUE(this->Log().Matches({ "DrawIndexedPrimitive(4, 0, 4, 3, 6, 1)", "DrawIndexedPrimitive(4, 0, 0, 4, 0, 2)" }))
        << this->Log().ToString();
}

TEST_F(SkinRendererTest, PaletteOfTheMostJointsDrawsAndShaderWithoutPaletteStillDraws)
{
    Util::FixedArray<int> palette(nCharSkinRenderer::maxJointPaletteSize);
    // The same joint may fill more than one slot. All 72 hold joint 3, so the last matrix shows
    // that the whole palette arrived.
    palette.Fill(3);
    this->renderer.Begin(&this->skeleton);
    this->renderer.Render(0, palette);
    ASSERT_EQ(this->shader->palettes.size(), 1u);
    EXPECT_EQ(this->shader->palettes[0].size(), 72u);
    EXPECT_FLOAT_EQ(this->shader->palettes[0][71].m[3][0], -3.0f);

    // Without the parameter the matrices are not sent, so the recorded count stays at one, but the
    // group is still drawn.
    this->shader->hasPalette = false;
    this->Log().Clear();
    this->renderer.Render(1, Palette({ 5 }));
    EXPECT_EQ(this->shader->palettes.size(), 1u);
    EXPECT_EQ(this->Count("DrawIndexedPrimitive(*"), 1);
    this->renderer.End();
}

TEST_F(SkinRendererTest, MisuseFailsItsAssertions)
{
    Util::FixedArray<int> tooLong(nCharSkinRenderer::maxJointPaletteSize + 1);
    tooLong.Fill(0);
    // Each death check runs in a child process, so the renderer in this process is still untouched
    // when the real Begin comes further down.
    EXPECT_DEATH(this->renderer.Render(0, Palette({ 0 })), "inBegin");
    EXPECT_DEATH(this->renderer.Begin(nullptr), "skel");
    EXPECT_DEATH(this->renderer.Initialize(this->mesh), "!this->initialized");
    // The fixture's renderer is already initialised, so a second one is needed to reach the check
    // of the vertex components.
    nCharSkinRenderer unskinned;
    nD3D9Mesh* plain = SkinnedMesh(this->gfx, "plain", nMesh2::Coord | nMesh2::Weights);
    EXPECT_DEATH(unskinned.Initialize(plain), "HasAllVertexComponents");
    plain->Release();
    // Begun for real, as the checks that follow lie behind the one for Begin.
    this->renderer.Begin(&this->skeleton);
    EXPECT_DEATH(this->renderer.Render(0, tooLong), "paletteSize <= maxJointPaletteSize");
    EXPECT_DEATH(this->renderer.Render(0, Palette({ 6 })), "index < this->size");
    this->gfx->SetShader(nullptr);
    EXPECT_DEATH(this->renderer.Render(0, Palette({ 0 })), "shd");
    this->gfx->SetShader(this->shader);
    this->renderer.End();
}

class SkinShapeNodeTest : public SceneTest
{
protected:
    /// a fragment palette of size 10 holding 10 ... 19, and one fragment without palette
    nSkinShapeNode* NewNode(const char* className, const char* path)
    {
        nSkinShapeNode* node = this->New<nSkinShapeNode>(className, path);
        node->SetSkinAnimator("../skinanimator");
        node->BeginFragments(2);
        node->SetFragGroupIndex(0, 3);
        node->BeginJointPalette(0, 10);
        node->SetJointIndices(0, 0, 10, 11, 12, 13, 14, 15, 16, 17);
        // Indices go in blocks of eight. The second block starts at slot 8 of 10, so 18 and 19 are
        // kept and 20 to 25 fall past the end.
        node->SetJointIndices(0, 8, 18, 19, 20, 21, 22, 23, 24, 25);
        node->EndJointPalette(0);
        node->SetFragGroupIndex(1, 1);
        node->EndFragments();
        return node;
    }
};

TEST_F(SkinShapeNodeTest, JointIndicesPastThePaletteAreDropped)
{
    nSkinShapeNode* node = this->New<nSkinShapeNode>("nskinshapenode", "/skin");
    this->Run(node, "beginfragments", { 1 });
    this->Run(node, "beginjointpalette", { 0, 10 });
    this->Run(node, "setjointindices", { 0, 8, 1, 2, 3, 4, 5, 6, 7, 8 });
    EXPECT_EQ(this->Run(node, "getjointpalettesize", { 0 }), "10");
    EXPECT_EQ(this->Run(node, "getjointindex", { 0, 8 }), "1");
    EXPECT_EQ(this->Run(node, "getjointindex", { 0, 9 }), "2");
    EXPECT_EQ(this->Run(node, "getnumfragments"), "1");
    EXPECT_DEATH(node->GetJointIndex(0, 10), "index < this->size");
    EXPECT_DEATH(node->BeginFragments(0), "num > 0");
}

TEST_F(SkinShapeNodeTest, DebugDrawingWithoutAnimatorOrSkeletonDrawsNothing)
{
    nSkinShapeNode* node = this->NewNode("nskinshapenode", "/skin");
    nRenderContext context;
    // Passes when the call returns without an animator, a skeleton or any other setup of the
    // context.
    node->RenderDebug(this->sceneServer, &context, matrix44());
    EXPECT_EQ(node->GetCharSkeleton(), nullptr) << "the path names no object: nothing animated";
}

TEST_F(SkinShapeNodeTest, SavedFragmentsPadTheLastJointGroupAndLoadBack)
{
    nSkinShapeNode* node = this->NewNode("ncharacter3skinshapenode", "/skin");
    static_cast<nCharacter3SkinShapeNode*>(node)->SetSkinCategory("cloth");
    node->SetNeedsVertexShader(false);
    EXPECT_EQ(node->GetMeshUsage(), 129);
    const std::string decoded = this->SaveAndDecodeWith(node, "skin.hx2", SkinNodeFormats);
    // Ten joints take two SJID commands; the second is filled up with six zeros, which loading
    // drops again because they lie past slot 9. Fragment 1 has no palette, so it has no BGJP
    // block.
    const std::string expected = "SSKA ../skinanimator\n"
                                 "BGFR 2\n"
                                 "SFGI 0 3\n"
                                 "BGJP 0 10\n"
                                 "SJID 0 0 10 11 12 13 14 15 16 17\n"
                                 "SJID 0 8 18 19 0 0 0 0 0 0\n"
                                 "EDJP 0\n"
                                 "SFGI 1 1\n"
                                 "EDFR\n"
                                 "SSCT cloth\n";
    EXPECT_NE(decoded.find(expected), std::string::npos) << decoded;

    auto* loaded = static_cast<nCharacter3SkinShapeNode*>(this->kernel->LoadNamed(this->TempPath("skin.hx2").c_str(), "copy"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetSkinAnimator(), "../skinanimator");
    ASSERT_EQ(loaded->GetNumFragments(), 2);
    EXPECT_EQ(loaded->GetFragGroupIndex(0), 3);
    ASSERT_EQ(loaded->GetJointPaletteSize(0), 10);
    for (int i = 0; i < 10; i++)
    {
        EXPECT_EQ(loaded->GetJointIndex(0, i), 10 + i);
    }
    EXPECT_EQ(loaded->GetJointPaletteSize(1), 0);
    EXPECT_EQ(loaded->GetSkinCategory(), nString("cloth"));
    loaded->Release();

    // no fragments and no category: the skin animator's path is the last command
    nSkinShapeNode* bare = this->New<nSkinShapeNode>("ncharacter3skinshapenode", "/bare");
    const std::string bareDecoded = this->SaveAndDecodeWith(bare, "bare.hx2", SkinNodeFormats);
    // Cuts from the last SSKA to the end, so a command written after it would make the comparison
    // fail.
    EXPECT_EQ(bareDecoded.substr(bareDecoded.rfind("SSKA")), "SSKA \n") << bareDecoded;
}
TEST_F(SkinShapeNodeTest, SkinCategoryTexturesOfTheCharacterSetReplaceTheNodesOwn)
{
    RegisterPaletteShader();
    auto* node = static_cast<nCharacter3SkinShapeNode*>(this->NewNode("ncharacter3skinshapenode", "/skin"));
    auto* shader = this->New<nPaletteShader>("npaletteshader", "/shader");
    auto* tex = this->New<nTexture2>("ntexture2", "/green");
    nCharacter3Set* set = new nCharacter3Set;
    set->AddSkinCategoryTexture("cloth", nShaderState::DiffMap0, tex);
    nRenderContext context;
    // The override lookup takes the character set from a context variable, and its absence is an
    // error even for a node without category.
    EXPECT_DEATH(node->RenderShader(this->sceneServer, shader, &context), "0 != var");
    const nVariable::Handle h = nVariableServer::Instance()->GetVariableHandleByName("charSetPointer");
    // The variable carries a bare pointer, so the set has to live through the RenderShader calls.
    context.AddVariable(nVariable(h, (void*)set));

    // no category, and a category without overrides, leave the shader's textures alone
    EXPECT_TRUE(node->RenderShader(this->sceneServer, shader, &context));
    node->SetSkinCategory("hair");
    EXPECT_TRUE(node->RenderShader(this->sceneServer, shader, &context));
    EXPECT_EQ(shader->textures, "");
    node->SetSkinCategory("cloth");
    EXPECT_TRUE(node->RenderShader(this->sceneServer, shader, &context));
    // Only the call with the category "cloth" reached SetTexture, and with the texture the set
    // holds for it, so one entry is recorded.
    EXPECT_EQ(shader->textures, "DiffMap0=green ");
    set->Release();
    tex->Release();
    shader->Release();
}
} // namespace

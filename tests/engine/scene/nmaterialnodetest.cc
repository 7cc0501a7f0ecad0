//------------------------------------------------------------------------------
//  tests/engine/scene/nmaterialnodetest.cc
//
//  The abstract shader node's parameters, texture bindings and uv
//  transforms with their commands and saving; the material node's shader
//  name and how it hands parameters and per-instance overrides to a shader.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "gfx/image/ddswriter.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ngfxserver2.h"
#include "io/assignregistry.h"
#include "resource/nresourceserver.h"
#include "scene/nmaterialnode.h"
#include "scene/nrendercontext.h"
#include "support/printcapture.h"
#include "support/tempfolder.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <filesystem>
#include <fstream>

using ShaderNodeTest = SceneTest;

TEST_F(ShaderNodeTest, UnknownParameterWarnsWithTheNodeNameAndStoresNothing)
{
    nMaterialNode* node = this->New<nMaterialNode>("nmaterialnode", "/mat");
    PrintCapture capture;
    // An unknown name gives one warning per command and the command has no further effect; the
    // node appears by its name, not its path.
    this->Run(node, "settexture", { "NoSuchMap", "textures:x.dds" });
    this->Run(node, "setfloat", { "NoSuchParam", 1.0f });
    EXPECT_EQ(capture.Text(), "WARNING: invalid shader parameter in object 'mat'\n"
                              "WARNING: invalid shader parameter in object 'mat'\n");
    EXPECT_EQ(node->GetShaderParams().GetNumValidParams(), 0);
    EXPECT_EQ(this->Run(node, "gettexture", { "NoSuchMap" }), "null");
    // A node with nothing set writes no commands, so the empty text shows that neither call left a
    // trace.
    EXPECT_EQ(this->SaveAndDecode(node, "mat.hx2"), "");
}

TEST_F(ShaderNodeTest, SettingATextureAgainKeepsItsBindingAndInvalidatesResources)
{
    nMaterialNode* node = this->New<nMaterialNode>("nmaterialnode", "/mat");
    this->Run(node, "settexture", { "DiffMap0", "textures:a.dds" });
    this->Run(node, "settexture", { "BumpMap0", "textures:b.dds" });
    // The qualified call runs only the scene node's version. It marks the resources as valid
    // without trying to load any texture, which gives the next settexture a state to invalidate.
    node->nSceneNode::LoadResources();
    this->Run(node, "settexture", { "DiffMap0", "textures:c.dds" });
    EXPECT_FALSE(node->AreResourcesValid());
    EXPECT_EQ(this->Run(node, "gettexture", { "DiffMap0" }), "textures:c.dds");
    EXPECT_EQ(this->Run(node, "gettexture", { "DiffMap1" }), "null");
    // Nothing was loaded, so the binding holds a path but no texture object.
    EXPECT_FALSE(node->GetShaderArg(nShaderState::DiffMap0).isvalid());
    // The new path took over the existing slot, so DiffMap0 still comes before BumpMap0 and
    // appears once.
    EXPECT_EQ(this->SaveAndDecode(node, "mat.hx2"), "STXT DiffMap0 textures:c.dds\nSTXT BumpMap0 textures:b.dds\n");
}

TEST_F(ShaderNodeTest, ArgumentsAreStoredOncePerParameterAndSavedInTheirOrder)
{
    nMaterialNode* node = this->New<nMaterialNode>("nmaterialnode", "/mat");
    this->Run(node, "setvector", { "MatDiffuse", 1.0f, 0.5f, 0.25f, 1.0f });
    this->Run(node, "setint", { "CullMode", 2 });
    this->Run(node, "setfloat", { "MatSpecularPower", 8.0f });
    this->Run(node, "setmatrix", { "TextureTransform0", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f,
                                   4.0f, 5.0f, 6.0f, 1.0f });
    // Setting CullMode again changes the stored value in place. In the saved file it keeps its
    // position between the vector and the float.
    this->Run(node, "setint", { "CullMode", 3 });
    EXPECT_EQ(this->Run(node, "getint", { "CullMode" }), "3");
    EXPECT_EQ(this->Run(node, "getfloat", { "MatSpecularPower" }), "8");
    EXPECT_EQ(this->Run(node, "getvector", { "MatDiffuse" }), "1 0.5 0.25 1");
    EXPECT_EQ(this->Run(node, "getmatrix", { "TextureTransform0" }), "1 0 0 0 0 2 0 0 0 0 3 0 4 5 6 1");
    this->Run(node, "setmayashadername", { "lambert2" });
    this->Run(node, "setshader", { "flat" });
    EXPECT_EQ(this->Run(node, "getshader"), "flat");
    EXPECT_EQ(this->Run(node, "getmayashadername"), "lambert2");
    node->SetPosition(vector3(1, 0, 0));
    // The order in the file is not the order of the calls: the position was set last and comes
    // first. The arguments follow in the order they were first set, and the two names come at the
    // end.
    const char* expected = "SPOS 1 0 0\n"
                           "SVEC MatDiffuse 1 0.5 0.25 1\n"
                           "SINT CullMode 3\n"
                           "SFLT MatSpecularPower 8\n"
                           "SMTX TextureTransform0 1 0 0 0 0 2 0 0 0 0 3 0 4 5 6 1\n"
                           "SMSN lambert2\n"
                           "SSHD flat\n";
    EXPECT_EQ(this->SaveAndDecode(node, "mat.hx2"), expected);

    node->Release();
    nMaterialNode* loaded = static_cast<nMaterialNode*>(this->kernel->Load(this->TempPath("mat.hx2").c_str()));
    ASSERT_NE(loaded, nullptr);
    // The file holds only the shader's name. After loading, the index is still -1, so code must
    // not use it as a valid index at this point.
    EXPECT_EQ(loaded->GetShaderIndex(), -1);
    // The loaded node writes the same text again, so no value and no ordering is lost.
    EXPECT_EQ(this->SaveAndDecode(loaded, "again.hx2"), expected);
}

TEST_F(ShaderNodeTest, UvTransformsOfLayersZeroToThreeAreSavedWhenNotDefault)
{
    nAbstractShaderNode* node = this->New<nAbstractShaderNode>("nabstractshadernode", "/node");
    for (int layer = 0; layer < 3; layer++)
    {
        // (1, 1) is already the default scale, so these three calls must leave nothing in the
        // saved file.
        this->Run(node, "setuvscale", { layer, 1.0f, 1.0f });
    }
    this->Run(node, "setuvscale", { 3, 1.0f, 2.0f });
    this->Run(node, "setuvpos", { 0, 0.5f, 0.0f });
    this->Run(node, "setuveuler", { 2, 0.0f, 0.25f });
    EXPECT_EQ(this->Run(node, "getuvscale", { 3 }), "1 2");
    // The scale of layer 3 was set first but is written last, so the file does not follow the
    // order of the calls.
    EXPECT_EQ(this->SaveAndDecode(node, "node.hx2"), "SUVP 0 0.5 0\nSUVE 2 0 0.25\nSUVS 3 1 2\n");
}

TEST_F(ShaderNodeTest, UvLayerOutsideZeroToThreeWarnsAndIsIgnored)
{
    nAbstractShaderNode* node = this->New<nAbstractShaderNode>("nabstractshadernode", "/node");
    PrintCapture capture;
    // Layers run from 0 to 3. Both neighbours of that range are tried, with values that differ
    // from the defaults.
    this->Run(node, "setuvscale", { 4, 3.0f, 3.0f });
    this->Run(node, "setuvpos", { -1, 3.0f, 3.0f });
    // Reading a bad layer also warns and gives the defaults: 1 1 for the scale and 0 0 for the
    // position.
    EXPECT_EQ(this->Run(node, "getuvscale", { 4 }), "1 1");
    EXPECT_EQ(this->Run(node, "getuvpos", { -1 }), "0 0");
    EXPECT_TRUE(capture.Contains("WARNING: invalid uv layer 4 in object 'node'\n"));
    EXPECT_TRUE(capture.Contains("WARNING: invalid uv layer -1 in object 'node'\n"));
    EXPECT_EQ(this->SaveAndDecode(node, "node.hx2"), "");
}

namespace
{
// Pairs one material node with a shader that logs the first component of each diffuse colour it
// receives. The log therefore shows when a value went over, and whether it was the node's own 1 or
// an override.
class MaterialShaderTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        this->node = this->New<nMaterialNode>("nmaterialnode", "/mat");
        this->node->SetVector(nShaderState::MatDiffuse, vector4(1, 1, 1, 1));
        this->shader = this->New<nTestShader>("ntestshader", "/shader");
    }

    nMaterialNode* node = nullptr;
    nTestShader* shader = nullptr;
};
} // namespace

TEST_F(MaterialShaderTest, WithoutAnimatorsOrOverridesParametersGoOverOnlyInApplyShader)
{
    nRenderContext context;
    EXPECT_TRUE(this->node->HasShader());
    EXPECT_TRUE(this->node->ApplyShader(this->sceneServer, this->shader));
    EXPECT_EQ(nGfxServer2::Instance()->GetShader(), this->shader);
    // Without animators or overrides the shader already holds the right values, so rendering two
    // instances sends nothing more. The single 1 in the log comes from ApplyShader.
    EXPECT_TRUE(this->node->RenderShader(this->sceneServer, this->shader, &context));
    EXPECT_TRUE(this->node->RenderShader(this->sceneServer, this->shader, &context));
    EXPECT_EQ(this->shader->log, "1 ");
}

TEST_F(MaterialShaderTest, OverridesOfOneContextAreUndoneForTheNext)
{
    nRenderContext overriding;
    // The override lives in this context alone; the node's own MatDiffuse stays 1.
    overriding.GetShaderOverrides().SetArg(nShaderState::MatDiffuse, nShaderArg(nFloat4{ 7, 0, 0, 1 }));
    nRenderContext plain;
    this->node->ApplyShader(this->sceneServer, this->shader);
    this->node->RenderShader(this->sceneServer, this->shader, &overriding);
    // The shader still holds the 7 of the previous instance, so the node's own value has to be
    // sent again, although this context overrides nothing. The call after it finds the shader
    // already restored and sends nothing.
    this->node->RenderShader(this->sceneServer, this->shader, &plain);
    this->node->RenderShader(this->sceneServer, this->shader, &plain);
    EXPECT_EQ(this->shader->log, "1 7 1 ");
}

TEST_F(MaterialShaderTest, ShaderAnimatorsRunPerInstanceAndTheirValuesGoOver)
{
    this->New<nTestAnimator>("ntestanimator", "/mat/pulse")->type = nAnimator::Shader;
    // This animator has another type and must not run while a shader is rendered, which is why
    // "move" is absent from the animator log.
    this->New<nTestAnimator>("ntestanimator", "/mat/move")->type = nAnimator::Transform;
    this->node->AddAnimator("pulse");
    this->node->AddAnimator("move");
    nRenderContext context;
    this->node->ApplyShader(this->sceneServer, this->shader);
    // With a shader animator attached, ApplyShader sends no parameters. They go over with each
    // instance, after the animator has run.
    EXPECT_EQ(this->shader->log, "");
    this->node->RenderShader(this->sceneServer, this->shader, &context);
    this->node->RenderShader(this->sceneServer, this->shader, &context);
    EXPECT_EQ(this->shader->log, "1 1 ");
    // One entry per RenderShader call, each naming the animator and the node it was given.
    EXPECT_EQ(nTestAnimator::log, "pulse:mat pulse:mat ");
}

using ShaderNodeDeathTest = ShaderNodeTest;

TEST_F(ShaderNodeDeathTest, BoolArgumentsMissingArgumentsAndNullNamesAreFatal)
{
    nMaterialNode* node = this->New<nMaterialNode>("nmaterialnode", "/mat");
    // Each pattern is a piece of the message printed before the process ends. The statements run
    // in child processes, so one node can serve all the checks.
    EXPECT_DEATH(node->SetShader(nullptr), "name");
    EXPECT_DEATH(node->SetTexture(nShaderState::DiffMap0, nullptr), "texName");
    // MatDiffuse is a known parameter that was never set. Reading it is fatal, unlike an unknown
    // name, which only warns.
    EXPECT_DEATH(this->Run(node, "getfloat", { "MatDiffuse" }), "nShaderParams::GetArg\\(MatDiffuse\\) failed");
    // Puts a bool straight into the parameter set, as the save code has no command for that type.
    node->GetShaderParams().SetArg(nShaderState::AlphaRef, nShaderArg(true));
    std::string file = this->TempPath("bool.hx2");
    EXPECT_DEATH(node->SaveAs(file.c_str()), "nAbstractShaderNode::SaveCmds\\(\\): Invalid variable type!");
    nRenderContext context;
    EXPECT_DEATH(node->RenderShader(this->sceneServer, nullptr, &context), "0 != shader");
    // Both pointers are null, and the message shows that the scene server is checked first.
    EXPECT_DEATH(node->ApplyShader(nullptr, nullptr), "sceneServer");
}

namespace
{
/// shader nodes whose textures load through the recording device
class ShaderNodeTextureTest : public SceneTest
{
protected:
    void CreateGfxServer() override
    {
        ASSERT_TRUE(this->folder.Enter("shadernodetest"));
        std::filesystem::create_directories(this->folder.Path() / "textures");
        // Maps the "textures:" prefix to the temporary folder, so a name such as textures:a.dds
        // leads to a file written below.
        IO::AssignRegistry::Instance()->SetAssign(
            IO::Assign("textures", ("file:///" + (this->folder.Path() / "textures").string()).c_str()));
        AssignTestShaders();
        // The device system and the window backend must be in place before the display is opened.
        // Both are members of this fixture, handed over by address.
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->resources = this->New<nResourceServer>("nresourceserver", "/sys/servers/resource");
        this->gfx = this->New<nD3D9Server>("nd3d9server", "/sys/servers/gfx");
        ASSERT_TRUE(this->gfx->OpenDisplay());
        // Only these two files exist, so a request for any other texture name fails to load.
        for (const char* name : { "a.dds", "c.dds" })
        {
            std::vector<uint8_t> file;
            ASSERT_TRUE(Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, 2, 2, 1, false, &file));
            // The 2 x 2 image has 4 bytes per pixel, so 16 bytes of pixel data follow the header.
            file.resize(file.size() + 16, 0x7f);
            std::ofstream((this->folder.Path() / "textures" / name).string(), std::ios::binary)
                .write(reinterpret_cast<const char*>(file.data()), (std::streamsize)file.size());
        }
    }

    void TearDown() override
    {
        // The display is closed while the server still exists. The pointers to the system and the
        // backend are cleared only after the base tear-down, and the temporary folder is left
        // last.
        this->gfx->CloseDisplay();
        SceneTest::TearDown();
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
        this->folder.Leave();
    }

    /// the texture resource of a name, null when there is none
    nTexture2* Texture(const char* name)
    {
        return static_cast<nTexture2*>(this->resources->FindResource(name, nResource::Texture));
    }

    TempFolder folder;
    Gfx::RecordingSystem system;
    Window::NullBackend windows;
    nResourceServer* resources = nullptr;
    nD3D9Server* gfx = nullptr;
};
} // namespace

TEST_F(ShaderNodeTextureTest, LoadingBindsSharedTexturesAndAFailureLeavesTheNodeValid)
{
    nMaterialNode* first = this->New<nMaterialNode>("nmaterialnode", "/first");
    nMaterialNode* second = this->New<nMaterialNode>("nmaterialnode", "/second");
    first->SetTexture(nShaderState::DiffMap0, "textures:a.dds");
    // No such file was written, so this texture fails while the other one loads.
    first->SetTexture(nShaderState::BumpMap0, "textures:b.png");
    second->SetTexture(nShaderState::DiffMap0, "textures:a.dds");
    PrintCapture capture;
    // The qualified call loads the textures only and skips what the material node itself adds to
    // loading. It returns true in spite of the missing file; the failure shows only in the printed
    // text.
    EXPECT_TRUE(first->nAbstractShaderNode::LoadResources());
    EXPECT_TRUE(second->nAbstractShaderNode::LoadResources());
    EXPECT_TRUE(capture.Contains("nAbstractShaderNode: Error loading texture 'textures:b.png'\n"));
    EXPECT_TRUE(first->AreResourcesValid());

    nTexture2* shared = this->Texture("textures:a.dds");
    ASSERT_NE(shared, nullptr);
    // One reference for each node: the second load found the texture by its name and did not
    // create another.
    EXPECT_EQ(shared->GetRefCount(), 2);
    // The same texture object is held in two places, the node's binding and the shader parameter
    // that goes to the shader.
    EXPECT_EQ(first->GetShaderArg(nShaderState::DiffMap0).get(), shared);
    EXPECT_EQ(first->GetShaderParams().GetArg(nShaderState::DiffMap0).GetTexture(), shared);
    // the failed texture was released and stored no argument
    EXPECT_EQ(this->Texture("textures:b.png"), nullptr);
    EXPECT_FALSE(first->GetShaderArg(nShaderState::BumpMap0).isvalid());
    EXPECT_FALSE(first->GetShaderParams().IsParameterValid(nShaderState::BumpMap0));

    first->UnloadResources();
    // Unloading gives back the first node's reference. The pointer stays usable because the second
    // node still holds the texture.
    EXPECT_EQ(shared->GetRefCount(), 1);
    // Release returns true when the object is gone. The second node takes the last reference with
    // it, so the name is no longer found.
    EXPECT_TRUE(second->Release());
    EXPECT_EQ(this->Texture("textures:a.dds"), nullptr);
}

TEST_F(ShaderNodeTextureTest, SettingABoundTextureAgainReleasesTheOldOneAtOnce)
{
    nMaterialNode* node = this->New<nMaterialNode>("nmaterialnode", "/mat");
    node->SetTexture(nShaderState::DiffMap0, "textures:a.dds");
    node->nAbstractShaderNode::LoadResources();
    ASSERT_NE(this->Texture("textures:a.dds"), nullptr);
    node->SetTexture(nShaderState::DiffMap0, "textures:c.dds");
    // The node was the only holder, so the old texture disappears on the set call itself and not
    // at the next load.
    EXPECT_EQ(this->Texture("textures:a.dds"), nullptr);
    // The new path is not loaded until LoadResources runs again; until then the node counts as
    // invalid.
    EXPECT_FALSE(node->AreResourcesValid());
    node->nAbstractShaderNode::LoadResources();
    nTexture2* tex = this->Texture("textures:c.dds");
    ASSERT_NE(tex, nullptr);
    // The reload has also replaced the stored argument, so the shader gets the new texture and not
    // a pointer to the released one.
    EXPECT_EQ(node->GetShaderParams().GetArg(nShaderState::DiffMap0).GetTexture(), tex);
    EXPECT_TRUE(node->Release());
    EXPECT_EQ(this->Texture("textures:c.dds"), nullptr);
}

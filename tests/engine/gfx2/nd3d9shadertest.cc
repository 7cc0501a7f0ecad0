//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9shadertest.cc
//
//  The shader resource on the recording device: the per-profile path and
//  its fallback, techniques and parameter handles, the value cache, and
//  the effect calls it makes, read from the device's log.
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nd3d9shader.h"
#include "gfx2/ntexture2.h"
#include "kernel/nkernelserver.h"
#include "mathlib/vector3.h"
#include "resource/nresourceserver.h"
#include "support/printcapture.h"
#include "support/tempfolder.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Leaves opening the display to each test, so that a test can change the script first. The system
// and the windows are declared before the kernel and so outlive it.
class D3D9ShaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The system and the window backend are static settings, so both are in place before a
        // server is created or a display opened.
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        AssignTestShaders();
    }

    void TearDown() override
    {
        // Either pointer may still be null here: a test may load no shader, and one whose Open
        // runs only inside a death test has no server in this process. The shader goes first
        // because the server made it.
        if (this->shader)
        {
            this->shader->Release();
        }
        if (this->gfx)
        {
            this->gfx->Release();
        }
        // The static pointers refer to members of this fixture, so they are cleared before those
        // members are destroyed.
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// open the display with the script as it stands
    void Open()
    {
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        ASSERT_TRUE(this->gfx->OpenDisplay());
    }

    /// load a shader from a file name
    nD3D9Shader* Load(const char* file)
    {
        // The member holds the count that TearDown releases. A second call in the same test would
        // overwrite it, so further shaders are created directly on the server.
        this->shader = static_cast<nD3D9Shader*>(this->gfx->NewShader("test"));
        this->shader->SetFilename(file);
        // EXPECT is used because a GoogleTest ASSERT returns without a value and so cannot stand
        // in a function that returns one.
        EXPECT_TRUE(this->shader->Load());
        return this->shader;
    }

    /// one pass of the shader with the log cleared first
    void Draw(bool saveState)
    {
        // Clearing comes first, so what the log holds afterwards belongs to this one pass and not
        // to loading or to earlier parameter calls.
        this->Log().Clear();
        int passes = this->shader->Begin(saveState);
        EXPECT_EQ(passes, 1);
        this->shader->BeginPass(0);
        this->shader->EndPass();
        this->shader->End();
    }

    Gfx::CallLog& Log() { return this->system.GetLog(); }
    int Count(const char* pattern) { return this->Log().Count(pattern); }

    Gfx::RecordingSystem system;
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;
    nD3D9Shader* shader = nullptr;
};

struct PathCase
{
    const char* file;
    const char* vs;
    const char* ps;
    const char* expected;
};

class D3D9ShaderPathTest : public testing::TestWithParam<PathCase> {};
} // namespace

TEST_P(D3D9ShaderPathTest, CutsTheExtensionAndAppendsBothProfiles)
{
    const PathCase& c = GetParam();
    // Only a dot in the last part of the path starts an extension. In "shaders:sub.dir/water.fx"
    // the cut falls before ".fx" and the folder's dot stays, while a name without an extension
    // just gets the profiles appended.
    EXPECT_STREQ(nD3D9Shader::ProfilePath(c.file, c.vs, c.ps).Get(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, D3D9ShaderPathTest, testing::Values(
    PathCase{"shaders:water.fx", "vs_3_0", "ps_3_0", "shaders:water_vs_3_0_ps_3_0"},
    PathCase{"shaders:water", "vs_3_0", "ps_3_0", "shaders:water_vs_3_0_ps_3_0"},
    PathCase{"shaders:sub.dir/water.fx", "vs_2_0", "ps_2_0", "shaders:sub.dir/water_vs_2_0_ps_2_0"}));

TEST_F(D3D9ShaderTest, LoadsTheProfileFileAndBindsStatesByExactName)
{
    this->Open();
    nD3D9Shader* s = this->Load("shaders:flat_point.fx");
    EXPECT_STREQ(s->GetTechnique(), "tFlat");
    EXPECT_TRUE(s->IsParameterUsed(nShaderState::ModelViewProjection));
    EXPECT_TRUE(s->IsParameterUsed(nShaderState::DiffMap0));
    EXPECT_FALSE(s->IsParameterUsed(nShaderState::InvView));
    // The result is true even for an unknown name, so it does not tell whether the name was found.
    // HasTechnique does.
    EXPECT_TRUE(s->SetTechnique("noSuchTechnique")) << "an unknown technique selects technique 0";
    EXPECT_STREQ(s->GetTechnique(), "tFlat");
    EXPECT_FALSE(s->HasTechnique("noSuchTechnique"));
}

TEST_F(D3D9ShaderTest, LowerCaseParameterGetsNoHandle)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("nd3d9shader"));
    // The file is written under its profile name but loaded as "lower.fx", so the load also goes
    // through the path building. One parameter is spelled with a small first letter, the other
    // exactly as the state's name.
    std::ofstream((folder.Path() / "lower_vs_3_0_ps_3_0").string())
        << "float4x4 modelViewProjection;\nfloat4x4 Model;\n"
           "vertexshader v { in vec4 p : POSITION; void main() { gl_Position = p * modelViewProjection * Model; } }\n"
           "pixelshader f { out vec4 c; void main() { c = vec4(1.0); } }\n"
           "technique t { pass p { VertexShader = v; PixelShader = f; } }\n";
    this->Open();
    nD3D9Shader* s = this->Load(("file:///" + (folder.Path() / "lower.fx").string()).c_str());
    EXPECT_FALSE(s->IsParameterUsed(nShaderState::ModelViewProjection));
    EXPECT_TRUE(s->IsParameterUsed(nShaderState::Model));
}

TEST_F(D3D9ShaderTest, EffectThatDoesNotBuildIsFatal)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("nd3d9shader"));
    // Declaring the same parameter twice keeps the effect from building, although the file itself
    // exists and can be read. That separates this case from the missing file, which falls back.
    std::ofstream((folder.Path() / "broken_vs_3_0_ps_3_0").string()) << "float4 MatDiffuse;\nfloat4 MatDiffuse;\n";
    // The display is opened outside the death test, so a failure to open cannot be taken for the
    // expected death.
    this->Open();
    std::string file = "file:///" + (folder.Path() / "broken.fx").string();
    EXPECT_DEATH(this->Load(file.c_str()), "nD3D9Shader: failed to create effect from file '.*broken_vs_3_0_ps_3_0'");
}

TEST_F(D3D9ShaderTest, MissingFileFallsBackToTheObsoleteShaderOfTheProfiles)
{
    this->Open();
    // The override changes the profiles in the path to vs_2_0 and ps_2_0, for which shared.fx has
    // no file. The fallback is then looked up with the same two profiles.
    this->gfx->SetFeatureSetOverride(nGfxServer2::DX9LOW);
    PrintCapture capture;
    nD3D9Shader* s = this->Load("shaders:shared.fx");
    EXPECT_TRUE(capture.Contains("nD3D9Shader: could not load shader file 'shaders:shared_vs_2_0_ps_2_0', falling back to 'obsolete' shader!\n"));
    EXPECT_TRUE(capture.Contains("Loading shader 'shaders:shared.fx'\n"));
    // The technique name comes from the shader that was really loaded, so "t0" shows that the
    // fallback took the place of the requested file.
    EXPECT_STREQ(s->GetTechnique(), "t0");
    EXPECT_FALSE(s->IsParameterUsed(nShaderState::Time)) << "the obsolete shader declares no Time";
}

TEST_F(D3D9ShaderTest, MissingFallbackIsFatal)
{
    // The profile is changed before the display opens because the fallback is already loaded while
    // it opens. The made-up profile has no obsolete shader file, and without one there is nothing
    // left to fall back to.
    this->system.GetScript().adapters[0].vertexShaderProfile = "vs_9_9";
    EXPECT_DEATH(this->Open(), "nD3D9Shader: failed to load fallback shader 'shaders:obsolete_vs_9_9_ps_3_0'!");
}

TEST_F(D3D9ShaderTest, BeginWithSaveStateRestoresAtEndAndWithoutDoesNot)
{
    this->Open();
    this->Load("shaders:shape.fx");
    this->Draw(true);
    // The sequence has to appear in this order: the pass sets state 22 to 1, and the old value 2
    // comes back only after EffectEnd. Saving passes flag 0 to EffectBegin, not saving passes 7.
    EXPECT_TRUE(this->Log().Matches({"EffectBegin(0)", "SetRenderState(22, 0x1)", "EffectEnd()", "SetRenderState(22, 0x2)"})) << this->Log().ToString();
    this->Draw(false);
    EXPECT_TRUE(this->Log().Matches({"EffectBegin(7)", "SetRenderState(22, 0x1)", "EffectEnd()"}));
    // Without saving, no render state may follow EffectEnd, so the pass's value stays on the
    // device for whatever is drawn next.
    EXPECT_FALSE(this->Log().Matches({"EffectEnd()", "SetRenderState(*)"})) << this->Log().ToString();
}

TEST_F(D3D9ShaderTest, SetParamsSkipsCachedValuesUntilTheDeviceIsLost)
{
    this->Open();
    nD3D9Shader* s = this->Load("shaders:flat.fx");
    nShaderParams params;
    params.SetArg(nShaderState::MatDiffuse, nShaderArg(nFloat4{1, 2, 3, 1}));
    params.SetArg(nShaderState::CullMode, nShaderArg(1));
    params.SetArg(nShaderState::InvView, nShaderArg(matrix44()));
    this->Log().Clear();
    s->SetParams(params);
    // Three values are set, but flat.fx has no InvView parameter, so only MatDiffuse and CullMode
    // reach the effect.
    EXPECT_EQ(this->Count("EffectSet(*)"), 2) << "InvView has no handle";
    this->Log().Clear();
    s->SetParams(params);
    EXPECT_EQ(this->Count("EffectSet(*)"), 0);
    // Losing the device empties the value cache. Were it kept, the same values would be skipped as
    // already set and the count below would be 0 instead of 2.
    s->OnLost();
    s->OnRestored();
    s->SetParams(params);
    EXPECT_EQ(this->Count("EffectSet(*)"), 2);

    this->Log().Clear();
    s->SetVector3(nShaderState::MatDiffuse, vector3(4, 5, 6));
    params.SetArg(nShaderState::MatDiffuse, nShaderArg(nFloat4{4, 5, 6, 1}));
    s->SetParams(params);
    // The vector (4, 5, 6) is cached as (4, 5, 6, 1), which equals the value in the parameters.
    // SetParams therefore sends nothing, and the single call is the one from SetVector3.
    EXPECT_EQ(this->Count("EffectSet(MatDiffuse)"), 1) << "SetVector3 caches w = 1\n" << this->Log().ToString();
}

TEST_F(D3D9ShaderTest, AFailedResetThatIsRetriedRestoresTheShader)
{
    this->Open();
    nD3D9Shader* s = this->Load("shaders:flat.fx");
    // Two answers are scripted, one for each TestResetDevice call below. The first attempt gets as
    // far as the reset and fails there, after the shader has already been told of the loss.
    static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device())->GetScript().cooperativeLevels = { Gfx::DeviceNotReset, Gfx::DeviceNotReset };
    static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device())->GetScript().resetResult = Gfx::DeviceLost;
    EXPECT_FALSE(this->gfx->TestResetDevice());
    EXPECT_EQ(s->GetState(), nResource::Lost);
    static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device())->GetScript().resetResult = Gfx::Ok;
    // The second attempt meets a shader that is already Lost and still has to bring it back to
    // Valid.
    EXPECT_TRUE(this->gfx->TestResetDevice());
    EXPECT_EQ(s->GetState(), nResource::Valid);
}

TEST_F(D3D9ShaderTest, SameTextureTwiceMakesOneEffectCall)
{
    this->Open();
    nD3D9Shader* s = this->Load("shaders:flat.fx");
    nTexture2* a = this->gfx->NewTexture("a");
    nTexture2* b = this->gfx->NewTexture("b");
    // Marking the textures Valid stands in for a load. Only the number of effect calls matters
    // here, not what the textures hold.
    a->SetState(nResource::Valid);
    b->SetState(nResource::Valid);
    this->Log().Clear();
    s->SetTexture(nShaderState::DiffMap0, a);
    s->SetTexture(nShaderState::DiffMap0, a);
    EXPECT_EQ(this->Count("EffectSetTexture(DiffMap0)"), 1);
    s->SetTexture(nShaderState::DiffMap0, b);
    s->SetTexture(nShaderState::DiffMap0, nullptr);
    // The count goes from 1 to 3: changing to b is one call and changing to null another, so null
    // is cached and compared like any texture.
    EXPECT_EQ(this->Count("EffectSetTexture(DiffMap0)"), 3);
    a->Release();
    b->Release();
}

TEST_F(D3D9ShaderTest, ATextureParameterBindsTheDeviceTextureAtTheNextPass)
{
    this->Open();
    nD3D9Shader* s = this->Load("shaders:flat.fx");
    nTexture2* tex = this->gfx->NewTexture("diffuse");
    tex->SetUsage(nTexture2::CreateEmpty);
    tex->SetType(nTexture2::TEXTURE_2D);
    tex->SetFormat(nTexture2::A8R8G8B8);
    tex->SetWidth(4);
    tex->SetHeight(4);
    ASSERT_TRUE(tex->Load());
    s->SetTexture(nShaderState::DiffMap0, tex);
    this->Draw(false);
    // The log was cleared in Draw, after the parameter was set, so the binding seen here comes
    // from the pass. The wildcard below would also match null, so null is ruled out first.
    EXPECT_EQ(this->Count("SetTexture(0, null)"), 0) << this->Log().ToString();
    EXPECT_EQ(this->Count("SetTexture(0, *)"), 1) << this->Log().ToString();
    tex->Release();
}

TEST_F(D3D9ShaderTest, UnloadClearsTheServersCurrentShader)
{
    this->Open();
    nD3D9Shader* s = this->Load("shaders:debug.fx");
    // The shader is made current first, because Unload has to take it out of the server. Otherwise
    // the server would go on pointing at a shader without an effect.
    this->gfx->SetShader(s);
    s->Unload();
    EXPECT_EQ(this->gfx->GetShader(), nullptr);
    EXPECT_FALSE(s->IsLoaded());
}

TEST_F(D3D9ShaderTest, ReleasingTheServersLastCountUnloadsTheShaderOnceAndKeepsTheNewOne)
{
    this->Open();
    nD3D9Shader* next = this->Load("shaders:debug.fx");
    // The first round replaces the held shader with another one, the second with none. The fixture
    // keeps its own count on the other shader, so it survives being replaced in the second round.
    for (nD3D9Shader* replacement : { next, static_cast<nD3D9Shader*>(nullptr) })
    {
        nShader2* held = this->gfx->NewShader("held");
        held->SetFilename("shaders:shape.fx");
        ASSERT_TRUE(held->Load());
        this->gfx->SetShader(held);
        // the server's count is the last one: replacing the shader destroys it
        held->Release();
        this->gfx->SetShader(replacement);
        // Destroying the old shader unloads it, and unloading clears the server's current shader
        // if that is the one going away. The replacement must not be cleared along with it.
        EXPECT_EQ(this->gfx->GetShader(), replacement);
    }
}

//------------------------------------------------------------------------------
//  tests/engine/shadow2/nshadowserver2test.cc
//
//  The shadow server on the recording device: the stencil operations of the
//  two volume methods, the passes per light and caster, the light in the
//  caster's space and the shared casters.
//------------------------------------------------------------------------------
#include "engine/scene/scenerendertest.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/nshader2.h"
#include "shadow2/nshadowserver2.h"
#include "shadow2/nstaticshadowcaster2.h"
#include "testshadowcaster.h"

namespace
{
// Watches the shadow server from both sides: test casters log the calls they get and the light
// they are given, while the recording device logs effect passes, draws and render states. SetUp
// opens a frame and a scene that stay open for the whole test, so a test body only has to add the
// shadow pass itself. In that pass BeginScene, BeginLight, RenderShadowCaster for each caster,
// EndLight and EndScene follow one another. The shadow shader is shared with the server, so a
// technique chosen by a test affects the server's next light.
class ShadowServerTest : public SceneRenderTest
{
protected:
    void SetUp() override
    {
        SceneRenderTest::SetUp();
        // The test caster class must be registered before the two New calls below can create
        // objects of it.
        RegisterShadowTestClasses();
        this->shadow = nShadowServer2::Instance();
        this->first = this->New<nTestShadowCaster>("ntestshadowcaster", "/first");
        this->second = this->New<nTestShadowCaster>("ntestshadowcaster", "/second");
        this->gfx->BeginFrame();
        this->gfx->BeginScene();
    }
    void TearDown() override
    {
        this->gfx->EndScene();
        this->gfx->EndFrame();
        // Both casters are released before the base class takes down what they depend on.
        this->first->Release();
        this->second->Release();
        SceneRenderTest::TearDown();
    }

    /// the current value of a render state
    uint32_t RenderState(Gfx::RenderState state) const
    {
        return static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device())->GetRenderState(state);
    }
    /// select a technique of the shared shadow shader
    void SetShadowTechnique(const char* technique)
    {
        // NewShader returns the server's own shader with one more reference, so the technique set
        // here is the one the server draws with. The Release gives back only that extra reference.
        nShader2* shader = this->gfx->NewShader("shaders:shadow.fx");
        ASSERT_TRUE(shader->IsLoaded());
        shader->SetTechnique(technique);
        shader->Release();
    }
    /// a shadow pass drawing both casters for one light, logged from the light on
    void DrawBothCasters()
    {
        ASSERT_TRUE(this->shadow->BeginScene());
        this->Log().Clear();
        this->shadow->BeginLight(PointLight(vector3(0.0f, 5.0f, 0.0f)));
        this->shadow->RenderShadowCaster(this->first, matrix44());
        this->shadow->RenderShadowCaster(this->second, matrix44());
        this->shadow->EndLight();
        this->shadow->EndScene();
    }
    /// a point light at a position
    static nLight PointLight(const vector3& pos)
    {
        // The type is left at the default of nLight; a test that needs another type sets it on the
        // returned light.
        nLight light;
        matrix44 m;
        m.Translate(pos);
        light.SetTransform(m);
        return light;
    }

    nShadowServer2* shadow = nullptr;
    nTestShadowCaster* first = nullptr;
    nTestShadowCaster* second = nullptr;
};

// Each method changes one pair of operations and leaves the other at 1: z-fail uses the two ZFail
// fields, z-pass the two Pass fields. Front and back faces always get opposite values, 8 and 7 for
// z-fail, 7 and 8 for z-pass.
struct StencilCase
{
    bool useZFail;
    uint32_t frontZFail, frontPass, backZFail, backPass;
};

// Combines the server fixture with a parameter, as ShadowServerTest has none of its own.
class ShadowStencilOpsTest : public ShadowServerTest, public testing::WithParamInterface<StencilCase>
{
};
} // namespace

// The method is chosen before BeginScene, and the states are read between BeginLight and EndLight,
// while the volume setup is in force.
TEST_P(ShadowStencilOpsTest, TheVolumeMethodSetsTheTwoSidedStencilOperations)
{
    const StencilCase& c = GetParam();
    this->shadow->SetUseZFail(c.useZFail);
    ASSERT_TRUE(this->shadow->BeginScene());
    this->shadow->BeginLight(PointLight(vector3(0.0f, 5.0f, 0.0f)));
    EXPECT_EQ(this->RenderState(Gfx::RsStencilEnable), 1u);
    EXPECT_EQ(this->RenderState(Gfx::RsTwoSidedStencilMode), 1u);
    EXPECT_EQ(this->RenderState(Gfx::RsStencilZFail), c.frontZFail);
    EXPECT_EQ(this->RenderState(Gfx::RsStencilPass), c.frontPass);
    EXPECT_EQ(this->RenderState(Gfx::RsCcwStencilZFail), c.backZFail);
    EXPECT_EQ(this->RenderState(Gfx::RsCcwStencilPass), c.backPass);
    this->shadow->EndLight();
    this->shadow->EndScene();
}

INSTANTIATE_TEST_SUITE_P(Methods, ShadowStencilOpsTest, testing::Values(
    StencilCase{ true, 8, 1, 7, 1 },
    StencilCase{ false, 1, 7, 1, 8 }));

// With one pass the server can keep it open over all casters of the light: two draws share a
// single EffectBeginPass.
TEST_F(ShadowServerTest, ASinglePassShaderBeginsItsPassOncePerLight)
{
    this->DrawBothCasters();
    EXPECT_EQ(this->first->log, "prepare draw ");
    EXPECT_EQ(this->second->log, "prepare draw ");
    EXPECT_EQ(this->Log().Count("EffectBeginPass(*"), 1);
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 2);
}

// With several passes each caster goes through all of them before the next one starts, so the
// passes run 0, 1, 0, 1 inside one EffectBegin. The volume is prepared once per caster and reused
// for its second draw, hence one prepare and two draws in each log.
TEST_F(ShadowServerTest, AMultiPassShaderDrawsEachCasterOncePerPass)
{
    this->SetShadowTechnique("tTwoPass");
    this->DrawBothCasters();
    EXPECT_EQ(this->first->log, "prepare draw draw ");
    EXPECT_EQ(this->second->log, "prepare draw draw ");
    EXPECT_TRUE(this->Log().Matches({ "EffectBegin(0)", "EffectBeginPass(0)", "DrawIndexedPrimitive(*", "EffectEndPass()", "EffectBeginPass(1)",
                                      "DrawIndexedPrimitive(*", "EffectEndPass()", "EffectBeginPass(0)", "DrawIndexedPrimitive(*", "EffectEndPass()",
                                      "EffectBeginPass(1)", "DrawIndexedPrimitive(*", "EffectEndPass()", "EffectEnd()" }))
        << this->Log().ToString();
}

TEST_F(ShadowServerTest, CastersGetTheLightInTheirModelSpace)
{
    matrix44 model;
    model.Translate(vector3(1.0f, 0.0f, 0.0f));
    nLight directional = PointLight(vector3(0.0f, 5.0f, 0.0f));
    directional.SetType(nLight::Directional);
    ASSERT_TRUE(this->shadow->BeginScene());
    this->shadow->BeginLight(directional);
    this->shadow->RenderShadowCaster(this->first, model);
    this->shadow->EndLight();
    // The caster's model matrix stays set on the graphics server after EndLight.
    EXPECT_EQ(this->gfx->GetTransform(nGfxServer2::Model), model);
    EXPECT_EQ(this->first->light.GetType(), nLight::Directional);
    // The light at (0, 5, 0) seen from a model moved by (1, 0, 0) is at (-1, 5, 0). The z axis
    // does not change, since a translation has no effect on directions.
    EXPECT_TRUE(this->first->lightTransform.GetPosition().IsEqual(vector3(-1.0f, 5.0f, 0.0f), 0.0f));
    EXPECT_TRUE(this->first->lightTransform.GetZAxis().IsEqual(vector3(0.0f, 0.0f, 1.0f), 0.0f));
    this->shadow->EndScene();
}

// A second request with the same name returns the first caster with its count raised to 2, so each
// NewShadowCaster needs a Release of its own. The first argument picks the class: 0 static, 1
// skinned; 2 ends the process.
TEST_F(ShadowServerTest, CastersAreSharedByNameInTheMeshPool)
{
    nShadowCaster2* a = this->shadow->NewShadowCaster(0, "caster");
    nShadowCaster2* b = this->shadow->NewShadowCaster(0, "caster");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->IsA(this->kernel->FindClass("nstaticshadowcaster2")));
    EXPECT_EQ(a->GetRefCount(), 2);
    nShadowCaster2* skinned = this->shadow->NewShadowCaster(1, "skin");
    EXPECT_TRUE(skinned->IsA(this->kernel->FindClass("nskinnedshadowcaster2")));
    EXPECT_DEATH(this->shadow->NewShadowCaster(2, "other"), "newCaster");
    skinned->Release();
    b->Release();
    a->Release();
}

TEST_F(ShadowServerTest, OpenSharesTheShadowShaderAndCloseReleasesIt)
{
    nShader2* shader = this->gfx->NewShader("shaders:shadow.fx");
    EXPECT_TRUE(shader->IsLoaded());
    // One reference is the server's, taken when it was opened, the other is this test's.
    EXPECT_EQ(shader->GetRefCount(), 2);
    this->shadow->Close();
    EXPECT_FALSE(this->shadow->IsOpen());
    EXPECT_EQ(shader->GetRefCount(), 1);
    // Close unloads the shader as well as giving up its reference: the test still holds the
    // object, but it is no longer loaded.
    EXPECT_FALSE(shader->IsLoaded());
    shader->Release();
    // The server can be opened again after a Close, here with the test's shader reference already
    // gone.
    EXPECT_TRUE(this->shadow->Open());
}

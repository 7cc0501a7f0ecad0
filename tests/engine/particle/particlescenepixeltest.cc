//------------------------------------------------------------------------------
//  tests/engine/particle/particlescenepixeltest.cc
//
//  A particle effect written as script commands, saved, loaded back from its
//  object file and rendered by the scene server on the OpenGL device through
//  a render path whose "particle" bucket uses the test particle effect.
//------------------------------------------------------------------------------
#include "engine/scene/scenepixeltest.h"
#include "particle/nparticleserver2.h"
#include "particlecoverage.h"
#include "variable/nvariableserver.h"

#include <cmath>
#include <string>

namespace
{
/// one phase drawing the "particle" bucket into a 16 × 16 target; SHADERPATH names the test effects
const char* const RenderPathXml = R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="particletest" shaderPath="SHADERPATH">
    <Shaders>
        <Shader name="obsolete" file="shaders:shape.fx"/>
        <Shader name="particle" file="shaders:particle.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
    </Shaders>
    <RenderTarget name="sceneTarget" format="A8R8G8B8" width="16" height="16"/>
    <Section name="default">
        <Pass name="scene" renderTarget="sceneTarget" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="particles" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="particle"/>
            </Phase>
        </Pass>
    </Section>
</RenderPath>
)";

const int SceneTargetSize = 16;

class ParticleScenePixelTest : public ScenePixelTest
{
protected:
    void SetUp() override
    {
        ScenePixelTest::SetUp();
        this->sceneServer->Close();
        std::string xml = RenderPathXml;
        xml.replace(xml.find("SHADERPATH"), 10, "file:///" TEST_DATA_DIR "/shaders");
        const std::string file = this->TempPath("particles.xml");
        WriteFile(file, xml);
        this->sceneServer->GetRenderPath().SetFilename(("file:///" + file).c_str());
        ASSERT_TRUE(this->sceneServer->Open());
        nParticleServer2::Instance()->Open();
    }

    void TearDown() override
    {
        if (nParticleServer2::Instance()->IsOpen())
        {
            nParticleServer2::Instance()->Close();
        }
        ScenePixelTest::TearDown();
    }
};

/// a curve command's arguments for a constant value
std::vector<TestArg>
ConstantCurveArgs(float value)
{
    return { value, value, value, value, 0.2f, 0.8f, 0.0f, 0.0f, 0 };
}
} // namespace

TEST_F(ParticleScenePixelTest, AnEffectLoadedFromItsObjectFileRendersAsItsCurvesSay)
{
    nRoot* effect = this->kernel->New("nparticleshapenode2", "/scene/effect");
    this->Run(effect, "setshader", { "particle" });
    this->Run(effect, "setmesh", { "meshes:emitter.nvx2" });
    this->Run(effect, "setposition", { 0.25f, 0.25f, 0.5f });
    this->Run(effect, "setgravity", { 0.0f });
    this->Run(effect, "setprecalctime", { 1.0f });
    this->Run(effect, "setemissionduration", { 0.1f });
    this->Run(effect, "setloop", { false });
    this->Run(effect, "setemissionfrequency", ConstantCurveArgs(10.0f));
    this->Run(effect, "setparticlelifetime", ConstantCurveArgs(10.0f));
    this->Run(effect, "setparticlesize", ConstantCurveArgs(0.5f));
    this->Run(effect, "setparticlealpha", ConstantCurveArgs(1.0f));
    this->Run(effect, "setparticlergb", { 1.0f, 0.5f, 0.25f, 1.0f, 0.5f, 0.25f, 1.0f, 0.5f, 0.25f, 1.0f, 0.5f, 0.25f, 0.2f, 0.8f });
    ASSERT_TRUE(this->root->SaveAs(this->TempPath("effect.hx2").c_str()));
    this->root->Release();
    this->root = static_cast<nTransformNode*>(this->kernel->Load(this->TempPath("effect.hx2").c_str()));
    ASSERT_NE(this->root, nullptr);

    nRenderContext* context = this->Context(this->root);
    nVariableServer* vars = nVariableServer::Instance();
    context->AddVariable(nVariable(vars->GetVariableHandleByName("time"), 1.0f));
    context->AddVariable(nVariable(vars->GetVariableHandleByName("wind"), nFloat4{ 0.0f, 0.0f, 0.0f, 0.0f }));
    this->root->RenderContextCreated(context);
    // identity view and projection: world x and y are clip coordinates
    this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
    this->Frame({ context });

    const std::vector<uint8_t> pixels = this->Pixels(this->SceneTarget(), SceneTargetSize, SceneTargetSize);
    // particles at rest at (0.25, 0.25): corners at 45° + k × 90°, 0.5 away, in (1, 0.5, 0.25) at full alpha
    const float half = 0.5f * std::cos(3.1415927f / 4.0f);
    const int lit =
        ExpectParticleCoverage(pixels, SceneTargetSize, [half](float x, float y) { return std::fabs(x - 0.25f) < half && std::fabs(y - 0.25f) < half; });
    EXPECT_EQ(lit, 36);
}

//------------------------------------------------------------------------------
//  tests/engine/scene/nlightnodetest.cc
//
//  The light node: defaults, commands and saved file, the light it builds
//  from its parameters and what it sets on the current shader.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "kernel/nclassmodule.h"
#include "scene/nlightnode.h"
#include "scenetest.h"

namespace
{
/// a shader that may use ModelLightPos and remembers the last value set
class nLightTestShader : public nShader2
{
public:
    // Every parameter other than ModelLightPos is reported as unused, whatever the flag says.
    virtual bool IsParameterUsed(nShaderState::ParamId p) override { return this->usesLightPos && (nShaderState::ModelLightPos == p); }
    // Calls for other parameters are ignored, so they cannot disturb the count.
    virtual void SetVector3(nShaderState::ParamId p, const vector3& val) override
    {
        if (nShaderState::ModelLightPos == p)
        {
            this->lightPos = val;
            this->numSets++;
        }
    }

    bool usesLightPos = false;
    vector3 lightPos;
    // Tells a call that was never made from one that passed a zero vector, which lightPos alone
    // could not.
    int numSets = 0;
};
} // namespace

// Ties the class to its parent class name. The test still has to register it under a class name of
// its own before an object can be created.
nImplementEngineClass(nLightTestShader, "nshader2");

namespace
{
// Owns one light node per test. TearDown releases it before the base is torn down, so a test must
// not release the node itself.
class LightNodeTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        this->node = this->New<nLightNode>("nlightnode", "/light");
    }
    void TearDown() override
    {
        this->node->Release();
        SceneTest::TearDown();
    }

    /// the four parameters every light needs
    void SetRequired()
    {
        // Range and colours all differ from one another, so a value that ends up in the wrong
        // field of the light is noticed.
        this->node->SetFloat(nShaderState::LightRange, 7.0f);
        this->node->SetVector(nShaderState::LightDiffuse, vector4(1.0f, 0.5f, 0.25f, 1.0f));
        this->node->SetVector(nShaderState::LightSpecular, vector4(0.1f, 0.2f, 0.3f, 1.0f));
        this->node->SetVector(nShaderState::LightAmbient, vector4(0.05f, 0.05f, 0.05f, 1.0f));
    }

    nLightNode* node = nullptr;
};

matrix44
Translation(float x, float y, float z)
{
    matrix44 m;
    m.Translate(vector3(x, y, z));
    return m;
}
} // namespace

TEST_F(LightNodeTest, ANewNodeIsANonCastingPointLightAndSavesItsTypeAfterTheShaderCommands)
{
    const nLight& light = this->node->GetLight();
    EXPECT_EQ(this->node->GetType(), nLight::Point);
    EXPECT_FALSE(this->node->GetCastShadows());
    EXPECT_EQ(light.GetShadowIntensity(), 0.5f);
    // Compare returns 0 when all components agree within the tolerance, and a tolerance of 0 asks
    // for exact equality.
    EXPECT_TRUE(light.GetBackLightColor().Compare(vector4(0.45f, 0.52f, 0.608f, 1.0f), 0.0f) == 0);
    EXPECT_TRUE(this->node->HasLight());

    // A parameter set here is saved by the shader node base, which puts its SFLT line ahead of the
    // light's own two commands.
    this->node->SetFloat(nShaderState::LightRange, 3.0f);
    // The type is stored by name, not by number, and both light commands are written even while
    // they hold the defaults.
    EXPECT_EQ(this->SaveAndDecodeWith(this->node, "light.hx2", "\"STYP\": \"s\", \"STCS\": \"b\""),
              "SFLT LightRange 3\nSTYP Point\nSTCS 0\n");
}

TEST_F(LightNodeTest, CommandsSetTheTypeByExactNameAndTheShadowFlag)
{
    EXPECT_EQ(this->Run(this->node, "settype", { "Directional" }), "");
    EXPECT_EQ(this->Run(this->node, "gettype"), "Directional");
    EXPECT_EQ(this->Run(this->node, "settype", { "Spot" }), "");
    EXPECT_EQ(this->node->GetType(), nLight::Spot);
    EXPECT_EQ(this->Run(this->node, "setcastshadows", { true }), "");
    EXPECT_EQ(this->Run(this->node, "getcastshadows"), "1");
    EXPECT_TRUE(this->node->GetLight().GetCastShadows());
    // Names are case-sensitive, and an unknown one ends the process with the name in the message.
    // The death check runs in a child process, so the node here keeps its type.
    EXPECT_DEATH(this->Run(this->node, "settype", { "point" }), "point");
}

TEST_F(LightNodeTest, ApplyLightTakesTheParametersAndAddsTheLight)
{
    this->SetRequired();
    const matrix44 transform = Translation(1.0f, 2.0f, 3.0f);
    const vector4 mask(0.0f, 0.8f, 0.0f, 0.0f);
    nGfxServer2* gfx = nGfxServer2::Instance();
    // Starts the server's light list from empty, so the sizes checked below count only the lights
    // added by this test.
    gfx->ClearLights();

    // The returned reference is the light the node updates on every call, which is why the same
    // variable can be checked again after the second ApplyLight. A null render context is accepted
    // here.
    const nLight& light = this->node->ApplyLight(this->sceneServer, nullptr, transform, mask);
    EXPECT_EQ(light.GetTransform(), transform);
    EXPECT_EQ(light.GetRange(), 7.0f);
    EXPECT_TRUE(light.GetDiffuse().Compare(vector4(1.0f, 0.5f, 0.25f, 1.0f), 0.0f) == 0);
    EXPECT_TRUE(light.GetSpecular().Compare(vector4(0.1f, 0.2f, 0.3f, 1.0f), 0.0f) == 0);
    EXPECT_TRUE(light.GetAmbient().Compare(vector4(0.05f, 0.05f, 0.05f, 1.0f), 0.0f) == 0);
    EXPECT_TRUE(light.GetShadowLightMask().Compare(mask, 0.0f) == 0);
    // optional parameters that are not set keep the light's values
    EXPECT_EQ(light.GetShadowIntensity(), 0.5f);
    EXPECT_TRUE(light.GetBackLightColor().Compare(vector4(0.45f, 0.52f, 0.608f, 1.0f), 0.0f) == 0);
    ASSERT_EQ(gfx->GetLights().Size(), 1);
    EXPECT_EQ(gfx->GetLights()[0].GetRange(), 7.0f);

    this->node->SetFloat(nShaderState::LightBackFactor, 0.3f);
    this->node->SetVector(nShaderState::LightBackColor, vector4(0.0f, 0.0f, 1.0f, 1.0f));
    // Zero is a set value and not the same as unset: it replaces the default of 0.5.
    this->node->SetFloat(nShaderState::LightShadowIntensity, 0.0f);
    this->node->ApplyLight(this->sceneServer, nullptr, transform, mask);
    EXPECT_EQ(light.GetBackLightFactor(), 0.3f);
    EXPECT_TRUE(light.GetBackLightColor().Compare(vector4(0.0f, 0.0f, 1.0f, 1.0f), 0.0f) == 0);
    EXPECT_EQ(light.GetShadowIntensity(), 0.0f);
    // A second call appends another entry instead of replacing the first. The list grows until it
    // is cleared.
    EXPECT_EQ(gfx->GetLights().Size(), 2);
}

TEST_F(LightNodeTest, ApplyLightWithoutARequiredParameterIsFatal)
{
    this->node->SetFloat(nShaderState::LightRange, 7.0f);
    this->node->SetVector(nShaderState::LightDiffuse, vector4(1.0f, 1.0f, 1.0f, 1.0f));
    // Specular is the only required parameter left out, so the message must name it.
    this->node->SetVector(nShaderState::LightAmbient, vector4(0.0f, 0.0f, 0.0f, 1.0f));
    // The expected text is a regular expression, hence the escaped brackets and question mark.
    EXPECT_DEATH(this->node->ApplyLight(this->sceneServer, nullptr, matrix44(), vector4()),
                 "nShaderParams::GetArg\\(LightSpecular\\) failed \\(wrong shader assigned\\?\\)!");
}

TEST_F(LightNodeTest, ALightRangeOfZeroOrLessWarnsOncePerNode)
{
    this->SetRequired();
    // A range of 7 passes and prints nothing, so it does not use up the single warning.
    EXPECT_TRUE(this->node->CheckLightRange());
    this->node->SetFloat(nShaderState::LightRange, 0.0f);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(this->node->CheckLightRange());
    this->node->SetFloat(nShaderState::LightRange, -1.0f);
    // A negative range fails as well, but the warning was already given for 0. Only the message is
    // limited to once; the result is false each time.
    EXPECT_FALSE(this->node->CheckLightRange());
    const std::string out = testing::internal::GetCapturedStdout();
    // The single line shows the range of the first failing check and the node's full path.
    EXPECT_EQ(out, "WARNING: light node '/light' has LightRange 0.000000 and lights nothing!\n");
}

// One run of the render test: the light type, whether the shader uses the position, and the
// result. Without a use of the position, expected is not read.
struct RenderLightCase
{
    nLight::Type type;
    bool usesLightPos;
    /// the expected ModelLightPos, when it is set
    vector3 expected;
};

// The fixture already derives from a test class, so only the parameter interface is added.
class LightNodeRenderTest : public LightNodeTest, public testing::WithParamInterface<RenderLightCase>
{
};

TEST_P(LightNodeRenderTest, RenderLightSetsTheLightTransformAndTheModelSpaceLightPosition)
{
    const RenderLightCase& c = GetParam();
    // The class must be known to the kernel under this name before the next line can create an
    // object of it.
    nRegisterEngineClass(nLightTestShader, "nlighttestshader");
    nLightTestShader* shader = this->New<nLightTestShader>("nlighttestshader", "/shader");
    shader->usesLightPos = c.usesLightPos;
    nGfxServer2* gfx = nGfxServer2::Instance();
    // RenderLight is given no shader; it works on the one that is current in the graphics server.
    gfx->SetShader(shader);
    // The model sits at x = 1, so a position in model space has an x that is 1 lower than in world
    // space.
    gfx->SetTransform(nGfxServer2::Model, Translation(1.0f, 0.0f, 0.0f));
    // a light at (0, 5, 0) whose z axis points along world y
    matrix44 light;
    // Rotation comes before translation; the other way round, the turn would move the light's
    // position as well.
    light.RotateX(-1.5707964f);
    light.Translate(vector3(0.0f, 5.0f, 0.0f));
    this->node->SetType(c.type);

    this->node->RenderLight(this->sceneServer, nullptr, light);
    // The light transform is set for every case, whether or not the shader uses the light
    // position.
    EXPECT_EQ(gfx->GetTransform(nGfxServer2::Light), light);
    if (c.usesLightPos)
    {
        ASSERT_EQ(shader->numSets, 1);
        // The angle is a rounded quarter turn, so the axis is compared with a small tolerance.
        EXPECT_TRUE(shader->lightPos.IsEqual(c.expected, 0.0001f)) << shader->lightPos.x << " " << shader->lightPos.y << " " << shader->lightPos.z;
    }
    else
    {
        EXPECT_EQ(shader->numSets, 0);
    }
    // The server must let go of the shader before the test releases it.
    gfx->SetShader(nullptr);
    shader->Release();
}

// For the point light, (0, 5, 0) seen from a model at (1, 0, 0) is (-1, 5, 0). The directional
// light passes its z axis (0, 1, 0), which the model's translation does not change. The last case
// expects no call at all.
INSTANTIATE_TEST_SUITE_P(Types, LightNodeRenderTest, testing::Values(
    RenderLightCase{ nLight::Point, true, vector3(-1.0f, 5.0f, 0.0f) },
    RenderLightCase{ nLight::Directional, true, vector3(0.0f, 1.0f, 0.0f) },
    RenderLightCase{ nLight::Point, false, vector3() }));

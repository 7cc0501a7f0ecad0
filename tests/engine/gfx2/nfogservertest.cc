//------------------------------------------------------------------------------
//  tests/engine/gfx2/nfogservertest.cc
//
//  The fog server on the recording device: both layers into the shared
//  shader, the directional fog in model space into the current shader.
//  Values are read from the effect pool, where shared parameters live.
//------------------------------------------------------------------------------
#include "gfx/effectdesc.h"
#include "gfx/effectpool.h"
#include "gfx/effectvalue.h"
#include "gfx2/nfogserver.h"
#include "gfx2/nshader2.h"
#include "support/recordinggfx.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>
#include <vector>

namespace
{
// Runs a fog server beside an opened recording device. The kernel is declared before the
// recording, which takes its address, so it is built first and destroyed last.
class FogServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->recording.Open());
        this->gfx = this->recording.Get();
        this->fog = static_cast<nFogServer*>(this->kernel.New("nfogserver", "/sys/servers/fog"));
    }

    // Releases the server while the device and the kernel still exist, because the members are
    // destroyed only after TearDown.
    void TearDown() override { this->fog->Release(); }

    /// the floats of a shared float4 parameter of a count
    std::vector<float> Shared(const char* name, uint32_t count)
    {
        // The pool is asked with a description of the same name, type and count as the shader's
        // parameter. A null answer becomes an empty vector, so a missing parameter shows up as a
        // failed comparison and not as a crash.
        Gfx::EffectParamDesc desc;
        desc.name = name;
        desc.type = Gfx::EffectType::Float4;
        desc.count = count;
        desc.shared = true;
        Gfx::EffectValue* value = this->gfx->GetEffectPool()->Share(desc);
        return value ? value->floats : std::vector<float>();
    }

    nKernelServer kernel;
    RecordingGfx recording{ &this->kernel };
    nD3D9Server* gfx = nullptr;
    nFogServer* fog = nullptr;
};
} // namespace

TEST_F(FogServerTest, ApplyFogPutsBothLayersIntoTheSharedShader)
{
    this->fog->ApplyFog();
    // Each layer fills one float4 with near distance, far distance, height and the range far -
    // near, so the defaults give 1000 - 100 = 900 in the last place.
    EXPECT_EQ(this->Shared("FogDistances", 2), (std::vector<float>{ 100, 1000, 100, 900, 100, 1000, 100, 900 }));
    EXPECT_EQ(this->Shared("FogColor", 2), (std::vector<float>{ 0.5f, 0.5f, 1, 0, 0.5f, 0.5f, 1, 0 }));

    nFogParams near;
    near.nearDist = 10;
    near.farDist = 50;
    near.height = 3;
    near.intensity = 0.25f;
    near.color = vector4(0.1f, 0.2f, 0.3f, 0.9f);
    // Only layer 1 is replaced, so the first four floats of both parameters must keep their
    // defaults.
    this->fog->SetFogParams(1, near);
    this->fog->ApplyFog();
    EXPECT_EQ(this->Shared("FogDistances", 2), (std::vector<float>{ 100, 1000, 100, 900, 10, 50, 3, 40 }));
    // The alpha sent is 1 - intensity, here 1 - 0.25 = 0.75, in place of the 0.9 in the colour.
    EXPECT_EQ(this->Shared("FogColor", 2), (std::vector<float>{ 0.5f, 0.5f, 1, 0, 0.1f, 0.2f, 0.3f, 0.75f })) << "the layer's own alpha is not used";
}

TEST_F(FogServerTest, ApplyFogCenterSendsTheDirectionInModelSpaceWithTheConeFactor)
{
    TempFolder temp;
    ASSERT_TRUE(temp.Enter("fog"));
    std::ifstream shape(TEST_DATA_DIR "/shaders/shape_vs_3_0_ps_3_0");
    std::string text((std::istreambuf_iterator<char>(shape)), std::istreambuf_iterator<char>());
    // Puts the shared parameter in front of the shape shader's text, giving a shader that has
    // DirFogParams. The stream is a temporary, so the file is flushed and closed at the end of
    // this statement, before Load reads it.
    std::ofstream(temp.Path() / "dirfog_vs_3_0_ps_3_0") << "shared float4 DirFogParams;\n" << text;
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("fogtest", ("file:///" + temp.Path().string()).c_str()));
    nShader2* dirFog = this->gfx->NewShader("dirfog");
    dirFog->SetFilename("fogtest:dirfog.fx");
    ASSERT_TRUE(dirFog->Load());
    // ApplyFogCenter writes to whichever shader is current, so this has to be set before the cases
    // run.
    this->gfx->SetShader(dirFog);

    matrix44 stretched;
    stretched.Scale(vector3(1, 1, 4));
    stretched.Translate(vector3(5, 6, 7));
    const float pi = std::numbers::pi_v<float>;
    // The fourth float sent equals pi divided by the cone angle: pi gives 1 and pi / 2 gives 2. A
    // cone of zero, where that division has no result, gives 1000. In the stretched case -0.8 / 4
    // = -0.2, and dividing by the length 0.632456 gives 0.948683 and -0.316228. The translation
    // has no influence because the direction's w is 0.
    const struct { float cone; matrix44 model; vector4 direction; std::vector<float> sent; } cases[] = {
        { 0.0f, matrix44(), vector4(0, 0, -1, 0), { 0, 0, -1, 1000 } },
        { pi, matrix44(), vector4(0, 0, -1, 0), { 0, 0, -1, 1 } },
        { pi / 2, matrix44(), vector4(0, 0, -1, 0), { 0, 0, -1, 2 } },
        // the inverse model shrinks z to a quarter: (0, 0.6, -0.2) normalised
        { pi, stretched, vector4(0, 0.6f, -0.8f, 0), { 0, 0.948683f, -0.316228f, 1 } },
    };
    for (const auto& c : cases)
    {
        this->fog->SetConeAngle(c.cone);
        this->fog->SetFogDirection(c.direction);
        // The model has to be in place before ApplyFogCenter, which uses its inverse. Pushing and
        // popping keeps one case's matrix out of the next.
        this->gfx->PushTransform(nGfxServer2::Model, c.model);
        this->fog->ApplyFogCenter();
        this->gfx->PopTransform(nGfxServer2::Model);
        std::vector<float> sent = this->Shared("DirFogParams", 1);
        // Stops here if the parameter is missing, since the loop below indexes four floats.
        ASSERT_EQ(sent.size(), 4u);
        for (int i = 0; i < 4; i++)
        {
            // The tolerance grows with the expected value: 0.001 for the direction, but 1 for the
            // factor of 1000.
            EXPECT_NEAR(sent[i], c.sent[i], 1e-3f * std::max(1.0f, c.sent[i])) << "cone " << c.cone << ", component " << i;
        }
    }

    // a shader without the parameter is left untouched
    nShader2* shapeShader = this->gfx->NewShader("shape");
    this->gfx->SetShader(shapeShader);
    this->recording.Log().Clear();
    this->fog->ApplyFogCenter();
    EXPECT_EQ(this->recording.Log().Count("EffectSet*"), 0) << this->recording.Log().ToString();
    // Clears the current shader first, so neither shader is released while it is still selected.
    this->gfx->SetShader(nullptr);
    shapeShader->Release();
    dirFog->Unload();
    dirFog->Release();
}

TEST_F(FogServerTest, IsTheSingletonOfItsClass)
{
    EXPECT_EQ(nFogServer::Instance(), this->fog);
    // The first server is still alive, so creating another one, even under a different path, trips
    // the assertion.
    EXPECT_DEATH(this->kernel.New("nfogserver", "/sys/servers/fog2"), "0 == Singleton");
}

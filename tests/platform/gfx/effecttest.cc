//------------------------------------------------------------------------------
//  tests/platform/gfx/effecttest.cc
//
//  Effects on the GL device, read back from 8 × 8 targets: the shared pool,
//  states that name parameters, changes committed inside a pass, the alpha
//  test, programs made when their pass is first begun, and a GLSL error
//  reported at its effect line.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/effect.h"
#include "gfx/effectpool.h"

#include <string>

namespace
{
/// an effect that draws one colour parameter, with a state list and extra declarations
std::string
ColorEffect(const std::string& declarations, const std::string& color, const std::string& states)
{
    // Draws into an 8 × 8 target with effects built from short texts and checks the bytes read
    // back. ColorEffect writes such a text, Load creates the effect in the fixture's pool and
    // keeps it for TearDown, and Draw clears, runs Begin, BeginPass, the triangles, EndPass and
    // End, and returns one pixel as B, G, R, A, so index 2 is red. Values and techniques are set
    // before Draw; the test that changes values inside a pass makes the calls itself and needs
    // CommitChanges before the next triangles.
    return "shared float4x4 ModelViewProjection = {1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1};\n" + declarations +
           "vertexshader vs { in vec4 position : POSITION; void main() { gl_Position = position * ModelViewProjection; } }\n"
           "pixelshader ps { out vec4 color; void main() { color = " + color + "; } }\n"
           "technique t { pass p { VertexShader = vs; PixelShader = ps; " + states + " } }\n";
}

/// the lower-left half of the target, clockwise on the image
const std::vector<float> clockwise = {-1, -1, 0, -1, 1, 0, 1, -1, 0};
// x, y, z triples. ModelViewProjection starts as the identity, so they are clip coordinates and
// the two triangles cover the whole target; both are wound clockwise.
const std::vector<float> fullQuad = {-1, -1, 0, -1, 1, 0, 1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};

// Each test gets a fresh pool and target. The effects belong to the fixture, so tests hold plain
// pointers and do not delete them.
class EffectTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        this->pool = Gfx::EffectPool::Create();
        this->target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    }

    void TearDown() override
    {
        // Effects go before the pool they were created with, and GLFixture::TearDown runs last
        // because the effects and the target were made on its device.
        for (Gfx::Effect* e : this->effects)
        {
            delete e;
        }
        if (this->pool)
        {
            this->pool->Release();
        }
        this->Release(this->target);
        GLFixture::TearDown();
    }

    Gfx::Effect* Load(const std::string& text)
    {
        std::string errors;
        Gfx::Effect* e = Gfx::Effect::Create(this->device, this->pool, text.data(), text.size(), &errors);
        // Not fatal, since GoogleTest allows fatal checks in void functions alone. A failed load
        // prints its errors and returns null, and the callers stop with ASSERT_TRUE.
        EXPECT_TRUE(e) << errors;
        if (e)
        {
            this->effects.push_back(e);
        }
        return e;
    }

    /// clear to opaque black, draw triangles in one pass of an effect, return pixel (1, 6) as B, G, R, A
    std::vector<uint8_t> Draw(Gfx::Effect* effect, const std::vector<float>& triangles, uint32_t flags = 0)
    {
        this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
        uint32_t passes = 0;
        EXPECT_EQ(effect->Begin(flags, &passes), Gfx::Ok);
        EXPECT_EQ(effect->BeginPass(0), Gfx::Ok);
        this->DrawTriangles(triangles);
        effect->EndPass();
        effect->End();
        // Pixel (1, 6) has its centre at -0.625, -0.625 in clip coordinates, inside the lower-left
        // triangle, so both clockwise and fullQuad cover it.
        return this->PixelAt(1, 6);
    }

    std::vector<uint8_t> PixelAt(int x, int y)
    {
        std::vector<uint8_t> image = this->Read(this->target, 4);
        return std::vector<uint8_t>(image.begin() + (y * 8 + x) * 4, image.begin() + (y * 8 + x) * 4 + 4);
    }

    Gfx::EffectPool* pool = nullptr;
    Target target;
    std::vector<Gfx::Effect*> effects;
};
} // namespace

TEST_F(EffectTest, SharedValueSetOnOneEffectIsSeenByOthersAndByLaterOnes)
{
    const std::string text = ColorEffect("shared float Time = 0;\n", "vec4(Time, 0.0, 0.0, 1.0)", "");
    Gfx::Effect* shared = this->Load(text);
    Gfx::Effect* second = this->Load(text);
    ASSERT_TRUE(shared && second);
    shared->SetFloat(shared->FindParameter("Time"), 1.0f);
    EXPECT_EQ(this->Draw(second, fullQuad)[2], 255);
    // Its text says Time = 0 like the others, which would draw black if creating the effect wrote
    // that value to the pool.
    Gfx::Effect* later = this->Load(text);
    ASSERT_TRUE(later);
    EXPECT_EQ(this->Draw(later, fullQuad)[2], 255) << "a later effect must not reset the pool's value";
}

TEST_F(EffectTest, CullModeFollowsItsParameter)
{
    Gfx::Effect* e = this->Load(ColorEffect("int CullMode = 1;\n", "vec4(1.0)", "CullMode = <CullMode>;"));
    ASSERT_TRUE(e);
    int cull = e->FindParameter("CullMode");
    e->SetInt(cull, 1);
    EXPECT_EQ(this->Draw(e, clockwise)[2], 255) << "CullMode 1 draws both sides";
    // The pass names the parameter and not a number, so the new value takes effect when the next
    // Draw begins the pass.
    e->SetInt(cull, 2);
    EXPECT_EQ(this->Draw(e, clockwise)[2], 0) << "CullMode 2 removes clockwise triangles";
}

TEST_F(EffectTest, StateChangedInsideAPassTakesEffectAtCommitChanges)
{
    Gfx::Effect* e = this->Load(ColorEffect("bool AlphaBlendEnable = false;\nfloat4 MatDiffuse = {1, 0, 0, 0.5};\n", "MatDiffuse",
                                            "AlphaBlendEnable = <AlphaBlendEnable>; SrcBlend = SrcAlpha; DestBlend = InvSrcAlpha;"));
    ASSERT_TRUE(e);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    uint32_t passes = 0;
    e->Begin(0, &passes);
    e->BeginPass(0);
    this->DrawTriangles(fullQuad);
    const float blue[4] = {0, 0, 1, 0.5f};
    e->SetVector(e->FindParameter("MatDiffuse"), blue);
    e->SetBool(e->FindParameter("AlphaBlendEnable"), true);
    // With blending off the first quad wrote plain red. After the commit the second gives blue ×
    // 0.5 + red × (1 - 0.5), so each of the two channels reads about 127.5.
    EXPECT_EQ(e->CommitChanges(), Gfx::Ok);
    this->DrawTriangles(fullQuad);
    e->EndPass();
    e->End();
    std::vector<uint8_t> p = this->PixelAt(1, 6);
    EXPECT_NEAR(p[2], 128, 2) << "half of the red drawn first";
    EXPECT_NEAR(p[0], 128, 2) << "half of the blue drawn after the commit";
}

TEST_F(EffectTest, AlphaTestDiscardsWhatFailsTheReference)
{
    Gfx::Effect* e = this->Load(ColorEffect("int AlphaRef = 100;\nfloat4 MatDiffuse = {1, 1, 1, 0.5};\n", "MatDiffuse",
                                            "AlphaTestEnable = True; AlphaFunc = GreaterEqual; AlphaRef = <AlphaRef>;"));
    ASSERT_TRUE(e);
    EXPECT_EQ(this->Draw(e, fullQuad)[2], 255) << "alpha 128 passes 100";
    e->SetInt(e->FindParameter("AlphaRef"), 200);
    EXPECT_EQ(this->Draw(e, fullQuad)[2], 0) << "alpha 128 fails 200";
    // Starts at 1 so that a call that writes nothing cannot pass for a restored state.
    uint32_t enable = 1;
    this->device->GetRenderState(Gfx::RsAlphaTestEnable, &enable);
    EXPECT_EQ(enable, 0u) << "End restores the alpha test";
}

TEST_F(EffectTest, GlslErrorNamesTheEffectLineWhenThePassIsFirstBegun)
{
    std::string text = ColorEffect("", "vec4(undeclared)", "");
    Gfx::Effect* e = this->Load(text);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->HasFailedProgram()) << "nothing is compiled before a pass is begun";
    uint32_t passes = 0;
    ASSERT_EQ(e->Begin(0, &passes), Gfx::Ok);
    EXPECT_EQ(e->BeginPass(0), Gfx::InvalidCall);
    EXPECT_EQ(e->EndPass(), Gfx::InvalidCall) << "a pass whose program failed is not active";
    e->End();
    EXPECT_TRUE(e->HasFailedProgram());
    const std::string& errors = e->GetProgramErrors();
    EXPECT_NE(errors.find("0:3("), std::string::npos) << errors;
    EXPECT_NE(errors.find("undeclared"), std::string::npos) << errors;

    std::string again;
    EXPECT_FALSE(e->MakePrograms(&again));
    EXPECT_EQ(again, errors) << "a failed program is tried once";
}

TEST_F(EffectTest, ProgramsAreMadeForThePassesBegunAndDrawAsProgramsMadeAtOnce)
{
    // Three passes but two shader pairs: pass p of a and pass q of b both join vs with tinted and
    // share one program.
    const std::string text =
        "shared float4x4 ModelViewProjection = {1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1};\n"
        "float4 Tint = {0.0, 1.0, 0.0, 1.0};\n"
        "vertexshader vs { in vec4 position : POSITION; void main() { gl_Position = position * ModelViewProjection; } }\n"
        "pixelshader tinted { out vec4 color; void main() { color = Tint; } }\n"
        "pixelshader red { out vec4 color; void main() { color = vec4(1.0, 0.0, 0.0, 1.0); } }\n"
        "technique a { pass p { VertexShader = vs; PixelShader = tinted; } }\n"
        "technique b { pass p { VertexShader = vs; PixelShader = red; } pass q { VertexShader = vs; PixelShader = tinted; } }\n";
    Gfx::Effect* lazy = this->Load(text);
    Gfx::Effect* eager = this->Load(text);
    ASSERT_TRUE(lazy && eager);
    EXPECT_EQ(lazy->GetNumProgramsMade(), 0);
    std::string errors;
    ASSERT_TRUE(eager->MakePrograms(&errors)) << errors;
    EXPECT_EQ(eager->GetNumProgramsMade(), 2) << "one program per shader pair";

    for (Gfx::Effect* e : {lazy, eager})
    {
        // Set while lazy has no program yet, so the blue must be kept and sent once the program
        // exists. The text's own Tint is green, which would reveal a lost value.
        e->SetVector(e->FindParameter("Tint"), std::vector<float>{0.0f, 0.0f, 1.0f, 1.0f}.data());
        e->SetTechnique(e->FindTechnique("a"));
    }
    const std::vector<uint8_t> drawnLazily = this->Draw(lazy, fullQuad);
    EXPECT_EQ(lazy->GetNumProgramsMade(), 1) << "technique b was never begun";
    EXPECT_EQ(drawnLazily, this->Draw(eager, fullQuad));
    EXPECT_EQ(drawnLazily, (std::vector<uint8_t>{255, 0, 0, 255})) << "the value set before the program was made";

    lazy->SetTechnique(lazy->FindTechnique("b"));
    // Draw begins pass 0 alone, which adds the pair vs and red. Pass q would need no new program,
    // as its pair was made for technique a.
    EXPECT_EQ(this->Draw(lazy, fullQuad), (std::vector<uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(lazy->GetNumProgramsMade(), 2);
}

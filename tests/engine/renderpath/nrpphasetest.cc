//------------------------------------------------------------------------------
//  tests/engine/renderpath/nrpphasetest.cc
//
//  Phases and sequences walked on the recording device: the scissor reset,
//  the phase shader, the MvpOnly hint, shader variants and the sequence's
//  parameter updates.
//------------------------------------------------------------------------------
#include "gfx2/nshader2.h"
#include "renderpathfixture.h"
#include "variable/nvariableserver.h"

namespace
{
// Each test starts inside a begun section and a begun pass of walk.xml and works on the pass's
// phases: phase 0 with its two sequences, or phase 1. SetUp opens these levels from the outside in
// and TearDown closes them from the inside out, so a test has to end whatever phase or sequence it
// begins.
class RpPhaseTest : public RenderPathFixture
{
protected:
    void SetUp() override
    {
        RenderPathFixture::SetUp();
        this->Open("walk.xml");
        this->section = &this->renderPath->GetSection(0);
        this->section->Begin();
        this->pass = &this->section->GetPass(1);
        // The result is the number of phases to walk. The tests rely on it when they ask for
        // phases 0 and 1.
        ASSERT_EQ(this->pass->Begin(), 2);
    }

    void TearDown() override
    {
        // The pass and the section are ended before the base class tears down the render path that
        // owns them.
        this->pass->End();
        this->section->End();
        RenderPathFixture::TearDown();
    }

    // Both pointers are borrowed from the render path, so nothing is deleted here.
    nRpSection* section = nullptr;
    nRpPass* pass = nullptr;
};
} // namespace

TEST_F(RpPhaseTest, EveryPhaseBeginResetsTheScissorRectangle)
{
    nRpPhase& lit = this->pass->GetPhase(1);
    for (int light = 0; light < 2; light++)
    {
        // The rectangle is narrowed again in each round, so the second Begin has to reset it too
        // and cannot profit from the first.
        this->gfx->SetScissorRect(rectangle(vector2(0.25f, 0.25f), vector2(0.5f, 0.75f)));
        EXPECT_EQ(lit.Begin(), 1);
        const rectangle& r = this->gfx->GetScissorRect();
        EXPECT_EQ(r.v0.x, 0.0f);
        EXPECT_EQ(r.v0.y, 0.0f);
        EXPECT_EQ(r.v1.x, 1.0f);
        EXPECT_EQ(r.v1.y, 1.0f);
        EXPECT_EQ(this->gfx->GetShader(), this->renderPath->GetShader(2).GetShader(nRpShader::Base));
        lit.End();
    }
}

TEST_F(RpPhaseTest, SequencesRunInsideThePhaseShader)
{
    nRpPhase& opaque = this->pass->GetPhase(0);
    this->Log().Clear();
    ASSERT_EQ(opaque.Begin(), 2);
    nRpSequence& seq = opaque.GetSequence(0);
    EXPECT_EQ(seq.GetShaderBucketIndex(), 1);
    int passes = seq.Begin(nRpShader::Base);
    EXPECT_EQ(passes, 1);
    for (int k = 0; k < passes; k++)
    {
        seq.BeginPass(k);
        seq.EndPass();
    }
    seq.End();
    opaque.End();
    std::string why;
    // The calls nest: EffectBegin(0) belongs to the phase shader, EffectBegin(7) to the sequence,
    // and the phase's effect ends only after the sequence's.
    EXPECT_TRUE(this->Log().Matches({ "EffectBegin(0)", "EffectBeginPass(0)", "EffectBegin(7)", "EffectBeginPass(0)", "EffectEndPass()",
                                      "EffectEnd()", "EffectEndPass()", "EffectEnd()" }, &why))
        << why << this->Log().ToString();
}

TEST_F(RpPhaseTest, MvpOnlyHoldsFromSequenceBeginToEnd)
{
    nRpPhase& opaque = this->pass->GetPhase(0);
    opaque.Begin();
    const struct { int index; bool during; } cases[] = { { 0, true }, { 1, false } };
    for (const auto& c : cases)
    {
        nRpSequence& seq = opaque.GetSequence(c.index);
        // The hint is on before each Begin. Sequence 1 therefore has to clear it actively, not
        // merely refrain from setting it.
        this->gfx->SetHint(nGfxServer2::MvpOnly, true);
        seq.Begin(nRpShader::Base);
        EXPECT_EQ(this->gfx->AreHintsEnabled(nGfxServer2::MvpOnly), c.during) << c.index;
        seq.End();
        EXPECT_FALSE(this->gfx->AreHintsEnabled(nGfxServer2::MvpOnly)) << "cleared even when it was set before Begin";
    }
    opaque.End();
}

TEST_F(RpPhaseTest, SequenceBeginsTheVariantAndFeedsItsBindings)
{
    nRpPhase& opaque = this->pass->GetPhase(0);
    opaque.Begin();
    // The variable changes after the phase has begun, yet it is still in time, because the
    // sequence reads its bindings in its own Begin.
    nVariableServer::Instance()->SetVectorVariable(Handle("tint"), vector4(0.75f, 0.5f, 0.25f, 1.0f));
    nRpSequence& seq = opaque.GetSequence(0);
    seq.Begin(nRpShader::PointLightShadow);
    EXPECT_STREQ(seq.GetShader()->GetFilename().Get(), "shaders:flat_pointshadow.fx");
    EXPECT_FLOAT_EQ(seq.GetShaderParams().GetArg(nShaderState::MatDiffuse).GetFloat4().x, 0.75f);
    seq.End();

    // the second sequence binds a variable nobody sets, but without shader updates it is never read
    nRpSequence& still = opaque.GetSequence(1);
    this->Log().Clear();
    still.Begin(nRpShader::Base);
    EXPECT_EQ(this->Log().Count("EffectSet(*)"), 0);
    still.End();
    opaque.End();
}

TEST_F(RpPhaseTest, MisuseAsserts)
{
    nRpPhase& opaque = this->pass->GetPhase(0);
    nRpSequence& seq = opaque.GetSequence(0);
    // A sequence holds its shader only between Begin and End, and its assertions test that
    // pointer. The phase keeps a flag instead.
    EXPECT_DEATH(seq.End(), "expression: 0 != this->shader\n");
    EXPECT_DEATH(opaque.End(), "expression: this->inBegin\n");
    opaque.Begin();
    EXPECT_DEATH(opaque.Begin(), "expression: !this->inBegin\n");
    // This Begin runs in the test process, so the two death statements that follow find the
    // sequence begun, and the End calls below still balance.
    seq.Begin(nRpShader::Base);
    EXPECT_DEATH(seq.Begin(nRpShader::Base), "expression: 0 == this->shader\n");
    EXPECT_DEATH(seq.BeginPass(-1), "expression: pass >= 0\n");
    seq.End();
    opaque.End();
}

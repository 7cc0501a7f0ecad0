//------------------------------------------------------------------------------
//  tests/engine/scene/nkeyanimatortest.cc
//
//  The shader parameter animators: parameter names, what the vector, int
//  and float animators write into a shader node, their warnings, their
//  commands and saving through object files.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "scene/nabstractshadernode.h"
#include "scene/nfloatanimator.h"
#include "scene/nintanimator.h"
#include "scene/nmaterialnode.h"
#include "scene/nrendercontext.h"
#include "scene/nvectoranimator.h"
#include "support/printcapture.h"
#include "variable/nvariableserver.h"

namespace
{
// Samples key animators into a shader node and reads the results back. A test stores a value for
// "time" in the fixture's render context, then calls Animate with the shared node and that
// context; the animator looks up its channel there, samples its keys and writes one parameter of
// the node. Keys and names are set through C++ calls or through script commands sent with Run, and
// saved files are decoded to text for comparison. Because node and context are shared, a value
// written by one animator stays visible to the checks that follow.
class KeyAnimatorTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        this->node = this->New<nAbstractShaderNode>("nabstractshadernode", "/node");
    }

    /// a render context holding "time"
    void SetTime(float t)
    {
        // The context finds variables by handle, so the name is first turned into one by the
        // variable server.
        nVariable::Handle h = nVariableServer::Instance()->GetVariableHandleByName("time");
        // The first call finds nothing and adds the variable. Later calls change the value in
        // place, so one test can step through several times with the same context.
        if (nVariable* var = this->context.GetVariable(h))
        {
            var->SetFloat(t);
        }
        else
        {
            this->context.AddVariable(nVariable(h, t));
        }
    }

    nAbstractShaderNode* node = nullptr;
    nRenderContext context;
};
} // namespace

TEST_F(KeyAnimatorTest, ParameterNamesOutsideTheTableGiveNone)
{
    nShaderAnimator* animator = this->New<nShaderAnimator>("nshaderanimator", "/anim");
    EXPECT_EQ(animator->GetAnimatorType(), nAnimator::Shader);
    // With no name set yet, the command answers with the text "null".
    EXPECT_EQ(this->Run(animator, "getparamname"), "null");
    this->Run(animator, "setparamname", { "MatDiffuse" });
    EXPECT_EQ(this->Run(animator, "getparamname"), "MatDiffuse");
    // An unknown name does not keep the earlier one: MatDiffuse is dropped and the animator is
    // back to having no parameter.
    this->Run(animator, "setparamname", { "NoSuchParam" });
    EXPECT_EQ(this->Run(animator, "getparamname"), "null");
    // This command writes the same field as setparamname, so getparamname reports its value.
    this->Run(animator, "setvectorname", { "MatAmbient" });
    EXPECT_EQ(this->Run(animator, "getparamname"), "MatAmbient");
    // a plain shader animator changes nothing
    this->SetTime(0.5f);
    // The name is valid (MatAmbient) and a time is present, so the empty parameter set below can
    // only mean that the base animator writes nothing.
    animator->Animate(this->node, &this->context);
    EXPECT_EQ(this->node->GetShaderParams().GetNumValidParams(), 0);
}

TEST_F(KeyAnimatorTest, EachAnimatorWritesItsSampledValue)
{
    nVectorAnimator* vec = this->New<nVectorAnimator>("nvectoranimator", "/vec");
    this->Run(vec, "setparamname", { "MatDiffuse" });
    // The first argument is the key's time, the other four are the vector.
    this->Run(vec, "addkey", { 0.0f, 0.0f, 0.0f, 0.0f, 1.0f });
    this->Run(vec, "addkey", { 1.0f, 1.0f, 2.0f, 4.0f, 1.0f });
    nIntAnimator* num = this->New<nIntAnimator>("nintanimator", "/num");
    this->Run(num, "setparamname", { "CullMode" });
    this->Run(num, "addkey", { 0.0f, 10 });
    this->Run(num, "addkey", { 1.0f, 0 });
    nFloatAnimator* flt = this->New<nFloatAnimator>("nfloatanimator", "/flt");
    this->Run(flt, "setparamname", { "MatSpecularPower" });
    // Only the float animator is clamped. The other two keep the default, which is looping.
    this->Run(flt, "setlooptype", { "clamp" });
    this->Run(flt, "addkey", { 0.0f, 2.0f });
    this->Run(flt, "addkey", { 1.0f, 6.0f });

    // The time lies past the last key at 1.0, so the loop type decides: looping samples at 0.25,
    // clamping stays at the end.
    this->SetTime(1.25f);
    for (nAnimator* animator : std::initializer_list<nAnimator*>{ vec, num, flt })
    {
        animator->Animate(this->node, &this->context);
    }
    // A quarter of the way from (0, 0, 0, 1) to (1, 2, 4, 1).
    EXPECT_EQ(this->Run(this->node, "getvector", { "MatDiffuse" }), "0.25 0.5 1 1");
    // A quarter of the way from 10 to 0 is 7.5, and the int result drops the fraction.
    EXPECT_EQ(this->Run(this->node, "getint", { "CullMode" }), "7");
    // Clamping stops 0.001 before the last key, so the result is 2 + 4 * 0.999 = 5.996 and the
    // last key's 6 is not quite reached.
    EXPECT_EQ(this->node->GetFloat(nShaderState::MatSpecularPower), 2.0f + 4.0f * (1.0f - 0.001f));

    EXPECT_EQ(this->Run(vec, "getnumkeys"), "2");
    // A key is read back in the order addkey takes it, time first, and indices start at 0.
    EXPECT_EQ(this->Run(vec, "getkeyat", { 1 }), "1 1 2 4 1");
    EXPECT_EQ(this->Run(num, "getkeyat", { 0 }), "0 10");
    EXPECT_EQ(this->Run(flt, "getkeyat", { 1 }), "1 6");
}

TEST_F(KeyAnimatorTest, TooFewKeysLeaveTheParameterUntouched)
{
    // 9 is a value that no key holds, so any write by the animator would show.
    this->node->SetFloat(nShaderState::MatSpecularPower, 9.0f);
    nFloatAnimator* flt = this->New<nFloatAnimator>("nfloatanimator", "/flt");
    flt->SetParamName("MatSpecularPower");
    this->SetTime(0.5f);
    // There are no keys at all here, and just one on the next call. Neither gives an interval to
    // interpolate in, so nothing is written.
    flt->Animate(this->node, &this->context);
    flt->AddKey(0.0f, 1.0f);
    flt->Animate(this->node, &this->context);
    EXPECT_EQ(this->node->GetFloat(nShaderState::MatSpecularPower), 9.0f);
    flt->AddKey(1.0f, 3.0f);
    flt->Animate(this->node, &this->context);
    // With two keys the same time of 0.5 falls halfway between 1 and 3.
    EXPECT_EQ(this->node->GetFloat(nShaderState::MatSpecularPower), 2.0f);
}

TEST_F(KeyAnimatorTest, WithoutParameterFloatIsSilentVectorAndIntWarnEveryRun)
{
    nVectorAnimator* vec = this->New<nVectorAnimator>("nvectoranimator", "/vec");
    vec->AddKey(0.0f, vector4(0, 0, 0, 0));
    vec->AddKey(1.0f, vector4(1, 1, 1, 1));
    nIntAnimator* num = this->New<nIntAnimator>("nintanimator", "/num");
    num->AddKey(0.0f, 0);
    num->AddKey(1.0f, 1);
    nFloatAnimator* flt = this->New<nFloatAnimator>("nfloatanimator", "/flt");
    flt->AddKey(0.0f, 0.0f);
    flt->AddKey(1.0f, 1.0f);
    // Capturing starts after the keys are added, so just the output of the Animate calls is
    // compared.
    PrintCapture capture;
    // the float animator returns before it even reads the (missing) channel
    flt->Animate(this->node, &this->context);
    EXPECT_EQ(capture.Text(), "");
    // From here on the channel exists, so a missing-channel warning cannot mix with the parameter
    // warnings.
    this->SetTime(0.5f);
    for (int run = 0; run < 2; run++)
    {
        vec->Animate(this->node, &this->context);
        num->Animate(this->node, &this->context);
    }
    // The text names the shader node that is written to, not the animator.
    const std::string warning = "WARNING: invalid shader parameter in object 'node'\n";
    // Two animators over two runs give four warnings; the message is not limited to the first
    // time.
    EXPECT_EQ(capture.Text(), warning + warning + warning + warning);
    EXPECT_EQ(this->node->GetShaderParams().GetNumValidParams(), 0);
}

TEST_F(KeyAnimatorTest, MissingChannelWarnsAndUsesTimeZero)
{
    nVectorAnimator* vec = this->New<nVectorAnimator>("nvectoranimator", "/vec");
    vec->SetParamName("MatDiffuse");
    // The context only ever gets "time", so a lookup of "wind" has to fail.
    vec->SetChannel("wind");
    vec->AddKey(0.0f, vector4(3, 3, 3, 3));
    vec->AddKey(1.0f, vector4(5, 5, 5, 5));
    this->SetTime(0.5f);
    PrintCapture capture;
    vec->Animate(this->node, &this->context);
    // The second run shows that the warning is printed again each time.
    vec->Animate(this->node, &this->context);
    const std::string warning = "Warning: nVectorAnimator::Animate() ChannelVariable 'wind' not found!\n";
    EXPECT_EQ(capture.Text(), warning + warning);
    // Time 0 gives the first key's 3. Had the animator fallen back on "time" at 0.5, the result
    // would be 4.
    EXPECT_EQ(this->node->GetVector(nShaderState::MatDiffuse).x, 3.0f);
}

TEST_F(KeyAnimatorTest, MaterialNodeRunsItsVectorAnimatorPerInstance)
{
    nMaterialNode* mat = this->New<nMaterialNode>("nmaterialnode", "/mat");
    // The path places the animator below the material node, which is how the bare name "pulse"
    // given to AddAnimator can find it.
    nVectorAnimator* vec = this->New<nVectorAnimator>("nvectoranimator", "/mat/pulse");
    vec->SetParamName("MatDiffuse");
    vec->AddKey(0.0f, vector4(0, 0, 0, 0));
    // The value rises by 4 per time unit, so time 0.5 gives 2 and time 1.5 gives 6.
    vec->AddKey(2.0f, vector4(8, 0, 0, 0));
    mat->AddAnimator("pulse");
    nTestShader* shader = this->New<nTestShader>("ntestshader", "/shader");
    for (float t : { 0.5f, 1.5f })
    {
        this->SetTime(t);
        // ApplyShader is not called here. With a shader animator attached, RenderShader itself
        // runs the animator and passes the new value on.
        mat->RenderShader(this->sceneServer, shader, &this->context);
    }
    EXPECT_EQ(shader->log, "2 6 ");
}

TEST_F(KeyAnimatorTest, KeyAnimatorsSaveTheirKeysAfterTheBaseAndLoadBack)
{
    nVectorAnimator* vec = this->New<nVectorAnimator>("nvectoranimator", "/vec");
    // A non-default priority makes the base class write a line too, so the order of base and
    // animator commands can be checked.
    vec->SetRenderPri(1);
    this->Run(vec, "setparamname", { "MatDiffuse" });
    this->Run(vec, "addkey", { 0.0f, 1.0f, 0.0f, 0.0f, 1.0f });
    this->Run(vec, "addkey", { 2.0f, 0.0f, 1.0f, 0.0f, 1.0f });
    // The last argument tells the decoder the argument types of these commands: five floats for a
    // vector key, one string for the name. Channel and loop type are written even though they
    // still have their defaults.
    EXPECT_EQ(this->SaveAndDecodeWith(vec, "vec.hx2", "\"ADDK\": \"fffff\", \"SPNM\": \"s\""),
              "SRPR 1\nSCHN time\nSLPT loop\nSPNM MatDiffuse\nADDK 0 1 0 0 1\nADDK 2 0 1 0 1\n");

    nIntAnimator* num = this->New<nIntAnimator>("nintanimator", "/num");
    // No parameter name is set on this animator, and its saved file accordingly has no SPNM line.
    this->Run(num, "setlooptype", { "clamp" });
    this->Run(num, "addkey", { 0.0f, -3 });
    this->Run(num, "addkey", { 0.5f, 7 });
    const char* intSaved = "SCHN time\nSLPT clamp\nADDK 0 -3\nADDK 0.5 7\n";
    EXPECT_EQ(this->SaveAndDecodeWith(num, "num.hx2", "\"ADDK\": \"fi\""), intSaved);

    nFloatAnimator* flt = this->New<nFloatAnimator>("nfloatanimator", "/flt");
    this->Run(flt, "setparamname", { "MatSpecularPower" });
    this->Run(flt, "addkey", { 0.25f, 1.5f });
    const char* floatSaved = "SCHN time\nSLPT loop\nSPNM MatSpecularPower\nADDK 0.25 1.5\n";
    EXPECT_EQ(this->SaveAndDecodeWith(flt, "flt.hx2", "\"ADDK\": \"ff\", \"SPNM\": \"s\""), floatSaved);

    // The originals are released before loading, so what is checked below comes from the files
    // written above.
    vec->Release();
    num->Release();
    flt->Release();
    nRoot* loadedVec = this->kernel->Load(this->TempPath("vec.hx2").c_str());
    nRoot* loadedNum = this->kernel->Load(this->TempPath("num.hx2").c_str());
    nRoot* loadedFlt = this->kernel->Load(this->TempPath("flt.hx2").c_str());
    ASSERT_TRUE(loadedVec && loadedNum && loadedFlt);
    EXPECT_EQ(this->Run(loadedVec, "getkeyat", { 1 }), "2 0 1 0 1");
    EXPECT_EQ(this->Run(loadedVec, "getparamname"), "MatDiffuse");
    // Saving the loaded object under another file name and comparing with the same text covers the
    // whole round trip, keys and loop type included.
    EXPECT_EQ(this->SaveAndDecodeWith(loadedNum, "num2.hx2", "\"ADDK\": \"fi\""), intSaved);
    EXPECT_EQ(this->SaveAndDecodeWith(loadedFlt, "flt2.hx2", "\"ADDK\": \"ff\", \"SPNM\": \"s\""), floatSaved);
}

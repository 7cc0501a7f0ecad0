//------------------------------------------------------------------------------
//  tests/engine/renderpath/nrpxmlparsertest.cc
//
//  The render path parser: the attribute value kinds on single elements,
//  a fixture file read into sections, passes, phases and sequences, and the
//  fixtures whose faults end the program.
//------------------------------------------------------------------------------
#include "renderpath/nrpxmlparser.h"
#include "renderpathfixture.h"
#include "support/opencoreserver.h"
#include "support/printcapture.h"
#include "variable/nvariableserver.h"

#include <tinyxml.h>


namespace
{
/// an element with one attribute "v" of a text, or none when the text is null
struct Element
{
    explicit Element(const char* text) :
        elm("E")
    {
        // Leaving the attribute out altogether lets a case test a missing attribute separately
        // from one whose text cannot be used.
        if (text)
        {
            elm.SetAttribute("v", text);
        }
    }
    TiXmlElement elm;
};

// A row holds one attribute text and what each of the two number readers makes of it. A null text
// stands for a missing attribute.
struct NumberCase
{
    const char* text;
    int intValue;
    float floatValue;
};

class RpXmlNumberTest : public testing::TestWithParam<NumberCase> {};

// Each text is read under both defaults. The two results differ only where the default decides,
// and agree where the text does.
struct BoolCase
{
    const char* text;
    bool withDefaultFalse;
    bool withDefaultTrue;
};

class RpXmlBoolTest : public testing::TestWithParam<BoolCase> {};

struct VectorCase
{
    const char* text;
    vector4 expected;
};

class RpXmlVectorTest : public testing::TestWithParam<VectorCase> {};

// The message is a regular expression matched against the error output, which is why parentheses
// in it are escaped.
struct FatalCase
{
    const char* file;
    const char* message;
};

// The render path fixture already brings the test base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class RpXmlFatalTest : public RenderPathFixture, public testing::WithParamInterface<FatalCase> {};

class RpXmlParseTest : public RenderPathFixture {};
} // namespace

TEST_P(RpXmlNumberTest, IntAndFloatReadALeadingNumberOrTheDefault)
{
    const NumberCase& c = GetParam();
    nRpXmlParser parser;
    Element e(c.text);
    // The default of -7 is the result of no readable text in the table, so a fallback cannot be
    // mistaken for a parsed number.
    EXPECT_EQ(parser.GetInt(&e.elm, "v", -7), c.intValue);
    EXPECT_FLOAT_EQ(parser.GetFloat(&e.elm, "v", -7.0f), c.floatValue);
}

// Reading stops at the first character that does not fit. "1e-3" is 1 as an integer, because the e
// ends it, but 0.001 as a float, and "  -3x" gives -3 for both after the leading spaces are passed
// over.
INSTANTIATE_TEST_SUITE_P(Cases, RpXmlNumberTest, testing::Values(
    NumberCase{ "12", 12, 12.0f },
    NumberCase{ "  -3x", -3, -3.0f },
    NumberCase{ "0.25", 0, 0.25f },
    NumberCase{ "1e-3", 1, 0.001f },
    NumberCase{ "deep", -7, -7.0f },
    NumberCase{ "", -7, -7.0f },
    NumberCase{ nullptr, -7, -7.0f }));

TEST_P(RpXmlBoolTest, OnlySixTextsAreTrueAndEmptyKeepsTheDefault)
{
    const BoolCase& c = GetParam();
    nRpXmlParser parser;
    Element e(c.text);
    EXPECT_EQ(parser.GetBool(&e.elm, "v", false), c.withDefaultFalse);
    EXPECT_EQ(parser.GetBool(&e.elm, "v", true), c.withDefaultTrue);
}

// The comparison is exact, upper and lower case included. "TRUE" and "1" count as present but not
// true, so they give false even where the default is true.
INSTANTIATE_TEST_SUITE_P(Cases, RpXmlBoolTest, testing::Values(
    BoolCase{ "true", true, true }, BoolCase{ "True", true, true }, BoolCase{ "on", true, true }, BoolCase{ "On", true, true },
    BoolCase{ "yes", true, true }, BoolCase{ "Yes", true, true },
    BoolCase{ "TRUE", false, false }, BoolCase{ "1", false, false }, BoolCase{ "false", false, false },
    BoolCase{ "", false, true }, BoolCase{ nullptr, false, true }));

TEST_P(RpXmlVectorTest, SplitsAtSpacesAndIgnoresFurtherPieces)
{
    const VectorCase& c = GetParam();
    nRpXmlParser parser;
    Element e(c.text);
    // The four default components differ from one another, so a swapped or partly applied default
    // would show.
    vector4 v = parser.GetVector4(&e.elm, "v", vector4(9.0f, 8.0f, 7.0f, 6.0f));
    ExpectVector(v, c.expected.x, c.expected.y, c.expected.z, c.expected.w);
}

// Runs of spaces separate only once, and a fifth piece is dropped. Each piece is read like a
// single number, but without a fallback: "red" becomes 0, not the default's 9, and "3x" becomes 3.
INSTANTIATE_TEST_SUITE_P(Cases, RpXmlVectorTest, testing::Values(
    VectorCase{ "1 0 0 1 5", vector4(1.0f, 0.0f, 0.0f, 1.0f) },
    VectorCase{ "  0.5   2 3 4  ", vector4(0.5f, 2.0f, 3.0f, 4.0f) },
    VectorCase{ "red 2 3x 4", vector4(0.0f, 2.0f, 3.0f, 4.0f) },
    VectorCase{ "", vector4(9.0f, 8.0f, 7.0f, 6.0f) },
    VectorCase{ nullptr, vector4(9.0f, 8.0f, 7.0f, 6.0f) }));

TEST(RpXmlVectorDeathTest, FewerThanFourPiecesIsTheArrayIndexAssertion)
{
    OpenCoreServer coreServer;
    nRpXmlParser parser;
    // Three pieces fill the indices 0 to 2, so reading the fourth component at index 3 trips the
    // array's bounds check. There is no fallback to the default for a text that is too short.
    Element three("1 0 0");
    EXPECT_DEATH(parser.GetVector4(&three.elm, "v", vector4()), "this->elements && \\(index < this->size\\)");
    // Without a space the whole text is one piece, so the read at index 1 already fails.
    Element tabs("1\t2\t3\t4");
    EXPECT_DEATH(parser.GetVector4(&tabs.elm, "v", vector4()), "this->elements && \\(index < this->size\\)") << "tabs do not separate";
}

TEST_F(RpXmlParseTest, ReadsRootTargetsAndGlobals)
{
    // The capture has to exist before Open, because the message checked at the end is printed
    // while the file is read.
    PrintCapture capture;
    nRenderPath2& rp = this->Open("parse.xml");
    EXPECT_STREQ(rp.GetName().Get(), "parsetest");
    EXPECT_STREQ(rp.GetShaderPath().Get(), "home:tests/data/shaders");

    ASSERT_EQ(rp.GetNumRenderTargets(), 4);
    // The rows follow the order of the targets in the file, since they are compared by index.
    const struct { const char* name; int format; float relSize; int width; int height; bool msaa; } targets[] = {
        { "half", nTexture2::A8R8G8B8, 0.5f, 0, 0, false },
        { "third", nTexture2::X8R8G8B8, 0.3f, 0, 0, false },   // "TRUE" is not one of the true texts
        { "wide", nTexture2::R32F, 0.5f, 256, 0, false },      // an empty text keeps the default
        { "fixed", nTexture2::X8R8G8B8, 1.0f, 64, 32, true },
    };
    for (int i = 0; i < 4; i++)
    {
        const nRpRenderTarget& rt = rp.GetRenderTarget(i);
        EXPECT_STREQ(rt.GetName().Get(), targets[i].name);
        EXPECT_EQ(rt.GetFormat(), targets[i].format) << i;
        EXPECT_FLOAT_EQ(rt.GetRelSize(), targets[i].relSize) << i;
        EXPECT_EQ(rt.GetWidth(), targets[i].width) << i;
        EXPECT_EQ(rt.GetHeight(), targets[i].height) << i;
        EXPECT_EQ(rt.GetMsaa(), targets[i].msaa) << i;
    }

    nVariableServer* vars = nVariableServer::Instance();
    // The globals are read back from the variable server and not from the render path: parsing
    // publishes them there, where passes and sequences find them by handle.
    ExpectVector(vars->GetVectorVariable(Handle("tint")), 0.5f, 0.25f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(vars->GetFloatVariable(Handle("level")), 2.5f);
    EXPECT_EQ(vars->GetIntVariable(Handle("count")), 7);

    // An unknown shader state is reported and skipped, and the rest of the file is still read. The
    // faults of RpXmlFatalTest end the program instead.
    EXPECT_TRUE(capture.Contains("nRpXmlParser: unknown shader state 'NoSuchState' in render path '" + DataPath("parse.xml") +
                                 "', element skipped!\n"))
        << capture.Text();
}

TEST_F(RpXmlParseTest, GlobalTextureLoadsWhenRead)
{
    // The source image has to be written before Open, because reading the file already loads the
    // texture.
    this->WriteCopySource();
    this->Open("quad.xml");
    nVariable* source = nVariableServer::Instance()->GetGlobalVariableContext().GetVariable(Handle("source"));
    ASSERT_NE(source, nullptr);
    // The type is asserted before the cast, since GetObj says nothing about what kind of object
    // the variable holds.
    ASSERT_EQ(source->GetType(), nVariable::Object);
    nTexture2* tex = static_cast<nTexture2*>(source->GetObj());
    EXPECT_TRUE(tex->IsLoaded());
    EXPECT_STREQ(tex->GetFilename().Get(), "textures:copysource.dds");
    EXPECT_EQ(tex->GetWidth(), CopyWidth);
    EXPECT_EQ(tex->GetHeight(), CopyHeight);
}

TEST_F(RpXmlParseTest, PassAttributesAreReadOnlyWhenPresent)
{
    nRenderPath2& rp = this->Open("parse.xml");
    nRpSection& section = rp.GetSection(0);
    EXPECT_STREQ(section.GetMainRenderTarget().Get(), "half");
    ASSERT_EQ(section.GetNumPasses(), 3);

    // The first pass shows the values a pass keeps when its element sets none of these attributes.
    // Statistics and the pass itself are on, the other switches are off.
    const nRpPass& defaults = section.GetPass(0);
    EXPECT_EQ(defaults.GetClearFlags(), 0);
    EXPECT_FLOAT_EQ(defaults.GetClearColor().w, 1.0f);
    EXPECT_FLOAT_EQ(defaults.GetClearDepth(), 1.0f);
    EXPECT_TRUE(defaults.GetStatsEnabled());
    EXPECT_TRUE(defaults.GetEnabled());
    EXPECT_FALSE(defaults.GetDrawFullscreenQuad());
    EXPECT_FALSE(defaults.GetOcclusionQuery());
    EXPECT_FALSE(defaults.GetShadowEnabledCondition());
    EXPECT_FALSE(defaults.GetShadowBounds());
    EXPECT_EQ(defaults.GetShadowTechnique(), nRpPass::NoShadows);
    EXPECT_EQ(defaults.GetShader(), nullptr);
    EXPECT_TRUE(defaults.GetRenderTargetName().IsEmpty());
    EXPECT_EQ(defaults.GetShaderParams().GetNumValidParams(), 0);

    const nRpPass& all = section.GetPass(1);
    EXPECT_EQ(all.GetClearFlags(), nGfxServer2::AllBuffers);
    ExpectVector(all.GetClearColor(), 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(all.GetClearDepth(), 1.0f) << "a depth that is not a number clears with 1.0";
    EXPECT_EQ(all.GetClearStencil(), 0);
    EXPECT_FALSE(all.GetStatsEnabled());
    EXPECT_TRUE(all.GetDrawFullscreenQuad());
    EXPECT_EQ(all.GetShadowTechnique(), nRpPass::MultiLight);
    EXPECT_TRUE(all.GetOcclusionQuery());
    EXPECT_STREQ(all.GetTechnique().Get(), "tFlat");
    EXPECT_TRUE(all.GetShadowEnabledCondition());
    EXPECT_TRUE(all.GetShadowBounds());
    EXPECT_FALSE(all.GetEnabled());
    EXPECT_STREQ(all.GetRenderTargetName().Get(), "half");
    // The shader alias is already resolved once the file is open, and to the render path's own
    // shader object, so no second copy is loaded for the pass.
    EXPECT_EQ(all.GetShader(), rp.GetShader(1).GetShader(nRpShader::Base));

    const nRpPass& clears = section.GetPass(2);
    // Only the two buffers this pass gives a value for are flagged. The colour buffer stays out of
    // the mask.
    EXPECT_EQ(clears.GetClearFlags(), nGfxServer2::DepthBuffer | nGfxServer2::StencilBuffer);
    EXPECT_FLOAT_EQ(clears.GetClearDepth(), 0.25f);
    EXPECT_EQ(clears.GetClearStencil(), 3);
}

TEST_F(RpXmlParseTest, ShaderStatesKeepTheLastValueAndSkipUnknownNames)
{
    nRenderPath2& rp = this->Open("parse.xml");
    const nRpPass& pass = rp.GetSection(0).GetPass(1);
    const nShaderParams& params = pass.GetShaderParams();
    // The state given twice counts once, so three valid parameters remain.
    ASSERT_EQ(params.GetNumValidParams(), 3) << "Intensity0, MatDiffuse and CullMode; NoSuchState is skipped";
    EXPECT_FLOAT_EQ(params.GetArg(nShaderState::Intensity0).GetFloat(), 0.75f) << "a later element replaces the earlier one";
    EXPECT_EQ(params.GetArg(nShaderState::MatDiffuse).GetType(), nShaderArg::Float4) << "a bound state has its type before the first frame";
    EXPECT_EQ(params.GetArg(nShaderState::CullMode).GetInt(), 1) << "value wins over variable";
    // States marked as shared go into a separate set. LightDiffuse is found here and is not among
    // the three parameters counted above.
    const nShaderParams& shared = pass.GetSharedShaderParams();
    ASSERT_EQ(shared.GetNumValidParams(), 1);
    EXPECT_TRUE(shared.IsParameterValid(nShaderState::LightDiffuse));

    ASSERT_EQ(pass.GetNumPhases(), 1);
    const nRpPhase& phase = pass.GetPhase(0);
    EXPECT_STREQ(phase.GetName().Get(), "lit");
    EXPECT_EQ(phase.GetSortingOrder(), nRpPhase::BackToFront);
    EXPECT_EQ(phase.GetLightMode(), nRpPhase::Shader);
    EXPECT_STREQ(phase.GetTechnique().Get(), "tFlat");
    ASSERT_EQ(phase.GetNumSequences(), 2) << "only Sequence children count";

    const nRpSequence& first = phase.GetSequence(0);
    EXPECT_STREQ(first.GetTechnique().Get(), "tCopy");
    EXPECT_FALSE(first.GetShaderUpdatesEnabled());
    EXPECT_TRUE(first.GetFirstLightAlpha());
    EXPECT_TRUE(first.GetMvpOnly());
    EXPECT_EQ(first.GetShaderBucketIndex(), 2);
    const nFloat4& diffuse = first.GetShaderParams().GetArg(nShaderState::MatDiffuse).GetFloat4();
    EXPECT_FLOAT_EQ(diffuse.z, 3.0f);
    EXPECT_TRUE(first.GetShaderParams().IsParameterValid(nShaderState::Intensity1)) << "\"shared\" means nothing in a sequence";

    // The second sequence shows the defaults: shader updates are on, the other two switches are
    // off and no technique is named.
    const nRpSequence& second = phase.GetSequence(1);
    EXPECT_TRUE(second.GetShaderUpdatesEnabled());
    EXPECT_FALSE(second.GetFirstLightAlpha());
    EXPECT_FALSE(second.GetMvpOnly());
    EXPECT_TRUE(second.GetTechnique().IsEmpty());
    EXPECT_EQ(second.GetShaderBucketIndex(), 1);
}

TEST_P(RpXmlFatalTest, EndsTheProgramWithItsMessage)
{
    // The display is opened in the test process, outside the death statement. The child then has
    // only the file left to open, and a display that failed to open could not pass for the
    // expected death.
    this->OpenDisplay();
    EXPECT_DEATH(this->Open(GetParam().file), GetParam().message);
}

// The last row differs from the others: its message comes from the validation of a phase, which
// looks up the shader alias, and not from the conversion of an attribute's text.
INSTANTIATE_TEST_SUITE_P(Fixtures, RpXmlFatalTest, testing::Values(
    FatalCase{ "drawgui.xml", "nRpXmlParser: drawGui flag is obsolete!" },
    FatalCase{ "shortcolor.xml", "expression: this->elements && \\(index < this->size\\)" },
    FatalCase{ "badsort.xml", "nRpPhase::StringToSortingOrder\\(\\): invalid string 'frontToBack'!" },
    FatalCase{ "nosort.xml", "expression: str\n" },
    FatalCase{ "badlightmode.xml", "nRpPhase::StringToLightMode\\(\\): invalid string 'PerLight'!" },
    FatalCase{ "badshadows.xml", "nRpPass::StringToShadowTechnique: Invalid string 'Stencil'!" },
    FatalCase{ "unknownalias.xml", "nRpPhase::Validate\\(\\): couldn't find shader alias 'water' in render path xml file!" }));

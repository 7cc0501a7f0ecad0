//------------------------------------------------------------------------------
//  tests/platform/audio/banktexttest.cc
//
//  The global settings and sound bank texts: the fixtures, their schemas,
//  refused texts and the gain curves.
//------------------------------------------------------------------------------
#include "audio/globalsettings.h"
#include "audio/rpccurve.h"
#include "audio/soundbankfile.h"
#include "support/audiodata.h"
#include "support/python.h"
#include "wavemaker.h"

#include <gtest/gtest.h>

using namespace PlatformAudio;

namespace
{
using TestSupport::AudioDataPath;

// Checks the two text parsers from both sides: the fixture files must pass xmllint and yield known
// values, while malformed or out-of-range texts must be refused and leave the parsed object empty.
// ParseText feeds string literals to either parser through the same pointer and size call that the
// fixture bytes take. The refusal suites run one test per TextCase, and the last tests cover deep
// nesting and the gain curve on its own.
template<class PARSER>
bool
ParseText(PARSER& parser, const std::string& text)
{
    return parser.Parse(text.data(), (uint32_t)text.size());
}
} // namespace

TEST(BankTextTest, FixturesPassTheirSchemasAndParse)
{
    // Starts at a value other than 0, so the first check can't pass unless the command reports its
    // exit status.
    int status = -1;
    TestSupport::RunCommand("xmllint --noout --schema " + AudioDataPath("globalsettings.xsd") + " " +
                                AudioDataPath("global.xgs") + " 2>&1",
                            &status);
    EXPECT_EQ(status, 0);
    TestSupport::RunCommand("xmllint --noout --schema " + AudioDataPath("soundbank.xsd") + " " + AudioDataPath("tones.xsb") +
                                " 2>&1",
                            &status);
    EXPECT_EQ(status, 0);

    std::vector<uint8_t> xgs = WaveMaker::ReadFile(AudioDataPath("global.xgs"));
    GlobalSettings settings;
    ASSERT_TRUE(settings.Parse(xgs.data(), (uint32_t)xgs.size()));
    // The sizes are asserted, not just expected, because the lines after them index into the
    // arrays.
    ASSERT_EQ(settings.GetCategories().size(), 6u);
    EXPECT_EQ(settings.GetCategories()[1].name, "Effect");
    ASSERT_EQ(settings.GetVariables().size(), 5u);
    EXPECT_TRUE(settings.GetVariables()[0].global);
    EXPECT_FLOAT_EQ(settings.GetVariables()[0].initialValue, 343.5f);
    EXPECT_FALSE(settings.GetVariables()[1].global);
    EXPECT_FLOAT_EQ(settings.GetVariables()[1].maxValue, 100.0f);

    std::vector<uint8_t> xsb = WaveMaker::ReadFile(AudioDataPath("tones.xsb"));
    SoundBankFile bank;
    ASSERT_TRUE(bank.Parse(xsb.data(), (uint32_t)xsb.size()));
    ASSERT_EQ(bank.GetCues().size(), 4u);
    const SoundBankFile::Cue& tone = bank.GetCues()[0];
    // The highest count that fits: the refusal cases below include 256.
    EXPECT_EQ(tone.loopCount, 255);
    EXPECT_EQ(tone.maxInstances, 2);
    // The fixture names both parts in one "bank:entry" reference, which the parser splits into
    // waveBank and waveName.
    EXPECT_EQ(tone.variations[0].waveBank, "tones_static");
    EXPECT_EQ(tone.variations[0].waveName, "tone");
    ASSERT_EQ(tone.rpcs.size(), 1u);
    // The engine tests rely on this point too: a cue variable of 50 halves the gain of "tone".
    EXPECT_FLOAT_EQ(tone.rpcs[0].curve.Evaluate(50.0f), 0.5f);
    const SoundBankFile::Cue& either = bank.GetCues()[2];
    EXPECT_EQ(either.variations[0].weight, 3u);
    EXPECT_FLOAT_EQ(either.variations[1].volume, 0.5f);
}

// One refused text; `what` is printed when the parser accepts it by mistake.
struct TextCase
{
    const char* what;
    const char* text;
};

class GlobalSettingsRefusalTest : public testing::TestWithParam<TextCase> {};

// A refusal must also drop what was read before the fault. In the "duplicate name" case the first
// category is valid on its own, yet GetCategories() has to be empty afterwards.
TEST_P(GlobalSettingsRefusalTest, RefusesTheText)
{
    GlobalSettings settings;
    EXPECT_FALSE(ParseText(settings, GetParam().text)) << GetParam().what;
    EXPECT_TRUE(settings.GetCategories().empty());
    EXPECT_TRUE(settings.GetVariables().empty());
}

// Limits are tried just past their edge or with a plain type error: volume 1.5 against a maximum
// of 1, initial 2 against the range 0 to 1.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalSettingsRefusalTest, testing::Values(
    TextCase{"not XML", "<GlobalSettings><Category"},
    TextCase{"other root", "<SoundBank/>"},
    TextCase{"unknown element", "<GlobalSettings><Sound name=\"a\"/></GlobalSettings>"},
    TextCase{"category without a name", "<GlobalSettings><Category volume=\"1\"/></GlobalSettings>"},
    TextCase{"volume above 1", "<GlobalSettings><Category name=\"a\" volume=\"1.5\"/></GlobalSettings>"},
    TextCase{"volume not a number", "<GlobalSettings><Category name=\"a\" volume=\"loud\"/></GlobalSettings>"},
    TextCase{"duplicate name", "<GlobalSettings><Category name=\"a\"/><Category name=\"a\"/></GlobalSettings>"},
    TextCase{"unknown scope", "<GlobalSettings><Variable name=\"v\" scope=\"cue\" min=\"0\" max=\"1\"/></GlobalSettings>"},
    TextCase{"initial outside the range",
             "<GlobalSettings><Variable name=\"v\" scope=\"global\" min=\"0\" max=\"1\" initial=\"2\"/></GlobalSettings>"},
    TextCase{"missing max", "<GlobalSettings><Variable name=\"v\" scope=\"global\" min=\"0\"/></GlobalSettings>"}));

class SoundBankRefusalTest : public testing::TestWithParam<TextCase> {};

// As for the settings, no partial result may remain: in "duplicate cue" the first cue is complete,
// but the bank must still end up without cues.
TEST_P(SoundBankRefusalTest, RefusesTheText)
{
    SoundBankFile bank;
    EXPECT_FALSE(ParseText(bank, GetParam().text)) << GetParam().what;
    EXPECT_TRUE(bank.GetCues().empty());
}

// Wave references need a non-empty part on both sides of the colon, so "w" and "b:" fail where
// "b:w" passes. Curve points need strictly rising x values: "1:0 1:1" repeats x = 1 and is
// refused.
INSTANTIATE_TEST_SUITE_P(Cases, SoundBankRefusalTest, testing::Values(
    TextCase{"other root", "<GlobalSettings/>"},
    TextCase{"cue without variations", "<SoundBank><Cue name=\"c\"/></SoundBank>"},
    TextCase{"duplicate cue", "<SoundBank><Cue name=\"c\"><Variation wave=\"b:w\"/></Cue>"
                              "<Cue name=\"c\"><Variation wave=\"b:w\"/></Cue></SoundBank>"},
    TextCase{"wave without a bank", "<SoundBank><Cue name=\"c\"><Variation wave=\"w\"/></Cue></SoundBank>"},
    TextCase{"wave with an empty entry", "<SoundBank><Cue name=\"c\"><Variation wave=\"b:\"/></Cue></SoundBank>"},
    TextCase{"weight 0", "<SoundBank><Cue name=\"c\"><Variation wave=\"b:w\" weight=\"0\"/></Cue></SoundBank>"},
    TextCase{"loop count 256", "<SoundBank><Cue name=\"c\" loopCount=\"256\"><Variation wave=\"b:w\"/></Cue></SoundBank>"},
    TextCase{"curve not rising", "<SoundBank><Cue name=\"c\"><Variation wave=\"b:w\"/>"
                                 "<Rpc variable=\"v\" curve=\"1:0 1:1\"/></Cue></SoundBank>"},
    TextCase{"curve without gains", "<SoundBank><Cue name=\"c\"><Variation wave=\"b:w\"/>"
                                    "<Rpc variable=\"v\" curve=\"1 2\"/></Cue></SoundBank>"},
    TextCase{"name too long", "<SoundBank><Cue name=\"ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc\">"
                              "<Variation wave=\"b:w\"/></Cue></SoundBank>"},
    // a lead byte at the end steps over three bytes behind the text: they were read past its copy
    TextCase{"lead byte at the end", "<SoundBank><Cue name=\"\xf0"}));

TEST(BankTextTest, TextsNestedTooDeeplyAreRefusedUnparsed)
{
    // 100000 levels would overflow the parser's stack
    std::string deep;
    // The elements stay open, so the text is not well-formed either; what counts is that Parse
    // returns false instead of crashing.
    for (int i = 0; i < 100000; i++)
    {
        deep += "<Cue>";
    }
    GlobalSettings settings;
    EXPECT_FALSE(ParseText(settings, "<GlobalSettings>" + deep));
    SoundBankFile bank;
    EXPECT_FALSE(ParseText(bank, "<SoundBank>" + deep));
}

TEST(RpcCurveTest, IsPiecewiseLinearAndFlatBeyondItsEnds)
{
    RpcCurve curve;
    ASSERT_TRUE(curve.Parse("0:0 10:1 20:0.5"));
    // Pairs of x and expected gain. At x = 15, half way from 10:1 to 20:0.5, the gain is 1 + 0.5 *
    // (0.5 - 1) = 0.75; x = -5 takes the first point's gain and x = 99 the last one's.
    const float cases[][2] = {{-5.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.5f}, {10.0f, 1.0f},
                              {15.0f, 0.75f}, {20.0f, 0.5f}, {99.0f, 0.5f}};
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(curve.Evaluate(c[0]), c[1]) << "x = " << c[0];
    }
    // A curve needs at least one point.
    EXPECT_FALSE(curve.Parse(""));
    EXPECT_FALSE(curve.Parse("0:-1")) << "a negative gain";
}

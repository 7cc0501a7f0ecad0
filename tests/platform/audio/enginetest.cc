//------------------------------------------------------------------------------
//  tests/platform/audio/enginetest.cc
//
//  The cue engine on the null renderer: states, variables, limits, mixing
//  levels read back from the pulled buffer, 3D panning, pitch, streaming
//  and the test hooks.
//------------------------------------------------------------------------------
#include "audio/cue.h"
#include "audio/engine.h"
#include "audio/soundbank.h"
#include "audio/testhooks.h"
#include "audio/wave.h"
#include "audio/wavebank.h"
#include "audio/wavebankwriter.h"
#include "audio/xact3d.h"
#include "support/audiodata.h"
#include "support/tempfolder.h"
#include "wavemaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using namespace PlatformAudio;

namespace
{
using TestSupport::AudioDataPath;

// Drives the cue engine without a sound device: the tests pull mixed frames by hand and compare
// their peaks with values worked out from constant waves. Because the waves are constant, a peak
// gives the gain directly: a sample of 0.5 comes out as 0.5 * 32768 = 16384 and one of 0.25 as
// 8192. Time passes only through Pull, and work such as preparing streams or ending a released cue
// waits for DoWork, so the order of these two calls decides what a test sees. Test hooks are
// global state and are reset around the tests that script them.
constexpr uint32_t Block = 4800;    // 100 ms at the mix rate

/// an engine on the null renderer with the fixture settings, an in-memory bank
/// (a constant 0.5 "tone" of 1 s, a constant 0.25 "short" of 0.1 s), a streaming
/// bank (a constant 0.25 "music" of 2 s) and the fixture sound bank
class EngineTest : public testing::Test
{
protected:
    // Initialize comes before any bank is created, and both wave banks exist before the sound bank
    // whose cues refer to them. The file contents are kept in members, so the buffers handed to
    // the engine stay valid until TearDown has released it.
    void SetUp() override
    {
        // Clears failures or renderer lists that an earlier test may have left scripted.
        TestHooks::Reset();
        ASSERT_TRUE(this->folder.Enter("enginetest"));
        ASSERT_EQ(XACT3CreateEngine(0, &this->engine), Ok);
        this->settings = WaveMaker::ReadFile(AudioDataPath("global.xgs"));
        ASSERT_EQ(this->InitializeWith("null"), Ok);

        WaveBankWriter inMemory;
        ASSERT_TRUE(inMemory.AddWave("tone", WaveMaker::Make16(48000, 1, 48000, [](uint32_t, uint16_t) { return 0.5f; })));
        // 4,800 frames at 48,000 per second last 0.1 s, exactly one Block.
        ASSERT_TRUE(inMemory.AddWave("short", WaveMaker::Make16(48000, 1, 4800, [](uint32_t, uint16_t) { return 0.25f; })));
        this->staticBytes = inMemory.Build();
        // The file part of this name, tones_static, is the bank name that the "tone" cue refers
        // to.
        ASSERT_EQ(this->engine->CreateInMemoryWaveBank(this->staticBytes.data(), (uint32_t)this->staticBytes.size(), 0, 0,
                                                       "export:audio/tones_static.xwb", &this->staticBank),
                  Ok);

        WaveBankWriter streamed;
        ASSERT_TRUE(streamed.AddWave("music", WaveMaker::Make16(48000, 1, 96000, [](uint32_t, uint16_t) { return 0.25f; })));
        std::string path = (this->folder.Path() / "tones_streaming.xwb").string();
        ASSERT_TRUE(streamed.Write(path));
        // The fixture owns this descriptor and keeps it open while the streaming bank may read
        // from it.
        this->streamFile = open(path.c_str(), O_RDONLY);
        StreamingParameters params = {this->streamFile, 0, 0, 64};
        ASSERT_EQ(this->engine->CreateStreamingWaveBank(&params, path.c_str(), &this->streamBank), Ok);

        this->soundBankText = WaveMaker::ReadFile(AudioDataPath("tones.xsb"));
        ASSERT_EQ(this->engine->CreateSoundBank(this->soundBankText.data(), (uint32_t)this->soundBankText.size(), 0, 0,
                                                &this->soundBank),
                  Ok);
    }

    // The engine goes first, since its streaming bank uses the descriptor closed after it. The
    // null and -1 checks cover a SetUp that stopped early, in which case TearDown still runs.
    void TearDown() override
    {
        if (this->engine)
        {
            this->engine->Release();
        }
        if (this->streamFile >= 0)
        {
            close(this->streamFile);
        }
        TestHooks::Reset();
    }

    // Needs `settings` to be loaded, as the engine gets a pointer into it.
    Result InitializeWith(const char* rendererId)
    {
        RuntimeParameters params = {250, this->settings.data(), (uint32_t)this->settings.size(), 0, 0, rendererId};
        return this->engine->Initialize(&params);
    }

    /// pull frames from the null renderer
    std::vector<int16_t> Pull(uint32_t frames)
    {
        // Two interleaved 16-bit samples per frame. The non-zero filling makes a renderer that
        // writes nothing fail the silence checks, where a zeroed buffer would let it pass.
        std::vector<int16_t> out(frames * 2, 1234);
        EXPECT_EQ(this->engine->RenderPulled(out.data(), frames), Ok);
        return out;
    }

    /// the largest magnitude of a channel
    static int Peak(const std::vector<int16_t>& mix, int channel)
    {
        int peak = 0;
        // Left samples sit at even indices and right ones at odd, so `channel` must be 0 or 1.
        for (size_t i = channel; i < mix.size(); i += 2)
        {
            peak = std::max(peak, std::abs((int)mix[i]));
        }
        return peak;
    }

    // Uses EXPECT because gtest's ASSERT macros only work in functions returning void. After a
    // failure the caller may therefore get a null cue. Tests that expect a refusal call the sound
    // bank directly.
    Cue* Prepare(const char* name)
    {
        Cue* cue = nullptr;
        EXPECT_EQ(this->soundBank->Prepare(this->soundBank->GetCueIndex(name), 0, 0, &cue), Ok) << name;
        return cue;
    }

    // The result is a bit mask: a paused cue, for example, reports StatePlaying and StatePaused
    // together.
    static uint32_t State(Cue* cue)
    {
        uint32_t state = 0;
        EXPECT_EQ(cue->GetState(&state), Ok);
        return state;
    }

    TempFolder folder;
    Engine* engine = nullptr;
    std::vector<uint8_t> settings;
    std::vector<uint8_t> staticBytes;
    std::vector<uint8_t> soundBankText;
    int streamFile = -1;
    WaveBank* staticBank = nullptr;
    WaveBank* streamBank = nullptr;
    SoundBank* soundBank = nullptr;
};
} // namespace

TEST_F(EngineTest, CueGoesFromPreparedThroughPlayingAndPausedToStopped)
{
    Cue* cue = this->Prepare("tone");
    EXPECT_EQ(State(cue), StatePrepared);
    EXPECT_EQ(Peak(this->Pull(480), 0), 0) << "a prepared cue is silent";
    ASSERT_EQ(cue->Play(), Ok);
    EXPECT_EQ(State(cue), StatePlaying);
    ASSERT_EQ(cue->Pause(true), Ok);
    EXPECT_EQ(State(cue), StatePlaying | StatePaused);
    EXPECT_EQ(Peak(this->Pull(480), 0), 0) << "a paused cue is silent";
    ASSERT_EQ(cue->Pause(false), Ok);
    EXPECT_EQ(State(cue), StatePlaying);

    // Without StopImmediate the cue is only released: it stays audible in StateStopping until
    // DoWork completes the stop.
    ASSERT_EQ(cue->Stop(0), Ok);
    EXPECT_EQ(State(cue), StateStopping);
    EXPECT_EQ(Peak(this->Pull(480), 0), 16384) << "a released cue plays until the next DoWork";
    ASSERT_EQ(this->engine->DoWork(), Ok);
    EXPECT_EQ(State(cue), StateStopped);
    EXPECT_EQ(Peak(this->Pull(480), 0), 0);
    EXPECT_EQ(cue->Play(), XACTENGINE_E_INVALIDUSAGE) << "a stopped cue does not play again";
}

TEST_F(EngineTest, StreamingCuePreparesAtTheNextDoWorkAndPlaysOncePrepared)
{
    Cue* cue = this->Prepare("music");
    EXPECT_EQ(State(cue), StatePreparing);
    // Play is accepted before the stream has data, but the state must not change until DoWork has
    // prepared the cue.
    ASSERT_EQ(cue->Play(), Ok);
    EXPECT_EQ(State(cue), StatePreparing);
    EXPECT_EQ(Peak(this->Pull(480), 0), 0);
    ASSERT_EQ(this->engine->DoWork(), Ok);
    EXPECT_EQ(State(cue), StatePlaying) << "a cue played while preparing plays once prepared";
    EXPECT_EQ(Peak(this->Pull(480), 0), 8192);
}

TEST_F(EngineTest, ImmediateStopSilencesAtOnce)
{
    Cue* cue = this->Prepare("tone");
    ASSERT_EQ(cue->Play(), Ok);
    // Unlike Stop(0), this takes effect without a DoWork.
    ASSERT_EQ(cue->Stop(StopImmediate), Ok);
    EXPECT_EQ(State(cue), StateStopped);
    EXPECT_EQ(Peak(this->Pull(480), 0), 0);
}

TEST_F(EngineTest, VariablesKeepTheirRangesAndCuesTheirInstanceLimit)
{
    Cue* first = this->Prepare("tone");
    Index volume = first->GetVariableIndex("CueInstanceVolume");
    ASSERT_NE(volume, IndexNone);
    // The variable ranges from 0 to 100; values outside are refused, not clamped, as the check of
    // the unchanged 100 below shows.
    EXPECT_EQ(first->SetVariable(volume, 150.0f), XACTENGINE_E_FAIL);
    EXPECT_EQ(first->SetVariable(volume, -1.0f), XACTENGINE_E_FAIL);
    EXPECT_EQ(first->SetVariable(IndexNone, 1.0f), XACTENGINE_E_INVALIDVARIABLEINDEX);
    EXPECT_EQ(first->GetVariableIndex("SpeedOfSound"), IndexNone) << "a global variable is not the cue's";
    float value = 0.0f;
    ASSERT_EQ(first->GetVariable(volume, &value), Ok);
    EXPECT_EQ(value, 100.0f) << "the initial value stays after a refused set";

    Index speed = this->engine->GetGlobalVariableIndex("SpeedOfSound");
    ASSERT_NE(speed, IndexNone);
    EXPECT_EQ(this->engine->SetGlobalVariable(speed, -5.0f), XACTENGINE_E_FAIL);

    Cue* second = this->Prepare("tone");
    Cue* third = nullptr;
    // The cue allows two instances and `first` and `second` hold both, although neither has been
    // played: a prepared cue already counts.
    EXPECT_EQ(this->soundBank->Prepare(this->soundBank->GetCueIndex("tone"), 0, 0, &third),
              XACTENGINE_E_INSTANCELIMITFAILTOPLAY);
    EXPECT_EQ(third, nullptr);
    ASSERT_EQ(second->Destroy(), Ok);
    EXPECT_NE(this->Prepare("tone"), nullptr) << "a destroyed instance frees its place";
}

TEST_F(EngineTest, GainIsCurveTimesCategoryVolume)
{
    struct Case
    {
        float cueInstanceVolume;
        float categoryVolume;
        int peak;
    };
    // Each peak is 16384 times the curve's gain times the category volume. For the last case the
    // curve gives 0.5 at 50, so 16384 * 0.5 * 0.5 = 4096.
    const Case cases[] = {{100.0f, 1.0f, 16384}, {50.0f, 1.0f, 8192}, {100.0f, 0.0f, 0}, {50.0f, 0.5f, 4096}};
    Index effect = this->engine->GetCategory("Effect");
    ASSERT_NE(effect, IndexNone);
    for (const Case& c : cases)
    {
        Cue* cue = this->Prepare("tone");
        // The category volume belongs to the engine and outlasts the cue, so each case has to set
        // it, even to 1.
        ASSERT_EQ(this->engine->SetVolume(effect, c.categoryVolume), Ok);
        ASSERT_EQ(cue->SetVariable(cue->GetVariableIndex("CueInstanceVolume"), c.cueInstanceVolume), Ok);
        ASSERT_EQ(cue->Play(), Ok);
        std::vector<int16_t> mix = this->Pull(Block);
        EXPECT_EQ(Peak(mix, 0), c.peak) << c.cueInstanceVolume << " at category volume " << c.categoryVolume;
        EXPECT_EQ(Peak(mix, 1), c.peak) << "a mono wave plays on both sides";
        // Frees the instance; with a limit of two, the third case could not prepare its cue
        // otherwise.
        ASSERT_EQ(cue->Destroy(), Ok);
    }
    EXPECT_EQ(this->engine->SetVolume(IndexNone, 1.0f), XACTENGINE_E_INVALIDCATEGORY);
}

TEST_F(EngineTest, EmitterRightOfTheListenerIsLouderOnTheRight)
{
    Instance3D instance;
    ASSERT_EQ(XACT3DInitialize(this->engine, &instance), Ok);
    // as the server builds it from an identity transform: front and top are the negated z and y rows
    Listener listener = {{0, 0, -1}, {0, -1, 0}, {0, 0, 0}, {0, 0, 0}};
    // One source channel and two outputs use only the first two entries: [0] for left, [1] for
    // right.
    float coefficients[36] = {};
    DspSettings dsp = {coefficients, 1, 2, 0, 0, 0};
    struct Case
    {
        Vector3 position;
        bool rightLouder;
        bool leftLouder;
    };
    // All three emitters are 5 units away, so only the direction differs. The last one is straight
    // ahead, along the listener's front vector, and must favour neither side.
    const Case cases[] = {{{5, 0, 0}, true, false}, {{-5, 0, 0}, false, true}, {{0, 0, -5}, false, false}};
    for (const Case& c : cases)
    {
        Emitter emitter = {{0, 0, 1}, {0, 1, 0}, c.position, {0, 0, 0}, 1, 0, 0, 0, 1.17549435e-38f, 1.0f};
        ASSERT_EQ(XACT3DCalculate(&instance, &listener, &emitter, &dsp), Ok);
        // The squares of the two gains add up to 1, so loudness holds while a sound moves across.
        // An even split means about 0.7071 per side, as 0.7071 * 0.7071 * 2 is 1.
        EXPECT_NEAR(coefficients[0] * coefficients[0] + coefficients[1] * coefficients[1], 1.0f, 1e-5f)
            << "equal power";
        EXPECT_FLOAT_EQ(dsp.emitterToListenerDistance, 5.0f);
        Cue* cue = this->Prepare("short");
        EXPECT_EQ(XACT3DApply(&dsp, cue), Ok);
        ASSERT_EQ(cue->Play(), Ok);
        std::vector<int16_t> mix = this->Pull(480);
        int left = Peak(mix, 0);
        int right = Peak(mix, 1);
        // The margin of 1000, against a full peak of 8192, keeps small rounding differences from
        // counting as a side.
        EXPECT_EQ(right > left + 1000, c.rightLouder) << c.position.x;
        EXPECT_EQ(left > right + 1000, c.leftLouder) << c.position.x;
        float distance = 0.0f;
        ASSERT_EQ(cue->GetVariable(cue->GetVariableIndex("Distance"), &distance), Ok);
        EXPECT_FLOAT_EQ(distance, 5.0f) << "the distance goes to the cue's variable";
        ASSERT_EQ(cue->Destroy(), Ok);
    }
}

TEST_F(EngineTest, DopplerVariableScalesTheRate)
{
    Cue* normal = this->Prepare("short");
    Cue* fast = this->Prepare("short");
    ASSERT_EQ(fast->SetVariable(fast->GetVariableIndex("DopplerPitchScalar"), 2.0f), Ok);
    ASSERT_EQ(normal->Play(), Ok);
    ASSERT_EQ(fast->Play(), Ok);
    // After 2,500 frames the fast cue is past its end at 2,400 and the normal one has 2,300 left.
    // The next 2,400 finish that one too, at 4,900 in total. Both reach StateStopped through
    // pulling alone, with no DoWork.
    this->Pull(2500);
    EXPECT_EQ(State(fast), StateStopped) << "4,800 frames at twice the rate end after 2,400";
    EXPECT_EQ(State(normal), StatePlaying);
    this->Pull(2400);
    EXPECT_EQ(State(normal), StateStopped);
}

TEST_F(EngineTest, StreamPumpedEvery100MsHasNoSilentGap)
{
    Cue* cue = this->Prepare("music");
    ASSERT_EQ(cue->Play(), Ok);
    uint32_t pulled = 0;
    // 96,000 frames are the whole wave, pulled in 20 blocks of 4,800. DoWork runs before each pull
    // because it supplies the stream's next data.
    while (pulled < 96000)
    {
        ASSERT_EQ(this->engine->DoWork(), Ok);
        std::vector<int16_t> mix = this->Pull(Block);
        for (size_t i = 0; i < mix.size(); i += 2)
        {
            // Checks each left sample instead of the peak, which would hide a short gap; ASSERT
            // stops at the first one and names its frame.
            ASSERT_EQ(mix[i], 8192) << "frame " << pulled + i / 2;
        }
        pulled += Block;
    }
    ASSERT_EQ(this->engine->DoWork(), Ok);
    EXPECT_EQ(State(cue), StateStopped);
    EXPECT_EQ(Peak(this->Pull(Block), 0), 0);
}

TEST_F(EngineTest, VariationsFollowTheSeed)
{
    // Seeds the engine, then prepares and destroys "either" 40 times, noting the variation picked
    // each time. The cues are never played, as the choice is already made when Prepare returns.
    auto choices = [this](uint32_t seed) {
        this->engine->SetRandomSeed(seed);
        std::vector<int> picked;
        for (int i = 0; i < 40; i++)
        {
            Cue* cue = this->Prepare("either");
            CueInstanceProperties properties;
            EXPECT_EQ(cue->GetProperties(&properties), Ok);
            picked.push_back(properties.variationIndex);
            EXPECT_EQ(cue->Destroy(), Ok);
        }
        return picked;
    };
    std::vector<int> first = choices(7);
    // The same seed must restart the same sequence, whatever was drawn before it.
    EXPECT_EQ(choices(7), first);
    EXPECT_NE(std::count(first.begin(), first.end(), 0), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), 1), 0);
    // With weights 3 and 1, about 30 of 40 picks are expected to be variation 0. Only the order of
    // the counts is checked, and the fixed seed keeps the result repeatable.
    EXPECT_GT(std::count(first.begin(), first.end(), 0), std::count(first.begin(), first.end(), 1))
        << "weight 3 against weight 1";
}

TEST_F(EngineTest, DestroyedBanksStopTheirInstances)
{
    Cue* cue = this->Prepare("tone");
    ASSERT_EQ(cue->Play(), Ok);
    uint32_t state = 0;
    ASSERT_EQ(this->soundBank->GetState(&state), Ok);
    EXPECT_TRUE(state & StateInUse);
    // Destroying the wave bank stops the cue at once, but the cue object stays valid and can still
    // be asked for its state.
    ASSERT_EQ(this->staticBank->Destroy(), Ok);
    EXPECT_EQ(State(cue), StateStopped);
    EXPECT_EQ(Peak(this->Pull(480), 0), 0);
    Cue* orphan = nullptr;
    // The sound bank still knows the cue; it is the wave behind it that can't be found any more.
    EXPECT_EQ(this->soundBank->Prepare(this->soundBank->GetCueIndex("tone"), 0, 0, &orphan), XACTENGINE_E_NOWAVEBANK);
    ASSERT_EQ(this->soundBank->GetState(&state), Ok);
    EXPECT_FALSE(state & StateInUse);
}

TEST_F(EngineTest, WaveInstancePlaysAtItsOwnVolume)
{
    Wave* wave = nullptr;
    // Prepared straight from the wave bank, so no cue, curve or category is involved: the peak is
    // 16384 * 0.5 = 8192.
    ASSERT_EQ(this->staticBank->Prepare(this->staticBank->GetWaveIndex("tone"), UnitsMs, 0, 0, &wave), Ok);
    ASSERT_EQ(wave->SetVolume(0.5f), Ok);
    ASSERT_EQ(wave->Play(), Ok);
    EXPECT_EQ(Peak(this->Pull(480), 0), 8192);
    WaveProperties properties;
    ASSERT_EQ(wave->GetProperties(&properties), Ok);
    // The shift drops the five low bits and the mask keeps the next 18, enough for rates up to
    // 262,143.
    EXPECT_EQ((properties.format >> 5) & 0x3FFFF, 48000u) << "the rate sits in bits 5 to 22";
    EXPECT_EQ(properties.durationInSamples, 48000u);
    ASSERT_EQ(wave->Stop(StopImmediate), Ok);
    EXPECT_EQ(Peak(this->Pull(480), 0), 0);
}

TEST_F(EngineTest, FireAndForgetCueIsFreedOnceItEnds)
{
    // With a null cue pointer the caller gets nothing to destroy, so the engine has to free the
    // instance itself.
    ASSERT_EQ(this->soundBank->Play(this->soundBank->GetCueIndex("short"), 0, 0, nullptr), Ok);
    EXPECT_EQ(Peak(this->Pull(480), 0), 8192);
    // Together with the 480 frames above this makes 5,280, past the wave's 4,800. The following
    // DoWork then frees the ended cue, and the bank is no longer in use.
    this->Pull(Block);
    ASSERT_EQ(this->engine->DoWork(), Ok);
    uint32_t state = 0;
    ASSERT_EQ(this->soundBank->GetState(&state), Ok);
    EXPECT_FALSE(state & StateInUse);
}

TEST_F(EngineTest, ScriptedFailureHitsOnlyTheNextCallOfItsKind)
{
    TestHooks::FailNextCall("DoWork", XACTENGINE_E_FAIL);
    // A call of another kind must neither fail nor use up the scripted failure, which the first
    // DoWork below then takes.
    EXPECT_EQ(this->engine->SetVolume(0, 1.0f), Ok);
    EXPECT_EQ(this->engine->DoWork(), XACTENGINE_E_FAIL);
    EXPECT_EQ(this->engine->DoWork(), Ok);
}

TEST(EngineCreationTest, ScriptedCreationFailureGivesNoEngine)
{
    TestHooks::Reset();
    TestHooks::SetEngineCreationFails(true);
    // Starts non-null, so the check below proves that a failed creation clears the pointer.
    Engine* engine = reinterpret_cast<Engine*>(1);
    EXPECT_EQ(XACT3CreateEngine(0, &engine), XACTENGINE_E_FAIL);
    EXPECT_EQ(engine, nullptr);
    // There is no fixture here to do it, and the scripted failure would otherwise reach the next
    // test that creates an engine.
    TestHooks::Reset();
}

TEST(RendererListTest, NullComesLastAndIsNeverTheDefault)
{
    TestHooks::Reset();
    Engine* engine = nullptr;
    ASSERT_EQ(XACT3CreateEngine(0, &engine), Ok);
    Index count = 0;
    ASSERT_EQ(engine->GetRendererCount(&count), Ok);
    // At least two entries, so index 0 and index count - 1 are different renderers.
    ASSERT_GE(count, 2) << "the dummy driver gives a default output";
    RendererDetails details;
    ASSERT_EQ(engine->GetRendererDetails(0, &details), Ok);
    EXPECT_STREQ(details.rendererId, "sdl:default");
    EXPECT_TRUE(details.defaultDevice);
    ASSERT_EQ(engine->GetRendererDetails(count - 1, &details), Ok);
    EXPECT_STREQ(details.rendererId, "null");
    EXPECT_FALSE(details.defaultDevice);
    // Valid indices end at count - 1.
    EXPECT_EQ(engine->GetRendererDetails(count, &details), XACTENGINE_E_INVALIDARG);
    engine->Release();
}

TEST(RendererListTest, ScriptedRendererThatFailsLeavesTheEngineOpenForAnother)
{
    TestHooks::Reset();
    // Each entry gives the id, whether it is the default, and the result of initializing with it.
    // The list replaces the usual one entirely, so the count is 2 and "null" is not added.
    TestHooks::SetRendererList({{"broken", true, XACTENGINE_E_OUTOFMEMORY}, {"spare", false, Ok}});
    Engine* engine = nullptr;
    ASSERT_EQ(XACT3CreateEngine(0, &engine), Ok);
    Index count = 0;
    ASSERT_EQ(engine->GetRendererCount(&count), Ok);
    EXPECT_EQ(count, 2);
    RuntimeParameters params = {250, nullptr, 0, 0, 0, "broken"};
    EXPECT_EQ(engine->Initialize(&params), XACTENGINE_E_OUTOFMEMORY);
    params.rendererId = "spare";
    // The failed attempt must not count as an initialization; only after this success does a
    // further call report XACTENGINE_E_ALREADYINITIALIZED.
    EXPECT_EQ(engine->Initialize(&params), Ok);
    EXPECT_EQ(engine->Initialize(&params), XACTENGINE_E_ALREADYINITIALIZED);
    // Room for 4 stereo frames, two samples each.
    int16_t out[8];
    EXPECT_EQ(engine->RenderPulled(out, 4), Ok) << "a scripted renderer is pulled like the null one";
    engine->Release();
    TestHooks::Reset();
}

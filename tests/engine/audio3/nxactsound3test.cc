//------------------------------------------------------------------------------
//  tests/engine/audio3/nxactsound3test.cc
//
//  Cue sounds on a scripted device: starting, streaming, release after the
//  end, volume and variables, the category, 3D panning and failures.
//------------------------------------------------------------------------------
#include "audio/cue.h"
#include "audio/soundbank.h"
#include "audio3/nxactsound3.h"
#include "audio3/nxactwavesound3.h"
#include "soundserverfixture.h"
#include "support/printcapture.h"

using namespace PlatformAudio;

namespace
{
// Opens the server with its banks for each test and keeps every sound made by MakeSound or
// MakeWave, so that TearDown can release them even when a test stops early at an ASSERT.
class CueSoundTest : public SoundServerTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because OpenWithBanks works on the server.
        SoundServerTest::SetUp();
        this->OpenWithBanks();
    }

    void TearDown() override
    {
        for (nSound3* s : this->sounds)
        {
            // Sounds are released while the server is still open, then the server is closed, and
            // the base cleans up last: the reverse of the set-up order.
            s->Release();
        }
        this->server->Close();
        SoundServerTest::TearDown();
    }

    /// a loaded cue sound of a name
    nXACTSound3* MakeSound(const char* cueName)
    {
        auto* s = static_cast<nXACTSound3*>(this->server->NewSound());
        s->SetFilename(cueName);
        // Load succeeds even for a cue name that no bank has; the tests with an unknown name see
        // the failure only at StartSound.
        EXPECT_TRUE(s->Load());
        // From here TearDown owns the release, so a test must not call Release on the sound
        // itself.
        this->sounds.push_back(s);
        return s;
    }

    /// run frames, pulling 10 ms of mix each, until a condition holds; false after a time-out
    template <class F> bool RunFramesUntil(F condition, std::vector<int16_t>* lastMix = nullptr)
    {
        // Interleaved stereo: 480 frames of two samples each, which is 10 ms at 48 kHz.
        std::vector<int16_t> mix(2 * 480);
        // The limit is real time, not mixed time, so a condition that never comes true fails the
        // test after five seconds instead of hanging it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline)
        {
            // The order within a pass matters: first the mix is pulled, then a frame runs, then
            // the condition is asked. The mix handed back was therefore rendered before the frame
            // that made the condition true.
            EXPECT_EQ(this->server->GetXACTEngine()->RenderPulled(mix.data(), 480), Ok);
            this->Frame();
            if (condition())
            {
                if (lastMix)
                {
                    *lastMix = mix;
                }
                return true;
            }
            // Rendering is pulled faster than real time, so the short sleep leaves room for work
            // that goes on outside this thread, such as streaming.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    /// a loaded ambient wave sound of a name
    nXACTWaveSound3* MakeWave(const char* waveName)
    {
        auto* s = static_cast<nXACTWaveSound3*>(this->server->NewWaveSound());
        s->SetFilename(waveName);
        s->SetAmbient(true);
        EXPECT_TRUE(s->Load());
        this->sounds.push_back(s);
        return s;
    }

    /// one audio frame
    void Frame()
    {
        // The time is 0.0 in each frame; what moves playback forward is the mix pulled in
        // RunFramesUntil.
        this->server->BeginScene(0.0);
        this->server->EndScene();
    }

    /// instances alive of a cue
    int Instances(const char* cueName) const
    {
        // Asks the sound bank instead of the sound, so an instance that the sound has let go of
        // but not destroyed would still be counted.
        Index index = this->soundBank->GetCueIndex(cueName);
        CueProperties props{};
        EXPECT_EQ(this->soundBank->GetXACTSoundBank()->GetCueProperties(index, &props), Ok);
        return props.currentInstances;
    }

    std::vector<nSound3*> sounds;
};

TEST_F(CueSoundTest, StreamingCuePlaysFromUpdateOnceItIsPrepared)
{
    nXACTSound3* s = this->MakeSound("music_stream");
    // Starting a streaming cue only creates it. It begins to play in a later frame, once prepared,
    // so the test needs the frame loop before it may expect IsPlaying.
    this->server->StartSound(s);
    EXPECT_TRUE(s->GetStreaming());
    EXPECT_NE(s->GetCue(), nullptr);
    EXPECT_FALSE(s->IsPlaying()) << "a streaming cue does not play from Start";
    EXPECT_TRUE(this->RunFramesUntil([s] { return s->IsPlaying(); }));
    EXPECT_EQ(s->GetCategory(), nAudioServer3::Music) << "the category is the cue's once it plays";
}

TEST_F(CueSoundTest, StartOnAPlayingCueReplacesTheInstance)
{
    nXACTSound3* s = this->MakeSound("short");
    this->server->StartSound(s);
    ASSERT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->GetState(), nResource::Valid);
    // Started again with no frame between, so the old instance has to go within StartSound itself
    // and not in a later update.
    this->server->StartSound(s);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(this->Instances("short"), 1) << "the first instance was destroyed";
}

TEST_F(CueSoundTest, EndedCueIsReleasedByTheNextUpdate)
{
    nXACTSound3* s = this->MakeSound("short");
    this->server->StartSound(s);
    ASSERT_TRUE(s->IsPlaying());
    // The cue holds 4800 frames and each pass pulls 480, so it runs out after about ten passes;
    // the frame after that unloads the sound.
    EXPECT_TRUE(this->RunFramesUntil([s] { return nResource::Unloaded == s->GetState(); }));
    EXPECT_EQ(s->GetCue(), nullptr);
    EXPECT_EQ(this->Instances("short"), 0);
}

TEST_F(CueSoundTest, UnknownCueAndFailedPrepareLeaveADeadSound)
{
    nXACTSound3* unknown = this->MakeSound("nothing");
    this->server->StartSound(unknown);
    EXPECT_EQ(unknown->GetState(), nResource::Unloaded);
    EXPECT_EQ(unknown->GetCue(), nullptr);

    nXACTSound3* failing = this->MakeSound("short");
    // Armed after MakeSound and just before StartSound, so that the Prepare which fails is the one
    // for this sound.
    TestHooks::FailNextCall("Prepare", XACTENGINE_E_INVALIDUSAGE);
    PrintCapture capture;
    this->server->StartSound(failing);
    EXPECT_TRUE(capture.Contains("WARNING nXACTSound3::AquireCue"));
    EXPECT_EQ(failing->GetState(), nResource::Unloaded) << "a failed prepare is not kept alive";
    EXPECT_EQ(failing->GetCue(), nullptr);
    // Drops the warning from the first failure; anything captured from here on can only come from
    // the frame below.
    capture.Clear();
    this->Frame();
    EXPECT_FALSE(capture.Contains("AquireCue")) << "no retry at the next update";
}

TEST_F(CueSoundTest, InstanceLimitGivesNoCue)
{
    nXACTSound3* s = this->MakeSound("short");
    // Reaching the instance limit leaves the sound in the same state as a failed prepare: unloaded
    // and without a cue.
    TestHooks::FailNextCall("Prepare", XACTENGINE_E_INSTANCELIMITFAILTOPLAY);
    this->server->StartSound(s);
    EXPECT_EQ(s->GetState(), nResource::Unloaded);
    EXPECT_EQ(s->GetCue(), nullptr);
}

TEST_F(CueSoundTest, OutOfMemoryIsFatal)
{
    nXACTSound3* s = this->MakeSound("short");
    // The failure is armed inside the death statement, so it exists only in the child process and
    // cannot hit a later Prepare in this one.
    EXPECT_DEATH(
        {
            TestHooks::FailNextCall("Prepare", XACTENGINE_E_OUTOFMEMORY);
            this->server->StartSound(s);
        },
        "XACTENGINE_E_OUTOFMEMORY: Failed to load cue short");
}

TEST_F(CueSoundTest, VolumeAndVariablesReachTheCue)
{
    nXACTSound3* s = this->MakeSound("short");
    // Set before there is a cue and under a name the cue does not know. Starting must cope with
    // that, and the value stays readable from the sound.
    s->SetAudioVariable("Unknown", 3.0f);
    this->server->StartSound(s);
    s->SetVolume(0.5f);
    // SetVolume only stores the value; the frame hands it to the cue, scaled from 0..1 to 0..100,
    // so 0.5 arrives as 50.
    this->Frame();
    Cue* cue = s->GetCue();
    ASSERT_NE(cue, nullptr);
    float value = 0.0f;
    EXPECT_EQ(cue->GetVariable(cue->GetVariableIndex("CueInstanceVolume"), &value), Ok);
    EXPECT_FLOAT_EQ(value, 50.0f);
    PrintCapture capture;
    EXPECT_FLOAT_EQ(s->GetAudioVariable("Unknown"), 3.0f) << "the stored value, not the cue's";
    EXPECT_TRUE(capture.Contains("hast no Variable named 'Unknown'"));
}

TEST_F(CueSoundTest, BadVolumeAndUnsetVariableDie)
{
    nXACTSound3* s = this->MakeSound("short");
    this->server->StartSound(s);
    // Out of range but accepted here. The range is checked when the frame passes the volume on, so
    // that is where the death is expected.
    s->SetVolume(1.5f);
    EXPECT_DEATH(this->Frame(), "this->volume >= 0.f && this->volume <= 1.f");
    s->SetVolume(1.0f);
    EXPECT_DEATH(s->GetAudioVariable("never"), "this->HasAudioVariable\\(varName\\)");
}

TEST_F(CueSoundTest, LoopCountAndDurationComeFromTheActiveVariation)
{
    nXACTSound3* loop = this->MakeSound("loop");
    EXPECT_EQ(loop->GetLoopCount(), -1) << "no cue yet";
    this->server->StartSound(loop);
    EXPECT_EQ(loop->GetLoopCount(), 255);
    nXACTSound3* s = this->MakeSound("short");
    // This sound was loaded but never started: 4800 / 48000 is 0.1 s, given as 100 milliseconds.
    EXPECT_FLOAT_EQ(s->GetDuration(), 100.0f) << "4800 frames at 48 kHz";
}

TEST_F(CueSoundTest, EmitterToTheRightIsLouderOnTheRight)
{
    nXACTSound3* s = this->MakeSound("short");
    matrix44 m;
    m.SetPosition(vector3(5.0f, 0.0f, 0.0f));
    s->SetTransform(m);
    this->server->StartSound(s);
    std::vector<int16_t> mix;
    // The condition holds at once, so there is exactly one pull, and it comes before the first
    // frame. The panning must therefore already be applied by StartSound.
    ASSERT_TRUE(this->RunFramesUntil([] { return true; }, &mix));
    // Samples 0 and 1 are left and right of the first stereo frame. The margin of 100 keeps a
    // rounding difference from passing as panning.
    EXPECT_GT(std::abs(mix[1]), std::abs(mix[0]) + 100);
}
TEST_F(CueSoundTest, UnknownWaveIsNeverUsable)
{
    // As with cues, loading accepts the unknown name; the wave is found missing when it is
    // started.
    nXACTWaveSound3* s = this->MakeWave("nothing");
    this->server->StartSound(s);
    EXPECT_FALSE(s->IsUsable());
    EXPECT_EQ(s->GetWave(), nullptr);
    EXPECT_EQ(s->GetState(), nResource::Unloaded);
    EXPECT_FLOAT_EQ(s->GetDuration(), -1.0f);
    // The first failure is remembered, so another start leaves the sound without a wave.
    this->server->StartSound(s);
    EXPECT_EQ(s->GetWave(), nullptr) << "no second attempt";
}

TEST_F(CueSoundTest, WaveDurationComesFromItsFormatInMilliseconds)
{
    nXACTWaveSound3* s = this->MakeWave("short");
    EXPECT_FLOAT_EQ(s->GetDuration(), 100.0f) << "4800 samples at 48 kHz";
    EXPECT_EQ(s->GetLoopCount(), 0);
}

TEST_F(CueSoundTest, WavePlaysAtItsCategoryVolume)
{
    std::vector<int16_t> full;
    std::vector<int16_t> half;
    nXACTWaveSound3* first = this->MakeWave("short");
    this->server->StartSound(first);
    ASSERT_TRUE(this->RunFramesUntil([first] { return first->IsPlaying(); }, &full));
    // Silences the first wave, which would otherwise be mixed into the second recording and spoil
    // the comparison.
    first->Stop();
    // Set before the second wave starts, because its first mix is pulled before any further frame
    // could push a volume.
    this->server->SetCategoryVolume(nAudioServer3::Effect, 0.5f);
    nXACTWaveSound3* second = this->MakeWave("short");
    this->server->StartSound(second);
    ASSERT_TRUE(this->RunFramesUntil([second] { return second->IsPlaying(); }, &half));
    // Against a silent first sample the halved value would match trivially, so silence has to fail
    // here.
    ASSERT_NE(full[0], 0);
    // Both recordings begin at the same place in the wave, so sample 0 can be compared directly.
    // The tolerance covers rounding: a full value of 1001 halves to 500, and 498 to 502 pass.
    EXPECT_NEAR(half[0], full[0] / 2, 2);
}
} // namespace

//------------------------------------------------------------------------------
//  tests/engine/audio3/nxactsoundserver3test.cc
//
//  The sound server on scripted renderers: silent and disabled opening,
//  the renderer choice, volume pushes, banks and cues, fatal checks, and
//  the asynchronous cue player.
//------------------------------------------------------------------------------
#include "soundserverfixture.h"
#include "support/printcapture.h"

using namespace PlatformAudio;

TEST_F(SoundServerTest, WithoutGlobalSettingsOpensSilent)
{
    PrintCapture capture;
    EXPECT_FALSE(this->server->LoadGlobalSettings("temp:global.xgs"));
    EXPECT_TRUE(capture.Contains("nXACTSoundServer: could not open file 'temp:global.xgs'"));
    // Missing settings do not make Open fail. The server opens in a silent mode, which is
    // different from sound being disabled.
    ASSERT_TRUE(this->server->Open());
    EXPECT_TRUE(this->server->no3DSupport);
    EXPECT_FALSE(this->server->IsSoundDisabled());
    // Returns true although no scene is entered, so a caller's frame loop runs on unchanged.
    EXPECT_TRUE(this->server->BeginScene(1.0));
    EXPECT_FALSE(this->server->InBeginScene()) << "the silent server never enters the frame";
    // A null sound goes through because the silent server does not use it; the base server dies on
    // the same call once it is open.
    this->server->StartSound(nullptr);
    this->server->EndScene();
    this->server->Close();
}

// One row of the renderer table: the scripted devices, the override asked for, and what Open must
// return and print.
struct RendererCase
{
    const char* what;
    // Each entry gives a name, whether it is the default device, and the result of initialising
    // the engine on it.
    std::vector<TestHooks::ScriptedRenderer> renderers;
    // An index into renderers; the rows that ask for no override use -1.
    int overrideIndex;
    bool opens;
    // Looked for as a part of the captured output, so other lines may be printed around it.
    const char* printed;
};

class SoundServerRendererTest : public SoundServerTest, public testing::WithParamInterface<RendererCase> {};

TEST_P(SoundServerRendererTest, PicksTheRenderer)
{
    const RendererCase& c = GetParam();
    // The device list and the override are read while opening, so both have to be in place before
    // Open.
    TestHooks::SetRendererList(c.renderers);
    this->server->SetRendererOverride(c.overrideIndex);
    PrintCapture capture;
    EXPECT_EQ(this->server->Open(), c.opens) << c.what;
    EXPECT_TRUE(capture.Contains(c.printed)) << c.what << ": " << capture.Text();
    // Sound is disabled exactly when Open returns false.
    EXPECT_EQ(this->server->IsSoundDisabled(), !c.opens);
    // The server counts as open even after a failed Open, so Close is still due in both cases.
    EXPECT_TRUE(this->server->IsOpen());
    this->server->Close();
}

// The rows walk down the order of choice: override, default device, then any that works. With two
// devices an override of 2 is past the last index 1, so the default at index 1 opens. With
// override 1 failing, the default at 0 opens; with the default at 0 failing, the retry finds index
// 1. If none is left, sound is disabled.
INSTANTIATE_TEST_SUITE_P(Cases, SoundServerRendererTest, testing::Values(
    RendererCase{"override beyond the count",
                 {{"a", false, Ok}, {"b", true, Ok}}, 2, true,
                 "opened audio renderer at index 1.\n"},
    RendererCase{"working override",
                 {{"a", true, Ok}, {"b", false, Ok}}, 1, true,
                 "opened audio renderer at override index 1.\n"},
    RendererCase{"failing override falls back to the default",
                 {{"a", true, Ok}, {"b", false, XACTENGINE_E_FAIL}}, 1, true,
                 "opened audio renderer at index 0.\n"},
    RendererCase{"failing default falls back to any",
                 {{"a", true, XACTENGINE_E_FAIL}, {"b", false, Ok}}, -1, true,
                 "opened audio renderer at index 1 (retry).\n"},
    RendererCase{"nothing initialises",
                 {{"a", true, XACTENGINE_E_FAIL}}, -1, false,
                 "No valid audio device found, sound disabled!\n"},
    RendererCase{"an empty list",
                 {}, -1, false,
                 "IXACT3Engine::GetRendererCount() returned 0 (no audio rendering device)!\n"}));

TEST_F(SoundServerTest, EngineCreationFailureDisablesSound)
{
    // Set before Open, which is where the engine is created.
    TestHooks::SetEngineCreationFails(true);
    PrintCapture capture;
    EXPECT_FALSE(this->server->Open());
    EXPECT_TRUE(capture.Contains("XACT Error after XACTCreateEngine: "));
    EXPECT_TRUE(capture.Contains("nXACTSoundServer::Open(): XACTCreateEngine() failed!\n"));
    EXPECT_TRUE(this->server->IsSoundDisabled());
    EXPECT_EQ(this->server->GetXACTEngine(), nullptr);
    // With no engine at all the frame call still reports success, as it does on the silent server.
    EXPECT_TRUE(this->server->BeginScene(0.0));
    this->server->Close();
}

TEST_F(SoundServerTest, FirstEndScenePushesEveryVolumeAndEffectAlsoSetsDefault)
{
    // The settings are loaded before Open, since the categories and their starting volumes come
    // from them.
    ASSERT_TRUE(this->server->LoadGlobalSettings(this->WriteTemp("global.xgs", AudioBanks::Settings)));
    ASSERT_TRUE(this->server->Open());
    // Seven entries for five categories: 0 to 4 are the server's own categories, while 5 and 6 are
    // extra entries that follow Effect and Music.
    for (int entry = 0; entry < 7; entry++)
    {
        EXPECT_FLOAT_EQ(this->EngineVolume(entry), 0.3f) << "the project's volume before the first frame";
    }
    ASSERT_TRUE(this->server->BeginScene(0.0));
    // All categories start flagged as changed, so the first EndScene replaces the project's 0.3
    // everywhere with the server's 1.0.
    this->server->EndScene();
    for (int entry = 0; entry < 7; entry++)
    {
        EXPECT_FLOAT_EQ(this->EngineVolume(entry), 1.0f) << "entry " << entry;
    }

    this->server->SetCategoryVolume(nAudioServer3::Music, 0.5f);
    this->server->SetCategoryVolume(nAudioServer3::Effect, 0.25f);
    // Muted before any frame has pushed the two new volumes. The engine therefore goes straight to
    // 0, yet Unmute must bring back 0.25 and 0.5, which the engine has never been given.
    this->server->Mute();
    ASSERT_TRUE(this->server->BeginScene(0.1));
    this->server->EndScene();
    for (int entry = 0; entry < 7; entry++)
    {
        EXPECT_FLOAT_EQ(this->EngineVolume(entry), 0.0f) << "muted, entry " << entry;
    }
    this->server->Unmute();
    ASSERT_TRUE(this->server->BeginScene(0.2));
    this->server->EndScene();
    // Entries 0 to 4 are Effect, Music, Speech, Ambient and UI. Entry 5 repeats the 0.25 of Effect
    // and entry 6 the 0.5 of Music.
    const float expected[] = {0.25f, 0.5f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    for (int entry = 0; entry < 7; entry++)
    {
        EXPECT_FLOAT_EQ(this->EngineVolume(entry), expected[entry]) << "unmuted, entry " << entry;
    }
    this->server->Close();
}

TEST_F(SoundServerTest, ProjectWithoutEffectControlsEffectsThroughDefault)
{
    ASSERT_TRUE(this->server->LoadGlobalSettings(this->WriteTemp(
        "global.xgs", "<GlobalSettings><Category name=\"Default\"/><Category name=\"Music\"/>"
                      "<Variable name=\"SpeedOfSound\" scope=\"global\" min=\"0\" max=\"1000\"/></GlobalSettings>")));
    ASSERT_TRUE(this->server->Open());
    EXPECT_EQ(this->server->GetXACTCategoryIndex(nAudioServer3::Effect), this->server->GetXACTCategoryIndex(5));
    EXPECT_EQ(this->server->GetXACTCategoryIndex(nAudioServer3::Speech), IndexNone);
    EXPECT_EQ(this->server->GetXACTCategoryIndex(6), this->server->GetXACTCategoryIndex(nAudioServer3::Music));
    // The way back from an engine index has to give Music, although entry 6 maps to the same
    // index.
    EXPECT_EQ(this->server->CategoryFromXACTCategory(this->server->GetXACTCategoryIndex(nAudioServer3::Music)),
              nAudioServer3::Music);
    this->server->SetCategoryVolume(nAudioServer3::Effect, 0.5f);
    ASSERT_TRUE(this->server->BeginScene(0.0));
    this->server->EndScene();
    // The Effect volume arrives in Default, so effects stay controllable in a project that does
    // not name them.
    EXPECT_FLOAT_EQ(this->EngineVolume(5), 0.5f);

    // Capturing starts only now because the check below compares the whole text with nothing;
    // earlier output would break it.
    PrintCapture capture;
    this->server->StopSoundsOfCategory(nAudioServer3::Music, true);
    this->server->PauseSoundsOfCategory(nAudioServer3::Music, true);
    EXPECT_EQ(capture.Text(), "") << "categories the project has stop and pause quietly";
    // Speech has no engine category here. The call prints the error and returns, so a missing
    // category is not fatal, unlike the failed engine calls that the fatal checks cover.
    this->server->StopSoundsOfCategory(nAudioServer3::Speech, false);
    this->server->PauseSoundsOfCategory(nAudioServer3::Speech, true);
    EXPECT_TRUE(capture.Contains("nXACTSoundServer3::StopSoundsOfCategory 'XACTENGINE_E_INVALIDCATEGORY: "));
    EXPECT_TRUE(capture.Contains("nXACTSoundServer3::PauseSoundsOfCategory 'XACTENGINE_E_INVALIDCATEGORY: "));
    this->server->Close();
}

TEST_F(SoundServerTest, BanksLoadOncePerPathAndCuesAreFoundThroughThem)
{
    this->OpenWithBanks();
    // Asking for a loaded path again gives back the same bank object, so callers may hold pointers
    // to it and compare them.
    EXPECT_EQ(this->server->LoadSoundBank("temp:tones.xsb"), this->soundBank);
    EXPECT_EQ(this->server->LoadWaveBank("temp:tones_static.xwb", false),
              this->server->LoadWaveBank("temp:tones_static.xwb", false));
    EXPECT_EQ(this->server->GetCueEntries().Size(), 4) << "a second load registers nothing";
    nXACTSoundBank* found = nullptr;
    Index index = IndexNone;
    ASSERT_TRUE(this->server->FindCue("music", found, index));
    EXPECT_EQ(found, this->soundBank);
    EXPECT_EQ(index, 1);
    // Only the names are asked for here; no sound is created or started.
    EXPECT_TRUE(this->server->HasSound(true, "short"));
    EXPECT_TRUE(this->server->HasSound(false, "music"));
    EXPECT_FALSE(this->server->HasSound(false, "tone"));

    EXPECT_TRUE(this->server->UnloadSoundBank("temp:tones.xsb"));
    PrintCapture capture;
    // Both out parameters still hold the result of the earlier search. A failed search must reset
    // them, or the caller would keep a pointer to a bank that has been unloaded.
    EXPECT_FALSE(this->server->FindCue("music", found, index));
    EXPECT_TRUE(capture.Contains("XACT: Warning: cue 'music' not found in any loaded sound bank\n"));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(index, IndexNone);
    this->server->Close();
}

TEST_F(SoundServerTest, EmptySoundBankLoads)
{
    ASSERT_TRUE(this->server->Open());
    // A bank without cues is valid: it gives a bank object and adds nothing to the cue entries.
    EXPECT_NE(this->server->LoadSoundBank(this->WriteTemp("empty.xsb", "<SoundBank/>")), nullptr);
    EXPECT_EQ(this->server->GetCueEntries().Size(), 0);
    this->server->Close();
}

TEST_F(SoundServerTest, MissingWaveBankIsNotAdded)
{
    ASSERT_TRUE(this->server->Open());
    PrintCapture capture;
    // The second argument picks streaming or in-memory loading. The two ways print different
    // messages for a file that cannot be opened, but both return null.
    EXPECT_EQ(this->server->LoadWaveBank("temp:none_streaming.xwb", true), nullptr);
    EXPECT_TRUE(capture.Contains("I/O Error: could not open file 'temp:none_streaming.xwb'"));
    EXPECT_EQ(this->server->LoadWaveBank("temp:none_static.xwb", false), nullptr);
    EXPECT_TRUE(capture.Contains("nXACTWaveBank: could not open file 'temp:none_static.xwb'"));
    // Here the file exists but its content is not a valid bank. The in-memory bank reports that
    // and returns null, while the streaming bank below ends the program.
    EXPECT_EQ(this->server->LoadWaveBank(this->WriteTemp("bad_static.xwb", "TWVB"), false), nullptr);
    EXPECT_TRUE(capture.Contains("XACTEngine::CreateInMemoryWaveBank failed for file 'temp:bad_static.xwb'!"));
    EXPECT_DEATH(this->server->LoadWaveBank(this->WriteTemp("bad_streaming.xwb", "TWVB"), true),
                 "XACTEngine::CreateStreamingWaveBank failed for file 'temp:bad_streaming.xwb'!");
    this->server->Close();
}

TEST_F(SoundServerTest, FailingChecksAndUnloadableSoundBanksAreFatal)
{
    this->OpenWithBanks();
    TestHooks::FailNextCall("DoWork", XACTENGINE_E_INVALIDUSAGE);
    EXPECT_DEATH(this->server->BeginScene(0.0),
                 "XACT Error after IXACTEngine::DoWork: XACTENGINE_E_INVALIDUSAGE: The method or function called");
    // The armed DoWork failure was used up in the child process only. It is still armed in this
    // one, so it has to be cleared before the next checks.
    TestHooks::Reset();
    EXPECT_DEATH(this->server->LoadSoundBank("temp:none.xsb"), "XACT: failed to load sound bank 'temp:none.xsb'");
    EXPECT_DEATH(this->server->LoadSoundBank(this->WriteTemp("broken.xsb", "<SoundBank><Cue/></SoundBank>")),
                 "Failed to load XACT sound bank 'temp:broken.xsb'!");
    // SetVolume is reached from EndScene, which pushes the flagged volumes, so the statement needs
    // a whole frame. The code is one the error text does not know, which leads to the generic
    // message.
    TestHooks::FailNextCall("SetVolume", (Result)0x80001234);
    // The extra parentheses make the two calls one macro argument; without them the comma would
    // split it.
    EXPECT_DEATH((this->server->BeginScene(0.0), this->server->EndScene()),
                 "XACT Error after IXACTEngine::SetVolume: unknown error code - maybe not an XACT error\\?");
    this->server->Close();
}

TEST_F(SoundServerTest, PlayerPlaysThePreparedCuePumpsAndReleaseStopsIt)
{
    this->OpenWithBanks();
    // One frame is run first so that the volumes are pushed: once the player runs, BeginScene is
    // not allowed, as the death check below shows.
    ASSERT_TRUE(this->server->BeginScene(0.0));
    this->server->EndScene();
    PrintCapture capture;
    // An unknown name only prints a warning and leaves the player idle, so the next PlayCueAsync
    // can start normally.
    this->server->PlayCueAsync("nothing");
    EXPECT_FALSE(this->server->IsCueAsyncPlaying());
    EXPECT_TRUE(capture.Contains("XACT: Warning: cue 'nothing' not found in any loaded sound bank\n"));

    this->server->PlayCueAsync("music");
    ASSERT_TRUE(this->server->IsCueAsyncPlaying());
    ASSERT_TRUE(this->WaitForSample(8192)) << "the player pumps the stream until it is prepared and plays it";
    EXPECT_DEATH(this->server->BeginScene(0.0), "!this->asyncPlayer->IsRunning\\(\\)");
    Engine* engine = this->server->GetXACTEngine();
    std::vector<int16_t> mix(2 * 480);
    // Fifty pulls of 10 ms give half a second of mix in which this thread and the player use the
    // engine at the same time.
    for (int i = 0; i < 50; i++)
    {
        // the main thread starts sounds while the player pumps
        EXPECT_TRUE(this->soundBank->Play(0, 0));
        ASSERT_EQ(engine->RenderPulled(mix.data(), 480), Ok);
    }

    // The player is off as soon as this returns, but the cue is still in its release and keeps the
    // bank in use.
    this->server->StopCueAsync();
    EXPECT_FALSE(this->server->IsCueAsyncPlaying());
    EXPECT_TRUE(this->soundBank->IsInUse()) << "a release stop ends at the next DoWork";
    // 9600 frames are 200 ms at 48 kHz, pulled to let the release run out. The frame after it does
    // the engine's work, and only then is the bank free.
    std::vector<int16_t> rest(2 * 9600);
    ASSERT_EQ(engine->RenderPulled(rest.data(), 9600), Ok);
    ASSERT_TRUE(this->server->BeginScene(1.0));
    this->server->EndScene();
    EXPECT_FALSE(this->soundBank->IsInUse());
    this->server->Close();
}

TEST_F(SoundServerTest, CloseStopsARunningPlayerBeforeTheEngineGoes)
{
    this->OpenWithBanks();
    this->server->PlayCueAsync("music");
    ASSERT_TRUE(this->server->IsCueAsyncPlaying());
    // Close is called with the cue still playing and without StopCueAsync, so it has to end the
    // player itself; otherwise the player would go on pumping an engine that no longer exists.
    this->server->Close();
    EXPECT_FALSE(this->server->IsCueAsyncPlaying());
    EXPECT_EQ(this->server->GetXACTEngine(), nullptr);
}

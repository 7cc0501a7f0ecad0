//------------------------------------------------------------------------------
//  tests/framework/audio/audioservertest.cc
//
//  The framework audio server on a scripted device: opening, fire-and-forget
//  effects heard in the mix and swept when they end, looping cues refused,
//  the flush above 200 effects, audio variables and closing.
//------------------------------------------------------------------------------
#include "audio/testhooks.h"
#include "audiofixture.h"
#include "kernel/nfileserver2.h"
#include "locale/localeserver.h"
#include "resource/nresourceserver.h"
#include "support/materialsfile.h"
#include "support/printcapture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
/// the number of sound instances alive in the resource pool
int
LiveSounds()
{
    // The pool keeps its instances in a linked list, so they are counted by walking from the head;
    // an empty pool has a null head and gives 0.
    int n = 0;
    for (nRoot* obj = nResourceServer::Instance()->GetResourcePool(nResource::SoundInstance)->GetHead(); obj;
         obj = obj->GetSucc())
    {
        n++;
    }
    return n;
}
} // namespace

TEST_F(AudioTest, OpenPointsTheAudioAssignIntoTheExportFolderAndSkipsMissingFiles)
{
    nFileServer2* fileServer = nFileServer2::Instance();
    // The server is closed before "export" is changed, because the "audio" assign is derived from
    // "export" while Open runs. With "/game/export/" the new value must be "/game/export/audio/".
    this->server->Close();
    fileServer->SetAssign("export", "/game/export/");
    ASSERT_TRUE(this->server->Open());
    EXPECT_STREQ(fileServer->GetAssign("audio").Get(), "/game/export/audio/");
    EXPECT_NE(this->server->GetListener(), nullptr);

    // a missing sound bank would be fatal in the engine server: the framework server never asks for it
    EXPECT_FALSE(this->server->LoadGlobalSettings("audiobanks:none.xgs"));
    // These two loads return nothing that could be checked. The test shows that they come back at
    // all instead of ending the process over a missing bank.
    this->server->LoadWaveBank("audiobanks:none_static.xwb", false);
    this->server->LoadSoundBank("audiobanks:none.xsb");
    EXPECT_FALSE(this->server->HasSound(true, "short")) << "closing unloaded the banks";
}

TEST(AudioServerOpenTest, AFailingEngineIsFatalWithTheLocalisedText)
{
    // The block runs in a child process, and the pattern is matched against what that child writes
    // to stderr. Its kernel, its locale table and the failing engine hook therefore never reach
    // the other tests. The table file is removed as soon as it has been loaded, since the process
    // ends inside Open and nothing after that call would run.
    EXPECT_DEATH(
        {
            nKernelServer kernel;
            kernel.New("nresourceserver", "/sys/servers/resource");
            kernel.New("nxactsoundserver3", "/sys/servers/audio");
            const std::filesystem::path table =
                std::filesystem::temp_directory_path() / ("audioopen" + std::to_string(getpid()) + ".xml");
            MaterialsFile::Write(table, { { "Texts", { { "ID", "German" }, { "AudioServerOpenError", "Kein Ton moeglich" } } } });
            Ptr<Locale::LocaleServer> locale = Locale::LocaleServer::Create();
            locale->Open();
            locale->AddLocaleTable(table.string().c_str(), "German");
            std::filesystem::remove(table);
            PlatformAudio::TestHooks::SetEngineCreationFails(true);
            Ptr<Audio::AudioServer> server = Audio::AudioServer::Create();
            server->Open();
        },
        "Kein Ton moeglich");
}

TEST_F(AudioTest, EffectsAreHeardAndPlacedByTheListener)
{
    this->server->PlaySoundEffect2D("short", 1.0f);
    // The size is asserted rather than expected, because the next line reads element 0 of the
    // list.
    ASSERT_EQ(this->server->GetSoundEffects().Size(), 1);
    EXPECT_TRUE(this->server->GetSoundEffects()[0]->GetAmbient());
    // Samples are interleaved, left before right, so mix[0] and mix[1] are the two channels of the
    // same first sample frame.
    std::vector<int16_t> mix = this->Pull();
    EXPECT_NE(mix[0], 0);
    EXPECT_EQ(mix[0], mix[1]) << "a 2D effect is centred";
    // The first effect has to be gone before the second one starts, otherwise its centred samples
    // would still be in the mix that is checked for panning.
    ASSERT_TRUE(this->RunFramesUntil([this] { return this->server->GetSoundEffects().IsEmpty(); }));

    this->server->PlaySoundEffect("short", vector3(5.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f), 1.0f);
    this->audio.Frame();
    EXPECT_TRUE(this->audio.engine->GetListenerPosition().IsEqual(vector3(0.0f, 0.0f, 0.0f), 0.0f)) << "the default listener";
    mix = this->Pull();
    // The margin of 100 sample steps keeps a tiny difference from passing as panning: with 50 on
    // the left, the right must be above 150.
    EXPECT_GT(std::abs(mix[1]), std::abs(mix[0]) + 100) << "an effect at +x is louder on the right";
}

TEST_F(AudioTest, EndedEffectIsSweptAndDestroyed)
{
    this->server->PlaySoundEffect2D("short", 1.0f);
    ASSERT_TRUE(this->server->HasSoundEffect("short"));
    EXPECT_TRUE(this->server->GetSoundEffects()[0]->IsPlaying());
    // The pool is counted as well as the server's list, because an effect that left the list while
    // something still held a reference would stay in the pool.
    EXPECT_EQ(LiveSounds(), 1);
    // How many frames the cue needs to end is not fixed, so frames run until the list is empty.
    EXPECT_TRUE(this->RunFramesUntil([this] { return this->server->GetSoundEffects().IsEmpty(); }));
    EXPECT_FALSE(this->server->HasSoundEffect("short"));
    EXPECT_EQ(LiveSounds(), 0);
}

TEST_F(AudioTest, EffectsWithoutACueAreSweptAtTheNextEndScene)
{
    this->server->PlaySoundEffect("nothing", vector3(), vector3(), 1.0f);
    // a prepare that fails for another reason than memory leaves a dead sound too, not one retried every frame
    PlatformAudio::TestHooks::FailNextCall("Prepare", PlatformAudio::XACTENGINE_E_INVALIDUSAGE);
    // The failure is armed directly before this call, so that the Prepare of "short" is the one
    // that meets it. "short" is a cue that exists, which sets this case apart from the unknown
    // name "nothing".
    this->server->PlaySoundEffect2D("short", 1.0f);
    // Both effects are in the list although neither has a playable sound. HasSoundEffect still
    // answers false for their names, so the list size and the name lookup can disagree until the
    // next sweep.
    ASSERT_EQ(this->server->GetSoundEffects().Size(), 2);
    EXPECT_FALSE(this->server->HasSoundEffect("nothing"));
    EXPECT_FALSE(this->server->HasSoundEffect("short"));
    // A single frame is enough here: no cue has to play to its end first.
    this->audio.Frame();
    EXPECT_TRUE(this->server->GetSoundEffects().IsEmpty());
    EXPECT_EQ(LiveSounds(), 0);
}

TEST_F(AudioTest, LoopingCueIsStoppedAndNamedAtTheNextEndScene)
{
    this->server->PlaySoundEffect("loop", vector3(1.0f, 0.0f, 0.0f), vector3(), 1.0f);
    ASSERT_EQ(this->server->GetSoundEffects().Size(), 1);
    // The name is copied into a string before the frame runs, because the sweep destroys the sound
    // and a kept pointer to its name would dangle.
    const std::string name = this->server->GetSoundEffects()[0]->GetName();
    // Searching with rfind from position 0 is a test for a prefix: a name that starts with
    // "unique" gives 0, one that holds it further on gives npos.
    EXPECT_EQ(name.rfind("unique", 0), 0u);
    // The capture starts only now, so the text searched below comes from the one frame that sweeps
    // the loop.
    PrintCapture capture;
    this->audio.Frame();
    EXPECT_TRUE(capture.Contains("WARNING: Audio::AudioServer::EndScene() cannot play loop sound as fire and forget (" +
                                 name + ")\n"));
    EXPECT_TRUE(this->server->GetSoundEffects().IsEmpty());
    EXPECT_EQ(LiveSounds(), 0);
}

TEST_F(AudioTest, EffectsStopByNameOrAllAndPauseByCategory)
{
    this->server->PlaySoundEffect2D("loop", 1.0f);
    this->server->PlaySoundEffect2D("short", 1.0f);
    // These are plain pointers into sounds that the server owns. They stay usable because no frame
    // runs before their last use below; a sweep in between could destroy the sounds.
    nSound3* loop = this->server->GetSoundEffects()[0];
    nSound3* effect = this->server->GetSoundEffects()[1];
    this->server->StopSoundEffect("loop");
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying()) << "only the named effect stops";

    this->server->PauseSoundEffects();
    EXPECT_TRUE(effect->IsPaused());
    this->server->ResumeSoundEffects();
    EXPECT_TRUE(effect->IsPlaying());
    // The effect is paused a second time so that StopAllSoundEffects meets a paused sound and not
    // a playing one.
    this->server->PauseSoundEffects();
    this->server->StopAllSoundEffects();
    EXPECT_FALSE(effect->IsPaused()) << "paused effects are stopped too";

    PrintCapture capture;
    // No frame has run since the loop was started, so this is the first sweep that sees it. It is
    // already stopped by then and must leave without the looping warning.
    EXPECT_TRUE(this->RunFramesUntil([this] { return this->server->GetSoundEffects().IsEmpty(); }));
    EXPECT_FALSE(capture.Contains("cannot play loop sound")) << "the stopped loop no longer played";
}

// The parameter is the number of effects started before a single frame.
class AudioFlushTest : public AudioTest, public testing::WithParamInterface<int>
{
};

TEST_P(AudioFlushTest, MoreThan200LiveEffectsAreAllDropped)
{
    const int numEffects = GetParam();
    for (int i = 0; i < numEffects; i++)
    {
        this->server->PlaySoundEffect2D("short", 1.0f);
    }
    PrintCapture capture;
    // All effects are started before this one frame, so its EndScene sees the full count at once.
    this->audio.Frame();
    // The comparison is strict: a list filled exactly to the limit is kept, and one effect more
    // triggers the flush.
    const bool flushed = numEffects > Audio::AudioServer::MaxSoundEffects;
    EXPECT_EQ(capture.Contains("Audio::AudioServer::EndScene() TOO MANY SOUNDS PLAYING! \n"), flushed);
    // Whole lines are compared, so other output in the capture does not count. Each dropped effect
    // is expected to print one line of its own, which makes the number of lines the number of
    // removals.
    std::istringstream lines(capture.Text());
    int removed = 0;
    for (std::string line; std::getline(lines, line);)
    {
        removed += ("Audio::Remove Sound: short" == line) ? 1 : 0;
    }
    EXPECT_EQ(removed, flushed ? numEffects : 0);
    // A flush empties the list instead of trimming it to the limit: 201 effects leave 0, not 200.
    EXPECT_EQ(this->server->GetSoundEffects().Size(), flushed ? 0 : numEffects);
    EXPECT_EQ(LiveSounds(), flushed ? 0 : numEffects);
}

// The two counts lie on either side of the limit: 200 effects survive the frame, 201 are flushed.
INSTANTIATE_TEST_SUITE_P(Counts, AudioFlushTest, testing::Values(200, 201));

TEST_F(AudioTest, AudioVariablesReachLiveSoundsAndEntitiesAttachedLater)
{
    this->server->PlaySoundEffect2D("short", 1.0f);
    this->server->PlaySoundEffect2D("nothing", 1.0f);
    // The variable is set after both effects were started, so it can reach them only by being
    // passed on to sounds already in the list.
    this->server->SetAudioVariable("Speed", 2.0f);
    nSound3* live = this->server->GetSoundEffects()[0];
    ASSERT_TRUE(live->HasAudioVariable("Speed"));
    EXPECT_FLOAT_EQ(live->GetAudioVariable("Speed"), 2.0f);
    EXPECT_FALSE(this->server->GetSoundEffects()[1]->HasAudioVariable("Speed")) << "a dead sound gets nothing";

    Ptr<Audio::AudioEntity> entity = this->server->CreateAudioEntity();
    entity->SetResourceName("other");
    this->server->AttachAudioEntity(entity);
    // Attaching already fills the entity's own table with the server's current variables, before
    // the entity has updated its sound.
    ASSERT_TRUE(entity->GetAudioVariables().Contains("Speed"));
    EXPECT_FLOAT_EQ(entity->GetAudioVariables()["Speed"], 2.0f);
    // The entity's sound is read only after UpdateSound, which is expected to have handed it the
    // variable from the entity's table.
    entity->UpdateSound();
    ASSERT_TRUE(entity->GetSound()->HasAudioVariable("Speed"));
    // This change has to reach the sound through the attached entity without another UpdateSound.
    this->server->SetAudioVariable("Speed", 3.0f);
    EXPECT_FLOAT_EQ(entity->GetSound()->GetAudioVariable("Speed"), 3.0f);

    this->server->PlaySoundEffect2D("other", 1.0f);
    // The newest effect is at the back of the list. It starts with the current value 3.0, not with
    // the 2.0 that was set first.
    EXPECT_FLOAT_EQ(this->server->GetSoundEffects().Back()->GetAudioVariable("Speed"), 3.0f);
}

namespace AudioServerTests
{
/// an entity that notes its name in a log when it is deactivated
class NotingEntity : public Audio::AudioEntity
{
    FrameworkDeclareClass(NotingEntity);

public:
    void OnDeactivate() override
    {
        // The name is noted before the base class deactivates, so it is read while the entity is
        // still intact.
        Log.push_back(this->GetResourceName().Get());
        Audio::AudioEntity::OnDeactivate();
    }

    // The log belongs to the class, not to an entity, so it can still be read after the server has
    // let its entities go.
    static std::vector<std::string> Log;
};
FrameworkImplementClass(AudioServerTests::NotingEntity, Audio::AudioEntity);
std::vector<std::string> NotingEntity::Log;
} // namespace AudioServerTests

TEST_F(AudioTest, CloseRemovesTheEntitiesFromTheLastAndDropsTheEffects)
{
    using AudioServerTests::NotingEntity;
    // The log outlives a single test, so entries of earlier entities are cleared before the order
    // is recorded.
    NotingEntity::Log.clear();
    for (const char* name : { "short", "other", "loop" })
    {
        // The local pointer ends with each round, so from then on the entity lives by the
        // reference that the server holds.
        Ptr<NotingEntity> entity = NotingEntity::Create();
        entity->SetResourceName(name);
        this->server->AttachAudioEntity(entity);
    }
    this->server->PlaySoundEffect2D("short", 1.0f);
    this->server->Close();
    // The entities were attached as short, other, loop; the log must show exactly the reverse,
    // which also proves that each was deactivated once.
    EXPECT_EQ(NotingEntity::Log, (std::vector<std::string>{ "loop", "other", "short" }));
    EXPECT_EQ(this->server->GetNumAudioEntities(), 0);
    EXPECT_TRUE(this->server->GetSoundEffects().IsEmpty());
    EXPECT_EQ(this->server->GetListener(), nullptr);
    EXPECT_EQ(LiveSounds(), 0);
}

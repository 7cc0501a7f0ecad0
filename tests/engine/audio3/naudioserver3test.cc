//------------------------------------------------------------------------------
//  tests/engine/audio3/naudioserver3test.cc
//
//  The engine audio server's base: category volumes and muting, the frame
//  bracket, and the walks over the sound instance pool.
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"
#include "audio3/nsound3.h"
#include "kernel/nclassmodule.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
/// a sound that says whether it plays and records what it is asked
class nRecordingSound3 : public nSound3
{
public:
    bool IsPlaying() override
    {
        // The trailing space separates the entries, so one string comparison checks both which
        // calls came and in what order.
        this->log += "IsPlaying ";
        return this->playing;
    }
    // Only logs; playing stays as it was, so a stopped sound still answers true the next time it
    // is asked.
    void Stop() override { this->log += "Stop "; }
    void Update() override { this->log += "Update "; }

    bool playing = false;
    std::string log;
};
} // namespace

nImplementEngineClass(nRecordingSound3, "nsound3");

// Makes the recording class known under the name that NewSound passes to NewResource, so it has to
// run before the first sound is made.
static void
RegisterRecordingSound()
{
    nRegisterEngineClass(nRecordingSound3, "nrecordingsound3");
}

namespace
{
class AudioServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterRecordingSound();
        // Sounds are created through this server, so it is kept for NewSound. Both servers live in
        // the fixture's own kernel, and since gtest builds a new fixture object for each test, no
        // volume, flag or pooled sound carries over.
        this->resources = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
        this->server = static_cast<nAudioServer3*>(this->kernel.New("naudioserver3", "/sys/servers/audio"));
    }

    nRecordingSound3* NewSound(bool playing)
    {
        // The unchecked cast holds only because the class name given here is the one registered
        // for nRecordingSound3. The caller has to Release the sound.
        nRecordingSound3* s = static_cast<nRecordingSound3*>(
            this->resources->NewResource("nrecordingsound3", "", nResource::SoundInstance));
        s->playing = playing;
        return s;
    }

    nKernelServer kernel;
    nResourceServer* resources = nullptr;
    nAudioServer3* server = nullptr;
};
} // namespace

TEST_F(AudioServerTest, VolumesStartFullAndFlaggedAndMutingGoesThroughThem)
{
    EXPECT_EQ(nAudioServer3::Instance(), this->server);
    for (int c = 0; c < nAudioServer3::NumCategorys; c++)
    {
        EXPECT_EQ(this->server->GetCategoryVolume(c), 1.0f);
        EXPECT_TRUE(this->server->IsCategoryVolumeChanged(c));
        // Clearing the flag here means that a flag seen after Mute was set by a later call and is
        // not left from construction.
        this->server->ClearCategoryVolumeChanged(c);
    }
    // Two categories are moved away from 1.0 so that Unmute bringing back saved volumes can be
    // told from Unmute resetting everything to full.
    this->server->SetCategoryVolume(nAudioServer3::Music, 0.25f);
    this->server->SetCategoryVolume(nAudioServer3::UI, 0.75f);
    this->server->ClearCategoryVolumeChanged(nAudioServer3::Music);
    this->server->ClearCategoryVolumeChanged(nAudioServer3::UI);

    this->server->Mute();
    EXPECT_TRUE(this->server->IsMuted());
    for (int c = 0; c < nAudioServer3::NumCategorys; c++)
    {
        // Muting shows up in the category volumes themselves: they read 0 and are flagged as
        // changed, so whoever polls the flags needs no separate check for the mute.
        EXPECT_EQ(this->server->GetCategoryVolume(c), 0.0f);
        EXPECT_TRUE(this->server->IsCategoryVolumeChanged(c));
        this->server->ClearCategoryVolumeChanged(c);
    }
    // Effect was 1.0 when Mute was called. The 0.5 set now is visible until Unmute, which puts the
    // 1.0 back over it.
    this->server->SetCategoryVolume(nAudioServer3::Effect, 0.5f);
    EXPECT_EQ(this->server->GetCategoryVolume(nAudioServer3::Effect), 0.5f) << "a volume set while muted holds at once";
    this->server->Unmute();
    EXPECT_FALSE(this->server->IsMuted());
    // In category order Effect, Music, Speech, Ambient, UI. Effect is 1.0 and not 0.5 because the
    // volume from before Mute wins; Music and UI return to their 0.25 and 0.75.
    const float expected[] = {1.0f, 0.25f, 1.0f, 1.0f, 0.75f};
    for (int c = 0; c < nAudioServer3::NumCategorys; c++)
    {
        EXPECT_EQ(this->server->GetCategoryVolume(c), expected[c]) << "category " << c;
        EXPECT_TRUE(this->server->IsCategoryVolumeChanged(c));
    }
}

TEST_F(AudioServerTest, CategoryNamesAreExact)
{
    // The position of a name is its category number, from 0 to 4. The loop runs to NumCategorys,
    // so a new category needs an entry here too or the index runs past the array.
    const char* names[] = {"Effect", "Music", "Speech", "Ambient", "UI"};
    for (int c = 0; c < nAudioServer3::NumCategorys; c++)
    {
        EXPECT_EQ(nAudioServer3::StringToCategory(names[c]), c);
        // Wrapping the result in std::string compares the text; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(nAudioServer3::CategoryToString(c).Get()), names[c]);
    }
    // The lookup is case sensitive, and a name that does not match ends the program instead of
    // giving a fallback category.
    EXPECT_DEATH(nAudioServer3::StringToCategory("effect"), "nAudioServer3: Invalid category string 'effect'.");
    EXPECT_DEATH(nAudioServer3::CategoryToString(5), "nAudioServer3: Invalid Category: 5!");
    EXPECT_DEATH(this->server->SetCategoryVolume(-1, 1.0f), "category >= 0 && category < NumCategorys");
}

TEST_F(AudioServerTest, BaseBracketAndItsMisuse)
{
    EXPECT_FALSE(this->server->IsCueAsyncPlaying());
    EXPECT_EQ(this->server->NewSound(), nullptr);
    // Each death statement runs in a child process, so the server in this process is still closed
    // afterwards and the Open below starts from a clean state.
    EXPECT_DEATH(this->server->BeginScene(1.0), "this->isOpen");
    ASSERT_TRUE(this->server->Open());
    EXPECT_DEATH(this->server->Open(), "!this->isOpen");
    EXPECT_DEATH(this->server->StartSound(nullptr), "s");
    ASSERT_TRUE(this->server->BeginScene(2.5));
    EXPECT_TRUE(this->server->InBeginScene());
    EXPECT_EQ(this->server->GetTime(), 2.5);
    EXPECT_DEATH(this->server->BeginScene(3.0), "!this->inBeginScene");
    // Still allowed, because the nested BeginScene died in the child only and this process is
    // inside the scene begun at 2.5.
    this->server->EndScene();
    EXPECT_FALSE(this->server->InBeginScene());
    // Both Mute calls happen in the child. The server here stays unmuted, which is why the Unmute
    // that follows dies as well.
    EXPECT_DEATH(this->server->Mute(); this->server->Mute(), "!this->isMuted");
    EXPECT_DEATH(this->server->Unmute(), "this->isMuted");
    this->server->Close();
}

TEST_F(AudioServerTest, StopAndUpdateAllAskEachPooledSoundWhetherItPlays)
{
    nRecordingSound3* idle = this->NewSound(false);
    nRecordingSound3* playing = this->NewSound(true);
    this->server->StopAllSounds();
    // The recording Stop does not clear playing, so the second walk still finds that sound playing
    // and updates it. The idle one is asked once per walk and gets neither call.
    this->server->UpdateAllSounds();
    EXPECT_EQ(idle->log, "IsPlaying IsPlaying ");
    EXPECT_EQ(playing->log, "IsPlaying Stop IsPlaying Update ");
    idle->Release();
    playing->Release();
}

TEST_F(AudioServerTest, SoundKeepsItsAudioVariablesByName)
{
    nRecordingSound3* sound = this->NewSound(false);
    EXPECT_FALSE(sound->HasAudioVariable("Distance"));
    sound->SetAudioVariable("Distance", 3.0f);
    sound->SetAudioVariable("Angle", 1.0f);
    // Distance is set again after Angle, so the checks below show both that 4.0 replaced 3.0 and
    // that the other variable was left alone.
    sound->SetAudioVariable("Distance", 4.0f);
    EXPECT_TRUE(sound->HasAudioVariable("Distance"));
    EXPECT_EQ(sound->GetAudioVariable("Distance"), 4.0f) << "a second set replaces the value";
    EXPECT_EQ(sound->GetAudioVariable("Angle"), 1.0f);
    EXPECT_FALSE(sound->HasAudioVariable("distance")) << "names are compared exactly";
    // The expected text is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(sound->GetAudioVariable("Pitch"), "this->HasAudioVariable\\(varName\\)");
    // NumCategorys is one past the last valid category, the smallest value the upper bound must
    // refuse.
    EXPECT_DEATH(sound->SetCategory(nAudioServer3::NumCategorys), "c >= 0 && c < nAudioServer3::NumCategorys");
    EXPECT_EQ(sound->GetCategory(), nAudioServer3::Effect);
    EXPECT_EQ(sound->GetVolume(), 1.0f);
    EXPECT_EQ(sound->GetDuration(), -1.0f) << "the base plays nothing";
    sound->Release();
}

//------------------------------------------------------------------------------
//  tests/framework/audio/audioentitytest.cc
//
//  Audio entities on the framework audio server: their sound's place (never
//  its rotation), volume, life and sound heard through the listener, and
//  their debug display on the recording device.
//------------------------------------------------------------------------------
#include "audio/cue.h"
#include "audio3/nxactsound3.h"
#include "audiofixture.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "managers/debugmanager.h"
#include "resource/nresourceserver.h"
#include "support/recordinggfx.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
/// a matrix turned about y and placed at a position
matrix44
Turned(const vector3& position)
{
    matrix44 m;
    // The turn makes the upper part of the matrix differ from the identity, so a test can tell
    // whether the rotation was passed on or dropped.
    m.RotateY(0.7f);
    // The position is set after the turn, so it ends up exactly as given.
    m.SetPosition(position);
    return m;
}

/// the identity placed at a position
matrix44
At(const vector3& position)
{
    // This is what Turned gives once its rotation is dropped, so the tests use it as the expected
    // transform of a placed sound.
    matrix44 m;
    m.SetPosition(position);
    return m;
}

// Adds a shortcut for attached entities to the audio fixture, which supplies the server, the frame
// loop and the pulled mix. The debug display tests build on this class too.
class AudioEntityTest : public AudioTest
{
protected:
    /// an attached entity of a cue
    Ptr<Audio::AudioEntity> Attached(const char* cue, bool ambient = false, const matrix44& m = matrix44())
    {
        Ptr<Audio::AudioEntity> entity = this->server->CreateAudioEntity();
        // The name has to be set before attaching, because attaching an entity without a resource
        // name is fatal.
        entity->SetResourceName(cue);
        entity->SetAmbient(ambient);
        entity->SetTransform(m);
        // Attaching gives the entity its sound but does not start it; tests that want it playing
        // call UpdateSound themselves.
        this->server->AttachAudioEntity(entity);
        return entity;
    }
};
} // namespace

TEST_F(AudioEntityTest, OnlyThePositionReachesTheSoundAndNothingForAnAmbientEntity)
{
    Ptr<Audio::AudioEntity> placed = this->Attached("short", false, Turned(vector3(1.0f, 2.0f, 3.0f)));
    Ptr<Audio::AudioEntity> ambient = this->Attached("other", true, Turned(vector3(1.0f, 2.0f, 3.0f)));
    placed->UpdateSound();
    ambient->UpdateSound();
    EXPECT_EQ(placed->GetSound()->GetTransform(), At(vector3(1.0f, 2.0f, 3.0f)));
    // The ambient entity was given the same turned matrix, yet its sound still has the identity it
    // started with.
    EXPECT_EQ(ambient->GetSound()->GetTransform(), matrix44()) << "the ambient sound keeps its own transform";

    // a new transform is copied whole at once; the end of the frame keeps only the position
    placed->SetTransform(Turned(vector3(4.0f, 5.0f, 6.0f)));
    EXPECT_EQ(placed->GetSound()->GetTransform(), Turned(vector3(4.0f, 5.0f, 6.0f)));
    this->audio.Frame();
    EXPECT_EQ(placed->GetSound()->GetTransform(), At(vector3(4.0f, 5.0f, 6.0f)));
    // Checked again after the frame, since the end of the frame updates sounds as well and must
    // also leave the ambient one alone.
    EXPECT_EQ(ambient->GetSound()->GetTransform(), matrix44());
}

TEST_F(AudioEntityTest, EntitySoundIsHeardFromItsPlaceThroughTheListener)
{
    Ptr<Audio::AudioEntity> entity = this->Attached("short", false, At(vector3(5.0f, 0.0f, 0.0f)));
    entity->UpdateSound();
    EXPECT_TRUE(entity->IsPlaying());
    // The frame has to run before the pull, so that the mix is made with the current places of
    // sound and listener.
    this->audio.Frame();
    std::vector<int16_t> mix = this->Pull();
    // The mix is interleaved, so index 0 is the first left sample and index 1 the first right one.
    // Samples are signed, hence the absolute values, and the margin of 100 keeps a tiny difference
    // from passing as panning.
    EXPECT_GT(std::abs(mix[1]), std::abs(mix[0]) + 100) << "right of the listener";

    // The source stays at x = 5 while the listener moves to x = 10, which puts the source 5 units
    // to its left. The two pulls use 20 ms of the 100 ms tone, so it is still sounding.
    this->server->GetListener()->SetTransform(At(vector3(10.0f, 0.0f, 0.0f)));
    this->audio.Frame();
    mix = this->Pull();
    EXPECT_GT(std::abs(mix[0]), std::abs(mix[1]) + 100) << "left of the moved listener";
}

TEST_F(AudioEntityTest, VolumeScalesTheDefaultVolumeOnceThereIsASound)
{
    // Created by hand instead of through Attached, because the test looks at the entity before it
    // has a sound.
    Ptr<Audio::AudioEntity> entity = this->server->CreateAudioEntity();
    entity->SetResourceName("short");
    entity->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(entity->GetVolume(), 0.5f);
    EXPECT_EQ(entity->GetSound(), nullptr) << "before attaching it only stores";

    this->server->AttachAudioEntity(entity);
    EXPECT_FLOAT_EQ(entity->GetDefaultVolume(), 1.0f);
    // The 0.5 stored earlier is replaced on attaching, so a volume that should last has to be set
    // afterwards.
    EXPECT_FLOAT_EQ(entity->GetVolume(), 1.0f) << "activation starts from the sound's volume";
    entity->UpdateSound();
    entity->SetVolume(0.5f);
    // The sound receives the default volume times the entity's volume, here 1.0 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(entity->GetSound()->GetVolume(), 0.5f);
    this->audio.Frame();
    // The cast relies on the server's sounds being nXACTSound3 objects, which give access to the
    // cue behind them.
    PlatformAudio::Cue* cue = static_cast<nXACTSound3*>(entity->GetSound())->GetCue();
    ASSERT_NE(cue, nullptr);
    float value = 0.0f;
    EXPECT_EQ(cue->GetVariable(cue->GetVariableIndex("CueInstanceVolume"), &value), PlatformAudio::Ok);
    // The cue variable uses a scale a hundred times larger, so 0.5 arrives as 50.
    EXPECT_FLOAT_EQ(value, 50.0f) << "the new volume was flagged and reached the cue";
}

TEST_F(AudioEntityTest, RemovingAPlayingEntityDestroysItsSound)
{
    Ptr<Audio::AudioEntity> entity = this->Attached("short");
    entity->UpdateSound();
    // An ASSERT, because the rest would prove nothing about a playing entity if the sound had not
    // started.
    ASSERT_TRUE(entity->GetSound()->IsPlaying());
    this->server->RemoveAudioEntity(entity);
    EXPECT_FALSE(entity->IsActive());
    EXPECT_EQ(entity->GetSound(), nullptr);
    // An empty pool shows that the sound object itself is gone and not merely detached from the
    // entity. The test still holds the entity, so it can be queried after removal.
    EXPECT_EQ(nResourceServer::Instance()->GetResourcePool(nResource::SoundInstance)->GetHead(), nullptr);
    EXPECT_EQ(this->server->GetNumAudioEntities(), 0);
}

TEST_F(AudioEntityTest, WithoutASoundSettingsAreOnlyStored)
{
    Ptr<Audio::AudioEntity> entity = this->server->CreateAudioEntity();
    entity->SetAudioVariable("Speed", 2.0f);
    entity->UpdateSound();
    entity->UpdatePosition();
    entity->SetCategory(nAudioServer3::Music);
    // The entity reports its own playing state, which is true here although no sound exists.
    EXPECT_TRUE(entity->IsPlaying());
    entity->Stop();
    EXPECT_FALSE(entity->IsPlaying());
    EXPECT_FLOAT_EQ(entity->GetAudioVariables()["Speed"], 2.0f);
    // The category can be set without a sound, as above, but not read back. The death tests run in
    // child processes, so the same entity can be used for the next one.
    EXPECT_DEATH(entity->GetCategory(), "this->sound != 0");
    EXPECT_DEATH(entity->Pause(), "this->sound != 0");
    EXPECT_DEATH(this->server->AttachAudioEntity(entity), "!this->resourceName.IsEmpty\\(\\)");
}

//------------------------------------------------------------------------------
//  Debug display
//------------------------------------------------------------------------------
namespace
{
class AudioDebugTest : public AudioEntityTest
{
protected:
    void SetUp() override
    {
        // The base goes first because it creates the kernel server that the recording device
        // needs.
        AudioEntityTest::SetUp();
        this->recording = std::make_unique<RecordingGfx>(this->kernel);
        ASSERT_TRUE(this->recording->Open(64, 48));
        this->recording->Get()->SetTransform(nGfxServer2::View, matrix44());
        this->recording->Get()->SetTransform(nGfxServer2::Projection, matrix44());
        this->debugManager = Managers::DebugManager::Create();
    }

    void TearDown() override
    {
        // Only the font test creates a font, so it is null in the others. It is released while the
        // device that made it still exists.
        if (this->font)
        {
            this->font->Release();
        }
        // Teardown reverses the set-up: debug manager, then device, then the base, which deletes
        // the kernel server.
        this->debugManager = nullptr;
        this->recording.reset();
        AudioEntityTest::TearDown();
    }

    /// the shapes drawn by the server's debug display
    std::vector<std::string> Drawn()
    {
        // Clearing the log first limits the result to the shapes of this one call.
        this->recording->Log().Clear();
        this->server->RenderDebug();
        return this->recording->DrawnShapes();
    }

    /// the text batches drawn from the queued texts
    int TextDraws()
    {
        // The texts must have been queued by an earlier Drawn call; this flushes them and counts
        // the draws that result.
        this->recording->Log().Clear();
        this->recording->Get()->DrawTextBuffer();
        return this->recording->Log().Count("DrawIndexedPrimitiveUP(*");
    }

    std::unique_ptr<RecordingGfx> recording;
    Ptr<Managers::DebugManager> debugManager;
    nFont2* font = nullptr;
};
} // namespace

TEST_F(AudioDebugTest, SpheresShowWhichEntitiesPlayOnlyUnderTheDebugFlag)
{
    Ptr<Audio::AudioEntity> playing = this->Attached("short");
    Ptr<Audio::AudioEntity> silent = this->Attached("other");
    playing->UpdateSound();
    EXPECT_TRUE(this->Drawn().empty());

    this->debugManager->SetDebugFlag(Audio::AudioServer::DebugFlag, true);
    const std::string sphere = std::to_string((int)nGfxServer2::Sphere);
    // Each entry is the shape type followed by red, green, blue and alpha. The playing entity is
    // green and the silent one red, in the order they were attached.
    EXPECT_EQ(this->Drawn(), (std::vector<std::string>{ sphere + " 0.2 0.5 0.2 0.5", sphere + " 0.8 0 0 0.5" }));
    // The display must close the shape block it opened.
    EXPECT_FALSE(this->recording->Get()->InBeginShapes());
}

TEST_F(AudioDebugTest, NamesAndDistancesNeedTheTinyFont)
{
    this->debugManager->SetDebugFlag(Audio::AudioServer::DebugFlag, true);
    Ptr<Audio::AudioEntity> entity = this->Attached("short");
    EXPECT_EQ(this->Drawn().size(), 1u) << "the sphere is drawn without the font";
    EXPECT_EQ(this->TextDraws(), 0);

    nFontDesc desc;
    desc.SetHeight(10);
    this->font = this->recording->Get()->NewFont("FontVeryTiny", desc);
    ASSERT_NE(nResourceServer::Instance()->FindResource("FontVeryTiny", nResource::Font), nullptr);
    // Called for its effect of queuing the texts now that the font exists; the returned shapes are
    // not needed.
    this->Drawn();
    EXPECT_EQ(this->recording->Get()->GetFont(), this->font);
    EXPECT_GT(this->TextDraws(), 0) << "the name and the distance";
}

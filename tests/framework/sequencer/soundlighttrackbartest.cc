//------------------------------------------------------------------------------
//  tests/framework/sequencer/soundlighttrackbartest.cc
//
//  The sound and point light track bars, and the editor dummies of the
//  sound, light and camera shake bars.
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "graphics/lightentity.h"
#include "sequencer/playsoundtrackbar.h"
#include "sequencer/pointlighttrackbar.h"
#include "support/matrixnear.h"
#include "trackbarworld.h"

namespace
{
using namespace SequencerTest;
using Sequencer::TrackSequencer;

// Checks sound and point light bars by loading a sequence with a single bar, moving it to chosen
// frames and reading the sound, light or dummy entity behind the bar. LoadBar builds the sequence,
// and SoundBar and Light reach into its first bar. Playing sequences move through Play and PlayTo,
// while the editor cases set the position directly. The parameterized suite at the end runs one
// dummy check over three bar types.
class SoundLightTrackBarTest : public TrackBarWorld
{
protected:
    /// a sequence of one bar over frames 0 to 10
    Ptr<TrackSequencer> LoadBar(const char* type, const std::string& attributes)
    {
        // The bar ends at frame 10 but the length is 20, so frame 12 has left the bar while the
        // sequence is still running.
        return this->Load(DocOf(TrackOf(0, BarOf(type, 0, 10, attributes)), Rate(25, 20)));
    }

    static Sequencer::PlaySoundTrackBar* SoundBar(TrackSequencer* sequence)
    {
        // The cast is unchecked, so the sequence must have been loaded with a PlaySoundTrackBar as
        // its first bar.
        return static_cast<Sequencer::PlaySoundTrackBar*>(sequence->GetAllTrackBars()[0].get());
    }

    static Graphics::LightEntity* Light(TrackSequencer* sequence)
    {
        // As in SoundBar, the first bar must really be a PointLightTrackBar. The raw pointer is
        // not to be used after the sequence is cleared.
        return static_cast<Sequencer::PointLightTrackBar*>(sequence->GetAllTrackBars()[0].get())->GetLightEntity();
    }

    /// a scale and a translation
    static matrix44 Placed(float scale, const vector3& position)
    {
        matrix44 m;
        // Scaling comes before translating so that the position is not scaled: Placed(4, (1, 2,
        // 3)) still sits at (1, 2, 3).
        m.Scale(vector3(scale, scale, scale));
        m.Translate(position);
        return m;
    }
};

void
ExpectColor(const vector4& actual, const vector4& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-5f) << what;
}

TEST_F(SoundLightTrackBarTest, SoundIsAttachedSilentAtOnePercentAndTakesTheCueOfExactlyTwoParts)
{
    struct NameCase { const char* text; const char* cue; };
    // Only a name of exactly two parts is split: "bank/hum" gives the cue "hum", while one part or
    // three parts are kept whole.
    for (const NameCase& c : { NameCase{ "bank/hum", "hum" }, NameCase{ "hum", "hum" }, NameCase{ "a/b/c", "a/b/c" } })
    {
        Ptr<TrackSequencer> sequence = this->LoadBar("PlaySoundTrackBar", AttrOf("soundname", c.text));
        // This reference keeps the sound alive past Clear, so the last check can still search the
        // server's list for it.
        Ptr<Audio::AudioEntity> sound = SoundBar(sequence)->GetSound();
        ASSERT_TRUE(sound.isvalid()) << c.text;
        EXPECT_EQ(sound->GetResourceName(), nString(c.cue)) << c.text;
        EXPECT_NE(this->audioServer->GetAudioEntities().FindIndex(sound), InvalidIndex);
        EXPECT_FALSE(sound->IsPlaying());
        EXPECT_FLOAT_EQ(sound->GetVolume(), 0.01f) << "the default volume is 1 %";
        EXPECT_TRUE(sound->GetAmbient());
        sequence->Clear();
        EXPECT_EQ(this->audioServer->GetAudioEntities().FindIndex(sound), InvalidIndex) << "discarding removes the sound";
    }
}

TEST_F(SoundLightTrackBarTest, SoundStartsOnEntryOnlyAndFollowsItsVolumeAndPlace)
{
    // The volume has a constant of 1 and a curve from 0 to 100 over 10 frames, and the x position
    // has a curve from 0 to 10.
    Ptr<TrackSequencer> sequence = this->LoadBar("PlaySoundTrackBar", AttrOf("soundname", "hum") + AttrOf("ambientsound", "false") +
        Ramp("volume", 1.0f, 0.0f, 100.0f, 10) + Transform("soundpos", Ramp("tx", 0.0f, 0.0f, 10.0f, 10)));
    Ptr<Audio::AudioEntity> sound = SoundBar(sequence)->GetSound();
    this->Play(sequence);
    EXPECT_TRUE(sound->IsPlaying());
    // the cue ends by itself; moving on within the bar does not start it again
    sound->Stop();
    this->PlayTo(sequence, 5.0f);
    EXPECT_FALSE(sound->IsPlaying());
    // Frame 5 is halfway along both curves: 50 percent gives a volume of 0.5, and x is 5.
    EXPECT_NEAR(sound->GetVolume(), 0.5f, 1e-5f);
    EXPECT_FALSE(sound->GetAmbient());
    EXPECT_NEAR(sound->GetTransform().GetPosition().x, 5.0f, 1e-4f);

    sound->UpdateSound();
    this->PlayTo(sequence, 12.0f);
    EXPECT_FALSE(sound->IsPlaying()) << "leaving the bar stops it";
}

TEST_F(SoundLightTrackBarTest, LightColourIsScaledTo255TimesIntensityAndTheConstantsAreOpaque)
{
    // Each channel gets a constant that differs from its curve, and the curves are flat, so the
    // colour read back tells which of the two was used.
    const std::string color = Transform("color", Ramp("r", 10.0f, 255.0f, 255.0f, 10) + Ramp("g", 10.0f, 128.0f, 128.0f, 10) +
        Ramp("b", 10.0f, 0.0f, 0.0f, 10) + Ramp("a", 100.0f, 255.0f, 255.0f, 10));
    Ptr<TrackSequencer> sequence = this->LoadBar("PointLightTrackBar",
        color + Constant("intensity", 2.0f) + Constant("shadowintensity", 0.7f) + AttrOf("shadow", "true"));
    // As an editor sequence it can be moved by setting the position, without playing or advancing
    // the clock.
    sequence->SetType(TrackSequencer::EDITOR);
    sequence->SetPlaybackPosition(3.0f);
    const nLight& light = Light(sequence)->GetLight();
    const float c = 10.0f / 255.0f * 2.0f;
    // The first positioning shows the constants: 10 / 255 * 2 is about 0.078 for red, green and
    // blue. The alpha constant of 100 has no effect, since alpha is expected to be 1 * 2 = 2.
    ExpectColor(light.GetDiffuse(), vector4(c, c, c, 2.0f), "constants, alpha 1 times the intensity");
    sequence->SetPlaybackPosition(4.0f);
    // The second positioning shows the curves: 255 / 255 * 2 = 2 for red and alpha, 128 / 255 * 2
    // = 1.0039216 for green and 0 for blue. Values above 1 are not clamped.
    ExpectColor(Light(sequence)->GetLight().GetDiffuse(), vector4(2.0f, 1.0039216f, 0.0f, 2.0f), "curves");
    ExpectColor(Light(sequence)->GetLight().GetSpecular(), vector4(2.0f, 1.0039216f, 0.0f, 2.0f), "specular as diffuse");
    ExpectColor(Light(sequence)->GetLight().GetAmbient(), vector4(0.0f, 0.0f, 0.0f, 1.0f), "ambient");
    EXPECT_TRUE(Light(sequence)->GetLight().GetCastShadows());
    EXPECT_FLOAT_EQ(Light(sequence)->GetLight().GetShadowIntensity(), 0.7f);
    EXPECT_TRUE(Light(sequence)->GetVisible());
}

TEST_F(SoundLightTrackBarTest, LightSitsAtItsPositionScaledByItsRangeAndIsShownOnlyWhileActive)
{
    // The transform carries a scale of 5 beside the range of 4. The light is expected at scale 4,
    // so the range replaces the transform's own scale.
    Ptr<TrackSequencer> sequence = this->LoadBar("PointLightTrackBar",
        Transform("lighttrans", Constant("tx", 1.0f) + Constant("ty", 2.0f) + Constant("tz", 3.0f) + Constant("sx", 5.0f)) +
        Constant("range", 4.0f));
    Graphics::LightEntity* light = Light(sequence);
    EXPECT_FALSE(light->GetVisible());
    // The light is in the level from loading on, even while hidden. Entering and leaving the bar
    // changes only its visibility, and Clear takes it out.
    EXPECT_EQ(this->graphicsLevel->GetRootCell()->GetNumEntitiesInHierarchy(Graphics::Entity::Light), 1);
    this->Play(sequence);
    this->PlayTo(sequence, 5.0f);
    EXPECT_TRUE(light->GetVisible());
    TestSupport::ExpectMatrixNear(light->GetTransform(), Placed(4.0f, vector3(1.0f, 2.0f, 3.0f)));
    this->PlayTo(sequence, 12.0f);
    EXPECT_FALSE(light->GetVisible());
    sequence->Clear();
    EXPECT_EQ(this->graphicsLevel->GetRootCell()->GetNumEntitiesInHierarchy(Graphics::Entity::Light), 0);
}

TEST_F(SoundLightTrackBarTest, ADraggedDummyCarriesTheLightOnTheNextStandingPass)
{
    Ptr<TrackSequencer> sequence = this->LoadBar("PointLightTrackBar", "");
    sequence->SetType(TrackSequencer::EDITOR);
    sequence->SetPlaybackPosition(3.0f);
    Graphics::Entity* dummy = this->LevelEntity("dummies/dummy_point_light");
    ASSERT_NE(dummy, nullptr);
    dummy->SetTransform(At(vector3(7.0f, 0.0f, 0.0f)));
    // The clock has not moved, so this update is a still-frame pass of the editor. It takes the
    // light to the place the dummy was given by hand.
    sequence->Update();
    TestSupport::ExpectMatrixNear(Light(sequence)->GetTransform(), At(vector3(7.0f, 0.0f, 0.0f)));
}

TEST_F(SoundLightTrackBarTest, FlickerMovesTheLightsBrightnessOnlyWhenSwitchedOn)
{
    for (const char* flicker : { "false", "true" })
    {
        Ptr<TrackSequencer> sequence = this->LoadBar("PointLightTrackBar", AttrOf("flicker", flicker) + Constant("flickerfrequency", 5.0f));
        this->SetTime(0.37);
        this->Play(sequence);
        this->PlayTo(sequence, 2.0f);
        const float brightness = Light(sequence)->GetFlickerIntensity();
        if (nString(flicker) == "true")
        {
            // Only a difference from 1 is checked, because the flickering value itself depends on
            // the time. Without flicker the value must be exactly 1.
            EXPECT_NE(brightness, 1.0f);
        }
        else
        {
            EXPECT_EQ(brightness, 1.0f);
        }
        // Both passes load a light into the same level, so the first sequence is cleared before
        // the next is loaded.
        sequence->Clear();
    }
}

// One bar type with the attribute that holds its transform, the resource of its dummy and the
// fixed scale the dummy is expected to have.
struct DummyCase
{
    const char* type;
    const char* transformName;
    const char* resource;
    float scale;
};

class EditorDummyTest : public SoundLightTrackBarTest, public testing::WithParamInterface<DummyCase> {};

TEST_P(EditorDummyTest, DummyIsInTheLevelAtTheBarsPlaceAndStaysHiddenWhileNotEditing)
{
    const DummyCase& c = GetParam();
    // The scale of 9 must not reach the dummy: it keeps the scale of its case, 0.4 or 0.2, and
    // takes only the position (1, 2, 3).
    Ptr<TrackSequencer> sequence =
        this->LoadBar(c.type, Transform(c.transformName, Constant("tx", 1.0f) + Constant("ty", 2.0f) + Constant("tz", 3.0f) + Constant("sx", 9.0f)));
    Graphics::Entity* dummy = this->LevelEntity(c.resource);
    ASSERT_NE(dummy, nullptr);
    EXPECT_FALSE(dummy->GetVisible());
    TestSupport::ExpectMatrixNear(dummy->GetTransform(), Placed(c.scale, vector3(1.0f, 2.0f, 3.0f)));
    this->Play(sequence);
    this->PlayTo(sequence, 5.0f);
    EXPECT_FALSE(dummy->GetVisible());
    TestSupport::ExpectMatrixNear(dummy->GetTransform(), Placed(c.scale, vector3(1.0f, 2.0f, 3.0f)));
    sequence->Clear();
    // LevelEntities is used here because LevelEntity reports a failure unless it finds exactly one
    // entity.
    EXPECT_TRUE(this->LevelEntities(c.resource).empty());
}

INSTANTIATE_TEST_SUITE_P(Bars, EditorDummyTest,
    testing::Values(DummyCase{ "CameraShakeTrackBar", "shaketrans", "dummies/dummy_camera", 0.4f },
        DummyCase{ "PlaySoundTrackBar", "soundpos", "dummies/dummy_sound_music", 0.4f },
        DummyCase{ "PointLightTrackBar", "lighttrans", "dummies/dummy_point_light", 0.2f }));
} // namespace

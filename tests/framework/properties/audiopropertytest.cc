//------------------------------------------------------------------------------
//  tests/framework/properties/audiopropertytest.cc
//
//  The audio property on the audio server: attaching only with a sound
//  name, playing it at the entity, stopping and detaching.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "audio/audioentity.h"
#include "audio3/nsound3.h"
#include "properties/audioproperty.h"
#include "attrids/coreattrids.h"

namespace
{
const auto& SoundAttr = Attr::SoundResource;

// Sound makes the entity, and the tests then compare three views of it: the property's audio
// entity, the audio server's list, and the low-level sound.
class AudioPropertyTest : public PropsTest::PropsFixture
{
protected:
    /// an entity with an audio property of a sound name at a position
    Ptr<Game::Entity> Sound(const char* name, const vector3& position)
    {
        this->audio = Properties::AudioProperty::Create();
        // The property is already active when this returns, so tests can look at the audio entity
        // at once.
        return this->MakeEntity({ this->audio }, { Attr::Attribute(SoundAttr, nString(name)) }, At(position));
    }

    // Kept by the fixture so that tests can reach the property's audio entity without searching
    // the game entity.
    Ptr<Properties::AudioProperty> audio;
};

TEST_F(AudioPropertyTest, ANamedSoundIsAttachedAtTheEntityAndPlays)
{
    Ptr<Game::Entity> entity = this->Sound("sfx/engine", vector3(1, 2, 3));
    Audio::AudioEntity* sound = this->audio->GetAudioEntity();
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(this->audioServer->GetAudioEntities().Size(), 1);
    EXPECT_EQ(this->audioServer->GetAudioEntities()[0].get(), sound);
    EXPECT_EQ(sound->GetResourceName(), "sfx/engine");
    EXPECT_TRUE(sound->GetTransform().GetPosition().IsEqual(vector3(1, 2, 3), 0.0f));
    EXPECT_TRUE(sound->IsPlaying());
    // A fatal check, since the next lines go through the pointer. They make sure that playing and
    // position reach the low-level sound and not just the audio entity around it.
    ASSERT_NE(sound->GetSound(), nullptr);
    EXPECT_TRUE(sound->GetSound()->IsPlaying());
    EXPECT_TRUE(sound->GetSound()->GetTransform().GetPosition().IsEqual(vector3(1, 2, 3), 0.0f));

    EXPECT_TRUE(sound->GetVelocity().IsEqual(vector3(0, 0, 0), 0.0f)) << "no velocity column";

    this->Remove(entity);
    // This reads sound after the removal, so it relies on the audio entity outliving the game
    // entity's detachment.
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(this->audioServer->GetAudioEntities().Size(), 0);
}

TEST_F(AudioPropertyTest, TheVelocityColumnBecomesTheAudioEntitysVelocity)
{
    // Built by hand because Sound has no parameter for a further attribute. The velocity column is
    // optional: without it the velocity is zero, as the test above checks.
    this->audio = Properties::AudioProperty::Create();
    Ptr<Game::Entity> entity = this->MakeEntity(
        { this->audio }, { Attr::Attribute(SoundAttr, nString("sfx/engine")), Attr::Attribute(Attr::VelocityVector, vector3(4, 5, 6)) },
        At(vector3(0, 0, 0)));
    EXPECT_TRUE(this->audio->GetAudioEntity()->GetVelocity().IsEqual(vector3(4, 5, 6), 0.0f));
    this->Remove(entity);
}

TEST_F(AudioPropertyTest, AnEmptySoundNameIsNeverAttached)
{
    Ptr<Game::Entity> entity = this->Sound("", vector3(0, 0, 0));
    // The audio entity exists even without a name; it is just not given to the server, so it
    // neither appears in the list nor plays.
    ASSERT_NE(this->audio->GetAudioEntity(), nullptr);
    EXPECT_EQ(this->audioServer->GetAudioEntities().Size(), 0);
    EXPECT_FALSE(this->audio->GetAudioEntity()->IsPlaying());
    // Removal must also cope with an audio entity that was not attached.
    this->Remove(entity);
    EXPECT_EQ(this->audioServer->GetAudioEntities().Size(), 0);
}
} // namespace

//------------------------------------------------------------------------------
//  audio3/naudioserver3.cc
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"
#include "audio3/nsound3.h"
#include "kernel/nclassmodule.h"
#include "resource/nresourceserver.h"

// Holds the audio state that needs no sound engine: the single server instance, the open flag, the
// frame bracket, and the category volumes with their mute copies. Calls follow an order kept by
// asserts: Open, then BeginScene, then the listener and sound calls, then EndScene. The sound
// calls check only that order here and leave the playing to overrides in a derived server. Volume
// changes pass through SetCategoryVolume, which raises a flag per category that stays up until it
// is cleared.
nImplementEngineClass(nAudioServer3, "nroot");

nAudioServer3* nAudioServer3::Singleton = nullptr;

namespace
{
// The order must match the Category enum, because both conversions use the enum value as the
// index.
const char* const CategoryNames[nAudioServer3::NumCategorys] = {"Effect", "Music", "Speech", "Ambient", "UI"};

/// call an operation on every playing sound of the sound instance pool, in list order
template<class OP>
void
ForEachPlayingSound(OP op)
{
    nRoot* pool = nResourceServer::Instance()->GetResourcePool(nResource::SoundInstance);
    // The successor is read after op has run, so op must not remove the sound from the pool or
    // delete it. The cast is unchecked and relies on the pool holding nSound3 objects only.
    for (nRoot* obj = pool->GetHead(); obj; obj = obj->GetSucc())
    {
        nSound3* sound = static_cast<nSound3*>(obj);
        if (sound->IsPlaying())
        {
            op(sound);
        }
    }
}
} // namespace

nAudioServer3::nAudioServer3() :
    isOpen(false),
    inBeginScene(false),
    isMuted(false),
    time(0.0)
{
    // Only one server may exist at a time; a second can be made once the first is destroyed.
    n_assert(0 == Singleton);
    Singleton = this;
    for (int i = 0; i < NumCategorys; i++)
    {
        this->categoryVolumes[i] = 1.0f;
        // Starts as changed, so whoever polls the flags picks up the initial volumes too.
        this->volumeChanged[i] = true;
        this->savedVolumes[i] = 1.0f;
    }
}

nAudioServer3::~nAudioServer3()
{
    n_assert(Singleton);
    Singleton = nullptr;
}

nAudioServer3*
nAudioServer3::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

bool
nAudioServer3::HasInstance()
{
    return 0 != Singleton;
}

bool
nAudioServer3::Open()
{
    n_assert(!this->isOpen);
    this->isOpen = true;
    return true;
}

void
nAudioServer3::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
}

void
nAudioServer3::StopAllSounds()
{
    ForEachPlayingSound([](nSound3* s) { s->Stop(); });
}

bool
nAudioServer3::BeginScene(double t)
{
    n_assert(this->isOpen);
    // Frames do not nest: each BeginScene needs an EndScene before the next.
    n_assert(!this->inBeginScene);
    this->time = t;
    this->inBeginScene = true;
    return true;
}

bool
nAudioServer3::InBeginScene() const
{
    return this->inBeginScene;
}

void
nAudioServer3::UpdateListener(const nListener3& /*listener*/)
{
    n_assert(this->inBeginScene);
}

void
nAudioServer3::StartSound(nSound3* s)
{
    n_assert(s);
    n_assert(this->inBeginScene);
}

void
nAudioServer3::UpdateSound(nSound3* s)
{
    n_assert(s);
    n_assert(this->inBeginScene);
}

void
nAudioServer3::StopSound(nSound3* s)
{
    n_assert(s);
    n_assert(this->inBeginScene);
}

void
nAudioServer3::PauseSound(nSound3* s)
{
    n_assert(s);
    n_assert(this->inBeginScene);
}

void
nAudioServer3::EndScene()
{
    n_assert(this->isOpen);
    n_assert(this->inBeginScene);
    this->inBeginScene = false;
}

void
nAudioServer3::PlayCueAsync(const char* /*soundName*/)
{
}

void
nAudioServer3::StopCueAsync()
{
}

bool
nAudioServer3::IsCueAsyncPlaying()
{
    return false;
}

void
nAudioServer3::UpdateAllSounds()
{
    // This runs Update on the sounds themselves, whereas UpdateSound is the server's side for a
    // single sound.
    ForEachPlayingSound([](nSound3* s) { s->Update(); });
}

void
nAudioServer3::StopSoundsOfCategory(int /*category*/, bool /*immediate*/)
{
}

void
nAudioServer3::PauseSoundsOfCategory(int /*category*/, bool /*pause*/)
{
}

nSound3*
nAudioServer3::NewSound()
{
    // The base has no playable sound to offer, so callers get null unless a derived server
    // overrides this.
    return nullptr;
}

nSound3*
nAudioServer3::NewSoundOfKind(int /*kind*/)
{
    return nullptr;
}

void
nAudioServer3::SetCategoryVolume(int category, float volume)
{
    n_assert(category >= 0 && category < NumCategorys);
    this->categoryVolumes[category] = volume;
    // The flag goes up even when the new volume equals the old one.
    this->volumeChanged[category] = true;
}

float
nAudioServer3::GetCategoryVolume(int category) const
{
    n_assert(category >= 0 && category < NumCategorys);
    return this->categoryVolumes[category];
}

bool
nAudioServer3::IsCategoryVolumeChanged(int category) const
{
    n_assert(category >= 0 && category < NumCategorys);
    return this->volumeChanged[category];
}

void
nAudioServer3::ClearCategoryVolumeChanged(int category)
{
    n_assert(category >= 0 && category < NumCategorys);
    this->volumeChanged[category] = false;
}

void
nAudioServer3::Mute()
{
    // A second Mute would save the zeros over the kept volumes, and Unmute could then no longer
    // restore them.
    n_assert(!this->isMuted);
    for (int i = 0; i < NumCategorys; i++)
    {
        this->savedVolumes[i] = this->categoryVolumes[i];
        // Going through the setter raises the changed flag, so the silence is noticed like any
        // other volume change. The saving has to come first.
        this->SetCategoryVolume(i, 0.0f);
    }
    this->isMuted = true;
}

void
nAudioServer3::Unmute()
{
    n_assert(this->isMuted);
    for (int i = 0; i < NumCategorys; i++)
    {
        // Restores the kept volumes, including those altered by SetKeptCategoryVolume while muted.
        this->SetCategoryVolume(i, this->savedVolumes[i]);
    }
    this->isMuted = false;
}

float
nAudioServer3::GetKeptCategoryVolume(int category) const
{
    n_assert(category >= 0 && category < NumCategorys);
    // While muted, categoryVolumes holds zeros, so the player's setting is found in savedVolumes.
    return this->isMuted ? this->savedVolumes[category] : this->categoryVolumes[category];
}

void
nAudioServer3::SetKeptCategoryVolume(int category, float volume)
{
    n_assert(category >= 0 && category < NumCategorys);
    if (this->isMuted)
    {
        // No changed flag is raised, as nothing audible changes yet. With music at 0.8, Mute
        // followed by a call with 0.5 leaves the category at 0, and Unmute then brings it to 0.5.
        this->savedVolumes[category] = volume;
    }
    else
    {
        this->SetCategoryVolume(category, volume);
    }
}

nString
nAudioServer3::CategoryToString(int category)
{
    if (category >= 0 && category < NumCategorys)
    {
        return CategoryNames[category];
    }
    n_error("nAudioServer3: Invalid Category: %i!", category);
    return "";
}

int
nAudioServer3::StringToCategory(const nString& name)
{
    for (int i = 0; i < NumCategorys; i++)
    {
        // The index in the table is the category itself: "Speech" is found at 2, the value of
        // Speech.
        if (name == CategoryNames[i])
        {
            return i;
        }
    }
    n_error("nAudioServer3: Invalid category string '%s'.\n", name.Get());
    return Effect;
}

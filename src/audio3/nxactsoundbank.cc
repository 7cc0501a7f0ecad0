//------------------------------------------------------------------------------
//  audio3/nxactsoundbank.cc
//------------------------------------------------------------------------------
#include "audio3/nxactsoundbank.h"
#include "audio/engine.h"
#include "audio/soundbank.h"
#include "audio3/nxactsoundserver3.h"
#include "memory/memory.h"

// Reads a sound bank file into memory and wraps the engine's bank made from it. The engine works
// on the buffer in place, so fileData belongs to this object and must outlive soundBank. Open sets
// initialized last and Close clears it; the cue methods assert it, so they are valid only between
// the two. Engine results go through the server's static CheckResult, but Open also needs a living
// server with a created engine.
nXACTSoundBank::nXACTSoundBank() :
    soundBank(nullptr),
    fileData(nullptr),
    fileDataSize(0),
    initialized(false)
{
}

nXACTSoundBank::~nXACTSoundBank()
{
    this->Close();
}

// Returns false when the file cannot be read, with nothing allocated. The object must be closed
// before it can open another path.
bool
nXACTSoundBank::Open(const nString& path)
{
    n_assert(!this->IsInitialized());
    if (this->IsInitialized())
    {
        return false;
    }
    this->filename = path;
    if (!nXACTSoundServer3::ReadWholeFile(path, this->fileData, this->fileDataSize))
    {
        n_printf("nXACTSoundBank: could not open file '%s'", path.Get());
        return false;
    }
    PlatformAudio::Engine* engine = nXACTSoundServer3::Instance()->GetXACTEngine();
    // No copy is made of the buffer, so on success it is kept in fileData until Close.
    if (engine->CreateSoundBank(this->fileData, (uint32_t)this->fileDataSize, 0, 0, &this->soundBank) < 0)
    {
        Memory::Free(Memory::ResourceHeap, this->fileData);
        this->fileData = nullptr;
        this->fileDataSize = 0;
        n_error("Failed to load XACT sound bank '%s'!", path.Get());
    }
    this->initialized = true;
    return true;
}

// May be called repeatedly and on a bank that was not opened, as the destructor does.
void
nXACTSoundBank::Close()
{
    if (!this->initialized)
    {
        return;
    }
    // Destroy must come before the buffer is freed, as the engine's bank still refers to that
    // memory.
    nXACTSoundServer3::CheckResult("IXACTSoundBank::Destroy", this->soundBank->Destroy());
    this->soundBank = nullptr;
    this->initialized = false;
    Memory::Free(Memory::ResourceHeap, this->fileData);
    this->fileData = nullptr;
    this->fileDataSize = 0;
}

int
nXACTSoundBank::GetNumCues() const
{
    n_assert(this->IsInitialized());
    PlatformAudio::Index count = 0;
    PlatformAudio::Result hr = this->soundBank->GetNumCues(&count);
    n_assert(SUCCEEDED(hr));
    return count;
}

// Valid indices run from 0 to GetNumCues() - 1; the server walks exactly this range to register
// the names.
Util::StringAtom
nXACTSoundBank::GetCueName(int cueIndex) const
{
    n_assert(this->IsInitialized());
    PlatformAudio::CueProperties properties;
    nXACTSoundServer3::CheckResult("IXACTSoundBank::GetCueProperties",
                                   this->soundBank->GetCueProperties((PlatformAudio::Index)cueIndex, &properties));
    return Util::StringAtom(properties.friendlyName);
}

PlatformAudio::Index
nXACTSoundBank::GetCueIndex(const nString& name) const
{
    n_assert(this->IsInitialized());
    return this->soundBank->GetCueIndex(name.Get());
}

bool
nXACTSoundBank::HasCue(const nString& name) const
{
    n_assert(this->IsInitialized());
    return PlatformAudio::IndexNone != this->soundBank->GetCueIndex(name.Get());
}

// The null cue pointer leaves the instance to the engine, which frees it at its end. It can be
// stopped afterwards through Stop or StopImmediate with the same cue index.
bool
nXACTSoundBank::Play(PlatformAudio::Index cueIndex, uint32_t timeOffset)
{
    n_assert(this->IsInitialized());
    PlatformAudio::Result hr = this->soundBank->Play(cueIndex, 0, timeOffset, nullptr);
    nXACTSoundServer3::CheckResult("IXACTSoundBank::Play", hr);
    return hr >= 0;
}

void
nXACTSoundBank::Stop(PlatformAudio::Index cueIndex)
{
    n_assert(this->IsInitialized());
    nXACTSoundServer3::CheckResult("IXACTSoundBank::Stop", this->soundBank->Stop(cueIndex, 0));
}

void
nXACTSoundBank::StopImmediate(PlatformAudio::Index cueIndex)
{
    n_assert(this->IsInitialized());
    // The flag is qualified because the method of the same name hides it here.
    nXACTSoundServer3::CheckResult("IXACTSoundBank::Stop",
                                   this->soundBank->Stop(cueIndex, PlatformAudio::StopImmediate));
}

bool
nXACTSoundBank::IsInUse() const
{
    n_assert(this->IsInitialized());
    // Starting from 0 makes a failed query read as not in use.
    uint32_t state = 0;
    nXACTSoundServer3::CheckResult("IXACTSoundBank::GetState", this->soundBank->GetState(&state));
    return 0 != (state & PlatformAudio::StateInUse);
}

//------------------------------------------------------------------------------
//  audio3/nxactwavesound3.cc
//------------------------------------------------------------------------------
#include "audio3/nxactwavesound3.h"
#include "audio/wave.h"
#include "audio3/nxactsoundserver3.h"
#include "kernel/nclassmodule.h"

// Plays one wave from the server's wave banks as a sound, without going through a cue. The wave is
// acquired lazily: loading only marks the sound valid, and the first Start or GetDuration asks the
// server to prepare it. An in-memory wave is played at once, while a streaming one waits until
// Update sees it prepared. Update also carries volume, transform and listener changes to the wave,
// and ReleaseWave ends its life.
nImplementEngineClass(nXACTWaveSound3, "nsound3");

using namespace PlatformAudio;

// The usable flag starts true and takes the result of each acquisition. Once one fails, Start
// returns early and GetDuration gives -1, without searching the banks again.
nXACTWaveSound3::nXACTWaveSound3() :
    usable(true),
    wave(nullptr),
    durationRead(false),
    duration(0)
{
}

nXACTWaveSound3::~nXACTWaveSound3()
{
    this->ReleaseWave();
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nXACTWaveSound3::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nXACTWaveSound3::UnloadResource()
{
    this->ReleaseWave();
}

bool
nXACTWaveSound3::AcquireWave()
{
    n_assert(0 == this->wave);
    nXACTSoundServer3* server = nXACTSoundServer3::Instance();
    if (!server->PrepareWave(this->GetFilename(), this->streaming, this->wave))
    {
        this->wave = nullptr;
        this->SetState(Unloaded);
        return false;
    }
    n_assert(this->wave != 0);
    n_assert(this->category >= 0 && this->category < nAudioServer3::NumCategorys);
    // Update pushes the volume only when the category's changes, so a new wave needs the current
    // value here.
    nXACTSoundServer3::CheckResult("IXACTWave::SetVolume", this->wave->SetVolume(server->GetCategoryVolume(this->category)));
    return true;
}

void
nXACTWaveSound3::ReleaseWave()
{
    if (this->wave)
    {
        // A wave that has not reached the stopped state is stopped before it is destroyed.
        if (0 == (this->GetWaveState() & StateStopped))
        {
            nXACTSoundServer3::CheckResult("IXACTWave::Stop", this->wave->Stop(StopImmediate));
            n_sleep(0.012);
        }
        this->wave->Destroy();
        this->wave = nullptr;
    }
    this->SetState(Unloaded);
}

uint32_t
nXACTWaveSound3::GetWaveState()
{
    // Without a wave the state is 0, so IsPlaying and IsPaused report false and Pause never
    // touches a null wave.
    uint32_t state = 0;
    if (this->wave)
    {
        nXACTSoundServer3::CheckResult("IXACTWave::GetState", this->wave->GetState(&state));
    }
    return state;
}

void
nXACTWaveSound3::PlayWave()
{
    nXACTSoundServer3::CheckResult("IXACTWave::Play", this->wave->Play());
}

void
nXACTWaveSound3::Start()
{
    if (!this->usable)
    {
        return;
    }
    if (this->wave)
    {
        // An existing wave is reused: a prepared one is played, a paused one resumes, and a
        // playing one is stopped and played again.
        uint32_t state = this->GetWaveState();
        if (state & StatePrepared)
        {
            this->PlayWave();
        }
        else if (state & StatePaused)
        {
            nXACTSoundServer3::CheckResult("IXACTWave::Pause", this->wave->Pause(false));
        }
        else if (state & StatePlaying)
        {
            this->Stop();
            this->PlayWave();
        }
        return;
    }
    this->usable = this->AcquireWave();
    // A streaming wave is left unplayed here; Update calls PlayWave once its state shows prepared.
    if (!this->usable || this->streaming)
    {
        return;
    }
    this->PlayWave();
    if (!this->ambient)
    {
        this->Update3D();
    }
}

void
nXACTWaveSound3::Stop()
{
    if (this->wave)
    {
        nXACTSoundServer3::CheckResult("IXACTWave::Stop", this->wave->Stop(StopImmediate));
    }
}

void
nXACTWaveSound3::Update()
{
    if (!this->wave)
    {
        return;
    }
    nXACTSoundServer3* server = nXACTSoundServer3::Instance();
    if (server->IsCategoryVolumeChanged(this->category))
    {
        nXACTSoundServer3::CheckResult("IXACTWave::SetVolume",
                                       this->wave->SetVolume(server->GetCategoryVolume(this->category)));
    }
    // While the wave is paused or not yet playing, transformChanged stays set, so a move made
    // meanwhile is applied by a later Update.
    if ((this->transformChanged || server->IsListenerChanged()) && !this->ambient && this->IsPlaying())
    {
        this->Update3D();
    }
    if (this->GetWaveState() & StatePrepared)
    {
        this->PlayWave();
    }
}

bool
nXACTWaveSound3::IsPlaying()
{
    uint32_t state = this->GetWaveState();
    return (state & StatePlaying) && !(state & StatePaused);
}

bool
nXACTWaveSound3::IsPaused()
{
    return 0 != (this->GetWaveState() & StatePaused);
}

void
nXACTWaveSound3::Pause()
{
    if (this->IsPlaying())
    {
        nXACTSoundServer3::CheckResult("IXACTWave::Pause", this->wave->Pause(true));
    }
}

float
nXACTWaveSound3::GetDuration()
{
    if (this->usable && !this->wave)
    {
        this->usable = this->AcquireWave();
    }
    if (!this->wave)
    {
        return -1.0f;
    }
    // Properties are read once, when the wave is prepared or playing. Until then the result is 0,
    // and a later call tries again.
    if (!this->durationRead && (this->GetWaveState() & (StatePrepared | StatePlaying)))
    {
        WaveProperties props{};
        nXACTSoundServer3::CheckResult("IXACTWave::GetProperties", this->wave->GetProperties(&props));
        // The sample rate is an 18-bit field starting at bit 5 of the packed format.
        const uint32_t rate = (props.format >> 5) & 0x3FFFF;
        if (rate > 0)
        {
            // The result is in milliseconds: 88200 samples at 44100 Hz give 2000. The 64-bit
            // product matters because 32 bits would overflow above 4294967 samples, about 97
            // seconds at that rate.
            this->duration = (int)((uint64_t)props.durationInSamples * 1000 / rate);
            this->durationRead = true;
        }
    }
    return (float)this->duration;
}

void
nXACTWaveSound3::Update3D()
{
    n_assert(this->wave);
    n_assert(!this->ambient);
    Emitter emitter;
    this->FillEmitter(emitter);
    nXACTSoundServer3* server = nXACTSoundServer3::Instance();
    if (server->Calculate3D(emitter))
    {
        // Calculate3D writes into DSP settings shared by the server's sounds, so the matrix is
        // handed to the wave before another calculation replaces it.
        const DspSettings& dsp = server->GetDspSettings();
        nXACTSoundServer3::CheckResult("IXACTWave::SetMatrixCoefficients",
                                       this->wave->SetMatrixCoefficients(dsp.srcChannelCount, dsp.dstChannelCount,
                                                                         dsp.matrixCoefficients));
        // Cleared only after a successful calculation, so a failed one is retried by the next
        // Update that finds the sound playing.
        this->transformChanged = false;
    }
}

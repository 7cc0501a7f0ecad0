//------------------------------------------------------------------------------
//  audio3/nxactasyncplayer.cc
//------------------------------------------------------------------------------
#include "audio3/nxactasyncplayer.h"
#include "audio/cue.h"
#include "audio/engine.h"
#include "audio/soundbank.h"

// Runs a cue from a thread of its own, on an engine and sound bank that it borrows. The setters
// assert that the thread is not running, so ThreadMain can read the three fields without a lock.
// Set them before each start, because ThreadMain clears them as it ends.
CoreImplementClass(nXACTAsyncPlayer, 'XASP', Threading::Thread);

nXACTAsyncPlayer::nXACTAsyncPlayer() :
    xactEngine(nullptr),
    xactSoundBank(nullptr),
    cueIndex(0)
{
}

void
nXACTAsyncPlayer::SetXactEngine(PlatformAudio::Engine* engine)
{
    n_assert(0 != engine);
    n_assert(!this->IsRunning());
    this->xactEngine = engine;
}

void
nXACTAsyncPlayer::SetSoundBank(PlatformAudio::SoundBank* soundBank)
{
    n_assert(0 != soundBank);
    n_assert(!this->IsRunning());
    this->xactSoundBank = soundBank;
}

void
nXACTAsyncPlayer::SetCueIndex(PlatformAudio::Index index)
{
    n_assert(!this->IsRunning());
    this->cueIndex = index;
}

void
nXACTAsyncPlayer::ThreadMain()
{
    n_assert(0 != this->xactEngine);
    n_assert(0 != this->xactSoundBank);
    PlatformAudio::Cue* cue = nullptr;
    PlatformAudio::Result prepared = this->xactSoundBank->Prepare(this->cueIndex, 0, 0, &cue);
    // A stop request is noticed at the next test, after up to 100 ms of sleep.
    while (!this->IsStopRequested())
    {
        this->xactEngine->DoWork();
        uint32_t state = 0;
        // A cue that could not be prepared is skipped, while DoWork still runs on each pass.
        if (prepared >= 0 && cue && cue->GetState(&state) >= 0 && (state & PlatformAudio::StatePrepared))
        {
            cue->Play();
        }
        n_sleep(0.1);
    }
    this->xactSoundBank->Stop(this->cueIndex, 0);
    this->xactEngine = nullptr;
    this->xactSoundBank = nullptr;
    this->cueIndex = 0;
}

void
nXACTAsyncPlayer::WakeUp()
{
}

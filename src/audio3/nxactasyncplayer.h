#pragma once
//------------------------------------------------------------------------------
//  nXACTAsyncPlayer
//
//  A thread that plays one cue of a sound bank and keeps the sound engine
//  working while the main loop is blocked: it prepares the cue, pumps the
//  engine every 100 ms, plays the cue once it is prepared, and stops the
//  cue's instances when the thread is told to stop.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "threading/thread.h"

namespace PlatformAudio
{
class Engine;
class SoundBank;
} // namespace PlatformAudio

class nXACTAsyncPlayer : public Threading::Thread
{
    CoreDeclareClass(nXACTAsyncPlayer);

public:
    /// constructor
    nXACTAsyncPlayer();

    /// the engine to pump
    void SetXactEngine(PlatformAudio::Engine* engine);
    /// the sound bank of the cue
    void SetSoundBank(PlatformAudio::SoundBank* soundBank);
    /// the cue's index in the sound bank
    void SetCueIndex(PlatformAudio::Index index);

protected:
    /// the thread's work
    virtual void ThreadMain() override;
    /// does nothing: the loop polls its stop request
    virtual void WakeUp() override;

private:
    PlatformAudio::Engine* xactEngine;
    PlatformAudio::SoundBank* xactSoundBank;
    PlatformAudio::Index cueIndex;
};

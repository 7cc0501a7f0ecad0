// Minimal: class module only; the sound engine comes with the audio subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nXACTSoundServer3
//
//  The audio server on the platform's cue-based sound engine.
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"

class nXACTSoundServer3 : public nAudioServer3
{
};

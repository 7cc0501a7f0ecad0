// Minimal: class module only; playback comes with the audio subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nAudioServer3
//
//  The audio server: sound banks, categories and playing sounds.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nAudioServer3 : public nRoot
{
};

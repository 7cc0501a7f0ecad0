// Minimal: class module only; playback settings come with the audio subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nSound3
//
//  Base of the playable sound instances: volume, position, category and audio variables.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nSound3 : public nResource
{
};

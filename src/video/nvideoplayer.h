// Minimal: class module only; decoding comes with the video subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nVideoPlayer
//
//  Base of the players that decode one video into a texture.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nVideoPlayer : public nRoot
{
};

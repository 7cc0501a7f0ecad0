// Minimal: class module only; decoding comes with the video subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nOggTheoraPlayer
//
//  A video player of Ogg Theora files.
//------------------------------------------------------------------------------
#include "video/nvideoplayer.h"

class nOggTheoraPlayer : public nVideoPlayer
{
};

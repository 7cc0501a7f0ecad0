// Minimal: renderer override only; the sound engine comes with the audio subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nXACTSoundServer3
//
//  The audio server on the platform's cue-based sound engine.
//------------------------------------------------------------------------------
#include "audio3/naudioserver3.h"

class nXACTSoundServer3 : public nAudioServer3
{
public:
    /// the renderer to open: -1 for the default one
    void SetRendererOverride(int index);
    /// the renderer to open, -1 for the default one
    int GetRendererOverride() const;

private:
    int rendererOverride = -1;
};

inline void
nXACTSoundServer3::SetRendererOverride(int index)
{
    this->rendererOverride = index;
}

inline int
nXACTSoundServer3::GetRendererOverride() const
{
    return this->rendererOverride;
}

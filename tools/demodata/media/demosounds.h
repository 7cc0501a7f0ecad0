#pragma once
//------------------------------------------------------------------------------
//  Tools::DemoSounds
//
//  What the demo's sounds are: the synthesized waves with their wave bank
//  (in memory for effects, streamed for music), and the cues on them with
//  category, loop count and whether they are heard from a place.
//------------------------------------------------------------------------------
#include "pcmsynth.h"

#include <vector>

namespace Tools
{
class DemoSounds
{
public:
    struct Wave
    {
        const char* name;
        bool streamed;
        float seconds;
        float peak;
        void (*build)(PcmSynth& synth);
    };
    struct Cue
    {
        const char* name;
        const char* wave;
        const char* category;
        int loopCount;          // 255 loops forever
        bool positional;        // fades with the distance to the listener
    };

    /// the waves, in bank order
    static const std::vector<Wave>& Waves();
    /// the cues, in bank order
    static const std::vector<Cue>& Cues();
};
} // namespace Tools

#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio 3D positioning
//
//  XACT3DInitialize reads the global variable "SpeedOfSound" and the mix
//  format into the 3D instance. XACT3DCalculate pans the emitter equal-power
//  by its direction in the listener's frame (right = top x front), without
//  distance attenuation, and works out the Doppler factor, the distance and
//  the angle between the emitter's front and the listener. XACT3DApply hands
//  the matrix to a cue and sets its variables "Distance",
//  "DopplerPitchScalar" and "OrientationAngle" (degrees) where it has them.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"

namespace PlatformAudio
{
class Cue;
class Engine;

/// fill the 3D instance from an initialised engine
Result XACT3DInitialize(Engine* engine, Instance3D* instance);
/// compute the output of a mono emitter into the DSP settings (srcChannelCount 1, dstChannelCount 2)
Result XACT3DCalculate(const Instance3D* instance, const Listener* listener, const Emitter* emitter,
                       DspSettings* dsp);
/// apply computed DSP settings to a cue
Result XACT3DApply(const DspSettings* dsp, Cue* cue);
} // namespace PlatformAudio

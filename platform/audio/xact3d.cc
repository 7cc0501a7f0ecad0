//------------------------------------------------------------------------------
//  audio/xact3d.cc
//------------------------------------------------------------------------------
#include "audio/xact3d.h"
#include "audio/cue.h"
#include "audio/engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace PlatformAudio
{
namespace
{
// Works out stereo gains, Doppler factor, distance and angle for an emitter heard by a listener,
// and puts them on a cue. XACT3DInitialize stores the engine's speed of sound and mix format as
// bytes in the caller's instance. XACT3DCalculate reads them back and fills the settings that
// XACT3DApply passes on. An instance must be initialized before it is used, and again for a
// changed speed of sound to take effect.
struct Setup3D
{
    float speedOfSound;
    uint32_t channelMask;
    uint32_t channels;
};
static_assert(sizeof(Setup3D) <= sizeof(Instance3D), "3D setup fits the instance");

float
Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3
Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3
Sub(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3
Scale(const Vector3& a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}

/// set one variable of a cue when it has it; the first failure is kept
void
SetCueVariable(Cue* cue, const char* name, float value, Result& result)
{
    // A cue without the variable is skipped and does not count as a failure.
    Index i = cue->GetVariableIndex(name);
    if (IndexNone != i)
    {
        Result r = cue->SetVariable(i, value);
        if (r < 0 && result >= 0)
        {
            result = r;
        }
    }
}
} // namespace

Result
XACT3DInitialize(Engine* engine, Instance3D* instance)
{
    if (nullptr == engine || nullptr == instance)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    Setup3D setup;
    Index speed = engine->GetGlobalVariableIndex("SpeedOfSound");
    if (IndexNone == speed)
    {
        return XACTENGINE_E_INVALIDVARIABLEINDEX;
    }
    Result r = engine->GetGlobalVariable(speed, &setup.speedOfSound);
    MixFormat format;
    if (r >= 0)
    {
        r = engine->GetFinalMixFormat(&format);
    }
    if (r < 0)
    {
        return r;
    }
    setup.channelMask = format.channelMask;
    setup.channels = format.channels;
    // Clears the whole instance so that bytes beyond the setup have a defined value.
    memset(instance, 0, sizeof(*instance));
    memcpy(instance->bytes, &setup, sizeof(setup));
    return Ok;
}

Result
XACT3DCalculate(const Instance3D* instance, const Listener* listener, const Emitter* emitter, DspSettings* dsp)
{
    if (nullptr == instance || nullptr == listener || nullptr == emitter || nullptr == dsp ||
        nullptr == dsp->matrixCoefficients || 1 != dsp->srcChannelCount || MixChannels != dsp->dstChannelCount)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    Setup3D setup;
    memcpy(&setup, instance->bytes, sizeof(setup));

    Vector3 toEmitter = Sub(emitter->position, listener->position);
    float distance = std::sqrt(Dot(toEmitter, toEmitter));
    // With top (0,1,0) and front (0,0,1) this gives (1,0,0). Nothing is normalized here, so a top
    // vector that is not of unit length would skew x against z, and with it the pan.
    Vector3 right = Cross(listener->orientTop, listener->orientFront);
    float x = Dot(toEmitter, right);
    float z = Dot(toEmitter, listener->orientFront);
    float planar = std::sqrt(x * x + z * z);
    // An emitter at the listener, or straight above or below, has no sideways direction; it is
    // centred instead of dividing by zero.
    float pan = (planar > 1e-6f) ? std::clamp(x / planar, -1.0f, 1.0f) : 0.0f;
    // Maps pan -1, 0 and 1 to 0, 45 and 90 degrees. The gains are then (1, 0), (0.707, 0.707) and
    // (0, 1), and their squares always add up to 1.
    float theta = (pan + 1.0f) * 0.25f * (float)M_PI;
    dsp->matrixCoefficients[0] = std::cos(theta);
    dsp->matrixCoefficients[1] = std::sin(theta);

    // These values stand when the two positions coincide, as there is then no direction to measure
    // along.
    dsp->dopplerFactor = 1.0f;
    dsp->emitterToListenerAngle = 0.0f;
    dsp->emitterToListenerDistance = distance;
    if (distance > 1e-6f)
    {
        // Points from listener to emitter, so a positive listener speed closes the gap and a
        // positive emitter speed widens it.
        Vector3 u = Scale(toEmitter, 1.0f / distance);
        float c = setup.speedOfSound;
        float vListener = Dot(listener->velocity, u) * emitter->dopplerScaler;
        float vEmitter = Dot(emitter->velocity, u) * emitter->dopplerScaler;
        if (c > 0.0f)
        {
            float towards = std::min(vListener, c * 0.5f);
            // Keeps the divisor at c / 2 or more. With c at 340, an emitter approaching at 34
            // gives 340 / 306, about 1.11; at 400 it is held to 170, which gives 2.
            float away = std::max(vEmitter, -c * 0.5f);
            dsp->dopplerFactor = std::clamp((c + towards) / (c + away), 0.5f, 2.0f);
        }
        float frontLength = std::sqrt(Dot(emitter->orientFront, emitter->orientFront));
        if (frontLength > 1e-6f)
        {
            // Negated because u points at the emitter: facing the listener gives angle 0, facing
            // away gives pi. Without the clamp, rounding just past 1 would make acos return NaN.
            float cosAngle = -Dot(emitter->orientFront, u) / frontLength;
            dsp->emitterToListenerAngle = std::acos(std::clamp(cosAngle, -1.0f, 1.0f));
        }
    }
    return Ok;
}

Result
XACT3DApply(const DspSettings* dsp, Cue* cue)
{
    if (nullptr == dsp || nullptr == cue)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    // The variables are still set when the matrix is refused, and the first failure is what the
    // caller gets.
    Result result = cue->SetMatrixCoefficients(dsp->srcChannelCount, dsp->dstChannelCount, dsp->matrixCoefficients);
    SetCueVariable(cue, "Distance", dsp->emitterToListenerDistance, result);
    SetCueVariable(cue, "DopplerPitchScalar", dsp->dopplerFactor, result);
    SetCueVariable(cue, "OrientationAngle", dsp->emitterToListenerAngle * 180.0f / (float)M_PI, result);
    return result;
}
} // namespace PlatformAudio

//------------------------------------------------------------------------------
//  audio3/nsound3.cc
//------------------------------------------------------------------------------
#include "audio3/nsound3.h"
#include "audio3/naudioserver3.h"
#include "kernel/nclassmodule.h"

#include <limits>

// Keeps the settings of a sound and marks what has changed, while the playback operations do
// nothing until a derived class overrides them. Setters store a value and, for volume, transform,
// velocity and audio variables, raise a flag that tells a derived class what to pass on.
// FillEmitter turns the stored transform and velocity into the emitter record for 3D output.
nImplementEngineClass(nSound3, "nresource");

nSound3::nSound3() :
    ambient(false),
    streaming(false),
    volume(1.0f),
    category(nAudioServer3::Effect),
    volumeChanged(true),
    transformChanged(true)
{
}

nSound3::~nSound3()
{
}

void
nSound3::Start()
{
}

void
nSound3::Stop()
{
}

void
nSound3::Update()
{
}

bool
nSound3::IsPlaying()
{
    // As this is false, the audio server's loops over playing sounds skip a plain nSound3.
    return false;
}

void
nSound3::Pause()
{
}

float
nSound3::GetDuration()
{
    return -1.0f;
}

bool
nSound3::IsPaused()
{
    return false;
}

int
nSound3::GetLoopCount()
{
    return 0;
}

void
nSound3::SetAudioVariable(const nString& varName, float value)
{
    IndexT i = this->audioVariables.FindIndex(varName);
    if (InvalidIndex == i)
    {
        AudioVariable var;
        var.name = varName;
        var.value = value;
        var.changed = true;
        this->audioVariables.Add(varName, var);
        return;
    }
    // A reference into the dictionary, so the stored entry itself is changed.
    AudioVariable& var = this->audioVariables.ValueAtIndex(i);
    var.value = value;
    var.changed = true;
}

float
nSound3::GetAudioVariable(const nString& varName)
{
    // Reading does not create a variable; it must have been set before.
    n_assert(this->HasAudioVariable(varName));
    return this->audioVariables[varName].value;
}

bool
nSound3::HasAudioVariable(const nString& varName)
{
    return this->audioVariables.Contains(varName);
}

void
nSound3::SetVolume(float v)
{
    this->volume = v;
    this->volumeChanged = true;
}

void
nSound3::SetTransform(const matrix44& m)
{
    this->transform = m;
    this->transformChanged = true;
}

void
nSound3::SetVelocity(const vector3& v)
{
    this->velocity = v;
    // Shares the transform's flag, since both end up in the same emitter.
    this->transformChanged = true;
}

void
nSound3::SetAmbient(bool b)
{
    this->ambient = b;
}

void
nSound3::SetStreaming(bool b)
{
    this->streaming = b;
}

void
nSound3::SetCategory(int c)
{
    // Keeps the category usable as an index into the server's volume arrays.
    n_assert(c >= 0 && c < nAudioServer3::NumCategorys);
    this->category = c;
}

void
nSound3::FillEmitter(PlatformAudio::Emitter& emitter) const
{
    const vector3 front = this->transform.GetZAxis();
    const vector3 top = this->transform.GetYAxis();
    const vector3 pos = this->transform.GetPosition();
    // Clears the whole record first, so members not set below are zero and not left over from the
    // caller.
    emitter = {};
    emitter.orientFront = {front.x, front.y, front.z};
    emitter.orientTop = {top.x, top.y, top.z};
    emitter.position = {pos.x, pos.y, pos.z};
    emitter.velocity = {this->velocity.x, this->velocity.y, this->velocity.z};
    emitter.channelCount = 1;
    // For float, min() is the smallest positive normalized value, not the most negative one, so
    // the scaler is tiny but above zero.
    emitter.curveDistanceScaler = std::numeric_limits<float>::min();
    emitter.dopplerScaler = 1.0f;
}

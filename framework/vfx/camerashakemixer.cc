//------------------------------------------------------------------------------
//  vfx/camerashakemixer.cc
//------------------------------------------------------------------------------
#include "vfx/camerashakemixer.h"
#include "util/rand15.h"
#include "vfx/vfxserver.h"

namespace VFX
{
namespace
{
/// a random factor in -1..1
float
RandomFactor()
{
    // A draw of 0 gives -1 and a draw of 32767 gives 1.
    return ((float)Util::Rand15() / 32767.0f) * 2.0f - 1.0f;
}
} // namespace

CameraShakeMixer::CameraShakeMixer() :
    maxDisplacement(1.0f, 1.0f, 1.0f),
    maxTumble(10.0f, 10.0f, 10.0f),
    lastTime(0.0)
{
}

void
CameraShakeMixer::SetTransform(const matrix44& m)
{
    this->transform = m;
    // Only the three axis rows are kept, without the position, so multiplying a displacement by
    // them turns it along the camera's axes and adds no offset.
    this->axes = matrix33(m.GetXAxis(), m.GetYAxis(), m.GetZAxis());
}

void
CameraShakeMixer::SetMaxTumble(const vector3& degrees)
{
    const float degToRad = 3.1415927f / 180.0f;
    this->maxTumble = vector3(degrees.x * degToRad, degrees.y * degToRad, degrees.z * degToRad);
}

// Each factor is drawn in its own statement because C++ leaves the evaluation order of call
// arguments open; drawing inside the vector3 calls could assign the values to other axes.
void
CameraShakeMixer::DrawRandomValues()
{
    // the first value drawn goes to z
    float dz = RandomFactor();
    float dy = RandomFactor();
    float dx = RandomFactor();
    this->curDisplace = vector3(dx * this->maxDisplacement.x, dy * this->maxDisplacement.y, dz * this->maxDisplacement.z);
    float tz = RandomFactor();
    float ty = RandomFactor();
    float tx = RandomFactor();
    this->curTumble = vector3(tx * this->maxTumble.x, ty * this->maxTumble.y, tz * this->maxTumble.z);
}

void
CameraShakeMixer::Update()
{
    VfxServer* vfxServer = VfxServer::Instance();
    double now = vfxServer->GetTime();
    // A last time of 0 means nothing has been drawn yet, so the first Update fills the current
    // values before they are used. After that they are held for more than 0.01 s: with frames
    // 0.004 s apart, a new draw comes on every third frame.
    if ((0.0 == this->lastTime) || ((now - this->lastTime) > 0.01))
    {
        this->lastTime = now;
        this->DrawRandomValues();
    }
    // The intensity is taken anew on each call, even when the random values are held, and at the
    // unshaken position, so the shake does not feed back into it.
    float intensity = vfxServer->ComputeShakeIntensity(this->transform.GetPosition());
    if (intensity > 0.0f)
    {
        matrix44 m;
        m.RotateX(this->curTumble.x * intensity);
        m.RotateY(this->curTumble.y * intensity);
        m.RotateZ(this->curTumble.z * intensity);
        m.Translate((this->curDisplace * intensity) * this->axes);
        this->shakeTransform = m * this->transform;
    }
    else
    {
        // Without this the last shaken transform would remain after the intensity drops to zero.
        this->shakeTransform = this->transform;
    }
}
} // namespace VFX

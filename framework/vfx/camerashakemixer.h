#pragma once
//------------------------------------------------------------------------------
//  VFX::CameraShakeMixer
//
//  Turns the shake intensity at the camera into a shaken camera transform:
//  a random displacement along the camera's axes and a random tumble, both
//  scaled by the intensity. New random values are drawn at most every
//  0.01 s of the visual-effects server's time. A value class embedded in
//  its owner.
//------------------------------------------------------------------------------
#include "mathlib/matrix33.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

namespace VFX
{
class CameraShakeMixer
{
public:
    /// constructor: displacement 1 and tumble 10 per axis at intensity 1
    CameraShakeMixer();

    /// set the unshaken camera transform; its axis rows become the displacement axes
    void SetTransform(const matrix44& m);
    /// the unshaken camera transform
    const matrix44& GetTransform() const;
    /// set the displacement per axis at intensity 1, in world units
    void SetMaxDisplacement(const vector3& v);
    /// the displacement per axis at intensity 1
    const vector3& GetMaxDisplacement() const;
    /// set the tumble per axis at intensity 1, in degrees
    void SetMaxTumble(const vector3& degrees);
    /// the tumble per axis at intensity 1, in radians
    const vector3& GetMaxTumble() const;
    /// compute the shake transform for the current time
    void Update();
    /// the result of the last Update
    const matrix44& GetShakeTransform() const;

private:
    /// draw new random displacement and tumble
    void DrawRandomValues();

    matrix44 transform;
    matrix33 axes;
    vector3 maxDisplacement;
    vector3 maxTumble;
    double lastTime;
    vector3 curDisplace;
    vector3 curTumble;
    matrix44 shakeTransform;
};

//------------------------------------------------------------------------------
inline const matrix44&
CameraShakeMixer::GetTransform() const
{
    return this->transform;
}

inline void
CameraShakeMixer::SetMaxDisplacement(const vector3& v)
{
    this->maxDisplacement = v;
}

inline const vector3&
CameraShakeMixer::GetMaxDisplacement() const
{
    return this->maxDisplacement;
}

inline const vector3&
CameraShakeMixer::GetMaxTumble() const
{
    return this->maxTumble;
}

inline const matrix44&
CameraShakeMixer::GetShakeTransform() const
{
    return this->shakeTransform;
}
} // namespace VFX

// Minimal: transform and velocity only; they are not handed to the engine sound server yet.
#pragma once
//------------------------------------------------------------------------------
//  Audio::Listener
//
//  The ears through which 3D sound is heard: a transform and a velocity.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

namespace Audio
{
class Listener : public Foundation::RefCounted
{
    FrameworkDeclareClass(Listener);

public:
    /// constructor: identity transform, no velocity
    Listener();

    /// set the transform
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// set the velocity
    void SetVelocity(const vector3& v);
    /// the velocity
    const vector3& GetVelocity() const;

protected:
    /// destructor
    virtual ~Listener();

private:
    matrix44 transform;
    vector3 velocity;
};
FrameworkRegisterClass(Listener);

//------------------------------------------------------------------------------
inline void
Listener::SetTransform(const matrix44& m)
{
    this->transform = m;
}

inline const matrix44&
Listener::GetTransform() const
{
    return this->transform;
}

inline void
Listener::SetVelocity(const vector3& v)
{
    this->velocity = v;
}

inline const vector3&
Listener::GetVelocity() const
{
    return this->velocity;
}
} // namespace Audio

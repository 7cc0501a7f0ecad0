#pragma once
//------------------------------------------------------------------------------
//  Audio::Listener
//
//  The ears through which 3D sound is heard: the engine listener record of
//  a transform and a velocity, handed to the engine audio server by Update.
//------------------------------------------------------------------------------
#include "audio3/nlistener3.h"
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
    /// the engine listener record
    const nListener3& GetEngineListener() const;
    /// hand the record to the engine audio server
    void Update();

protected:
    /// destructor
    virtual ~Listener();

private:
    nListener3 listener;
};
//------------------------------------------------------------------------------
inline void
Listener::SetTransform(const matrix44& m)
{
    this->listener.transform = m;
}

inline const matrix44&
Listener::GetTransform() const
{
    return this->listener.transform;
}

inline void
Listener::SetVelocity(const vector3& v)
{
    this->listener.velocity = v;
}

inline const vector3&
Listener::GetVelocity() const
{
    return this->listener.velocity;
}

inline const nListener3&
Listener::GetEngineListener() const
{
    return this->listener;
}
} // namespace Audio

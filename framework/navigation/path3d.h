#pragma once
//------------------------------------------------------------------------------
//  Navigation::Path3D
//
//  The way points of a requested path, in walking order. The points are
//  valid once the path is completed; found is false when no route over the
//  map was found.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "util/array.h"

namespace Navigation
{
class Path3D : public Foundation::RefCounted
{
    FrameworkDeclareClass(Path3D);

public:
    /// constructor: not completed, found
    Path3D();

    /// true once the points are set
    bool IsCompleted() const;
    /// false when no route over the map was found
    bool IsFound() const;
    /// the summed distances between consecutive points
    float GetLength() const;

    Util::Array<vector3> points;
    vector3 target;
    bool completed;
    bool found;

protected:
    /// destructor
    virtual ~Path3D();
};
//------------------------------------------------------------------------------
inline bool
Path3D::IsCompleted() const
{
    return this->completed;
}

inline bool
Path3D::IsFound() const
{
    return this->found;
}
} // namespace Navigation

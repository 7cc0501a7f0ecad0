//------------------------------------------------------------------------------
//  navigation/path3d.cc
//------------------------------------------------------------------------------
#include "navigation/path3d.h"

namespace Navigation
{
// Starts a path as found but not completed, and measures its points on request.
FrameworkImplementClass(Navigation::Path3D, Foundation::RefCounted);

Path3D::Path3D() :
    completed(false),
    found(true)
{
}

Path3D::~Path3D()
{
}

float
Path3D::GetLength() const
{
    float length = 0.0f;
    // Starting at the second point keeps i - 1 valid; zero or one point gives length 0.
    for (int i = 1; i < this->points.Size(); i++)
    {
        length += vector3::Distance(this->points[i - 1], this->points[i]);
    }
    return length;
}
} // namespace Navigation

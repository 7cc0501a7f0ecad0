//------------------------------------------------------------------------------
//  properties/videocameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/videocameraproperty.h"

namespace Properties
{
FrameworkImplementClass(Properties::VideoCameraProperty, Properties::CameraProperty);

VideoCameraProperty::VideoCameraProperty()
{
}

VideoCameraProperty::~VideoCameraProperty()
{
}
} // namespace Properties

//------------------------------------------------------------------------------
//  audio/listener.cc
//------------------------------------------------------------------------------
#include "audio/listener.h"

namespace Audio
{
FrameworkImplementClass(Audio::Listener, Foundation::RefCounted);

Listener::Listener()
{
}

Listener::~Listener()
{
}
} // namespace Audio

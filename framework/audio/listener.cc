//------------------------------------------------------------------------------
//  audio/listener.cc
//------------------------------------------------------------------------------
#include "audio/listener.h"
#include "audio3/naudioserver3.h"

namespace Audio
{
// Keeps transform and velocity in one engine record, which Update hands over directly, while
// AudioServer::EndScene does so for the current listener.
FrameworkImplementClass(Audio::Listener, Foundation::RefCounted);

Listener::Listener()
{
}

Listener::~Listener()
{
}

void
Listener::Update()
{
    nAudioServer3::Instance()->UpdateListener(this->listener);
}
} // namespace Audio

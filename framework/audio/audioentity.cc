//------------------------------------------------------------------------------
//  audio/audioentity.cc
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "foundation/calllog.h"

namespace Audio
{
FrameworkImplementClass(Audio::AudioEntity, Foundation::RefCounted);

AudioEntity::AudioEntity() :
    isActive(false),
    isPlaying(false)
{
}

AudioEntity::~AudioEntity()
{
}

void
AudioEntity::OnActivate()
{
    n_assert(!this->isActive);
    n_assert(!this->resourceName.IsEmpty());
    Foundation::CallLog::Record("Audio::AudioEntity::OnActivate", this->resourceName);
    this->isActive = true;
}

void
AudioEntity::OnDeactivate()
{
    n_assert(this->isActive);
    Foundation::CallLog::Record("Audio::AudioEntity::OnDeactivate", this->resourceName);
    this->isPlaying = false;
    this->isActive = false;
}

void
AudioEntity::UpdateSound()
{
    nString arg;
    arg.Format("%s %g %g %g", this->resourceName.Get(), this->transform.m[3][0], this->transform.m[3][1],
               this->transform.m[3][2]);
    Foundation::CallLog::Record("Audio::AudioEntity::UpdateSound", arg);
    this->isPlaying = true;
}

void
AudioEntity::Stop()
{
    Foundation::CallLog::Record("Audio::AudioEntity::Stop", this->resourceName);
    this->isPlaying = false;
}
} // namespace Audio

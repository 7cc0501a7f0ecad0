//------------------------------------------------------------------------------
//  audio/audioserver.cc
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "foundation/calllog.h"
#include "kernel/nfileserver2.h"

namespace Audio
{
FrameworkImplementClass(Audio::AudioServer, Foundation::RefCounted);
ImplementSingleton(Audio::AudioServer);

AudioServer::AudioServer() :
    isOpen(false),
    time(0.0),
    defaultListener(Listener::Create())
{
    ConstructSingleton;
}

AudioServer::~AudioServer()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

bool
AudioServer::FileExists(const nString& fileName)
{
    return nFileServer2::Instance()->FileExists(fileName);
}

bool
AudioServer::LoadGlobalSettings(const nString& fileName)
{
    if (!FileExists(fileName))
    {
        return false;
    }
    Foundation::CallLog::Record("Audio::AudioServer::LoadGlobalSettings", fileName);
    return true;
}

void
AudioServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Audio::AudioServer::Open");
    this->curListener = this->defaultListener;
    this->isOpen = true;
}

void
AudioServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Audio::AudioServer::Close");
    this->curListener = nullptr;
    this->isOpen = false;
}

bool
AudioServer::IsOpen() const
{
    return this->isOpen;
}

bool
AudioServer::LoadWaveBank(const nString& fileName, bool streaming)
{
    if (!FileExists(fileName))
    {
        return false;
    }
    Foundation::CallLog::Record(streaming ? "Audio::AudioServer::LoadWaveBank streaming" : "Audio::AudioServer::LoadWaveBank",
                                fileName);
    return true;
}

bool
AudioServer::LoadSoundBank(const nString& fileName)
{
    if (!FileExists(fileName))
    {
        return false;
    }
    Foundation::CallLog::Record("Audio::AudioServer::LoadSoundBank", fileName);
    return true;
}

void
AudioServer::BeginScene()
{
    Foundation::CallLog::Record("Audio::AudioServer::BeginScene");
}

void
AudioServer::EndScene()
{
    Foundation::CallLog::Record("Audio::AudioServer::EndScene");
}

void
AudioServer::RenderDebug()
{
    Foundation::CallLog::Record("Audio::AudioServer::RenderDebug");
}

void
AudioServer::SetTime(double t)
{
    this->time = t;
}

double
AudioServer::GetTime() const
{
    return this->time;
}

//------------------------------------------------------------------------------
//  Audio entities and sound effects
//------------------------------------------------------------------------------
Ptr<AudioEntity>
AudioServer::CreateAudioEntity() const
{
    return AudioEntity::Create();
}

void
AudioServer::AttachAudioEntity(AudioEntity* e)
{
    n_assert(e);
    e->OnActivate();
    this->audioEntities.Append(e);
}

void
AudioServer::RemoveAudioEntity(AudioEntity* e)
{
    n_assert(e);
    IndexT index = this->audioEntities.FindIndex(e);
    n_assert2(InvalidIndex != index, "iter");
    e->OnDeactivate();
    this->audioEntities.EraseIndex(index);
}

void
AudioServer::PlaySoundEffect(const nString& fxName, const vector3& position, const vector3& velocity, float volume)
{
    n_assert(fxName.IsValid());
    nString arg;
    arg.Format("%s %g %g %g %g %g %g %g", fxName.Get(), position.x, position.y, position.z, velocity.x, velocity.y,
               velocity.z, volume);
    Foundation::CallLog::Record("Audio::AudioServer::PlaySoundEffect", arg);
}

const Util::Array<Ptr<AudioEntity>>&
AudioServer::GetAudioEntities() const
{
    return this->audioEntities;
}

//------------------------------------------------------------------------------
//  Listener
//------------------------------------------------------------------------------
Listener*
AudioServer::GetListener() const
{
    return this->curListener.GetRaw();
}
} // namespace Audio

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
//  Listener
//------------------------------------------------------------------------------
Listener*
AudioServer::GetListener() const
{
    return this->curListener.GetRaw();
}
} // namespace Audio

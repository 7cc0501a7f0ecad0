// Minimal: open, close, time, the default listener, and the journaled settings, banks (files that exist) and per-frame steps; the engine sound server is not driven yet.
#pragma once
//------------------------------------------------------------------------------
//  Audio::AudioServer
//
//  The framework's audio server over the engine sound server: global
//  settings, wave and sound banks, and the audio frame.
//------------------------------------------------------------------------------
#include "audio/listener.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace Audio
{
class AudioServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(AudioServer);
    DeclareSingleton(AudioServer);

public:
    /// constructor
    AudioServer();

    /// hand the global settings file to the engine sound server; false when the file is missing
    virtual bool LoadGlobalSettings(const nString& fileName);
    /// open the server and the engine sound server
    virtual void Open();
    /// close both
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// load a wave bank in memory or streaming; false when the file is missing
    virtual bool LoadWaveBank(const nString& fileName, bool streaming);
    /// load a sound bank; false when the file is missing
    virtual bool LoadSoundBank(const nString& fileName);
    /// begin of the audio frame
    virtual void BeginScene();
    /// end of the audio frame
    virtual void EndScene();
    /// draw the sound debug text
    virtual void RenderDebug();

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

    /// the current listener: the default one while open, else null
    Listener* GetListener() const;

protected:
    /// destructor
    virtual ~AudioServer();

private:
    /// true when a file exists
    static bool FileExists(const nString& fileName);

    bool isOpen;
    double time;

    Ptr<Listener> defaultListener;
    Ptr<Listener> curListener;
};
} // namespace Audio

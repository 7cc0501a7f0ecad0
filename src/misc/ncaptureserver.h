#pragma once
//------------------------------------------------------------------------------
//  nCaptureServer
//
//  Records capture sessions: one screenshot per rendered frame, numbered
//  from 1, into a fresh numbered directory below the base directory, while
//  the engine clock is locked to a fixed step so that the frames are evenly
//  timed. The graphics loop calls Trigger once per frame.
//------------------------------------------------------------------------------
#include "gfx2/ntexture2.h"
#include "kernel/nroot.h"
#include "util/nstring.h"

class nCaptureServer : public nRoot
{
public:
    /// become the singleton
    nCaptureServer();
    /// stop a running session, clear the singleton
    virtual ~nCaptureServer();
    /// the singleton
    static nCaptureServer* Instance();

    /// set the folder capture sessions are written below
    void SetBaseDirectory(const nString& dir);
    /// the folder capture sessions are written below
    const nString& GetBaseDirectory() const;
    /// create the next free session directory and lock the clock; false when the directory cannot be made
    bool Start();
    /// end the session and unlock the clock
    void Stop();
    /// Stop when capturing, else Start
    void Toggle();
    /// while capturing write the next frame and return whether it was written; true when idle
    bool Trigger();
    /// true while a capture session runs
    bool IsCapturing() const;
    /// the directory of the current (or last tried) session
    nString GetSessionDirectory() const;

private:
    /// write the next frame of the session as an image file
    bool WriteFrame();

    static nCaptureServer* Singleton;

    nTexture2::FileFormat fileFormat;
    bool isCapturing;
    double frameTime;
    nString baseDirectory;
    int sessionIndex;
    int frameIndex;
};

inline nCaptureServer*
nCaptureServer::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

inline void
nCaptureServer::SetBaseDirectory(const nString& dir)
{
    this->baseDirectory = dir;
}

inline const nString&
nCaptureServer::GetBaseDirectory() const
{
    return this->baseDirectory;
}

inline bool
nCaptureServer::IsCapturing() const
{
    return this->isCapturing;
}

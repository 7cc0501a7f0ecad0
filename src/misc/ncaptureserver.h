// Minimal: base folder and capturing flag only; frame capture comes with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nCaptureServer
//
//  Captures rendered frames to image files.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "util/nstring.h"

class nCaptureServer : public nRoot
{
public:
    /// set the folder capture sessions are written below
    void SetBaseDirectory(const nString& dir);
    /// the folder capture sessions are written below
    const nString& GetBaseDirectory() const;
    /// true while a capture session runs
    bool IsCapturing() const;

private:
    nString baseDirectory;
    bool capturing = false;
};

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
    return this->capturing;
}

// Minimal: the singleton and the open state only; players and playback come with the video subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nVideoServer
//
//  Creates video players and plays full-screen videos.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nVideoServer : public nRoot
{
public:
    /// become the singleton
    nVideoServer();
    /// give up the singleton
    virtual ~nVideoServer();
    /// the singleton
    static nVideoServer* Instance();
    /// true while a server exists
    static bool HasInstance();

    /// open the server
    virtual bool Open();
    /// close the server
    virtual void Close();
    /// true between Open and Close
    bool IsOpen() const;

private:
    static nVideoServer* Singleton;

    bool isOpen;
};

//------------------------------------------------------------------------------
inline nVideoServer*
nVideoServer::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline bool
nVideoServer::HasInstance()
{
    return Singleton != nullptr;
}

inline bool
nVideoServer::IsOpen() const
{
    return this->isOpen;
}

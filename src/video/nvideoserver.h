#pragma once
//------------------------------------------------------------------------------
//  nVideoServer
//
//  Creates the video players and advances every open player once per
//  frame by the elapsed engine time. The player list holds a counted
//  reference per entry: NewVideoPlayer takes one, DeleteVideoPlayer gives
//  it back, and the destructor closes and releases the players still
//  listed.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "kernel/nroot.h"
#include "util/narray.h"
#include "util/nstring.h"
#include "video/nvideoplayer.h"

class nVideoServer : public nRoot
{
public:
    /// become the singleton
    nVideoServer();
    /// give up the singleton; closes and releases the listed players
    virtual ~nVideoServer();
    /// the singleton
    static nVideoServer* Instance();
    /// true while a server exists
    static bool HasInstance();

    /// open the server
    virtual bool Open();
    /// close the server
    virtual void Close();
    /// start playing a file
    virtual bool PlayFile(const char* filename);
    /// stop playing
    virtual void Stop();
    /// advance every open player by the engine time since the last call
    virtual void Trigger();
    /// the shared player of a name (a new one for an empty name), listed once more
    virtual nVideoPlayer* NewVideoPlayer(const nString& name);
    /// unlist a player once, closing it when open, and give back the list's reference
    virtual void DeleteVideoPlayer(nVideoPlayer* player);

    /// true between Open and Close
    bool IsOpen() const;
    /// true between PlayFile and Stop
    bool IsPlaying() const;
    /// set the scaling switch (kept for scripts)
    void SetEnableScaling(bool b);
    /// the scaling switch
    bool GetEnableScaling() const;
    /// number of list entries
    int GetNumPlayers() const;
    /// a list entry, null when its player is gone
    nVideoPlayer* GetPlayerAt(int index) const;

private:
    static nVideoServer* Singleton;

    nArray<nRef<nVideoPlayer>> players;
    bool isOpen;
    bool isPlaying;
    bool enableScaling;
    double lastTime;
    bool lastTimeValid;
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

inline bool
nVideoServer::IsPlaying() const
{
    return this->isPlaying;
}

inline void
nVideoServer::SetEnableScaling(bool b)
{
    this->enableScaling = b;
}

inline bool
nVideoServer::GetEnableScaling() const
{
    return this->enableScaling;
}

inline int
nVideoServer::GetNumPlayers() const
{
    return this->players.Size();
}

//------------------------------------------------------------------------------
//  video/nvideoserver.cc
//------------------------------------------------------------------------------
#include "video/nvideoserver.h"
#include "kernel/nclassmodule.h"
#include "kernel/ntimeserver.h"
#include "resource/nresourceserver.h"

// Keeps the list of video players and drives them from the engine clock. NewVideoPlayer adds an
// entry, Trigger passes the elapsed time to each open player, and DeleteVideoPlayer or the
// destructor takes entries out again. List entries are nRef objects that can become invalid, so
// the loops test an entry before using it. The server must be open for Trigger, and it must be
// closed and stopped before it is destroyed.
nImplementEngineClassWithCmds(nVideoServer, "nroot");

nVideoServer* nVideoServer::Singleton = nullptr;

//------------------------------------------------------------------------------
nVideoServer::nVideoServer() :
    players(0, 8),
    isOpen(false),
    isPlaying(false),
    enableScaling(false),
    lastTime(0.0),
    lastTimeValid(false)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nVideoServer::~nVideoServer()
{
    n_assert(!this->isOpen);
    n_assert(!this->isPlaying);
    n_assert(Singleton);
    // Closing comes before releasing, because a player asserts in its destructor that it is
    // closed. A player listed twice is closed once, as the second entry finds it no longer open.
    for (IndexT i = 0; i < this->players.Size(); i++)
    {
        if (this->players[i].isvalid() && this->players[i]->IsOpen())
        {
            this->players[i]->Close();
        }
    }
    while (!this->players.IsEmpty())
    {
        // The pointer is fetched before the entry is erased, since the reference is still to be
        // given back afterwards.
        nVideoPlayer* player = this->GetPlayerAt(0);
        this->players.EraseIndex(0);
        if (player)
        {
            player->Release();
        }
    }
    Singleton = nullptr;
}

//------------------------------------------------------------------------------
bool
nVideoServer::Open()
{
    n_assert(!this->isOpen);
    this->isOpen = true;
    return true;
}

void
nVideoServer::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
}

bool
nVideoServer::PlayFile(const char* filename)
{
    n_assert(filename);
    // PlayFile and Stop must alternate; a second PlayFile without a Stop between them trips this
    // assert.
    n_assert(!this->isPlaying);
    this->isPlaying = true;
    return true;
}

void
nVideoServer::Stop()
{
    n_assert(this->isPlaying);
    this->isPlaying = false;
}

//------------------------------------------------------------------------------
void
nVideoServer::Trigger()
{
    n_assert(this->isOpen);
    n_assert(this->IsOpen());
    const double now = nTimeServer::Instance()->GetTime();
    // The first call has no earlier time to compare with, so it hands the players a frame time of
    // 0 instead of the whole engine time so far.
    if (!this->lastTimeValid)
    {
        this->lastTime = now;
        this->lastTimeValid = true;
    }
    if (this->lastTime > now)
    {
        // the engine time went back: every open player starts again
        this->lastTime = now;
        for (IndexT i = 0; i < this->players.Size(); i++)
        {
            nVideoPlayer* player = this->GetPlayerAt(i);
            if (player && player->IsOpen())
            {
                player->Rewind();
            }
        }
    }
    // Going from 10.00 to 10.04 gives 0.04 seconds. After a step back from 12.0 to 3.0, lastTime
    // is already 3.0, so the rewound players get 0 and never a negative time.
    const double frameTime = now - this->lastTime;
    this->lastTime = now;
    for (IndexT i = 0; i < this->players.Size(); i++)
    {
        nVideoPlayer* player = this->GetPlayerAt(i);
        if (player && player->IsOpen())
        {
            player->Trigger(frameTime);
        }
    }
}

//------------------------------------------------------------------------------
nVideoPlayer*
nVideoServer::NewVideoPlayer(const nString& name)
{
    nVideoPlayer* player = static_cast<nVideoPlayer*>(
        nResourceServer::Instance()->NewResource("noggtheoraplayer", name, nResource::Other));
    player->SetFilename(name);
    // the list's own reference; the caller keeps the one it was given
    player->AddRef();
    this->players.Append(nRef<nVideoPlayer>(player));
    return player;
}

void
nVideoServer::DeleteVideoPlayer(nVideoPlayer* player)
{
    n_assert(player);
    for (IndexT i = 0; i < this->players.Size(); i++)
    {
        // Only the first matching entry is removed, which pairs one call with one NewVideoPlayer.
        // A player that is not listed is left untouched.
        if (this->GetPlayerAt(i) == player)
        {
            this->players.EraseIndex(i);
            if (player->IsOpen())
            {
                player->Close();
            }
            player->Release();
            return;
        }
    }
}

nVideoPlayer*
nVideoServer::GetPlayerAt(int index) const
{
    return this->players[index].isvalid() ? this->players[index].get() : nullptr;
}

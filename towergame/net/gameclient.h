// Minimal: the match client's hosting and battle-started flags and its level list; records, connection and the rest follow.
#pragma once
//------------------------------------------------------------------------------
//  GameClient
//
//  Every player's side of a match. The battle-started flag is set on the
//  main thread and read by the match server's threads, so it is atomic.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"

#include <atomic>

class GameClient
{
public:
    /// the instance, constructed on first use
    static GameClient* Instance();

    /// clear the flags
    void Reset();
    /// true when this client started the match server
    bool IsHosting() const;
    /// note whether this client started the match server
    void SetHosting(bool hosting);
    /// record that the battle began; on the host the match server stops accepting players
    void StartBattle();
    /// true once the battle began
    bool HasBattleStarted() const;
    /// the names of the match's levels, indexed by level index
    const Util::Array<nString>& GetLevelList() const;

private:
    /// fills the level list and resets
    GameClient();

    Util::Array<nString> levelList;
    bool hosting;
    std::atomic<bool> battleStarted;
};

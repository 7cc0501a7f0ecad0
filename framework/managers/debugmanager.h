#pragma once
//------------------------------------------------------------------------------
//  Managers::DebugManager
//
//  The debug flags: one bit per debug view (1 graphics, 2 physics, 4 navigation
//  map border, 8 navigation, 16 game, 32 field of view, 64 GUI, 128 audio,
//  256 visibility system, 512 cutscene). A server or property draws its view
//  while its bit is set. The manager also logs the engine's environment
//  variables under "/sys/var" whose names match a wildcard pattern.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"
#include "util/nstring.h"

namespace Managers
{
class DebugManager : public Game::Manager
{
    FrameworkDeclareClass(DebugManager);
    DeclareSingleton(DebugManager);

public:
    /// constructor, no flags set
    DebugManager();

    /// does nothing
    void OnEndFrame() override;

    /// clear the bits of a mask when all are set, else set them all
    virtual void ToggleDebugFlag(int mask);
    /// step the flags to the next bit of the cycle 1, 2, 4, ... 512, 0
    virtual void NextDebugFlag();

    /// true when every bit of the mask is set
    bool IsDebugFlagSet(int mask) const;
    /// set or clear the bits of a mask
    void SetDebugFlag(int mask, bool on);
    /// the set bits
    int GetDebugFlags() const;
    /// print the environment variables whose names match a pattern
    void WriteWatcherLog(const nString& pattern);

protected:
    /// destructor
    virtual ~DebugManager();

private:
    int debugFlags;
    int minFlag;
    int maxFlag;
};

//------------------------------------------------------------------------------
inline bool
DebugManager::IsDebugFlagSet(int mask) const
{
    return (this->debugFlags & mask) == mask;
}

inline void
DebugManager::SetDebugFlag(int mask, bool on)
{
    if (on)
    {
        this->debugFlags |= mask;
    }
    else
    {
        this->debugFlags &= ~mask;
    }
}

inline int
DebugManager::GetDebugFlags() const
{
    return this->debugFlags;
}
} // namespace Managers

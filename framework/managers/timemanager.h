// Minimal: the attached time sources; the frame update from the engine clock, loading and saving come later.
#pragma once
//------------------------------------------------------------------------------
//  Managers::TimeManager
//
//  Advances the time sources once a frame. The sources stay attached while
//  the manager is active and are removed, first attached first, when it is
//  deactivated.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/manager.h"
#include "game/timesource.h"
#include "util/array.h"

namespace Managers
{
class TimeManager : public Game::Manager
{
    FrameworkDeclareClass(TimeManager);
    DeclareSingleton(TimeManager);

public:
    /// constructor
    TimeManager();

    /// remove every time source, then deactivate
    void OnDeactivate() override;

    /// activate a time source and append it
    void AttachTimeSource(Game::TimeSource* timeSource);
    /// deactivate and remove a time source
    void RemoveTimeSource(Game::TimeSource* timeSource);
    /// number of attached time sources
    int GetNumTimeSources() const;
    /// an attached time source in attach order
    Game::TimeSource* GetTimeSourceByIndex(int index) const;
    /// the first attached time source of a class name, or null
    Game::TimeSource* GetTimeSourceByClassName(const nString& n) const;
    /// reset every time source
    void ResetTime();
    /// pause every time source
    virtual void PauseAllTimeSources();
    /// continue every time source
    virtual void ContinueAllTimeSources();

protected:
    /// destructor
    virtual ~TimeManager();

private:
    /// index of an attached time source, InvalidIndex when absent
    IndexT FindTimeSource(const Game::TimeSource* timeSource) const;

    Util::Array<Ptr<Game::TimeSource>> timeSourceArray;
};
} // namespace Managers

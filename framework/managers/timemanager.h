#pragma once
//------------------------------------------------------------------------------
//  Managers::TimeManager
//
//  Advances the time sources once a frame by the time the engine clock moved
//  on, bounded to 0.0001 .. 0.25 seconds: a stall is dropped, not caught up.
//  The sources stay attached while the manager is active and are removed,
//  first attached first, when it is deactivated. Their times are saved with
//  a game in the game database's "TimeSources" table.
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

    /// take the engine clock as the start of the first frame, then activate
    void OnActivate() override;
    /// remove every time source, then deactivate
    void OnDeactivate() override;
    /// read the times of the attached sources from the game database
    void OnLoad() override;
    /// write the times of the attached sources into the game database
    void OnSave() override;

    /// pause every time source
    virtual void PauseAllTimeSources();
    /// continue every time source
    virtual void ContinueAllTimeSources();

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
    /// set the factor by which the engine clock's time is scaled (above 0)
    void SetTimeFactor(double f);
    /// the factor
    double GetTimeFactor() const;
    /// advance every time source by the bounded, scaled frame time
    void Update();

protected:
    /// destructor
    virtual ~TimeManager();

private:
    /// index of an attached time source, InvalidIndex when absent
    IndexT FindTimeSource(const Game::TimeSource* timeSource) const;

    double timeFactor;
    double lastTime;
    Util::Array<Ptr<Game::TimeSource>> timeSourceArray;
};

//------------------------------------------------------------------------------
inline double
TimeManager::GetTimeFactor() const
{
    return this->timeFactor;
}
} // namespace Managers

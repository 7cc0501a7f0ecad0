#pragma once
//------------------------------------------------------------------------------
//  Game::TimeSource
//
//  A clock of its own for one kind of client: advanced by the time manager
//  each frame, pausable (pauses nest) and scaled by its own factor. Its time
//  and factor are saved as one row of the game database's "TimeSources"
//  table, keyed by the class name.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

#include <cstdint>

namespace Db2
{
class Reader;
class Writer;
}

namespace Game
{
class TimeSource : public Foundation::RefCounted
{
    FrameworkDeclareClass(TimeSource);

public:
    /// constructor
    TimeSource();

    /// called when attached to the time manager: time and pauses back to 0
    virtual void OnActivate();
    /// called when removed from the time manager
    virtual void OnDeactivate();
    /// read time and factor from the reader's current row
    virtual void OnLoad(Db2::Reader* dbReader);
    /// write time and factor as one row
    virtual void OnSave(Db2::Writer* dbWriter);
    /// time and pauses back to 0
    virtual void Reset();
    /// pause once more
    virtual void Pause();
    /// undo one pause
    virtual void Continue();
    /// advance by a frame time scaled by the factor unless paused
    virtual void UpdateTime(double frameTime);

    /// the time in seconds
    double GetTime() const;
    /// the unscaled time of the last update
    double GetFrameTime() const;
    /// true while paused
    bool IsPaused() const;
    /// set the factor
    void SetTimeFactor(float f);
    /// the factor
    float GetTimeFactor() const;

protected:
    /// destructor
    virtual ~TimeSource();

    double frameTime;
    double time;
    int32_t pauseCounter;
    float timeFactor;
};

//------------------------------------------------------------------------------
inline double
TimeSource::GetTime() const
{
    return this->time;
}

inline double
TimeSource::GetFrameTime() const
{
    return this->frameTime;
}

inline bool
TimeSource::IsPaused() const
{
    return this->pauseCounter > 0;
}

inline void
TimeSource::SetTimeFactor(float f)
{
    this->timeFactor = f;
}

inline float
TimeSource::GetTimeFactor() const
{
    return this->timeFactor;
}
} // namespace Game

//------------------------------------------------------------------------------
//  game/timesource.cc
//------------------------------------------------------------------------------
#include "game/timesource.h"
#include "attr/attrid.h"
#include "db2/reader.h"
#include "db2/writer.h"

namespace Game
{
// Implements a clock that adds up scaled frame times unless paused, and stores its time and factor
// in a database row. The pause counter is not saved, so a loaded clock always runs.
FrameworkImplementClass(Game::TimeSource, Foundation::RefCounted);

namespace
{
/// the key column: the class name of the time source
const Attr::AttrId&
TimeSourceIdAttr()
{
    static const Attr::AttrId id("TimeSourceId");
    return id;
}

/// the saved time
const Attr::AttrId&
TimeSourceTimeAttr()
{
    static const Attr::AttrId id("TimeSourceTime");
    return id;
}

/// the saved factor
const Attr::AttrId&
TimeSourceFactorAttr()
{
    static const Attr::AttrId id("TimeSourceFactor");
    return id;
}
} // namespace

TimeSource::TimeSource() :
    frameTime(0.001),
    time(0.0),
    pauseCounter(0),
    timeFactor(1.0f)
{
}

TimeSource::~TimeSource()
{
}

// The time factor survives activation and Reset alike; only OnLoad replaces it here.
void
TimeSource::OnActivate()
{
    this->time = 0.0;
    this->pauseCounter = 0;
}

void
TimeSource::OnDeactivate()
{
}

void
TimeSource::OnLoad(Db2::Reader* dbReader)
{
    n_assert(0 != dbReader);
    // The reader must already stand on this time source's row, since nothing here looks up the
    // key.
    this->time = dbReader->GetFloat(TimeSourceTimeAttr());
    this->timeFactor = dbReader->GetFloat(TimeSourceFactorAttr());
    this->pauseCounter = 0;
    // No frame has passed since loading, so the frame time is zero until the next UpdateTime.
    this->frameTime = 0.0;
}

void
TimeSource::OnSave(Db2::Writer* dbWriter)
{
    n_assert(0 != dbWriter);
    dbWriter->BeginRow();
    dbWriter->SetString(TimeSourceIdAttr(), this->GetRtti()->GetName());
    // The time is kept as a double but stored as a float, so a loaded time can differ slightly
    // from the saved one.
    dbWriter->SetFloat(TimeSourceTimeAttr(), (float)this->time);
    dbWriter->SetFloat(TimeSourceFactorAttr(), this->timeFactor);
    dbWriter->EndRow();
}

void
TimeSource::Reset()
{
    this->time = 0.0;
    this->pauseCounter = 0;
}

// Pauses nest: after two calls the time stands still until Continue has been called twice.
void
TimeSource::Pause()
{
    this->pauseCounter++;
}

void
TimeSource::Continue()
{
    // A surplus Continue is ignored, so it cannot cancel a later Pause.
    if (this->pauseCounter > 0)
    {
        this->pauseCounter--;
    }
}

void
TimeSource::UpdateTime(double frameTime)
{
    // The frame time is recorded unscaled and even while paused. With a frame time of 0.02 and a
    // factor of 0.5, the time grows by 0.01 and frameTime holds 0.02.
    this->frameTime = frameTime;
    if (this->pauseCounter <= 0)
    {
        this->time += frameTime * this->timeFactor;
    }
}
} // namespace Game

//------------------------------------------------------------------------------
//  application/renderpacer.cc
//------------------------------------------------------------------------------
#include "application/renderpacer.h"

#include <algorithm>
#include <limits>

namespace Application
{
namespace
{
// Works out from the times callers pass in whether a frame draws and whether it draws the scene
// too. The Note methods store times and flags and the Is methods only read them, so a frame asks
// first and reports through NoteRendered afterwards. Negative infinity as a start time makes the
// scene due at once without counting as activity.
const double Never = -std::numeric_limits<double>::infinity();
} // namespace

RenderPacer::RenderPacer() :
    enabled(false),
    sceneChanged(false),
    sceneInterval(IdleInterval),
    lastActivity(Never),
    lastRender(Never),
    lastSceneRender(Never)
{
}

void
RenderPacer::SetEnabled(bool on)
{
    this->enabled = on;
    this->sceneChanged = false;
    this->sceneInterval = IdleInterval;
    this->lastActivity = Never;
    this->lastRender = Never;
    this->lastSceneRender = Never;
}

void
RenderPacer::NoteActivity(double now)
{
    this->lastActivity = now;
    this->sceneInterval = IdleInterval;
}

bool
RenderPacer::IsActive(double now) const
{
    // A time before lastActivity gives a negative difference and counts as active.
    return now - this->lastActivity < ActiveSpan;
}

bool
RenderPacer::IsRenderDue(double now) const
{
    // a clock that went back draws at once
    return !this->enabled || (now < this->lastRender) || this->IsActive(now) || this->IsSceneDue(now);
}

void
RenderPacer::NoteSceneChange()
{
    this->sceneChanged = true;
    this->sceneInterval = IdleInterval;
}

bool
RenderPacer::IsPictureCompareDue(double now) const
{
    return this->enabled && !this->IsActive(now);
}

void
RenderPacer::NoteScenePicture(double now, bool unchanged)
{
    // Unchanged pictures take the interval through 0.25, 0.5, 1 and 2 seconds, where it stays.
    this->sceneInterval =
        (unchanged && !this->IsActive(now)) ? std::min(2.0 * this->sceneInterval, MaxSceneInterval) : IdleInterval;
}

bool
RenderPacer::IsSceneDue(double now) const
{
    return !this->enabled || this->sceneChanged || (now < this->lastSceneRender) ||
           (now - this->lastSceneRender >= this->sceneInterval);
}

void
RenderPacer::NoteRendered(double now, bool withScene)
{
    this->lastRender = now;
    if (withScene)
    {
        this->lastSceneRender = now;
        // A noted change outlasts frames drawn without the scene, as their report leaves the flag
        // set.
        this->sceneChanged = false;
    }
}
} // namespace Application

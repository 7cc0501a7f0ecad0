//------------------------------------------------------------------------------
//  application/renderpacer.cc
//------------------------------------------------------------------------------
#include "application/renderpacer.h"

#include <limits>

namespace Application
{
namespace
{
const double Never = -std::numeric_limits<double>::infinity();
} // namespace

RenderPacer::RenderPacer() :
    enabled(false),
    sceneChanged(false),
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
    this->lastActivity = Never;
    this->lastRender = Never;
    this->lastSceneRender = Never;
}

void
RenderPacer::NoteActivity(double now)
{
    this->lastActivity = now;
}

bool
RenderPacer::IsRenderDue(double now) const
{
    // a clock that went back draws at once
    return !this->enabled || (now < this->lastRender) || (now - this->lastActivity < ActiveSpan) ||
           (now - this->lastRender >= IdleInterval);
}

void
RenderPacer::NoteSceneChange()
{
    this->sceneChanged = true;
}

bool
RenderPacer::IsSceneDue(double now) const
{
    return !this->enabled || this->sceneChanged || (now < this->lastSceneRender) ||
           (now - this->lastSceneRender >= IdleInterval);
}

void
RenderPacer::NoteRendered(double now, bool withScene)
{
    this->lastRender = now;
    if (withScene)
    {
        this->lastSceneRender = now;
        this->sceneChanged = false;
    }
}
} // namespace Application

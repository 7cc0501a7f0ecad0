//------------------------------------------------------------------------------
//  application/renderpacer.cc
//------------------------------------------------------------------------------
#include "application/renderpacer.h"

namespace Application
{
RenderPacer::RenderPacer() :
    enabled(false),
    rendered(false),
    active(false),
    lastActivity(0.0),
    lastRender(0.0)
{
}

void
RenderPacer::SetEnabled(bool on)
{
    this->enabled = on;
    this->rendered = false;
    this->active = false;
}

void
RenderPacer::NoteActivity(double now)
{
    this->active = true;
    this->lastActivity = now;
}

bool
RenderPacer::IsRenderDue(double now) const
{
    // a clock that went back draws at once
    if (!this->enabled || !this->rendered || (now < this->lastRender))
    {
        return true;
    }
    if (this->active && (now - this->lastActivity < ActiveSpan))
    {
        return true;
    }
    return now - this->lastRender >= IdleInterval;
}

void
RenderPacer::NoteRendered(double now)
{
    this->rendered = true;
    this->lastRender = now;
}
} // namespace Application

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
    lastActivity(Never),
    lastRender(Never)
{
}

void
RenderPacer::SetEnabled(bool on)
{
    this->enabled = on;
    this->lastActivity = Never;
    this->lastRender = Never;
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
RenderPacer::NoteRendered(double now)
{
    this->lastRender = now;
}
} // namespace Application

//------------------------------------------------------------------------------
//  util/scheduler.cc
//------------------------------------------------------------------------------
#include "util/scheduler.h"

#include <algorithm>

namespace Util
{
// Hands out entities in turn as time passes: a caller asks HasElementsInLine and, while that is
// true, takes one with GetNext, which asserts the same condition. The cursor is -1 until the first
// Add and then runs from 0 to the element count, which means the line is used up.
Scheduler::Scheduler() :
    lineStart(0.0),
    period(2.0),
    cursor(-1)
{
}

Scheduler::~Scheduler()
{
}

void
Scheduler::Add(Game::Entity* elm)
{
    if (this->elements.IsEmpty())
    {
        this->cursor = 0;
    }
    this->elements.Append(elm);
}

void
Scheduler::Remove(Game::Entity* elm)
{
    for (IndexT i = 0; i < this->elements.Size(); i++)
    {
        if (this->elements[i].GetRaw() == elm)
        {
            // Erasing in front of the cursor moves the later elements down by one; without this
            // step the next due element would be skipped.
            if (i < this->cursor)
            {
                this->cursor--;
            }
            this->elements.EraseIndex(i);
            return;
        }
    }
}

void
Scheduler::Clear()
{
    if (!this->elements.IsEmpty())
    {
        this->elements.Clear();
        this->cursor = 0;
    }
}

bool
Scheduler::HasElementsInLine(double targetTime) const
{
    if (this->elements.IsEmpty())
    {
        return false;
    }
    // With 4 elements and a period of 2, cursor 1 is due 0.5 after the line start, and cursor 4
    // after 2, when the next line begins.
    double due = this->lineStart + this->cursor * this->period / this->elements.Size();
    return targetTime > due;
}

Game::Entity*
Scheduler::GetNext(double targetTime)
{
    n_assert(this->HasElementsInLine(targetTime));
    if (this->cursor >= this->elements.Size())
    {
        // With line start 0, period 2 and target time 10, the new line starts at max(2, 8) = 8, so
        // the lines missed in between are dropped.
        this->lineStart = std::min(std::max(this->lineStart + this->period, targetTime - this->period), targetTime + this->period);
        this->cursor = 0;
    }
    return this->elements[this->cursor++].GetRaw();
}

void
Scheduler::Rewind(double targetTime)
{
    if (!this->elements.IsEmpty() && targetTime + this->period < this->lineStart)
    {
        this->lineStart = targetTime;
        this->cursor = 0;
    }
}
} // namespace Util

//------------------------------------------------------------------------------
//  net/recordlogthrottle.cc
//------------------------------------------------------------------------------
#include "net/recordlogthrottle.h"

#include <limits>

//------------------------------------------------------------------------------
RecordLogThrottle::RecordLogThrottle() :
    windowStart(-std::numeric_limits<double>::infinity()),
    inWindow(0),
    suppressed(0),
    inARow(0)
{
}

//------------------------------------------------------------------------------
bool
RecordLogThrottle::Note(double now)
{
    // The start value of minus infinity makes the first call open a window at its own time.
    if (now - this->windowStart >= 1.0)
    {
        // a calm second, or a silent one between, ends the run
        const bool calm = (this->inWindow <= MaxLoggedPerSecond) || (now - this->windowStart >= 2.0);
        // Judged by the window just ended: four records in it keep the run going, three end it.
        // The test must precede the reset of inWindow below.
        this->inARow = calm ? 0 : this->inARow;
        this->windowStart = now;
        this->inWindow = 0;
    }
    this->inWindow++;
    // Logged records count towards the run too, not only the suppressed ones.
    this->inARow++;
    if (this->inWindow <= MaxLoggedPerSecond)
    {
        return true;
    }
    this->suppressed++;
    return false;
}

//------------------------------------------------------------------------------
int
RecordLogThrottle::GetSuppressed() const
{
    return this->suppressed;
}

//------------------------------------------------------------------------------
bool
RecordLogThrottle::IsFlooding() const
{
    // The limit itself is still allowed; record 1001 of a run is the first to count as flooding.
    return this->inARow > MaxUnheardInARow;
}

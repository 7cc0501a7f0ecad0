#pragma once
//------------------------------------------------------------------------------
//  Util::Scheduler
//
//  Spreads a call per element evenly over a period. The elements of one
//  "line" fall due one after the other, element k of n at
//  line start + k * period / n; when a line is handed out, the next starts
//  one period later, but never more than one period away from the current
//  time, so a jump of the time hands out at most the rest of the line and
//  one complete line at once.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "game/entity.h"
#include "util/array.h"

namespace Util
{
class Scheduler : public Foundation::RefCounted
{
    FrameworkDeclareUnrecordedClass(Scheduler);

public:
    /// constructor: line start 0, period 2 seconds, no elements
    Scheduler();

    /// append an element
    void Add(Game::Entity* elm);
    /// erase the first occurrence of an element, keeping the cursor on the next due one
    void Remove(Game::Entity* elm);
    /// erase every element, as removing each one in turn does
    void Clear();
    /// set the period in seconds
    void SetPeriod(double p);
    /// the period in seconds
    double GetPeriod() const;
    /// set the start time of the current line
    void SetLineStart(double t);
    /// the start time of the current line
    double GetLineStart() const;
    /// the index of the next element of the current line
    int32_t GetCursor() const;
    /// the scheduled elements in insertion order
    const Util::Array<Ptr<Game::Entity>>& GetElements() const;

    /// true when an element is due before the target time
    bool HasElementsInLine(double targetTime) const;
    /// the next due element; starts a new line when the current one is handed out
    Game::Entity* GetNext(double targetTime);
    /// start a new line at the target time when it lies more than one period before the current line
    void Rewind(double targetTime);

protected:
    /// destructor
    virtual ~Scheduler();

private:
    double lineStart;
    double period;
    int32_t cursor;
    Util::Array<Ptr<Game::Entity>> elements;
};

//------------------------------------------------------------------------------
inline void
Scheduler::SetPeriod(double p)
{
    this->period = p;
}

inline double
Scheduler::GetPeriod() const
{
    return this->period;
}

inline void
Scheduler::SetLineStart(double t)
{
    this->lineStart = t;
}

inline double
Scheduler::GetLineStart() const
{
    return this->lineStart;
}

inline int32_t
Scheduler::GetCursor() const
{
    return this->cursor;
}

inline const Util::Array<Ptr<Game::Entity>>&
Scheduler::GetElements() const
{
    return this->elements;
}
} // namespace Util

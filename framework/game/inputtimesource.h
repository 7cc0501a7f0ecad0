/*
 * Declares a time source that overrides none of the base's clock methods; it exists as a separate
 * singleton so that its time can be paused and scaled independently.
 */
#pragma once
//------------------------------------------------------------------------------
//  Game::InputTimeSource
//
//  The time of the cameras.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/timesource.h"

namespace Game
{
class InputTimeSource : public TimeSource
{
    // The class name registered here also ends up as the key of the row that TimeSource::OnSave
    // writes.
    FrameworkDeclareClass(InputTimeSource);
    DeclareSingleton(InputTimeSource);

public:
    /// constructor
    InputTimeSource();

protected:
    /// destructor
    virtual ~InputTimeSource();
};
} // namespace Game

#pragma once
//------------------------------------------------------------------------------
//  Game::GuiTimeSource
//
//  The time of the user interface: it cannot be paused, and each update hands
//  time and frame time to the GUI server.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/timesource.h"

namespace Game
{
class GuiTimeSource : public TimeSource
{
    FrameworkDeclareClass(GuiTimeSource);
    DeclareSingleton(GuiTimeSource);

public:
    /// constructor
    GuiTimeSource();
    /// does nothing: the GUI time runs on
    void Pause() override;
    /// does nothing
    void Continue() override;
    /// advance, then hand time and frame time to the GUI server
    void UpdateTime(double frameTime) override;

protected:
    /// destructor
    virtual ~GuiTimeSource();
};
} // namespace Game

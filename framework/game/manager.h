#pragma once
//------------------------------------------------------------------------------
//  Game::Manager
//
//  Base of the game server's managers: a message port with an active flag
//  and the hooks the game server calls, in attach order, for activation,
//  start, loading, saving, the three per-frame passes and debug rendering.
//------------------------------------------------------------------------------
#include "message/port.h"

namespace Game
{
class Manager : public Message::Port
{
    FrameworkDeclareClass(Manager);

public:
    /// constructor, inactive
    Manager();

    /// called when attached to the game server
    virtual void OnActivate();
    /// called when removed from the game server
    virtual void OnDeactivate();
    /// first per-frame pass
    virtual void OnBeginFrame();
    /// second per-frame pass
    virtual void OnFrame();
    /// third per-frame pass
    virtual void OnEndFrame();
    /// called when a game has been loaded
    virtual void OnLoad();
    /// called when a game is saved
    virtual void OnSave();
    /// called when the game server starts
    virtual void OnStart();
    /// debug rendering, active managers only
    virtual void OnRenderDebug();
    /// called when the database refused a save: nothing OnSave wrote was kept
    virtual void OnSaveRefused();

    /// true between OnActivate and OnDeactivate
    bool IsActive() const;

protected:
    /// destructor
    virtual ~Manager();

private:
    bool isActive;
};

//------------------------------------------------------------------------------
inline bool
Manager::IsActive() const
{
    return this->isActive;
}
} // namespace Game

//------------------------------------------------------------------------------
//  game/manager.cc
//------------------------------------------------------------------------------
#include "game/manager.h"
#include "foundation/calllog.h"

namespace Game
{
// Keeps the active flag of a manager and gives every other hook an empty body, so a derived class
// overrides just the ones it needs.
FrameworkImplementClass(Game::Manager, Message::Port);

Manager::Manager() :
    isActive(false)
{
}

Manager::~Manager()
{
}

// An override has to call this base version: otherwise the flag stays false, RenderDebug skips the
// manager and the assertion in OnDeactivate fires.
void
Manager::OnActivate()
{
    n_assert(!this->isActive);
    this->isActive = true;
    Foundation::CallLog::Record("Game::Manager::OnActivate", this->GetRtti()->GetName());
}

void
Manager::OnDeactivate()
{
    n_assert(this->isActive);
    this->isActive = false;
    Foundation::CallLog::Record("Game::Manager::OnDeactivate", this->GetRtti()->GetName());
}

// Game::Server::OnFrame calls the frame hooks without looking at the active flag.
void
Manager::OnBeginFrame()
{
}

void
Manager::OnFrame()
{
}

void
Manager::OnEndFrame()
{
}

void
Manager::OnLoad()
{
}

void
Manager::OnSave()
{
}

void
Manager::OnStart()
{
}

void
Manager::OnSaveRefused()
{
}

void
Manager::OnRenderDebug()
{
}
} // namespace Game

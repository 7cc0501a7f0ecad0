#pragma once
//------------------------------------------------------------------------------
//  Application::StateHandler
//
//  One state of the application's state machine, registered with the
//  application under its name. Each frame of its state the application calls
//  OnFrame, whose result names the state to run next.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace Application
{
class StateHandler : public Foundation::RefCounted
{
    FrameworkDeclareClass(StateHandler);

public:
    /// constructor, the name is empty
    StateHandler();

    /// called once when added to the application
    virtual void OnAttachToApplication();
    /// called once when the application drops its handlers
    virtual void OnRemoveFromApplication();
    /// called when the state is entered, with the name of the previous state
    virtual void OnStateEnter(const nString& prevState);
    /// called when the state is left, with the name of the next state
    virtual void OnStateLeave(const nString& nextState);
    /// one frame; returns the name of the state to run next (the own name keeps the state)
    virtual nString OnFrame();
    /// called before a world is set up from a level or a saved game
    virtual void OnLoadBefore();
    /// called after such a world has been set up
    virtual void OnLoadAfter();

    /// set the state's name
    void SetName(const nString& n);
    /// the state's name
    const nString& GetName() const;

protected:
    /// destructor
    virtual ~StateHandler();

private:
    nString name;
};

//------------------------------------------------------------------------------
inline void
StateHandler::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
StateHandler::GetName() const
{
    return this->name;
}
} // namespace Application

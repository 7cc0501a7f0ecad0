// Minimal: open, close, time and the journaled frame step and debug drawing; no levels, entities or queries yet.
#pragma once
//------------------------------------------------------------------------------
//  Physics::Server
//
//  The physics server: steps the physics world of the current level and
//  answers queries against it.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"

namespace Physics
{
class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor
    Server();

    /// open the server
    virtual bool Open();
    /// close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// advance the physics world by one step
    virtual void Trigger();
    /// debug drawing of the current level
    virtual void RenderDebug();

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

protected:
    /// destructor
    virtual ~Server();

private:
    bool isOpen;
    double time;
};
} // namespace Physics

#pragma once
//------------------------------------------------------------------------------
//  Remote::XmlCommandHandler
//
//  Base of the XML command handlers of the remote control server. The
//  server registers a handler under its command name and hands it the XML
//  stream of every command of that name, positioned on its "Command"
//  element; the answer becomes the reply.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

class nStream;

namespace Remote
{
class XmlCommandHandler : public Foundation::RefCounted
{
    FrameworkDeclareClass(XmlCommandHandler);

public:
    /// an unregistered handler
    XmlCommandHandler();

    /// called by the server when it registers the handler
    virtual void OnRegister();
    /// called by the server when it removes the handler
    virtual void OnUnregister();
    /// carry out a command; true gives "<ok>", false "<error>"
    virtual bool HandleCommand(nStream& stream);
    /// true between OnRegister and OnUnregister
    bool IsRegistered() const;

protected:
    /// the handler must be unregistered
    virtual ~XmlCommandHandler();

private:
    bool isRegistered;
};

//------------------------------------------------------------------------------
inline bool
XmlCommandHandler::IsRegistered() const
{
    return this->isRegistered;
}
} // namespace Remote

#pragma once
//------------------------------------------------------------------------------
//  Remote::CommandHandler
//
//  Base of the text command handlers of the remote control server. The
//  server registers a handler under its command name and hands it every
//  parsed command line of that name; the answer becomes the reply.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

#include "util/nstring.h"

class CmdLineArgs;
class matrix44;

namespace Game
{
class Entity;
}

namespace Remote
{
class CommandHandler : public Foundation::RefCounted
{
    FrameworkDeclareClass(CommandHandler);

public:
    /// an unregistered handler
    CommandHandler();

    /// called by the server when it registers the handler
    virtual void OnRegister();
    /// called by the server when it removes the handler
    virtual void OnUnregister();
    /// carry out a command; true gives "<ok>", false "<failed>"
    virtual bool HandleCommand(const CmdLineArgs& args);
    /// true between OnRegister and OnUnregister
    bool IsRegistered() const;

protected:
    /// the handler must be unregistered
    virtual ~CommandHandler();
    /// true when an entity of a category can be made from a template, or from attributes when the template
    /// is empty; what is missing is printed
    static bool CanCreateEntity(const nString& category, const nString& templateName);
    /// the command's "transform" argument, the identity without one; false, with what is wrong printed, when it
    /// is not 16 finite numbers
    static bool ReadTransform(const CmdLineArgs& args, matrix44& transform);
    /// hand an entity a transform message at once
    static void SendTransform(Game::Entity* entity, const matrix44& transform);
    /// true for a graphics resource name a tool may give: see Graphics::Resource::Exists; what is wrong is printed
    static bool IsGraphicsResource(const nString& name);
    /// true for a physics resource name a tool may give: see Graphics::Resource::IsSafeName, and its composite file exists;
    /// what is wrong is printed
    static bool IsPhysicsResource(const nString& name);

private:
    bool isRegistered;
};

//------------------------------------------------------------------------------
inline bool
CommandHandler::IsRegistered() const
{
    return this->isRegistered;
}
} // namespace Remote

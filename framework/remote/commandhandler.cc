//------------------------------------------------------------------------------
//  remote/commandhandler.cc
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"
#include "game/entity.h"
#include "graphics/resource.h"
#include "kernel/nfileserver2.h"
#include "managers/categorymanager.h"
#include "managers/factorymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "physics/valuecheck.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Keeps the registration state of a command handler and supplies the checks that command classes
// run before they change the world. The checking helpers print the reason themselves and return
// false, so a caller can simply pass that false on as its answer. SendTransform is the step after
// them, for a transform that ReadTransform has accepted. OnRegister and OnUnregister must
// alternate, and asserts hold them to it.
FrameworkImplementClass(Remote::CommandHandler, Foundation::RefCounted);

CommandHandler::CommandHandler() :
    isRegistered(false)
{
}

CommandHandler::~CommandHandler()
{
    // OnUnregister has to come before the last reference to the handler goes.
    n_assert(!this->isRegistered);
}

void
CommandHandler::OnRegister()
{
    n_assert(!this->isRegistered);
    this->isRegistered = true;
}

void
CommandHandler::OnUnregister()
{
    n_assert(this->isRegistered);
    this->isRegistered = false;
}

bool
CommandHandler::HandleCommand(const CmdLineArgs&)
{
    // Overrides such as the one in CreateEntity replace this whole body, the assert included.
    n_assert(this->isRegistered);
    return true;
}

bool
CommandHandler::CanCreateEntity(const nString& category, const nString& templateName)
{
    Managers::CategoryManager* categories = Managers::CategoryManager::Instance();
    // HasCategory must stand before GetCategory, which is asked only for a known category.
    if (!categories->HasCategory(category) || !categories->GetCategory(category).HasInstanceDataset() ||
        !Managers::FactoryManager::Instance()->HasBlueprint(category))
    {
        n_printf("Remote: no entities of category '%s' can be made!\n", category.Get());
        return false;
    }
    if (templateName.IsValid() &&
        (!categories->HasTemplateTable(category) || !categories->GetTemplateById(category, templateName).IsValid()))
    {
        n_printf("Remote: category '%s' has no template '%s'!\n", category.Get(), templateName.Get());
        return false;
    }
    return true;
}

bool
CommandHandler::IsGraphicsResource(const nString& name)
{
    if (!Graphics::Resource::Exists(name))
    {
        n_printf("Remote: no graphics resource '%s'!\n", name.Get());
        return false;
    }
    return true;
}

bool
CommandHandler::IsPhysicsResource(const nString& name)
{
    nString path;
    path.Format("physics:%s.xml", name.Get());
    // For the name "crate" the path is "physics:crate.xml". The file server is asked only once the
    // name has passed IsSafeName.
    if (name.IsEmpty() || !Graphics::Resource::IsSafeName(name) || !nFileServer2::Instance()->FileExists(path))
    {
        n_printf("Remote: no physics resource '%s'!\n", name.Get());
        return false;
    }
    return true;
}

bool
CommandHandler::ReadTransform(const CmdLineArgs& args, matrix44& transform)
{
    // The output is written even when the answer is false, so callers must use it only after true.
    transform = args.HasArg("transform") ? args.GetMatrix44Arg("transform") : matrix44();
    if (args.HasErrors())
    {
        return false;
    }
    if (!Physics::ValueCheck::IsFinite(transform))
    {
        n_printf("Remote: the transform of '%s' is not finite!\n", args.GetCmdName().Get());
        return false;
    }
    return true;
}

void
CommandHandler::SendTransform(Game::Entity* entity, const matrix44& transform)
{
    Ptr<Message::SetTransform> msg = Message::SetTransform::Create();
    // The qualified call is needed because within the message class the plain name SetTransform
    // means the class itself, not the inherited setter.
    msg->UpdateTransform::SetTransform(transform);
    entity->GetDispatcher()->HandleMessage(msg);
}
} // namespace Remote

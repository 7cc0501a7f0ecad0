//------------------------------------------------------------------------------
//  remote/commands/updatecamera.cc
//------------------------------------------------------------------------------
#include "remote/commands/updatecamera.h"
#include "attr/attribute.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "message/dispatcher.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Applies a transform from the tool to one camera entity, found by its "Id" attribute and created
// when there is none, then gives that entity the focus and sends it the transform.
FrameworkImplementClass(Remote::UpdateCamera, Remote::CommandHandler);

namespace
{
const char* const RemoteCamera = "RemoteCamera";
}

bool
UpdateCamera::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "updatecamera");
    matrix44 transform;
    // Read first, so unreadable arguments create no entity and leave the focus alone.
    if (!ReadTransform(args, transform))
    {
        return false;
    }
    static const Attr::StringAttrId idAttr("Id");
    const Attr::Attribute id(idAttr, RemoteCamera);
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    if (!entityManager->ExistsEntityByAttr(id))
    {
        if (!CanCreateEntity(RemoteCamera, RemoteCamera))
        {
            return false;
        }
        Managers::FactoryManager* factory = Managers::FactoryManager::Instance();
        Game::Entity* made = factory->CreateEntityByTemplate(RemoteCamera, RemoteCamera, Game::Entity::LivePool);
        entityManager->AttachEntity(made);
    }
    // Looked up again by Id, so an entity attached just above and one left from an earlier command
    // take the same path; attaching has to come before this.
    Game::Entity* camera = entityManager->GetEntityByAttr(id);
    Managers::FocusManager::Instance()->SetFocusEntity(camera);
    SendTransform(camera, transform);
    return true;
}
} // namespace Remote

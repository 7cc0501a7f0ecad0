//------------------------------------------------------------------------------
//  remote/commands/deleteentity.cc
//------------------------------------------------------------------------------
#include "remote/commands/deleteentity.h"
#include "attr/attribute.h"
#include "managers/entitymanager.h"
#include "managers/enventitymanager.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Deletes the object that bears the given id, trying environment objects first and then entities
// by "_ID". An id that neither manager knows still gives true, so deleting something already gone
// is no error; only a failed argument read gives false.
FrameworkImplementClass(Remote::DeleteEntity, Remote::CommandHandler);

bool
DeleteEntity::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "deleteentity");
    const nString id = args.GetStringArg("id");
    if (args.HasErrors())
    {
        return false;
    }
    Managers::EnvEntityManager* environment = Managers::EnvEntityManager::Instance();
    if (environment->ExistsEnvironmentObject(id))
    {
        // The method ends after this, so an entity with the same id as the environment object is
        // left alone.
        environment->DeleteEnvironmentObject(id);
        return true;
    }
    static const Attr::StringAttrId idAttr("_ID");
    const Attr::Attribute key(idAttr, id);
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    if (entityManager->ExistsEntityByAttr(key))
    {
        entityManager->RemoveEntity(entityManager->GetEntityByAttr(key));
    }
    return true;
}
} // namespace Remote

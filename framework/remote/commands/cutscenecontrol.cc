//------------------------------------------------------------------------------
//  remote/commands/cutscenecontrol.cc
//------------------------------------------------------------------------------
#include "remote/commands/cutscenecontrol.h"
#include "attr/attribute.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/gfxmessages.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Finds an entity by its "_ID" and hands it one message chosen by the command word. "play",
// "pause" and "rewind" share SendControl and differ in the code they send, while "update" sends an
// AnimUpdate message with an animation name. Only argument errors fail the command: an unknown id
// or an unknown word is answered with true and nothing is sent.
FrameworkImplementClass(Remote::CutsceneControl, Remote::CommandHandler);

namespace
{
/// print what is done to the entity and hand it a cutscene message of a control code
void
SendControl(Game::Entity* entity, const char* what, const nString& id, int32_t command)
{
    // For "play" and the id "intro" this prints CutsceneControl::PlayCutscene(intro).
    n_printf("CutsceneControl::%sCutscene(%s)\n", what, id.Get());
    Ptr<Message::CutsceneControl> msg = Message::CutsceneControl::Create();
    msg->SetCommand(command);
    entity->GetDispatcher()->HandleMessage(msg);
}
} // namespace

bool
CutsceneControl::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "cutscenecontrol");
    const nString id = args.GetStringArg("id");
    const nString cmd = args.GetStringArg("cmd");
    // Read only for "update", so the other words need no animName argument to get past the
    // HasErrors test.
    const nString animName = (cmd == "update") ? args.GetStringArg("animName") : nString();
    if (args.HasErrors())
    {
        return false;
    }
    static const Attr::StringAttrId idAttr("_ID");
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    const Attr::Attribute key(idAttr, id);
    if (!entityManager->ExistsEntityByAttr(key))
    {
        return true;
    }
    Game::Entity* entity = entityManager->GetEntityByAttr(key);
    if (cmd == "play")
    {
        // The codes are 0 for play, 1 for pause and 2 for rewind, and must agree with what
        // receivers of the message expect.
        SendControl(entity, "Play", id, 0);
    }
    else if (cmd == "update")
    {
        n_printf("CutsceneControl::UpdateCutscene(%s)\n", id.Get());
        Ptr<Message::AnimUpdate> msg = Message::AnimUpdate::Create();
        msg->SetAnimName(animName);
        entity->GetDispatcher()->HandleMessage(msg);
    }
    else if (cmd == "pause")
    {
        SendControl(entity, "Pause", id, 1);
    }
    else if (cmd == "rewind")
    {
        SendControl(entity, "Rewind", id, 2);
    }
    return true;
}
} // namespace Remote

//------------------------------------------------------------------------------
//  gamestate_menu.cc
//------------------------------------------------------------------------------
#include "gamestate_menu.h"
#include "foundation/calllog.h"
#include "net/gameclient.h"
#include "net/netmessages.h"

using namespace NetMessage;

namespace Tarnhold
{
FrameworkImplementClass(Tarnhold::GameState_Menu, Application::GameStateHandler);

namespace
{
/// journal a lobby call with an argument
void
Note(const char* call, const nString& arg = nString())
{
    if (arg.IsEmpty())
    {
        Foundation::CallLog::Record(call);
    }
    else
    {
        Foundation::CallLog::Record(call, arg);
    }
}

/// the decimal text of a number
nString
Decimal(int value)
{
    nString text;
    text.Format("%d", value);
    return text;
}
} // namespace

void
GameState_Menu::OnStateEnter(const nString& prevState)
{
    Note("Tarnhold::GameState_Menu::OnStateEnter", prevState);
}

void
GameState_Menu::OnStateLeave(const nString& nextState)
{
    Note("Tarnhold::GameState_Menu::OnStateLeave", nextState);
}

nString
GameState_Menu::OnFrame()
{
    return this->GetName();
}

void
GameState_Menu::SendLobbySettings()
{
    Note("Tarnhold::GameState_Menu::SendLobbySettings");
}

void
GameState_Menu::ApplyLobbySettings()
{
    Note("Tarnhold::GameState_Menu::ApplyLobbySettings");
}

void
GameState_Menu::ClearReadyMarks()
{
    Note("Tarnhold::GameState_Menu::ClearReadyMarks");
}

void
GameState_Menu::SetPlayerReady(int clientId)
{
    Note("Tarnhold::GameState_Menu::SetPlayerReady", Decimal(clientId));
}

void
GameState_Menu::UpdatePlayerFrame(const uint8_t* record)
{
    NetMessageHeader header = Read<NetMessageHeader>(record);
    if (NetMessageType::PlayerJoined == header.type)
    {
        Note("Tarnhold::GameState_Menu::UpdatePlayerFrame",
             Decimal(header.clientId) + " " + FieldText(Read<PlayerJoined>(record).name));
    }
    else if (NetMessageType::PlayerColor == header.type)
    {
        this->SetPlayerColor(header.clientId, Read<PlayerColor>(record).color);
    }
}

void
GameState_Menu::SetPlayerColor(int clientId, int colorIndex)
{
    Note("Tarnhold::GameState_Menu::SetPlayerColor", Decimal(clientId) + " " + Decimal(colorIndex));
    this->ClearReadyMarks();
}

void
GameState_Menu::SendColor(int step)
{
    Note("Tarnhold::GameState_Menu::SendColor", Decimal(step));
    PlayerColor color;
    color.header.clientId = GameClient::Instance()->GetOwnClientId();
    color.color = step;
    GameClient::Instance()->Send(&color);
}

void
GameState_Menu::UpdateColorButtons()
{
    Note("Tarnhold::GameState_Menu::UpdateColorButtons");
}

void
GameState_Menu::ResetPlayerFrame(int clientId)
{
    this->ClearReadyMarks();
    Note("Tarnhold::GameState_Menu::ResetPlayerFrame", Decimal(clientId));
}

void
GameState_Menu::ShowNewGamePage()
{
    Note("Tarnhold::GameState_Menu::ShowNewGamePage");
}

void
GameState_Menu::AddChatLine(const uint8_t* record)
{
    Chat chat = Read<Chat>(record);
    Note("Tarnhold::GameState_Menu::AddChatLine", FieldText(chat.name) + ": " + FieldText(chat.text));
}
} // namespace Tarnhold

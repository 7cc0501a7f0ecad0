//------------------------------------------------------------------------------
//  net/gameclient.cc
//------------------------------------------------------------------------------
#include "net/gameclient.h"
#include "net/gameserver.h"

//------------------------------------------------------------------------------
GameClient*
GameClient::Instance()
{
    static GameClient instance;
    return &instance;
}

//------------------------------------------------------------------------------
GameClient::GameClient() :
    hosting(false),
    battleStarted(false)
{
    this->levelList.Append("nightlevel");
    this->levelList.Append("level01");
    this->Reset();
}

//------------------------------------------------------------------------------
void
GameClient::Reset()
{
    this->hosting = false;
    this->battleStarted = false;
}

//------------------------------------------------------------------------------
bool
GameClient::IsHosting() const
{
    return this->hosting;
}

//------------------------------------------------------------------------------
void
GameClient::SetHosting(bool h)
{
    this->hosting = h;
}

//------------------------------------------------------------------------------
void
GameClient::StartBattle()
{
    this->battleStarted = true;
    if (this->hosting)
    {
        GameServer::Instance()->StopAccepting();
    }
}

//------------------------------------------------------------------------------
bool
GameClient::HasBattleStarted() const
{
    return this->battleStarted;
}

//------------------------------------------------------------------------------
const Util::Array<nString>&
GameClient::GetLevelList() const
{
    return this->levelList;
}

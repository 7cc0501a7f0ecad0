//------------------------------------------------------------------------------
//  matchendpoint.cc
//------------------------------------------------------------------------------
#include "net/matchendpoint.h"
#include "net/gameserver.h"

// Holds one port for the whole process, which Port hands out and from which HostAddress derives
// the bind address, so choosing another port also moves the host to loopback.
int MatchEndpoint::port = GameServer::MatchPort;

//------------------------------------------------------------------------------
int
MatchEndpoint::Port()
{
    return port;
}

//------------------------------------------------------------------------------
const char*
MatchEndpoint::HostAddress()
{
    return (port == GameServer::MatchPort) ? "" : "127.0.0.1";
}

//------------------------------------------------------------------------------
void
MatchEndpoint::UsePort(int newPort)
{
    // Zero and negative ports both restore the match port.
    port = (newPort > 0) ? newPort : GameServer::MatchPort;
}

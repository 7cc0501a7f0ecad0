//------------------------------------------------------------------------------
//  net/tcp/tcpserver.cc
//------------------------------------------------------------------------------
#include "net/tcp/tcpserver.h"

namespace Net
{
// Registers Net::TcpServer under the code 'TCPS', with all of its behaviour inherited from
// Net::StdTcpServer.
CoreImplementClass(Net::TcpServer, 'TCPS', Net::StdTcpServer);
} // namespace Net

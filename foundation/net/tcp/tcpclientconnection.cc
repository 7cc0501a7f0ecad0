//------------------------------------------------------------------------------
//  net/tcp/tcpclientconnection.cc
//------------------------------------------------------------------------------
#include "net/tcp/tcpclientconnection.h"

namespace Net
{
// Registers Net::TcpClientConnection under the code 'TPCC', with all of its behaviour inherited
// from Net::StdTcpClientConnection.
CoreImplementClass(Net::TcpClientConnection, 'TPCC', Net::StdTcpClientConnection);
} // namespace Net

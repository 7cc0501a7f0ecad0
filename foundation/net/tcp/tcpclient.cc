//------------------------------------------------------------------------------
//  net/tcp/tcpclient.cc
//------------------------------------------------------------------------------
#include "net/tcp/tcpclient.h"

namespace Net
{
// Registers Net::TcpClient under the code 'TCPC', with all of its behaviour inherited from
// Net::StdTcpClient.
CoreImplementClass(Net::TcpClient, 'TCPC', Net::StdTcpClient);
} // namespace Net

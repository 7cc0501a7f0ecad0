#pragma once
//------------------------------------------------------------------------------
//  Net::TcpClient
//
//  The TCP client class the foundation creates; all of it lives in
//  Net::StdTcpClient.
//------------------------------------------------------------------------------
#include "net/tcp/stdtcpclient.h"

namespace Net
{
class TcpClient : public StdTcpClient
{
    CoreDeclareClass(TcpClient);
};
} // namespace Net

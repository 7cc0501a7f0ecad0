#pragma once
//------------------------------------------------------------------------------
//  Net::TcpServer
//
//  The TCP server class the foundation creates; all of it lives in
//  Net::StdTcpServer.
//------------------------------------------------------------------------------
#include "net/tcp/stdtcpserver.h"

namespace Net
{
class TcpServer : public StdTcpServer
{
    CoreDeclareClass(TcpServer);
};
} // namespace Net

#pragma once
//------------------------------------------------------------------------------
//  Net::TcpClientConnection
//
//  The client connection class the foundation creates; all of it lives in
//  Net::StdTcpClientConnection.
//------------------------------------------------------------------------------
#include "net/tcp/stdtcpclientconnection.h"

namespace Net
{
class TcpClientConnection : public StdTcpClientConnection
{
    CoreDeclareClass(TcpClientConnection);
};
} // namespace Net

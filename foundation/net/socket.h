#pragma once
//------------------------------------------------------------------------------
//  Net::Socket
//
//  The socket class the foundation creates; all of it lives in the platform
//  class.
//------------------------------------------------------------------------------
#include "net/win360/win360socket.h"

namespace Net
{
class Socket : public Win360::Win360Socket
{
    CoreDeclareClass(Socket);
};
} // namespace Net

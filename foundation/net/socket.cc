//------------------------------------------------------------------------------
//  net/socket.cc
//------------------------------------------------------------------------------
#include "net/socket.h"

namespace Net
{
// Ties the socket class to the runtime type system, with the platform socket as parent.
CoreImplementClass(Net::Socket, 'SOCK', Win360::Win360Socket);
} // namespace Net

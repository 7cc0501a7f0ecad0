#pragma once
//------------------------------------------------------------------------------
//  OpenServerWithTool
//
//  A remote server on a free loopback port with a track editor's tool
//  client connected and taken on by the server.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/net/nettestutil.h"
#include "remote/remoteserver.h"
#include "support/toolclient.h"

/// create and open the server, connect the tool and wait until the server has its connection; false when a step fails
inline bool
OpenServerWithTool(Ptr<Remote::RemoteServer>& server, ToolClient& tool)
{
    server = Remote::RemoteServer::Create();
    server->SetPort(NetTest::FindFreePort());
    return server->Open() && tool.Connect(server->GetPort()) && NetTest::WaitUntil([&server] {
               server->OnFrame();
               return 1 == server->GetNumClientConnections();
           });
}

#pragma once
//------------------------------------------------------------------------------
//  OpenCoreServer
//
//  A core server opened for the holder's lifetime, so that output and fatal
//  errors go through the console with their formatted texts.
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/ptr.h"

class OpenCoreServer
{
public:
    /// create and open the core server
    OpenCoreServer();
    /// close and release it
    ~OpenCoreServer();

private:
    Ptr<Core::CoreServer> coreServer;
};

inline
OpenCoreServer::OpenCoreServer() :
    coreServer(Core::CoreServer::Create())
{
    this->coreServer->Open();
}

inline
OpenCoreServer::~OpenCoreServer()
{
    this->coreServer->Close();
}

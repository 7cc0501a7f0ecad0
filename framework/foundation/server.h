#pragma once
//------------------------------------------------------------------------------
//  Foundation::Server
//
//  Starts the engine under the framework: owns the kernel server, creates
//  the engine servers as named objects under /sys/servers/, creates the
//  graphics and GUI resource pools and sets the standard assigns.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "kernel/nref.h"
#include "kernel/nroot.h"
#include "util/nstring.h"

class nKernelServer;

namespace Foundation
{
class Server
{
public:
    /// the resource pools
    enum ResourcePoolType
    {
        GraphicsPool = 0,
        GuiPool,

        NumResourcePoolTypes,
    };

    /// start the kernel server and become the singleton
    Server(const nString& vendorName, const nString& appTitle, const nString& appId);
    /// delete the kernel server with its object tree; the server must be closed
    ~Server();
    /// the singleton
    static Server* Instance();
    /// true when the singleton exists
    static bool HasInstance();

    /// set the project directory ("proj:"), before Open; empty: the "home" assign
    void SetProjectDirectory(const nString& path);
    /// the project directory
    const nString& GetProjectDirectory() const;
    /// the vendor name
    const nString& GetVendorName() const;
    /// the application title
    const nString& GetAppTitle() const;
    /// the application id, which names the application's user folder
    const nString& GetAppId() const;

    /// create the engine servers and resource pools, set the assigns
    bool Open();
    /// release the resource pools and the engine servers
    void Close();
    /// true while open
    bool IsOpen() const;
    /// the resource pool object of a type
    nRoot* GetResourcePool(int type) const;
    /// the kernel server
    nKernelServer* GetKernelServer() const;

private:
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// create an engine server at a path and keep a reference to it
    void NewServer(nRef<nRoot>& ref, const char* className, const char* path);
    /// set the standard assigns
    void SetupAssigns();

    static Server* Singleton;

    bool isOpen;
    nString projectDirectory;
    nString appTitle;
    nString appId;
    nString vendorName;
    nKernelServer* kernelServer;
    nRef<nRoot> gfxServer;
    nRef<nRoot> fogServer;
    nRef<nRoot> sceneServer;
    nRef<nRoot> variableServer;
    nRef<nRoot> resourceServer;
    nRef<nRoot> inputServer;
    nRef<nRoot> animationServer;
    nRef<nRoot> audioServer;
    nRef<nRoot> particleServer;
    nRef<nRoot> shadowServer;
    nRef<nRoot> videoServer;
    nRef<nRoot> captureServer;
    nRef<nRoot> resourcePools[NumResourcePoolTypes];
};

//------------------------------------------------------------------------------
inline const nString&
Server::GetProjectDirectory() const
{
    return this->projectDirectory;
}

inline const nString&
Server::GetVendorName() const
{
    return this->vendorName;
}

inline const nString&
Server::GetAppTitle() const
{
    return this->appTitle;
}

inline const nString&
Server::GetAppId() const
{
    return this->appId;
}

inline bool
Server::IsOpen() const
{
    return this->isOpen;
}

inline nKernelServer*
Server::GetKernelServer() const
{
    return this->kernelServer;
}
} // namespace Foundation

//------------------------------------------------------------------------------
//  foundation/server.cc
//------------------------------------------------------------------------------
#include "foundation/server.h"
#include "foundation/calllog.h"
#include "io/assignregistry.h"
#include "misc/ncaptureserver.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"

namespace Foundation
{
// Brings the engine up and down around one kernel server. The constructor creates the kernel
// server; Open uses it to make the engine servers and resource pools as named objects, keeps them
// in nRefs and then sets the path assigns. Close releases the pools before it turns to the engine
// servers, and the destructor deletes the kernel server. The order is construct, optionally
// SetProjectDirectory, Open, Close, destroy, with isOpen guarding the sequence through asserts.
Server* Server::Singleton = nullptr;

Server::Server(const nString& vendorName, const nString& appTitle, const nString& appId) :
    isOpen(false),
    appTitle(appTitle),
    appId(appId),
    vendorName(vendorName),
    kernelServer(nullptr)
{
    n_assert(0 == Server::Singleton);
    this->kernelServer = new nKernelServer;
    Singleton = this;
}

Server::~Server()
{
    // Close works through objects that belong to the kernel server, so it has to run before the
    // delete below.
    n_assert(!this->isOpen);
    delete this->kernelServer;
    this->kernelServer = nullptr;
    n_assert(0 != Server::Singleton);
    Singleton = nullptr;
}

Server*
Server::Instance()
{
    n_assert(0 != Server::Singleton);
    return Singleton;
}

bool
Server::HasInstance()
{
    return 0 != Singleton;
}

void
Server::SetProjectDirectory(const nString& path)
{
    this->projectDirectory = path;
}

void
Server::NewServer(nRef<nRoot>& ref, const char* className, const char* path)
{
    // The class is picked by name and the result kept as a plain nRoot, so code that needs the
    // concrete interface has to cast.
    ref = this->kernelServer->New(className, path);
}

bool
Server::Open()
{
    n_assert(this->kernelServer);
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Foundation::Server::Open");

    this->NewServer(this->gfxServer, "nd3d9server", "/sys/servers/gfx");
    this->NewServer(this->fogServer, "nfogserver", "/sys/servers/fog");
    this->NewServer(this->sceneServer, "nsceneserver", "/sys/servers/scene");
    this->NewServer(this->variableServer, "nvariableserver", "/sys/servers/variable");
    this->NewServer(this->resourceServer, "nresourceserver", "/sys/servers/resource");
    this->NewServer(this->inputServer, "ndi8server", "/sys/servers/input");
    this->NewServer(this->animationServer, "nanimationserver", "/sys/servers/anim");
    this->NewServer(this->audioServer, "nxactsoundserver3", "/sys/servers/audio");
    this->NewServer(this->particleServer, "nparticleserver2", "/sys/servers/particle2");
    this->NewServer(this->shadowServer, "nshadowserver2", "/sys/servers/shadow");
    this->NewServer(this->captureServer, "ncaptureserver", "/sys/servers/capture");
    this->NewServer(this->videoServer, "nvideoserver", "/sys/servers/video");

    nString appData;
    appData.Format("user:%s", this->appId.Get());
    // An appId of "demo" gives "user:demo". The capture directory on the next line is expressed
    // through this assign.
    nFileServer2::Instance()->SetAssign("appdata", appData);
    // The cast is valid because captureServer was created above from the class name
    // "ncaptureserver"; changing that name means revisiting this line.
    static_cast<nCaptureServer*>(this->captureServer.get())->SetBaseDirectory("appdata:capture");

    this->NewServer(this->resourcePools[GraphicsPool], "nroot", "/res/gfx");
    this->NewServer(this->resourcePools[GuiPool], "nroot", "/res/gui");

    this->SetupAssigns();
    // Set last, so IsOpen stays false while the servers, pools and assigns are being set up.
    this->isOpen = true;
    return true;
}

void
Server::SetupAssigns()
{
    nFileServer2* fileServer = nFileServer2::Instance();
    // The directory is read here, during Open, so a SetProjectDirectory call made later leaves
    // "proj" unchanged.
    if (this->projectDirectory.IsValid())
    {
        fileServer->SetAssign("proj", this->projectDirectory);
    }
    else
    {
        fileServer->SetAssign("proj", fileServer->GetAssign("home"));
    }
    // The assigns chain: "meshes" leads through "export" to "proj" and so to export/meshes/ in the
    // project directory. "renderpath" and "scripts" hang on "home" instead and do not follow the
    // project directory.
    fileServer->SetAssign("data", "proj:data/");
    fileServer->SetAssign("export", "proj:export/");
    fileServer->SetAssign("renderpath", "home:export/shaders");
    fileServer->SetAssign("scripts", "home:data/scripts");
    fileServer->SetAssign("physics", "export:physics/");
    fileServer->SetAssign("meshes", "export:meshes/");
    fileServer->SetAssign("textures", "export:textures/");
    fileServer->SetAssign("anims", "export:anims/");
    fileServer->SetAssign("gfxlib", "export:gfxlib/");
    fileServer->SetAssign("levels", "export:levels/");
    // readers of the IO layer (spreadsheets) find the project's data folder too
    nString dataDir = fileServer->ManglePath("data:");
    dataDir.TrimRight("/");
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("data", ("file:///" + dataDir).Get()));
}

void
Server::Close()
{
    n_assert(this->isOpen);
    n_assert(this->kernelServer);
    Foundation::CallLog::Record("Foundation::Server::Close");

    for (int i = 0; i < NumResourcePoolTypes; i++)
    {
        this->resourcePools[i]->Release();
        // The server must hold the last reference to a pool; one still referenced elsewhere would
        // survive the Release and fail here.
        n_assert(!this->resourcePools[i].isvalid());
    }

    // Not a plain reversal of Open: gfx was created first, yet fog and resource are released after
    // it.
    this->captureServer->Release();
    this->shadowServer->Release();
    this->particleServer->Release();
    this->audioServer->Release();
    this->animationServer->Release();
    this->inputServer->Release();
    this->variableServer->Release();
    this->sceneServer->Release();
    this->gfxServer->Release();
    this->fogServer->Release();
    this->resourceServer->Release();

    this->isOpen = false;
}

nRoot*
Server::GetResourcePool(int type) const
{
    // NumResourcePoolTypes follows GuiPool and equals 2, so just 0 (GraphicsPool) and 1 (GuiPool)
    // pass.
    n_assert((type >= 0) && (type < NumResourcePoolTypes));
    return this->resourcePools[type].get();
}
} // namespace Foundation

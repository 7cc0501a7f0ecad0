//------------------------------------------------------------------------------
//  nscriptserver.cc
//------------------------------------------------------------------------------
#include "kernel/nscriptserver.h"
#include "kernel/nclassmodule.h"

// Supplies the default answers of the script server interface: evaluating, running and writing
// fail at once without touching their arguments. The one piece of state used here is the quit
// flag, which CheckRunning consumes.
nImplementEngineClass(nScriptServer, "nroot");

nScriptServer::nScriptServer() :
    quitRequested(false),
    selectMode(0)
{
}

bool
nScriptServer::EvalText(const char*, nString&)
{
    return false;
}

bool
nScriptServer::EvalCall(nCmd*, nString&)
{
    return false;
}

bool
nScriptServer::RunScript(const char*, nString&)
{
    return false;
}

Ptr<IO::Stream>
nScriptServer::WriteBegin(const char*, nRoot*)
{
    // An empty pointer is the failure value, so a caller must test it before passing the stream to
    // the other write methods.
    return Ptr<IO::Stream>();
}

bool
nScriptServer::WriteNewObject(const Ptr<IO::Stream>&, nRoot*, nRoot*)
{
    return false;
}

bool
nScriptServer::WriteSelectObject(const Ptr<IO::Stream>&, nRoot*, nRoot*)
{
    return false;
}

bool
nScriptServer::WriteCmd(const Ptr<IO::Stream>&, nCmd*)
{
    return false;
}

bool
nScriptServer::WriteObjectEnd(const Ptr<IO::Stream>&, nRoot*, nRoot*)
{
    return false;
}

bool
nScriptServer::WriteFileEnd(const Ptr<IO::Stream>&)
{
    return false;
}

// Reading and clearing are one operation: a single request yields false once, and the next call
// returns true again unless another request came in between.
bool
nScriptServer::CheckRunning()
{
    bool running = !this->quitRequested;
    this->quitRequested = false;
    return running;
}

nString
nScriptServer::GetPromptText()
{
    return nString();
}

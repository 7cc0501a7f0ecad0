//------------------------------------------------------------------------------
//  misc/ncaptureserver_main.cc
//------------------------------------------------------------------------------
#include "misc/ncaptureserver.h"
#include "gfx2/ngfxserver2.h"
#include "io/ioserver.h"
#include "kernel/nclassmodule.h"
#include "kernel/ntimeserver.h"

// Runs capture sessions on top of the time server and the graphics server. Start finds an unused
// directory and locks the engine clock, Trigger then saves one screenshot per call, and Stop
// unlocks the clock. The isCapturing flag decides which of these calls are allowed, and the
// session and frame counters build the file names. With the frame time of 0.04, 25 images cover
// one second of engine time.
nImplementEngineClass(nCaptureServer, "nroot");

nCaptureServer* nCaptureServer::Singleton = nullptr;

//------------------------------------------------------------------------------
nCaptureServer::nCaptureServer() :
    fileFormat(nTexture2::JPG),
    isCapturing(false),
    frameTime(0.04),
    baseDirectory("temp:"),
    sessionIndex(0),
    frameIndex(0)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

//------------------------------------------------------------------------------
nCaptureServer::~nCaptureServer()
{
    // Stop calls the time server, so that server must still exist when a running session is
    // destroyed.
    if (this->IsCapturing())
    {
        this->Stop();
    }
    n_assert(Singleton);
    Singleton = nullptr;
}

//------------------------------------------------------------------------------
nString
nCaptureServer::GetSessionDirectory() const
{
    nString dir;
    // Zero padding keeps names sortable: base "temp:" and index 7 give "temp:/0007".
    dir.Format("%s/%04d", this->baseDirectory.Get(), this->sessionIndex);
    return dir;
}

//------------------------------------------------------------------------------
/**
    Numbering goes on from the last number tried, past every directory that
    exists already.
*/
bool
nCaptureServer::Start()
{
    n_assert(!this->IsCapturing());
    n_printf("nCaptureServer::Start(): Starting capture session! \n");
    IO::IoServer* ioServer = IO::IoServer::Instance();
    nString dir;
    do
    {
        // Counting up before the test makes the first session number 1 and moves a new session
        // past the previous one.
        this->sessionIndex++;
        dir = this->GetSessionDirectory();
    } while (ioServer->DirectoryExists(IO::URI(dir.Get())));
    if (!ioServer->CreateDirectory(IO::URI(dir.Get())))
    {
        return false;
    }
    // The clock is locked only once the directory exists, so a failed Start leaves the time
    // running as before.
    nTimeServer::Instance()->LockDeltaT(this->frameTime);
    this->isCapturing = true;
    this->frameIndex = 0;
    return true;
}

//------------------------------------------------------------------------------
void
nCaptureServer::Stop()
{
    n_printf("nCaptureServer::Stop(): Stop capture session! \n");
    n_assert(this->IsCapturing());
    nTimeServer::Instance()->LockDeltaT(0.0);
    this->isCapturing = false;
}

//------------------------------------------------------------------------------
void
nCaptureServer::Toggle()
{
    if (this->IsCapturing())
    {
        this->Stop();
    }
    else
    {
        // The result of Start is dropped here; IsCapturing tells afterwards whether a session
        // runs.
        this->Start();
    }
}

//------------------------------------------------------------------------------
bool
nCaptureServer::Trigger()
{
    return this->IsCapturing() ? this->WriteFrame() : true;
}

//------------------------------------------------------------------------------
/**
    A frame that cannot be written still uses up its number.
*/
bool
nCaptureServer::WriteFrame()
{
    n_assert(this->IsCapturing());
    // Start sets the counter to 0, so the first image of each session is 00001.
    this->frameIndex++;
    nString filename;
    filename.Format("%s/%05d.%s", this->GetSessionDirectory().Get(), this->frameIndex,
                    nTexture2::FileFormatToString(this->fileFormat));
    return nGfxServer2::Instance()->SaveScreenshot(filename.Get(), this->fileFormat);
}

//------------------------------------------------------------------------------
//  misc/nstartupchecker.cc
//------------------------------------------------------------------------------
#include "misc/nstartupchecker.h"
#include "core/debug.h"
#include "core/sysfunc.h"
#include "util/nstring.h"

#include "sys/messagebox.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
/// the window class of the engine's render window
const char* const RenderWindowClass = "Halcyr2 window class";
} // namespace

// Decides at start-up whether the application may go on, by a file lock and by questions put to a
// replaceable probe. CheckAlreadyRunning takes the lock and keeps its descriptor in globalMutex
// until the destructor closes it. The graphics and sound checks are independent of the lock and of
// each other. The probe starts as the checker's own systemProbe.
nStartupChecker::nStartupChecker() :
    globalMutex(-1),
    probe(&systemProbe)
{
}

nStartupChecker::~nStartupChecker()
{
    // Closing the descriptor gives up the lock, so the checker has to live as long as the
    // application should count as running.
    if (-1 != this->globalMutex)
    {
        close(this->globalMutex);
    }
}

void
nStartupChecker::SetProbe(nStartupProbe* p)
{
    // The pointer is kept but not owned: a replacement must stay alive while checks are made.
    this->probe = p ? p : &this->systemProbe;
}

bool
nStartupChecker::CheckAlreadyRunning(const nString& vendorName, const nString& appName, const nString& windowTitle,
                                     const nString& errorTitle, const nString& errorText)
{
    // The check runs once per checker; only a failed open leaves the descriptor at -1 and allows
    // another try.
    n_assert_text(-1 == this->globalMutex, "0 == this->globalMutex");
    nString path = LockFilePath(vendorName, appName);
    // O_CLOEXEC keeps programs started through exec from inheriting the descriptor and holding the
    // lock after this process has ended.
    this->globalMutex = open(path.Get(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (-1 == this->globalMutex)
    {
        // without a lock file no other instance can be told apart: go on
        nString msg;
        msg.Format("nStartupChecker: cannot open the lock file '%s'\n", path.Get());
        Core::SysFunc::DebugOut(msg.Get());
        return false;
    }
    int result;
    do
    {
        // LOCK_NB makes a held lock fail at once instead of waiting for the other instance; a call
        // interrupted by a signal is repeated.
        result = flock(this->globalMutex, LOCK_EX | LOCK_NB);
    }
    while ((-1 == result) && (EINTR == errno));
    if (0 == result)
    {
        return false;
    }
    // the lock is held: another instance runs
    if (!this->probe->ActivateWindow(RenderWindowClass, windowTitle.Get()))
    {
        ShowError(errorTitle, errorText);
    }
    return true;
}

bool
nStartupChecker::CheckDirect3D(const nString& errorTitle, const nString& errorText)
{
    if (this->probe->CanCreateGraphics())
    {
        return true;
    }
    ShowError(errorTitle, errorText);
    return false;
}

bool
nStartupChecker::CheckDirectSound(const nString& errorTitle, const nString& errorText)
{
    if (this->probe->CanCreateSound())
    {
        return true;
    }
    ShowError(errorTitle, errorText);
    return false;
}

void
nStartupChecker::ShowError(const nString& errorTitle, const nString& errorText)
{
    Sys::MessageBox::Show(errorTitle.Get(), errorText.Get(), Sys::MessageBox::Error);
}

nString
nStartupChecker::LockFilePath(const nString& vendorName, const nString& appName)
{
    const char* dir = getenv("TMPDIR");
    // For example "A/B" and "Tool" become "A_B_Tool.lock".
    nString name = vendorName + "_" + appName;
    // the name is one file name, whatever the vendor and application are called
    name.ReplaceCharacters("/", '_');
    // An unset or empty TMPDIR falls back to /tmp. Instances find each other only when they arrive
    // at the same directory.
    nString path = (dir && dir[0]) ? dir : "/tmp";
    path += "/";
    path += name;
    path += ".lock";
    return path;
}

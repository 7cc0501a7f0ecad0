#pragma once
//------------------------------------------------------------------------------
//  nStartupChecker
//
//  Checks run before the application opens anything: refuse a second running
//  instance, and make sure graphics and sound can be created. Failures are
//  reported to the user by message box; stopping is the caller's decision.
//
//  A running instance holds an exclusive lock on the file
//  "<vendor>_<application>.lock" in $TMPDIR (or /tmp) for as long as its
//  checker lives; the system releases it when the process ends in any way.
//------------------------------------------------------------------------------
#include "misc/nstartupprobe.h"

class nString;

class nStartupChecker
{
public:
    /// checker asking the system
    nStartupChecker();
    /// releases the single-instance lock
    ~nStartupChecker();

    /// replace the probe that answers for the system (tests); null restores the real one
    void SetProbe(nStartupProbe* probe);
    /// true when another instance runs: its window is brought to the front or the message box is shown
    bool CheckAlreadyRunning(const nString& vendorName, const nString& appName, const nString& windowTitle,
                             const nString& errorTitle, const nString& errorText);
    /// true when a graphics device can be created, else the message box and false
    bool CheckDirect3D(const nString& errorTitle, const nString& errorText);
    /// true when a sound device can be created, else the message box and false
    bool CheckDirectSound(const nString& errorTitle, const nString& errorText);

private:
    nStartupChecker(const nStartupChecker&) = delete;
    nStartupChecker& operator=(const nStartupChecker&) = delete;

    /// show an error message box with a caption
    static void ShowError(const nString& errorTitle, const nString& errorText);
    /// path of the lock file of an application
    static nString LockFilePath(const nString& vendorName, const nString& appName);

    /// descriptor of the single-instance lock file, -1 until the check has run
    int globalMutex;
    nStartupProbe systemProbe;
    nStartupProbe* probe;
};

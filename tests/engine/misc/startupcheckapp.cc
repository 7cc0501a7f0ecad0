//------------------------------------------------------------------------------
//  tests/engine/misc/startupcheckapp.cc
//
//  Runs the single-instance check for a vendor and application name and exits
//  with 1 when another instance runs, else 0. With "hold" it keeps the lock,
//  writes "locked" and waits until its standard input closes.
//------------------------------------------------------------------------------
#include "misc/nstartupchecker.h"
#include "util/nstring.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

int
main(int argc, char** argv)
{
    if (argc < 3)
    {
        fprintf(stderr, "usage: startupcheckapp vendor app [hold]\n");
        return 2;
    }
    nStartupChecker checker;
    nString errorText;
    errorText.Format("Cannot start '%s' because it is already\nrunning in another desktop session!", argv[2]);
    if (checker.CheckAlreadyRunning(argv[1], argv[2], "Tarnhold window", argv[2], errorText))
    {
        return 1;
    }
    if ((argc > 3) && (0 == strcmp(argv[3], "hold")))
    {
        printf("locked\n");
        fflush(stdout);
        char c;
        while (read(STDIN_FILENO, &c, 1) > 0)
        {
        }
    }
    return 0;
}

#pragma once
//------------------------------------------------------------------------------
//  bench/quietstdout.h
//
//  Sends the process's standard output to /dev/null for the holder's
//  lifetime, so that what the engine prints through its console while a
//  benchmark builds, runs and tears down its world stays out of the run and
//  out of the report, which the benchmark library writes after it.
//  Standard error is left alone: failures still show.
//------------------------------------------------------------------------------
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

class QuietStdout
{
public:
    /// from here on standard output goes nowhere
    QuietStdout()
    {
        Flush();
        this->saved = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if ((this->saved >= 0) && (null >= 0))
        {
            dup2(null, STDOUT_FILENO);
        }
        if (null >= 0)
        {
            close(null);
        }
    }

    /// standard output goes where it went before
    ~QuietStdout()
    {
        Flush();
        if (this->saved >= 0)
        {
            dup2(this->saved, STDOUT_FILENO);
            close(this->saved);
        }
    }

    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    /// write out what the stream buffers hold, to where standard output goes now
    static void Flush()
    {
        std::cout.flush();
        std::fflush(stdout);
    }

    int saved;
};

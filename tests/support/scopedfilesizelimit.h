#pragma once
//------------------------------------------------------------------------------
//  ScopedFileSizeLimit
//
//  While an object of this class lives, no file of the process grows past a
//  size, as on a full disk: a write past it fails with EFBIG instead of
//  raising SIGXFSZ. Only the soft limit is lowered, so the old limit and
//  signal handling return when the object goes. For tests whose process runs
//  threads (where a child process is no choice).
//------------------------------------------------------------------------------
#include <csignal>
#include <sys/resource.h>

class ScopedFileSizeLimit
{
public:
    /// files stop growing at a size
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &this->previous);
        this->previousHandler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = this->previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// the previous limit and signal handling return
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &this->previous);
        signal(SIGXFSZ, this->previousHandler);
    }

    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    struct rlimit previous;
    void (*previousHandler)(int);
};

#pragma once
//------------------------------------------------------------------------------
//  LimitFileSize
//
//  Makes the calling process's files stop growing at a size, as a full disk
//  does: a write past it fails with EFBIG instead of raising SIGXFSZ. Meant
//  for a child process of a test.
//------------------------------------------------------------------------------
#include <csignal>
#include <sys/resource.h>

inline void
LimitFileSize(rlim_t bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    limit.rlim_cur = bytes;
    limit.rlim_max = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

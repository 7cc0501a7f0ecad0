//------------------------------------------------------------------------------
//  system/systeminfo.cc
//------------------------------------------------------------------------------
#include "system/systeminfo.h"

#include <unistd.h>

namespace System
{

SystemInfo::SystemInfo() :
    platform(Win32),
#if defined(__x86_64__)
    cpuType(X86_64),
#elif defined(__i386__)
    cpuType(X86_32),
#else
    cpuType(UnknownCpuType),
#endif
    numCpuCores((SizeT)sysconf(_SC_NPROCESSORS_ONLN)),
    pageSize((SizeT)sysconf(_SC_PAGESIZE))
{
}

SystemInfo::Platform
SystemInfo::GetPlatform() const
{
    return this->platform;
}

SystemInfo::CpuType
SystemInfo::GetCpuType() const
{
    return this->cpuType;
}

SizeT
SystemInfo::GetNumCpuCores() const
{
    return this->numCpuCores;
}

SizeT
SystemInfo::GetPageSize() const
{
    return this->pageSize;
}

} // namespace System

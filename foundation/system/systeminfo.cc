//------------------------------------------------------------------------------
//  system/systeminfo.cc
//------------------------------------------------------------------------------
#include "system/systeminfo.h"
#include "util/string.h"

#include <unistd.h>

namespace System
{

// Collects the machine facts once, in the constructor, and serves them from stored fields, so a
// getter makes no system call. The processor type is picked at compile time: a 32-bit x86 build
// reports X86_32 even on a 64-bit processor. Two free functions turn the enumerators into names.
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

// Counts the processors that were online at construction; one brought up later does not change the
// value.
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

Util::String
PlatformTypeToString(SystemInfo::Platform p)
{
    switch (p)
    {
        case SystemInfo::Win32:     return "win32";
        case SystemInfo::Xbox360:   return "xbox360";
        case SystemInfo::Wii:       return "wii";
        case SystemInfo::PS3:       return "ps3";
        // UnknownPlatform and values outside the enumeration end up here.
        default:                    return "unknownplatform";
    }
}

Util::String
CpuTypeToString(SystemInfo::CpuType c)
{
    switch (c)
    {
        case SystemInfo::X86_32:            return "x86_32";
        case SystemInfo::X86_64:            return "x86_64";
        case SystemInfo::PowerPC_Xbox360:   return "powerpc_xbox360";
        case SystemInfo::PowerPC_PS3:       return "powerpc_ps3";
        case SystemInfo::PowerPC_Wii:       return "powerpc_wii";
        default:                            return "unknowncputype";
    }
}

} // namespace System

#pragma once
//------------------------------------------------------------------------------
//  System::SystemInfo
//
//  The platform, processor type, number of processors and page size of the
//  running machine. The platform is reported as win32 on every host: it names
//  the interface the rest of the system is written against.
//------------------------------------------------------------------------------
#include "core/types.h"

namespace Util
{
class String;
}

namespace System
{
class SystemInfo
{
public:
    enum Platform
    {
        Win32 = 0,
        Xbox360,
        Wii,
        PS3,

        UnknownPlatform,
    };

    enum CpuType
    {
        X86_32 = 0,
        X86_64,
        PowerPC_Xbox360,
        PowerPC_PS3,
        PowerPC_Wii,

        UnknownCpuType,
    };

    /// query the running machine
    SystemInfo();

    /// the platform
    Platform GetPlatform() const;
    /// the processor type
    CpuType GetCpuType() const;
    /// number of processors
    SizeT GetNumCpuCores() const;
    /// memory page size in bytes
    SizeT GetPageSize() const;

private:
    Platform platform;
    CpuType cpuType;
    SizeT numCpuCores;
    SizeT pageSize;
};

/// name of a platform: "win32", "xbox360", "wii", "ps3" or "unknownplatform"
Util::String PlatformTypeToString(SystemInfo::Platform p);
/// name of a processor type: "x86_32", "x86_64", "powerpc_xbox360", "powerpc_ps3", "powerpc_wii" or "unknowncputype"
Util::String CpuTypeToString(SystemInfo::CpuType c);
} // namespace System

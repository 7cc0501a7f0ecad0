//------------------------------------------------------------------------------
//  tests/foundation/system/systeminfotest.cc
//------------------------------------------------------------------------------
#include "system/systeminfo.h"
#include "util/string.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

TEST(SystemInfoTest, DescribesTheRunningMachine)
{
    System::SystemInfo info;
    EXPECT_EQ(info.GetPlatform(), System::SystemInfo::Win32);
#if defined(__x86_64__)
    EXPECT_EQ(info.GetCpuType(), System::SystemInfo::X86_64);
#endif
    EXPECT_EQ(info.GetNumCpuCores(), (SizeT)std::thread::hardware_concurrency());
    EXPECT_EQ(info.GetPageSize(), (SizeT)getpagesize());
}

TEST(SystemInfoTest, NamesPlatformsAndCpuTypes)
{
    const char* platforms[] = { "win32", "xbox360", "wii", "ps3", "unknownplatform", "unknownplatform", "unknownplatform", "unknownplatform" };
    const char* cpuTypes[] = { "x86_32", "x86_64", "powerpc_xbox360", "powerpc_ps3", "powerpc_wii", "unknowncputype", "unknowncputype", "unknowncputype" };
    for (int i = 0; i < 8; i++)
    {
        EXPECT_STREQ(System::PlatformTypeToString((System::SystemInfo::Platform)i).AsCharPtr(), platforms[i]) << i;
        EXPECT_STREQ(System::CpuTypeToString((System::SystemInfo::CpuType)i).AsCharPtr(), cpuTypes[i]) << i;
    }
}

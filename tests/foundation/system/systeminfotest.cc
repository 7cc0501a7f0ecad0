//------------------------------------------------------------------------------
//  tests/foundation/system/systeminfotest.cc
//------------------------------------------------------------------------------
#include "support/python.h"
#include "system/systeminfo.h"
#include "util/string.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
/// the processor type of this build on the machine `uname -m` names
System::SystemInfo::CpuType
ExpectedCpuType()
{
    std::string machine = TestSupport::RunCommand("uname -m");
    // The command's output keeps its line break, hence the "\n" in both comparisons. The second
    // one takes i386 up to i686: "i686\n" has five characters, starts with 'i' and reads "86\n"
    // from index 2, while the digit at index 1 is ignored.
    bool isX86 = ("x86_64\n" == machine) || ((5 == machine.size()) && ('i' == machine[0]) && ("86\n" == machine.substr(2)));
    if (!isX86)
    {
        return System::SystemInfo::UnknownCpuType;
    }
    // The pointer size of this build decides, so a 32-bit program on an x86_64 machine expects
    // X86_32.
    return (8 == sizeof(void*)) ? System::SystemInfo::X86_64 : System::SystemInfo::X86_32;
}
} // namespace

TEST(SystemInfoTest, AgreesWithTheSystemTools)
{
    System::SystemInfo info;
    EXPECT_EQ(info.GetPlatform(), System::SystemInfo::Win32);
    EXPECT_EQ(info.GetCpuType(), ExpectedCpuType());
    // The tool ends its output with a line break, so one is added to the number.
    EXPECT_EQ(std::to_string(info.GetNumCpuCores()) + "\n", TestSupport::RunCommand("grep -c ^processor /proc/cpuinfo"));
    EXPECT_EQ(std::to_string(info.GetPageSize()) + "\n", TestSupport::RunCommand("getconf PAGESIZE"));
}

TEST(SystemInfoTest, NamesPlatformsAndCpuTypes)
{
    // The index in each table is the enumeration value. Platforms have names up to 3 and processor
    // types up to 4; the values after that must give the unknown text.
    const char* platforms[] = { "win32", "xbox360", "wii", "ps3", "unknownplatform", "unknownplatform", "unknownplatform", "unknownplatform" };
    const char* cpuTypes[] = { "x86_32", "x86_64", "powerpc_xbox360", "powerpc_ps3", "powerpc_wii", "unknowncputype", "unknowncputype", "unknowncputype" };
    for (int i = 0; i < 8; i++)
    {
        EXPECT_STREQ(System::PlatformTypeToString((System::SystemInfo::Platform)i).AsCharPtr(), platforms[i]) << i;
        EXPECT_STREQ(System::CpuTypeToString((System::SystemInfo::CpuType)i).AsCharPtr(), cpuTypes[i]) << i;
    }
}

#pragma once
//------------------------------------------------------------------------------
//  tests/support/python.h
//
//  Running small Python scripts as independent reference implementations.
//------------------------------------------------------------------------------
#include <cstdio>
#include <string>

namespace TestSupport
{
/// run a shell command and return what it printed; its exit status goes to status when given
inline std::string
RunCommand(const std::string& cmd, int* status = nullptr)
{
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    size_t n;
    while (pipe && (n = fread(buf, 1, sizeof(buf), pipe)) > 0)
    {
        out.append(buf, n);
    }
    int result = pipe ? pclose(pipe) : -1;
    if (status)
    {
        *status = result;
    }
    return out;
}

/// run `python3 -c script args` and return what it printed
inline std::string
RunPython(const std::string& script, const std::string& args)
{
    return RunCommand("python3 -c '" + script + "' " + args);
}

/// lower-case hexadecimal text of a byte range
inline std::string
ToHex(const void* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    const unsigned char* bytes = (const unsigned char*)data;
    std::string hex;
    for (size_t i = 0; i < size; i++)
    {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
    }
    return hex;
}
} // namespace TestSupport

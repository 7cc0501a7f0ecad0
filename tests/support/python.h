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

/// run `interpreter -c script args` and return what it printed
inline std::string
RunPython(const std::string& script, const std::string& args, const std::string& interpreter = "python3")
{
    return RunCommand(interpreter + " -c '" + script + "' " + args);
}

/// the first interpreter that imports a module, python3 on PATH before the system's; empty when none does
inline std::string
PythonWithModule(const std::string& module)
{
    for (const char* interpreter : { "python3", "/usr/bin/python3" })
    {
        int status = -1;
        RunCommand(std::string(interpreter) + " -c 'import " + module + "' >/dev/null 2>&1", &status);
        if (0 == status)
        {
            return interpreter;
        }
    }
    return std::string();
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

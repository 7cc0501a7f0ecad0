#pragma once
//------------------------------------------------------------------------------
//  Core::SysFunc
//
//  Process-level system functions: one-time setup, orderly exit, the fatal
//  error box, message boxes and sleeping. Boxes write to standard error and,
//  where a display exists, also show a box (sys/messagebox.h).
//------------------------------------------------------------------------------
namespace System
{
class SystemInfo;
}

namespace Core
{
class ExitHandler;

class SysFunc
{
public:
    /// one-time process setup; every call after the first returns at once
    static void Setup();
    /// orderly process exit; does not return
    [[noreturn]] static void Exit(int exitCode);
    /// fatal error: show the text, write a crash report and abort
    [[noreturn]] static void Error(const char* error);
    /// show a message
    static void MessageBox(const char* msg);
    /// pass a text to the debugger output
    static void DebugOut(const char* msg);
    /// sleep for a number of seconds, truncated to whole milliseconds
    static void Sleep(double seconds);
    /// the system information record
    static const System::SystemInfo* GetSystemInfo();
    /// make a handler the head of the exit handler list, returns the previous head
    static const ExitHandler* RegisterExitHandler(const ExitHandler* exitHandler);
    /// full path of the program file, empty when unknown
    static const char* GetProgramPath();
    /// replace the program path (tests); null restores the real one
    static void SetProgramPath(const char* path);

private:
    static bool SetupCalled;
    static const ExitHandler* ExitHandlers;
};
} // namespace Core

#pragma once
//------------------------------------------------------------------------------
//  Win32::Win32ConsoleHandler
//
//  The platform console handler. Printed text goes to standard output and
//  warnings to standard error, also when they are files or pipes, so that a
//  level maker reads them wherever the output goes; confirmations and errors
//  go to standard error only when it is a terminal. A confirmation is then
//  shown in the message box, and an error ends the program through the
//  fatal error box. Input is read from standard input when it is a terminal.
//------------------------------------------------------------------------------
#include "io/consolehandler.h"

namespace Win32
{
class Win32ConsoleHandler : public IO::ConsoleHandler
{
    CoreDeclareClass(Win32ConsoleHandler);

public:
    /// construct, taking the standard handles
    Win32ConsoleHandler();

    /// write printed text to standard output
    void Print(const Util::String& s) override;
    /// show the error with the application and thread names, then end the program
    void Error(const Util::String& s) override;
    /// write a warning to standard error
    void Warning(const Util::String& s) override;
    /// write to a terminal's standard error, then show the message box
    void Confirm(const Util::String& s) override;
    /// pass the text to the debugger output
    void DebugOut(const Util::String& s) override;
    /// true when a terminal on standard input has typed input waiting
    bool HasInput() override;
    /// read a line from a terminal on standard input, without its line end
    Util::String GetInput() override;

private:
    /// write the text to a descriptor when it is a terminal
    static void WriteConsole(int handle, const Util::String& s);
    /// write the text to a descriptor, whatever it is
    static void WriteFile(int handle, const Util::String& s);

    int stdoutHandle;
    int stdinHandle;
    int stderrHandle;
};
} // namespace Win32

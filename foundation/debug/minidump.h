#pragma once
//------------------------------------------------------------------------------
//  Debug::MiniDump
//
//  Crash reports: a text file beside the program, named
//  "<dir><program>_<yyyy-mm-dd_hh-mm-ss>.dmp", holding the error text and a
//  backtrace. Written for fatal errors and for fatal signals.
//------------------------------------------------------------------------------
namespace Debug
{
class MiniDump
{
public:
    /// install the fatal-signal handlers
    static void Setup();
    /// write a crash report with an error text; true when a file was written
    static bool WriteMiniDump(const char* errorText);
    /// build the crash report's file name into buf, empty when the program path is unknown
    static void BuildMiniDumpFilename(char* buf, int bufSize);
    /// switch writing crash reports on or off (tests switch them off)
    static void SetEnabled(bool enabled);

private:
    /// write the report, for an error text or a signal
    static bool WriteMiniDumpInternal(const char* errorText, int signalNumber);
    /// the fatal-signal handler
    static void OnFatalSignal(int signalNumber);
};
} // namespace Debug

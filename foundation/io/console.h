#pragma once
//------------------------------------------------------------------------------
//  IO::Console
//
//  Where the program's text output goes. Formats a message once and hands it
//  to every attached handler, newest first. Every operation holds the
//  console's lock, so messages from different threads never interleave.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "io/consolehandler.h"
#include "threading/win360/win360criticalsection.h"
#include "util/array.h"
#include "util/string.h"

#include <cstdarg>

namespace IO
{
class Console : public Core::RefCounted
{
    CoreDeclareClass(Console);
    DeclareSingleton(Console);

public:
    /// construct closed, without handlers, and become the singleton
    Console();
    /// destructor, closes the console when it is open
    virtual ~Console();

    /// attach the platform handler and open
    void Open();
    /// remove every handler and close
    void Close();
    /// true while open
    bool IsOpen() const;
    /// open a handler and attach it in front of the others
    void AttachHandler(const Ptr<ConsoleHandler>& h);
    /// close and remove an attached handler
    void RemoveHandler(const Ptr<ConsoleHandler>& h);
    /// per-frame update of every handler; only on the creating thread
    void Update();

    /// print a formatted text
    void Print(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// print a formatted text from an argument list
    void Print(const char* fmt, va_list argList);
    /// print a ready text unformatted
    void Print(const Util::String& s);
    /// report a formatted error
    void Error(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// report a formatted error from an argument list
    void Error(const char* fmt, va_list argList);
    /// report a formatted warning
    void Warning(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// report a formatted warning from an argument list
    void Warning(const char* fmt, va_list argList);
    /// show a formatted text that needs confirming
    void Confirm(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// show a formatted text that needs confirming, from an argument list
    void Confirm(const char* fmt, va_list argList);
    /// pass a formatted text to the debugger
    void DebugOut(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// pass a formatted text to the debugger, from an argument list
    void DebugOut(const char* fmt, va_list argList);
    /// true when a handler has input
    bool HasInput();
    /// the input of the first handler that has some, empty when none
    Util::String GetInput();

private:
    /// which handler operation a message goes to
    typedef void (ConsoleHandler::*HandlerOp)(const Util::String&);
    /// format once and hand the text to every handler's operation
    void FanOut(HandlerOp op, const char* fmt, va_list argList);

    uint creatorThreadId;
    Win360::Win360CriticalSection critSect;
    Util::Array<Ptr<ConsoleHandler>> consoleHandlers;
    bool isOpen;
};

//------------------------------------------------------------------------------
inline bool
Console::IsOpen() const
{
    return this->isOpen;
}
} // namespace IO

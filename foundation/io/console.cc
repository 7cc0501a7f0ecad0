//------------------------------------------------------------------------------
//  io/console.cc
//------------------------------------------------------------------------------
#include "io/console.h"
#include "io/win32/win32consolehandler.h"
#include "threading/win360/win360thread.h"

namespace IO
{
// Passes text to a list of attached handlers and collects input from them, all under one critical
// section. The printf-style methods come in pairs: the variadic one packs its arguments and calls
// the va_list one, which goes through FanOut to format once and call the matching handler
// operation. Printing and input need an open console, while handlers can also be attached before
// Open. Locked methods call each other, as Close does with RemoveHandler, so the critical section
// must let its owning thread enter again.
CoreImplementClass(IO::Console, 'CNSL', Core::RefCounted);
ImplementSingleton(IO::Console);

// The constructing thread is remembered here, and Update asserts that it runs on that same thread.
Console::Console() :
    creatorThreadId(Win360::Win360Thread::GetMyThreadId()),
    isOpen(false)
{
    ConstructSingleton;
}

Console::~Console()
{
    this->critSect.Enter();
    if (this->IsOpen())
    {
        this->Close();
    }
    DestructSingleton;
    this->critSect.Leave();
}

void
Console::Open()
{
    this->critSect.Enter();
    n_assert(!this->IsOpen());
    this->AttachHandler(Win32::Win32ConsoleHandler::Create());
    this->isOpen = true;
    this->critSect.Leave();
}

void
Console::Close()
{
    this->critSect.Enter();
    n_assert(this->IsOpen());
    // Each pass removes the front handler and shortens the array, so index 0 is right until it is
    // empty. Handlers attached by other callers are removed too and must be attached again after a
    // new Open.
    while (this->consoleHandlers.Size() > 0)
    {
        this->RemoveHandler(this->consoleHandlers[0]);
    }
    this->isOpen = false;
    this->critSect.Leave();
}

void
Console::AttachHandler(const Ptr<ConsoleHandler>& h)
{
    this->critSect.Enter();
    n_assert(h.isvalid());
    // ConsoleHandler::Open asserts that the handler is closed, so a handler must not be attached
    // while it is already open.
    h->Open();
    // Inserting in front sets the order of calls: after attaching A and then B, B gets each text
    // first and is asked first for input.
    this->consoleHandlers.Insert(0, h);
    this->critSect.Leave();
}

void
Console::RemoveHandler(const Ptr<ConsoleHandler>& h)
{
    this->critSect.Enter();
    n_assert(h.isvalid());
    // keep the handler alive while it is closed, h may be an element of the array
    Ptr<ConsoleHandler> handler = h;
    IndexT index = this->consoleHandlers.FindIndex(handler);
    // Removing a handler that was never attached, or was already removed, is a caller error.
    n_assert(InvalidIndex != index);
    handler->Close();
    // The index was found before the handler was closed, so a handler's Close must not attach or
    // remove handlers.
    this->consoleHandlers.EraseIndex(index);
    this->critSect.Leave();
}

void
Console::Update()
{
    this->critSect.Enter();
    n_assert_text(Win360::Win360Thread::GetMyThreadId() == this->creatorThreadId, "Thread::GetMyThreadId() == this->creatorThreadId");
    for (IndexT i = 0; i < this->consoleHandlers.Size(); i++)
    {
        this->consoleHandlers[i]->Update();
    }
    this->critSect.Leave();
}

void
Console::FanOut(HandlerOp op, const char* fmt, va_list argList)
{
    this->critSect.Enter();
    n_assert(this->IsOpen());
    Util::String str;
    // Formatting uses up the argument list, which could not be read again for a second handler.
    // That is why the text is built once, before the loop.
    str.FormatArgList(fmt, argList);
    // Handlers run while the lock is held, so a slow one holds up other threads that print. The
    // operation is a pointer to a virtual method and thus reaches the subclass's override.
    for (IndexT i = 0; i < this->consoleHandlers.Size(); i++)
    {
        (this->consoleHandlers[i].get()->*op)(str);
    }
    this->critSect.Leave();
}

void
Console::Print(const char* fmt, ...)
{
    n_assert(this->IsOpen());
    va_list argList;
    va_start(argList, fmt);
    // The va_list overload is a better match than the ellipsis, so this does not call itself.
    this->Print(fmt, argList);
    va_end(argList);
}

void
Console::Print(const char* fmt, va_list argList)
{
    this->FanOut(&ConsoleHandler::Print, fmt, argList);
}

// Takes the text as it is. A text that may contain '%' belongs here, because a plain character
// pointer selects the formatting overload.
void
Console::Print(const Util::String& s)
{
    this->critSect.Enter();
    n_assert(this->IsOpen());
    for (IndexT i = 0; i < this->consoleHandlers.Size(); i++)
    {
        this->consoleHandlers[i]->Print(s);
    }
    this->critSect.Leave();
}

void
Console::Error(const char* fmt, ...)
{
    n_assert(this->IsOpen());
    va_list argList;
    va_start(argList, fmt);
    this->Error(fmt, argList);
    va_end(argList);
}

void
Console::Error(const char* fmt, va_list argList)
{
    this->FanOut(&ConsoleHandler::Error, fmt, argList);
}

void
Console::Warning(const char* fmt, ...)
{
    n_assert(this->IsOpen());
    va_list argList;
    va_start(argList, fmt);
    this->Warning(fmt, argList);
    va_end(argList);
}

void
Console::Warning(const char* fmt, va_list argList)
{
    this->FanOut(&ConsoleHandler::Warning, fmt, argList);
}

void
Console::Confirm(const char* fmt, ...)
{
    n_assert(this->IsOpen());
    va_list argList;
    va_start(argList, fmt);
    this->Confirm(fmt, argList);
    va_end(argList);
}

void
Console::Confirm(const char* fmt, va_list argList)
{
    this->FanOut(&ConsoleHandler::Confirm, fmt, argList);
}

void
Console::DebugOut(const char* fmt, ...)
{
    n_assert(this->IsOpen());
    va_list argList;
    va_start(argList, fmt);
    this->DebugOut(fmt, argList);
    va_end(argList);
}

void
Console::DebugOut(const char* fmt, va_list argList)
{
    this->FanOut(&ConsoleHandler::DebugOut, fmt, argList);
}

bool
Console::HasInput()
{
    this->critSect.Enter();
    n_assert(this->IsOpen());
    bool hasInput = false;
    for (IndexT i = 0; (i < this->consoleHandlers.Size()) && !hasInput; i++)
    {
        hasInput = this->consoleHandlers[i]->HasInput();
    }
    this->critSect.Leave();
    return hasInput;
}

Util::String
Console::GetInput()
{
    this->critSect.Enter();
    n_assert(this->IsOpen());
    Util::String input;
    for (IndexT i = 0; i < this->consoleHandlers.Size(); i++)
    {
        // Asked again here because another thread may have taken the input since the caller's
        // HasInput; the result is then empty.
        if (this->consoleHandlers[i]->HasInput())
        {
            input = this->consoleHandlers[i]->GetInput();
            // One handler's input is returned per call; what others hold stays for later calls.
            break;
        }
    }
    this->critSect.Leave();
    return input;
}

} // namespace IO

#pragma once
//------------------------------------------------------------------------------
//  IO::ConsoleHandler
//
//  Base of the console's output and input handlers. Its operations do
//  nothing; a subclass decides where the texts go.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "util/string.h"

namespace IO
{
class ConsoleHandler : public Core::RefCounted
{
    CoreDeclareClass(ConsoleHandler);

public:
    /// construct closed
    ConsoleHandler();
    /// destructor, closes the handler when it is open
    virtual ~ConsoleHandler();

    /// open the handler
    virtual void Open();
    /// close the handler
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// per-frame work
    virtual void Update();
    /// take printed text
    virtual void Print(const Util::String& s);
    /// take an error text
    virtual void Error(const Util::String& s);
    /// take a warning text
    virtual void Warning(const Util::String& s);
    /// take a text that needs confirming
    virtual void Confirm(const Util::String& s);
    /// take debugger text
    virtual void DebugOut(const Util::String& s);
    /// true when input is waiting
    virtual bool HasInput();
    /// the waiting input, empty when none
    virtual Util::String GetInput();

private:
    bool isOpen;
};

//------------------------------------------------------------------------------
inline bool
ConsoleHandler::IsOpen() const
{
    return this->isOpen;
}
} // namespace IO

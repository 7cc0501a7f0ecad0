#pragma once
//------------------------------------------------------------------------------
//  Collects the warnings sent to the console (Core::Warning) while an object
//  of this class lives. The console must be open.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/consolehandler.h"

#include <string>

class WarningCapture
{
public:
    /// start collecting
    WarningCapture();
    /// stop collecting
    ~WarningCapture();
    /// the warnings so far
    std::string Text() const;

private:
    Ptr<IO::ConsoleHandler> handler;
};

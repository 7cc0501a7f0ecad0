#pragma once
//------------------------------------------------------------------------------
//  PrintCapture
//
//  Collects the texts printed through the console (Core::Print) and the
//  confirmation messages (Core::Confirm) while an object of this class
//  lives, on any thread. Opens a console for its lifetime when none exists.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/console.h"
#include "io/consolehandler.h"

#include <string>

class PrintCapture
{
public:
    /// start collecting
    PrintCapture();
    /// stop collecting, closing the console when this capture opened it
    ~PrintCapture();

    /// everything printed so far
    std::string Text() const;
    /// forget what was printed so far
    void Clear();
    /// true when the printed text contains the part
    bool Contains(const std::string& part) const;

private:
    Ptr<IO::Console> ownConsole;
    Ptr<IO::ConsoleHandler> handler;
};

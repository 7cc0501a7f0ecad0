#pragma once
//------------------------------------------------------------------------------
//  CommandLineApp
//
//  An application that only builds its display mode and reads its options,
//  for the command line tests and the command line fuzz harness.
//------------------------------------------------------------------------------
#include "application/app.h"

class CommandLineApp : public Application::App
{
public:
    /// build the display mode, then read the options
    void Parse()
    {
        this->SetupDisplayMode();
        this->OnBeforeCommandLine();
        this->ParseCommandLine();
    }
};

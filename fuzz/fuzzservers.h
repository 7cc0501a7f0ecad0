#pragma once
//------------------------------------------------------------------------------
//  FuzzServers
//
//  The foundation servers a harness needs, opened once for the life of the
//  fuzzing process and never closed, so that they outlive every input.
//------------------------------------------------------------------------------

class FuzzServers
{
public:
    /// an open core server with its console
    static void OpenCore();
    /// an open core server and an IO server with the standard schemes and assigns
    static void OpenIo();
};

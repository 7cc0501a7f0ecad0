#pragma once
//------------------------------------------------------------------------------
//  MatchEndpoint
//
//  Where the lobby hosts and joins matches: the match port on every
//  address unless a test or a bot run names another port, whose host then
//  listens on the loopback address only.
//------------------------------------------------------------------------------

class MatchEndpoint
{
public:
    /// the TCP port hosts listen on and clients connect to
    static int Port();
    /// the address a host binds (empty: every address)
    static const char* HostAddress();
    /// use another port (0 or the match port: the defaults again), hosted on the loopback address only
    static void UsePort(int port);

private:
    static int port;
};

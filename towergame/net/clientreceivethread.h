#pragma once
//------------------------------------------------------------------------------
//  ClientReceiveThread
//
//  The receive thread of a match client: hands each delivery of the stream
//  to its listener, and the connection-lost text once the connection fails,
//  ends, sends no frames or stops inside a frame for StallLimit seconds;
//  then it ends. Starts at construction.
//------------------------------------------------------------------------------
#include "net/netstreamreader.h"
#include "net/netthread.h"

#include <memory>

class ClientSocket;
class NetListener;

class ClientReceiveThread : public NetThread
{
public:
    /// seconds the host may stop inside a frame before the connection counts as lost
    static constexpr double StallLimit = 30.0;

    /// start receiving on a connected socket
    ClientReceiveThread(ClientSocket* socket, NetListener* listener);
    /// stops the thread
    ~ClientReceiveThread() override;

    /// shut the socket down and wait for the thread to end
    void Stop();

    /// the text handed on when the connection is lost, recognised by its address
    static const uint8_t ConnectionLost[];
    /// length of the connection-lost text
    static const int ConnectionLostLength;

protected:
    /// receive until the connection ends
    void Run() override;

private:
    ClientSocket* socket;
    NetListener* listener;
    NetStreamReader reader;
    std::unique_ptr<uint8_t[]> receiveBuffer;
};

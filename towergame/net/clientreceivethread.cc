//------------------------------------------------------------------------------
//  net/clientreceivethread.cc
//------------------------------------------------------------------------------
#include "net/clientreceivethread.h"
#include "net/clientsocket.h"
#include "net/netlistener.h"

// Reads the host's stream on a thread of its own and passes complete deliveries to the listener
// until the connection ends. Construction starts the loop, which receives in short slices so that
// a silent host is noticed too. Every way the connection can end leads to one exit that shuts the
// socket down and reports the loss once. Stop uses the same socket shutdown to end the loop from
// outside.
const uint8_t ClientReceiveThread::ConnectionLost[] = "ConnectionLost";
const int ClientReceiveThread::ConnectionLostLength = sizeof(ConnectionLost) - 1;

namespace
{
/// longest a receive waits before the stall is checked again, in milliseconds
const int ReceiveSliceMs = 250;
} // namespace

//------------------------------------------------------------------------------
ClientReceiveThread::ClientReceiveThread(ClientSocket* s, NetListener* l) :
    socket(s),
    listener(l),
    receiveBuffer(new uint8_t[SocketConnection::MaxReceiveSize])
{
    // Started last, when the buffer and the reader that Run uses already exist.
    this->Resume();
}

//------------------------------------------------------------------------------
ClientReceiveThread::~ClientReceiveThread()
{
    // The thread has to end here, before the members it works on are destroyed.
    this->Stop();
}

//------------------------------------------------------------------------------
void
ClientReceiveThread::Stop()
{
    this->socket->Shutdown();
    this->Wait();
}

//------------------------------------------------------------------------------
void
ClientReceiveThread::Run()
{
    for (;;)
    {
        int length = this->socket->Receive(this->receiveBuffer.get(), SocketConnection::MaxReceiveSize, ReceiveSliceMs);
        const double now = NetStreamReader::Now();
        // Failure is the preset result, so a negative length or a stalled stream needs no branch
        // of its own.
        NetStreamReader::Result result = NetStreamReader::Overflow;
        if (length > 0)
        {
            result = this->reader.Receive(this->receiveBuffer.get(), length, now);
        }
        else if ((length == 0) && !this->reader.IsStalled(now, StallLimit))
        {
            result = NetStreamReader::Pending;
        }
        if (result == NetStreamReader::Overflow)
        {
            this->socket->Shutdown();
            this->listener->ReceiveFromServer(ConnectionLost, ConnectionLostLength);
            return;
        }
        if (result == NetStreamReader::Delivered)
        {
            this->listener->ReceiveFromServer(this->reader.GetDelivery(), this->reader.GetDeliveryLength());
        }
    }
}

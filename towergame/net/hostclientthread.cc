//------------------------------------------------------------------------------
//  net/hostclientthread.cc
//------------------------------------------------------------------------------
#include "net/hostclientthread.h"
#include "net/netlistener.h"
#include "net/netmessages.h"
#include "net/socketconnection.h"

namespace
{
/// longest a receive waits before the deadlines are checked again, in milliseconds
const int ReceiveSliceMs = 100;
} // namespace

//------------------------------------------------------------------------------
HostClientThread::HostClientThread(SocketConnection* c, NetListener* h, int id, double timeout) :
    connection(c),
    host(h),
    clientId(id),
    admitted(false),
    joinTimeout(timeout),
    receiveBuffer(new uint8_t[SocketConnection::MaxReceiveSize]),
    sender(c, id)
{
    this->sender.Resume();
}

//------------------------------------------------------------------------------
HostClientThread::~HostClientThread()
{
    this->Stop();
}

//------------------------------------------------------------------------------
void
HostClientThread::Stop()
{
    this->sender.Stop();
    this->connection->Shutdown();
    this->Wait();
}

//------------------------------------------------------------------------------
SocketConnection*
HostClientThread::GetConnection() const
{
    return this->connection.get();
}

//------------------------------------------------------------------------------
int
HostClientThread::GetClientId() const
{
    return this->clientId;
}

//------------------------------------------------------------------------------
void
HostClientThread::Admit(int id)
{
    this->clientId = id;
    this->sender.SetClientId(id);
    this->admitted = true;
}

//------------------------------------------------------------------------------
bool
HostClientThread::IsAdmitted() const
{
    return this->admitted;
}

//------------------------------------------------------------------------------
void
HostClientThread::Queue(const uint8_t* bytes, int length)
{
    this->sender.Queue(bytes, length);
}

//------------------------------------------------------------------------------
void
HostClientThread::Flush()
{
    this->sender.Flush();
}

//------------------------------------------------------------------------------
void
HostClientThread::Run()
{
    const double connectedAt = NetStreamReader::Now();
    for (;;)
    {
        int length =
            this->connection->Receive(this->receiveBuffer.get(), SocketConnection::MaxReceiveSize, ReceiveSliceMs);
        const double now = NetStreamReader::Now();
        NetStreamReader::Result result = NetStreamReader::Overflow;
        if (length > 0)
        {
            result = this->reader.Receive(this->receiveBuffer.get(), length, now);
        }
        else if (length == 0)
        {
            result = NetStreamReader::Pending;
        }
        if ((result == NetStreamReader::Pending) && this->IsOverdue(now, connectedAt))
        {
            result = NetStreamReader::Overflow;
        }
        if (result == NetStreamReader::Overflow)
        {
            this->connection->Shutdown();
            NetMessage::ClientDisconnected lost;
            lost.header.clientId = this->clientId;
            this->host->ClientLost(lost.header);
            return;
        }
        if (result == NetStreamReader::Delivered)
        {
            this->host->ReceiveFromClient(this->reader.GetDelivery(), this->reader.GetDeliveryLength(), this->clientId);
        }
    }
}

//------------------------------------------------------------------------------
bool
HostClientThread::IsOverdue(double now, double connectedAt) const
{
    return (!this->admitted && (now - connectedAt > this->joinTimeout)) || this->reader.IsStalled(now, this->joinTimeout);
}

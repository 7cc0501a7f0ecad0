//------------------------------------------------------------------------------
//  net/hostclientthread.cc
//------------------------------------------------------------------------------
#include "net/hostclientthread.h"
#include "net/netlistener.h"
#include "net/netmessages.h"
#include "net/socketconnection.h"

//------------------------------------------------------------------------------
HostClientThread::HostClientThread(SocketConnection* c, NetListener* h, int id) :
    connection(c),
    host(h),
    clientId(id),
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
    for (;;)
    {
        int length = this->connection->Receive(this->receiveBuffer.get(), SocketConnection::MaxReceiveSize);
        NetStreamReader::Result result = NetStreamReader::Overflow;
        if (length > 0)
        {
            result = this->reader.Receive(this->receiveBuffer.get(), length);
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

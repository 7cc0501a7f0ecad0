//------------------------------------------------------------------------------
//  net/netconnection.cc
//------------------------------------------------------------------------------
#include "net/netconnection.h"
#include "net/clientreceivethread.h"
#include "net/clientsocket.h"
#include "net/netframing.h"
#include "core/debug.h"

#include <cstring>

//------------------------------------------------------------------------------
NetConnection::NetConnection(NetListener* o) :
    owner(o),
    connected(false)
{
}

//------------------------------------------------------------------------------
NetConnection::~NetConnection()
{
    this->Disconnect();
}

//------------------------------------------------------------------------------
bool
NetConnection::Connect(const char* address, int port)
{
    // The old thread was given a raw pointer to the old socket, so both go before a new socket
    // takes their place.
    this->Disconnect();
    this->socket.reset(new ClientSocket(address, port));
    if (this->socket->IsConnected())
    {
        this->connected = true;
        this->thread.reset(new ClientReceiveThread(this->socket.get(), this));
    }
    return this->connected;
}

//------------------------------------------------------------------------------
void
NetConnection::Attach(std::unique_ptr<ClientSocket> connectedSocket)
{
    this->Disconnect();
    this->socket = std::move(connectedSocket);
    // A null or unconnected socket is accepted too: no thread is made, and Send then does nothing.
    this->connected = this->socket && this->socket->IsConnected();
    if (this->connected)
    {
        this->thread.reset(new ClientReceiveThread(this->socket.get(), this));
    }
}

//------------------------------------------------------------------------------
bool
NetConnection::IsConnected() const
{
    return this->connected;
}

//------------------------------------------------------------------------------
void
NetConnection::Send(const void* record)
{
    if (!this->connected)
    {
        return;
    }
    NetMessageHeader header;
    // Copied out, so the record need not be aligned. Its size field decides how many bytes are
    // read, so the record must really be that long.
    std::memcpy(&header, record, sizeof(header));
    n_assert(header.size >= (int)sizeof(NetMessageHeader));
    // The frame buffer is a member reused by each send, so two threads must not send at once.
    FrameEncode(record, header.size, this->frame);
    this->socket->Send(this->frame.data(), (int)this->frame.size());
}

//------------------------------------------------------------------------------
void
NetConnection::Disconnect()
{
    // The thread goes before the socket it was given; the other order would leave it with a
    // dangling pointer.
    this->thread.reset();
    this->socket.reset();
    this->connected = false;
}

//------------------------------------------------------------------------------
void
NetConnection::ReceiveFromServer(const uint8_t* bytes, int length)
{
    // Compared by address, not by content, so received bytes with the same text are not mistaken
    // for the loss.
    if (bytes == ClientReceiveThread::ConnectionLost)
    {
        this->owner->ReceiveFromServer(nullptr, 0);
        return;
    }
    // The decoded bytes lie in the record member, which the next record overwrites: the owner must
    // copy what it wants to keep.
    ForEachRecord(bytes, length, this->record, [this](uint8_t* data, int size) { this->owner->ReceiveFromServer(data, size); });
}

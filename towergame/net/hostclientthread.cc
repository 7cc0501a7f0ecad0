//------------------------------------------------------------------------------
//  net/hostclientthread.cc
//------------------------------------------------------------------------------
#include "net/hostclientthread.h"
#include "net/netframing.h"
#include "net/netlistener.h"
#include "net/netmessages.h"
#include "net/socketconnection.h"

namespace
{
/// longest a receive waits before the deadlines are checked again, in milliseconds
const int ReceiveSliceMs = 100;
/// most characters of the first frame's body: a join's
const int MaxJoinChars = 2 * (int)sizeof(NetMessage::PlayerJoined);

/// true for a character of a frame's body: a nibble OR 0x30, the high one sign-extended
bool
IsFrameChar(uint8_t c)
{
    // A body byte 0x5A travels as 0x35 0x3A; 0x9A travels as 0xF9 0x3A, because its high nibble
    // has the sign bit set. Hence the two ranges 0x30 to 0x3F and 0xF8 to 0xFF.
    return ((c & 0xF0) == 0x30) || (c >= 0xF8);
}
} // namespace

//------------------------------------------------------------------------------
HostClientThread::HostClientThread(SocketConnection* c, NetListener* h, int id, double timeout) :
    connection(c),
    host(h),
    clientId(id),
    admitted(false),
    joinTimeout(timeout),
    inFrame(false),
    firstFrameEnded(false),
    firstFrameChars(0),
    receiveBuffer(new uint8_t[SocketConnection::MaxReceiveSize]),
    sender(c, id)
{
    // The sender works on the raw pointer that connection owns. Being the last member declared, it
    // is destroyed first, so the pointer outlives it.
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
    // The order matters: the sender drains its queue while the socket is still open, and only then
    // is the connection shut down. Run has no stop flag and leaves its loop only on an Overflow
    // result, so the shutdown has to come before the wait.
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
    // The id is stored before the flag, so a thread that sees admitted set also sees the player's
    // id.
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
    // The join deadline counts from here, the start of the thread, not from construction.
    const double connectedAt = NetStreamReader::Now();
    for (;;)
    {
        int length =
            this->connection->Receive(this->receiveBuffer.get(), SocketConnection::MaxReceiveSize, ReceiveSliceMs);
        const double now = NetStreamReader::Now();
        NetStreamReader::Result result = this->Take(length, now);
        // Only a pending result can become overdue; a delivery completed by this receive still
        // reaches the host. Overflow serves as the common result for every way a connection ends.
        if ((result == NetStreamReader::Pending) && this->IsOverdue(now, connectedAt))
        {
            result = NetStreamReader::Overflow;
        }
        if (result == NetStreamReader::Delivered)
        {
            // The id is read anew for each delivery, since Admit may replace it during the first
            // one.
            this->host->ReceiveFromClient(this->reader.GetDelivery(), this->reader.GetDeliveryLength(), this->clientId);
            // the first delivery begins with the join: a connection the host did not admit on it goes
            if (!this->admitted)
            {
                result = NetStreamReader::Overflow;
            }
        }
        if (result == NetStreamReader::Overflow)
        {
            this->connection->Shutdown();
            NetMessage::ClientDisconnected lost;
            // This is the player's id after an admission, otherwise still the one given at
            // construction.
            lost.header.clientId = this->clientId;
            this->host->ClientLost(lost.header);
            return;
        }
    }
}

//------------------------------------------------------------------------------
NetStreamReader::Result
HostClientThread::Take(int length, double now)
{
    if (length == 0)
    {
        return NetStreamReader::Pending;
    }
    // The whole chunk is checked before the reader sees it, so one bad byte also discards good
    // frames received along with it.
    if ((length < 0) || !this->IsFrameText(this->receiveBuffer.get(), length))
    {
        return NetStreamReader::Overflow;
    }
    return this->reader.Receive(this->receiveBuffer.get(), length, now);
}

//------------------------------------------------------------------------------
bool
HostClientThread::IsFrameText(const uint8_t* bytes, int length)
{
    // The frame state lives in members because a frame may be split over several receives; each
    // received byte must pass through here exactly once, in order.
    for (int i = 0; i < length; i++)
    {
        const uint8_t c = bytes[i];
        if (!this->inFrame)
        {
            if (c != NetFraming::STX)
            {
                return false;
            }
            this->inFrame = true;
        }
        else if (c == NetFraming::ETX)
        {
            this->inFrame = false;
            this->firstFrameEnded = true;
        }
        else if (!IsFrameChar(c) || (!this->firstFrameEnded && (++this->firstFrameChars > MaxJoinChars)))
        {
            // The count is raised before the comparison: with a limit of 80 characters the 80th
            // passes and the 81st is refused. Once the first frame has ended, counting stops.
            return false;
        }
    }
    return true;
}

//------------------------------------------------------------------------------
bool
HostClientThread::IsOverdue(double now, double connectedAt) const
{
    // Bytes that keep trickling in do not extend the join deadline. With a time-out of 10, a
    // connection made at 100 and not admitted is overdue just after 110.
    return (!this->admitted && (now - connectedAt > this->joinTimeout)) || this->reader.IsStalled(now, this->joinTimeout);
}

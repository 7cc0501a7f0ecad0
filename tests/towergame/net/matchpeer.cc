//------------------------------------------------------------------------------
//  matchpeer.cc
//------------------------------------------------------------------------------
#include "matchpeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

//------------------------------------------------------------------------------
MatchPeer::MatchPeer() :
    socket(-1),
    closed(false)
{
}

//------------------------------------------------------------------------------
MatchPeer::~MatchPeer()
{
    // Close resets the descriptor to -1, so a test may close the peer itself and the destructor
    // then does nothing.
    this->Close();
}

//------------------------------------------------------------------------------
bool
MatchPeer::Connect(int port, int receiveBufferBytes)
{
    this->socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons((uint16_t)port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int noDelay = 1;
    ::setsockopt(this->socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    // Set before connect, because TCP settles its window scaling during the handshake. Zero or
    // less keeps the system's size.
    if (receiveBufferBytes > 0)
    {
        ::setsockopt(this->socket, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof(receiveBufferBytes));
    }
    return 0 == ::connect(this->socket, (const sockaddr*)&addr, sizeof(addr));
}

//------------------------------------------------------------------------------
bool
MatchPeer::ConnectFrom(const char* from, const char* to, int port)
{
    this->socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    sockaddr_in remote = {};
    remote.sin_family = AF_INET;
    remote.sin_port = htons((uint16_t)port);
    int noDelay = 1;
    ::setsockopt(this->socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    // The && chain fixes the order: both addresses must parse before bind uses the local one, and
    // bind must come before connect, or the system would pick the source address. The local port
    // stays 0, so the system chooses it.
    return (1 == ::inet_pton(AF_INET, from, &local.sin_addr)) && (1 == ::inet_pton(AF_INET, to, &remote.sin_addr)) &&
           (0 == ::bind(this->socket, (const sockaddr*)&local, sizeof(local))) &&
           (0 == ::connect(this->socket, (const sockaddr*)&remote, sizeof(remote)));
}

//------------------------------------------------------------------------------
int
MatchPeer::Listen(int* port)
{
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(addr);
    // The address still has port 0 at bind, so the system picks a free one; getsockname then
    // overwrites addr with the port really given. On success the caller owns the listener and must
    // close it.
    if ((0 != ::bind(listener, (const sockaddr*)&addr, sizeof(addr))) || (0 != ::listen(listener, 1)) ||
        (0 != ::getsockname(listener, (sockaddr*)&addr, &length)))
    {
        ::close(listener);
        return -1;
    }
    *port = ntohs(addr.sin_port);
    return listener;
}

//------------------------------------------------------------------------------
bool
MatchPeer::Accept(int listener, int timeoutMs)
{
    // Polling first bounds the wait, since accept on a blocking socket would otherwise wait
    // without limit. The listener stays open here.
    pollfd p = { listener, POLLIN, 0 };
    if (::poll(&p, 1, timeoutMs) <= 0)
    {
        return false;
    }
    this->socket = ::accept(listener, nullptr, nullptr);
    return this->socket >= 0;
}

//------------------------------------------------------------------------------
void
MatchPeer::SendBytes(const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size())
    {
        // send may take only part of the bytes, so the loop resumes at the first unsent one.
        // MSG_NOSIGNAL turns a connection closed by the other side into an error return instead of
        // a SIGPIPE that would end the test process.
        ssize_t n = ::send(this->socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
        {
            return;
        }
        sent += (size_t)n;
    }
}

//------------------------------------------------------------------------------
void
MatchPeer::SendRecord(const void* record)
{
    // The length comes from the record's own header, so its size field must be set before sending.
    this->SendBytes(Frame(record, NetMessage::Read<NetMessageHeader>((const uint8_t*)record).size));
}

//------------------------------------------------------------------------------
std::vector<uint8_t>
MatchPeer::Receive(int timeoutMs)
{
    for (;;)
    {
        // pending outlives the call: one read may bring half a frame or several, and the rest
        // waits for the next round or call. The time-out applies to each Fill.
        size_t start = this->pending.find('\x02');
        size_t end = (start == std::string::npos) ? start : this->pending.find('\x03', start);
        if (end != std::string::npos)
        {
            std::vector<uint8_t> record;
            for (size_t i = start + 1; i + 1 < end; i += 2)
            {
                // Undoes Frame: the shift and the cast drop all but the low four bits of the first
                // character. 0xFA and 0x35 give 0xA0 | 0x05 = 0xA5.
                record.push_back((uint8_t)(((uint8_t)this->pending[i] << 4) | ((uint8_t)this->pending[i + 1] & 0x0F)));
            }
            // Also drops any bytes ahead of the start mark.
            this->pending.erase(0, end + 1);
            return record;
        }
        if (!this->Fill(timeoutMs))
        {
            return {};
        }
    }
}

//------------------------------------------------------------------------------
bool
MatchPeer::WaitClosed(int timeoutMs)
{
    while (!this->closed)
    {
        // Fill returns false both on a time-out and at the end of the stream; only closed tells
        // them apart. Bytes that arrive meanwhile stay in pending for a later Receive.
        if (!this->Fill(timeoutMs) && !this->closed)
        {
            return false;
        }
    }
    return true;
}

//------------------------------------------------------------------------------
void
MatchPeer::Close()
{
    if (this->socket >= 0)
    {
        ::close(this->socket);
        this->socket = -1;
    }
}

//------------------------------------------------------------------------------
std::string
MatchPeer::Frame(const void* record, int size)
{
    const uint8_t* bytes = (const uint8_t*)record;
    std::string frame = "\x02";
    for (int i = 0; i < size; i++)
    {
        // Two characters a byte, high half first, with the top bits set when the byte is 0x80 or
        // more: 0xA5 becomes 0xFA 0x35, and 0x41 becomes 0x34 0x31. Each has the 0x30 bits, so
        // data can't be mistaken for the 0x02 and 0x03 marks.
        frame += (char)(0x30 | (bytes[i] >> 4) | ((bytes[i] & 0x80) ? 0xF0 : 0));
        frame += (char)(0x30 | (bytes[i] & 0x0F));
    }
    frame += '\x03';
    return frame;
}

//------------------------------------------------------------------------------
bool
MatchPeer::Fill(int timeoutMs)
{
    pollfd p = { this->socket, POLLIN, 0 };
    if (::poll(&p, 1, timeoutMs) <= 0)
    {
        return false;
    }
    char buffer[4096];
    ssize_t n = ::recv(this->socket, buffer, sizeof(buffer), 0);
    // Zero is an orderly close and a negative result an error such as a reset; both count as
    // closed, while a poll time-out above leaves the flag alone.
    if (n <= 0)
    {
        this->closed = true;
        return false;
    }
    this->pending.append(buffer, (size_t)n);
    return true;
}

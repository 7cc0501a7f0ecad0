//------------------------------------------------------------------------------
//  tcpmbench.cc
//
//  'TCPM' framing over a loopback TCP connection against a plain 32-bit
//  length prefix over the same sockets: round trips of one message, and
//  bursts of small messages decoded on the receiving side. Both sides run on
//  the benchmark thread; both sockets have TCP_NODELAY set.
//------------------------------------------------------------------------------
#include "io/memorystream.h"
#include "net/socket.h"
#include "net/tcp/tcpmessagecodec.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <string>
#include <unistd.h>
#include <vector>

using Net::Socket;

namespace
{
/// a free TCP port on 127.0.0.1
ushort
FreePort()
{
    // The zeroed address leaves sin_port at 0, which makes bind pick an unused port. getsockname
    // then reads the chosen number back, and ntohs turns it into host order for IpAddress.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    bind(s, (sockaddr*)&addr, sizeof(addr));
    getsockname(s, (sockaddr*)&addr, &len);
    close(s);
    return ntohs(addr.sin_port);
}

/// one connected loopback pair for the whole program
struct Loopback
{
    // The listener has to be listening before the client connects, because one thread does both.
    // The kernel completes the handshake into the listen queue, so Connect can return before
    // Accept is called to take the server end out of that queue.
    Loopback()
    {
        const ushort port = FreePort();
        listener = Socket::Create();
        listener->Open(Socket::TCP);
        listener->SetAddress(Net::IpAddress("127.0.0.1", port));
        // Address reuse affects the bind itself, so it is set before Bind.
        listener->SetReUseAddr(true);
        listener->Bind();
        listener->Listen();
        client = Socket::Create();
        client->Open(Socket::TCP);
        client->SetAddress(Net::IpAddress("127.0.0.1", port));
        client->SetNoDelay(true);
        client->Connect();
        listener->Accept(server);
        // The option belongs to a single socket, so the accepted end needs it as well. Without it,
        // a small reply could be held back while earlier data is still unacknowledged, and the
        // round trip would time that wait.
        server->SetNoDelay(true);
    }

    Ptr<Socket> listener;
    Ptr<Socket> client;
    Ptr<Socket> server;
};

// The pair is built on the first call and then shared by all four benchmarks. Each of them
// therefore has to read everything it sends, or the leftover bytes would be taken for the start of
// the next benchmark's first message.
Loopback&
Pair()
{
    static Loopback pair;
    return pair;
}

// A send may accept just part of the data, so the loop resumes at ptr + done until the whole size
// is out. A size of 0 sends nothing.
void
SendAll(const Ptr<Socket>& sock, const void* ptr, SizeT size)
{
    SizeT done = 0;
    while (done < size)
    {
        SizeT sent = 0;
        if (Socket::Success != sock->Send((const char*)ptr + done, size - done, sent))
        {
            return;
        }
        done += sent;
    }
}

// The stream has to be closed on entry, because it is opened again here for reading. The mapped
// pointer is valid until Unmap, so the whole send happens in between, and the stream is left
// closed for the next encode.
void
SendStream(const Ptr<Socket>& sock, const Ptr<IO::Stream>& stream)
{
    stream->SetAccessMode(IO::Stream::ReadAccess);
    stream->Open();
    SendAll(sock, stream->Map(), stream->GetSize());
    stream->Unmap();
    stream->Close();
}

/// receive blocks of 1024 bytes into a stream and decode them until count messages are there
Util::Array<Ptr<IO::Stream>>
RecvMessages(const Ptr<Socket>& sock, Net::TcpMessageCodec& codec, const Ptr<IO::Stream>& recvStream, SizeT count)
{
    // Each outer pass writes what has arrived into recvStream and gives it to the codec. A message
    // may be split between two passes, and the loop relies on the codec to keep the first part
    // until the rest comes. For that reason one connection end must stay with one codec.
    Util::Array<Ptr<IO::Stream>> messages;
    char buf[1024];
    while (messages.Size() < count)
    {
        recvStream->SetAccessMode(IO::Stream::WriteAccess);
        recvStream->Open();
        // The first Recv comes before the HasRecvData test, so a pass makes at least one receive
        // even if nothing has arrived yet. Further blocks are gathered while data is waiting,
        // which lets one decode cover many small messages.
        do
        {
            SizeT received = 0;
            if (Socket::Success != sock->Recv(buf, sizeof(buf), received))
            {
                recvStream->Close();
                return messages;
            }
            recvStream->Write(buf, received);
        }
        while (sock->HasRecvData());
        recvStream->Close();
        codec.DecodeStream(recvStream);
        // Everything decoded so far is taken, so the result can hold more than count messages if
        // the peer sent more.
        messages.AppendArray(codec.DequeueMessages());
    }
    return messages;
}

Ptr<IO::Stream>
PayloadStream(SizeT size)
{
    // The stream is handed back closed and filled. The benchmarks build it once before their timed
    // loop and encode the same payload in each iteration.
    Ptr<IO::Stream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    std::vector<char> bytes((size_t)size, 'm');
    stream->Write(bytes.data(), size);
    stream->Close();
    return stream;
}

/// plain framing: a 32-bit big-endian length, then the payload
void
PutLength(std::vector<char>& out, uint32_t n)
{
    // Each cast keeps the low eight bits of the shifted value. A length of 1024 (0x400) becomes
    // the bytes 0, 0, 4, 0.
    out.push_back((char)(n >> 24));
    out.push_back((char)(n >> 16));
    out.push_back((char)(n >> 8));
    out.push_back((char)n);
}

/// receive until count length-prefixed messages were cut from the buffer, each copied out like a decoded message
std::vector<std::string>
RecvPlain(const Ptr<Socket>& sock, std::vector<char>& buf, SizeT count)
{
    std::vector<std::string> messages;
    // Both offsets restart at 0 on each call and only the buffer's size carries over. Bytes
    // received beyond the last cut message would be lost to the next call, so the sender must have
    // sent exactly count messages.
    size_t filled = 0;
    size_t parsed = 0;
    while ((SizeT)messages.size() < count)
    {
        // There is room for at least 64 KB before each receive. With the initial 65536 bytes the
        // first receive fits as it is; if more is needed after it, the buffer grows to 2 * 65536 +
        // 65536 = 196608 bytes and stays that large for later calls.
        if (buf.size() - filled < 65536)
        {
            buf.resize(buf.size() * 2 + 65536);
        }
        SizeT received = 0;
        if (Socket::Success != sock->Recv(buf.data() + filled, (SizeT)(buf.size() - filled), received))
        {
            break;
        }
        filled += received;
        while (filled - parsed >= 4)
        {
            // The bytes are read as unsigned, since a length byte of 0x80 or more could otherwise
            // be sign-extended and spoil the sum.
            const unsigned char* p = (const unsigned char*)buf.data() + parsed;
            const size_t n = ((size_t)p[0] << 24) | ((size_t)p[1] << 16) | ((size_t)p[2] << 8) | p[3];
            // An incomplete message leaves parsed at its prefix, so the length is read again after
            // the next receive. With n = 16 and 12 bytes present, 20 are needed and the loop goes
            // back to Recv.
            if (filled - parsed < 4 + n)
            {
                break;
            }
            messages.emplace_back(buf.data() + parsed + 4, n);
            parsed += 4 + n;
        }
    }
    return messages;
}

void
BM_TcpmRoundTrip(benchmark::State& state)
{
    Loopback& pair = Pair();
    // Each end has its own codec, so the decoding state of one direction does not mix with that of
    // the other.
    Net::TcpMessageCodec clientCodec, serverCodec;
    Ptr<IO::Stream> payload = PayloadStream((SizeT)state.range(0));
    Ptr<IO::Stream> frame = IO::MemoryStream::Create();
    Ptr<IO::Stream> recvStream = IO::MemoryStream::Create();
    for (auto _ : state)
    {
        clientCodec.EncodeToMessage(payload, frame);
        // Nothing reads from the server socket until this send has returned, so the whole frame
        // must fit into the connection's socket buffers. This limits how far the payload sizes can
        // be raised.
        SendStream(pair.client, frame);
        Util::Array<Ptr<IO::Stream>> request = RecvMessages(pair.server, serverCodec, recvStream, 1);
        // The reply is encoded from the received message, so the payload crosses the connection
        // twice and is decoded twice per iteration.
        serverCodec.EncodeToMessage(request[0], frame);
        SendStream(pair.server, frame);
        Util::Array<Ptr<IO::Stream>> answer = RecvMessages(pair.client, clientCodec, recvStream, 1);
        benchmark::DoNotOptimize(answer);
    }
    state.SetItemsProcessed(state.iterations());
}

void
BM_PlainRoundTrip(benchmark::State& state)
{
    Loopback& pair = Pair();
    const size_t size = (size_t)state.range(0);
    std::vector<char> message;
    std::vector<char> serverBuf(65536), clientBuf(65536);
    for (auto _ : state)
    {
        message.clear();
        PutLength(message, (uint32_t)size);
        // The resize keeps the four length bytes and fills the payload after them.
        message.resize(4 + size, 'm');
        SendAll(pair.client, message.data(), (SizeT)message.size());
        std::vector<std::string> request = RecvPlain(pair.server, serverBuf, 1);
        // The request strings own their bytes, so the message buffer can be reused for the reply.
        message.clear();
        PutLength(message, (uint32_t)request[0].size());
        message.insert(message.end(), request[0].begin(), request[0].end());
        SendAll(pair.server, message.data(), (SizeT)message.size());
        benchmark::DoNotOptimize(RecvPlain(pair.client, clientBuf, 1));
    }
    state.SetItemsProcessed(state.iterations());
}

/// messages per burst in the throughput runs
const SizeT BurstSize = 256;

void
BM_TcpmBurst(benchmark::State& state)
{
    Loopback& pair = Pair();
    Net::TcpMessageCodec codec;
    Ptr<IO::Stream> payload = PayloadStream((SizeT)state.range(0));
    Ptr<IO::Stream> frame = IO::MemoryStream::Create();
    Ptr<IO::Stream> recvStream = IO::MemoryStream::Create();
    std::vector<char> burst;
    for (auto _ : state)
    {
        burst.clear();
        for (SizeT i = 0; i < BurstSize; i++)
        {
            // Every message is encoded anew, so the run pays for 256 encodings as well as 256
            // decodings. The frames are gathered in one buffer to go out in a single SendAll.
            codec.EncodeToMessage(payload, frame);
            frame->SetAccessMode(IO::Stream::ReadAccess);
            frame->Open();
            const char* p = (const char*)frame->Map();
            burst.insert(burst.end(), p, p + frame->GetSize());
            frame->Unmap();
            frame->Close();
        }
        SendAll(pair.client, burst.data(), (SizeT)burst.size());
        benchmark::DoNotOptimize(RecvMessages(pair.server, codec, recvStream, BurstSize));
    }
    // One item is one message, so an iteration counts as 256 items.
    state.SetItemsProcessed(state.iterations() * BurstSize);
}

void
BM_PlainBurst(benchmark::State& state)
{
    Loopback& pair = Pair();
    const size_t size = (size_t)state.range(0);
    std::vector<char> burst;
    std::vector<char> serverBuf(65536);
    for (auto _ : state)
    {
        burst.clear();
        for (SizeT i = 0; i < BurstSize; i++)
        {
            PutLength(burst, (uint32_t)size);
            burst.resize(burst.size() + size, 'm');
        }
        // The burst is sent in full before the first receive. At 256 bytes of payload that is 256
        // * 260 = 66560 bytes which the socket buffers have to take.
        SendAll(pair.client, burst.data(), (SizeT)burst.size());
        benchmark::DoNotOptimize(RecvPlain(pair.server, serverBuf, BurstSize));
    }
    state.SetItemsProcessed(state.iterations() * BurstSize);
}
} // namespace

// The argument is the payload size in bytes, and both framings use the same sizes so that their
// rows can be compared. At 16384 bytes RecvMessages needs more than 16 of its 1024-byte blocks.
BENCHMARK(BM_TcpmRoundTrip)->Arg(16)->Arg(1024)->Arg(16384);
BENCHMARK(BM_PlainRoundTrip)->Arg(16)->Arg(1024)->Arg(16384);
BENCHMARK(BM_TcpmBurst)->Arg(16)->Arg(256);
BENCHMARK(BM_PlainBurst)->Arg(16)->Arg(256);

BENCHMARK_MAIN();

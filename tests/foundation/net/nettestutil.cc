//------------------------------------------------------------------------------
//  nettestutil.cc
//------------------------------------------------------------------------------
#include "nettestutil.h"
#include "io/memorystream.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace NetTest
{
// Supplies the network tests with a loopback port, a bounded wait and conversions between strings
// and streams. The stream helpers open and close the stream themselves, so they take it closed and
// leave it closed, ready for the next user.
uint16_t
FindFreePort()
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
    {
        return 0;
    }
    sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads which one. If a step fails,
    // 0 is returned.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    uint16_t port = 0;
    if ((0 == bind(s, (sockaddr*)&addr, sizeof(addr))) && (0 == getsockname(s, (sockaddr*)&addr, &len)))
    {
        port = ntohs(addr.sin_port);
    }
    close(s);
    return port;
}

bool
WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeOut)
{
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    // The condition is tested before the deadline, so it runs at least once even with a time-out
    // of zero.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void
WriteText(const Ptr<IO::Stream>& stream, const std::string& text)
{
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    if (!text.empty())
    {
        stream->Write(text.data(), (IO::Stream::Size)text.size());
    }
    stream->Close();
}

std::string
ReadText(const Ptr<IO::Stream>& stream)
{
    std::string text((size_t)stream->GetSize(), '\0');
    // The access mode has to be set while the stream is still closed.
    stream->SetAccessMode(IO::Stream::ReadAccess);
    stream->Open();
    if (!text.empty())
    {
        stream->Read(text.data(), (IO::Stream::Size)text.size());
    }
    stream->Close();
    return text;
}

Ptr<IO::Stream>
StreamOf(const std::string& text)
{
    Ptr<IO::Stream> stream = IO::MemoryStream::Create();
    WriteText(stream, text);
    return stream;
}
} // namespace NetTest

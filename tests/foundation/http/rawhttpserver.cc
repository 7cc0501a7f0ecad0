//------------------------------------------------------------------------------
//  tests/foundation/http/rawhttpserver.cc
//------------------------------------------------------------------------------
#include "rawhttpserver.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Waiting is cut into 50 ms slices so that the loops can look at a flag or counter in between;
// 5000 ms makes 100 slices.
const int PollIntervalMs = 50;
const int MaxWaitMs = 5000;

/// wait until fd is readable, checking the stop flag; false on time-out or stop
bool
WaitReadable(int fd, const std::atomic<bool>& stop)
{
    for (int waited = 0; (waited < MaxWaitMs) && !stop; waited += PollIntervalMs)
    {
        pollfd pfd{fd, POLLIN, 0};
        // A hang-up or socket error also makes poll return above zero; the recv that follows then
        // tells it from data.
        if (poll(&pfd, 1, PollIntervalMs) > 0)
        {
            return true;
        }
    }
    return false;
}
} // namespace

RawHttpServer::RawHttpServer(std::vector<RawReply> r) :
    replies(std::move(r))
{
    this->listenFd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(this->listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so the number is known only once getsockname reads
    // it back after bind.
    addr.sin_port = 0;
    bind(this->listenFd, (sockaddr*)&addr, sizeof(addr));
    listen(this->listenFd, 8);
    socklen_t len = sizeof(addr);
    getsockname(this->listenFd, (sockaddr*)&addr, &len);
    this->port = ntohs(addr.sin_port);
    // Started last, because Run uses the listening socket and the replies at once.
    this->thread = std::thread([this] { this->Run(); });
}

RawHttpServer::~RawHttpServer()
{
    // The order matters: the flag ends the loops, join waits until Run has left, and only then may
    // the descriptor go that Run polls.
    this->stopRequested = true;
    this->thread.join();
    close(this->listenFd);
}

uint16_t
RawHttpServer::Port() const
{
    return this->port;
}

std::vector<std::string>
RawHttpServer::Heads() const
{
    std::lock_guard<std::mutex> lock(this->mutex);
    return this->heads;
}

int
RawHttpServer::NumConnections() const
{
    std::lock_guard<std::mutex> lock(this->mutex);
    return this->numConnections;
}

bool
RawHttpServer::WaitForConnections(int num) const
{
    for (int waited = 0; waited < MaxWaitMs; waited += PollIntervalMs)
    {
        // The lock is held only inside NumConnections, so the server thread can count further
        // connections while this one sleeps.
        if (this->NumConnections() >= num)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(PollIntervalMs));
    }
    return false;
}

void
RawHttpServer::Run()
{
    while (!this->stopRequested)
    {
        pollfd pfd{this->listenFd, POLLIN, 0};
        // The time-out brings the loop back to the stop flag; a bare accept would block the
        // destructor's join until a client came.
        if (poll(&pfd, 1, PollIntervalMs) <= 0)
        {
            continue;
        }
        int fd = accept(this->listenFd, nullptr, nullptr);
        if (fd < 0)
        {
            continue;
        }
        {
            // The scope ends the lock before Serve, which locks the same non-recursive mutex
            // again.
            std::lock_guard<std::mutex> lock(this->mutex);
            this->numConnections++;
        }
        this->Serve(fd);
        shutdown(fd, SHUT_RDWR);
        close(fd);
    }
}

void
RawHttpServer::Serve(int fd)
{
    std::string head;
    while (this->ReadHead(fd, head))
    {
        {
            // Recorded before the answer goes out, so a client that has its answer finds its
            // request in Heads.
            std::lock_guard<std::mutex> lock(this->mutex);
            this->heads.push_back(head);
        }
        // Once the script is used up, a request is still recorded, but its connection closes
        // without an answer.
        if (this->nextReply >= this->replies.size())
        {
            return;
        }
        // The index belongs to the server, not the connection: if reply 0 closes, the next
        // connection goes on with reply 1.
        const RawReply& reply = this->replies[this->nextReply++];
        for (size_t i = 0; i < reply.segments.size(); i++)
        {
            if (i > 0)
            {
                // pace the parts so that they arrive as separate receives
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process
            // with SIGPIPE.
            send(fd, reply.segments[i].data(), reply.segments[i].size(), MSG_NOSIGNAL);
        }
        if (reply.closeAfter)
        {
            return;
        }
    }
}

bool
RawHttpServer::ReadHead(int fd, std::string& outHead)
{
    outHead.clear();
    while (outHead.find("\r\n\r\n") == std::string::npos)
    {
        if (!WaitReadable(fd, this->stopRequested))
        {
            return false;
        }
        char c;
        // Reading single bytes stops exactly behind the blank line, so whatever follows stays in
        // the socket for the next call.
        if (recv(fd, &c, 1, 0) != 1)
        {
            return false;
        }
        outHead += c;
    }
    return true;
}

#pragma once
//------------------------------------------------------------------------------
//  RawHttpServer
//
//  Loopback server for the HTTP tests: records each request head exactly as
//  received and answers it with scripted bytes, sent in separate segments.
//------------------------------------------------------------------------------
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct RawReply
{
    /// the answer's bytes, each part sent on its own after a short pause
    std::vector<std::string> segments;
    /// close the connection after the answer
    bool closeAfter = false;
};

class RawHttpServer
{
public:
    /// listen on a free loopback port and answer requests with the replies in order
    explicit RawHttpServer(std::vector<RawReply> replies);
    /// stop serving and wait for the server thread
    ~RawHttpServer();

    /// the port listened on
    uint16_t Port() const;
    /// the request heads received so far
    std::vector<std::string> Heads() const;
    /// the number of connections accepted so far
    int NumConnections() const;
    /// wait a bounded time until at least num connections were accepted
    bool WaitForConnections(int num) const;

private:
    void Run();
    void Serve(int fd);
    bool ReadHead(int fd, std::string& outHead);

    int listenFd = -1;
    uint16_t port = 0;
    std::vector<RawReply> replies;
    size_t nextReply = 0;
    std::atomic<bool> stopRequested{false};
    mutable std::mutex mutex;
    std::vector<std::string> heads;
    int numConnections = 0;
    std::thread thread;
};

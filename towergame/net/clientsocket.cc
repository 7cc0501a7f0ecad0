//------------------------------------------------------------------------------
//  net/clientsocket.cc
//------------------------------------------------------------------------------
#include "net/clientsocket.h"
#include "net/netprint.h"

#include <cstdio>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

//------------------------------------------------------------------------------
ClientSocket::ClientSocket(const char* address, int port)
{
    this->Connect(address, port);
}

//------------------------------------------------------------------------------
void
ClientSocket::Connect(const char* address, int port)
{
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    char portText[16];
    std::snprintf(portText, sizeof(portText), "%d", port);
    if ((0 != ::getaddrinfo(address, portText, &hints, &result)) || !result)
    {
        NetPrint::Printf("Client: Uhm.. Who I connect to again?\n");
        return;
    }
    this->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (this->socket < 0)
    {
        ::freeaddrinfo(result);
        NetPrint::Printf("Unable to initialize socket\n");
        return;
    }
    int rc = ::connect(this->socket, result->ai_addr, result->ai_addrlen);
    ::freeaddrinfo(result);
    if (rc < 0)
    {
        NetPrint::Printf("Client: IT HATES ME!!! It wont let me in :(...\n");
        ::close(this->socket);
        this->socket = -1;
        return;
    }
    int noDelay = 1;
    ::setsockopt(this->socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    this->connected = true;
    NetPrint::Printf("Client: I DIR CONNECT WIIII!\n");
}

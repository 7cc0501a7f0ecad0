#pragma once
//------------------------------------------------------------------------------
//  ToolClient
//
//  A track editor's end of a remote server connection: a loopback socket
//  that sends framed commands and reads the framed messages the program
//  sends. WellFormed asks
//  xmllint whether a text is well-formed XML.
//------------------------------------------------------------------------------
#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

class ToolClient
{
public:
    ~ToolClient()
    {
        if (this->fd >= 0)
        {
            close(this->fd);
        }
    }
    bool Connect(uint16_t port)
    {
        this->fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return 0 == connect(this->fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
    /// send one framed message
    bool Send(const std::string& payload)
    {
        const uint32_t size = htonl((uint32_t)payload.size());
        std::string frame("TCPM");
        frame.append(reinterpret_cast<const char*>(&size), sizeof(size));
        frame += payload;
        return (ssize_t)frame.size() == send(this->fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    }
    /// the payload of the next message, empty when none arrives within the time
    std::string Next(int timeoutMs = 2000)
    {
        std::string header = this->Read(8, timeoutMs);
        if (header.size() != 8 || header.compare(0, 4, "TCPM") != 0)
        {
            return std::string();
        }
        const uint32_t size = (uint8_t)header[4] << 24 | (uint8_t)header[5] << 16 | (uint8_t)header[6] << 8 |
                              (uint8_t)header[7];
        return this->Read(size, timeoutMs);
    }

private:
    std::string Read(size_t count, int timeoutMs)
    {
        std::string bytes;
        char buffer[4096];
        while (bytes.size() < count)
        {
            pollfd p = { this->fd, POLLIN, 0 };
            if (poll(&p, 1, timeoutMs) <= 0)
            {
                break;
            }
            const ssize_t n = recv(this->fd, buffer, std::min(sizeof(buffer), count - bytes.size()), 0);
            if (n <= 0)
            {
                break;
            }
            bytes.append(buffer, (size_t)n);
        }
        return bytes;
    }

    int fd = -1;
};

/// true when xmllint reads the text as well-formed XML
inline bool
WellFormed(const std::string& xml)
{
    FILE* lint = popen("xmllint --noout - 2>/dev/null", "w");
    fwrite(xml.data(), 1, xml.size(), lint);
    return 0 == pclose(lint);
}

#pragma once
//------------------------------------------------------------------------------
//  PythonHttpServer
//
//  Python's http.server on a free loopback port, serving a temporary folder:
//  either in HTTP/1.1 keep-alive mode with fixtures Python writes itself
//  (plain files, ".nz" payloads compressed by Python's zlib, and scripted
//  answers under "answer/": repeated headers, bodies cut short, stalls), or
//  as the plain "python3 -m http.server", which closes after each answer.
//------------------------------------------------------------------------------
#include <cstdint>
#include <string>
#include <sys/types.h>

class PythonHttpServer
{
public:
    enum Mode
    {
        KeepAliveWithFixtures,
        PlainModule,
    };

    /// start the server; IsRunning tells whether it came up in time
    explicit PythonHttpServer(Mode mode = KeepAliveWithFixtures);
    /// stop the server and remove its folder
    ~PythonHttpServer();

    /// true when the server reported its port
    bool IsRunning() const;
    /// the port listened on
    uint16_t Port() const;
    /// the folder served
    const std::string& Folder() const;
    /// "http://127.0.0.1:port/" followed by the path
    std::string Url(const std::string& path, const char* scheme = "http") const;

private:
    pid_t pid = -1;
    uint16_t port = 0;
    std::string folder;
};

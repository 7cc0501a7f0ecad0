#pragma once
//------------------------------------------------------------------------------
//  Http::HttpStream
//
//  A memory stream filled with a resource fetched from an HTTP server when it
//  is opened ("http" URIs).
//------------------------------------------------------------------------------
#include "io/memorystream.h"

namespace Http
{
class HttpStream : public IO::MemoryStream
{
    CoreDeclareClass(HttpStream);

public:
    /// construct a closed, empty stream
    HttpStream();

    /// fetch the resource of the stream's URI through the thread's HTTP client registry
    virtual bool Open() override;

protected:
    virtual ~HttpStream();
};
} // namespace Http

#pragma once
//------------------------------------------------------------------------------
//  Http::HttpStream
//
//  Minimal: no HTTP client registry yet; Open reports that and fails.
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

    /// fetch the resource of the stream's URI
    virtual bool Open() override;
};
} // namespace Http

#pragma once
//------------------------------------------------------------------------------
//  Http::HttpNzStream
//
//  Minimal: no HTTP client registry yet; Open reports that and fails.
//
//  A memory stream filled with the inflated ".nz" payload of a resource
//  fetched from an HTTP server when it is opened ("httpnz" URIs).
//------------------------------------------------------------------------------
#include "io/memorystream.h"

namespace Http
{
class HttpNzStream : public IO::MemoryStream
{
    CoreDeclareClass(HttpNzStream);

public:
    /// construct a closed, empty stream
    HttpNzStream();

    /// fetch and inflate the ".nz" payload of the stream's URI
    virtual bool Open() override;
};
} // namespace Http

#pragma once
//------------------------------------------------------------------------------
//  Http::HttpNzStream
//
//  A memory stream filled with the inflated ".nz" payload of a resource on an
//  HTTP server when it is opened ("httpnz" URIs). The payload is the magic
//  0x4E5A5F5F and the inflated size, both 32-bit little-endian, then one zlib
//  stream.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/memorystream.h"

namespace Http
{
class HttpNzStream : public IO::MemoryStream
{
    CoreDeclareClass(HttpNzStream);

public:
    /// construct a closed, empty stream
    HttpNzStream();

    /// fetch the URI with ".nz" appended and inflate it
    virtual bool Open() override;
    /// check a fetched payload and inflate it into this closed stream, left open; false for a damaged payload
    bool Inflate(const Ptr<IO::MemoryStream>& body, const Util::String& fetchUri);

    /// the payload's magic number
    static const uint32_t NzMagic = 0x4E5A5F5F;
    /// the size of the payload's header
    static const int NzHeaderSize = 8;
    /// the largest inflated size accepted
    static const int MaxContentSize = 256 * 1024 * 1024;

protected:
    virtual ~HttpNzStream();
};
} // namespace Http

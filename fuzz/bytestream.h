#pragma once
//------------------------------------------------------------------------------
//  ByteStream
//
//  A harness's input bytes as a closed memory stream, the way received or
//  fetched bytes reach the parsers.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/memorystream.h"

class ByteStream
{
public:
    /// a closed memory stream holding a copy of the bytes
    static Ptr<IO::MemoryStream> Make(const uint8_t* data, size_t size);
};

#pragma once
//------------------------------------------------------------------------------
//  tests/support/memorystreams.h
//
//  Memory streams filled from and read back as byte strings, and a general
//  matrix for the reader and writer round trips.
//------------------------------------------------------------------------------
#include "io/memorystream.h"
#include "math/float4.h"
#include "math/matrix44.h"

#include <string>

namespace TestSupport
{
/// a closed memory stream holding the bytes
inline Ptr<IO::MemoryStream>
MakeStream(const std::string& bytes)
{
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    if (!bytes.empty())
    {
        stream->Write(bytes.data(), (IO::Stream::Size)bytes.size());
    }
    stream->Close();
    return stream;
}

/// the bytes a memory stream holds
inline std::string
Content(const Ptr<IO::MemoryStream>& stream)
{
    if (0 == stream->GetSize())
    {
        return std::string();
    }
    return std::string((const char*)stream->GetBufferPointer(), (size_t)stream->GetSize());
}

/// a matrix with sixteen distinct values, negative and fractional ones among them
inline Math::matrix44
TestMatrix()
{
    return Math::matrix44(Math::float4(1.0f, 2.0f, 3.0f, 4.0f), Math::float4(5.0f, 6.0f, 7.0f, 8.0f),
                          Math::float4(9.0f, 10.0f, 11.0f, 12.0f), Math::float4(13.0f, -14.0f, 15.5f, -16.25f));
}
} // namespace TestSupport

#pragma once
//------------------------------------------------------------------------------
//  IO::BinaryReader
//
//  Reads typed values in a fixed binary encoding from a stream, converting
//  multi-byte values from the stream's byte order. With memory mapping
//  enabled and a mappable stream, values are copied from the mapped memory
//  through a cursor. A streamed read past the end of the data gives zero.
//------------------------------------------------------------------------------
#include "io/streamreader.h"
#include "math/float2.h"
#include "math/float4.h"
#include "math/matrix44.h"
#include "system/byteorder.h"
#include "util/blob.h"
#include "util/guid.h"
#include "util/string.h"

namespace IO
{
class BinaryReader : public StreamReader
{
    CoreDeclareClass(BinaryReader);
public:
    /// constructor
    BinaryReader();
    /// destructor, closes an open reader
    virtual ~BinaryReader();

    /// use memory mapping from the next Open on, when the stream can be mapped
    void SetMemoryMappingEnabled(bool b);
    /// true when memory mapping is wished for
    bool IsMemoryMappingEnabled() const;
    /// true while the open reader works on mapped memory
    bool IsMapped() const;
    /// the byte order of the stream's values
    void SetStreamByteOrder(System::ByteOrder::Type order);
    /// the byte order of the stream's values
    System::ByteOrder::Type GetStreamByteOrder() const;

    /// open the reader and map the stream when wished and possible
    virtual bool Open() override;
    /// close the reader
    virtual void Close() override;

    /// read a signed byte
    char ReadChar();
    /// read an unsigned byte
    unsigned char ReadUChar();
    /// read a 16-bit signed integer
    short ReadShort();
    /// read a 16-bit unsigned integer
    unsigned short ReadUShort();
    /// read a 32-bit signed integer
    int ReadInt();
    /// read a 32-bit unsigned integer
    unsigned int ReadUInt();
    /// read a 32-bit float
    float ReadFloat();
    /// read a float in -1..1 stored as a 16-bit unsigned integer
    float ReadFloatFromNormalizedUByte2();
    /// read a float in 0..1 stored as a 16-bit unsigned integer
    float ReadFloatFromUnsignedNormalizedUByte2();
    /// read a 64-bit double
    double ReadDouble();
    /// read a bool stored as one byte
    bool ReadBool();
    /// read a string: 16-bit length and that many bytes
    Util::String ReadString();
    /// read a blob: 32-bit size and that many bytes
    Util::Blob ReadBlob();
    /// read a GUID stored as a blob of 16 bytes
    Util::Guid ReadGuid();
    /// read two floats
    Math::float2 ReadFloat2();
    /// read four floats
    Math::float4 ReadFloat4();
    /// read x, y, z of a point, w = 1
    Math::float4 ReadPoint();
    /// read x, y, z of a vector, w = 0
    Math::float4 ReadVector();
    /// read the 16 floats of a matrix row by row
    Math::matrix44 ReadMatrix44();
    /// read raw bytes without conversion
    void ReadRawData(void* ptr, SizeT numBytes);

private:
    /// copy numBytes from the mapped memory or the stream; a short stream read zeroes the whole value
    void Get(void* ptr, SizeT numBytes);
    /// read numFloats floats and convert each
    void GetFloats(float* ptr, SizeT numFloats);
    /// the number of bytes left in the stream
    SizeT NumBytesLeft() const;

    bool enableMapping;
    bool isMapped;
    System::ByteOrder byteOrder;
    unsigned char* mapCursor;
    unsigned char* mapEnd;
};

inline void
BinaryReader::SetMemoryMappingEnabled(bool b)
{
    this->enableMapping = b;
}

inline bool
BinaryReader::IsMemoryMappingEnabled() const
{
    return this->enableMapping;
}

inline bool
BinaryReader::IsMapped() const
{
    return this->isMapped;
}

inline void
BinaryReader::SetStreamByteOrder(System::ByteOrder::Type order)
{
    this->byteOrder.SetFromByteOrder(order);
}

inline System::ByteOrder::Type
BinaryReader::GetStreamByteOrder() const
{
    return this->byteOrder.GetFromByteOrder();
}
} // namespace IO

#pragma once
//------------------------------------------------------------------------------
//  IO::BinaryWriter
//
//  Writes typed values in a fixed binary encoding to a stream, converting
//  multi-byte values to the stream's byte order. With memory mapping enabled
//  and a mappable stream, values are copied to the mapped memory through a
//  cursor.
//------------------------------------------------------------------------------
#include "io/streamwriter.h"
#include "math/float2.h"
#include "math/float4.h"
#include "math/matrix44.h"
#include "system/byteorder.h"
#include "util/blob.h"
#include "util/guid.h"
#include "util/string.h"

namespace IO
{
class BinaryWriter : public StreamWriter
{
    CoreDeclareClass(BinaryWriter);
public:
    /// constructor
    BinaryWriter();
    /// destructor, closes an open writer
    virtual ~BinaryWriter();

    /// use memory mapping from the next Open on, when the stream can be mapped
    void SetMemoryMappingEnabled(bool b);
    /// true when memory mapping is wished for
    bool IsMemoryMappingEnabled() const;
    /// true while the open writer works on mapped memory
    bool IsMapped() const;
    /// the byte order of the stream's values
    void SetStreamByteOrder(System::ByteOrder::Type order);
    /// the byte order of the stream's values
    System::ByteOrder::Type GetStreamByteOrder() const;

    /// open the writer and map the stream when wished and possible
    virtual bool Open() override;
    /// close the writer
    virtual void Close() override;

    /// write a signed byte
    void WriteChar(char c);
    /// write an unsigned byte
    void WriteUChar(unsigned char c);
    /// write a 16-bit signed integer
    void WriteShort(short s);
    /// write a 16-bit unsigned integer
    void WriteUShort(unsigned short s);
    /// write a 32-bit signed integer
    void WriteInt(int i);
    /// write a 32-bit unsigned integer
    void WriteUInt(unsigned int i);
    /// write a 32-bit float
    void WriteFloat(float f);
    /// write a float in -1..1 as a 16-bit unsigned integer
    void WriteFloatAsNormalizedUByte2(float f);
    /// write a float in 0..1 as a 16-bit unsigned integer
    void WriteFloatAsUnsignedNormalizedUByte2(float f);
    /// write a 64-bit double
    void WriteDouble(double d);
    /// write a bool as one byte
    void WriteBool(bool b);
    /// write a string: 16-bit length and its bytes
    void WriteString(const Util::String& s);
    /// write a blob: 32-bit size and its bytes
    void WriteBlob(const Util::Blob& blob);
    /// write a GUID as a blob of its 16 bytes
    void WriteGuid(const Util::Guid& guid);
    /// write two floats
    void WriteFloat2(const Math::float2& f);
    /// write four floats
    void WriteFloat4(const Math::float4& v);
    /// write x, y, z of a point
    void WritePoint(const Math::float4& v);
    /// write x, y, z of a vector
    void WriteVector(const Math::float4& v);
    /// write the 16 floats of a matrix row by row
    void WriteMatrix44(const Math::matrix44& val);
    /// write raw bytes without conversion
    void WriteRawData(const void* ptr, SizeT numBytes);

private:
    /// copy numBytes to the mapped memory or the stream
    void Put(const void* ptr, SizeT numBytes);
    /// convert numFloats floats in place and write them
    void PutFloats(float* ptr, SizeT numFloats);

    bool enableMapping;
    bool isMapped;
    System::ByteOrder byteOrder;
    unsigned char* mapCursor;
    unsigned char* mapEnd;
};

inline void
BinaryWriter::SetMemoryMappingEnabled(bool b)
{
    this->enableMapping = b;
}

inline bool
BinaryWriter::IsMemoryMappingEnabled() const
{
    return this->enableMapping;
}

inline bool
BinaryWriter::IsMapped() const
{
    return this->isMapped;
}

inline void
BinaryWriter::SetStreamByteOrder(System::ByteOrder::Type order)
{
    this->byteOrder.SetToByteOrder(order);
}

inline System::ByteOrder::Type
BinaryWriter::GetStreamByteOrder() const
{
    return this->byteOrder.GetToByteOrder();
}
} // namespace IO

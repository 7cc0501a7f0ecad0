//------------------------------------------------------------------------------
//  io/binarywriter.cc
//------------------------------------------------------------------------------
#include "io/binarywriter.h"

#include <cstring>

namespace IO
{
// Encodes typed values as bytes and sends them to one of two targets chosen at Open: the stream
// itself, or the stream's mapped memory through a moving cursor. Multi-byte numbers are first
// brought into the stream's byte order and then handed to Put, where the write paths meet. Put
// checks no bounds, so its callers assert beforehand that the mapping has room. The output carries
// no type information, so a reader must fetch the values in the same order and with the same
// types.
CoreImplementClass(IO::BinaryWriter, 'BINW', IO::StreamWriter);

BinaryWriter::BinaryWriter() :
    enableMapping(false),
    isMapped(false),
    mapCursor(0),
    mapEnd(0)
{
}

BinaryWriter::~BinaryWriter()
{
    // During destruction the virtual call resolves to this class's Close, so a subclass with
    // cleanup of its own must do it in its own destructor.
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
BinaryWriter::Open()
{
    if (!StreamWriter::Open())
    {
        return false;
    }
    // Mapping is a wish, not a demand: a stream that cannot be mapped falls back to plain stream
    // writes and Open still succeeds.
    if (this->enableMapping && this->stream->CanBeMapped())
    {
        this->isMapped = true;
        this->mapCursor = (unsigned char*)this->stream->Map();
        // One past the last writable byte. The end is fixed here from the stream's current size,
        // so a mapped writer cannot grow the stream, and the size must cover all the data before
        // Open.
        this->mapEnd = this->mapCursor + this->stream->GetSize();
    }
    else
    {
        this->isMapped = false;
        this->mapCursor = 0;
        this->mapEnd = 0;
    }
    return true;
}

void
BinaryWriter::Close()
{
    StreamWriter::Close();
    // Without this reset a later Put would still copy through the old cursor into a mapping that
    // belongs to the closed session.
    this->isMapped = false;
    this->mapCursor = 0;
    this->mapEnd = 0;
}

// The caller must have checked the room left in the mapping, since nothing here stops the cursor
// from passing mapEnd. The bytes go out as they are, so any byte order conversion has to be done
// before.
inline void
BinaryWriter::Put(const void* ptr, SizeT numBytes)
{
    if (this->isMapped)
    {
        // memcpy has no alignment needs, which matters because a single WriteChar can leave the
        // cursor on an odd address.
        memcpy(this->mapCursor, ptr, numBytes);
        this->mapCursor += numBytes;
    }
    else
    {
        this->stream->Write(ptr, numBytes);
    }
}

// The conversion overwrites the array passed in, so callers hand over a local copy and never the
// caller's own math object.
inline void
BinaryWriter::PutFloats(float* ptr, SizeT numFloats)
{
    this->byteOrder.ConvertFloats(ptr, numFloats);
    this->Put(ptr, numFloats * sizeof(float));
}

void
BinaryWriter::WriteChar(char c)
{
    if (this->isMapped)
    {
        n_assert(this->mapCursor < this->mapEnd);
    }
    this->Put(&c, sizeof(c));
}

void
BinaryWriter::WriteUChar(unsigned char c)
{
    if (this->isMapped)
    {
        n_assert(this->mapCursor < this->mapEnd);
    }
    this->Put(&c, sizeof(c));
}

void
BinaryWriter::WriteShort(short s)
{
    // With a big-endian stream order on a little-endian host, 0x0102 becomes 0x0201 in the
    // register, which Put copies from memory as the bytes 01 02.
    s = this->byteOrder.Convert(s);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(s)) <= this->mapEnd);
    }
    this->Put(&s, sizeof(s));
}

void
BinaryWriter::WriteUShort(unsigned short s)
{
    s = this->byteOrder.Convert(s);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(s)) <= this->mapEnd);
    }
    this->Put(&s, sizeof(s));
}

void
BinaryWriter::WriteInt(int i)
{
    i = this->byteOrder.Convert(i);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(i)) <= this->mapEnd);
    }
    this->Put(&i, sizeof(i));
}

void
BinaryWriter::WriteUInt(unsigned int i)
{
    i = this->byteOrder.Convert(i);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(i)) <= this->mapEnd);
    }
    this->Put(&i, sizeof(i));
}

void
BinaryWriter::WriteFloat(float f)
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(f)) <= this->mapEnd);
    }
    this->PutFloats(&f, 1);
}

void
BinaryWriter::WriteFloatAsNormalizedUByte2(float f)
{
    n_assert(f >= -1.0f && f <= 1.0f);
    // Shifts -1..1 to 0..2 and scales it to the full 16-bit range; the cast cuts off the fraction.
    // So -1 gives 0, 0 gives 32767 (from 32767.5) and 1 gives 65535.
    this->WriteUShort((unsigned short)((f + 1.0) * 32767.5));
}

void
BinaryWriter::WriteFloatAsUnsignedNormalizedUByte2(float f)
{
    n_assert(f >= 0.0f && f <= 1.0f);
    // The cast truncates instead of rounding: 0.5 gives 32767 and 1 gives 65535.
    this->WriteUShort((unsigned short)(f * 65535));
}

void
BinaryWriter::WriteDouble(double d)
{
    d = this->byteOrder.Convert(d);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(d)) <= this->mapEnd);
    }
    this->Put(&d, sizeof(d));
}

void
BinaryWriter::WriteBool(bool b)
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(b)) <= this->mapEnd);
    }
    // Writes exactly 0 or 1, independent of how the compiler stores a bool.
    unsigned char val = b ? 1 : 0;
    this->Put(&val, sizeof(val));
}

void
BinaryWriter::WriteString(const Util::String& s)
{
    // 65535 is the longest length the 16-bit field can hold; 65536 would be cut to 0 by the cast
    // below.
    n_assert(s.Length() < (1<<16));
    this->WriteUShort((unsigned short)s.Length());
    if (s.Length() > 0)
    {
        if (this->isMapped)
        {
            // Runs after the length was written, so the cursor has already moved by 2. Comparing
            // with the remaining byte count avoids forming a pointer beyond the mapping.
            n_assert_text(s.Length() <= (this->mapEnd - this->mapCursor), "(this->mapCursor + s.Length()) <= this->mapEnd");
        }
        // No terminating zero is written: "abc" takes 5 bytes, 2 for the length and 3 for the
        // text, and an empty string takes just the 2 length bytes.
        this->Put(s.AsCharPtr(), s.Length());
    }
}

void
BinaryWriter::WriteBlob(const Util::Blob& blob)
{
    n_assert(blob.IsValid());
    this->WriteUInt((unsigned int)blob.Size());
    if (this->isMapped)
    {
        n_assert_text(blob.Size() <= (this->mapEnd - this->mapCursor), "(this->mapCursor + blob.Size()) <= this->mapEnd");
    }
    this->Put(blob.GetPtr(), blob.Size());
}

void
BinaryWriter::WriteGuid(const Util::Guid& guid)
{
    const unsigned char* bytes = 0;
    // AsBinary points bytes at the GUID's data and returns its size. With 16 bytes the output is
    // 20 long, as the 32-bit size comes first.
    SizeT numBytes = guid.AsBinary(bytes);
    this->WriteUInt((unsigned int)numBytes);
    if (this->isMapped)
    {
        n_assert_text(numBytes <= (this->mapEnd - this->mapCursor), "(this->mapCursor + blob.Size()) <= this->mapEnd");
    }
    this->Put(bytes, numBytes);
}

void
BinaryWriter::WriteFloat2(const Math::float2& f)
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(f)) <= this->mapEnd);
    }
    float vals[2] = { f.x(), f.y() };
    this->PutFloats(vals, 2);
}

void
BinaryWriter::WriteFloat4(const Math::float4& v)
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(v)) <= this->mapEnd);
    }
    float vals[4];
    v.storeu(vals);
    this->PutFloats(vals, 4);
}

void
BinaryWriter::WritePoint(const Math::float4& v)
{
    // Only 12 bytes are written, as w is dropped; a reader has to supply w itself. WriteVector
    // produces the same layout, so points and vectors cannot be told apart in the data.
    const SizeT writeSize = 3 * sizeof(float);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + writeSize) <= this->mapEnd);
    }
    float vals[3] = { v.x(), v.y(), v.z() };
    this->PutFloats(vals, 3);
}

void
BinaryWriter::WriteVector(const Math::float4& v)
{
    const SizeT writeSize = 3 * sizeof(float);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + writeSize) <= this->mapEnd);
    }
    float vals[3] = { v.x(), v.y(), v.z() };
    this->PutFloats(vals, 3);
}

void
BinaryWriter::WriteMatrix44(const Math::matrix44& val)
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(val)) <= this->mapEnd);
    }
    float vals[16];
    // Each row fills four floats, so the rows start at indices 0, 4, 8 and 12. The unaligned store
    // is needed because vals is a plain float array.
    val.getrow0().storeu(&vals[0]);
    val.getrow1().storeu(&vals[4]);
    val.getrow2().storeu(&vals[8]);
    val.getrow3().storeu(&vals[12]);
    this->PutFloats(vals, 16);
}

void
BinaryWriter::WriteRawData(const void* ptr, SizeT numBytes)
{
    // Unlike WriteString, which accepts an empty value, a count of 0 is a caller error here.
    n_assert((ptr != 0) && (numBytes > 0));
    if (this->isMapped)
    {
        n_assert_text(numBytes <= (this->mapEnd - this->mapCursor), "(this->mapCursor + numBytes) <= this->mapEnd");
    }
    this->Put(ptr, numBytes);
}
} // namespace IO

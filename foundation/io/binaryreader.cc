//------------------------------------------------------------------------------
//  io/binaryreader.cc
//------------------------------------------------------------------------------
#include "io/binaryreader.h"
#include "memory/memory.h"

#include <cstring>

namespace IO
{
// Decodes typed values from a stream, either through stream reads or by copying from mapped
// memory. Open chooses the mode, which then holds until Close. Fixed-size values pass through Get
// and are converted from the stream's byte order where they span several bytes, while strings,
// blobs and raw data handle their own lengths. Mapped reads assert that the data suffices;
// streamed reads fall back to zeros or shorter results. Values carry no type tags, so the caller
// must read them in the order they were written.
CoreImplementClass(IO::BinaryReader, 'BINR', IO::StreamReader);

// Values are copied byte for byte into these types, so their sizes must equal the encoded sizes.
static_assert(sizeof(short) == 2 && sizeof(int) == 4 && sizeof(float) == 4 && sizeof(double) == 8, "fixed value sizes");
// The mapped range checks use the sizes of these types while the reads fetch plain floats; both
// must cover the same number of bytes.
static_assert(sizeof(Math::float2) == 8 && sizeof(Math::float4) == 16 && sizeof(Math::matrix44) == 64, "packed math types");

BinaryReader::BinaryReader() :
    enableMapping(false),
    isMapped(false),
    mapCursor(0),
    mapEnd(0)
{
}

BinaryReader::~BinaryReader()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
BinaryReader::Open()
{
    if (!StreamReader::Open())
    {
        return false;
    }
    if (this->enableMapping && this->stream->CanBeMapped())
    {
        this->isMapped = true;
        this->mapCursor = (unsigned char*)this->stream->Map();
        // The cursor starts at the first byte of the mapping, and mapEnd lies one past the last.
        // Mapped reads advance this cursor and leave the stream's own position alone.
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
BinaryReader::Close()
{
    StreamReader::Close();
    this->isMapped = false;
    this->mapCursor = 0;
    this->mapEnd = 0;
}

// The mapped branch copies without a range check, so a caller must assert the remaining size
// first. In the streamed branch, an int with only 3 bytes left becomes 0 rather than a mix of read
// and unset bytes.
inline void
BinaryReader::Get(void* ptr, SizeT numBytes)
{
    if (this->isMapped)
    {
        memcpy(ptr, this->mapCursor, numBytes);
        this->mapCursor += numBytes;
    }
    else if (this->stream->Read(ptr, numBytes) < numBytes)
    {
        memset(ptr, 0, numBytes);
    }
}

inline void
BinaryReader::GetFloats(float* ptr, SizeT numFloats)
{
    this->Get(ptr, numFloats * sizeof(float));
    this->byteOrder.ConvertFloats(ptr, numFloats);
}

SizeT
BinaryReader::NumBytesLeft() const
{
    SizeT numBytes = this->stream->GetSize() - this->stream->GetPosition();
    // Clamped at zero because ReadBlob casts the result to unsigned, where a negative count would
    // turn into a huge one.
    return (numBytes > 0) ? numBytes : 0;
}

char
BinaryReader::ReadChar()
{
    if (this->isMapped)
    {
        n_assert(this->mapCursor < this->mapEnd);
    }
    char c;
    this->Get(&c, sizeof(c));
    return c;
}

unsigned char
BinaryReader::ReadUChar()
{
    if (this->isMapped)
    {
        n_assert(this->mapCursor < this->mapEnd);
    }
    unsigned char c;
    this->Get(&c, sizeof(c));
    return c;
}

short
BinaryReader::ReadShort()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(short)) <= this->mapEnd);
    }
    short val;
    this->Get(&val, sizeof(val));
    return this->byteOrder.Convert(val);
}

unsigned short
BinaryReader::ReadUShort()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(unsigned short)) <= this->mapEnd);
    }
    unsigned short val;
    this->Get(&val, sizeof(val));
    return this->byteOrder.Convert(val);
}

int
BinaryReader::ReadInt()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(int)) <= this->mapEnd);
    }
    int val;
    this->Get(&val, sizeof(val));
    return this->byteOrder.Convert(val);
}

unsigned int
BinaryReader::ReadUInt()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(unsigned int)) <= this->mapEnd);
    }
    unsigned int val;
    this->Get(&val, sizeof(val));
    return this->byteOrder.Convert(val);
}

float
BinaryReader::ReadFloat()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(float)) <= this->mapEnd);
    }
    float val;
    this->GetFloats(&val, 1);
    return val;
}

float
BinaryReader::ReadFloatFromNormalizedUByte2()
{
    unsigned short u = this->ReadUShort();
    // Maps 0 to -1 and 65535 to 1. Zero has no exact code: 32767 and 32768 land about 0.000015
    // below and above it.
    return (float)((u / 32767.5) - 1.0);
}

float
BinaryReader::ReadFloatFromUnsignedNormalizedUByte2()
{
    unsigned short u = this->ReadUShort();
    // Maps 0 to 0 and 65535 to 1, so both ends of the range are exact.
    return (float)(u / 65535.0);
}

double
BinaryReader::ReadDouble()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(double)) <= this->mapEnd);
    }
    double val;
    this->Get(&val, sizeof(val));
    return this->byteOrder.Convert(val);
}

bool
BinaryReader::ReadBool()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(bool)) <= this->mapEnd);
    }
    // Read as a byte and compared, because a bool object must not hold byte values other than
    // those of true and false; any nonzero byte counts as true.
    unsigned char val;
    this->Get(&val, sizeof(val));
    return 0 != val;
}

Util::String
BinaryReader::ReadString()
{
    unsigned short length = this->ReadUShort();
    Util::String str;
    if (length == 0)
    {
        return str;
    }
    if (this->isMapped)
    {
        n_assert_text(length <= (this->mapEnd - this->mapCursor), "(this->mapCursor + length) <= this->mapEnd");
        const char* text = (const char*)this->mapCursor;
        // The text ends at the first zero byte inside the field, but the cursor skips the whole
        // field: with length 8 and a zero after "abc", the string is "abc" and the cursor moves 8
        // bytes.
        str.Set(text, (SizeT)strnlen(text, length));
        this->mapCursor += length;
        return str;
    }
    // short texts are read into a buffer on the stack, long ones into scratch memory
    const SizeT localSize = 256;
    char localBuf[localSize];
    // One byte is kept for the terminator: length 255 still fits the 256-byte buffer, while length
    // 256 takes 257 bytes from the scratch heap.
    char* buf = (length < localSize) ? localBuf : (char*)Memory::Alloc(Memory::ScratchHeap, length + 1);
    SizeT numRead = this->stream->Read(buf, length);
    // A short read ends the text after the bytes that arrived, and a zero or negative result gives
    // an empty string.
    buf[(numRead > 0) ? numRead : 0] = 0;
    str = buf;
    if (buf != localBuf)
    {
        Memory::Free(Memory::ScratchHeap, buf);
    }
    return str;
}

// When streaming, a size larger than the data left gives an empty blob: a size of 100 with 40
// bytes left allocates nothing and leaves the stream just behind the size field.
Util::Blob
BinaryReader::ReadBlob()
{
    unsigned int numBytes = this->ReadUInt();
    Util::Blob blob;
    if (0 == numBytes)
    {
        return blob;
    }
    if (this->isMapped)
    {
        // The comparison is unsigned, so a size above the signed range cannot pass as a negative
        // number.
        n_assert_text(numBytes <= (size_t)(this->mapEnd - this->mapCursor), "(this->mapCursor + numBytes) <= this->mapEnd");
        blob.Set(this->mapCursor, (SizeT)numBytes);
        this->mapCursor += numBytes;
    }
    else if (numBytes <= (unsigned int)this->NumBytesLeft())
    {
        // the size is checked against the data before anything is allocated
        blob.Allocate((SizeT)numBytes);
        this->Get(blob.GetPtr(), (SizeT)numBytes);
    }
    return blob;
}

Util::Guid
BinaryReader::ReadGuid()
{
    unsigned int size = this->ReadUInt();
    if (this->isMapped)
    {
        n_assert_text(size <= (size_t)(this->mapEnd - this->mapCursor), "(this->mapCursor + numBytes) <= this->mapEnd");
    }
    // The stored size must be exactly 16, so a GUID takes 20 bytes in the stream: 4 for the size
    // and 16 for the value.
    n_assert_text(size == (unsigned int)Util::Guid::NumBytes, "(0 != ptr) && (size == sizeof(UUID))");
    unsigned char bytes[Util::Guid::NumBytes];
    this->Get(bytes, Util::Guid::NumBytes);
    return Util::Guid::FromBinary(bytes, Util::Guid::NumBytes);
}

Math::float2
BinaryReader::ReadFloat2()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(Math::float2)) <= this->mapEnd);
    }
    float f[2];
    this->GetFloats(f, 2);
    return Math::float2(f[0], f[1]);
}

Math::float4
BinaryReader::ReadFloat4()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(Math::float4)) <= this->mapEnd);
    }
    float f[4];
    this->GetFloats(f, 4);
    return Math::float4(f[0], f[1], f[2], f[3]);
}

Math::float4
BinaryReader::ReadPoint()
{
    // Only 12 bytes are stored; the fourth component is supplied below and consumes no data.
    const SizeT readSize = 3 * sizeof(float);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + readSize) <= this->mapEnd);
    }
    float f[3];
    this->GetFloats(f, 3);
    return Math::float4(f[0], f[1], f[2], 1.0f);
}

Math::float4
BinaryReader::ReadVector()
{
    const SizeT readSize = 3 * sizeof(float);
    if (this->isMapped)
    {
        n_assert((this->mapCursor + readSize) <= this->mapEnd);
    }
    float f[3];
    this->GetFloats(f, 3);
    return Math::float4(f[0], f[1], f[2], 0.0f);
}

Math::matrix44
BinaryReader::ReadMatrix44()
{
    if (this->isMapped)
    {
        n_assert((this->mapCursor + sizeof(Math::matrix44)) <= this->mapEnd);
    }
    float m[16];
    this->GetFloats(m, 16);
    return Math::matrix44(Math::float4(m[0], m[1], m[2], m[3]),
                          Math::float4(m[4], m[5], m[6], m[7]),
                          Math::float4(m[8], m[9], m[10], m[11]),
                          Math::float4(m[12], m[13], m[14], m[15]));
}

// Unlike Get, a short streamed read keeps what arrived: asking for 10 bytes with 4 left gives
// those 4 followed by 6 zeros. No byte order is applied, so multi-byte values inside the data are
// left to the caller.
void
BinaryReader::ReadRawData(void* ptr, SizeT numBytes)
{
    n_assert((ptr != 0) && (numBytes > 0));
    if (this->isMapped)
    {
        n_assert_text(numBytes <= (this->mapEnd - this->mapCursor), "(this->mapCursor + numBytes) <= this->mapEnd");
        memcpy(ptr, this->mapCursor, numBytes);
        this->mapCursor += numBytes;
        return;
    }
    SizeT numRead = this->stream->Read(ptr, numBytes);
    if (numRead < numBytes)
    {
        // bytes past the end of the data read as zero
        SizeT numValid = (numRead > 0) ? numRead : 0;
        memset((char*)ptr + numValid, 0, numBytes - numValid);
    }
}
} // namespace IO

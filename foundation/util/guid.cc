//------------------------------------------------------------------------------
//  util/guid.cc
//------------------------------------------------------------------------------
#include "util/guid.h"
#include "core/debug.h"
#include "util/string.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace Util
{
namespace
{
// Creates, parses, formats, compares and hashes 16-byte UUIDs. Parse and Format share
// TextByteOrder and IsHyphenPos, so the two directions stay inverse to each other; changing either
// table or positions affects both. The string conversions are thin wrappers that differ in how
// they treat bad text: assignment and FromString assert, TryFromString returns false. The
// relational operators all go through Compare, while equality compares the raw bytes.
const int TextLength = 36;

/// the byte shown at each pair of hex digits of the text form, in text order
const int TextByteOrder[Guid::NumBytes] = { 3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15 };

/// true at the text positions of the four hyphens
bool
IsHyphenPos(int pos)
{
    return (pos == 8) || (pos == 13) || (pos == 18) || (pos == 23);
}

/// value of a hexadecimal digit, -1 for any other character
int
HexValue(char c)
{
    if ((c >= '0') && (c <= '9')) return c - '0';
    if ((c >= 'a') && (c <= 'f')) return c - 'a' + 10;
    if ((c >= 'A') && (c <= 'F')) return c - 'A' + 10;
    return -1;
}

/// a little-endian number of numBytes bytes
uint32_t
ReadLittleEndian(const uint8_t* bytes, int numBytes)
{
    uint32_t value = 0;
    // Runs from the last byte, the most significant one, down to the first: 78 56 34 12 gives
    // 0x12345678.
    for (int i = numBytes - 1; i >= 0; i--)
    {
        value = (value << 8) | bytes[i];
    }
    return value;
}

/// -1, 0 or 1
int
Sign(int64_t diff)
{
    return (diff > 0) - (diff < 0);
}
} // namespace

Guid::Guid()
{
    memset(this->uuid, 0, sizeof(this->uuid));
}

void
Guid::operator=(const Util::String& rhs)
{
    n_assert(rhs.IsValid());
    bool result = this->Parse(rhs.AsCharPtr());
    n_assert_text(result, "RPC_S_INVALID_STRING_UUID != result");
}

bool
Guid::operator==(const Guid& rhs) const
{
    return memcmp(this->uuid, rhs.uuid, sizeof(this->uuid)) == 0;
}

bool
Guid::operator!=(const Guid& rhs) const
{
    return !(*this == rhs);
}

bool
Guid::operator<(const Guid& rhs) const
{
    return this->Compare(rhs) < 0;
}

bool
Guid::operator<=(const Guid& rhs) const
{
    return this->Compare(rhs) <= 0;
}

bool
Guid::operator>(const Guid& rhs) const
{
    return this->Compare(rhs) > 0;
}

bool
Guid::operator>=(const Guid& rhs) const
{
    return this->Compare(rhs) >= 0;
}

bool
Guid::IsValid() const
{
    for (SizeT i = 0; i < NumBytes; i++)
    {
        if (this->uuid[i] != 0)
        {
            return true;
        }
    }
    return false;
}

void
Guid::Generate()
{
    SizeT numRead = 0;
    while (numRead < NumBytes)
    {
        // getrandom may deliver fewer bytes than asked, so each pass requests only the remainder,
        // placed behind what has already arrived.
        ssize_t n = getrandom(this->uuid + numRead, NumBytes - numRead, 0);
        if (n < 0)
        {
            // A call interrupted by a signal is simply repeated; any other error trips the assert.
            n_assert(EINTR == errno);
            continue;
        }
        numRead += (SizeT)n;
    }
    // version 4 in the high nibble of the third part, variant bits 10 in byte 8
    this->uuid[7] = (uint8_t)((this->uuid[7] & 0x0F) | 0x40);
    this->uuid[8] = (uint8_t)((this->uuid[8] & 0x3F) | 0x80);
}

Util::String
Guid::AsString() const
{
    char buf[TextLength + 1];
    this->Format(buf);
    return Util::String(buf);
}

Guid
Guid::FromString(const Util::String& str)
{
    Guid guid;
    bool success = guid.Parse(str.AsCharPtr());
    n_assert_text(success, "RPC_S_OK == success");
    return guid;
}

bool
Guid::TryFromString(const Util::String& str, Guid& result)
{
    return result.Parse(str.AsCharPtr());
}

Guid
Guid::FromBinary(const unsigned char* ptr, SizeT numBytes)
{
    n_assert_text((0 != ptr) && (numBytes == NumBytes), "(0 != ptr) && (numBytes == sizeof(UUID))");
    Guid guid;
    memcpy(guid.uuid, ptr, NumBytes);
    return guid;
}

SizeT
Guid::AsBinary(const unsigned char*& outPtr) const
{
    // Points into this object without copying, so the pointer is valid only while the GUID lives
    // and shows later changes to it.
    outPtr = this->uuid;
    return NumBytes;
}

IndexT
Guid::HashCode() const
{
    uint32_t hash = 2166136261u;
    for (SizeT i = 0; i < NumBytes; i++)
    {
        // FNV-1a step: xor the byte in, then multiply, relying on unsigned wraparound.
        hash = (hash ^ this->uuid[i]) * 16777619u;
    }
    // Folding the upper half onto the lower keeps the result within 0 to 65535, so it is never
    // negative as an IndexT.
    return (IndexT)((hash >> 16) ^ (hash & 0xFFFF));
}

int
Guid::Compare(const Guid& rhs) const
{
    const int partOffsets[3] = { 0, 4, 6 };
    const int partSizes[3] = { 4, 2, 2 };
    for (int i = 0; i < 3; i++)
    {
        // The parts are compared as numbers because memcmp would see their lowest byte first: 00
        // 01 00 00 is 256 and must sort after 01 00 00 00, which is 1.
        uint32_t a = ReadLittleEndian(this->uuid + partOffsets[i], partSizes[i]);
        uint32_t b = ReadLittleEndian(rhs.uuid + partOffsets[i], partSizes[i]);
        if (a != b)
        {
            // Widening to 64 bits before subtracting keeps the sign right for distant values such
            // as 0xFFFFFFFF and 0.
            return Sign((int64_t)a - (int64_t)b);
        }
    }
    return Sign(memcmp(this->uuid + 8, rhs.uuid + 8, 8));
}

bool
Guid::Parse(const char* str)
{
    // The exact length check also keeps every str[pos + 1] below inside the text.
    if (strlen(str) != (size_t)TextLength)
    {
        return false;
    }
    // Digits are collected here first, so a failure halfway leaves uuid untouched, as
    // TryFromString promises.
    uint8_t bytes[NumBytes];
    int byteIndex = 0;
    for (int pos = 0; pos < TextLength; pos += 2)
    {
        if (IsHyphenPos(pos))
        {
            if (str[pos] != '-')
            {
                return false;
            }
            // Moves onto the digit after the hyphen: from 8 to 9, then the loop steps to 11 and
            // reaches the next hyphen at 13.
            pos++;
        }
        int hi = HexValue(str[pos]);
        int lo = HexValue(str[pos + 1]);
        if ((hi < 0) || (lo < 0))
        {
            return false;
        }
        // The first four pairs land in reverse, so text starting 01020304 is stored as 04 03 02
        // 01.
        bytes[TextByteOrder[byteIndex++]] = (uint8_t)((hi << 4) | lo);
    }
    memcpy(this->uuid, bytes, NumBytes);
    return true;
}

void
Guid::Format(char* buf) const
{
    static const char digits[] = "0123456789abcdef";
    int byteIndex = 0;
    for (int pos = 0; pos < TextLength; pos += 2)
    {
        if (IsHyphenPos(pos))
        {
            buf[pos++] = '-';
        }
        // Reads through the same order Parse writes with, so byte 3 is printed first.
        uint8_t b = this->uuid[TextByteOrder[byteIndex++]];
        buf[pos] = digits[b >> 4];
        buf[pos + 1] = digits[b & 0x0F];
    }
    buf[TextLength] = 0;
}

} // namespace Util

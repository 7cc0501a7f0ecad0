#pragma once
//------------------------------------------------------------------------------
//  Util::Guid
//
//  A 16-byte UUID in the Windows binary layout: a 32-bit and two 16-bit parts,
//  each little-endian, then eight single bytes. The text form is 36 lower-case
//  hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <cstdint>

namespace Util
{
class String;

class Guid
{
public:
    /// number of bytes in the binary form
    static constexpr SizeT NumBytes = 16;

    /// construct the nil GUID
    Guid();

    /// set from the text form
    void operator=(const Util::String& rhs);
    /// equality
    bool operator==(const Guid& rhs) const;
    /// inequality
    bool operator!=(const Guid& rhs) const;
    /// ordered as UUIDs: the three number parts, then the bytes
    bool operator<(const Guid& rhs) const;
    /// ordered as UUIDs
    bool operator<=(const Guid& rhs) const;
    /// ordered as UUIDs
    bool operator>(const Guid& rhs) const;
    /// ordered as UUIDs
    bool operator>=(const Guid& rhs) const;

    /// true unless the GUID is nil
    bool IsValid() const;
    /// fill with a new random (version 4) UUID
    void Generate();
    /// the 36-character text form
    Util::String AsString() const;
    /// a GUID from its text form
    static Guid FromString(const Util::String& str);
    /// read the text form into result; false, leaving result unchanged, when the text is no UUID
    static bool TryFromString(const Util::String& str, Guid& result);
    /// a GUID from its 16 binary bytes
    static Guid FromBinary(const unsigned char* ptr, SizeT numBytes);
    /// hand out a pointer to the 16 binary bytes, returns 16
    SizeT AsBinary(const unsigned char*& outPtr) const;
    /// a 16-bit hash of the bytes
    IndexT HashCode() const;

private:
    /// -1, 0 or 1 in UUID order
    int Compare(const Guid& rhs) const;
    /// read the 36-character text form, false when it is no UUID
    bool Parse(const char* str);
    /// write the 36-character text form and a terminator
    void Format(char* buf) const;

    uint8_t uuid[NumBytes];
};
} // namespace Util

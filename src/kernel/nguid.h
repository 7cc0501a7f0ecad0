#pragma once
//------------------------------------------------------------------------------
//  nGuid
//
//  The engine's 16-byte globally unique identifier: a 32-bit field, two
//  16-bit fields and eight bytes. A default nGuid is the nil UUID; new ones
//  are random (version 4). Text form: 36 lower-case hexadecimal digits in
//  groups of 8-4-4-4-12 joined by "-". Converts to and from the foundation's
//  Util::Guid, so it can be kept in an nVariant.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/guid.h"

class nString;

class nGuid
{
public:
    /// the nil UUID
    nGuid();
    /// the same identifier as a foundation GUID
    nGuid(const Util::Guid& rhs);

    /// the identifier as a foundation GUID
    operator const Util::Guid&() const;
    /// set from the text form; the text must be a UUID
    void operator=(const nString& rhs);
    /// equality
    bool operator==(const nGuid& rhs) const;
    /// inequality
    bool operator!=(const nGuid& rhs) const;
    /// UUID order: the 32-bit field, the 16-bit fields, then the bytes
    bool operator<(const nGuid& rhs) const;
    /// UUID order
    bool operator<=(const nGuid& rhs) const;
    /// UUID order
    bool operator>(const nGuid& rhs) const;
    /// UUID order
    bool operator>=(const nGuid& rhs) const;

    /// fill with a new UUID
    void Generate();
    /// true unless the identifier is the nil UUID
    bool IsValid() const;
    /// the 36-character text form
    nString AsString() const;
    /// an identifier from its text form; the text must be a UUID
    static nGuid FromString(const nString& str);
    /// read the text form into result; false, leaving result unchanged, when the text is no UUID
    static bool TryFromString(const nString& str, nGuid& result);
    /// hand out a pointer to the 16 bytes, returns 16
    SizeT GetBinary(const unsigned char*& outPtr) const;
    /// set from 16 bytes
    void SetBinary(const unsigned char* ptr, SizeT numBytes);
    /// a 16-bit hash of the identifier
    ushort HashCode() const;

private:
    Util::Guid guid;
};

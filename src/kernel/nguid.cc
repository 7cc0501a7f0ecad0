//------------------------------------------------------------------------------
//  kernel/nguid.cc
//------------------------------------------------------------------------------
#include "kernel/nguid.h"
#include "core/debug.h"
#include "util/nstring.h"
#include "util/string.h"

// Wraps one Util::Guid and forwards comparison, generation, text and binary conversion to it. Text
// passes through Util::String on the way in and nString on the way out, so callers need handle
// engine strings alone.
nGuid::nGuid()
{
}

nGuid::nGuid(const Util::Guid& rhs) :
    guid(rhs)
{
}

nGuid::operator const Util::Guid&() const
{
    return this->guid;
}

void
nGuid::operator=(const nString& rhs)
{
    n_assert(rhs.IsValid());
    // The old identifier is replaced as a whole by the one read from the text.
    this->guid = Util::String(rhs.Get());
}

bool
nGuid::operator==(const nGuid& rhs) const
{
    return this->guid == rhs.guid;
}

bool
nGuid::operator!=(const nGuid& rhs) const
{
    return this->guid != rhs.guid;
}

bool
nGuid::operator<(const nGuid& rhs) const
{
    return this->guid < rhs.guid;
}

bool
nGuid::operator<=(const nGuid& rhs) const
{
    return this->guid <= rhs.guid;
}

bool
nGuid::operator>(const nGuid& rhs) const
{
    return this->guid > rhs.guid;
}

bool
nGuid::operator>=(const nGuid& rhs) const
{
    return this->guid >= rhs.guid;
}

void
nGuid::Generate()
{
    this->guid.Generate();
}

bool
nGuid::IsValid() const
{
    return this->guid.IsValid();
}

nString
nGuid::AsString() const
{
    return nString(this->guid.AsString().AsCharPtr());
}

nGuid
nGuid::FromString(const nString& str)
{
    return nGuid(Util::Guid::FromString(Util::String(str.Get())));
}

bool
nGuid::TryFromString(const nString& str, nGuid& result)
{
    // The parse writes straight into the member of result, without a temporary nGuid.
    return Util::Guid::TryFromString(Util::String(str.Get()), result.guid);
}

SizeT
nGuid::GetBinary(const unsigned char*& outPtr) const
{
    return this->guid.AsBinary(outPtr);
}

void
nGuid::SetBinary(const unsigned char* ptr, SizeT numBytes)
{
    this->guid = Util::Guid::FromBinary(ptr, numBytes);
}

ushort
nGuid::HashCode() const
{
    // The cast keeps the low 16 bits, 0x12345678 becoming 0x5678, so different identifiers can
    // share a hash; confirm a match with operator==.
    return (ushort)this->guid.HashCode();
}

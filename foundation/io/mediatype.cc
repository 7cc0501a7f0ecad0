//------------------------------------------------------------------------------
//  io/mediatype.cc
//------------------------------------------------------------------------------
#include "io/mediatype.h"

namespace IO
{
// Keeps a media type as two separate strings, splitting the text at the slash on the way in and
// joining it again on the way out.
MediaType::MediaType()
{
}

MediaType::MediaType(const Util::String& str)
{
    this->Set(str);
}

MediaType::MediaType(const Util::String& type, const Util::String& subType) :
    type(type),
    subType(subType)
{
}

bool
MediaType::operator==(const MediaType& rhs) const
{
    return (this->type == rhs.type) && (this->subType == rhs.subType);
}

bool
MediaType::operator!=(const MediaType& rhs) const
{
    return !(*this == rhs);
}

void
MediaType::Set(const Util::String& str)
{
    Util::Array<Util::String> tokens = str.Tokenize("/");
    // "text/xml" passes, while "text" alone yields one part and fails. Only the slash splits, so
    // parameters after the subtype would stay in it.
    n_assert(tokens.Size() == 2);
    this->type = tokens[0];
    this->subType = tokens[1];
}

void
MediaType::Set(const Util::String& type, const Util::String& subType)
{
    this->type = type;
    this->subType = subType;
}

Util::String
MediaType::AsString() const
{
    Util::String str;
    // For "text" and "xml" this reserves 4 + 3 + 2 = 9, enough for the 8 characters with the
    // slash.
    str.Reserve(this->type.Length() + this->subType.Length() + 2);
    str.Append(this->type);
    str.Append("/");
    str.Append(this->subType);
    return str;
}

const Util::String&
MediaType::GetType() const
{
    return this->type;
}

const Util::String&
MediaType::GetSubType() const
{
    return this->subType;
}

bool
MediaType::IsValid() const
{
    // One filled half is not enough.
    return this->type.IsValid() && this->subType.IsValid();
}

void
MediaType::Clear()
{
    this->type = "";
    this->subType = "";
}
} // namespace IO

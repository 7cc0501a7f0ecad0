#pragma once
//------------------------------------------------------------------------------
//  IO::MediaType
//
//  A media type as type and subtype ("text/xml" is "text" and "xml").
//------------------------------------------------------------------------------
#include "util/string.h"

namespace IO
{
class MediaType
{
public:
    /// empty type and subtype
    MediaType();
    /// from a text "type/subtype"
    MediaType(const Util::String& str);
    /// from a type and a subtype
    MediaType(const Util::String& type, const Util::String& subType);

    /// true when type and subtype are equal
    bool operator==(const MediaType& rhs) const;
    /// true when type or subtype differ
    bool operator!=(const MediaType& rhs) const;

    /// set from a text "type/subtype", which must split at "/" into two parts
    void Set(const Util::String& str);
    /// set a type and a subtype
    void Set(const Util::String& type, const Util::String& subType);
    /// the text "type/subtype"
    Util::String AsString() const;
    /// the type
    const Util::String& GetType() const;
    /// the subtype
    const Util::String& GetSubType() const;
    /// true when type and subtype are both set
    bool IsValid() const;
    /// empty type and subtype
    void Clear();

private:
    Util::String type;
    Util::String subType;
};
} // namespace IO

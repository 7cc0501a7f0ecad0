#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio number attributes of the bank XML files.
//------------------------------------------------------------------------------
#include <charconv>
#include <cstring>
#include <tinyxml.h>

namespace PlatformAudio
{
/// a whole-text number; false when the text is missing or not a number
inline bool
ParseFloat(const char* text, float& value)
{
    if (nullptr == text || 0 == *text)
    {
        return false;
    }
    const char* end = text + strlen(text);
    std::from_chars_result r = std::from_chars(text, end, value);
    return (r.ec == std::errc()) && (r.ptr == end);
}

/// a whole-text integer in [lo, hi]; false when it is missing, not an integer or out of range
inline bool
ParseInt(const char* text, long lo, long hi, long& value)
{
    if (nullptr == text || 0 == *text)
    {
        return false;
    }
    const char* end = text + strlen(text);
    std::from_chars_result r = std::from_chars(text, end, value);
    return (r.ec == std::errc()) && (r.ptr == end) && (value >= lo) && (value <= hi);
}

/// a float attribute, or the fallback when the attribute is absent
inline bool
FloatAttribute(const TiXmlElement* e, const char* name, float fallback, float& value)
{
    const char* text = e->Attribute(name);
    if (nullptr == text)
    {
        value = fallback;
        return true;
    }
    return ParseFloat(text, value);
}

/// an integer attribute in [lo, hi], or the fallback when the attribute is absent
inline bool
IntAttribute(const TiXmlElement* e, const char* name, long lo, long hi, long fallback, long& value)
{
    const char* text = e->Attribute(name);
    if (nullptr == text)
    {
        value = fallback;
        return true;
    }
    return ParseInt(text, lo, hi, value);
}
} // namespace PlatformAudio

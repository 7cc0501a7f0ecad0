#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio reading of the bank XML files: the root and number attributes.
//------------------------------------------------------------------------------
#include "xmlscan/xmltext.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <tinyxml.h>

namespace PlatformAudio
{
/// the deepest nesting of elements a bank text may have
constexpr int MaxNestingDepth = 64;

/// parse a text of size bytes (not NUL-terminated) into a document; its root element when it is named rootName, else null
inline const TiXmlElement*
ParseRoot(TiXmlDocument& doc, const void* text, uint32_t size, const char* rootName)
{
    PlatformXml::XmlText xmlText;
    if (!xmlText.Prepare(text, size, MaxNestingDepth, false))
    {
        return nullptr;
    }
    xmlText.ParseInto(doc);
    const TiXmlElement* root = doc.RootElement();
    return (doc.Error() || nullptr == root || 0 != strcmp(rootName, root->Value())) ? nullptr : root;
}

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

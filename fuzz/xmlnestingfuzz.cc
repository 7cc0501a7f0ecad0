//------------------------------------------------------------------------------
//  xmlnestingfuzz.cc
//
//  The nesting scan against the document parser itself: for every input,
//  as it is and as the text preparation leaves it (an internal subset
//  dropped, the encoding converted), the scan must find exactly the depth
//  of the tree the parser builds (the tree it has built when it stops at an
//  error included). Inputs the scan finds deeper than the parser could
//  safely recurse, or with a tag of too many attributes, are not parsed;
//  the scan is then trusted, which the inputs within the bounds keep honest.
//------------------------------------------------------------------------------
#include "xmlscan/xmlnesting.h"
#include "xmlscan/xmltext.h"
#include "platform/xmlscan/treedepth.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tinyxml.h>
#include <utility>
#include <vector>

namespace
{
/// the deepest tree parsed to compare with
const int ParseBound = 200;

/// compare the scan with the parser on a padded text
void
Compare(const char* text, const char* form)
{
    const int scanned = PlatformXml::NestingDepth(text, ParseBound);
    if ((PlatformXml::TooManyAttributes == scanned) || (scanned > ParseBound))
    {
        return;
    }
    TiXmlDocument doc;
    doc.Parse(text, nullptr, TIXML_ENCODING_UTF8);
    const int parsed = TreeDepth(doc);
    if (parsed != scanned)
    {
        fprintf(stderr, "xmlnestingfuzz: in the %s text the scan found %d levels, the parser built %d\n", form, scanned, parsed);
        abort();
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TiXmlBase::SetCondenseWhiteSpace(true);
    std::string text((const char*)data, size);
    text.append(PlatformXml::XmlText::PaddingSize, '\0');
    Compare(text.c_str(), "given");
    PlatformXml::XmlText prepared;
    if (prepared.Prepare(data, size, ParseBound, false))
    {
        Compare(prepared.GetText(), "prepared");
    }
    return 0;
}

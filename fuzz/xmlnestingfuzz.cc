//------------------------------------------------------------------------------
//  xmlnestingfuzz.cc
//
//  The nesting scan against the document parser itself: for every input the
//  scan must find exactly the depth of the tree the parser builds (the tree
//  it has built when it stops at an error included). Inputs the scan finds
//  deeper than the parser could safely recurse are not parsed; the scan is
//  then trusted, which the inputs within the bound keep honest.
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
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TiXmlBase::SetCondenseWhiteSpace(true);
    std::string text((const char*)data, size);
    text.append(PlatformXml::XmlText::PaddingSize, '\0');
    const int scanned = PlatformXml::NestingDepth(text.c_str(), ParseBound);
    if (scanned > ParseBound)
    {
        return 0;
    }
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const int parsed = TreeDepth(doc);
    if (parsed != scanned)
    {
        fprintf(stderr, "xmlnestingfuzz: the scan found %d levels, the parser built %d\n", scanned, parsed);
        abort();
    }
    return 0;
}

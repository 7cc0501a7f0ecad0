//------------------------------------------------------------------------------
//  tests/platform/xmlscan/xmlnestingtest.cc
//
//  The nesting scan against the parser's own reading: for every text, the
//  scan's depth is the depth of the tree the parser builds, where it stops
//  at an error too.
//------------------------------------------------------------------------------
#include "xmlscan/xmlnesting.h"
#include "xmlscan/xmltext.h"
#include "treedepth.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
struct NestingCase
{
    const char* name;
    std::string text;
    /// the parsed tree's element depth
    int depth;
};


/// n elements nested in each other
std::string
Nested(int n)
{
    std::string text;
    for (int i = 0; i < n; i++)
    {
        text += "<a>";
    }
    for (int i = 0; i < n; i++)
    {
        text += "</a>";
    }
    return text;
}

/// the text as the parser gets it: followed by the zero bytes of the prepared text
std::string
Padded(const std::string& text)
{
    return text + std::string(PlatformXml::XmlText::PaddingSize, '\0');
}

class XmlNestingTest : public testing::TestWithParam<NestingCase> {};

TEST_P(XmlNestingTest, TheScanCountsTheLevelsTheParserBuilds)
{
    const NestingCase& c = GetParam();
    TiXmlBase::SetCondenseWhiteSpace(true);
    const std::string text = Padded(c.text);
    EXPECT_EQ(PlatformXml::NestingDepth(text.c_str(), 1000), c.depth);
    // counting stops behind the limit
    EXPECT_EQ(PlatformXml::NestingDepth(text.c_str(), c.depth - 1), c.depth);
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    EXPECT_EQ(TreeDepth(doc), c.depth);
}

INSTANTIATE_TEST_SUITE_P(Texts, XmlNestingTest, testing::Values(
    NestingCase{ "flat", "<a/><!-- a second root is the parser's business -->", 1 },
    NestingCase{ "nested", "<a><b x=\"1\"/><b><c>text</c></b></a>", 3 },
    NestingCase{ "plaindeclaration", "<?xml version=\"1.0\" encoding='UTF-8' standalone=\"yes\"?>\n<a><b/></a>", 2 },
    NestingCase{ "declarationinside", "<a><?XML version=\"1.0\"?><b></b></a>", 2 },
    // end tags the parser does not see, in a comment, a CDATA section and attribute values
    NestingCase{ "closesincomment", "<a><!-- </a></a> --><b><c/></b></a>", 3 },
    NestingCase{ "closesincdata", "<a><b><![CDATA[</b></a></a>]]><c></c></b></a>", 3 },
    NestingCase{ "closesinvalues", "<a x=\"/>\"><b y='</a></a>'><c z=\"'\"></c></b></a>", 3 },
    NestingCase{ "unquotedvalue", "<a x=b/><a x=c><d/></a>", 2 },
    NestingCase{ "doctypeandinstruction", "<!DOCTYPE a><?style x?><a><b/></a>", 2 },
    NestingCase{ "nonasciinames", "<\xc3\xa9><\xc3\xa9 v=\"1\"><\xc3\xa9/></\xc3\xa9></\xc3\xa9>", 3 },
    NestingCase{ "deep", Nested(300), 300 },
    // a declaration's quoted value may hold '>', and its spacing and name may vary
    NestingCase{ "closeinsidedeclaration", "<a><?xml version='></a>'?><b/></a>", 2 },
    NestingCase{ "declarationwithspaces", "<?xml version = \"1.0\"?><a/>", 1 },
    NestingCase{ "stylesheet", "<?xml-stylesheet href=\"s.xsl\"?><a><b/></a>", 2 },
    NestingCase{ "unterminateddeclaration", "<?xml version=\"1.0\"", 0 },
    // byte 0x7F starts a name, and a lead byte steps over the '<' of an end tag or a comment: the old
    // scan counted 1, 1 and 1 here
    NestingCase{ "deletenames", "<\x7f><\x7f><\x7f><\x7f></\x7f></\x7f>", 4 },
    NestingCase{ "leadbytebeforeendtag", "<r><a>\xe2</a><a>\xe2</a><a></a></a></a></r>", 4 },
    NestingCase{ "leadbytebeforecomment", "<?xml version=\"1.0\"?><r>\xe2<!--<a><b></b></a>--></r>", 3 },
    // the parser stops at these errors with the levels it has made
    NestingCase{ "mismatchedend", "<a><b></c><d/></b></a>", 2 },
    NestingCase{ "duplicateattribute", "<a x=\"1\" x=\"2\"><b/></a>", 1 },
    NestingCase{ "unfinished", Nested(40).substr(0, 3 * 40), 40 },
    NestingCase{ "unclosedvalue", "<a><b x=\"never closed", 2 },
    NestingCase{ "internalsubset", "<!DOCTYPE r [ <!ELEMENT r ANY> ]><r><a/></r>", 0 }),
    [](const testing::TestParamInfo<NestingCase>& info) { return std::string(info.param.name); });
} // namespace

//------------------------------------------------------------------------------
//  tests/platform/xmlscan/xmlnestingtest.cc
//
//  The nesting scan against the parser's own reading: for every text the
//  parser accepts, the scan's depth is the depth of the parsed tree; texts
//  that hide end tags where the parser does not see them do not lower it.
//------------------------------------------------------------------------------
#include "xmlscan/xmlnesting.h"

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
    /// the parsed tree's element depth, or -1 for a text the scan refuses
    int depth;
};

/// the element depth of a parsed document, walked without recursion
int
TreeDepth(const TiXmlDocument& doc)
{
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open = { { &doc, 0 } };
    while (!open.empty())
    {
        auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
        {
            if (child->ToElement())
            {
                open.push_back({ child, depth + 1 });
            }
        }
    }
    return deepest;
}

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

class XmlNestingTest : public testing::TestWithParam<NestingCase> {};

TEST_P(XmlNestingTest, TheScanCountsTheLevelsTheParserBuilds)
{
    const NestingCase& c = GetParam();
    const bool within = PlatformXml::IsNestingWithin(c.text.data(), c.text.size(), (c.depth < 0) ? 1000 : c.depth);
    if (c.depth < 0)
    {
        EXPECT_FALSE(within);
        return;
    }
    EXPECT_TRUE(within);
    EXPECT_FALSE(PlatformXml::IsNestingWithin(c.text.data(), c.text.size(), c.depth - 1));
    TiXmlDocument doc;
    doc.Parse(c.text.c_str());
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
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
    // a declaration value may hold '>': the parser then reads on where the scan would stop
    NestingCase{ "closeinsidedeclaration", "<a><?xml version='></a>'?><b/></a>", -1 },
    NestingCase{ "declarationwithspaces", "<?xml version=\"1 0\"?><a/>", -1 },
    NestingCase{ "unterminateddeclaration", "<?xml version=\"1.0\"", -1 }),
    [](const testing::TestParamInfo<NestingCase>& info) { return std::string(info.param.name); });

TEST(XmlNestingDepthTest, AnUnfinishedTextCountsEveryOpenLevel)
{
    const std::string cut = Nested(40).substr(0, 3 * 40);
    EXPECT_TRUE(PlatformXml::IsNestingWithin(cut.data(), cut.size(), 40));
    EXPECT_FALSE(PlatformXml::IsNestingWithin(cut.data(), cut.size(), 39));
    const std::string unclosedTag = "<a><b x=\"never closed";
    EXPECT_FALSE(PlatformXml::IsNestingWithin(unclosedTag.data(), unclosedTag.size(), 1));
}
} // namespace

//------------------------------------------------------------------------------
//  tests/platform/xmlscan/xmltexttest.cc
//
//  Texts in the encodings tools write, prepared and parsed, against what
//  xmllint reads from the same files; and the texts preparation refuses.
//------------------------------------------------------------------------------
#include "support/python.h"
#include "support/tempfolder.h"
#include "xmlscan/xmlnesting.h"
#include "xmlscan/xmltext.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
/// a file made by Python from a text literal, and its encoding
struct EncodingCase
{
    const char* name;
    /// a Python expression giving the bytes of the file
    const char* bytes;
};

/// a temporary folder for files and xmllint to read them
class XmlLintFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("xmltext"));
    }

    void TearDown() override
    {
        this->folder.Leave();
    }

    /// what xmllint reads at an XPath of the file, as UTF-8, without the line end it prints
    std::string XmlLint(const std::string& path, const char* xpath) const
    {
        std::string value = TestSupport::RunCommand(std::string("xmllint --xpath '") + xpath + "' '" + path + "' 2>&1");
        if (!value.empty() && ('\n' == value.back()))
        {
            value.pop_back();
        }
        return value;
    }

    TempFolder folder;
};

class XmlTextEncodingTest : public XmlLintFixture, public testing::WithParamInterface<EncodingCase>
{
};

TEST_P(XmlTextEncodingTest, TextAndAttributeReadAsXmlLintReadsThem)
{
    const EncodingCase& c = GetParam();
    const std::string path = (this->folder.Path() / c.name).string();
    const std::string script = std::string("import sys\nopen(sys.argv[1], \"wb\").write(") + c.bytes + ")\nprint(\"ok\")\n";
    ASSERT_EQ("ok\n", TestSupport::RunPython(script, path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    PlatformXml::XmlText text;
    ASSERT_TRUE(text.Prepare(bytes.data(), bytes.size(), 16, true)) << text.GetReason();
    TiXmlBase::SetCondenseWhiteSpace(true);
    TiXmlDocument doc;
    text.ParseInto(doc);
    ASSERT_FALSE(doc.Error()) << c.name << ": " << doc.ErrorDesc();
    const TiXmlElement* root = doc.RootElement();
    ASSERT_NE(nullptr, root) << c.name;
    EXPECT_EQ(this->XmlLint(path, "string(/r)"), root->GetText()) << c.name;
    EXPECT_EQ(this->XmlLint(path, "string(/r/@a)"), root->Attribute("a")) << c.name;
}

// "Gr\u00fc\u00dfe \u20ac" is text beyond ASCII, Latin-1 and the windows-1252 extras
INSTANTIATE_TEST_SUITE_P(Encodings, XmlTextEncodingTest, testing::Values(
    EncodingCase{ "utf8", "\"<?xml version=\\\"1.0\\\"?>\\r\\n<r a=\\\"\\u00e9\\\">Gr\\u00fc\\u00dfe \\u20ac</r>\".encode(\"utf-8\")" },
    EncodingCase{ "utf8signature", "\"\\ufeff<r a=\\\"\\u00e9\\\">Gr\\u00fc\\u00dfe &#x20AC;</r>\".encode(\"utf-8\")" },
    EncodingCase{ "utf16le", "\"\\ufeff<?xml version=\\\"1.0\\\" encoding=\\\"UTF-16\\\"?><r a=\\\"\\u00e9\\\">Gr\\u00fc\\u00dfe \\u20ac \\U0001f600</r>\".encode(\"utf-16-le\")" },
    EncodingCase{ "utf16be", "\"\\ufeff<r a=\\\"x\\u00e9\\\">Gr\\u00fc\\u00dfe \\u20ac</r>\".encode(\"utf-16-be\")" },
    // a declared single-byte encoding, and character references above 255 in it
    EncodingCase{ "latin1", "\"<?xml version=\\\"1.0\\\" encoding=\\\"ISO-8859-1\\\"?><r a=\\\"\\u00e9\\\">Gr\\u00fc\\u00dfe &#x20AC; &#8364;</r>\".encode(\"latin-1\")" },
    EncodingCase{ "windows1252", "\"<?xml version=\\\"1.0\\\" encoding=\\\"windows-1252\\\"?><r a=\\\"\\u20ac\\\">\\u201eGr\\u00fc\\u00dfe\\u201c \\u20ac</r>\".encode(\"cp1252\")" },
    // an internal subset, with a literal that holds "]>"
    EncodingCase{ "internalsubset", "b\"<?xml version=\\\"1.0\\\"?><!DOCTYPE r [ <!ELEMENT r ANY> <!ATTLIST r a CDATA \\\"x]>\\\"> ]><r a=\\\"b\\\">inside</r>\"" }),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

/// a document with a document type declaration, and what becomes of it
struct SubsetCase
{
    const char* name;
    const char* text;
    /// empty when the text is taken, else the reason it is refused
    const char* refusal;
};

class XmlTextSubsetTest : public XmlLintFixture, public testing::WithParamInterface<SubsetCase>
{
};

/// the text of the character data under a node, in document order
std::string
TextUnder(const TiXmlNode* node)
{
    std::string text;
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
    {
        text += child->ToText() ? std::string(child->Value()) : TextUnder(child);
    }
    return text;
}

// the subset ended at a ']' in a processing instruction and began at a '[' in a system literal; an
// entity of the dropped subset was read as plain text; a declaration with a '>' in a literal left no root
TEST_P(XmlTextSubsetTest, RootReadsAsXmlLintReadsItOrIsRefused)
{
    const SubsetCase& c = GetParam();
    const std::string path = (this->folder.Path() / (std::string(c.name) + ".xml")).string();
    std::ofstream(path, std::ios::binary) << c.text;
    const std::string lintName = this->XmlLint(path, "name(/*)");
    const std::string lintChildren = this->XmlLint(path, "count(/*/*)");
    const std::string lintText = this->XmlLint(path, "string(/*)");

    PlatformXml::XmlText text;
    const std::string bytes = c.text;
    const bool taken = text.Prepare(bytes.data(), bytes.size(), 16, false);
    if (0 != *c.refusal)
    {
        EXPECT_FALSE(taken) << c.name;
        EXPECT_STREQ(c.refusal, text.GetReason()) << c.name;
        return;
    }
    ASSERT_TRUE(taken) << c.name << ": " << text.GetReason();
    TiXmlBase::SetCondenseWhiteSpace(true);
    TiXmlDocument doc;
    text.ParseInto(doc);
    ASSERT_FALSE(doc.Error()) << c.name << ": " << doc.ErrorDesc();
    const TiXmlElement* root = doc.RootElement();
    ASSERT_NE(nullptr, root) << c.name;
    EXPECT_EQ(lintName, root->Value()) << c.name;
    int children = 0;
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        children++;
    }
    EXPECT_EQ(lintChildren, std::to_string(children)) << c.name;
    EXPECT_EQ(lintText, TextUnder(root)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Subsets, XmlTextSubsetTest, testing::Values(
    SubsetCase{ "bracketininstruction", "<!DOCTYPE a [<?pi ] ?>]><a><b/></a>", "" },
    SubsetCase{ "bracketincomment", "<!DOCTYPE a [<!-- ] --><!ELEMENT a ANY>]><a><b/>x</a>", "" },
    SubsetCase{ "bracketinsinglequotes", "<!DOCTYPE a [<!ATTLIST a v CDATA ']'>]><a>x</a>", "" },
    SubsetCase{ "bracketinsystemliteral", "<!DOCTYPE r SYSTEM \"a[b.dtd\"><r><c/>y</r>", "" },
    SubsetCase{ "bracketinsystemliteralwithsubset", "<!DOCTYPE r PUBLIC \"-//x//EN\" 'r[.dtd' [<!ELEMENT r ANY>]><r>z</r>", "" },
    SubsetCase{ "unusedentities", "<!DOCTYPE r [<!ENTITY % p \"x\"><!ENTITY who \"world\">]><r>hello &amp; who;</r>", "" },
    SubsetCase{ "predefinedentity", "<!DOCTYPE r [<!ENTITY lt \"&#38;#60;\">]><r>a &lt; b</r>", "" },
    SubsetCase{ "entityintext", "<!DOCTYPE r [<!ENTITY who \"world\">]><r>hello &who;</r>",
                "it uses the entity 'who' of its internal subset, which is not read" },
    SubsetCase{ "entityinvalue", "<!DOCTYPE r [<!ENTITY\te 'v'>]><r a=\"&e;\"/>",
                "it uses the entity 'e' of its internal subset, which is not read" },
    SubsetCase{ "unendedinstruction", "<!DOCTYPE a [<?pi ]><a/>", "its document type declaration does not end" },
    SubsetCase{ "unendedliteral", "<!DOCTYPE r SYSTEM \"r.dtd><r/>", "its document type declaration does not end" },
    // the parser ended the declaration at a '>' in a literal and found no root element behind it
    SubsetCase{ "greaterinsystemliteral", "<!DOCTYPE r SYSTEM \"a>b.dtd\"><r><c/>t</r>", "" },
    SubsetCase{ "greaterinsystemliteralwithsubset", "<!DOCTYPE r SYSTEM 'a>b.dtd' [<!ELEMENT r ANY>]><r><c/>t</r>", "" },
    SubsetCase{ "bracketsinpublicsystemliteral", "<!DOCTYPE r PUBLIC \"-//x//EN\" \"r]>[.dtd\"><r>y<c/></r>", "" },
    SubsetCase{ "bracketsinpublicsystemliteralwithsubset",
                "<!DOCTYPE r PUBLIC '-//x//EN' \"r]>[.dtd\"\n [\n<!ELEMENT r ANY>\n]\n><r>z</r>", "" },
    SubsetCase{ "greaterandbracketsinsubsetmarkup",
                "<?xml version=\"1.0\"?><!-- a>] --><!DOCTYPE r [<!-- > ] --><?pi > ] ?><!ATTLIST r v CDATA \"]>\">]><r>x</r>", "" },
    SubsetCase{ "bracketsinpublicidentifier", "<!DOCTYPE r PUBLIC \"-//x]>[//EN\" \"r.dtd\"><r>y</r>",
                "its public identifier holds a character no public identifier may hold" },
    SubsetCase{ "textbehindsubset", "<!DOCTYPE r [<!ELEMENT r ANY>] x><r/>", "its document type declaration has text behind its internal subset" },
    SubsetCase{ "unendeddeclaration", "<!DOCTYPE r SYSTEM \"r.dtd\" <r/>", "its document type declaration is malformed" },
    SubsetCase{ "noname", "<!DOCTYPE><r/>", "its document type declaration is malformed" },
    SubsetCase{ "seconddeclaration", "<!DOCTYPE r><!DOCTYPE r SYSTEM \"a>b\"><r/>", "it has more than one document type declaration" },
    // the parser read "&e;" as text where the parameter entity declares e
    SubsetCase{ "entitythroughparameterentity", "<!DOCTYPE r [<!ENTITY % q \"<!ENTITY e 'z'>\"> %q;]><r>&e;</r>",
                "it uses the entity 'e', which its internal subset may declare through a parameter entity, and the subset is not read" },
    SubsetCase{ "parameterentitywithoutentities", "<!DOCTYPE r [<!ENTITY % q \"<!ELEMENT r ANY>\"> %q;]><r>a &amp; b&#33;</r>", "" },
    SubsetCase{ "entitiesincdataandcomment",
                "<!DOCTYPE r [<!ENTITY % q \"<!ENTITY e 'z'>\"> %q;<!ENTITY f 'g'>]><r><![CDATA[&e;&f;]]><!-- &f; --></r>", "" }),
    [](const testing::TestParamInfo<SubsetCase>& info) { return std::string(info.param.name); });

TEST(XmlTextTest, RefusesWhatTheParserCannotReadSafelyWithAReason)
{
    PlatformXml::XmlText text;
    const std::string deep = "<a><a><a><a></a></a></a></a>";
    EXPECT_TRUE(text.Prepare(deep.data(), deep.size(), 4, false));
    EXPECT_FALSE(text.Prepare(deep.data(), deep.size(), 3, false));
    EXPECT_STREQ("it nests elements deeper than 3 levels", text.GetReason());

    const std::string odd("\xff\xfe<\0r", 5);
    EXPECT_FALSE(text.Prepare(odd.data(), odd.size(), 4, false));
    EXPECT_STREQ("its UTF-16 text has an odd number of bytes", text.GetReason());

    const std::string open = "<!DOCTYPE r [ <!ELEMENT r ANY> <r/>";
    EXPECT_FALSE(text.Prepare(open.data(), open.size(), 4, false));
    EXPECT_STREQ("its document type declaration does not end", text.GetReason());

    // the scan and the parser check each attribute against all before it: 40000 took half a minute
    for (const int count : { PlatformXml::MaxAttributes, PlatformXml::MaxAttributes + 1, 40000 })
    {
        std::string crowded = "<r><a";
        for (int i = 0; i < count; i++)
        {
            crowded += " v" + std::to_string(i) + "=\"1\"";
        }
        crowded += "/></r>";
        const bool within = count <= PlatformXml::MaxAttributes;
        EXPECT_EQ(within, text.Prepare(crowded.data(), crowded.size(), 4, false)) << count;
        EXPECT_STREQ(within ? "" : "a tag has more than 1000 attributes", text.GetReason()) << count;
    }
}

TEST(XmlTextTest, TheTextEndsInZeroBytesEnoughForTheLongestStep)
{
    // a lead byte at the very end: the parser steps over three bytes behind it
    const std::string cut = "<r a=\"\xf0";
    PlatformXml::XmlText text;
    ASSERT_TRUE(text.Prepare(cut.data(), cut.size(), 4, false));
    EXPECT_EQ(std::string(text.GetText(), cut.size() + PlatformXml::XmlText::PaddingSize),
              cut + std::string(PlatformXml::XmlText::PaddingSize, '\0'));
    TiXmlDocument doc;
    text.ParseInto(doc);
    EXPECT_TRUE(doc.Error());
}
} // namespace

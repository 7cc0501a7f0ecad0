//------------------------------------------------------------------------------
//  tests/foundation/io/xmliotest.cc
//
//  XML reader, writer and the document's stream binding. Written documents
//  are checked by xmllint and Python's ElementTree.
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "io/filestream.h"
#include "io/ioserver.h"
#include "io/memorystream.h"
#include "io/xmldocument.h"
#include "io/xmlreader.h"
#include "io/xmlwriter.h"
#include "support/memorystreams.h"
#include "support/printcapture.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{
using TestSupport::MakeStream;
using TestSupport::Content;
using TestSupport::TestMatrix;

// Runs XML through the reader, the writer and the document class, over memory streams, files and
// plain text. Most reader tests open this shared document through OpenReader and move a cursor
// over it, so a line added here shifts the line numbers they expect. Writer output is compared as
// exact text or handed to outside tools and then read back. The document tests work one level
// lower and look at error ids, where the reader ends the program. XmlPathTest adds the servers and
// a temporary folder for loading by path, and the death tests at the end match the fatal messages.
const char* SkinsDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<skins count=\"2\">\n"
    "    <skin name=\"a\" visible=\"yes\" lod=\"3\" scale=\"0.25\">\n"
    "        <text>hello   world</text>\n"
    "        <empty/>\n"
    "    </skin>\n"
    "    <!-- between -->\n"
    "    <other/>\n"
    "    <skin name=\"b\" visible=\"OFF\" uv=\"0.5, -1\" dir=\"1 2\t3\" color=\"1,2,3,4\"\n"
    "          m=\"1 2 3 4 5 6 7 8 9 10 11 12 13 -14 15.5 -16.25\" bad=\"1,2\"/>\n"
    "</skins>\n";

/// a reader opened on a document
Ptr<IO::XmlReader>
OpenReader(const std::string& text)
{
    // The reader is returned with its cursor on the root element. The check on Open is an EXPECT
    // because ASSERT needs a function that returns void, so tests that depend on it ask IsOpen
    // themselves.
    Ptr<IO::XmlReader> reader = IO::XmlReader::Create();
    reader->SetStream(MakeStream(text));
    EXPECT_TRUE(reader->Open());
    return reader;
}

/// the written document checked by Python's ElementTree; prints OK or the first difference
const char* ElementTreeScript = R"PY(
import sys
import xml.etree.ElementTree as ET
def check(got, want):
    if got != want:
        print("got %r, want %r" % (got, want))
        sys.exit(1)
root = ET.parse(sys.argv[1]).getroot()
check(root.tag, "skins")
check(root.attrib, {"version": "2"})
skins = root.findall("skin")
check(len(skins), 2)
a = skins[0].attrib
check(a["name"], "a<b & \"c\"")
check((a["visible"], a["hidden"]), ("true", "false"))
check(a["scale"], "0.500000")
check(a["replaced"], "second")
check(a["color"], "1.000000,2.000000,3.000000,4.000000")
check(a["m"], ", ".join("%.6f" % v for v in [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -14, 15.5, -16.25]))
check(skins[0].text, "content")
check(skins[1].attrib, {"name": "second"})
print("OK")
)PY";
} // namespace

TEST(XmlWriterTest, WritesADocumentThatXmllintAndElementTreeAccept)
{
    // mkdtemp replaces the six X in place, so this has to be a writable array and not a pointer to
    // a literal.
    char dir[] = "/tmp/xmliotest_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/skins.xml";

    Ptr<IO::FileStream> stream = IO::FileStream::Create();
    stream->SetURI(IO::URI(path.c_str()));
    Ptr<IO::XmlWriter> writer = IO::XmlWriter::Create();
    // The test keeps its own pointer to the stream, because the same stream is opened again by the
    // reader further down.
    writer->SetStream(stream.get());
    ASSERT_TRUE(writer->Open());
    EXPECT_TRUE(writer->BeginNode("skins"));
    writer->SetInt("version", 2);
    writer->WriteComment("two skins");
    writer->BeginNode("skin");
    // Holds characters that XML must escape in an attribute; the ElementTree script expects to get
    // the plain text back.
    writer->SetString("name", "a<b & \"c\"");
    writer->SetBool("visible", true);
    writer->SetBool("hidden", false);
    // Floats are written with six decimals, so the script looks for "0.500000".
    writer->SetFloat("scale", 0.5f);
    writer->SetString("replaced", "first");
    // Setting a name twice must replace the value. Two attributes of one name would not be
    // well-formed and xmllint would refuse the file.
    writer->SetString("replaced", "second");
    // The four components are joined by "," while the matrix below is joined by ", "; the reader
    // has to split both forms.
    writer->SetFloat4("color", Math::float4(1.0f, 2.0f, 3.0f, 4.0f));
    writer->SetMatrix44("m", TestMatrix());
    writer->WriteContent("content");
    writer->EndNode();
    writer->BeginNode("skin");
    writer->SetString("name", "second");
    writer->EndNode();
    writer->EndNode();
    writer->Close();
    // Closing the writer also closes the stream. The file must be complete before the outside
    // tools read it.
    EXPECT_FALSE(stream->IsOpen());

    int status = -1;
    // xmllint reports on standard error, which is redirected so that a failure can show its
    // message.
    std::string output = TestSupport::RunCommand("xmllint --noout " + path + " 2>&1", &status);
    EXPECT_EQ(status, 0) << output;
    // The script stops at the first difference and prints it, so the failure message shows what
    // was got and what was wanted.
    EXPECT_EQ(TestSupport::RunPython(ElementTreeScript, path), "OK\n");

    // and our own reader reads the typed values back
    Ptr<IO::XmlReader> reader = IO::XmlReader::Create();
    reader->SetStream(stream.get());
    ASSERT_TRUE(reader->Open());
    // Two elements match this path; the cursor goes to the first, the one that carries the typed
    // attributes.
    reader->SetToNode("/skins/skin");
    EXPECT_TRUE(reader->GetFloat4("color") == Math::float4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(reader->GetMatrix44("m") == TestMatrix());
    EXPECT_FLOAT_EQ(reader->GetFloat("scale"), 0.5f);
    EXPECT_TRUE(reader->GetBool("visible"));
    EXPECT_FALSE(reader->GetBool("hidden"));
    EXPECT_STREQ(reader->GetContent().AsCharPtr(), "content");
    reader->Close();

    // The file has to go first, since rmdir removes only an empty directory.
    unlink(path.c_str());
    rmdir(dir);
}

TEST(XmlWriterTest, WriterWithoutNodesWritesOnlyTheDeclaration)
{
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    Ptr<IO::XmlWriter> writer = IO::XmlWriter::Create();
    writer->SetStream(stream.get());
    ASSERT_TRUE(writer->Open());
    writer->Close();
    // Pins the exact declaration, including the space before "?>" and the line feed at the end.
    EXPECT_EQ(Content(stream), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
}

TEST(XmlWriterTest, NestedNodesAreIndentedByFourSpaces)
{
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    Ptr<IO::XmlWriter> writer = IO::XmlWriter::Create();
    writer->SetStream(stream.get());
    ASSERT_TRUE(writer->Open());
    writer->BeginNode("a");
    writer->BeginNode("b");
    writer->SetInt("n", -7);
    writer->EndNode();
    writer->EndNode();
    writer->Close();
    // The child sits at depth one and gets four spaces. It has no content and closes itself with "
    // />", while its parent gets a separate end tag at its own indentation.
    EXPECT_EQ(Content(stream), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<a>\n    <b n=\"-7\" />\n</a>\n");
}

TEST(XmlReaderTest, NavigatesByPathAndCursor)
{
    Ptr<IO::XmlReader> reader = OpenReader(SkinsDocument);
    EXPECT_STREQ(reader->GetCurrentNodeName().AsCharPtr(), "skins");
    EXPECT_STREQ(reader->GetCurrentNodePath().AsCharPtr(), "/skins");
    EXPECT_EQ(reader->GetCurrentNodeLineNumber(), 2);

    EXPECT_TRUE(reader->HasNode("."));
    EXPECT_TRUE(reader->HasNode("/skins/skin/text"));
    // A relative path starts at the cursor. It resolves from the root here, which shows that the
    // HasNode calls before it did not move the cursor to the nodes they found.
    EXPECT_TRUE(reader->HasNode("skin/../other"));
    EXPECT_FALSE(reader->HasNode("/skins/missing"));
    EXPECT_FALSE(reader->HasNode("/skin")) << "an absolute path names the root element first";

    // With several elements of the same name the first one is taken, here the one named "a".
    reader->SetToNode("/skins/skin");
    EXPECT_STREQ(reader->GetString("name").AsCharPtr(), "a");
    EXPECT_EQ(reader->GetCurrentNodeLineNumber(), 3);
    reader->SetToNode(".");
    EXPECT_STREQ(reader->GetString("name").AsCharPtr(), "a");
    // From the first skin, ".." leads to the root and "other" to the child behind the comment.
    reader->SetToNode("../other");
    EXPECT_STREQ(reader->GetCurrentNodePath().AsCharPtr(), "/skins/other");

    reader->SetToNode("/skins/skin/text");
    EXPECT_STREQ(reader->GetCurrentNodePath().AsCharPtr(), "/skins/skin/text");
    EXPECT_TRUE(reader->HasContent());
    EXPECT_STREQ(reader->GetContent().AsCharPtr(), "hello world") << "white space is condensed";
    // The cursor is on the text element, so its sibling is reached through the parent.
    reader->SetToNode("../empty");
    EXPECT_FALSE(reader->HasContent());

    EXPECT_TRUE(reader->SetToParent());
    EXPECT_STREQ(reader->GetString("name").AsCharPtr(), "a");
    EXPECT_TRUE(reader->SetToParent());
    EXPECT_STREQ(reader->GetCurrentNodeName().AsCharPtr(), "skins");
    reader->Close();
}

TEST(XmlReaderTest, ChildLoopVisitsNamedChildrenAndEndsOnTheParent)
{
    Ptr<IO::XmlReader> reader = OpenReader(SkinsDocument);
    std::vector<std::string> names;
    // The guard is needed: without a matching child the cursor stays where it was, and the loop
    // body would read the parent's attributes.
    if (reader->SetToFirstChild("skin"))
    {
        do
        {
            names.push_back(reader->GetString("name").AsCharPtr());
        }
        while (reader->SetToNextChild("skin"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // The SetToNextChild call that finds nothing more returns false and moves the cursor back to
    // the parent, so code after the loop goes on from where it started.
    EXPECT_STREQ(reader->GetCurrentNodeName().AsCharPtr(), "skins");

    std::vector<std::string> all;
    ASSERT_TRUE(reader->SetToFirstChild());
    do
    {
        all.push_back(reader->GetCurrentNodeName().AsCharPtr());
    }
    while (reader->SetToNextChild());
    // The comment between the elements is passed over, and the children come in document order.
    EXPECT_EQ(all, (std::vector<std::string>{"skin", "other", "skin"})) << "comments are no elements";

    // Works as a relative path because the finished loop left the cursor on the root.
    reader->SetToNode("other");
    EXPECT_FALSE(reader->SetToFirstChild());
    EXPECT_STREQ(reader->GetCurrentNodeName().AsCharPtr(), "other") << "no child keeps the cursor";
    reader->Close();
}

TEST(XmlReaderTest, ReadsTypedAttributes)
{
    Ptr<IO::XmlReader> reader = OpenReader(SkinsDocument);
    EXPECT_EQ(reader->GetInt("count"), 2);
    reader->SetToNode("skin");
    Util::Array<Util::String> attrs = reader->GetAttrs();
    ASSERT_EQ(attrs.Size(), 4);
    // The names come in document order: name, visible, lod, scale.
    EXPECT_STREQ(attrs[0].AsCharPtr(), "name");
    EXPECT_STREQ(attrs[3].AsCharPtr(), "scale");
    EXPECT_TRUE(reader->HasAttr("lod"));
    // Attributes are looked up on the current element alone; "uv" exists, but on the second skin.
    EXPECT_FALSE(reader->HasAttr("uv"));
    EXPECT_TRUE(reader->GetBool("visible"));
    EXPECT_EQ(reader->GetInt("lod"), 3);
    // An exact comparison is possible because 0.25 has an exact binary representation.
    EXPECT_EQ(reader->GetFloat("scale"), 0.25f);

    // Passes over the comment and the element "other" to the second skin.
    ASSERT_TRUE(reader->SetToNextChild("skin"));
    // Boolean attributes take words beside "true" and "false": "yes" on the first skin and the
    // upper case "OFF" here.
    EXPECT_FALSE(reader->GetBool("visible"));
    // A comma followed by a space counts as one separator, so "0.5, -1" gives two numbers.
    EXPECT_TRUE(reader->GetFloat2("uv") == Math::float2(0.5f, -1.0f));
    // The parts of "1 2\t3" are separated by a space and a tab.
    EXPECT_TRUE(reader->GetFloat4("dir") == Math::float4(1.0f, 2.0f, 3.0f, 0.0f)) << "three parts give w = 0";
    EXPECT_TRUE(reader->GetFloat4("color") == Math::float4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(reader->GetMatrix44("m") == TestMatrix());
    reader->Close();
}

TEST(XmlReaderTest, OptionalGettersReturnTheDefaultForMissingAttributes)
{
    Ptr<IO::XmlReader> reader = OpenReader(SkinsDocument);
    reader->SetToNode("skin");
    // Each getter is tried with a missing and, for the simple types, with a present attribute. The
    // defaults differ from the stored values, so a getter that mixed them up would fail.
    EXPECT_EQ(reader->GetOptInt("missing", -4), -4);
    EXPECT_EQ(reader->GetOptInt("lod", -4), 3);
    EXPECT_STREQ(reader->GetOptString("missing", "dflt").AsCharPtr(), "dflt");
    EXPECT_STREQ(reader->GetOptString("name", "dflt").AsCharPtr(), "a");
    EXPECT_TRUE(reader->GetOptBool("missing", true));
    EXPECT_TRUE(reader->GetOptBool("visible", false));
    EXPECT_EQ(reader->GetOptFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(reader->GetOptFloat("scale", 1.5f), 0.25f);
    EXPECT_TRUE(reader->GetOptFloat2("missing", Math::float2(7.0f, 8.0f)) == Math::float2(7.0f, 8.0f));
    EXPECT_TRUE(reader->GetOptFloat4("missing", Math::float4(1.0f, 0.0f, 0.0f, 1.0f)) == Math::float4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(reader->GetOptMatrix44("missing", TestMatrix()) == TestMatrix());
    reader->Close();
}

TEST(XmlReaderTest, StreamLineEndsBecomeLineFeeds)
{
    // CDATA keeps its text as it is, so the converted line ends show there
    Ptr<IO::XmlReader> reader = OpenReader("<r>\r\n<a><![CDATA[x\r\ny\rz]]></a>\r\n<b/>\r\n</r>");
    reader->SetToNode("a");
    // A carriage return with its line feed becomes one line feed, and so does a lone carriage
    // return: "x\r\ny\rz" turns into "x\ny\nz".
    EXPECT_STREQ(reader->GetContent().AsCharPtr(), "x\ny\nz");
    reader->SetToNode("../b");
    EXPECT_EQ(reader->GetCurrentNodeLineNumber(), 5) << "two line ends inside the CDATA";
    reader->Close();
}

// UTF-16 ended the program ("Error document empty"), a declared Latin-1 text came back as Latin-1 bytes and
// an internal DTD subset left the reader without a current node
TEST(XmlReaderTest, ReadsUtf16Latin1AndInternalSubsetsAsUtf8)
{
    // The length is given because the text holds zero bytes. It is 2 bytes of byte order mark and
    // 14 characters of 2 bytes each, 30 in all.
    const std::string utf16le("\xff\xfe<\0r\0 \0a\0=\0\"\0\xe9\0\"\0>\0\xac\x20<\0/\0r\0>\0", 30);
    // The attribute holds the single byte 0xe9. The content is a character reference, since its
    // character does not exist in ISO-8859-1.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"\xe9\">&#x20AC;</r>";
    // Already UTF-8, so its bytes must come through unchanged behind the document type
    // declaration.
    const std::string subset = "<!DOCTYPE r [ <!ELEMENT r ANY> ]>\r\n<r a=\"\xc3\xa9\">\xe2\x82\xac</r>";
    for (const std::string& text : { utf16le, latin1, subset })
    {
        Ptr<IO::XmlReader> reader = OpenReader(text);
        ASSERT_TRUE(reader->IsOpen());
        EXPECT_STREQ(reader->GetCurrentNodeName().AsCharPtr(), "r");
        // The three inputs encode the same attribute value, which must arrive as the same two
        // UTF-8 bytes.
        EXPECT_STREQ(reader->GetString("a").AsCharPtr(), "\xc3\xa9");
        EXPECT_STREQ(reader->GetContent().AsCharPtr(), "\xe2\x82\xac");
        reader->Close();
    }
}

// the parser ended the declaration at the first '>' of a literal: the reader opened without a current
// element and its first call asserted
TEST(XmlReaderTest, DocumentTypeDeclarationsWithMarkupInLiteralsLeaveTheRootAndItsLines)
{
    // The child "c" stands one line below the root in each form, so one expected line number
    // serves both checks.
    struct Form { std::string text; int rootLine; };
    // The declarations hide ">" and "]" in quoted literals of both kinds and in a comment. In the
    // last form the subset ends on the third line and the root follows on that same line, so its
    // number is 3.
    const Form forms[] = {
        { "<!DOCTYPE root SYSTEM \"a>b.dtd\">\n<root>\n<c/></root>", 2 },
        { "<!DOCTYPE root SYSTEM 'a>b.dtd' [\n<!ELEMENT root ANY>\n]>\n<root>\n<c/></root>", 4 },
        { "<?xml version=\"1.0\"?>\n<!DOCTYPE root PUBLIC \"-//x//EN\" \"r]>[.dtd\" [<!-- > ] -->\n]><root>\n<c/></root>", 3 },
    };
    for (const Form& form : forms)
    {
        Ptr<IO::XmlReader> reader = OpenReader(form.text);
        ASSERT_TRUE(reader->IsOpen()) << form.text;
        EXPECT_STREQ(reader->GetCurrentNodeName().AsCharPtr(), "root") << form.text;
        EXPECT_EQ(reader->GetCurrentNodeLineNumber(), form.rootLine) << form.text;
        ASSERT_TRUE(reader->SetToFirstChild("c")) << form.text;
        EXPECT_EQ(reader->GetCurrentNodeLineNumber(), form.rootLine + 1) << form.text;
        reader->Close();
    }
}

TEST(XmlDocumentTest, LoadingReportsTheTinyXmlErrors)
{
    // A null stream is a case of its own, so the loop has to test the pointer before it opens or
    // closes anything.
    struct Case { const char* name; Ptr<IO::Stream> stream; int errorId; const char* desc; };
    const Case cases[] = {
        { "no stream", Ptr<IO::Stream>(), TiXmlBase::TIXML_ERROR_OPENING_FILE, "Failed to open file" },
        { "empty stream", MakeStream("").get(), TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, "Error document empty." },
    };
    for (const Case& c : cases)
    {
        if (c.stream.isvalid())
        {
            // LoadDocumentFromStream gets a stream that is already open for reading, and the
            // caller closes it afterwards.
            c.stream->SetAccessMode(IO::Stream::ReadAccess);
            c.stream->Open();
        }
        // A fresh document for each case keeps the error of one load from showing up in the next.
        IO::XmlDocument doc;
        EXPECT_FALSE(doc.LoadDocumentFromStream(c.stream)) << c.name;
        EXPECT_EQ(doc.ErrorId(), c.errorId) << c.name;
        EXPECT_STREQ(doc.ErrorDesc(), c.desc) << c.name;
        if (c.stream.isvalid())
        {
            c.stream->Close();
        }
    }
}

TEST(XmlDocumentTest, TextsNestedBeyondTheLimitAreRefusedUnparsed)
{
    // 200000 levels would overflow the parser's stack
    for (const int levels : { IO::XmlDocument::MaxNestingDepth, IO::XmlDocument::MaxNestingDepth + 1, 200000 })
    {
        // As many end tags as start tags are added, so the text is well-formed and its depth is
        // the one reason to refuse it.
        std::string text;
        for (int i = 0; i < levels; i++)
        {
            text += "<a>";
        }
        for (int i = 0; i < levels; i++)
        {
            text += "</a>";
        }
        IO::XmlDocument doc;
        // The limit itself is still allowed; one level more is refused.
        const bool within = levels <= IO::XmlDocument::MaxNestingDepth;
        EXPECT_EQ(doc.LoadDocumentFromText(text.data(), (SizeT)text.size()), within) << levels;
        // A refused text must leave the document without a root element, not with the part that
        // fits below the limit.
        EXPECT_EQ(doc.RootElement() != nullptr, within) << levels;
        if (!within)
        {
            // The refusal has no error id of its own and shows up as an element parsing error.
            EXPECT_EQ(doc.ErrorId(), TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
        }
    }
}

TEST(XmlDocumentTest, Utf8SignatureSurvivesLoadAndSave)
{
    // The three bytes of the UTF-8 byte order mark.
    const std::string signature = "\xef\xbb\xbf";
    for (bool withSignature : { false, true })
    {
        Ptr<IO::MemoryStream> in = MakeStream((withSignature ? signature : "") + "<a x=\"1\"/>");
        in->SetAccessMode(IO::Stream::ReadAccess);
        in->Open();
        IO::XmlDocument doc;
        ASSERT_TRUE(doc.LoadDocumentFromStream(in.get()));
        in->Close();
        EXPECT_EQ(doc.HasUtf8Signature(), withSignature);

        Ptr<IO::MemoryStream> out = IO::MemoryStream::Create();
        // The output stream is passed without being opened first, unlike the input stream above.
        ASSERT_TRUE(doc.SaveDocumentToStream(out.get()));
        // The signature stands directly before the first tag, and saving adds no XML declaration
        // to a document that had none.
        EXPECT_EQ(Content(out), (withSignature ? signature : "") + "<a x=\"1\" />\n");
    }
}

namespace
{
/// a core server and an IO server, with HOME and TMPDIR in a fresh temporary folder
class XmlPathTest : public testing::Test
{
protected:
    // The folder comes first, so that the servers are created with HOME and TMPDIR already
    // pointing into it. If entering it fails, GoogleTest skips the test body but still calls
    // TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("xmlpathtest"));
        this->coreServer = Core::CoreServer::Create();
        this->ioServer = IO::IoServer::Create();
    }

    // Releases in the reverse order of SetUp: the IO server before the core server, and the folder
    // when both are done.
    void TearDown() override
    {
        this->ioServer = nullptr;
        this->coreServer = nullptr;
        this->folder.Leave();
    }

    std::filesystem::path TempPath(const std::string& name) const
    {
        // Files go into the "tmp" folder below the fixture's folder, the same place the "temp:"
        // assign leads to.
        return this->folder.Path() / "tmp" / name;
    }

    std::string TempUri(const std::string& name) const
    {
        // The path is absolute and brings its own "/", so the URI begins with "file:" and four
        // slashes and its local path keeps the leading one.
        return "file:///" + this->TempPath(name).string();
    }

    void WriteFile(const std::filesystem::path& path, const std::string& content) const
    {
        // The stream is closed when it goes out of scope, so the file is complete once this method
        // returns.
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    std::string ReadFile(const std::filesystem::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        // Stream buffer iterators copy the bytes as they are; reading with ">>" would drop white
        // space and so hide differences in the line ends.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder folder;
    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::IoServer> ioServer;
};
} // namespace

TEST_F(XmlPathTest, LoadsByPathKeepingTheBytesAndSavesThroughAssigns)
{
    this->WriteFile(this->TempPath("in.xml"), "<r>\r\n<a><![CDATA[x\r\ny]]></a>\r\n</r>");
    std::string uri = this->TempUri("in.xml");

    IO::XmlDocument doc;
    ASSERT_TRUE(doc.LoadDocumentFromPath(uri.c_str())) << doc.ErrorDesc();
    // Loading by path stores the given text as the document's value, spelled as the caller passed
    // it.
    EXPECT_EQ(std::string(doc.Value()), uri);
    const TiXmlNode* text = doc.RootElement()->FirstChildElement("a")->FirstChild();
    ASSERT_NE(text, nullptr);
    // The reader turns the same line end into a single line feed; this way of loading does not.
    EXPECT_STREQ(text->Value(), "x\r\ny") << "a document loaded by path is parsed as it is";

    ASSERT_TRUE(doc.SaveDocumentToPath("temp:out.xml"));
    // The white space between the elements is not kept but replaced by the writer's indentation,
    // with the CDATA section on its own line and its "\r\n" untouched.
    EXPECT_EQ(this->ReadFile(this->TempPath("out.xml")), "<r>\n    <a>\n        <![CDATA[x\r\ny]]>\n    </a>\n</r>\n");
}

TEST_F(XmlPathTest, LoadByPathFailsForMissingAndEmptyFiles)
{
    // The file exists and can be opened, so the failure must be reported as an empty document and
    // not as a file that could not be opened.
    this->WriteFile(this->TempPath("empty.xml"), "");
    struct Case { std::string uri; int errorId; };
    for (const Case& c : { Case{this->TempUri("missing.xml"), TiXmlBase::TIXML_ERROR_OPENING_FILE},
                           Case{this->TempUri("empty.xml"), TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY} })
    {
        IO::XmlDocument doc;
        EXPECT_FALSE(doc.LoadDocumentFromPath(c.uri.c_str())) << c.uri;
        EXPECT_EQ(doc.ErrorId(), c.errorId) << c.uri;
    }
}

// a refusal named the document's value, which is empty for a stream
TEST_F(XmlPathTest, ARefusalNamesWhereTheTextCameFrom)
{
    // One level above the limit, the smallest depth that is refused.
    const int levels = IO::XmlDocument::MaxNestingDepth + 1;
    std::string deep;
    for (int i = 0; i < levels; i++)
    {
        // Wraps the text from both sides, so it stays well-formed and is refused for its depth
        // alone.
        deep = "<a>" + deep + "</a>";
    }
    this->WriteFile(this->TempPath("deep.xml"), deep);
    const std::string uri = this->TempUri("deep.xml");
    // Begins with the quote that closes the name in front of it. A refused text has no name, so
    // the expectation below cuts this first character off.
    const std::string reason = "': it nests elements deeper than " + std::to_string(IO::XmlDocument::MaxNestingDepth) + " levels\n";
    // Collects what is printed from here on, so the three loads below must print their messages in
    // this order and nothing else.
    PrintCapture prints;

    IO::XmlDocument fromPath;
    EXPECT_FALSE(fromPath.LoadDocumentFromPath(uri.c_str()));
    Ptr<IO::Stream> stream = this->ioServer->CreateStream(uri.c_str());
    stream->SetAccessMode(IO::Stream::ReadAccess);
    ASSERT_TRUE(stream->Open());
    IO::XmlDocument fromStream;
    EXPECT_FALSE(fromStream.LoadDocumentFromStream(stream));
    stream->Close();
    IO::XmlDocument fromText;
    EXPECT_FALSE(fromText.LoadDocumentFromText(deep.data(), (SizeT)deep.size()));

    // The expected name comes from the stream itself, as its URI may be composed differently from
    // the text it was created with.
    const std::string streamUri = stream->GetURI().AsString().AsCharPtr();
    EXPECT_EQ(prints.Text(), "IO::XmlDocument: refusing '" + uri + reason + "IO::XmlDocument: refusing '" + streamUri + reason
                                 + "IO::XmlDocument: refusing a text" + reason.substr(1));
    // Makes sure the stream's name says something; if it were empty, the comparison above would
    // still hold.
    EXPECT_NE(streamUri.find("deep.xml"), std::string::npos);
}

namespace
{
/// parses each text it is handed right before an unreadable page, together with the zero bytes
/// behind it (up to the longest UTF-8 sequence), so a parser step past them faults; reading those
/// bytes here is itself checked by the address sanitizer
class GuardedXmlDocument : public IO::XmlDocument
{
public:
    // The load functions reach this override through the virtual call, so the path, stream and
    // text variants are checked by the same guard.
    const char* Parse(const char* p, TiXmlParsingData* data, TiXmlEncoding encoding) override
    {
        const size_t length = strlen(p);
        // Starts at 1 for the terminating zero, then counts further zeros up to four bytes in
        // total, the length of the longest UTF-8 sequence.
        size_t numZeros = 1;
        while ((numZeros < 4) && (0 == p[length + numZeros]))
        {
            numZeros++;
        }
        const size_t pageSize = (size_t)sysconf(_SC_PAGESIZE);
        const size_t size = length + numZeros;
        // Rounds the size up to whole pages and adds one page as the guard. With 17 bytes and
        // pages of 4096 this gives 8192, and the copy starts at 8192 - 4096 - 17 = 4079.
        const size_t mapSize = (size + pageSize - 1) / pageSize * pageSize + pageSize;
        char* pages = (char*)mmap(nullptr, mapSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (MAP_FAILED == pages)
        {
            return nullptr;
        }
        // Takes away access to the last page, so reading even one byte behind the copy faults at
        // once.
        mprotect(pages + mapSize - pageSize, pageSize, PROT_NONE);
        // The copy ends exactly at the guard page, whatever its length; it is the start that
        // moves.
        char* copy = pages + mapSize - pageSize - size;
        memcpy(copy, p, size);
        // The qualified name calls the base class directly; an unqualified call would come back to
        // this override without end.
        const char* end = TiXmlDocument::Parse(copy, data, encoding);
        munmap(pages, mapSize);
        // The result points into memory that is gone by now, so it is carried over to the same
        // offset in the caller's text.
        return end ? p + (end - copy) : nullptr;
    }
};
} // namespace

TEST_F(XmlPathTest, TextEndingInsideAMultiByteSequenceIsNotReadPastItsEnd)
{
    // Each text stops one or three bytes short of the sequence its last lead byte announces: 0xcb
    // begins two bytes, 0xe2 three, 0xf0 and 0xf4 four.
    const std::string texts[] = {
        // a file that made the parser step over the terminating zero
        std::string("<?xml><a b=\"\xcb", 13),
        "<a>\xf0",
        "<a><!--\xe2\x82",
        "<a b=\"\xf4",
    };
    std::string uri = this->TempUri("cut.xml");
    // a fault or a sanitizer report ends the child with another status
    EXPECT_EXIT(
        {
            for (const std::string& text : texts)
            {
                // A new document for each text, used for three loads in a row.
                GuardedXmlDocument doc;
                this->WriteFile(this->TempPath("cut.xml"), text);
                bool loaded = doc.LoadDocumentFromPath(uri.c_str());
                Ptr<IO::MemoryStream> stream = MakeStream(text);
                stream->SetAccessMode(IO::Stream::ReadAccess);
                stream->Open();
                // The operator "|=" always evaluates its right side, so this load runs whatever
                // the one before returned, and one success is remembered.
                loaded |= doc.LoadDocumentFromStream(stream.get());
                stream->Close();
                loaded |= doc.LoadDocumentFromText(text.data(), (SizeT)text.size());
                if (loaded)
                {
                    // A text cut off like this must never load. The status 1 then differs from the
                    // expected 0, just as a fault would.
                    exit(1);
                }
            }
            exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(XmlIoDeathTest, FatalErrorsAndAssertions)
{
    EXPECT_DEATH(OpenReader(""), "failed to open stream as XML");
    // An end tag that does not match is fatal for the reader, unlike for XmlDocument, whose load
    // functions return false.
    EXPECT_DEATH(OpenReader("<a><b></a>"), "failed to open stream as XML");
    // a text without an element left the reader open without a current element
    EXPECT_DEATH(OpenReader("<?xml version=\"1.0\"?><!-- no element -->"), "failed to open stream as XML");
    // The entity "e" is declared only inside the replacement text of the parameter entity "q". The
    // document is refused instead of being opened with the reference left in its content.
    EXPECT_DEATH(OpenReader("<!DOCTYPE r [<!ENTITY % q \"<!ENTITY e 'z'>\"> %q;]><r>&e;</r>"), "failed to open stream as XML");
    // The cursor is on the root after opening, so a single ".." already leaves the document.
    EXPECT_DEATH(OpenReader(SkinsDocument)->SetToNode(".."), "path points above root node!");
    EXPECT_DEATH(OpenReader(SkinsDocument)->SetToNode("nothing"), "XmlReader::SetToNode\\(.*\\): node to found!");
    EXPECT_DEATH(
        {
            Ptr<IO::XmlReader> reader = OpenReader(SkinsDocument);
            reader->SetToNode("/skins/skin/../skin");
            reader->SetToNextChild("skin");
            reader->GetFloat4("bad");
        },
        "tokens.Size\\(\\) == 4");
    // The first child of the root is the element "skin", and GetContent accepts nothing but a text
    // node there.
    EXPECT_DEATH(OpenReader(SkinsDocument)->GetContent(), "child->Type\\(\\) == TiXmlNode::TEXT");
    EXPECT_DEATH(OpenReader(SkinsDocument)->HasAttr(""), "name.IsValid\\(\\)");
    // No BeginNode call comes before the content, so the writer has no current element to put it
    // in.
    EXPECT_DEATH(
        {
            Ptr<IO::XmlWriter> writer = IO::XmlWriter::Create();
            writer->SetStream(IO::MemoryStream::Create());
            writer->Open();
            writer->WriteContent("no element");
        },
        "0 != this->curNode");
}

TEST(XmlIoDeathTest, FatalErrorsCarryTheirDetailsThroughTheConsole)
{
    // with a console the fatal errors are formatted
    auto withConsole = [](const std::function<void()>& body) {
        // The local pointer keeps the core server alive while the body runs, so the message is
        // formatted before the server goes away.
        Ptr<Core::CoreServer> coreServer = Core::CoreServer::Create();
        coreServer->Open();
        body();
    };
    // Checks the part that the test above leaves out: the TinyXML error text on the second line of
    // the message.
    EXPECT_DEATH(withConsole([] { OpenReader(""); }),
                 "XmlReader::Open\\(\\): failed to open stream as XML!\nTinyXML error: Error document empty\\.");
    // Text without any markup is reported with the same error as an empty stream.
    EXPECT_DEATH(withConsole([] { OpenReader("text alone"); }),
                 "XmlReader::Open\\(\\): failed to open stream as XML!\nTinyXML error: Error document empty\\.");
    // The getters without a default end the program for a missing attribute and name both the
    // attribute and the element.
    EXPECT_DEATH(withConsole([] {
                     Ptr<IO::XmlReader> reader = OpenReader(SkinsDocument);
                     reader->SetToNode("skin");
                     reader->GetInt("missing");
                 }),
                 "XmlReader: attribute 'missing' doesn't exist on node 'skin'!");
    // The first ".." leads back to the root and the second one above it. The message quotes the
    // whole path, not just the step that failed.
    EXPECT_DEATH(withConsole([] { OpenReader(SkinsDocument)->SetToNode("skin/../.."); }),
                 "XmlStream::FindNode\\(skin/../..\\): path points above root node!");
}

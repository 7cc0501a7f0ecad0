//------------------------------------------------------------------------------
//  tests/engine/xml/nstreamtest.cc
//
//  XML streams over text and binary documents: navigation and typed
//  attributes on the same document in both forms (the binary one written by
//  Python from the text), building and saving documents, documents from
//  texts, and the fatal errors. Files that cannot be read leave the stream
//  closed and the file untouched; a write the disk refuses (a size limit, a
//  read-only folder, a full file system) keeps the old file whole.
//------------------------------------------------------------------------------
#include "framework/application/warningcapture.h"
#include "engine/kernel/kernelfoldertest.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "support/bxmlwriter.h"
#include "support/filesizelimit.h"
#include "support/fullfolder.h"
#include "support/python.h"
#include "support/readonlyfolder.h"
#include "xml/nstream.h"

#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const char* Document =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Root version=\"2\">\n"
    "    <Item s=\"text\" b1=\"1\" b2=\"true\" b3=\"True\" b4=\"TRUE\" b5=\"yes\" i=\"-42\" f=\"1.5\""
    " v3=\"1, 2 ,3\" v4=\"1,2,3,4\" m=\"1,2,3;4,5,6;7,8,9;10,11,12\" bad3=\"1,2\" badm=\"1,2,3;4,5,6;7,8,9\"/>\n"
    "    <Item s=\"second\"/>\n"
    "    <Other>some text</Other>\n"
    "</Root>\n";

/// writes the element tree of the XML file argv[1] as a binary XML file to argv[2]
const std::string BinaryWriterScript = std::string(TestSupport::BxmlWriterPython) + R"PY(
import sys, xml.etree.ElementTree as ET
def tree(e):
    return (e.tag, list(e.attrib.items()), [tree(child) for child in e])
print(write_bxml(tree(ET.parse(sys.argv[1]).getroot()), sys.argv[2])[1])
)PY";

/// prints the declaration line and every element with its attributes in file order
const char* DumpScript = R"PY(
import sys, xml.etree.ElementTree as ET
print(open(sys.argv[1], encoding="utf-8").readline().strip())
for e in ET.parse(sys.argv[1]).getroot().iter():
    print(e.tag, " ".join(k + "=" + v for k, v in e.attrib.items()))
)PY";

// The attribute text gives three numbers per matrix row, so w is not in the file: a caller expects
// 0 for rows 0 to 2 and 1 for row 3.
void
ExpectRow(const matrix44& m, int row, float x, float y, float z, float w)
{
    EXPECT_FLOAT_EQ(m.m[row][0], x) << "row " << row;
    EXPECT_FLOAT_EQ(m.m[row][1], y) << "row " << row;
    EXPECT_FLOAT_EQ(m.m[row][2], z) << "row " << row;
    EXPECT_FLOAT_EQ(m.m[row][3], w) << "row " << row;
}

/// one document form: its file extension and the fatal texts that differ
struct Form
{
    // Chooses the file to open and also serves as the test name suffix, so it has to be a valid,
    // unique test name.
    const char* extension;
    // A regular expression searched for in the dying child's stderr, so literal parentheses are
    // escaped.
    const char* nodeNotFound;
    const char* attrMissing;
};

// GoogleTest finds this overload through the namespace of Form; without it a failing test would
// show the struct as raw bytes.
void
PrintTo(const Form& form, std::ostream* os)
{
    *os << form.extension;
}

class nStreamReadTest : public KernelFolderTest, public testing::WithParamInterface<Form>
{
protected:
    /// the test document in this form under the "temp" assign
    std::string WriteDocument()
    {
        // The text form is written for both parameters because the binary file is generated from
        // it.
        WriteFile(this->tempDir + "/doc.xml", Document);
        if (std::string("bxml") == GetParam().extension)
        {
            std::string args = this->tempDir + "/doc.xml " + this->tempDir + "/doc.bxml";
            // The script prints the second value that write_bxml returns, which must be 4 for
            // Root, two Items and Other. This is EXPECT and not ASSERT because a fatal assertion
            // can't be used in a function that returns a string.
            EXPECT_EQ(TestSupport::RunPython(BinaryWriterScript, args), "4\n");
        }
        return std::string("temp:doc.") + GetParam().extension;
    }
};
} // namespace

// Runs once per form with the same expectations for values and navigation; just the two fatal
// messages come from the parameter.
TEST_P(nStreamReadTest, ReadsNodesAndTypedAttributes)
{
    nStream stream(this->WriteDocument().c_str());
    ASSERT_TRUE(stream.Open(nStream::Read));
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_FALSE(stream.FileCreated());
    EXPECT_EQ(stream.GetCurrentNodePath(), "/Root");
    EXPECT_EQ(stream.GetInt("version"), 2);
    // A path with a leading slash is looked up from the document's top, one without from the
    // current node, which is Root right after Open.
    EXPECT_TRUE(stream.HasNode("/Root/Other"));
    EXPECT_TRUE(stream.HasNode("Item"));
    EXPECT_FALSE(stream.HasNode("/Root/Nope"));

    // Two Items match this path and the first one is taken, which the value "text" of s confirms
    // below.
    stream.SetToNode("/Root/Item");
    EXPECT_EQ(stream.GetCurrentNodeName(), "Item");
    EXPECT_EQ(stream.GetCurrentNodePath(), "/Root/Item");
    EXPECT_EQ(Texts(stream.GetAttrs()),
              (std::vector<std::string>{ "s", "b1", "b2", "b3", "b4", "b5", "i", "f", "v3", "v4", "m", "bad3", "badm" }));
    EXPECT_EQ(stream.GetString("s"), "text");
    // "1", "true" and "True" read as true. "TRUE" and "yes" read as false without any error, so a
    // misspelt flag goes unnoticed.
    EXPECT_EQ((std::vector<bool>{ stream.GetBool("b1"), stream.GetBool("b2"), stream.GetBool("b3"), stream.GetBool("b4"), stream.GetBool("b5") }),
              (std::vector<bool>{ true, true, true, false, false }));
    EXPECT_EQ(stream.GetInt("i"), -42);
    EXPECT_FLOAT_EQ(stream.GetFloat("f"), 1.5f);
    // The text is "1, 2 ,3": blanks around the commas must not disturb the numbers.
    vector3 v3 = stream.GetVector3("v3");
    EXPECT_EQ((std::vector<float>{ v3.x, v3.y, v3.z }), (std::vector<float>{ 1, 2, 3 }));
    vector4 v4 = stream.GetVector4("v4");
    EXPECT_EQ((std::vector<float>{ v4.x, v4.y, v4.z, v4.w }), (std::vector<float>{ 1, 2, 3, 4 }));
    // Semicolons separate the rows and commas the numbers: 1,2,3 becomes row 0 with w 0, and
    // 10,11,12 becomes row 3 with w 1.
    matrix44 m = stream.GetMatrix44("m");
    ExpectRow(m, 0, 1, 2, 3, 0);
    ExpectRow(m, 3, 10, 11, 12, 1);
    // A death test runs its statement in a child process, so the stream in this process stays open
    // on the same node and the test can go on.
    EXPECT_DEATH(stream.GetVector3("bad3"), "tokens.Size\\(\\) == 3");
    EXPECT_DEATH(stream.GetMatrix44("badm"), "tokens.Size\\(\\) == 4");

    EXPECT_TRUE(stream.HasAttr("i"));
    EXPECT_FALSE(stream.HasAttr("zz"));
    // An attribute that exists wins over the default, giving -42 and not 7; the missing zz yields
    // the default unchanged.
    EXPECT_EQ(stream.GetOptInt("i", 7), -42);
    EXPECT_EQ(stream.GetOptInt("zz", 7), 7);
    EXPECT_EQ(stream.GetOptString("zz", "dflt"), "dflt");
    EXPECT_TRUE(stream.GetOptBool("zz", true));
    EXPECT_FLOAT_EQ(stream.GetOptFloat("zz", 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(stream.GetOptVector3("zz", vector3(5, 6, 7)).z, 7.0f);
    EXPECT_FLOAT_EQ(stream.GetOptVector4("zz", vector4(5, 6, 7, 8)).w, 8.0f);
    // Row 2 of a default matrix44 is 0,0,1,0, the identity row.
    ExpectRow(stream.GetOptMatrix44("zz", matrix44()), 2, 0, 0, 1, 0);
    EXPECT_DEATH(stream.GetString("zz"), GetParam().attrMissing);

    // Relative paths may climb: from /Root/Item the step up reaches Root, then Other is found
    // below it.
    stream.SetToNode("../Other");
    EXPECT_EQ(stream.GetCurrentNodeName(), "Other");
    EXPECT_DEATH(stream.SetToNode("/Root/Nope"), GetParam().nodeNotFound);
    EXPECT_TRUE(stream.Close());
    EXPECT_FALSE(stream.IsOpen());
}

TEST_P(nStreamReadTest, ChildLoopsEndOnTheParent)
{
    nStream stream(this->WriteDocument().c_str());
    ASSERT_TRUE(stream.Open(nStream::Read));
    std::vector<std::string> items;
    // With a name given, the loop passes over Other. When no further Item is left, SetToNextChild
    // returns false and moves to the parent, so the code after the loop stands on Root again.
    if (stream.SetToFirstChild("Item"))
    {
        do
        {
            items.push_back(stream.GetString("s").Get());
        } while (stream.SetToNextChild("Item"));
    }
    EXPECT_EQ(items, (std::vector<std::string>{ "text", "second" }));
    EXPECT_EQ(stream.GetCurrentNodePath(), "/Root");

    std::vector<std::string> names;
    for (bool more = stream.SetToFirstChild(); more; more = stream.SetToNextChild())
    {
        names.push_back(stream.GetCurrentNodeName().Get());
    }
    EXPECT_EQ(names, (std::vector<std::string>{ "Item", "Item", "Other" }));
    EXPECT_EQ(stream.GetCurrentNodeName(), "Root");

    stream.SetToNode("/Root/Other");
    // Other holds text but no child element. The failed call stays on Other, otherwise the
    // SetToParent that follows would not end on Root.
    EXPECT_FALSE(stream.SetToFirstChild());
    EXPECT_TRUE(stream.SetToParent());
    EXPECT_EQ(stream.GetCurrentNodeName(), "Root");
}

// The two forms word the same errors differently, so each brings its own patterns. The lambda
// turns the extension into the last part of the test name.
INSTANTIATE_TEST_SUITE_P(Forms, nStreamReadTest, testing::Values(
    Form{ "xml", "nStream::SetToNode\\(/Root/Nope\\): node not found!",
          "Stream: attribute 'zz' doesn't exist on node 'Item'!" },
    Form{ "bxml", "nStream::SetToNode\\(\\): node not found '/Root/Nope'!",
          "nStream: attribute 'zz' doesn't exist on node 'Item'!" }),
    [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.extension); });

TEST_F(KernelFolderTest, TextStreamsOfferTextLinesAndGuardTheRoot)
{
    WriteFile(this->tempDir + "/doc.BXML", Document);
    // only the lower-case extension means binary XML
    nStream stream("temp:doc.BXML");
    ASSERT_TRUE(stream.Open(nStream::Read));
    EXPECT_EQ(stream.GetCurrentNodeLineNumber(), 2);
    stream.SetToNode("/Root/Other");
    EXPECT_TRUE(stream.HasText());
    EXPECT_EQ(stream.GetText(), "some text");
    stream.SetToNode("/Root/Item");
    EXPECT_EQ(stream.GetCurrentNodeLineNumber(), 3);
    EXPECT_FALSE(stream.HasText());
    EXPECT_DEATH(stream.GetText(), "child->Type\\(\\) == TiXmlNode::TEXT");
    // From /Root/Item the first step up reaches Root and the second would pass it. That is fatal
    // even for HasNode, which answers false for an ordinary missing path.
    EXPECT_DEATH(stream.HasNode("../../x"), "nStream::FindNode\\(../../x\\): path points above root node!");
    // The pattern is the text of the stream's own assertion, so rewording that condition means
    // changing this line too.
    EXPECT_DEATH(stream.SetInt("i", 1), "\\(Write == this->mode\\) \\|\\| \\(ReadWrite == this->mode \\|\\| \\(String == this->mode\\)\\)");
    EXPECT_DEATH(stream.BeginNode("X"), "Read != this->mode");
    stream.Close();
}

TEST_F(KernelFolderTest, BinaryStreamsAreReadOnlyAndTheStreamCanSwitchForms)
{
    WriteFile(this->tempDir + "/doc.xml", Document);
    ASSERT_EQ(TestSupport::RunPython(BinaryWriterScript, this->tempDir + "/doc.xml " + this->tempDir + "/doc.bxml"), "4\n");
    nStream stream("temp:doc.bxml");
    // ReadWrite is accepted for a binary file, so the edits below are stopped by the binary form
    // and not by the mode.
    ASSERT_TRUE(stream.Open(nStream::ReadWrite));
    EXPECT_DEATH(stream.GetCurrentNodeLineNumber(), "!this->isBXML");
    EXPECT_DEATH(stream.BeginNode("X"), "!this->isBXML");
    EXPECT_DEATH(stream.SetString("s", "x"), "!this->isBXML");
    EXPECT_TRUE(stream.Close());

    // the same object opens a text document afterwards
    stream.SetFilename("temp:doc.xml");
    ASSERT_TRUE(stream.Open(nStream::Read));
    // Line numbers are refused for a binary document, so this call works only if opening the text
    // file has reset the stream's form.
    EXPECT_EQ(stream.GetCurrentNodeLineNumber(), 2);
    stream.Close();
}

TEST_F(KernelFolderTest, WrittenDocumentsAreSavedOnCloseWithTheirFolder)
{
    {
        // Neither out nor deep exists yet; saving has to create both folders.
        nStream stream("temp:out/deep/profile.xml");
        ASSERT_TRUE(stream.Open(nStream::ReadWrite));
        // In ReadWrite mode a missing text file is no error: the stream starts an empty document
        // and reports the file as created.
        EXPECT_TRUE(stream.FileCreated());
        // There is no element before the first BeginNode, and the line number is then 0.
        EXPECT_EQ(stream.GetCurrentNodeLineNumber(), 0);
        EXPECT_TRUE(stream.BeginNode("Profile"));
        stream.SetString("name", "p\xc3\xa4");
        stream.SetInt("i", -3);
        stream.SetFloat("f", 0.5f);
        stream.SetBool("b", true);
        stream.SetVector3("v3", vector3(1, 2, 3));
        stream.SetVector4("v4", vector4(1, 2, 3, 4));
        matrix44 m;
        m.m[3][0] = 10;
        // The fourth column is not written, so this 7 is lost, and the matrix read back further
        // down has 1 in its place.
        m.m[3][3] = 7;
        stream.SetMatrix44("m", m);
        // Setting an attribute again replaces its value and keeps its place: the saved element
        // shows i=4 second, where -3 was first set.
        stream.SetInt("i", 4);
        stream.BeginNode("Child");
        stream.EndNode();
        // The first EndNode left Child and this one leaves Profile, so no node is current any more
        // and a third call is fatal.
        stream.EndNode();
        EXPECT_DEATH(stream.EndNode(), "0 != this->curNode");
        // the destructor closes and saves
    }
    std::string path = this->tempDir + "/out/deep/profile.xml";
    // Python's parser checks the file independently of the stream. Floats come out with six
    // decimals, and the line for Child ends in a blank because it has no attributes to join.
    EXPECT_EQ(TestSupport::RunPython(DumpScript, path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "Profile name=p\xc3\xa4 i=4 f=0.500000 b=true v3=1.000000,2.000000,3.000000 v4=1.000000,2.000000,3.000000,4.000000 "
              "m=1.000000,0.000000,0.000000;0.000000,1.000000,0.000000;0.000000,0.000000,1.000000;10.000000,0.000000,0.000000\n"
              "Child \n");
    // No file of this name may stay beside the document after a save.
    EXPECT_FALSE(std::filesystem::exists(this->tempDir + "/out/deep/.~profile.xml"));

    nStream stream("temp:out/deep/profile.xml");
    ASSERT_TRUE(stream.Open(nStream::ReadWrite));
    EXPECT_FALSE(stream.FileCreated());
    EXPECT_EQ(stream.GetString("name"), "p\xc3\xa4");
    ExpectRow(stream.GetMatrix44("m"), 3, 10, 0, 0, 1);
    stream.SetInt("i", 5);
    std::string saved = ReadFile(path);
    // Passing true drops the changes: i was set to 5 in memory, yet the bytes on disk stay as they
    // were.
    stream.Close(true);
    EXPECT_EQ(ReadFile(path), saved);

    ASSERT_TRUE(stream.Open(nStream::ReadWrite));
    stream.SetInt("i", 5);
    stream.Close();
    // A second stream object reads the value, so the 5 has to come from the disk and not from the
    // memory of the first one.
    nStream reread("temp:out/deep/profile.xml");
    ASSERT_TRUE(reread.Open(nStream::Read));
    EXPECT_EQ(reread.GetInt("i"), 5);
}

TEST_F(KernelFolderTest, DocumentsFromTextsAreParsedAndNeverSaved)
{
    nStream stream;
    // A text that does not parse returns false but leaves the stream open, unlike a failed Open on
    // a file. It therefore has to be closed before the next use.
    EXPECT_FALSE(stream.OpenFromString(""));
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_TRUE(stream.Close());
    EXPECT_FALSE(stream.OpenFromString("<a><b"));
    stream.Close();

    ASSERT_TRUE(stream.OpenFromString("<Cmd x=\"1\"><Arg/></Cmd>"));
    EXPECT_EQ(stream.GetCurrentNodeName(), "Cmd");
    EXPECT_EQ(stream.GetInt("x"), 1);
    EXPECT_TRUE(stream.SetToFirstChild());
    // A new node goes below the current one, here Arg, and becomes current itself, as the path
    // /Cmd/Arg/Reply shows.
    EXPECT_TRUE(stream.BeginNode("Reply"));
    stream.SetBool("ok", false);
    EXPECT_EQ(stream.GetCurrentNodePath(), "/Cmd/Arg/Reply");
    EXPECT_TRUE(stream.Close());
    EXPECT_TRUE(std::filesystem::is_empty(this->tempDir));
}

namespace
{
/// a file the stream cannot read: its name in the temp folder, its bytes, the mode and the warning
struct UnreadableFile
{
    const char* name;
    const char* fileName;
    // False means that no file is written beforehand and that none may appear; an existing file
    // with no bytes is a different case.
    bool exists;
    // A string built with an explicit length can hold zero bytes, which a plain C string would be
    // cut at.
    std::string bytes;
    // Writable modes matter for the damaged files, because a stream that wrongly saved on closing
    // would overwrite them.
    nStream::Mode mode;
    const char* warning;
};

void
PrintTo(const UnreadableFile& file, std::ostream* os)
{
    *os << file.name;
}

class nStreamUnreadableTest : public KernelFolderTest, public testing::WithParamInterface<UnreadableFile>
{
};
} // namespace

TEST_P(nStreamUnreadableTest, LeavesTheStreamClosedAndTheFileUntouched)
{
    const UnreadableFile& file = GetParam();
    const std::string path = this->tempDir + "/" + file.fileName;
    if (file.exists)
    {
        WriteFile(path, file.bytes);
    }
    const std::string name = std::string("temp:") + file.fileName;
    {
        // The enclosing block ends before the file is compared, so the destructors of both streams
        // have run by then and anything they saved would show. The capture is set up ahead of Open
        // to catch its warning.
        WarningCapture warnings;
        nStream stream(name.c_str());
        EXPECT_FALSE(stream.Open(file.mode));
        EXPECT_FALSE(stream.IsOpen());
        EXPECT_FALSE(stream.FileCreated());
        EXPECT_THAT(warnings.Text(), testing::ContainsRegex(file.warning));
        // the same object opens a readable document afterwards
        WriteFile(this->tempDir + "/good.xml", Document);
        stream.SetFilename("temp:good.xml");
        // This stream is writable too, which shows that the failed Open left nothing behind that
        // blocks the next one.
        ASSERT_TRUE(stream.Open(nStream::ReadWrite));
        EXPECT_EQ(stream.GetCurrentNodePath(), "/Root");
        stream.Close(true);
        // destroying a stream whose Open failed writes nothing
        nStream unread(name.c_str());
        unread.Open(file.mode);
    }
    // Compared in both directions: an existing file must not vanish and a missing one must not be
    // created.
    EXPECT_EQ(std::filesystem::exists(path), file.exists);
    if (file.exists)
    {
        EXPECT_EQ(ReadFile(path), file.bytes);
    }
}

// Truncated keeps 80 bytes, which end right after b1= inside the first Item tag. The missing text
// file is opened with Read, since ReadWrite would create the document instead of failing.
INSTANTIATE_TEST_SUITE_P(Files, nStreamUnreadableTest, testing::Values(
    UnreadableFile{ "Empty", "doc.xml", true, "", nStream::ReadWrite,
                    "nStream::Open\\(\\) Failed to read file 'temp:doc.xml' \\(Error document empty" },
    UnreadableFile{ "Truncated", "doc.xml", true, std::string(Document, 80), nStream::ReadWrite,
                    "nStream::Open\\(\\) Failed to read file 'temp:doc.xml' \\(Error" },
    UnreadableFile{ "Garbage", "doc.xml", true, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe<", 19), nStream::Read,
                    "nStream::Open\\(\\) Failed to read file 'temp:doc.xml' \\(Error" },
    UnreadableFile{ "Missing", "missing.xml", false, "", nStream::Read,
                    "nStream::Open\\(\\) Failed to read file 'temp:missing.xml'" },
    UnreadableFile{ "MissingBinary", "missing.bxml", false, "", nStream::Read,
                    "nStream::Open\\(\\) Failed to open file 'temp:missing.bxml'!" },
    // magic, 1 attribute, 9 nodes, 1 string, little-endian: tables that do not fit the file
    UnreadableFile{ "BinaryTablesPastTheEnd", "bad.bxml", true, std::string("LMXB\x01\0\0\0\x09\0\0\0\x01\0\0\0a\0", 18),
                    nStream::Read, "nStream::Open\\(\\) Failed to read file 'temp:bad.bxml'!" }),
    [](const testing::TestParamInfo<UnreadableFile>& info) { return std::string(info.param.name); });

namespace
{
/// a way the disk refuses a write: how a child applies it to a folder, and the reason it gives
struct DiskFault
{
    const char* name;
    // Returns false and fills why when the fault can't be set up. It is called in the child
    // process, so a limit on the process ends with the child.
    bool (*apply)(const std::filesystem::path& folder, std::string* why);
    // Part of a regular expression, so one entry may accept several system messages.
    const char* reason;
    bool needsRoot;
};

void
PrintTo(const DiskFault& fault, std::ostream* os)
{
    *os << fault.name;
}

// Both parameters are unused; they are there so the function fits DiskFault::apply.
bool
LimitTheFileSize(const std::filesystem::path&, std::string*)
{
    // files stop growing at 1 KB, far below the document (and above what the child reports)
    LimitFileSize(1024);
    return true;
}

class nStreamDiskFaultTest : public KernelFolderTest, public testing::WithParamInterface<DiskFault>
{
protected:
    // Changed folder permissions outlive the child that set them, so they are restored before the
    // base class does its own cleanup.
    void TearDown() override
    {
        RestoreFolderPermissions(this->tempDir + "/keep");
        KernelFolderTest::TearDown();
    }
};
} // namespace

TEST_P(nStreamDiskFaultTest, AWriteTheDiskRefusesKeepsTheOldFileAndIsReported)
{
    const DiskFault& fault = GetParam();
    // Checked before any file is written. The effective user counts, as it decides what the
    // process may do.
    if (fault.needsRoot && (0 != geteuid()))
    {
        GTEST_SKIP() << "a file system of its own needs root";
    }
    const std::filesystem::path folder = this->tempDir + "/keep";
    const std::string path = (folder / "doc.xml").string();
    WriteFile(path, Document);
    // The child prints the captured warning to stderr for this pattern and reports the rest by
    // exit code: 4 if Close claims success, 5 if the stream is still open, 6 if the old file
    // changed or .~doc.xml remains, 0 if all is well.
    const std::string reason = std::string("nStream::Close\\(\\): Failed to write file 'temp:keep/doc.xml' \\(") +
                               fault.reason + "\\), it keeps its previous content!";
    // the child checks the file itself: a file system of its own is gone with it
    EXPECT_EXIT(
        {
            std::string why;
            if (!fault.apply(folder, &why))
            {
                fprintf(stderr, "%s\n", why.c_str());
                // _exit ends the child at once without running destructors, so no stream is closed
                // or saved a second time on the way out.
                _exit(2);
            }
            nStream stream("temp:keep/doc.xml");
            if (!stream.Open(nStream::ReadWrite))
            {
                _exit(3);
            }
            stream.SetInt("version", 3);
            for (int i = 0; i < 200; i++)
            {
                // 200 nodes with a 45 character text each add at least 9000 bytes, well past the
                // 1024 byte limit of the file size case.
                stream.BeginNode("Added");
                stream.SetString("s", "a line long enough to need a block of its own");
                stream.EndNode();
            }
            WarningCapture warnings;
            const bool closed = stream.Close();
            fputs(warnings.Text().c_str(), stderr);
            const bool kept = (ReadFile(path) == Document) && !std::filesystem::exists(folder / ".~doc.xml");
            _exit(closed ? 4 : (stream.IsOpen() ? 5 : (kept ? 0 : 6)));
        },
        testing::ExitedWithCode(0), reason);
    // Repeated in the parent for the faults that act on the real folder, where the file outlives
    // the child.
    EXPECT_EQ(ReadFile(path), Document);
    EXPECT_FALSE(std::filesystem::exists(folder / ".~doc.xml"));
}

// The read-only case accepts two messages, as the system's answer depends on how the folder was
// made read-only. The full file system alone needs root and is skipped otherwise.
INSTANTIATE_TEST_SUITE_P(Faults, nStreamDiskFaultTest, testing::Values(
    DiskFault{ "FileSizeLimit", LimitTheFileSize, "cannot write the file: File too large", false },
    DiskFault{ "ReadOnlyFolder", MakeFolderReadOnly, "cannot create the file: (Read-only file system|Permission denied)",
               false },
    DiskFault{ "FullFileSystem", FillFolderDisk, "cannot write the file: No space left on device", true }),
    [](const testing::TestParamInfo<DiskFault>& info) { return std::string(info.param.name); });

//------------------------------------------------------------------------------
//  tests/engine/script/nbinscriptservertest.cc
//
//  Object files: the byte layout the writer produces (also read back by an
//  independent Python decoder), loading, cloning, and damaged files.
//------------------------------------------------------------------------------
#include "engine/kernel/testnode.h"
#include "io/memorystream.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "script/nbinscriptserver.h"
#include "support/printcapture.h"
#include "support/python.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
/// little-endian 32 bits
std::string
I32(uint32_t v)
{
    // The braces build the string from four characters, so zero bytes are kept and the size is
    // always 4. A code such as 'SINT' therefore appears in the file as "TNIS", with its last
    // letter first.
    return std::string{ (char)(v & 0xff), (char)((v >> 8) & 0xff), (char)((v >> 16) & 0xff), (char)(v >> 24) };
}

/// little-endian 16 bits
std::string
U16(uint16_t v)
{
    return std::string{ (char)(v & 0xff), (char)(v >> 8) };
}

/// a length-prefixed string
std::string
Str(const std::string& s)
{
    // The length counts the characters alone, without a terminator: "abc" becomes 03 00 61 62 63.
    // It has 16 bits, so a text may have at most 65535 bytes.
    return U16((uint16_t)s.size()) + s;
}

/// magic and header of a file whose top object has the class
std::string
Header(const std::string& className)
{
    // For nroot the text has 39 bytes, so the whole header takes 4 + 2 + 39 = 45 bytes.
    return I32(0x4E4F4230) + Str("$parser:nbinscriptserver$ $class:" + className + "$");
}

/// a command record
std::string
Cmd(uint32_t id, const std::string& args)
{
    // The block length covers the arguments only, not the id or itself: Cmd('SINT', I32(42)) is 4
    // + 2 + 4 = 10 bytes with a length of 4. The _new and _sel records carry no block length, so
    // the tests build them from I32 and Str.
    return I32(id) + U16((uint16_t)args.size()) + args;
}

/// the names of an object's subtree, children in brackets: "top(a(b) c)"
std::string
Tree(const nRoot* obj)
{
    std::string text = obj->GetName();
    // A leaf is just its name. The brackets appear only around children, and the blank goes before
    // each child but the first.
    if (obj->GetHead())
    {
        text += "(";
        for (const nRoot* child = obj->GetHead(); child; child = child->GetSucc())
        {
            text += (child == obj->GetHead() ? "" : " ") + Tree(child);
        }
        text += ")";
    }
    return text;
}

/// decodes an object file independently and prints one line per record
const char* const PythonDecoder =
    "import struct, sys\n"
    "data = open(sys.argv[1], \"rb\").read()\n"
    "pos = 0\n"
    "def take(fmt):\n"
    "    global pos\n"
    "    v = struct.unpack_from(fmt, data, pos)[0]\n"
    "    pos += struct.calcsize(fmt)\n"
    "    return v\n"
    "def text():\n"
    "    global pos\n"
    "    n = take(\"<H\")\n"
    "    s = data[pos:pos + n].decode()\n"
    "    pos += n\n"
    "    return s\n"
    "print(hex(take(\"<I\")), text())\n"
    "while pos < len(data):\n"
    "    code = take(\"<I\")\n"
    "    tag = code.to_bytes(4, \"big\").decode()\n"
    "    if tag == \"_new\":\n"
    "        print(\"new\", text(), text())\n"
    "    elif tag == \"_sel\":\n"
    "        print(\"sel\", text())\n"
    "    else:\n"
    "        n = take(\"<H\")\n"
    "        end = pos + n\n"
    "        if tag == \"SINT\": print(tag, n, take(\"<i\"))\n"
    "        elif tag == \"SFLT\": print(tag, n, take(\"<f\"))\n"
    "        elif tag == \"SBOL\": print(tag, n, take(\"<B\"))\n"
    "        else: print(tag, n, text())\n"
    "        assert pos == end\n";

// The fixture puts a binary script server where SaveAs looks for its writer. Tests that need the
// kernel without one release it again.
class BinScriptTest : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
    }

    /// a test node with every value set
    nTestNode* MakeNode(const char* path, int i, const char* s)
    {
        nTestNode* node = static_cast<nTestNode*>(this->kernel->New("ntestnode", path));
        node->intVal = i;
        // -2.5 has an exact binary form, so the tests can compare it with == and as text. The
        // object reference is left alone; a test that wants it written sets hasObject.
        node->floatVal = -2.5f;
        node->boolVal = true;
        node->stringVal = s;
        return node;
    }
};
} // namespace

TEST_F(BinScriptTest, SaveWritesTheDocumentedBytes)
{
    nRoot* top = this->kernel->New("nroot", "/top");
    this->kernel->New("nroot", "/top/child");
    std::string file = this->TempPath("top.hx2");
    EXPECT_TRUE(top->SaveAs(file.c_str()));

    // The explicit sizes are needed because the literals contain zero bytes, at which a plain
    // conversion would stop. After the header comes _new with class and name, then _sel with "..",
    // which returns from the child to its parent.
    std::string expected = std::string("\x30\x42\x4F\x4E\x27\x00", 6) + "$parser:nbinscriptserver$ $class:nroot$" +
                           std::string("\x77\x65\x6E\x5F\x05\x00", 6) + "nroot" + std::string("\x05\x00", 2) + "child" +
                           std::string("\x6C\x65\x73\x5F\x02\x00\x2E\x2E", 8);
    std::string written = this->ReadFile(file);
    EXPECT_EQ(TestSupport::ToHex(written.data(), written.size()), TestSupport::ToHex(expected.data(), expected.size()));

    // one command: id, block length, then the text
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    nPersistServer* ps = this->kernel->GetPersistServer();
    // The call is written on its own here, without SaveAs, to check a single record.
    nCmd* cmd = ps->GetCmd(top, 'SNAM');
    cmd->In()->SetString("abc");
    nBinScriptServer* saver = static_cast<nBinScriptServer*>(this->kernel->Lookup("/sys/servers/script"));
    // 2 bytes for the string's length plus 3 for "abc".
    EXPECT_EQ(saver->GetArgLength(cmd), 5);
    saver->WriteCmd(stream.get(), cmd);
    // The call is released through its prototype. The bytes to compare are already in the stream.
    cmd->GetProto()->RelCmd(cmd);
    // The parts are the id SNAM reversed (4d414e53), the block length 5 (0500), the string length
    // 3 (0300) and "abc" (616263).
    EXPECT_EQ(TestSupport::ToHex(stream->GetBufferPointer(), (size_t)stream->GetSize()), "4d414e5305000300616263");
    stream->Close();
}

TEST_F(BinScriptTest, RoundTripKeepsEveryArgumentTypeAndTheTree)
{
    nTestNode* top = this->MakeNode("/top", -7, "top text");
    nTestNode* first = this->MakeNode("/top/first", 1, "");
    nTestNode* second = this->MakeNode("/top/second", 2, "zwei");
    first->objectVal = second;
    first->hasObject = true;
    // hasObject with a null objectVal covers a reference to nothing, which is written as the text
    // "null". The top node leaves hasObject unset and gets no SOBJ record.
    second->hasObject = true;
    second->boolVal = false;
    std::string file = this->TempPath("top.hx2");
    EXPECT_TRUE(top->SaveAs(file.c_str()));

    std::string decoded = TestSupport::RunPython(PythonDecoder, file);
    // The number after each tag is the block length. For strings it includes the 2-byte prefix:
    // "top text" gives 2 + 8 = 10, "/top/second" gives 2 + 11 = 13, and an empty string gives 2.
    EXPECT_EQ(decoded,
              "0x4e4f4230 $parser:nbinscriptserver$ $class:ntestnode$\n"
              "SINT 4 -7\nSFLT 4 -2.5\nSBOL 1 1\nSSTR 10 top text\n"
              "new ntestnode first\n"
              "SINT 4 1\nSFLT 4 -2.5\nSBOL 1 1\nSSTR 2 \nSOBJ 13 /top/second\n"
              "sel ..\n"
              "new ntestnode second\n"
              "SINT 4 2\nSFLT 4 -2.5\nSBOL 1 0\nSSTR 6 zwei\nSOBJ 6 null\n"
              "sel ..\n");

    // The original must go first, because loading onto an existing path is fatal.
    top->Release();
    nRoot* loaded = this->kernel->Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetFullName(), "/top");
    // Loading moves through the tree with _new and _sel but must leave the working object as it
    // found it.
    EXPECT_EQ(this->kernel->GetCwd(), this->kernel->Lookup("/"));
    nTestNode* t = static_cast<nTestNode*>(loaded);
    nTestNode* f = static_cast<nTestNode*>(this->kernel->Lookup("/top/first"));
    nTestNode* s = static_cast<nTestNode*>(this->kernel->Lookup("/top/second"));
    ASSERT_TRUE(f && s);
    EXPECT_EQ(f->GetSucc(), s);
    EXPECT_EQ(t->intVal, -7);
    EXPECT_EQ(t->floatVal, -2.5f);
    EXPECT_TRUE(t->boolVal);
    EXPECT_EQ(t->stringVal, "top text");
    EXPECT_EQ(f->stringVal, "");
    // the object argument named an object that did not exist yet when it was read
    EXPECT_TRUE(f->hasObject);
    // The node /top/first is read before /top/second is created, so its path finds nothing. The
    // command still runs, as hasObject shows.
    EXPECT_EQ(f->objectVal, nullptr);
    EXPECT_TRUE(s->hasObject);
    EXPECT_EQ(s->objectVal, nullptr);
    EXPECT_FALSE(s->boolVal);
    EXPECT_EQ(s->stringVal, "zwei");
    // the script server of the right class loads the file
    EXPECT_EQ(this->kernel->GetPersistServer()->GetHead(), nullptr);
}

TEST_F(BinScriptTest, ObjectArgumentsResolveAgainstTheLoadedTree)
{
    this->kernel->New("nroot", "/anchor");
    std::string file = this->TempPath("ref.hx2");
    // The kid's ".." is resolved from the object being loaded, so it means the kid's parent. The
    // absolute /anchor exists before the load starts.
    this->WriteFile(file, Header("ntestnode") + Cmd('SOBJ', Str("/anchor")) + I32('_new') + Str("ntestnode") +
                              Str("kid") + Cmd('SOBJ', Str("..")) + I32('_sel') + Str(".."));
    // LoadNamed takes the object's name from its argument, so the file name "ref" plays no part.
    nTestNode* obj = static_cast<nTestNode*>(this->kernel->LoadNamed(file.c_str(), "named"));
    EXPECT_EQ(obj->GetFullName(), "/named");
    EXPECT_EQ(obj->objectVal, this->kernel->Lookup("/anchor"));
    EXPECT_EQ(static_cast<nTestNode*>(obj->GetHead())->objectVal, obj);
}

TEST_F(BinScriptTest, LoadNamesTheObjectAfterTheFileUnderTheWorkingObject)
{
    std::string file = this->TempPath("some.thing.hx2");
    this->WriteFile(file, Header("ntestnode") + Cmd('SINT', I32(42)));
    // With the script server gone, the file's parser class is what the persist server has to go
    // by.
    this->kernel->Lookup("/sys/servers/script")->Release();
    this->kernel->SetCwd(this->kernel->New("nroot", "/under"));
    nRoot* obj = this->kernel->Load(file.c_str());
    // Only the last extension is cut off, so the inner dot stays in the name.
    EXPECT_EQ(obj->GetFullName(), "/under/some.thing");
    EXPECT_EQ(static_cast<nTestNode*>(obj)->intVal, 42);
    // without a script server the persist server makes its own loader
    nRoot* loader = this->kernel->Lookup("/sys/servers/persist/nbinscriptserver");
    ASSERT_NE(loader, nullptr);
    EXPECT_STREQ(loader->GetClass()->GetName(), "nbinscriptserver");
    // The first load left an object at this path, so a second one hits it. The death test runs the
    // statement in a child process, and this kernel is not affected.
    EXPECT_DEATH(this->kernel->Load(file.c_str()), "nPersistServer: trying to overwrite existing object '/under/some.thing'!");
}

TEST_F(BinScriptTest, CloneCopiesChildrenInOrder)
{
    nTestNode* top = this->MakeNode("/top", 5, "t");
    // The order c, a, b is not alphabetical, so a copy that sorted its children would show. Each
    // child's number is its first letter's character code, for example 99 for "c", which ties the
    // values to the right child.
    for (const char* name : { "c", "a", "b" })
    {
        this->MakeNode((std::string("/top/") + name).c_str(), name[0], name);
    }
    // A clone is created below the working object, not beside its source.
    this->kernel->SetCwd(this->kernel->New("nroot", "/copies"));
    nRoot* clone = top->Clone("copy");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetFullName(), "/copies/copy");
    EXPECT_EQ(this->kernel->GetCwd()->GetFullName(), "/copies");
    // After cloning, the persist server must be back in file mode, or a later SaveAs would not
    // start from the mode it had before.
    EXPECT_EQ(this->kernel->GetPersistServer()->GetSaveMode(), nPersistServer::SAVEMODE_FILE);
    EXPECT_EQ(static_cast<nTestNode*>(clone)->intVal, 5);
    std::string order;
    for (nRoot* child = clone->GetHead(); child; child = child->GetSucc())
    {
        nTestNode* node = static_cast<nTestNode*>(child);
        order += child->GetName();
        EXPECT_EQ(node->intVal, child->GetName()[0]);
        EXPECT_EQ(node->stringVal, child->GetName());
        EXPECT_EQ(child->GetClass(), top->GetClass());
    }
    EXPECT_EQ(order, "cab");
    // The source still has its children in the old order.
    EXPECT_EQ(top->GetHead()->GetName(), std::string("c"));
}

TEST_F(BinScriptTest, CloneIntoItsOwnTreeCopiesTheTreeAsItWas)
{
    // a file whose one command clones the loaded object under itself
    std::string file = this->TempPath("self.hx2");
    // The command runs while the file is being loaded, when the loaded object is the working
    // object, so the clone lands inside its own source.
    this->WriteFile(file, Header("nroot") + Cmd('CLON', Str("c")));
    nRoot* loaded = this->kernel->Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // One level only: the copy does not contain a copy of itself.
    EXPECT_EQ(Tree(loaded), "self(c)");
    EXPECT_EQ(this->kernel->GetCwd(), this->kernel->Lookup("/"));

    // under a grandchild of the object being cloned
    this->MakeNode("/top", 1, "t");
    this->MakeNode("/top/a", 2, "a");
    this->MakeNode("/top/a/b", 3, "b");
    this->MakeNode("/top/d", 4, "d");
    // The working object lies inside the tree about to be cloned, so the target grows within the
    // source.
    this->kernel->SetCwd(this->kernel->Lookup("/top/a/b"));
    nRoot* clone = this->kernel->Lookup("/top")->Clone("copy");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetFullName(), "/top/a/b/copy");
    // The copy holds a, b and d as they were before the call. Its own b has no further copy below
    // it, which an unfinished snapshot would have produced.
    EXPECT_EQ(Tree(this->kernel->Lookup("/top")), "top(a(b(copy(a(b) d))) d)");
    EXPECT_EQ(static_cast<nTestNode*>(this->kernel->Lookup("/top/a/b/copy/d"))->stringVal, "d");
    EXPECT_EQ(this->kernel->GetCwd()->GetFullName(), "/top/a/b");
}

TEST_F(BinScriptTest, ParserThatIsNoScriptServerFailsTheLoad)
{
    nRoot* fileServer = this->kernel->Lookup("/sys/servers/file2");
    ASSERT_NE(fileServer, nullptr);
    // The count is taken before the loads so that the end of the test can show that naming this
    // object as a parser neither keeps nor drops a reference.
    const int fileServerRefs = fileServer->GetRefCount();
    // The three parsers are a class that is no script server, an existing object of another kind,
    // and a name that matches nothing.
    struct { const char* name; const char* parser; } cases[] = {
        { "classparser.hx2", "nroot" },
        { "objectparser.hx2", "/sys/servers/file2" },
        { "unknownparser.hx2", "nosuchclass" },
    };
    for (const auto& c : cases)
    {
        std::string file = this->TempPath(c.name);
        this->WriteFile(file, I32(0x4E4F4230) + Str(std::string("$parser:") + c.parser + "$ $class:nroot$"));
        PrintCapture capture;
        // A bad parser name is reported and gives null; it does not end the process as a damaged
        // record does.
        EXPECT_EQ(this->kernel->Load(file.c_str()), nullptr) << c.name;
        EXPECT_TRUE(capture.Contains("'" + file + "' names '" + c.parser + "' as its parser, which is not a script server!"))
            << capture.Text();
        std::string objName(c.name, strlen(c.name) - 3);
        EXPECT_EQ(this->kernel->Lookup(objName.c_str()), nullptr) << c.name;
    }
    // No rejected parser object may be left behind as a child of the persist server, and the
    // working object must be unchanged.
    EXPECT_EQ(this->kernel->GetPersistServer()->GetHead(), nullptr);
    EXPECT_EQ(this->kernel->Lookup("/sys/servers/file2"), fileServer);
    EXPECT_EQ(fileServer->GetRefCount(), fileServerRefs);
    EXPECT_EQ(this->kernel->GetCwd(), this->kernel->Lookup("/"));
}

TEST_F(BinScriptTest, UnknownCommandsAreSkippedByTheirLength)
{
    std::string file = this->TempPath("skip.hx2");
    // The unknown records have block lengths of 3 and 0. In both cases the reader must arrive
    // exactly at the next id, or the known command after it would be misread.
    this->WriteFile(file, Header("ntestnode") + Cmd('ZZZZ', "\x01\x02\x03") + Cmd('SINT', I32(3)) +
                              Cmd('ZZZY', "") + Cmd('SSTR', Str("end")));
    nTestNode* obj = static_cast<nTestNode*>(this->kernel->Load(file.c_str()));
    EXPECT_EQ(obj->intVal, 3);
    EXPECT_EQ(obj->stringVal, "end");
    // Only SINT and SSTR count as calls; the two skipped records run nothing.
    EXPECT_EQ(obj->numCalls, 2);
}

TEST_F(BinScriptTest, EmptyStringAtTheEndOfTheFileIsAnEmptyString)
{
    std::string file = this->TempPath("empty.hx2");
    // the template call still holds "old" from the first command
    this->WriteFile(file, Header("ntestnode") + Cmd('SSTR', Str("old")) + Cmd('SSTR', Str("")));
    nTestNode* obj = static_cast<nTestNode*>(this->kernel->Load(file.c_str()));
    EXPECT_EQ(obj->numCalls, 2);
    EXPECT_EQ(obj->stringVal, "");
}

TEST_F(BinScriptTest, MissingArgumentsStopTheLoadWithoutRunningTheCommand)
{
    // Each tail announces a block and ends where an argument should start. In the third, the
    // string of SMIX is there, and only its integer is missing.
    struct { const char* name; std::string tail; } cases[] = {
        { "noint.hx2", I32('SINT') + U16(4) },
        { "nostring.hx2", I32('SSTR') + U16(5) },
        { "halfmix.hx2", I32('SMIX') + U16(6) + Str("") },
    };
    for (const auto& c : cases)
    {
        std::string file = this->TempPath(c.name);
        this->WriteFile(file, Header("ntestnode") + Cmd('SMIX', Str("seen") + I32(1)) + c.tail);
        PrintCapture capture;
        nTestNode* obj = static_cast<nTestNode*>(this->kernel->Load(file.c_str()));
        // The one call is the complete SMIX at the front. The tail's command must not run with
        // some arguments read and others left over from before, so "seen" stays.
        EXPECT_EQ(obj->numCalls, 1) << c.name;
        EXPECT_EQ(obj->stringVal, "seen") << c.name;
        EXPECT_TRUE(capture.Contains("missing at the end of '" + file + "'")) << capture.Text();
        obj->Release();
    }
}

TEST_F(BinScriptTest, WrongMagicLeavesTheObjectEmpty)
{
    std::string file = this->TempPath("magic.hx2");
    // Only the magic differs from Header: its last digit is 1, not 0. The text still names parser
    // and class, so the object is created and returned, but the SINT after the header is not run.
    this->WriteFile(file, I32(0x4E4F4231) + Str("$parser:nbinscriptserver$ $class:ntestnode$") + Cmd('SINT', I32(3)));
    PrintCapture capture;
    nTestNode* obj = static_cast<nTestNode*>(this->kernel->Load(file.c_str()));
    EXPECT_EQ(obj->numCalls, 0);
    EXPECT_TRUE(capture.Contains("nBinScriptServer::GetHeader(): not a binary Halcyr persistent object file!\n"));
    EXPECT_TRUE(capture.Contains("' not a NOB0 file!\n"));
}

TEST_F(BinScriptTest, DamagedFilesStopAtTheirAssertions)
{
    // The body is valid by itself, so each failure comes from the bytes appended to it. An
    // argument cut in the middle ends in an assertion, while one missing entirely is reported and
    // stops the load, as the test of missing arguments shows. The two header cases do without the
    // body.
    std::string body = Header("ntestnode") + Cmd('SINT', I32(3));
    struct { const char* name; std::string bytes; const char* message; } cases[] = {
        { "stray1.hx2", body + "\x01", "\\(this->filePointer \\+ sizeof\\(int\\)\\) <= this->fileEnd" },
        { "stray3.hx2", body + "\x01\x02\x03", "\\(this->filePointer \\+ sizeof\\(int\\)\\) <= this->fileEnd" },
        { "nolength.hx2", body + I32('SINT'), "notEof" },
        { "cutlength.hx2", body + I32('SINT') + "\x04", "\\(this->filePointer \\+ sizeof\\(short\\)\\) <= this->fileEnd" },
        { "cutint.hx2", body + I32('SINT') + U16(4) + "\x01\x02", "\\(this->filePointer \\+ sizeof\\(int\\)\\) <= this->fileEnd" },
        { "cutfloat.hx2", body + I32('SFLT') + U16(4) + "\x01", "\\(this->filePointer \\+ sizeof\\(float\\)\\) <= this->fileEnd" },
        { "cuttext.hx2", body + I32('SSTR') + U16(5) + U16(3) + "ab", "\\(this->filePointer \\+ strLen\\) <= this->fileEnd" },
        { "cutnew.hx2", body + I32('_new') + Str("nroot"), "notEof" },
        { "badsel.hx2", body + I32('_sel') + Str("nowhere"), "'_sel nowhere' failed!" },
        // the header text ends right after the parser's tag
        { "parserlast.hx2", I32(0x4E4F4230) + Str("$class:nroot$$parser:"), "parserEndIndex != InvalidIndex" },
        { "classlast.hx2", I32(0x4E4F4230) + Str("$parser:nbinscriptserver$$class:"), "classEndIndex != InvalidIndex" },
        // a block length read as negative would move backwards forever
        { "hugeskip.hx2", body + I32('ZZZZ') + U16(0xffff) + "\x00", "this->filePointer <= this->fileEnd" },
    };
    for (const auto& c : cases)
    {
        std::string file = this->TempPath(c.name);
        this->WriteFile(file, c.bytes);
        // The pattern is a regular expression, so the brackets and plus signs of the asserted
        // conditions are escaped in the table. Each load runs in its own child process, so one
        // case cannot disturb the next.
        EXPECT_DEATH(this->kernel->Load(file.c_str()), c.message) << c.name;
    }
}

TEST_F(BinScriptTest, FilesWithoutAHeaderAreFatal)
{
    std::string file = this->TempPath("plain.hx2");
    // The file has neither a magic nor the tags for parser and class, so there is no class to
    // create an object from. This is fatal, unlike a wrong magic in front of a readable header
    // text.
    this->WriteFile(file, "just some text");
    EXPECT_DEATH(this->kernel->Load(file.c_str()), "plain.hx2 is not a Halcyr2 hx2 file!");
    // This file is never written. A missing file ends with the same message as one without a
    // header.
    EXPECT_DEATH(this->kernel->Load(this->TempPath("missing.hx2").c_str()), "missing.hx2 is not a Halcyr2 hx2 file!");
}

TEST_F(BinScriptTest, WritingNeedsASaverAndKnownCommands)
{
    nRoot* obj = this->kernel->New("nroot", "/obj");
    nPersistServer* ps = this->kernel->GetPersistServer();
    // The message spells the code in its byte order in memory, so 'DCBA' is reported as 'ABCD'.
    EXPECT_DEATH(ps->GetCmd(obj, 'DCBA'), "unknown command 'ABCD' for object '/obj' of class nroot");
    this->kernel->Lookup("/sys/servers/script")->Release();
    // SaveAs looks up its writer by path, and nothing is there after the release.
    EXPECT_DEATH(obj->SaveAs(this->TempPath("x.hx2").c_str()), "nAutoRef: no target object '/sys/servers/script'!");
    // Naming a saver class makes saving work without the server at the fixed path.
    ps->UseSaverClass("nbinscriptserver");
    EXPECT_EQ(ps->GetSaverClass(), "nbinscriptserver");
    EXPECT_TRUE(obj->SaveAs(this->TempPath("x.hx2").c_str()));
    // A bare nroot has no values and no children to write, so the file is the 45-byte header
    // alone.
    EXPECT_EQ(this->ReadFile(this->TempPath("x.hx2")), Header("nroot"));
    // The folder does not exist, so the file cannot be opened for writing and the save ends in a
    // fatal error instead of returning false.
    EXPECT_DEATH(obj->SaveAs(this->TempPath("nofolder/x.hx2").c_str()), "nRoot::SaveAs\\(.*\\): BeginObject\\(\\) failed!");
}

//------------------------------------------------------------------------------
//  tests/engine/kernel/nfileserver2test.cc
//
//  Assigns and path mangling, directory creation, copies and deletes,
//  read-only state, listings and the file server's script commands.
//------------------------------------------------------------------------------
#include "kernelfoldertest.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "kernel/ndirectory.h"

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

// Drives the file server through the fixture's kernel and compares its answers with the real file
// system. Assigns are set by name, paths of the form assign:rest are mangled into plain ones, and
// the file, directory and listing calls build on that step. Tests pass "temp:" or "user:" to the
// server and use tempDir or userDir for the direct check, so a wrongly resolved assign shows up as
// a file in the wrong place. Calls that must end the process run in a child, which leaves the
// state of the running test as it was.
TEST_F(KernelFolderTest, StandardAssignsComeFromTheProgramAndTheUsersFolders)
{
    struct Case { const char* programPath; const char* home; const char* bin; };
    const Case cases[] = {
        { "game/bin/prog", "game/bin/", "game/bin/" },
        // a program in a folder named win32 (in any case) has its home two levels up
        { "game/bin/Win32/prog", "game/", "game/bin/Win32/" },
    };
    for (const Case& c : cases)
    {
        // The home and bin assigns follow from the program path given at start-up, so each case
        // needs a new kernel. The checks after the loop read the kernel of the last case.
        this->RestartKernel(c.programPath);
        EXPECT_EQ(this->fileServer->GetAssign("home").Get(), this->Path(c.home)) << c.programPath;
        EXPECT_EQ(this->fileServer->GetAssign("bin").Get(), this->Path(c.bin)) << c.programPath;
    }
    EXPECT_EQ(this->fileServer->GetAssign("user").Get(), this->userDir + "/");
    EXPECT_TRUE(std::filesystem::is_directory(this->userDir));
    EXPECT_EQ(this->fileServer->GetAssign("temp").Get(), this->tempDir + "/");
    // An assign is also an object in the kernel's tree, reachable by path.
    EXPECT_NE(this->kernel->Lookup("/sys/share/assigns/temp"), nullptr);
}

TEST_F(KernelFolderTest, SetAssignKeepsOneTrailingSlashAndInnerBackslashes)
{
    // The escaped literal ends in two backslashes. Both are replaced by one slash, while the inner
    // ones are stored as given and only turned round by ManglePath.
    EXPECT_TRUE(this->fileServer->SetAssign("win", "D:\\a\\b\\\\"));
    EXPECT_STREQ(this->fileServer->GetAssign("win").Get(), "D:\\a\\b/");
    this->fileServer->SetAssign("win", "E:/x//");
    EXPECT_STREQ(this->fileServer->GetAssign("win").Get(), "E:/x/");
    // An unset name gives this marker text instead of an empty string, and ManglePath puts the
    // same marker into its result.
    EXPECT_STREQ(this->fileServer->GetAssign("nosuch").Get(), "<unknown_assign>");
    // "." and ".." are plain names here, not the assign folder and its parent
    this->fileServer->SetAssign("..", "F:/up");
    EXPECT_STREQ(this->fileServer->GetAssign("..").Get(), "F:/up/");
    EXPECT_STREQ(this->fileServer->GetAssign(".").Get(), "<unknown_assign>");
}

TEST_F(KernelFolderTest, ManglePathResolvesAssignsAndCleansSeparators)
{
    this->fileServer->SetAssign("home", "C:/game/");
    this->fileServer->SetAssign("proj", "home:");
    // Three assigns chain here: "data:tables/a.xml" becomes "proj:data/tables/a.xml", then
    // "home:/data/tables/a.xml", then "C:/game//data/tables/a.xml". Each round puts the stored
    // text in place of the name and its colon.
    this->fileServer->SetAssign("data", "proj:data/");
    this->fileServer->SetAssign("win", "D:\\a\\b");

    struct Case { const char* path; const char* expected; };
    // One-letter prefixes such as "c:" and "x:" stay as they are, while longer unknown names turn
    // into the marker. In "foo:bar:baz" the first replacement leaves another colon, so the text
    // before it is looked up too and "bar" is lost. Separators at the end are dropped, except that
    // a path made of nothing else keeps one.
    const Case cases[] = {
        { "home:data/x.txt", "C:/game/data/x.txt" },
        // proj is stored as "home:/", so the slash it gains stays in the middle
        { "data:tables/a.xml", "C:/game//data/tables/a.xml" },
        { "home:", "C:/game" },
        { "home:a\\b/c\\", "C:/game/a/b/c" },
        { "win:c.txt", "D:/a/b/c.txt" },
        { "c:\\dir\\", "c:/dir" },
        { "x:y", "x:y" },
        { "foo:bar", "<unknown_assign>bar" },
        { "foo:bar:baz", "<unknown_assign>baz" },
        { "/abs/path//", "/abs/path" },
        { "//", "/" },
        // a colon behind a separator belongs to a file name
        { "/abs/a:b", "/abs/a:b" },
        { "rel/a:b", "rel/a:b" },
        { "", "" },
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(this->fileServer->ManglePath(c.path).Get(), c.expected) << c.path;
    }
}

TEST_F(KernelFolderTest, ManglePathStopsAtCyclicAssigns)
{
    // loop refers to itself, ping and pong only to each other, so comparing an assign with its own
    // name would not be enough to find both cycles.
    this->fileServer->SetAssign("loop", "loop:a");
    this->fileServer->SetAssign("ping", "pong:x");
    this->fileServer->SetAssign("pong", "ping:y");
    // The message quotes the path as the caller passed it, not a partly resolved form.
    EXPECT_DEATH(this->fileServer->ManglePath("loop:file"), "ManglePath\\(loop:file\\): assigns refer to each other in a cycle!");
    EXPECT_DEATH(this->fileServer->ManglePath("ping:file"), "in a cycle!");
}

TEST_F(KernelFolderTest, MakePathCreatesEveryMissingLevel)
{
    EXPECT_TRUE(this->fileServer->MakePath("user:a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(this->userDir + "/a/b/c"));
    // A path that already exists counts as success, so callers can ask for it without checking
    // first.
    EXPECT_TRUE(this->fileServer->MakePath("user:a/b"));
    EXPECT_TRUE(this->fileServer->DirectoryExists("user:a/b"));

    this->fileServer->SetAssign("deep", this->Path("x/y").c_str());
    // The test has not made x/y itself, so the levels inside the assign's target are created along
    // with z and w. The backslash separates levels just as a slash does.
    EXPECT_TRUE(this->fileServer->MakePath("deep:z\\w/"));
    EXPECT_TRUE(std::filesystem::is_directory(this->Path("x/y/z/w")));

    // a file in the way
    WriteFile(this->userDir + "/file", "x");
    // No folder can be made below a regular file; MakePath reports this with false and leaves the
    // file in place.
    EXPECT_FALSE(this->fileServer->MakePath("user:file/sub"));
    EXPECT_FALSE(this->fileServer->DirectoryExists("user:file"));
}

TEST_F(KernelFolderTest, FileQueriesAnswerForFilesOnly)
{
    WriteFile(this->tempDir + "/f.bin", std::string(1000, 'x'));
    // UTIME_OMIT leaves the access time alone. The write time is set to 1000000000 seconds and 5
    // milliseconds after 1970. In ticks that is 116444736000000000 for the years from 1601 to
    // 1970, plus 10000000000000000, plus 50000, which gives the 126444736000050000 expected below.
    struct timespec times[2] = { { 0, UTIME_OMIT }, { 1000000000, 5000000 } };
    ASSERT_EQ(0, utimensat(AT_FDCWD, (this->tempDir + "/f.bin").c_str(), times, 0));

    EXPECT_TRUE(this->fileServer->FileExists("temp:f.bin"));
    EXPECT_FALSE(this->fileServer->FileExists("temp:missing"));
    EXPECT_FALSE(this->fileServer->FileExists("temp:"));
    EXPECT_TRUE(this->fileServer->DirectoryExists("temp:"));
    EXPECT_FALSE(this->fileServer->DirectoryExists("temp:f.bin"));
    EXPECT_EQ(this->fileServer->GetFileSize("temp:f.bin"), 1000);
    // A missing file gives size 0, as an empty one would, so the size alone does not tell whether
    // the file exists. The write time of a missing file is likewise 0.
    EXPECT_EQ(this->fileServer->GetFileSize("temp:missing"), 0);
    // 2001-09-09 01:46:40.005 UTC in 100-nanosecond ticks since 1601
    EXPECT_EQ(this->fileServer->GetFileWriteTime("temp:f.bin").GetTicks(), 126444736000050000ull);
    EXPECT_EQ(this->fileServer->GetFileWriteTime("temp:missing").GetTicks(), 0ull);
    EXPECT_DEATH(this->fileServer->FileExists(""), "pathName.IsValid\\(\\)");
}

TEST_F(KernelFolderTest, CopyFileReplacesReadOnlyTargetsAndKeepsSelfCopies)
{
    WriteFile(this->tempDir + "/src.txt", "source bytes");
    WriteFile(this->tempDir + "/dst.txt", "old");
    // The target starts out read-only with other content, so the copy has to replace it in spite
    // of the flag and leave a writable file.
    this->fileServer->SetFileReadOnly("temp:dst.txt", true);
    EXPECT_TRUE(this->fileServer->IsFileReadOnly("temp:dst.txt"));

    EXPECT_TRUE(this->fileServer->CopyFile("temp:src.txt", "temp:dst.txt"));
    EXPECT_EQ(ReadFile(this->tempDir + "/dst.txt"), "source bytes");
    EXPECT_FALSE(this->fileServer->IsFileReadOnly("temp:dst.txt"));

    EXPECT_TRUE(this->fileServer->CopyFile("temp:src.txt", "temp:new.txt"));
    EXPECT_EQ(ReadFile(this->tempDir + "/new.txt"), "source bytes");
    // Zero bytes read from an empty source must not be taken for a failure, and the target still
    // has to be created.
    WriteFile(this->tempDir + "/empty", "");
    EXPECT_TRUE(this->fileServer->CopyFile("temp:empty", "temp:empty2"));
    EXPECT_EQ(ReadFile(this->tempDir + "/empty2"), "");

    // the same file under two names: reading ends before the target is truncated
    EXPECT_TRUE(this->fileServer->CopyFile("temp:src.txt", (this->tempDir + "/src.txt").c_str()));
    EXPECT_EQ(ReadFile(this->tempDir + "/src.txt"), "source bytes");

    // A missing source ends the process, whereas an unwritable target only gives false. Callers
    // unsure of the source have to ask FileExists first.
    EXPECT_DEATH(this->fileServer->CopyFile("temp:missing", "temp:x"),
                 "nFileServer2::CopyFile\\(temp:missing, temp:x\\): could not open source file!");
    // a target that cannot be written is a failure the caller handles, and leaves no file behind
    EXPECT_FALSE(this->fileServer->CopyFile("temp:src.txt", "temp:nodir/x"));
    // CopyFile does not create the missing parent folders of its target.
    EXPECT_FALSE(std::filesystem::exists(this->tempDir + "/nodir"));
}

TEST_F(KernelFolderTest, CopyLeavesATargetHoldingTheSameBytesAndReplacesAnyOther)
{
    // The inode number tells whether a name still refers to the same file on disk: a file left
    // alone keeps its number, a new file put in its place has another. If stat fails, st stays
    // zeroed and the expectation reports it.
    auto inode = [this](const char* name) {
        struct stat st = {};
        EXPECT_EQ(0, stat((this->tempDir + "/" + name).c_str(), &st));
        return st.st_ino;
    };
    WriteFile(this->tempDir + "/src.txt", "source bytes");
    WriteFile(this->tempDir + "/same.txt", "source bytes");
    // This text has the same 12 bytes in length as the source and differs in the last one, so
    // comparing sizes would miss it. longer.txt agrees in its first 12 bytes, so comparing only as
    // many bytes as the source has would miss that one.
    WriteFile(this->tempDir + "/other.txt", "source bytez");
    WriteFile(this->tempDir + "/longer.txt", "source bytes and more");
    this->fileServer->SetFileReadOnly("temp:same.txt", true);
    const ino_t sameInode = inode("same.txt");
    const ino_t otherInode = inode("other.txt");

    EXPECT_TRUE(this->fileServer->CopyFile("temp:src.txt", "temp:same.txt"));
    EXPECT_EQ(inode("same.txt"), sameInode);
    // Although the bytes were left alone, the read-only flag is gone, so the caller finds the
    // target in the same state as after a real copy.
    EXPECT_FALSE(this->fileServer->IsFileReadOnly("temp:same.txt"));
    EXPECT_EQ(ReadFile(this->tempDir + "/same.txt"), "source bytes");

    // one byte apart, and a longer file starting with the same bytes: both written anew
    EXPECT_TRUE(this->fileServer->CopyFile("temp:src.txt", "temp:other.txt"));
    EXPECT_NE(inode("other.txt"), otherInode);
    EXPECT_EQ(ReadFile(this->tempDir + "/other.txt"), "source bytes");
    EXPECT_TRUE(this->fileServer->CopyFile("temp:src.txt", "temp:longer.txt"));
    EXPECT_EQ(ReadFile(this->tempDir + "/longer.txt"), "source bytes");
}

TEST_F(KernelFolderTest, DeletesReportSuccessAndMissingPathsCountAsReadOnly)
{
    // The folder d comes into being together with the file; nothing else in this test creates it.
    WriteFile(this->tempDir + "/d/f", "x");
    // A folder that still holds a file is kept and false is returned, so the content has to be
    // deleted first.
    EXPECT_FALSE(this->fileServer->DeleteDirectory("temp:d"));
    EXPECT_TRUE(this->fileServer->DeleteFile("temp:d/f"));
    EXPECT_FALSE(this->fileServer->DeleteFile("temp:d/f"));
    EXPECT_TRUE(this->fileServer->DeleteDirectory("temp:d"));
    EXPECT_FALSE(std::filesystem::exists(this->tempDir + "/d"));

    // True is also the answer for a missing path, so it does not prove that there is a file.
    EXPECT_TRUE(this->fileServer->IsFileReadOnly("temp:missing"));
    // Clearing the flag on a missing path has to return quietly and must not create the file.
    this->fileServer->SetFileReadOnly("temp:missing", false);
    EXPECT_FALSE(std::filesystem::exists(this->tempDir + "/missing"));
}

TEST_F(KernelFolderTest, ListingsAreSortedFullPathsOfOneKind)
{
    // The names differ in case and extension, and one has bytes outside ASCII. Its literal is
    // split before "e.xml" because a hex escape takes in every hex digit that follows and would
    // swallow the e.
    for (const char* file : { "b.xml", "a.xml", "c.txt", "A.XML", "gr\xc3\xbc\xc3\x9f" "e.xml" })
    {
        WriteFile(this->tempDir + "/list/" + file, "x");
    }
    // The folder x.xml fits the file pattern by name, so only its kind can keep it out of the file
    // listings.
    for (const char* dir : { "sub2", "sub1", "x.xml" })
    {
        std::filesystem::create_directories(this->tempDir + "/list/" + dir);
    }
    std::string d = this->tempDir + "/list/";

    // The order goes by character code and not by alphabet: 'A' is 0x41 and comes before 'a' with
    // 0x61.
    EXPECT_EQ(Texts(this->fileServer->ListFiles("temp:list")),
              (std::vector<std::string>{ d + "A.XML", d + "a.xml", d + "b.xml", d + "c.txt", d + "gr\xc3\xbc\xc3\x9f" "e.xml" }));
    // Matching respects case, so A.XML is left out.
    EXPECT_EQ(Texts(this->fileServer->ListMatchingFiles("temp:list", "*.xml")),
              (std::vector<std::string>{ d + "a.xml", d + "b.xml", d + "gr\xc3\xbc\xc3\x9f" "e.xml" }));
    // The pattern is compared with the full path, not with the bare name. The star takes
    // everything up to a slash, and [ab] then tests the first letter of the file name. This is
    // also why the folder pattern below starts with a star.
    EXPECT_EQ(Texts(this->fileServer->ListMatchingFiles("temp:list", "*/[ab].*")),
              (std::vector<std::string>{ d + "a.xml", d + "b.xml" }));
    EXPECT_EQ(Texts(this->fileServer->ListDirectories("temp:list")),
              (std::vector<std::string>{ d + "sub1", d + "sub2", d + "x.xml" }));
    EXPECT_EQ(Texts(this->fileServer->ListMatchingDirectories("temp:list", "*sub?")),
              (std::vector<std::string>{ d + "sub1", d + "sub2" }));
    // A missing folder and a path that names a file both give an empty list, so an empty result
    // does not prove that the folder exists.
    EXPECT_TRUE(this->fileServer->ListFiles("temp:missing").IsEmpty());
    EXPECT_TRUE(this->fileServer->ListDirectories("temp:list/a.xml").IsEmpty());
}

TEST_F(KernelFolderTest, DirectoryWalksEntriesAndGuardsEmptyListings)
{
    WriteFile(this->tempDir + "/walk/f", "x");
    std::filesystem::create_directories(this->tempDir + "/walk/d");
    std::filesystem::create_directories(this->tempDir + "/empty");

    // The caller owns the returned object and deletes it at the end.
    nDirectory* dir = this->fileServer->NewDirectoryObject();
    EXPECT_FALSE(dir->Open("temp:walk/f"));
    EXPECT_FALSE(dir->IsOpen());
    ASSERT_TRUE(dir->Open("temp:walk"));
    EXPECT_FALSE(dir->IsEmpty());
    // Open already stands on the first entry, so a loop reads before it calls SetToNextEntry;
    // moving first would skip walk/d.
    EXPECT_EQ(dir->GetEntryName().Get(), this->tempDir + "/walk/d");
    EXPECT_EQ(dir->GetEntryType(), nDirectory::Directory);
    ASSERT_TRUE(dir->SetToNextEntry());
    EXPECT_EQ(dir->GetEntryName().Get(), this->tempDir + "/walk/f");
    EXPECT_EQ(dir->GetEntryType(), nDirectory::File);
    EXPECT_FALSE(dir->SetToNextEntry());
    // After the last entry the listing can be walked again from the start without opening it anew.
    EXPECT_TRUE(dir->SetToFirstEntry());
    EXPECT_EQ(dir->GetEntryName().Get(), this->tempDir + "/walk/d");
    // An open listing has to be closed before the object can be used for another folder, as is
    // done next.
    EXPECT_DEATH(dir->Open("temp:walk"), "!this->IsOpen\\(\\)");
    dir->Close();

    ASSERT_TRUE(dir->Open("temp:empty"));
    EXPECT_TRUE(dir->IsEmpty());
    // An empty listing opens successfully but has no entry to move from, so callers ask IsEmpty
    // before walking.
    EXPECT_DEATH(dir->SetToNextEntry(), "this->handle != INVALID_HANDLE_VALUE");
    // the destructor closes the listing
    delete dir;
}

TEST_F(KernelFolderTest, ScriptCommandsReachAssignsAndFiles)
{
    // Runs one script command: the class finds the prototype by name, the prototype makes a
    // command object, the inputs are filled in their order, and the file server dispatches it.
    // Rewinding afterwards lets the test read the outputs from the start. The caller has to pass
    // the returned command to done once it has read them.
    auto call = [this](const char* name, std::initializer_list<const char*> inputs) {
        nCmd* cmd = this->fileServer->GetClass()->FindCmdByName(name)->NewCmd();
        for (const char* input : inputs)
        {
            cmd->In()->SetString(input);
        }
        EXPECT_TRUE(this->fileServer->Dispatch(cmd)) << name;
        cmd->Rewind();
        return cmd;
    };
    // Gives the command back to the prototype that made it, so its outputs must be read before
    // this call.
    auto done = [](nCmd* cmd) { cmd->GetProto()->RelCmd(cmd); };

    done(call("setassign", { "work", this->tempDir.c_str() }));
    // The commands act on the same file server, so the assign set by the first one is what the
    // later ones resolve.
    nCmd* cmd = call("getassign", { "work" });
    EXPECT_EQ(cmd->Out()->GetS(), this->tempDir + "/");
    done(cmd);
    cmd = call("manglepath", { "work:a\\b" });
    EXPECT_EQ(cmd->Out()->GetS(), this->tempDir + "/a/b");
    done(cmd);

    WriteFile(this->tempDir + "/a.txt", "abc");
    cmd = call("copyfile", { "work:a.txt", "work:b.txt" });
    EXPECT_TRUE(cmd->Out()->GetB());
    done(cmd);
    cmd = call("fileexists", { "work:b.txt" });
    EXPECT_TRUE(cmd->Out()->GetB());
    done(cmd);
    cmd = call("deletefile", { "work:b.txt" });
    EXPECT_TRUE(cmd->Out()->GetB());
    done(cmd);
    EXPECT_FALSE(std::filesystem::exists(this->tempDir + "/b.txt"));
}

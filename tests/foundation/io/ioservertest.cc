//------------------------------------------------------------------------------
//  tests/foundation/io/ioservertest.cc
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/ptr.h"
#include "http/httpnzstream.h"
#include "http/httpstream.h"
#include "io/archfs/archivefilesystem.h"
#include "io/assignregistry.h"
#include "io/filestream.h"
#include "io/ioserver.h"
#include "io/memorystream.h"
#include "io/schemeregistry.h"
#include "iofoldertest.h"
#include "support/filesizelimit.h"
#include "support/printcapture.h"
#include "support/readonlyfolder.h"
#include "util/crc.h"
#include "util/localstringatomtable.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace TestStreams
{
/// a stream that reads nothing and never reaches its end
class StallingStream : public IO::MemoryStream
{
    CoreDeclareClass(StallingStream);

public:
    // Read is inherited and finds no content, so it returns zero bytes while this override keeps
    // denying the end. A loop that waits for Eof() alone would never leave such a stream, so the
    // copy and checksum loops also have to stop on an empty read.
    bool Eof() const override
    {
        return false;
    }
};
// The RTTI object of this class is what RegisterUriScheme takes further down, so that the server
// can create the stream from a URI.
CoreImplementClass(TestStreams::StallingStream, 'TSTL', IO::MemoryStream);
} // namespace TestStreams

namespace
{
/// the IO folder fixture; tests may leave the work folder read-only
class IoServerTest : public IoFolderTest
{
protected:
    // Gives the owner's permissions back before the base class runs, so that folder.Leave() meets
    // a writable work folder even after a test that took the write permission away. The add option
    // leaves the other permission bits alone.
    void TearDown() override
    {
        std::filesystem::permissions(this->workDir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        IoFolderTest::TearDown();
    }

    // Replaces the whole content if the file exists, as an ofstream truncates by default; parent
    // folders are not created. The stream closes at the end of the scope, so the bytes are out
    // before the IO server opens the file.
    void WriteFile(const std::string& relPath, const std::string& content) const
    {
        std::ofstream out(this->Path(relPath), std::ios::binary);
        out << content;
    }

    // A missing file reads as an empty string, just like an empty one. Where "" is the expected
    // content, existence has to be checked separately.
    std::string ReadFile(const std::string& relPath) const
    {
        std::ifstream in(this->Path(relPath), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    /// bytes that differ from block to block, so a misplaced block shows
    static std::string PatternBytes(size_t size)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; i++)
        {
            // i * 31 alone repeats every 256 bytes and would make all 64 KB blocks equal; i /
            // 65536 shifts the pattern by one per block. Byte 0 is 0, byte 65536 is 1 and byte
            // 1048576 is 16. After 256 such blocks (16 MB) the pattern starts over.
            bytes[i] = (char)((i * 31 + i / 65536) & 0xff);
        }
        return bytes;
    }
};

TEST_F(IoServerTest, CreatesTheStreamClassOfTheUriScheme)
{
    struct StreamCase
    {
        std::string uri;
        const Core::Rtti* streamClass;
    };
    // The HTTP rows need no network, because the streams are created but not opened.
    const StreamCase cases[] = {
        { "file:///" + this->Path("a.txt").string(), &IO::FileStream::RTTI },
        { "http://example.test/a.xml", &Http::HttpStream::RTTI },
        { "httpnz://example.test/a.xml", &Http::HttpNzStream::RTTI },
    };
    for (const StreamCase& c : cases)
    {
        IO::URI uri(c.uri.c_str());
        Ptr<IO::Stream> stream = this->server->CreateStream(uri);
        EXPECT_TRUE(stream->IsInstanceOf(*c.streamClass)) << c.uri;
        EXPECT_FALSE(stream->IsOpen()) << c.uri;
        EXPECT_EQ(stream->GetAccessMode(), IO::Stream::ReadAccess) << c.uri;
        EXPECT_TRUE(stream->GetURI() == uri) << c.uri;
    }
}

// The fixture sets up a core server and an IO server but no HTTP client registry. Creating the
// stream works without one; Open() is what runs into the singleton assertion. EXPECT_DEATH runs
// the statement in a child process, so the test itself carries on.
TEST_F(IoServerTest, HttpStreamsNeedTheThreadsClientRegistry)
{
    for (const char* text : { "http://example.test/a.xml", "httpnz://example.test/a.xml" })
    {
        Ptr<IO::Stream> stream = this->server->CreateStream(IO::URI(text));
        EXPECT_DEATH(stream->Open(), "0 != Singleton") << text;
    }
}

TEST_F(IoServerTest, CreateDirectoryMakesEveryMissingLevelShallowestFirst)
{
    EXPECT_TRUE(this->server->CreateDirectory(this->Uri("one")));
    EXPECT_TRUE(std::filesystem::is_directory(this->Path("one")));

    // None of the three levels exists yet, so this one call has to make a, then a/b, then a/b/c.
    EXPECT_TRUE(this->server->CreateDirectory(this->Uri("a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(this->Path("a/b/c")));
    EXPECT_TRUE(this->server->DirectoryExists(this->Uri("a/b")));

    // an existing directory is success without change
    EXPECT_TRUE(this->server->CreateDirectory(this->Uri("a/b")));

    // a file in the way makes the creation fail
    this->WriteFile("blocker", "x");
    // "blocker" is a regular file, so "sub" cannot be made below it and "deeper" has no parent.
    // The failure comes back as false, not as an assertion.
    EXPECT_FALSE(this->server->CreateDirectory(this->Uri("blocker/sub/deeper")));
    EXPECT_FALSE(std::filesystem::exists(this->Path("blocker/sub")));
}

TEST_F(IoServerTest, CopyFileCopiesEveryBlockAndClearsAReadOnlyTarget)
{
    // more than one 1 MB block, ending in a partial one
    std::string content = PatternBytes(1048576 + 1048576 / 2 + 7);
    // 1048576 + 524288 + 7 = 1572871 bytes: one full block, then a remainder of 524295 bytes.
    this->WriteFile("source.bin", content);
    this->WriteFile("target.bin", "old content");
    // The target has to exist and be read-only before the copy, so that the copy succeeds only if
    // it deals with the flag itself. The assertion after it makes sure the flag really took hold.
    this->server->SetReadOnly(this->Uri("target.bin"), true);
    ASSERT_TRUE(this->server->IsReadOnly(this->Uri("target.bin")));

    EXPECT_TRUE(this->server->CopyFile(this->Uri("source.bin"), this->Uri("target.bin")));
    EXPECT_FALSE(this->server->IsReadOnly(this->Uri("target.bin")));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary strings of 1.5 MB
    // each.
    EXPECT_TRUE(this->ReadFile("target.bin") == content);

    // With an empty source there is no block to write, yet the target must still come into being.
    // FileExists proves that, since ReadFile would return "" for a missing file too.
    this->WriteFile("empty.bin", "");
    EXPECT_TRUE(this->server->CopyFile(this->Uri("empty.bin"), this->Uri("emptycopy.bin")));
    EXPECT_TRUE(this->server->FileExists(this->Uri("emptycopy.bin")));
    EXPECT_EQ(this->ReadFile("emptycopy.bin"), "");

    // the source is read whole before the target is written, so a copy onto itself keeps it
    EXPECT_TRUE(this->server->CopyFile(this->Uri("source.bin"), this->Uri("source.bin")));
    EXPECT_TRUE(this->ReadFile("source.bin") == content);
}

/// a restriction the child process of a copy runs under, and the reason the copy then gives
struct CopyFailureCase
{
    // Goes into failure messages; the test names are built from the index instead.
    const char* label;
    bool readOnlyFolder;
    // Limit in bytes for files written by the child; 0 leaves the limit untouched.
    rlim_t fileSizeLimit;
    // A regular expression matched against the child's stderr, hence the escaped parentheses.
    const char* message;
};

// IoServerTest already derives from testing::Test, so WithParamInterface adds just GetParam().
// TestWithParam would bring in a second Test base.
class IoServerCopyFailureTest : public IoServerTest, public testing::WithParamInterface<CopyFailureCase>
{
};

// The restriction is applied in a child process, so neither the file size limit nor a read-only
// folder set up there by process state hampers the parent. The parent prepares the files
// beforehand and inspects the same folder after the child has ended.
TEST_P(IoServerCopyFailureTest, FailedWriteReportsItsReasonAndKeepsTheOldTarget)
{
    const CopyFailureCase& c = GetParam();
    // 300000 bytes exceed the 65536 byte limit of the second case, so that copy fails with part of
    // the data already written.
    this->WriteFile("source.bin", PatternBytes(300000));
    this->WriteFile("target.bin", "old content");
    IO::URI from = this->Uri("source.bin");
    IO::URI to = this->Uri("target.bin");
    // Exit code 0 means the copy reported failure as expected, 1 that it claimed success, and 2
    // that the folder could not be made read-only. Both the code and the message must match. The
    // captured text is sent to stderr because that is the output EXPECT_EXIT searches.
    EXPECT_EXIT(
        {
            std::string why;
            if (c.readOnlyFolder && !MakeFolderReadOnly(this->workDir, &why))
            {
                fprintf(stderr, "%s\n", why.c_str());
                _exit(2);
            }
            if (0 != c.fileSizeLimit)
            {
                // Set after the test files were written by the parent, so the limit bears on the
                // copy and not on the preparation.
                LimitFileSize(c.fileSizeLimit);
            }
            PrintCapture capture;
            const bool copied = this->server->CopyFile(from, to);
            fprintf(stderr, "%s\n", capture.Text().c_str());
            _exit(copied ? 1 : 0);
        },
        testing::ExitedWithCode(0), c.message)
        << c.label;
    // A failed copy must leave the old target whole, not truncated or half replaced, and must
    // leave no ".~target.bin" beside it.
    EXPECT_EQ(this->ReadFile("target.bin"), "old content") << c.label;
    EXPECT_FALSE(std::filesystem::exists(this->Path(".~target.bin"))) << c.label;
}

// The read-only case accepts two system messages, as the reason depends on how the folder was made
// read-only. Test names use the index because GoogleTest allows no spaces or hyphens in them, and
// the labels contain both.
INSTANTIATE_TEST_SUITE_P(Restrictions, IoServerCopyFailureTest, testing::Values(
    CopyFailureCase{"read-only folder", true, 0,
                    "IO::IoServer::CopyFile\\(\\): could not write target file '.*target.bin': "
                    "cannot create the file: (Read-only file system|Permission denied)"},
    // the child's files stop growing at 64 KB, part-way through the copy
    CopyFailureCase{"disk full part-way", false, 65536,
                    "IO::IoServer::CopyFile\\(\\): could not write target file '.*target.bin': "
                    "cannot write the file: File too large"}),
    [](const testing::TestParamInfo<CopyFailureCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(IoServerTest, ComputeFileCrcMatchesTheChecksumOfTheWholeContent)
{
    // Covers no content, a short file, exactly 64 KB, and 3 * 65536 + 100 = 196708 bytes, which
    // ends in a partial 64 KB piece.
    for (size_t size : { (size_t)0, (size_t)5, (size_t)65536, (size_t)(3 * 65536 + 100) })
    {
        std::string content = PatternBytes(size);
        this->WriteFile("crc.bin", content);
        Util::Crc crc;
        crc.Begin();
        // The reference takes the content in a single Compute call, so the server's result must
        // not depend on how it splits the file while reading.
        crc.Compute((const unsigned char*)content.data(), (SizeT)content.size());
        crc.End();
        EXPECT_EQ(this->server->ComputeFileCrc(this->Uri("crc.bin")), crc.GetResult()) << "size " << size;
    }
}

TEST_F(IoServerTest, CopyAndCrcStopOnAStreamThatReadsNothingBeforeItsEnd)
{
    // Registration has to come before the first use of a stall URI, since creating a stream for an
    // unknown scheme fails an assertion.
    IO::SchemeRegistry::Instance()->RegisterUriScheme("stall", TestStreams::StallingStream::RTTI);
    IO::URI stalling("stall://device/data");
    this->WriteFile("copy.bin", "old copy");
    PrintCapture capture;
    // The source fails before the target is touched: the copy returns false and the old content
    // stays.
    EXPECT_FALSE(this->server->CopyFile(stalling, this->Uri("copy.bin")));
    EXPECT_EQ(this->ReadFile("copy.bin"), "old copy");
    EXPECT_TRUE(capture.Contains("IO::IoServer::CopyFile(): could not read source file 'stall://device/data' to its end!"))
        << capture.Text();
    // Begin and End without Compute give the checksum of zero bytes. ComputeFileCrc is expected to
    // return the same value for the stalled stream, so its result does not tell such a stream from
    // an empty file.
    Util::Crc emptyCrc;
    emptyCrc.Begin();
    emptyCrc.End();
    EXPECT_EQ(this->server->ComputeFileCrc(stalling), emptyCrc.GetResult());
    IO::SchemeRegistry::Instance()->UnregisterUriScheme("stall");
}

TEST_F(IoServerTest, ListsFilesAndDirectoriesByPattern)
{
    // The files and folders are created out of alphabetical order, so the expected lists hold only
    // if the server returns sorted names.
    this->WriteFile("b.xml", "b");
    this->WriteFile("a.txt", "a");
    this->WriteFile("c.xml", "c");
    std::filesystem::create_directories(this->Path("sub2"));
    std::filesystem::create_directories(this->Path("sub1"));
    // The full-path rows append "/b.xml" and the like to localPath, so LocalPath() has to come
    // without a trailing slash although the path behind Uri("") ends in one.
    IO::URI dir = this->Uri("");
    std::string localPath = dir.LocalPath().AsCharPtr();

    struct ListCase
    {
        bool directories;
        const char* pattern;
        bool asFullPath;
        std::vector<std::string> expected;
    };
    // A pattern without a match gives an empty list, not an error. Files and folders do not mix:
    // "*" leaves sub1 and sub2 out of the file list and the three files out of the directory list.
    const ListCase cases[] = {
        { false, "*", false, { "a.txt", "b.xml", "c.xml" } },
        { false, "*.xml", false, { "b.xml", "c.xml" } },
        { false, "*.xml", true, { localPath + "/b.xml", localPath + "/c.xml" } },
        { false, "*.none", true, {} },
        { true, "*", false, { "sub1", "sub2" } },
        { true, "*", true, { localPath + "/sub1", localPath + "/sub2" } },
    };
    for (const ListCase& c : cases)
    {
        Util::Array<Util::String> names = c.directories
            ? this->server->ListDirectories(dir, c.pattern, c.asFullPath)
            : this->server->ListFiles(dir, c.pattern, c.asFullPath);
        // Converted to standard strings so that GoogleTest can compare the lists in order and
        // print them on a mismatch.
        std::vector<std::string> actual;
        for (const Util::String& name : names)
        {
            actual.push_back(name.AsCharPtr());
        }
        EXPECT_EQ(actual, c.expected) << c.pattern << (c.directories ? " directories" : " files") << (c.asFullPath ? " full" : "");
    }
}

TEST_F(IoServerTest, ExistenceDeletionAndWriteTimeGoToTheDisk)
{
    this->WriteFile("f.txt", "f");
    std::filesystem::create_directories(this->Path("d"));
    // Existence depends on the kind of entry: a directory is no file, a file is no directory, and
    // a missing path is a plain false.
    EXPECT_TRUE(this->server->FileExists(this->Uri("f.txt")));
    EXPECT_FALSE(this->server->FileExists(this->Uri("d")));
    EXPECT_TRUE(this->server->DirectoryExists(this->Uri("d")));
    EXPECT_FALSE(this->server->DirectoryExists(this->Uri("f.txt")));
    EXPECT_FALSE(this->server->FileExists(this->Uri("missing")));

    // A fixed time long past, so the write time the file got on creation cannot pass for it.
    IO::FileTime fileTime = IO::FileTime::FromUnixTime(1000000000, 0);
    this->server->SetFileWriteTime(this->Uri("f.txt"), fileTime);
    EXPECT_TRUE(this->server->GetFileWriteTime(this->Uri("f.txt")) == fileTime);

    EXPECT_TRUE(this->server->DeleteFile(this->Uri("f.txt")));
    EXPECT_FALSE(std::filesystem::exists(this->Path("f.txt")));
    // Deleting a file that is already gone returns false and does not assert.
    EXPECT_FALSE(this->server->DeleteFile(this->Uri("f.txt")));
    EXPECT_TRUE(this->server->DeleteDirectory(this->Uri("d")));
    EXPECT_FALSE(std::filesystem::exists(this->Path("d")));
}

TEST_F(IoServerTest, NothingMountsAndTheLastServerClearsTheStandardArchiveFlag)
{
    // The file on disk carries the .zip extension, while the mount calls name the archive without
    // it.
    this->WriteFile("pack.zip", "not an archive");
    EXPECT_TRUE(this->server->IsArchiveFileSystemEnabled());
    PrintCapture capture;
    EXPECT_FALSE(this->server->MountArchive(this->Uri("pack")));
    EXPECT_TRUE(capture.Contains("is not a readable zip archive"));
    EXPECT_FALSE(this->server->IsArchiveMounted(this->Uri("pack")));

    // the standard archive flag is cleared by the last IO server, so a new one may mount again
    this->server->MountStandardArchives();
    // The old server must be released first. Assigning the result of Create() directly would run
    // Create() while the old server is still alive, and that fails the "0 == Singleton" assertion.
    this->server = nullptr;
    this->server = IO::IoServer::Create();
    this->server->MountStandardArchives();
    // Passes only because the new server has just mounted the archives; without that,
    // UnmountStandardArchives fails its assertion.
    this->server->UnmountStandardArchives();
}

TEST_F(IoServerTest, EachThreadHasItsOwnServerSharingTheRegistries)
{
    // The fixture's server keeps these shared objects alive until after the joins, so the raw
    // pointers stay valid for the whole test.
    IO::AssignRegistry* assignRegistry = IO::AssignRegistry::Instance();
    IO::SchemeRegistry* schemeRegistry = IO::SchemeRegistry::Instance();
    IO::ArchiveFileSystem* archiveFileSystem = IO::ArchiveFileSystem::Instance();

    const int numThreads = 6;
    // Holds each thread, and with it the thread's server, until all six servers exist side by
    // side.
    std::barrier allCreated(numThreads);
    // Elements of vector<char> are separate objects, so the threads may write neighbouring ones at
    // once; vector<bool> packs bits and would be a data race. The start values 1 and 0 are the
    // failing ones, so a result that was never written shows up.
    std::vector<char> hadServer(numThreads, 1);
    std::vector<char> shared(numThreads, 0);
    std::vector<IO::IoServer*> servers(numThreads, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < numThreads; t++)
    {
        // t is captured by value because the loop changes it while threads run. The vectors and
        // the barrier are captured by reference and outlive the threads, which are joined below.
        threads.emplace_back([&, t]() {
            // Asked before Create(): the server singleton belongs to the thread, so a new thread
            // sees none although the main thread has one.
            hadServer[t] = IO::IoServer::HasInstance();
            // what a foundation thread sets up for itself
            Util::LocalStringAtomTable localStringAtomTable;
            // The core server comes before the IO server. Locals die in reverse order, so the IO
            // server goes first, then the core server, then the atom table.
            Ptr<Core::CoreServer> threadCoreServer = Core::CoreServer::Create();
            Ptr<IO::IoServer> threadServer = IO::IoServer::Create();
            servers[t] = IO::IoServer::Instance();
            shared[t] = (IO::AssignRegistry::Instance() == assignRegistry)
                && (IO::SchemeRegistry::Instance() == schemeRegistry)
                && (IO::ArchiveFileSystem::Instance() == archiveFileSystem);
            allCreated.arrive_and_wait();
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (int t = 0; t < numThreads; t++)
    {
        EXPECT_FALSE(hadServer[t]) << "thread " << t;
        EXPECT_TRUE(shared[t]) << "thread " << t;
        // The servers died with their threads, so these pointers are compared as addresses and not
        // followed.
        EXPECT_NE(servers[t], this->server.get()) << "thread " << t;
    }
    EXPECT_EQ(IO::IoServer::Instance(), this->server.get());
    // Six servers have come and gone, but the shared registry must stay set up as long as the main
    // thread's server lives.
    EXPECT_TRUE(assignRegistry->IsValid());
}

// Uses no fixture, because a server on the main thread would keep the shared objects alive and
// hide whether they die with the last thread's server.
TEST(IoServerLifetimeTest, ServersCreatedTogetherShareOneSetOfObjectsThatDiesWithTheLast)
{
    ASSERT_FALSE(IO::AssignRegistry::HasInstance());
    const int numThreads = 8;
    // Without the barrier an early thread could finish, destroy the shared set as its last user
    // and let a later thread build a new one, so the pointers could differ.
    std::barrier allCreated(numThreads);
    std::vector<IO::AssignRegistry*> assignRegistries(numThreads, nullptr);
    std::vector<IO::SchemeRegistry*> schemeRegistries(numThreads, nullptr);
    std::vector<IO::ArchiveFileSystem*> archiveFileSystems(numThreads, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < numThreads; t++)
    {
        threads.emplace_back([&, t]() {
            // what a foundation thread sets up for itself
            Util::LocalStringAtomTable localStringAtomTable;
            Ptr<Core::CoreServer> threadCoreServer = Core::CoreServer::Create();
            Ptr<IO::IoServer> threadServer = IO::IoServer::Create();
            assignRegistries[t] = IO::AssignRegistry::Instance();
            schemeRegistries[t] = IO::SchemeRegistry::Instance();
            archiveFileSystems[t] = IO::ArchiveFileSystem::Instance();
            allCreated.arrive_and_wait();
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (int t = 1; t < numThreads; t++)
    {
        EXPECT_EQ(assignRegistries[t], assignRegistries[0]) << "thread " << t;
        EXPECT_EQ(schemeRegistries[t], schemeRegistries[0]) << "thread " << t;
        EXPECT_EQ(archiveFileSystems[t], archiveFileSystems[0]) << "thread " << t;
    }
    // All threads are joined, so the last server is gone and the three shared objects must be gone
    // with it.
    EXPECT_FALSE(IO::AssignRegistry::HasInstance());
    EXPECT_FALSE(IO::SchemeRegistry::HasInstance());
    EXPECT_FALSE(IO::ArchiveFileSystem::HasInstance());
}

using IoServerDeathTest = IoServerTest;

// The suite name ends in DeathTest, which makes GoogleTest run it ahead of the other suites. The
// expected texts are regular expressions over the assertion message.
TEST_F(IoServerDeathTest, MisuseFailsItsAssertion)
{
    EXPECT_DEATH(IO::IoServer::Create(), "0 == Singleton");
    EXPECT_DEATH(this->server->CreateStream(IO::URI()), "!uri.IsEmpty\\(\\)");
    EXPECT_DEATH(this->server->CreateStream(IO::URI("ftp://host/a")),
                 "SchemeRegistry::Instance\\(\\)->IsUriSchemeRegistered\\(uri.Scheme\\(\\)\\)");
    // http is a registered scheme, yet the disk operations accept file URIs alone; registration
    // does not help here.
    EXPECT_DEATH(this->server->DeleteFile(IO::URI("http://host/a")), "uri.Scheme\\(\\) == \"file\"");
    EXPECT_DEATH(this->server->CreateDirectory(IO::URI("http://host/a")), "uri.Scheme\\(\\) == \"file\"");
    EXPECT_DEATH(this->server->ListFiles(this->Uri(""), "", false), "pattern.IsValid\\(\\)");
    EXPECT_DEATH(this->server->UnmountStandardArchives(), "StandardArchivesMounted");
}

// A source that cannot be opened ends the process, unlike a failed read or write, for which
// CopyFile returns false. Callers have to check existence first.
TEST_F(IoServerDeathTest, UnopenableFilesAreFatalForCopyAndCrc)
{
    EXPECT_DEATH(this->server->CopyFile(this->Uri("missing"), this->Uri("target")), "could not open source file");
    EXPECT_DEATH(this->server->ComputeFileCrc(this->Uri("missing")), "could not open file");
}
} // namespace

//------------------------------------------------------------------------------
//  tests/foundation/io/ziparchivetest.cc
//------------------------------------------------------------------------------
#include "extlibs/zlib/iohalcyr3.h"
#include "io/zipfs/zipfilestream.h"
#include "support/printcapture.h"
#include "util/localstringatomtable.h"
#include "ziptestfixture.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <future>
#include <thread>
#include <unistd.h>

namespace
{
/// names of an array of strings, for comparing with a vector
std::vector<std::string>
Names(const Util::Array<Util::String>& names)
{
    std::vector<std::string> result;
    for (const Util::String& name : names)
    {
        result.push_back(name.AsCharPtr());
    }
    return result;
}

/// the byte index of the nth occurrence of a signature, npos when there is none
size_t
FindNth(const std::string& bytes, const char* signature, int n)
{
    // The length 4 is given so that exactly the four signature bytes are compared. n counts from
    // zero, so FindNth(bytes, CentralSignature, 1) gives the second record.
    size_t pos = bytes.find(signature, 0, 4);
    for (int i = 0; (i < n) && (std::string::npos != pos); i++)
    {
        // The search resumes one byte past the last match. The loop has to stop at npos, because
        // npos + 1 wraps to 0 and would find the first match again.
        pos = bytes.find(signature, pos + 1, 4);
    }
    return pos;
}

// Overwrites four bytes in place, lowest byte first as zip fields are stored: 0x7ffffff0 becomes
// f0 ff ff 7f. The string does not grow and the index is not checked, so pos + 3 must lie inside
// it.
void
PutU32(std::string& bytes, size_t pos, uint32_t value)
{
    for (int i = 0; i < 4; i++)
    {
        bytes[pos + i] = (char)(value >> (8 * i));
    }
}

// In the zip format the first signature starts a file's record in the central directory, the
// second starts the end record that says where that directory lies.
const char* const CentralSignature = "PK\x01\x02";
const char* const EndSignature = "PK\x05\x06";

// Shares one archive layout among the tests. A test calls MakePack itself and mounts the result
// itself, so it can first add files on the disk or damage the archive's bytes.
class ZipArchiveTest : public ZipTest
{
protected:
    void MakePack()
    {
        // Each entry is a name, whether it is deflated, and its content. The order matters to the
        // listing tests: b.txt stands before a.txt to show that names are not sorted, "sub/deep/"
        // follows a file that already implies it, and "dironly/" is known from its own entry
        // alone.
        this->MakeZip("pack.zip", {{"top.txt", false, "archive top"},
                                   {"sub/deep/data.bin", true, this->data},
                                   {"sub/b.txt", true, "bee"},
                                   {"sub/a.txt", false, "ay"},
                                   {"sub/empty.txt", false, ""},
                                   {"dironly/", false, ""},
                                   {"sub/deep/", false, ""}});
    }

    // Serves both as the content of sub/deep/data.bin and as the expected result when that entry
    // is read, copied or measured.
    std::string data = Pattern(300000, 7);
};

TEST_F(ZipArchiveTest, MountedArchiveTakesPrecedenceOverTheFolder)
{
    this->MakePack();
    // top.txt exists in the archive and on the disk with different texts, so the text that is read
    // tells which of the two answered.
    WriteBytes(this->Path("top.txt"), "disk top");
    WriteBytes(this->Path("only.txt"), "disk only");
    // An archive is mounted, queried and unmounted by its path without the ".zip" extension.
    ASSERT_TRUE(this->server->MountArchive(this->Uri("pack")));
    EXPECT_TRUE(this->server->IsArchiveMounted(this->Uri("pack")));

    // streams: archive entries first, other files from the disk
    Ptr<IO::Stream> stream = this->server->CreateStream(this->Uri("top.txt"));
    // The caller asked for a plain file path; the stream's type and its scheme show that the path
    // was turned into a zip URI when the stream was created.
    EXPECT_TRUE(stream->IsA(IO::ZipFileStream::RTTI));
    EXPECT_EQ("zip", std::string(stream->GetURI().Scheme().AsCharPtr()));
    EXPECT_EQ("archive top", ReadStream(stream));
    EXPECT_TRUE(this->data == ReadStream(this->server->CreateStream(this->Uri("sub/deep/data.bin"))));
    EXPECT_EQ("", ReadStream(this->server->CreateStream(this->Uri("sub/empty.txt"))));
    EXPECT_EQ("disk only", ReadStream(this->server->CreateStream(this->Uri("only.txt"))));
    // The entry is reported as read-only although a file of the same name, just written by this
    // test, lies on the disk.
    EXPECT_TRUE(this->server->IsReadOnly(this->Uri("top.txt")));
    EXPECT_FALSE(this->server->IsReadOnly(this->Uri("only.txt")));

    // existence: files and directories of the archive, case-sensitive
    EXPECT_TRUE(this->server->FileExists(this->Uri("sub/deep/data.bin")));
    // A backslash in the requested path finds the entry stored as "sub/a.txt".
    EXPECT_TRUE(this->server->FileExists(this->Uri("sub\\a.txt")));
    EXPECT_FALSE(this->server->FileExists(this->Uri("SUB/a.txt")));
    EXPECT_FALSE(this->server->FileExists(this->Uri("sub/missing.txt")));
    EXPECT_TRUE(this->server->DirectoryExists(this->Uri("sub/deep")));
    EXPECT_TRUE(this->server->DirectoryExists(this->Uri("dironly")));
    EXPECT_FALSE(this->server->DirectoryExists(this->Uri("sub/a.txt")));

    // listings in central-directory order (a directory listed after its files is not repeated);
    // the archive's own folder comes from the disk
    EXPECT_EQ((std::vector<std::string>{"b.txt", "a.txt", "empty.txt"}),
              Names(this->server->ListFiles(this->Uri("sub"), "*", false)));
    EXPECT_EQ((std::vector<std::string>{"a.txt"}), Names(this->server->ListFiles(this->Uri("sub"), "a*", false)));
    EXPECT_EQ((std::vector<std::string>{"deep"}), Names(this->server->ListDirectories(this->Uri("sub"), "*", false)));
    // only.txt and pack.zip are not entries of the archive, so their presence shows that the disk
    // was listed. top.txt appears once although both places hold it.
    EXPECT_EQ((std::vector<std::string>{"only.txt", "pack.zip", "top.txt"}),
              Names(this->server->ListFiles(this->Uri(""), "*", false)));

    // copying out of the archive reads the entry
    EXPECT_TRUE(this->server->CopyFile(this->Uri("sub/deep/data.bin"), this->Uri("copy.bin")));
    EXPECT_TRUE(this->data == ReadBytes(this->Path("copy.bin")));

    // Unmounting uncovers the disk's top.txt again, while sub/a.txt is gone because it existed in
    // the archive alone.
    this->server->UnmountArchive(this->Uri("pack"));
    EXPECT_FALSE(this->server->IsArchiveMounted(this->Uri("pack")));
    EXPECT_EQ("disk top", ReadStream(this->server->CreateStream(this->Uri("top.txt"))));
    EXPECT_FALSE(this->server->FileExists(this->Uri("sub/a.txt")));
}

// Local paths are matched against the mounted archives through the URI text, which cannot carry a "?" or
// "#" of a file name: a name with "?" before "#" stopped the program with an assertion, and one with "#"
// was looked up without the part after it.
TEST_F(ZipArchiveTest, FileNamesWithQueryAndFragmentCharactersAreLookedUpWhole)
{
    this->MakeZip("pack.zip", {{"a#b.txt", false, "archive hash"}});
    ASSERT_TRUE(this->server->MountArchive(this->Uri("pack")));
    WriteBytes(this->Path("what?#now.txt"), "disk query");
    // A decoy: if "a#b.txt" were cut at the "#", the lookup would find this file and read "disk a"
    // instead of "archive hash".
    WriteBytes(this->Path("a"), "disk a");

    // a text without ":" is a local path as a whole
    const IO::URI query((this->Path("what?#now.txt")).string().c_str());
    EXPECT_TRUE(this->server->FileExists(query));
    EXPECT_EQ("disk query", ReadStream(this->server->CreateStream(query)));
    const IO::URI hash((this->Path("a#b.txt")).string().c_str());
    EXPECT_EQ("archive hash", ReadStream(this->server->CreateStream(hash)));

    // an archive in a folder whose name holds them mounts and answers
    std::filesystem::create_directories(this->Path("odd?#dir"));
    this->MakeZip("odd?#dir/inner.zip", {{"inside.txt", true, "inside"}});
    ASSERT_TRUE(this->server->MountArchive(IO::URI(this->Path("odd?#dir/inner").string().c_str())));
    EXPECT_EQ("inside", ReadStream(this->server->CreateStream(IO::URI(this->Path("odd?#dir/inside.txt").string().c_str()))));
}

TEST_F(ZipArchiveTest, ArchiveAnswersPathsInsideItsFolderOnly)
{
    this->MakePack();
    Ptr<IO::Archive> archive = this->Mount("pack");
    ASSERT_TRUE(archive.isvalid());
    std::string root = this->workDir.string() + "/";
    EXPECT_EQ("sub/a.txt", std::string(archive->ConvertToPathInArchive((root + "sub/a.txt").c_str()).AsCharPtr()));
    // The archive's own folder gives an empty path, just as a path outside it does, so an empty
    // result means that there is no entry to look up.
    EXPECT_TRUE(archive->ConvertToPathInArchive(root.c_str()).IsEmpty());
    EXPECT_TRUE(archive->ConvertToPathInArchive("/elsewhere/sub/a.txt").IsEmpty());
    // Neither an empty path nor a lone "/" yields an entry for the root; both give null.
    EXPECT_EQ(nullptr, archive->FindDirEntry(""));
    EXPECT_EQ(nullptr, archive->FindFileEntry("/"));
    EXPECT_TRUE(archive->ListFiles("nothing", "*").IsEmpty());
    // Stops the test on null, since the next line dereferences the entry.
    ASSERT_NE(nullptr, archive->FindFileEntry("sub/deep/data.bin"));
    EXPECT_EQ(this->data.size(), archive->FindFileEntry("sub/deep/data.bin")->GetFileSize());

    // the zip URI keeps every part of the archive URI but scheme and query
    IO::URI zipUri = archive->ConvertToZipURI(this->Uri("sub/a.txt"));
    // The expected URI is built from the archive's own URI by replacing two parts: its path still
    // ends in "pack", and the entry is named in the query as "file=sub/a.txt".
    IO::URI expected = this->Uri("pack");
    expected.SetScheme("zip");
    expected.SetQuery("file=sub/a.txt");
    EXPECT_TRUE(zipUri == expected) << zipUri.AsString().AsCharPtr();
    EXPECT_EQ("ay", ReadStream(this->server->CreateStream(zipUri)));

    // other schemes are never mapped
    IO::URI httpUri("http://host/sub/a.txt");
    EXPECT_TRUE(IO::ArchiveFileSystem::Instance()->MapFileURIToArchive(httpUri) == httpUri);
    // Mapping a URI that is already a zip URI returns it unchanged, so mapping twice does no harm.
    EXPECT_TRUE(IO::ArchiveFileSystem::Instance()->MapFileURIToArchive(zipUri) == zipUri);
    EXPECT_EQ("zip", std::string(IO::ArchiveFileSystem::Instance()->MapDirURIToArchive(this->Uri("sub")).Scheme().AsCharPtr()));
}

TEST_F(ZipArchiveTest, FirstArchiveInKeyOrderWins)
{
    this->MakeZip("b.zip", {{"same.txt", false, "from b"}, {"bonly.txt", false, "b only"}});
    this->MakeZip("a.zip", {{"same.txt", true, "from a"}});
    // "b" is mounted before "a" on purpose: reading "from a" below then shows that the name
    // decides and not the order of mounting.
    ASSERT_TRUE(this->Mount("b").isvalid());
    ASSERT_TRUE(this->Mount("a").isvalid());
    EXPECT_EQ("from a", ReadStream(this->server->CreateStream(this->Uri("same.txt"))));
    // An archive without the entry does not end the search; the next one is asked.
    EXPECT_EQ("b only", ReadStream(this->server->CreateStream(this->Uri("bonly.txt"))));
    EXPECT_EQ(2, IO::ArchiveFileSystem::Instance()->GetMountedArchives().Size());
}

TEST_F(ZipArchiveTest, EntryNamesCannotEscapeTheTree)
{
    // Names with "." or ".." segments are refused. Leading, doubled and backward slashes are
    // normalised instead, so "/abs/root.txt" is found as "abs/root.txt". The 600-character name is
    // over the length limit, the first of two equal names wins, and "file" may be a file and a
    // directory at once.
    this->MakeZip("names.zip", {{"../escape.txt", false, "x"},
                                {"a/../../b.txt", false, "x"},
                                {"./dot.txt", false, "x"},
                                {"/abs/root.txt", false, "abs"},
                                {"back\\slash\\file.txt", false, "back"},
                                {"//double//sep.txt", false, "double"},
                                {std::string(600, 'n'), false, "long"},
                                {"dup.txt", false, "first"},
                                {"dup.txt", false, "second"},
                                {"file/", false, ""},
                                {"file", false, "file beside its directory"}});
    // The capture has to exist before the mount, because the messages about refused entries are
    // printed while the archive is being mounted.
    PrintCapture capture;
    Ptr<IO::Archive> archive = this->Mount("names");
    ASSERT_TRUE(archive.isvalid());

    struct NameCase
    {
        const char* path;
        // Null means that the path must not be found at all.
        const char* content;
    };
    const NameCase cases[] = {
        {"abs/root.txt", "abs"},
        {"back/slash/file.txt", "back"},
        {"double/sep.txt", "double"},
        {"dup.txt", "first"},
        {"file", "file beside its directory"},
        {"escape.txt", nullptr},
        {"../escape.txt", nullptr},
        {"b.txt", nullptr},
        {"dot.txt", nullptr},
    };
    for (const NameCase& c : cases)
    {
        bool found = this->server->FileExists(this->Uri(c.path));
        EXPECT_EQ(nullptr != c.content, found) << c.path;
        if (found)
        {
            EXPECT_EQ(c.content, ReadStream(this->server->CreateStream(this->Uri(c.path)))) << c.path;
        }
    }
    EXPECT_TRUE(this->server->DirectoryExists(this->Uri("file")));
    // The refused "a/../../b.txt" must not leave its leading directory "a" behind in the tree.
    EXPECT_FALSE(this->server->DirectoryExists(this->Uri("a")));
    EXPECT_EQ((std::vector<std::string>{"root.txt"}), Names(archive->ListFiles("abs", "*")));
    EXPECT_TRUE(capture.Contains("'../escape.txt'"));
    EXPECT_TRUE(capture.Contains("'a/../../b.txt'"));
    EXPECT_TRUE(capture.Contains("'./dot.txt'"));
    EXPECT_TRUE(capture.Contains("name too long"));
    EXPECT_TRUE(capture.Contains("repeats an earlier file"));
}

TEST_F(ZipArchiveTest, DamagedArchivesFailToMountWithAMessage)
{
    this->MakePack();
    const std::string good = ReadBytes(this->Path("pack.zip"));
    // The second record is damaged rather than the first, so reading the directory starts well and
    // fails on the way.
    size_t secondRecord = FindNth(good, CentralSignature, 1);
    size_t end = FindNth(good, EndSignature, 0);
    ASSERT_NE(std::string::npos, secondRecord);
    ASSERT_NE(std::string::npos, end);

    std::string brokenRecord = good;
    // Changes the third byte of the signature "PK\x01\x02", so the record is no longer recognised.
    brokenRecord[secondRecord + 2] = 'X';
    std::string tooManyEntries = good;
    // Offsets 8 and 10 of the end record hold the 16-bit entry counts for this disk and in total.
    // Both become 0x7fff, which is 32767 against the 7 entries present, so the two still agree
    // with each other.
    tooManyEntries[end + 8] = tooManyEntries[end + 10] = (char)0xff;
    tooManyEntries[end + 9] = tooManyEntries[end + 11] = (char)0x7f;
    std::string directoryPastTheEnd = good;
    // Offset 16 of the end record holds the start of the central directory; the new value lies far
    // beyond the end of this file.
    PutU32(directoryPastTheEnd, end + 16, 0x7ffffff0);

    struct DamageCase
    {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The messages fall into two groups. When the end record is missing or points outside the
    // file, the archive cannot be opened at all; when the end record is plausible but the records
    // do not bear it out, parsing fails later.
    const DamageCase cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "is not a readable zip archive"},
        {"no end record", good.substr(0, end), "is not a readable zip archive"},
        {"text", "not an archive at all", "is not a readable zip archive"},
        {"empty", "", "is not a readable zip archive"},
        {"broken central record", brokenRecord, "error in parsing zip file"},
        {"entry count beyond the file", tooManyEntries, "error in parsing zip file"},
        {"directory past the end", directoryPastTheEnd, "is not a readable zip archive"},
    };
    for (const DamageCase& c : cases)
    {
        WriteBytes(this->Path("bad.zip"), c.bytes);
        // A fresh capture for each case, so a message printed for an earlier case cannot satisfy
        // this one.
        PrintCapture capture;
        EXPECT_FALSE(this->server->MountArchive(this->Uri("bad"))) << c.name;
        EXPECT_FALSE(this->server->IsArchiveMounted(this->Uri("bad"))) << c.name;
        EXPECT_TRUE(capture.Contains(c.message)) << c.name << ": " << capture.Text();
    }

    // a missing archive is not reported
    PrintCapture capture;
    EXPECT_FALSE(this->server->MountArchive(this->Uri("missing")));
    EXPECT_EQ("", capture.Text());
}

// an archive too large to open for reading failed to mount without a word; sparse files take no disk
TEST_F(ZipArchiveTest, ArchivesTooLargeToReadAreNamedWhenRefused)
{
    const std::string path = this->Path("huge.zip").string();
    // Builds the whole expected message, including the path and the exact size, so a size that was
    // cut short on its way to the message would be noticed.
    const auto tooLarge = [&](const char* size) {
        return "IO::ZipArchive::Setup(): '" + path + "' is not mounted: it is " + size
               + " bytes, larger than the 2147483647 bytes a file may have to be read!";
    };
    struct SizeCase
    {
        int64_t size;
        std::string message;
    };
    // 2147483647 bytes is the largest size accepted for reading, so that file is opened and
    // refused for its content of zeros. One byte more is refused for its size. 5368709120 modulo
    // 2^32 is 1073741824, so a size cut to 32 bits would look small enough and slip through.
    const SizeCase cases[] = {
        {INT32_MAX, "is not a readable zip archive"},
        {INT64_C(1) << 31, tooLarge("2147483648")},
        {INT64_C(5) << 30, tooLarge("5368709120")},
    };
    for (const SizeCase& c : cases)
    {
        // truncate() does not create a file, so an empty one is written first and then extended.
        WriteBytes(path, "");
        ASSERT_EQ(0, truncate(path.c_str(), (off_t)c.size)) << c.size;
        PrintCapture capture;
        EXPECT_FALSE(this->server->MountArchive(this->Uri("huge"))) << c.size;
        EXPECT_TRUE(capture.Contains(c.message)) << c.size << ": " << capture.Text();
    }
}

TEST_F(ZipArchiveTest, EntriesWithImpossibleSizesAreSkipped)
{
    // The records are patched by position below, so the order of the entries matters: 0 is
    // inflated.bin, 1 stored.bin and 2 huge.bin. fine.txt stays unpatched to show that bad entries
    // are skipped one by one while the archive still mounts.
    this->MakeZip("sizes.zip", {{"inflated.bin", true, Pattern(2000, 3)},
                                {"stored.bin", false, "stored"},
                                {"huge.bin", false, "huge"},
                                {"fine.txt", true, "fine"}});
    std::string bytes = ReadBytes(this->Path("sizes.zip"));
    // central record fields: compressed size at 20, uncompressed size at 24
    PutU32(bytes, FindNth(bytes, CentralSignature, 0) + 24, 0x7ffffff0);
    // The stored entry has 6 bytes, so an uncompressed size of 7 contradicts its compressed size.
    PutU32(bytes, FindNth(bytes, CentralSignature, 1) + 24, 7);
    // 0x90000000 is 2415919104, above the largest signed 32-bit value of 2147483647, and would
    // turn negative if held in one.
    PutU32(bytes, FindNth(bytes, CentralSignature, 2) + 24, 0x90000000);
    WriteBytes(this->Path("sizes.zip"), bytes);

    PrintCapture capture;
    Ptr<IO::Archive> archive = this->Mount("sizes");
    ASSERT_TRUE(archive.isvalid());
    EXPECT_EQ(nullptr, archive->FindFileEntry("inflated.bin"));
    EXPECT_EQ(nullptr, archive->FindFileEntry("stored.bin"));
    EXPECT_EQ(nullptr, archive->FindFileEntry("huge.bin"));
    EXPECT_EQ("fine", ReadStream(this->server->CreateStream(this->Uri("fine.txt"))));
    EXPECT_TRUE(capture.Contains("size cannot be inflated"));
    EXPECT_TRUE(capture.Contains("stored size differs"));
    EXPECT_TRUE(capture.Contains("size out of range"));
}

TEST_F(ZipArchiveTest, EntriesWhoseZip64FieldIsMissingAreSkipped)
{
    // the zip tool's -fz keeps the uncompressed size in the Zip64 extra field; rename that field
    WriteBytes(this->folder.Path() / "src" / "wide.txt", "zip64");
    WriteBytes(this->folder.Path() / "src" / "fine.txt", "fine");
    ASSERT_EQ("ok\n", TestSupport::RunCommand("cd '" + (this->folder.Path() / "src").string() + "' && zip -q -fz '"
                                               + this->Path("z64.zip").string() + "' wide.txt fine.txt && echo ok"));
    std::string bytes = ReadBytes(this->Path("z64.zip"));
    // The bytes are the field's id 1 and its length 8, both 16-bit and lowest byte first. The
    // length 4 is passed because the text contains zero bytes. The search starts at the first
    // central record to leave the local headers out.
    size_t zip64Field = bytes.find(std::string("\x01\x00\x08\x00", 4), FindNth(bytes, CentralSignature, 0));
    // The field must belong to the first record, that of wide.txt. A field that was not found
    // fails here too, since npos is not less than the other position.
    ASSERT_LT(zip64Field, FindNth(bytes, CentralSignature, 1));
    // Only the id changes, from 1 to 0x55; the length stays right, so the extra data can still be
    // walked from field to field.
    bytes[zip64Field] = 0x55;
    WriteBytes(this->Path("z64.zip"), bytes);

    PrintCapture capture;
    Ptr<IO::Archive> archive = this->Mount("z64");
    ASSERT_TRUE(archive.isvalid());
    EXPECT_EQ(nullptr, archive->FindFileEntry("wide.txt"));
    EXPECT_EQ("fine", ReadStream(this->server->CreateStream(this->Uri("fine.txt"))));
    EXPECT_TRUE(capture.Contains("skipping entry 'wide.txt'")) << capture.Text();
    EXPECT_TRUE(capture.Contains("Zip64 extra field missing or short"));
}

TEST_F(ZipArchiveTest, AnOpenEntryLocksTheArchiveAgainstOtherThreads)
{
    std::vector<ZipEntrySpec> entries;
    for (unsigned i = 0; i < 4; i++)
    {
        // e0 and e2 are stored, e1 and e3 deflated, with lengths from 20000 to 23000, so bytes
        // taken from the wrong entry show up in the comparison.
        entries.push_back({"e" + std::to_string(i) + ".bin", 0 != (i % 2), Pattern(20000 + 1000 * i, i)});
    }
    this->MakeZip("pack.zip", entries);
    ASSERT_TRUE(this->Mount("pack").isvalid());

    // while this thread holds an entry open, another thread's open waits
    Ptr<IO::Stream> held = this->server->CreateStream(this->Uri("e0.bin"));
    ASSERT_TRUE(held->Open());
    std::promise<bool> opened;
    std::future<bool> openedFuture = opened.get_future();
    std::thread waiter([&]() {
        // Each thread sets up its own atom table, core server and I/O server before it creates a
        // stream. As locals they are destroyed in reverse order when the thread ends.
        Util::LocalStringAtomTable localStringAtomTable;
        Ptr<Core::CoreServer> threadCoreServer = Core::CoreServer::Create();
        Ptr<IO::IoServer> threadServer = IO::IoServer::Create();
        opened.set_value(ReadStream(threadServer->CreateStream(this->Uri("e1.bin"))) == entries[1].content);
    });
    // A timeout is the expected result here. A slow machine cannot make this check fail, since a
    // waiter that has not run yet times out as well.
    EXPECT_EQ(std::future_status::timeout, openedFuture.wait_for(std::chrono::milliseconds(200)));
    // This close is what lets the waiter go on, so it must come before the wait for the result and
    // the join.
    held->Close();
    ASSERT_EQ(std::future_status::ready, openedFuture.wait_for(std::chrono::seconds(20)));
    EXPECT_TRUE(openedFuture.get());
    waiter.join();

    // two threads reading different entries over and over get every byte right
    std::vector<int> failures(2, 0);
    std::vector<std::thread> readers;
    for (int t = 0; t < 2; t++)
    {
        // t is captured by value because the loop changes it. The rest is captured by reference
        // and outlives the threads, which are joined below.
        readers.emplace_back([&, t]() {
            Util::LocalStringAtomTable localStringAtomTable;
            Ptr<Core::CoreServer> threadCoreServer = Core::CoreServer::Create();
            Ptr<IO::IoServer> threadServer = IO::IoServer::Create();
            for (int round = 0; round < 40; round++)
            {
                // Thread 0 alternates between entries 0 and 1, thread 1 between 2 and 3, so each
                // switches between stored and deflated data and they do not share an entry.
                const ZipEntrySpec& entry = entries[2 * t + (round % 2)];
                if (ReadStream(threadServer->CreateStream(this->Uri(entry.name))) != entry.content)
                {
                    // Each thread writes to its own slot, and the slots are read after the joins,
                    // so no lock is needed.
                    failures[t]++;
                }
            }
        });
    }
    for (std::thread& reader : readers)
    {
        reader.join();
    }
    EXPECT_EQ(0, failures[0]);
    EXPECT_EQ(0, failures[1]);
}

TEST_F(ZipArchiveTest, UnmountingKeepsAnOpenStreamsEntryAlive)
{
    this->MakePack();
    ASSERT_TRUE(this->Mount("pack").isvalid());
    Ptr<IO::Stream> stream = this->server->CreateStream(this->Uri("top.txt"));
    ASSERT_TRUE(stream->Open());
    this->server->UnmountArchive(this->Uri("pack"));
    // the archive's zip file is closed; the stream closes without touching freed memory
    stream->Close();
    // The stream object outlives the archive, but it cannot be opened again once the archive is
    // unmounted.
    EXPECT_FALSE(stream->Open());
}

TEST_F(ZipArchiveTest, FileFunctionsStayInsideTheFile)
{
    WriteBytes(this->Path("ten.bin"), "0123456789");
    zlib_filefunc_def funcs;
    fill_iostream_filefunc(&funcs);
    EXPECT_EQ(nullptr, funcs.opaque);
    const int readMode = ZLIB_FILEFUNC_MODE_READ | ZLIB_FILEFUNC_MODE_EXISTING;
    // A missing file gives null and is not treated as misuse, unlike a wrong mode.
    EXPECT_EQ(nullptr, funcs.zopen_file(nullptr, this->Path("missing.bin").c_str(), readMode));
    voidpf file = funcs.zopen_file(nullptr, this->Path("ten.bin").c_str(), readMode);
    ASSERT_NE(nullptr, file);

    struct SeekCase
    {
        uLong offset;
        int origin;
        long result;
        // The position expected after the call, which a refused seek must leave unchanged.
        long position;
    };
    // The cases run in order on one open file, each starting where the last one ended: 4, then +2
    // gives 6, then -6 gives 0. Negative offsets wrap because uLong is unsigned. Position 10, the
    // end, is allowed and 11 is not. With a 64-bit uLong, UINT_MAX + 2 is 4294967297, which cut to
    // 32 bits would be the valid position 1.
    const SeekCase cases[] = {
        {4, ZLIB_FILEFUNC_SEEK_SET, 0, 4},
        {2, ZLIB_FILEFUNC_SEEK_CUR, 0, 6},
        {(uLong)-6, ZLIB_FILEFUNC_SEEK_CUR, 0, 0},
        {(uLong)-3, ZLIB_FILEFUNC_SEEK_END, 0, 7},
        {0, ZLIB_FILEFUNC_SEEK_END, 0, 10},
        {11, ZLIB_FILEFUNC_SEEK_SET, -1, 10},
        {1, ZLIB_FILEFUNC_SEEK_END, -1, 10},
        {(uLong)-11, ZLIB_FILEFUNC_SEEK_CUR, -1, 10},
        {(uLong)UINT_MAX + 2, ZLIB_FILEFUNC_SEEK_SET, -1, 10},
        {0, 3, -1, 10},
    };
    for (const SeekCase& c : cases)
    {
        EXPECT_EQ(c.result, funcs.zseek_file(nullptr, file, c.offset, c.origin)) << c.offset << " " << c.origin;
        EXPECT_EQ(c.position, funcs.ztell_file(nullptr, file)) << c.offset << " " << c.origin;
    }
    // Zero-filled, so the three bytes read below are followed by a terminator for the string
    // comparison.
    char buf[16] = {};
    EXPECT_EQ(0, funcs.zseek_file(nullptr, file, 7, ZLIB_FILEFUNC_SEEK_SET));
    // Asks for 16 bytes at position 7 of 10 and gets the 3 that are left; the error check below
    // shows that a short read is not an error.
    EXPECT_EQ(3u, funcs.zread_file(nullptr, file, buf, sizeof(buf)));
    EXPECT_STREQ("789", buf);
    EXPECT_EQ(0u, funcs.zread_file(nullptr, file, buf, 0));
    EXPECT_EQ(0, funcs.zerror_file(nullptr, file));
    EXPECT_EQ(0, funcs.zclose_file(nullptr, file));

    // A null file is answered with a failure value and no assertion: 0 bytes for a read, -1 for
    // the others.
    EXPECT_EQ(0u, funcs.zread_file(nullptr, nullptr, buf, 1));
    EXPECT_EQ(-1, funcs.ztell_file(nullptr, nullptr));
    EXPECT_EQ(-1, funcs.zseek_file(nullptr, nullptr, 0, ZLIB_FILEFUNC_SEEK_SET));
    EXPECT_EQ(-1, funcs.zclose_file(nullptr, nullptr));
}

using ZipArchiveDeathTest = ZipArchiveTest;

// GoogleTest runs suites whose names end in "DeathTest" before the others, which is what the alias
// is for. Each statement runs in a child process, so the mounted archive here is unaffected. The
// patterns are regular expressions matched against the assertion's text, so rewording an assertion
// means changing them too.
TEST_F(ZipArchiveDeathTest, MisuseFailsItsAssertion)
{
    this->MakePack();
    Ptr<IO::Archive> archive = this->Mount("pack");
    ASSERT_TRUE(archive.isvalid());
    EXPECT_DEATH(this->Mount("pack"), "!this->IsMounted\\(uri\\)");
    EXPECT_DEATH(this->server->UnmountArchive(this->Uri("other")), "this->IsMounted\\(uri\\)");
    EXPECT_DEATH(archive->ConvertToZipURI(IO::URI("/elsewhere/a.txt")), "doesn't point into this zip archive");
    EXPECT_DEATH(archive->FindFileEntry("top.txt")->Setup("x", nullptr, nullptr, nullptr, IO::ZipEntryInfo()), "0 != h");
    zlib_filefunc_def funcs;
    fill_iostream_filefunc(&funcs);
    // The file exists, so the mode alone is what makes the call fail.
    EXPECT_DEATH(funcs.zopen_file(nullptr, this->Path("pack.zip").c_str(), ZLIB_FILEFUNC_MODE_WRITE),
                 "mode == \\(ZLIB_FILEFUNC_MODE_READ \\| ZLIB_FILEFUNC_MODE_EXISTING\\)");
    EXPECT_DEATH(funcs.zwrite_file(nullptr, nullptr, "x", 1), "Writing to ZIP archives not supported!");
}
} // namespace

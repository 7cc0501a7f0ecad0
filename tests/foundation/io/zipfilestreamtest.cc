//------------------------------------------------------------------------------
//  tests/foundation/io/zipfilestreamtest.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipfilestream.h"
#include "memory/memory.h"
#include "support/printcapture.h"
#include "ziptestfixture.h"

namespace
{
// Exercises zip streams end to end: an entry is named in a URI query, opened through the I/O
// server, then read, seeked or mapped. Before each test the fixture writes one pattern into
// pack.zip both deflated and stored, so the same expected bytes serve both paths, and mounts the
// archive; without the mount, opening a zip URI fails. Tests that need an open stream take it from
// a helper and close it themselves, while the query test leaves opening and closing to ReadStream.
// The damage test builds and mounts further archives of its own.
class ZipFileStreamTest : public ZipTest
{
protected:
    void SetUp() override
    {
        ZipTest::SetUp();
        this->MakeZip("pack.zip", {{"dir/data.bin", true, this->data},
                                   {"stored.bin", false, this->data},
                                   {"a=b.txt", false, "odd name"},
                                   {"empty.txt", false, ""}});
        ASSERT_TRUE(this->Mount("pack").isvalid());
    }

    /// a zip URI of the archive with a query
    IO::URI ZipUri(const std::string& query) const
    {
        // The same URI that Mount receives, so scheme and query are the sole differences between
        // addressing the archive and addressing an entry in it.
        IO::URI uri = this->Uri("pack");
        uri.SetScheme("zip");
        uri.SetQuery(query.c_str());
        return uri;
    }

    /// a zip stream on an entry, opened for reading
    Ptr<IO::Stream> OpenEntry(const std::string& path) const
    {
        Ptr<IO::Stream> stream = this->server->CreateStream(this->ZipUri("file=" + path));
        stream->SetAccessMode(IO::Stream::ReadAccess);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(stream->Open()) << path;
        return stream;
    }

    // Initialized during construction, so it is ready when SetUp writes it into the archive.
    std::string data = Pattern(100000, 11);
};

TEST_F(ZipFileStreamTest, ZipUrisOpenTheEntryTheirQueryNames)
{
    struct QueryCase
    {
        const char* query;
        // Null stands for the fixture's pattern; "<closed>" is what ReadStream returns when Open
        // fails, which keeps a refusal distinct from an empty entry's "".
        const char* expected;
    };
    // Either slash separates folders, but case must match. A password on an unencrypted entry does
    // no harm. The entry "a=b.txt" exists in the archive, yet a query cannot reach it because of
    // its second equals sign.
    const QueryCase cases[] = {
        {"file=dir/data.bin", nullptr},
        {"file=dir\\data.bin", nullptr},
        {"file=dir/data.bin&pwd=", nullptr},
        {"file=stored.bin&pwd=secret", nullptr},
        {"file=empty.txt", ""},
        {"pwd=x", "<closed>"},
        {"file=dir/missing.bin", "<closed>"},
        {"file=DIR/data.bin", "<closed>"},
        {"file=dir", "<closed>"},
        {"file=a=b.txt", "<closed>"},
    };
    for (const QueryCase& c : cases)
    {
        Ptr<IO::Stream> stream = this->server->CreateStream(this->ZipUri(c.query));
        // Holds for the refused queries too: the class follows from the scheme, and a bad entry
        // name shows up first at Open.
        ASSERT_TRUE(stream->IsA(IO::ZipFileStream::RTTI)) << c.query;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two 100000-byte strings.
        EXPECT_TRUE((c.expected ? std::string(c.expected) : this->data) == ReadStream(stream)) << c.query;
        EXPECT_FALSE(stream->IsOpen()) << c.query;
    }

    // a zip URI of an archive that is not mounted, and a stream asked for writing
    IO::URI unmounted = this->Uri("other");
    unmounted.SetScheme("zip");
    unmounted.SetQuery("file=dir/data.bin");
    EXPECT_EQ("<closed>", ReadStream(this->server->CreateStream(unmounted)));
    Ptr<IO::Stream> writer = this->server->CreateStream(this->ZipUri("file=dir/data.bin"));
    writer->SetAccessMode(IO::Stream::WriteAccess);
    EXPECT_FALSE(writer->Open());
    EXPECT_FALSE(writer->CanWrite());
}

TEST_F(ZipFileStreamTest, ReadsAndSeeksStayWithinTheEntry)
{
    Ptr<IO::Stream> stream = this->OpenEntry("dir/data.bin");
    const int size = (int)this->data.size();
    EXPECT_EQ(size, stream->GetSize());
    std::string buf(size + 100, '\0');
    EXPECT_EQ(60000, stream->Read(buf.data(), 60000));
    // Asks for 60000 bytes with 40000 left, so the read is cut short at the entry's end.
    EXPECT_EQ(size - 60000, stream->Read(buf.data() + 60000, 60000));
    EXPECT_TRUE(this->data == buf.substr(0, size));
    EXPECT_TRUE(stream->Eof());
    EXPECT_EQ(0, stream->Read(buf.data(), 10));
    // Writing to a stream opened for reading must leave the position where it was.
    stream->Write("x", 1);
    EXPECT_EQ(size, stream->GetPosition());
    stream->Close();
    EXPECT_EQ(0, stream->GetSize());

    // forward seeks from every origin, clamped to the entry; each is followed by a read
    struct SeekCase
    {
        IO::Stream::Offset offset;
        IO::Stream::SeekOrigin origin;
        int position;
    };
    // The rows share one stream and depend on their order, as each read moves on 10 bytes: 100
    // reads to 110, the next row reads to 120, and 120 + 70000 gives 70120. The last row aims at
    // 100005 and is clamped to 100000, where the read returns nothing.
    const SeekCase cases[] = {
        {0, IO::Stream::Begin, 0},
        {100, IO::Stream::Begin, 100},
        {0, IO::Stream::Current, 110},
        {70000, IO::Stream::Current, 70120},
        {-20000, IO::Stream::End, size - 20000},
        {5, IO::Stream::End, size},
    };
    stream = this->OpenEntry("dir/data.bin");
    for (const SeekCase& c : cases)
    {
        stream->Seek(c.offset, c.origin);
        EXPECT_EQ(c.position, stream->GetPosition()) << c.offset;
        int numBytes = stream->Read(buf.data(), 10);
        EXPECT_EQ(this->data.substr(c.position, 10), buf.substr(0, numBytes)) << c.offset;
    }
    EXPECT_TRUE(stream->Eof());
    stream->Close();
}

TEST_F(ZipFileStreamTest, MapHoldsTheWholeEntry)
{
    for (const char* path : {"dir/data.bin", "stored.bin"})
    {
        Ptr<IO::Stream> stream = this->OpenEntry(path);
        ASSERT_TRUE(stream->CanBeMapped());
        const char* mapped = (const char*)stream->Map();
        ASSERT_NE(nullptr, mapped) << path;
        // The length is passed explicitly because the pattern can contain zero bytes.
        EXPECT_TRUE(this->data == std::string(mapped, stream->GetSize())) << path;
        EXPECT_EQ(0, stream->GetPosition());
        stream->Unmap();
        EXPECT_FALSE(stream->IsMapped());
        stream->Close();

        // closing a mapped stream frees the mapping
        ASSERT_TRUE(stream->Open());
        EXPECT_NE(nullptr, stream->Map());
        stream->Close();
        EXPECT_FALSE(stream->IsMapped());
    }
}

TEST_F(ZipFileStreamTest, DamagedEntryDataFailsTheRead)
{
    // an entry stored as it is: one flipped byte only the checksum sees
    std::string bytes = ReadBytes(this->Path("pack.zip"));
    // The stored entry holds the pattern verbatim, so its first 64 bytes locate it; the deflated
    // copy is encoded.
    size_t storedAt = bytes.find(this->data.substr(0, 64));
    ASSERT_NE(std::string::npos, storedAt);
    bytes[storedAt + 5000] ^= 0x20;
    WriteBytes(this->Path("damaged.zip"), bytes);
    this->MakeZip("deflated.zip", {{"data.bin", true, this->data}});
    bytes = ReadBytes(this->Path("deflated.zip"));
    // The local header takes 30 bytes plus 8 for the name "data.bin", so the compressed data
    // starts at 38. Overwriting 40 to 239 spoils that data but spares the header and the directory
    // at the archive's end, so mounting still works.
    for (size_t i = 40; i < 240; i++)
    {
        bytes[i] = (char)0xff;
    }
    WriteBytes(this->Path("deflated.zip"), bytes);
    ASSERT_TRUE(this->Mount("damaged").isvalid());
    ASSERT_TRUE(this->Mount("deflated").isvalid());

    PrintCapture capture;
    std::string buf(this->data.size(), '\0');
    for (const char* archive : {"damaged", "deflated"})
    {
        IO::URI uri = this->Uri(archive);
        uri.SetScheme("zip");
        uri.SetQuery(std::string(archive) == "damaged" ? "file=stored.bin" : "file=data.bin");
        Ptr<IO::Stream> stream = this->server->CreateStream(uri);
        stream->SetAccessMode(IO::Stream::ReadAccess);
        // Damage may surface at Open or at the first read; both are accepted here, and the
        // captured messages are checked after the loop.
        if (stream->Open())
        {
            EXPECT_EQ(0, stream->Read(buf.data(), (int)buf.size())) << archive;
            stream->Close();
            // Reopened because Map asserts on a stream that has already been read from.
            ASSERT_TRUE(stream->Open());
            EXPECT_EQ(nullptr, stream->Map()) << archive;
            EXPECT_FALSE(stream->IsMapped());
            stream->Close();
        }
    }
    EXPECT_TRUE(capture.Contains("checksum mismatch in 'stored.bin'"));
    EXPECT_TRUE(capture.Contains("could not read"));
}

using ZipFileStreamDeathTest = ZipFileStreamTest;

// EXPECT_DEATH runs its statement in a child process, so the stream here keeps its state and can
// be used again after each expected crash.
TEST_F(ZipFileStreamDeathTest, MisuseFailsItsAssertion)
{
    Ptr<IO::Stream> stream = this->OpenEntry("dir/data.bin");
    char buf[16];
    stream->Read(buf, sizeof(buf));
    // The read left the position at 16, so seeking to 10 goes backwards.
    EXPECT_DEATH(stream->Seek(10, IO::Stream::Begin), "this->position >= posBefore");
    EXPECT_DEATH(stream->Map(), "success");
    stream->Close();

    stream = this->OpenEntry("dir/data.bin");
    stream->Map();
    EXPECT_DEATH(stream->Read(buf, sizeof(buf)), "!this->IsMapped\\(\\)");
    EXPECT_DEATH(stream->Seek(10, IO::Stream::Begin), "!this->IsMapped\\(\\)");
    // Dropping the reference destroys the stream while it is still mapped; Close has to come
    // first, as it does on the next line.
    EXPECT_DEATH(stream = nullptr, "!this->mapBuffer");
    stream->Close();

    stream = this->OpenEntry("empty.txt");
    EXPECT_DEATH(stream->Map(), "this->GetSize\\(\\) > 0");
    stream->Close();
}
} // namespace

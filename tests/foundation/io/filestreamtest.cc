//------------------------------------------------------------------------------
//  tests/foundation/io/filestreamtest.cc
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "core/ptr.h"
#include "io/filestream.h"
#include "io/memorystream.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using IO::Stream;

namespace
{
/// a temporary folder with HOME and TMPDIR inside it, removed afterwards
class FileStreamTest : public testing::Test
{
protected:
    void
    SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // outside its own folder.
        ASSERT_TRUE(this->folder.Enter("filestream"));
        this->root = this->folder.Path().string();
    }

    void
    TearDown() override
    {
        this->folder.Leave();
    }

    /// a closed file stream on a file of the temporary folder, named as "file:///" + "/abs"
    Ptr<IO::FileStream>
    MakeStream(const std::string& name, Stream::AccessMode mode) const
    {
        Ptr<IO::FileStream> stream = IO::FileStream::Create();
        // URI and access mode have to be set while the stream is closed; both setters stop the
        // program on an open one.
        stream->SetURI(IO::URI(("file:///" + this->Path(name)).c_str()));
        stream->SetAccessMode(mode);
        return stream;
    }

    std::string
    Path(const std::string& name) const
    {
        return this->root + "/" + name;
    }

    void
    PutFile(const std::string& name, const std::string& content) const
    {
        // The temporary stream closes at the end of the statement, so the content is on disk when
        // the function returns.
        std::ofstream(this->Path(name), std::ios::binary) << content;
    }

    std::string
    GetFile(const std::string& name) const
    {
        std::ifstream in(this->Path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string root;

private:
    TempFolder folder;
};
} // namespace

TEST_F(FileStreamTest, WritesReadsSeeksAndReportsEof)
{
    Ptr<IO::FileStream> writer = this->MakeStream("data.bin", Stream::WriteAccess);
    EXPECT_STREQ(writer->GetURI().LocalPath().AsCharPtr(), this->Path("data.bin").c_str());
    ASSERT_TRUE(writer->Open());
    writer->Write("hello world", 11);
    EXPECT_EQ(writer->GetPosition(), 11);
    writer->Flush();
    writer->Close();
    EXPECT_EQ(this->GetFile("data.bin"), "hello world");

    Ptr<IO::FileStream> reader = this->MakeStream("data.bin", Stream::ReadAccess);
    ASSERT_TRUE(reader->Open());
    EXPECT_EQ(reader->GetSize(), 11);
    char buf[32] = {};
    EXPECT_EQ(reader->Read(buf, 5), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    // The first read leaves the position at 5; moving on by 1 skips the space, so the next read
    // starts at 6.
    reader->Seek(1, Stream::Current);
    EXPECT_EQ(reader->GetPosition(), 6);
    // A request larger than the rest of the file is no error: of the 32 bytes asked for, the 5
    // from position 6 to 11 arrive.
    EXPECT_EQ(reader->Read(buf, sizeof(buf)), 5);
    EXPECT_EQ(std::string(buf, 5), "world");
    EXPECT_TRUE(reader->Eof());
    EXPECT_EQ(reader->Read(buf, sizeof(buf)), 0);
    // Offsets from the end are negative to go back: 11 - 5 = 6. Moving back also ends the
    // end-of-file state.
    reader->Seek(-5, Stream::End);
    EXPECT_FALSE(reader->Eof());
    EXPECT_EQ(reader->GetPosition(), 6);
    // Seeking past the end of the 11 bytes is allowed when reading and counts as end of file.
    reader->Seek(20, Stream::Begin);
    EXPECT_TRUE(reader->Eof());
    reader->Close();

    // ReadWriteAccess keeps the content and starts at 0, so "J" overwrites the "h"; after the seek
    // to 11 the "!" extends the file to 12 bytes.
    Ptr<IO::FileStream> patcher = this->MakeStream("data.bin", Stream::ReadWriteAccess);
    ASSERT_TRUE(patcher->Open());
    patcher->Write("J", 1);
    patcher->Seek(0, Stream::End);
    patcher->Write("!", 1);
    patcher->Close();
    EXPECT_EQ(this->GetFile("data.bin"), "Jello world!");
}

TEST_F(FileStreamTest, ReadLoopOverAFileEndsOnAZeroByteRead)
{
    // The letters repeat every 26 bytes, which does not divide the 4096-byte buffer, so a block
    // that is lost or read twice changes the result.
    std::string content;
    for (int i = 0; i < 100000; i++)
    {
        content += (char)('a' + i % 26);
    }
    this->PutFile("big", content);
    Ptr<IO::FileStream> stream = this->MakeStream("big", Stream::ReadAccess);
    ASSERT_TRUE(stream->Open());
    std::string got;
    char buf[4096];
    // 100000 bytes take 24 full reads (98304 bytes), one of 1696 and a last one that returns 0 and
    // ends the loop.
    for (Stream::Size n = stream->Read(buf, sizeof(buf)); n > 0; n = stream->Read(buf, sizeof(buf)))
    {
        got.append(buf, (size_t)n);
    }
    EXPECT_EQ(got, content);
    EXPECT_TRUE(stream->Eof());
}

TEST_F(FileStreamTest, MissingFileFailsToOpenForReadingAndStaysClosed)
{
    Ptr<IO::FileStream> stream = this->MakeStream("later.txt", Stream::ReadAccess);
    // A failed Open must leave the stream as it was, so that the same object can open the file
    // once it exists.
    EXPECT_FALSE(stream->Open());
    EXPECT_FALSE(stream->IsOpen());
    this->PutFile("later.txt", "now");
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(stream->GetSize(), 3);
    stream->Close();
}

TEST_F(FileStreamTest, SecondWriterStreamIsRefusedWhileTheFirstIsOpen)
{
    // Creating the three streams claims nothing; the sharing rules come into play at Open.
    Ptr<IO::FileStream> first = this->MakeStream("settings.cfg", Stream::WriteAccess);
    Ptr<IO::FileStream> second = this->MakeStream("settings.cfg", Stream::WriteAccess);
    Ptr<IO::FileStream> reader = this->MakeStream("settings.cfg", Stream::ReadAccess);
    ASSERT_TRUE(first->Open());
    first->Write("a", 1);
    EXPECT_FALSE(second->Open());
    EXPECT_FALSE(second->IsOpen());
    // A writer shares reading, so a reader is admitted while the second writer is turned away.
    EXPECT_TRUE(reader->Open());
    reader->Close();

    // releasing the last reference closes the first writer
    first = nullptr;
    // The refused stream can be opened again without being set up anew once the file is free.
    EXPECT_TRUE(second->Open());
    second->Close();
}

TEST_F(FileStreamTest, ZeroCountWriteDoesNothingEvenWhenClosed)
{
    Ptr<IO::FileStream> stream = this->MakeStream("f", Stream::WriteAccess);
    // A count of 0 returns before the open state or the pointer is looked at. No file appears,
    // because it is Open that creates it.
    stream->Write(nullptr, 0);
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_FALSE(std::filesystem::exists(this->Path("f")));
}

TEST_F(FileStreamTest, MapCopiesTheWholeFileAndCloseUnmaps)
{
    // 70000 is no multiple of 4096, and the marked first and last bytes show a copy that is
    // shifted or cut short.
    std::string content(70000, 'x');
    content[0] = 'A';
    content[69999] = 'Z';
    this->PutFile("mesh.bin", content);
    Ptr<IO::FileStream> stream = this->MakeStream("mesh.bin", Stream::ReadAccess);
    ASSERT_TRUE(stream->Open());
    EXPECT_TRUE(stream->CanBeMapped());
    // Map has to start at the beginning of the file whatever the position is. It leaves the
    // position at the end, at 70000 and not at 100.
    stream->Seek(100, Stream::Begin);
    const char* mapped = (const char*)stream->Map();
    ASSERT_NE(mapped, nullptr);
    EXPECT_TRUE(stream->IsMapped());
    EXPECT_EQ(std::string(mapped, 70000), content);
    EXPECT_EQ(stream->GetPosition(), 70000);
    stream->Unmap();
    EXPECT_FALSE(stream->IsMapped());

    // The mapping is left in place on purpose here: Close must drop it without a call to Unmap.
    stream->Map();
    stream->Close();
    EXPECT_FALSE(stream->IsMapped());
    EXPECT_FALSE(stream->IsOpen());
}

TEST(FileStreamDeathTest, MisuseStopsWithTheFailedExpression)
{
    // Each EXPECT_DEATH statement runs in a child process, so the stream in this process keeps its
    // state from one check to the next.
    Ptr<IO::FileStream> stream = IO::FileStream::Create();
    stream->SetURI("http://host/x");
    // SetURI accepts any scheme; it is Open that insists on "file".
    EXPECT_DEATH(stream->Open(), "this->uri.Scheme\\(\\) == \"file\"");
    // A path without a scheme is taken as a file. /dev/null opens but has size 0, which is what
    // the check in Map needs to fail.
    stream->SetURI("/dev/null");
    ASSERT_TRUE(stream->Open());
    char buf[4];
    EXPECT_DEATH(stream->Read(buf, 0), "numBytes > 0");
    EXPECT_DEATH(stream->Map(), "size > 0");
    EXPECT_DEATH(stream->SetURI("/dev/zero"), "!this->IsOpen\\(\\)");
    EXPECT_DEATH(stream->SetAccessMode(Stream::WriteAccess), "!this->IsOpen\\(\\)");
    EXPECT_DEATH(stream->Open(), "!this->IsOpen\\(\\)");
    stream->Close();
    EXPECT_DEATH(stream->Close(), "this->IsOpen\\(\\)");
}

TEST(StreamTest, BaseStreamKeepsStateAndDoesNothingElse)
{
    Ptr<IO::Stream> stream = IO::Stream::Create();
    EXPECT_FALSE(stream->CanRead());
    EXPECT_FALSE(stream->CanWrite());
    EXPECT_FALSE(stream->CanSeek());
    EXPECT_FALSE(stream->CanBeMapped());
    EXPECT_TRUE(stream->GetURI().IsEmpty());
    EXPECT_EQ(stream->GetAccessMode(), Stream::ReadAccess);
    EXPECT_EQ(stream->GetAccessPattern(), Stream::Sequential);
    stream->SetMediaType(IO::MediaType("text/xml"));
    EXPECT_STREQ(stream->GetMediaType().GetSubType().AsCharPtr(), "xml");
    // The base stream opens even with an empty URI, and then reads as an empty source that is at
    // its end.
    ASSERT_TRUE(stream->Open());
    char buf[4];
    EXPECT_EQ(stream->Read(buf, 4), 0);
    EXPECT_TRUE(stream->Eof());
    EXPECT_EQ(stream->GetSize(), 0);
    // An open base stream stops the program when it is destroyed, so it has to be closed before
    // the pointer goes out of scope.
    stream->Close();
}

TEST(StreamDeathTest, DestroyingAnOpenBaseStreamStops)
{
    // The pointer is the only reference, so the end of the inner block destroys the stream while
    // it is still open.
    EXPECT_DEATH(
        {
            Ptr<IO::Stream> stream = IO::Stream::Create();
            stream->Open();
        },
        "!this->IsOpen\\(\\)");
    // A media type needs both halves: "text/xml" splits into two tokens, "text" into one.
    EXPECT_DEATH(IO::MediaType("text"), "tokens.Size\\(\\) == 2");
}

TEST(StreamTest, StreamClassesAreRegisteredUnderTheirNamesAndCodes)
{
    // The pointers are compared, so name and code must both lead to the very same Rtti object, not
    // merely to an equal one.
    struct ClassCase { const char* name; uint32_t fourCC; const Core::Rtti* rtti; };
    const ClassCase cases[] = {
        { "IO::Stream", 'STRM', &IO::Stream::RTTI },
        { "IO::FileStream", 'FSTR', &IO::FileStream::RTTI },
        { "IO::MemoryStream", 'MSTR', &IO::MemoryStream::RTTI },
    };
    Core::Factory* factory = Core::Factory::Instance();
    for (const ClassCase& c : cases)
    {
        EXPECT_EQ(factory->GetClassRtti(Util::String(c.name)), c.rtti) << c.name;
        EXPECT_EQ(factory->GetClassRtti(Util::FourCC(c.fourCC)), c.rtti) << c.name;
        // The first row also shows that a class counts as derived from itself.
        EXPECT_TRUE(c.rtti->IsDerivedFrom(IO::Stream::RTTI)) << c.name;
    }
    EXPECT_FALSE(IO::MemoryStream::RTTI.IsDerivedFrom(IO::FileStream::RTTI));
    Ptr<Core::RefCounted> created = factory->Create(Util::String("IO::FileStream"));
    EXPECT_TRUE(created->IsInstanceOf(IO::FileStream::RTTI));
    // The returned pointer holds the sole reference; the factory keeps none, so the object dies
    // with its last user.
    EXPECT_EQ(created->GetRefCount(), 1);
}

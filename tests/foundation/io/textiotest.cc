//------------------------------------------------------------------------------
//  tests/foundation/io/textiotest.cc
//
//  Stream reader and writer bases, text reader and text writer.
//------------------------------------------------------------------------------
#include "io/memorystream.h"
#include "io/textreader.h"
#include "io/textwriter.h"
#include "support/memorystreams.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using TestSupport::MakeStream;
using TestSupport::Content;

// Lets GoogleTest compare and print the lines. The copy goes through a C string, so it would end
// at a zero byte.
std::vector<std::string>
ToVector(const Util::Array<Util::String>& lines)
{
    std::vector<std::string> result;
    for (IndexT i = 0; i < lines.Size(); i++)
    {
        result.push_back(lines[i].AsCharPtr());
    }
    return result;
}

/// a memory stream that never reports its end, as some network streams do
class EndlessStream : public IO::MemoryStream
{
    CoreDeclareClass(EndlessStream);
public:
    // Unlike an empty stream, this one can hold content; reads run dry after it while Eof() still
    // says there is more.
    bool Eof() const override { return false; }
};
CoreImplementClass(EndlessStream, 'TEND', IO::MemoryStream);

struct LinesCase
{
    // Becomes part of the test name, so it must be unique and hold letters, digits or underscores
    // alone.
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
};

class TextReaderLinesTest : public testing::TestWithParam<LinesCase> {};
} // namespace

// Only '\n' ends a line. A '\r' before it stays in the text, so callers that read CRLF files have
// to strip it themselves.
TEST_P(TextReaderLinesTest, SplitsAtNewlineKeepingCarriageReturns)
{
    const LinesCase& c = GetParam();
    Ptr<IO::TextReader> reader = IO::TextReader::Create();
    reader->SetStream(MakeStream(c.bytes));
    ASSERT_TRUE(reader->Open());
    EXPECT_EQ(ToVector(reader->ReadAllLines()), c.lines);
    EXPECT_TRUE(reader->Eof());
    reader->Close();
}

// A newline at the very end closes the last line and starts no empty one: "one\ntwo\n" gives two
// lines, "\n\nx\n" gives three. The zero byte row passes its length explicitly, since a plain
// literal would stop at the zero; the reader drops that byte and joins "ab".
INSTANTIATE_TEST_SUITE_P(Cases, TextReaderLinesTest, testing::Values(
    LinesCase{"Empty", "", {}},
    LinesCase{"CrLf", std::string("a\r\nb"), {"a\r", "b"}},
    LinesCase{"TrailingNewline", "one\ntwo\n", {"one", "two"}},
    LinesCase{"NoTrailingNewline", "one\ntwo", {"one", "two"}},
    LinesCase{"EmptyLines", "\n\nx\n", {"", "", "x"}},
    LinesCase{"ZeroByteAddsNothing", std::string("a\0b\n", 4), {"ab"}},
    LinesCase{"LongLine", std::string(1000, 'q') + "\nz", {std::string(1000, 'q'), "z"}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST(TextReaderTest, ReadLineAndReadCharMoveThroughTheStream)
{
    Ptr<IO::TextReader> reader = IO::TextReader::Create();
    reader->SetStream(MakeStream("ab\ncd"));
    ASSERT_TRUE(reader->Open());
    EXPECT_EQ(reader->ReadChar(), 'a');
    EXPECT_STREQ(reader->ReadLine().AsCharPtr(), "b");
    EXPECT_STREQ(reader->ReadLine().AsCharPtr(), "cd");
    EXPECT_TRUE(reader->Eof());
    // At the end, ReadLine gives an empty string and ReadChar gives 0 without failing. An empty
    // result may thus also be an empty line, and Eof() tells the two apart.
    EXPECT_STREQ(reader->ReadLine().AsCharPtr(), "");
    EXPECT_EQ(reader->ReadChar(), 0);
    reader->Close();
}

TEST(TextReaderTest, ReadAllStartsAtTheBeginningAndStopsAtAZeroByte)
{
    struct Case { std::string bytes; std::string expected; };
    for (const Case& c : { Case{"", ""}, Case{"line1\nline2\n", "line1\nline2\n"}, Case{std::string("ab\0cd", 5), "ab"} })
    {
        Ptr<IO::TextReader> reader = IO::TextReader::Create();
        reader->SetStream(MakeStream(c.bytes));
        ASSERT_TRUE(reader->Open());
        if (!c.bytes.empty())
        {
            // Moves the position off the start, so ReadAll returns the first character only if it
            // goes back to the beginning itself.
            reader->ReadChar();
        }
        EXPECT_EQ(std::string(reader->ReadAll().AsCharPtr()), c.expected);
        reader->Close();
    }
}

// Waiting for Eof() alone would never finish here. The read that returns nothing must end the
// loop, and it must not add an empty third line after "b".
TEST(TextReaderTest, ReadAllLinesEndsOnAnEmptyReadWhenTheStreamNeverReportsItsEnd)
{
    Ptr<EndlessStream> stream = EndlessStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    stream->Write("a\nb", 3);
    // Closed so that the reader opens the stream itself, with read access and from position 0.
    stream->Close();

    Ptr<IO::TextReader> reader = IO::TextReader::Create();
    reader->SetStream(stream.get());
    ASSERT_TRUE(reader->Open());
    EXPECT_EQ(ToVector(reader->ReadAllLines()), (std::vector<std::string>{"a", "b"}));
    reader->Close();
}

TEST(TextWriterTest, WritesCharsTextsAndLines)
{
    Ptr<IO::MemoryStream> stream = MakeStream("");
    Ptr<IO::TextWriter> writer = IO::TextWriter::Create();
    writer->SetStream(stream.get());
    ASSERT_TRUE(writer->Open());
    writer->WriteChar('<');
    writer->WriteString("text");
    writer->WriteString("");
    writer->WriteFormatted("%d-%s|", 42, "x");
    Util::Array<Util::String> lines;
    lines.Append("x");
    lines.Append("y");
    // WriteLines puts a newline after every element, the last included, giving "x\ny\n".
    // WriteLine("") adds a lone newline, while WriteString("") adds nothing.
    writer->WriteLines(lines);
    writer->WriteLine("");
    writer->Close();
    EXPECT_EQ(Content(stream), "<text42-x|x\ny\n\n");
}

TEST(TextWriterTest, WriteFormattedIsCutAtTheFormattingLimit)
{
    Ptr<IO::MemoryStream> stream = MakeStream("");
    Ptr<IO::TextWriter> writer = IO::TextWriter::Create();
    writer->SetStream(stream.get());
    ASSERT_TRUE(writer->Open());
    // each line formatted alone: up to 4095 characters pass whole, longer ones are cut there
    for (size_t length : { 4094, 4095, 4096, 5000 })
    {
        // The '|' counts towards the limit. 4094 + 1 = 4095 characters still pass whole; with 4095
        // letters the bar is the 4096th character and is lost. The three longer lines therefore
        // all come out as 4095 letters without a bar.
        std::string line(length, 'w');
        writer->WriteFormatted("%s|", line.c_str());
    }
    writer->Close();
    const std::string cut(4095, 'w');
    EXPECT_EQ(Content(stream), std::string(4094, 'w') + "|" + cut + cut + cut);
}

// Whoever opens the stream closes it: a reader or writer that finds it open leaves it open and
// keeps its access mode, and one that finds it closed opens it and closes it again.
TEST(StreamReaderTest, CloseLeavesOpenOnlyAStreamTheCallerOpened)
{
    for (bool callerOpens : { false, true })
    {
        Ptr<IO::MemoryStream> stream = MakeStream("abc");
        if (callerOpens)
        {
            // Read and write access together, because the same open stream serves the reader first
            // and the writer after it.
            stream->SetAccessMode(IO::Stream::ReadWriteAccess);
            ASSERT_TRUE(stream->Open());
        }
        Ptr<IO::TextReader> reader = IO::TextReader::Create();
        EXPECT_FALSE(reader->HasStream());
        reader->SetStream(stream.get());
        EXPECT_TRUE(reader->HasStream());
        ASSERT_TRUE(reader->Open());
        EXPECT_TRUE(reader->IsOpen());
        EXPECT_TRUE(stream->IsOpen());
        EXPECT_EQ(stream->GetAccessMode(), callerOpens ? IO::Stream::ReadWriteAccess : IO::Stream::ReadAccess);
        reader->Close();
        EXPECT_FALSE(reader->IsOpen());
        EXPECT_EQ(stream->IsOpen(), callerOpens) << "caller opened: " << callerOpens;

        Ptr<IO::TextWriter> writer = IO::TextWriter::Create();
        writer->SetStream(stream.get());
        ASSERT_TRUE(writer->Open());
        writer->Close();
        EXPECT_EQ(stream->IsOpen(), callerOpens) << "caller opened: " << callerOpens;
        if (callerOpens)
        {
            // Neither the reader nor the writer closed it, so this is left to the caller.
            stream->Close();
        }
    }
}

TEST(StreamReaderDeathTest, MisuseStopsWithTheAssertion)
{
    Ptr<IO::MemoryStream> readOnly = MakeStream("abc");
    readOnly->SetAccessMode(IO::Stream::ReadAccess);
    readOnly->Open();
    // The writer does not change the mode of a stream that is already open, so one opened for
    // reading is refused by Open(). The writer lives in the child process, and the parent's stream
    // can still be closed normally below.
    EXPECT_DEATH(
        {
            Ptr<IO::TextWriter> writer = IO::TextWriter::Create();
            writer->SetStream(readOnly.get());
            writer->Open();
        },
        "\\(this->stream->GetAccessMode\\(\\) == Stream::WriteAccess\\) \\|\\| "
        "\\(this->stream->GetAccessMode\\(\\) == Stream::ReadWriteAccess\\)");
    readOnly->Close();

    EXPECT_DEATH(IO::TextReader::Create()->Open(), "this->stream.isvalid\\(\\)");
    EXPECT_DEATH(
        {
            Ptr<IO::TextReader> reader = IO::TextReader::Create();
            reader->SetStream(MakeStream("x"));
            reader->Open();
            reader->Open();
        },
        "!this->isOpen");
    // Dropping the last reference to an open reader fails an assertion, so Close() has to be
    // called before the reader goes away.
    EXPECT_DEATH(
        {
            Ptr<IO::TextReader> reader = IO::TextReader::Create();
            reader->SetStream(MakeStream("x"));
            reader->Open();
            reader = 0;
        },
        "!this->IsOpen\\(\\)");
    EXPECT_DEATH(IO::TextWriter::Create()->Close(), "this->isOpen");
}

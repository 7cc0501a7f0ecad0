//------------------------------------------------------------------------------
//  tests/foundation/io/zipentryreadtest.cc
//
//  Entries of archives made by the zip tool and by Python's zipfile, read
//  through zip URIs in pieces of any size, in mixed sizes with forward seeks,
//  several at once, and in the Zip64 layouts Python reads; each compared
//  with what Python's zipfile reads from the same archive, or with the
//  bytes the archive was made of.
//------------------------------------------------------------------------------
#include "io/zipfs/zipentryreader.h"
#include "support/printcapture.h"
#include "ziptestfixture.h"

#include <algorithm>
#include <utility>

namespace
{
/// the piece sizes entries are read in
const int PieceSizes[] = {1, 2, 3, 7, 8, 16, 64, 511, 4096};

/// a text of words, cut at a size
std::string
WordText(size_t size, unsigned seed)
{
    static const char* const words[] = {"the", "shell", "arcs", "over", "a", "ridge", "and", "lands", "near",
                                        "tower", "wind", "drifts", "it", "east", "powder", "burns", "slow"};
    std::string text;
    unsigned state = seed;
    while (text.size() < size)
    {
        state = state * 1103515245u + 12345u;
        text += words[(state >> 16) % (sizeof(words) / sizeof(words[0]))];
        text += ((state >> 8) % 9 == 0) ? '\n' : ' ';
    }
    text.resize(size);
    return text;
}

/// the byte index where two texts first differ, or the shorter length
size_t
FirstDifference(const std::string& a, const std::string& b)
{
    size_t i = 0;
    while ((i < a.size()) && (i < b.size()) && (a[i] == b[i]))
    {
        i++;
    }
    return i;
}

class ZipEntryReadTest : public ZipTest
{
protected:
    /// the files archives are made of, written to the source folder
    std::vector<std::pair<std::string, std::string>> WriteSources()
    {
        std::vector<std::pair<std::string, std::string>> sources;
        // short texts whose deflated data the zip tool ends so that inflate, given a few bytes of room
        // at a time, has taken in all of it while it still holds output
        const unsigned seeds[] = {15, 19, 26, 33};
        for (int i = 0; i < 4; i++)
        {
            sources.push_back({"t300" + std::string(1, (char)('a' + i)) + ".txt", WordText(300, seeds[i])});
        }
        sources.push_back({"mixed.bin", Pattern(70000, 5)});
        sources.push_back({"empty.txt", ""});
        for (const auto& source : sources)
        {
            WriteBytes(this->folder.Path() / "src" / source.first, source.second);
        }
        return sources;
    }

    /// run a command in the source folder that makes "made.zip" there, and move it to the work folder
    void MakeWithTool(const std::string& command)
    {
        std::string line = "cd '" + (this->folder.Path() / "src").string() + "' && " + command + " && mv made.zip '"
                           + this->Path("made.zip").string() + "' && echo ok";
        ASSERT_EQ("ok\n", TestSupport::RunCommand(line)) << command;
    }

    /// what Python's zipfile reads from every file entry of "made.zip" (password "pw"), by name
    std::vector<std::pair<std::string, std::string>> PythonEntries()
    {
        const char* script = "import sys, zipfile\n"
                             "z = zipfile.ZipFile(sys.argv[1])\n"
                             "for i, info in enumerate(z.infolist()):\n"
                             "    if not info.is_dir():\n"
                             "        open(sys.argv[2] + \"/\" + str(i), \"wb\").write(z.read(info, pwd=b\"pw\"))\n"
                             "        print(i, info.filename)\n";
        std::filesystem::path outDir = this->folder.Path() / "expected";
        std::filesystem::remove_all(outDir);
        std::filesystem::create_directories(outDir);
        std::string listing = TestSupport::RunPython(script, this->Path("made.zip").string() + " " + outDir.string());
        std::vector<std::pair<std::string, std::string>> entries;
        size_t pos = 0;
        while (pos < listing.size())
        {
            size_t end = listing.find('\n', pos);
            std::string line = listing.substr(pos, end - pos);
            size_t space = line.find(' ');
            entries.push_back({line.substr(space + 1), ReadBytes(outDir / line.substr(0, space))});
            pos = end + 1;
        }
        return entries;
    }

    /// the zip URI of an entry of the mounted archive "made", with the password "pw"
    IO::URI EntryUri(const std::string& entry) const
    {
        IO::URI uri = this->Uri("made");
        uri.SetScheme("zip");
        uri.SetQuery(("file=" + entry + "&pwd=pw").c_str());
        return uri;
    }

    /// open a stream and read it to its end in pieces; "<closed>" when it does not open,
    /// "<failed at n>" appended when a read fails
    std::string ReadInPieces(const IO::URI& uri, int pieceSize)
    {
        Ptr<IO::Stream> stream = this->server->CreateStream(uri);
        stream->SetAccessMode(IO::Stream::ReadAccess);
        if (!stream->Open())
        {
            return "<closed>";
        }
        std::string content;
        std::vector<char> piece(pieceSize);
        while (!stream->Eof())
        {
            IO::Stream::Size bytesRead = stream->Read(piece.data(), pieceSize);
            if (bytesRead <= 0)
            {
                content += "<failed at " + std::to_string(content.size()) + ">";
                break;
            }
            content.append(piece.data(), bytesRead);
        }
        stream->Close();
        return content;
    }

    /// every entry Python reads reads the same through a zip URI in every piece size
    void ExpectEntriesReadAsPythonReadsThem(const std::vector<std::pair<std::string, std::string>>& sources,
                                            const int* pieceSizes, size_t numPieceSizes)
    {
        std::vector<std::pair<std::string, std::string>> expected = this->PythonEntries();
        ASSERT_EQ(sources.size(), expected.size());
        for (size_t i = 0; i < sources.size(); i++)
        {
            // Python reads what was put in
            ASSERT_EQ(sources[i].first, expected[i].first);
            ASSERT_TRUE(sources[i].second == expected[i].second) << expected[i].first;
        }
        PrintCapture capture;
        ASSERT_TRUE(this->Mount("made").isvalid()) << capture.Text();
        for (const auto& entry : expected)
        {
            for (size_t p = 0; p < numPieceSizes; p++)
            {
                std::string content = this->ReadInPieces(this->EntryUri(entry.first), pieceSizes[p]);
                EXPECT_TRUE(content == entry.second)
                    << entry.first << " in pieces of " << pieceSizes[p] << ": " << content.size() << " of "
                    << entry.second.size() << " bytes, first difference at " << FirstDifference(content, entry.second)
                    << (content.size() < 40 ? ": " + content : std::string()) << " " << capture.Text();
            }
        }
    }
};

/// how an archive of the sources is made: a zip tool command, or Python's zipfile
struct PieceCase
{
    const char* label;
    /// the zip tool's options before "made.zip", or null for Python's zipfile
    const char* zipOptions;
    /// Python's method: deflated or stored
    bool pythonDeflates;
    /// a command run on "made.zip" in the source folder afterwards, or null
    const char* then;
};

class ZipPieceReadTest : public ZipEntryReadTest, public testing::WithParamInterface<PieceCase>
{
};

TEST_P(ZipPieceReadTest, EveryEntryReadsWholeInAnyPieceSize)
{
    const PieceCase& c = GetParam();
    std::vector<std::pair<std::string, std::string>> sources = this->WriteSources();
    if (nullptr != c.zipOptions)
    {
        std::string command = std::string("zip -q ") + c.zipOptions + " made.zip";
        for (const auto& source : sources)
        {
            command += " " + source.first;
        }
        this->MakeWithTool(command);
    }
    else
    {
        std::vector<ZipEntrySpec> entries;
        for (const auto& source : sources)
        {
            entries.push_back({source.first, c.pythonDeflates, source.second});
        }
        this->MakeZip("made.zip", entries);
    }
    ASSERT_FALSE(this->HasFatalFailure()) << c.label;
    if (nullptr != c.then)
    {
        std::filesystem::rename(this->Path("made.zip"), this->folder.Path() / "src" / "made.zip");
        this->MakeWithTool(c.then);
        ASSERT_FALSE(this->HasFatalFailure()) << c.label;
    }
    this->ExpectEntriesReadAsPythonReadsThem(sources, PieceSizes, sizeof(PieceSizes) / sizeof(PieceSizes[0]));
}

INSTANTIATE_TEST_SUITE_P(Archives, ZipPieceReadTest, testing::Values(
    PieceCase{"zip, deflated", "", false, nullptr},
    PieceCase{"zip, stored", "-0", false, nullptr},
    // the encrypted deflated entries failed when read in small pieces
    PieceCase{"zip, encrypted deflated", "-P pw", false, nullptr},
    PieceCase{"zip, encrypted stored", "-0 -P pw", false, nullptr},
    PieceCase{"Python, deflated", nullptr, true, nullptr},
    PieceCase{"Python, stored", nullptr, false, nullptr},
    // a stub in front that the archive's offsets do not count
    PieceCase{"zip, encrypted deflated, behind a stub", "-P pw", false,
              "mv made.zip plain.zip && printf %01000d 0 > made.zip && cat plain.zip >> made.zip"}),
    [](const testing::TestParamInfo<PieceCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ZipEntryReadTest, EncryptedEntriesOfOneArchiveReadAtOnce)
{
    std::vector<std::pair<std::string, std::string>> sources = this->WriteSources();
    this->MakeWithTool("zip -q -P pw made.zip t300a.txt mixed.bin");
    ASSERT_FALSE(this->HasFatalFailure());
    ASSERT_TRUE(this->Mount("made").isvalid());
    const std::string& text = sources[0].second;
    const std::string& mixed = sources[4].second;

    // two entries, and one entry twice, open at once and read in turns
    const std::pair<std::string, std::string> pairs[][2] = {
        {{"t300a.txt", text}, {"mixed.bin", mixed}},
        {{"mixed.bin", mixed}, {"mixed.bin", mixed}},
    };
    for (const auto& pair : pairs)
    {
        Ptr<IO::Stream> streams[2];
        std::string contents[2];
        for (int s = 0; s < 2; s++)
        {
            streams[s] = this->server->CreateStream(this->EntryUri(pair[s].first));
            streams[s]->SetAccessMode(IO::Stream::ReadAccess);
            ASSERT_TRUE(streams[s]->Open()) << pair[s].first;
        }
        const int pieceSizes[2] = {7, 1000};
        char piece[1000];
        while (!streams[0]->Eof() || !streams[1]->Eof())
        {
            for (int s = 0; s < 2; s++)
            {
                if (!streams[s]->Eof())
                {
                    IO::Stream::Size bytesRead = streams[s]->Read(piece, pieceSizes[s]);
                    ASSERT_GT(bytesRead, 0) << pair[s].first << " at " << contents[s].size();
                    contents[s].append(piece, bytesRead);
                }
            }
        }
        for (int s = 0; s < 2; s++)
        {
            streams[s]->Close();
            EXPECT_TRUE(contents[s] == pair[s].second)
                << pair[s].first << ": first difference at " << FirstDifference(contents[s], pair[s].second);
        }
    }
}

/// one step of a read plan: read a number of bytes, or seek forward to a position
struct ReadStep
{
    bool seek;
    int64_t value;
};

/// how an archive of two entries is made: a zip tool command or Python's zipfile (stored)
struct MixedReadCase
{
    const char* label;
    /// the zip tool's options before "made.zip", or null for Python's zipfile
    const char* zipOptions;
};

class ZipMixedReadTest : public ZipEntryReadTest, public testing::WithParamInterface<MixedReadCase>
{
};

TEST_P(ZipMixedReadTest, ReadsOfMixedSizesAndForwardSeeksDeliverTheEntrysBytes)
{
    const MixedReadCase& c = GetParam();
    // several input buffers of 16 KiB, and a second entry read in turns to move the archive's position
    const std::string data = Pattern(100000, 11);
    const std::string other = Pattern(30000, 3);
    WriteBytes(this->folder.Path() / "src" / "data.bin", data);
    WriteBytes(this->folder.Path() / "src" / "other.bin", other);
    if (nullptr != c.zipOptions)
    {
        this->MakeWithTool(std::string("zip -q ") + c.zipOptions + " made.zip data.bin other.bin");
    }
    else
    {
        this->MakeZip("made.zip", {{"data.bin", false, data}, {"other.bin", false, other}});
    }
    ASSERT_FALSE(this->HasFatalFailure()) << c.label;
    ASSERT_TRUE(this->Mount("made").isvalid()) << c.label;

    const int64_t b = IO::ZipEntryReader::InputBufferSize;
    const ReadStep plan[] = {
        {false, 1}, {false, 63},
        // a seek and reads that stay within the buffered block, then reads across its end
        {true, 200}, {false, 16000}, {false, 300},
        // a seek past the buffered block, then a read of exactly a buffer that starts inside one
        {true, 40000}, {false, b}, {false, 5},
        // a large read that finds the buffer empty, then small ones
        {true, 4 * b}, {false, b + 7}, {false, 7}, {false, 1},
        // a read that asks past the end gets the rest
        {true, 99990}, {false, 64},
    };
    Ptr<IO::Stream> stream = this->server->CreateStream(this->EntryUri("data.bin"));
    Ptr<IO::Stream> second = this->server->CreateStream(this->EntryUri("other.bin"));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    second->SetAccessMode(IO::Stream::ReadAccess);
    ASSERT_TRUE(stream->Open()) << c.label;
    ASSERT_TRUE(second->Open()) << c.label;
    std::vector<char> piece(2 * b + 64);
    std::string otherRead;
    int64_t position = 0;
    for (const ReadStep& step : plan)
    {
        const std::string what = std::string(c.label) + (step.seek ? ": seek to " : ": read ") +
                                 std::to_string(step.value) + " at " + std::to_string(position);
        if (step.seek)
        {
            stream->Seek((IO::Stream::Offset)step.value, IO::Stream::Begin);
            position = step.value;
            ASSERT_EQ(stream->GetPosition(), position) << what;
        }
        else
        {
            const int64_t expected = std::min<int64_t>(step.value, (int64_t)data.size() - position);
            IO::Stream::Size bytesRead = stream->Read(piece.data(), (IO::Stream::Size)step.value);
            ASSERT_EQ(bytesRead, expected) << what;
            EXPECT_TRUE(std::string(piece.data(), bytesRead) == data.substr(position, bytesRead)) << what;
            position += bytesRead;
        }
        if (!second->Eof())
        {
            IO::Stream::Size bytesRead = second->Read(piece.data(), 4097);
            ASSERT_GT(bytesRead, 0) << what;
            otherRead.append(piece.data(), bytesRead);
        }
    }
    EXPECT_TRUE(stream->Eof()) << c.label;
    stream->Close();
    while (!second->Eof())
    {
        IO::Stream::Size bytesRead = second->Read(piece.data(), 4097);
        ASSERT_GT(bytesRead, 0) << c.label;
        otherRead.append(piece.data(), bytesRead);
    }
    second->Close();
    EXPECT_TRUE(otherRead == other) << c.label << ": first difference at " << FirstDifference(otherRead, other);
}

INSTANTIATE_TEST_SUITE_P(Archives, ZipMixedReadTest, testing::Values(
    MixedReadCase{"zip, stored", "-0"},
    MixedReadCase{"zip, encrypted stored", "-0 -P pw"},
    MixedReadCase{"Python, stored", nullptr},
    MixedReadCase{"zip, deflated", ""}),
    [](const testing::TestParamInfo<MixedReadCase>& info) { return "Case" + std::to_string(info.index); });

/// an archive Python writes and then gives Zip64 fields
struct Zip64Case
{
    const char* label;
    /// the central record fields moved to the Zip64 extra field: u(ncompressed), c(ompressed), o(ffset); "-" none
    const char* marks;
    /// Python writes the local headers with Zip64 sizes
    bool forceZip64;
};

class ZipZip64LayoutTest : public ZipEntryReadTest, public testing::WithParamInterface<Zip64Case>
{
};

TEST_P(ZipZip64LayoutTest, EntriesReadAsPythonReadsThem)
{
    const Zip64Case& c = GetParam();
    const char* script =
        "import sys, struct, zipfile\n"
        "out, marks, force = sys.argv[1], sys.argv[2].strip(\"-\"), sys.argv[3] == \"1\"\n"
        "with zipfile.ZipFile(out, \"w\") as z:\n"
        "    for spec in sys.argv[4:]:\n"
        "        name, method, src = spec.split(\",\")\n"
        "        info = zipfile.ZipInfo(name)\n"
        "        info.compress_type = zipfile.ZIP_DEFLATED if method == \"d\" else zipfile.ZIP_STORED\n"
        "        with z.open(info, \"w\", force_zip64=force) as f:\n"
        "            f.write(open(src, \"rb\").read())\n"
        "data = bytearray(open(out, \"rb\").read())\n"
        "if marks:\n"
        "    end = data.rfind(b\"PK\\x05\\x06\")\n"
        "    size, start = struct.unpack(\"<II\", data[end + 12:end + 20])\n"
        "    pos, records = start, bytearray()\n"
        "    while pos < start + size:\n"
        "        head = bytearray(data[pos:pos + 46])\n"
        "        n, m, k = struct.unpack(\"<HHH\", head[28:34])\n"
        "        values = b\"\"\n"
        "        for mark, at in ((\"u\", 24), (\"c\", 20), (\"o\", 42)):\n"
        "            if mark in marks:\n"
        "                values += struct.pack(\"<Q\", struct.unpack(\"<I\", head[at:at + 4])[0])\n"
        "                head[at:at + 4] = b\"\\xff\\xff\\xff\\xff\"\n"
        "        extra = struct.pack(\"<HH\", 1, len(values)) + values\n"
        "        head[30:32] = struct.pack(\"<H\", len(extra))\n"
        "        comment = data[pos + 46 + n + m:pos + 46 + n + m + k]\n"
        "        records += head + data[pos + 46:pos + 46 + n] + extra + comment\n"
        "        pos += 46 + n + m + k\n"
        "    directory = struct.pack(\"<II\", len(records), start)\n"
        "    data = data[:start] + records + data[end:end + 12] + directory + data[end + 20:]\n"
        "    open(out, \"wb\").write(data)\n"
        "print(\"ok\")\n";
    std::vector<std::pair<std::string, std::string>> sources = this->WriteSources();
    std::string args = this->Path("made.zip").string() + " " + c.marks + " " + (c.forceZip64 ? "1" : "0");
    for (size_t i = 0; i < sources.size(); i++)
    {
        // deflated and stored entries in turn
        args += " " + sources[i].first + ((0 == i % 2) ? ",d," : ",s,")
                + (this->folder.Path() / "src" / sources[i].first).string();
    }
    ASSERT_EQ("ok\n", TestSupport::RunPython(script, args)) << c.label;
    const int pieceSizes[] = {1, 7, 4096};
    this->ExpectEntriesReadAsPythonReadsThem(sources, pieceSizes, sizeof(pieceSizes) / sizeof(pieceSizes[0]));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ZipZip64LayoutTest, testing::Values(
    Zip64Case{"Zip64 local headers", "-", true},
    // the open failed
    Zip64Case{"central uncompressed size marked", "u", false},
    // the read failed at byte 0
    Zip64Case{"central compressed size marked", "c", false},
    Zip64Case{"both central sizes marked", "uc", false},
    Zip64Case{"central offset marked", "o", false},
    Zip64Case{"everything marked, Zip64 local headers", "uco", true}),
    [](const testing::TestParamInfo<Zip64Case>& info) { return "Case" + std::to_string(info.index); });

/// a size field of an encrypted stored entry patched, and why the entry is then skipped
struct PatchedSizeCase
{
    const char* label;
    /// the field's offset in the central record: 20 compressed, 24 uncompressed
    size_t fieldOffset;
    /// the value, or 0 for the compressed size (which counts the encryption header)
    uint32_t value;
    const char* message;
};

class ZipEncryptedSizeTest : public ZipEntryReadTest, public testing::WithParamInterface<PatchedSizeCase>
{
};

TEST_P(ZipEncryptedSizeTest, EncryptedStoredEntryWithAWrongSizeIsRefused)
{
    const PatchedSizeCase& c = GetParam();
    WriteBytes(this->folder.Path() / "src" / "five.txt", "12345");
    WriteBytes(this->folder.Path() / "src" / "fine.txt", "fine");
    this->MakeWithTool("zip -q -0 -P pw made.zip five.txt fine.txt");
    ASSERT_FALSE(this->HasFatalFailure());
    std::string bytes = ReadBytes(this->Path("made.zip"));
    size_t record = bytes.find("PK\x01\x02", 0, 4);
    ASSERT_NE(std::string::npos, record);
    uint32_t value = c.value;
    if (0 == value)
    {
        // the 12-byte header and the 5 bytes
        value = 17;
    }
    for (int i = 0; i < 4; i++)
    {
        bytes[record + c.fieldOffset + i] = (char)(value >> (8 * i));
    }
    WriteBytes(this->Path("made.zip"), bytes);

    PrintCapture capture;
    Ptr<IO::Archive> archive = this->Mount("made");
    ASSERT_TRUE(archive.isvalid()) << c.label;
    EXPECT_EQ(nullptr, archive->FindFileEntry("five.txt")) << c.label;
    EXPECT_TRUE(capture.Contains(std::string("skipping entry 'five.txt' of '") + this->Uri("made").AsString().AsCharPtr()
                                 + "': " + c.message))
        << c.label << ": " << capture.Text();
    EXPECT_EQ("<closed>", this->ReadInPieces(this->EntryUri("five.txt"), 4096)) << c.label;
    EXPECT_EQ("fine", this->ReadInPieces(this->EntryUri("fine.txt"), 4096)) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Patches, ZipEncryptedSizeTest, testing::Values(
    // Map would have allocated the claimed size
    PatchedSizeCase{"huge uncompressed size", 24, 0x7ffffff0u, "stored size differs from its compressed size"},
    PatchedSizeCase{"uncompressed size counts the header", 24, 0, "stored size differs from its compressed size"},
    PatchedSizeCase{"compressed size shorter than the header", 20, 11,
                    "compressed size shorter than its encryption header"}),
    [](const testing::TestParamInfo<PatchedSizeCase>& info) { return "Case" + std::to_string(info.index); });
} // namespace

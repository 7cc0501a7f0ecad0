//------------------------------------------------------------------------------
//  bench/readerbench.cc
//
//  Binary reader decode rate, mapped and streamed, against plain copies from
//  a buffer; XML reader load of a 1 MB document against TinyXML parsing the
//  same text directly; reads of a stored and a deflated zip entry in small
//  and large pieces through a zip URI, against minizip reading the same
//  entries of the same archive.
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "io/archfs/archivefilesystem.h"
#include "io/binaryreader.h"
#include "io/ioserver.h"
#include "io/memorystream.h"
#include "io/xmlreader.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <string>
#include <tinyxml.h>
#include <vector>
#include <zlib.h>

namespace
{
/// number of (int, float) pairs in the binary data
const int NumPairs = 16384;

/// a closed memory stream holding the bytes
Ptr<IO::MemoryStream>
MakeStream(const void* bytes, int size)
{
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    stream->Write(bytes, size);
    stream->Close();
    return stream;
}

/// (int, float) pairs in host order
std::vector<unsigned char>
MakeBinaryData()
{
    std::vector<unsigned char> data((size_t)NumPairs * 8);
    for (int i = 0; i < NumPairs; i++)
    {
        int iv = i * 7;
        float fv = (float)i * 0.5f;
        memcpy(&data[(size_t)i * 8], &iv, 4);
        memcpy(&data[(size_t)i * 8 + 4], &fv, 4);
    }
    return data;
}

void
BM_BinaryReaderDecode(benchmark::State& state)
{
    bool mapped = 0 != state.range(0);
    std::vector<unsigned char> data = MakeBinaryData();
    Ptr<IO::MemoryStream> stream = MakeStream(data.data(), (int)data.size());
    Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
    reader->SetStream(stream.get());
    reader->SetMemoryMappingEnabled(mapped);
    for (auto _ : state)
    {
        reader->Open();
        double sum = 0.0;
        for (int i = 0; i < NumPairs; i++)
        {
            sum += reader->ReadInt();
            sum += reader->ReadFloat();
        }
        benchmark::DoNotOptimize(sum);
        reader->Close();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)data.size());
}

void
BM_MemcpyDecode(benchmark::State& state)
{
    std::vector<unsigned char> data = MakeBinaryData();
    for (auto _ : state)
    {
        const unsigned char* cursor = data.data();
        double sum = 0.0;
        for (int i = 0; i < NumPairs; i++)
        {
            int iv;
            float fv;
            memcpy(&iv, cursor, 4);
            memcpy(&fv, cursor + 4, 4);
            cursor += 8;
            sum += iv;
            sum += fv;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)data.size());
}

/// a document of about 1 MB: skins with typed attributes and text
std::string
MakeXmlDocument()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<skins>\n";
    char line[256];
    for (int i = 0; text.size() < 1024 * 1024; i++)
    {
        snprintf(line, sizeof(line),
                 "    <skin name=\"skin%d\" lod=\"%d\" scale=\"%.6f\" color=\"1.0,0.5,0.25,1.0\">text of %d</skin>\n",
                 i, i % 4, i * 0.25, i);
        text += line;
    }
    text += "</skins>\n";
    return text;
}

void
BM_XmlReaderOpen(benchmark::State& state)
{
    std::string text = MakeXmlDocument();
    Ptr<IO::MemoryStream> stream = MakeStream(text.data(), (int)text.size());
    Ptr<IO::XmlReader> reader = IO::XmlReader::Create();
    reader->SetStream(stream.get());
    for (auto _ : state)
    {
        reader->Open();
        benchmark::DoNotOptimize(reader->GetCurrentNodeLineNumber());
        reader->Close();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)text.size());
}

void
BM_TinyXmlParse(benchmark::State& state)
{
    std::string text = MakeXmlDocument();
    for (auto _ : state)
    {
        TiXmlDocument doc;
        doc.Parse(text.c_str());
        benchmark::DoNotOptimize(doc.FirstChildElement());
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)text.size());
}
/// size of each entry of the benchmark archive
const int ZipEntrySize = 1024 * 1024;
/// the entries of the benchmark archive, by the benchmark's first argument
const char* const ZipEntryNames[] = {"stored.bin", "deflated.bin"};

/// an archive with one stored and one deflated entry of text-like bytes, written by minizip in a folder of
/// its own under TMPDIR, and mounted; with the core and IO servers that read it
class ZipBench
{
public:
    ZipBench()
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string((tmp && tmp[0]) ? tmp : "/tmp") + "/readerbench.XXXXXX";
        std::vector<char> folder(pattern.begin(), pattern.end());
        folder.push_back('\0');
        this->path = std::string(mkdtemp(folder.data())) + "/bench.zip";
        std::vector<unsigned char> bytes((size_t)ZipEntrySize);
        unsigned state = 7;
        for (size_t i = 0; i < bytes.size(); i++)
        {
            state = state * 1103515245u + 12345u;
            bytes[i] = (unsigned char)((state >> 16) % 5 == 0 ? (state >> 8) : 'a' + (i % 23));
        }
        zipFile zip = zipOpen(this->path.c_str(), APPEND_STATUS_CREATE);
        for (int method = 0; method < 2; method++)
        {
            zipOpenNewFileInZip(zip, ZipEntryNames[method], nullptr, nullptr, 0, nullptr, 0, nullptr,
                                method ? Z_DEFLATED : 0, Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(zip, bytes.data(), (unsigned)bytes.size());
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        this->coreServer = Core::CoreServer::Create();
        this->ioServer = IO::IoServer::Create();
        IO::URI archive(("file:///" + this->path.substr(0, this->path.size() - 4)).c_str());
        this->archive = IO::ArchiveFileSystem::Instance()->Mount(archive);
    }

    ~ZipBench()
    {
        this->archive = nullptr;
        this->ioServer = nullptr;
        this->coreServer = nullptr;
        std::filesystem::remove_all(std::filesystem::path(this->path).parent_path());
    }

    /// the zip URI of an entry
    IO::URI EntryUri(const char* name) const
    {
        IO::URI uri(("file:///" + this->path.substr(0, this->path.size() - 4)).c_str());
        uri.SetScheme("zip");
        uri.SetQuery((std::string("file=") + name).c_str());
        return uri;
    }

    std::string path;
    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::IoServer> ioServer;
    Ptr<IO::Archive> archive;
};

ZipBench&
GetZipBench()
{
    static ZipBench bench;
    return bench;
}

void
BM_ZipEntryRead(benchmark::State& state)
{
    ZipBench& bench = GetZipBench();
    const int pieceSize = (int)state.range(1);
    std::vector<char> piece((size_t)pieceSize);
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(bench.EntryUri(ZipEntryNames[state.range(0)]));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!bench.archive.isvalid() || !stream->Open())
    {
        state.SkipWithError("the benchmark archive does not open");
        return;
    }
    for (auto _ : state)
    {
        if (stream->Eof())
        {
            stream->Close();
            stream->Open();
        }
        benchmark::DoNotOptimize(stream->Read(piece.data(), pieceSize));
    }
    stream->Close();
    state.SetBytesProcessed(state.iterations() * (int64_t)pieceSize);
}

void
BM_MinizipEntryRead(benchmark::State& state)
{
    ZipBench& bench = GetZipBench();
    const int pieceSize = (int)state.range(1);
    std::vector<char> piece((size_t)pieceSize);
    unzFile zip = unzOpen(bench.path.c_str());
    if (!zip || (UNZ_OK != unzLocateFile(zip, ZipEntryNames[state.range(0)], 1)) || (UNZ_OK != unzOpenCurrentFile(zip)))
    {
        state.SkipWithError("the benchmark archive does not open");
        return;
    }
    for (auto _ : state)
    {
        if (unzeof(zip))
        {
            unzCloseCurrentFile(zip);
            unzOpenCurrentFile(zip);
        }
        benchmark::DoNotOptimize(unzReadCurrentFile(zip, piece.data(), (unsigned)pieceSize));
    }
    unzCloseCurrentFile(zip);
    unzClose(zip);
    state.SetBytesProcessed(state.iterations() * (int64_t)pieceSize);
}
} // namespace

BENCHMARK(BM_BinaryReaderDecode)->Arg(1)->ArgName("mapped");
BENCHMARK(BM_BinaryReaderDecode)->Arg(0)->ArgName("mapped");
BENCHMARK(BM_MemcpyDecode);
BENCHMARK(BM_XmlReaderOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXmlParse)->Unit(benchmark::kMillisecond);
// ours and minizip side by side for each entry and piece size: {stored 0 | deflated 1, bytes a read}
BENCHMARK(BM_ZipEntryRead)->ArgNames({"deflated", "piece"})->ArgsProduct({{0, 1}, {64, 65536}});
BENCHMARK(BM_MinizipEntryRead)->ArgNames({"deflated", "piece"})->ArgsProduct({{0, 1}, {64, 65536}});

BENCHMARK_MAIN();

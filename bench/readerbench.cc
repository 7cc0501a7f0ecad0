//------------------------------------------------------------------------------
//  bench/readerbench.cc
//
//  Binary reader decode rate, mapped and streamed, against plain copies from
//  a buffer; XML reader load of a 1 MB document against TinyXML parsing the
//  same text directly.
//------------------------------------------------------------------------------
#include "io/binaryreader.h"
#include "io/memorystream.h"
#include "io/xmlreader.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <tinyxml.h>
#include <vector>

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
} // namespace

BENCHMARK(BM_BinaryReaderDecode)->Arg(1)->ArgName("mapped");
BENCHMARK(BM_BinaryReaderDecode)->Arg(0)->ArgName("mapped");
BENCHMARK(BM_MemcpyDecode);
BENCHMARK(BM_XmlReaderOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXmlParse)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

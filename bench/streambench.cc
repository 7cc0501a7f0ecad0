//------------------------------------------------------------------------------
//  bench/streambench.cc
//
//  File stream throughput against the C library on a cached 8 MB file:
//  reading in blocks through IO::FileStream, raw read() and fread() (whose
//  buffer is copied out with memcpy); mapping the whole file against one
//  read() into a malloc'ed block; writing in blocks through IO::FileStream,
//  raw write() and fwrite(). Memory stream appends run against std::vector.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/filestream.h"
#include "io/memorystream.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// 8388608 bytes, a multiple of each block size registered below. The write loops therefore end
// exactly at this size, and the byte counts reported are right. A block size that doesn't divide
// it would write past it.
const int FileSize = 8 << 20;

/// the benchmark file in the temporary folder, written on first use and removed at exit
const std::string&
BenchFile()
{
    // An empty path means that the file has not been written yet. Later calls return the same
    // string without touching the disk.
    static std::string path;
    if (path.empty())
    {
        const char* tmp = getenv("TMPDIR");
        // The process id keeps runs at the same time from sharing a file. An unset or empty TMPDIR
        // falls back to /tmp.
        path = std::string((tmp && tmp[0]) ? tmp : "/tmp") + "/streambench-" + std::to_string(getpid()) + ".bin";
        std::vector<char> content((size_t)FileSize);
        for (size_t i = 0; i < content.size(); i++)
        {
            // As 31 is odd, the pattern passes through all 256 byte values before it repeats:
            // index 9 gives 279, stored as 23.
            content[i] = (char)(i * 31);
        }
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
        // The lambda can do without a capture because path is static. The handler is registered
        // after path was constructed, so at exit it runs before the string is destroyed.
        atexit([]() { unlink(path.c_str()); });
    }
    return path;
}

/// a closed file stream on the benchmark file, or on its sibling for writing
Ptr<IO::FileStream>
MakeStream(IO::Stream::AccessMode mode, const char* suffix)
{
    // The call to BenchFile also creates the file when needed, so callers make their stream before
    // the timed loop. The suffix is empty for reading and ".out" for writing, which keeps the
    // content to be read intact.
    Ptr<IO::FileStream> stream = IO::FileStream::Create();
    stream->SetURI(IO::URI(("file:///" + BenchFile() + suffix).c_str()));
    stream->SetAccessMode(mode);
    return stream;
}

//------------------------------------------------------------------------------
void
BM_FileStreamRead(benchmark::State& state)
{
    int blockSize = (int)state.range(0);
    std::vector<char> block((size_t)blockSize);
    Ptr<IO::FileStream> stream = MakeStream(IO::Stream::ReadAccess, "");
    for (auto _ : state)
    {
        // Opening and closing are inside the loop, here as in the raw and stdio versions, so each
        // pass starts at the beginning of the file and bears the same kind of overhead.
        stream->Open();
        while (stream->Read(block.data(), blockSize) > 0)
        {
            benchmark::DoNotOptimize(block.data());
        }
        stream->Close();
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

void
BM_RawRead(benchmark::State& state)
{
    size_t blockSize = (size_t)state.range(0);
    std::vector<char> block(blockSize);
    const std::string& path = BenchFile();
    for (auto _ : state)
    {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // Each block is a system call of its own: 64-byte blocks need 131072 calls for the file,
        // 65536-byte blocks only 128, plus a last one that returns 0 and ends the loop.
        while (read(fd, block.data(), blockSize) > 0)
        {
            benchmark::DoNotOptimize(block.data());
        }
        close(fd);
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

void
BM_FreadMemcpy(benchmark::State& state)
{
    size_t blockSize = (size_t)state.range(0);
    std::vector<char> block(blockSize);
    std::vector<char> target(blockSize);
    const std::string& path = BenchFile();
    for (auto _ : state)
    {
        FILE* f = fopen(path.c_str(), "rb");
        size_t got;
        while ((got = fread(block.data(), 1, blockSize, f)) > 0)
        {
            // Copies only what was read, since the last block of a file can be short. The copy
            // stands for a caller who needs the data in a place of its own.
            memcpy(target.data(), block.data(), got);
            benchmark::DoNotOptimize(target.data());
        }
        fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

void
BM_FileStreamMap(benchmark::State& state)
{
    Ptr<IO::FileStream> stream = MakeStream(IO::Stream::ReadAccess, "");
    for (auto _ : state)
    {
        stream->Open();
        // Only the address is used and the loop reads no byte of the content, so the throughput
        // shown is the cost of open, map and close set against the full file size.
        benchmark::DoNotOptimize(stream->Map());
        stream->Close();
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

void
BM_RawReadWhole(benchmark::State& state)
{
    const std::string& path = BenchFile();
    for (auto _ : state)
    {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // Allocated and freed within the loop, so that getting the memory counts toward the time,
        // as setting up the mapping does in the benchmark above.
        void* content = malloc((size_t)FileSize);
        benchmark::DoNotOptimize(read(fd, content, (size_t)FileSize));
        free(content);
        close(fd);
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

void
BM_FileStreamWrite(benchmark::State& state)
{
    int blockSize = (int)state.range(0);
    std::vector<char> block((size_t)blockSize, 'w');
    Ptr<IO::FileStream> stream = MakeStream(IO::Stream::WriteAccess, ".out");
    for (auto _ : state)
    {
        stream->Open();
        for (int written = 0; written < FileSize; written += blockSize)
        {
            stream->Write(block.data(), blockSize);
        }
        stream->Close();
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
    // The output is removed once, after the timing. Between passes it stays, so later passes open
    // an existing file.
    unlink((BenchFile() + ".out").c_str());
}

void
BM_RawWrite(benchmark::State& state)
{
    size_t blockSize = (size_t)state.range(0);
    std::vector<char> block(blockSize, 'w');
    std::string path = BenchFile() + ".out";
    for (auto _ : state)
    {
        // O_TRUNC empties the file left by the pass before, so each pass writes all the data anew
        // instead of overwriting old content.
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        for (size_t written = 0; written < (size_t)FileSize; written += blockSize)
        {
            benchmark::DoNotOptimize(write(fd, block.data(), blockSize));
        }
        close(fd);
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
    unlink(path.c_str());
}

void
BM_Fwrite(benchmark::State& state)
{
    size_t blockSize = (size_t)state.range(0);
    std::vector<char> block(blockSize, 'w');
    std::string path = BenchFile() + ".out";
    for (auto _ : state)
    {
        FILE* f = fopen(path.c_str(), "wb");
        for (size_t written = 0; written < (size_t)FileSize; written += blockSize)
        {
            // Small blocks are gathered in the stdio buffer and reach the system in larger pieces.
            // What is left goes out in fclose, which is why that call is timed too.
            fwrite(block.data(), 1, blockSize, f);
        }
        fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
    unlink(path.c_str());
}

//------------------------------------------------------------------------------
void
BM_MemoryStreamAppend(benchmark::State& state)
{
    int blockSize = (int)state.range(0);
    std::vector<char> block((size_t)blockSize, 'm');
    for (auto _ : state)
    {
        // A new stream per pass makes the growth from empty part of the measurement. One MB takes
        // 65536 appends of 16 bytes, or 256 of 4096.
        Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
        stream->SetAccessMode(IO::Stream::WriteAccess);
        stream->Open();
        for (int written = 0; written < (1 << 20); written += blockSize)
        {
            stream->Write(block.data(), blockSize);
        }
        stream->Close();
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}

void
BM_VectorAppend(benchmark::State& state)
{
    size_t blockSize = (size_t)state.range(0);
    std::vector<char> block(blockSize, 'm');
    for (auto _ : state)
    {
        // Starts empty and without reserve, so the vector too pays for its reallocations.
        std::vector<char> buffer;
        for (size_t written = 0; written < (1 << 20); written += blockSize)
        {
            buffer.insert(buffer.end(), block.begin(), block.end());
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
} // namespace

// The read and write variants share the same block sizes, so their rows can be compared one to
// one. Change them together.
BENCHMARK(BM_FileStreamRead)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_RawRead)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_FreadMemcpy)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_FileStreamMap);
BENCHMARK(BM_RawReadWhole);
BENCHMARK(BM_FileStreamWrite)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_RawWrite)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Fwrite)->Arg(64)->Arg(4096)->Arg(65536);
BENCHMARK(BM_MemoryStreamAppend)->Arg(16)->Arg(4096);
BENCHMARK(BM_VectorAppend)->Arg(16)->Arg(4096);

BENCHMARK_MAIN();

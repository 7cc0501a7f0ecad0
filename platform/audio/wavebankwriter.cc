//------------------------------------------------------------------------------
//  audio/wavebankwriter.cc
//------------------------------------------------------------------------------
#include "audio/wavebankwriter.h"
#include "audio/audiotypes.h"
#include "audio/littleendian.h"
#include "audio/wavebankfile.h"
#include "audio/waveconverter.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace PlatformAudio
{
// Collects waves in memory and lays them out as one bank file. Waves from memory and from disk
// both pass through Add, which converts them to a playable form and parses the result before
// keeping it. A wave refused there leaves the list unchanged and its reason in the error text.
// Build derives the bytes from the list without changing it, and Write stores them.
bool
WaveBankWriter::AddWave(const std::string& name, const std::vector<uint8_t>& riffFile)
{
    return this->Add(name, riffFile, name);
}

const std::string&
WaveBankWriter::GetError() const
{
    return this->error;
}

bool
WaveBankWriter::Add(const std::string& name, const std::vector<uint8_t>& riffFile, const std::string& label)
{
    this->error.clear();
    // A name may have at most 63 bytes, as the 64-byte field also has to hold the NUL.
    if (name.empty() || name.size() >= WaveBankFile::NameSize || riffFile.size() > INT32_MAX)
    {
        this->error = "'" + label + "': name empty or too long, or file too large";
        return false;
    }
    for (const Wave& w : this->waves)
    {
        if (w.name == name)
        {
            this->error = "'" + label + "': name taken";
            return false;
        }
    }
    std::vector<uint8_t> playable;
    std::string reason;
    if (!WaveConverter::ToPlayable(riffFile, playable, reason))
    {
        this->error = "'" + label + "': " + reason;
        return false;
    }
    RiffWave check;
    // The converted bytes are checked, not the input, since they are what the bank will store.
    if (!check.Parse(ReadAtBytes(playable), 0, (uint32_t)playable.size()))
    {
        this->error = "'" + label + "': not a usable wave (rate, block size or chunks out of range)";
        return false;
    }
    this->waves.push_back({name, std::move(playable)});
    return true;
}

bool
WaveBankWriter::AddWaveFile(const std::string& name, const std::string& path)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (nullptr == f)
    {
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof(chunk), f)) > 0)
    {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // fread returns 0 at the end of the file as well as on an error; only ferror tells them apart,
    // and it must be asked before the file is closed.
    bool readAll = (0 == ferror(f));
    fclose(f);
    return readAll && this->Add(name, bytes, path);
}

std::vector<uint8_t>
WaveBankWriter::Build() const
{
    uint32_t tableOffset = WaveBankFile::HeaderSize;
    // The zero fill matters: it supplies the NUL behind each name copied in below.
    std::vector<uint8_t> out(tableOffset + this->waves.size() * WaveBankFile::EntrySize, 0);
    memcpy(out.data(), "TWVB", 4);
    WriteU32(&out[4], WaveBankFile::Version);
    WriteU32(&out[8], (uint32_t)this->waves.size());
    WriteU32(&out[12], tableOffset);
    for (size_t i = 0; i < this->waves.size(); i++)
    {
        // Rounds the size up to the next unit. With 2 KiB units, a 5000-byte wave at 2048 ends at
        // 7048, so the next one starts at 8192.
        out.resize((out.size() + StreamUnitBytes - 1) / StreamUnitBytes * StreamUnitBytes, 0);
        // Taken only after the resize, which may move the buffer; the insert below may move it
        // again.
        uint8_t* entry = &out[tableOffset + i * WaveBankFile::EntrySize];
        memcpy(entry, this->waves[i].name.c_str(), this->waves[i].name.size());
        // The current size is the offset at which this wave will start, so it has to be recorded
        // before the bytes are appended.
        WriteU32(entry + WaveBankFile::NameSize, (uint32_t)out.size());
        WriteU32(entry + WaveBankFile::NameSize + 4, (uint32_t)this->waves[i].bytes.size());
        out.insert(out.end(), this->waves[i].bytes.begin(), this->waves[i].bytes.end());
    }
    return out;
}

bool
WaveBankWriter::Write(const std::string& path) const
{
    std::vector<uint8_t> bytes = this->Build();
    FILE* f = fopen(path.c_str(), "wb");
    if (nullptr == f)
    {
        return false;
    }
    bool ok = (fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    // fclose comes first so that the file is closed even after a short write; its own failure
    // counts as well, since buffered data may only be written then.
    return (0 == fclose(f)) && ok;
}
} // namespace PlatformAudio

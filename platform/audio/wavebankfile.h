#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::WaveBankFile
//
//  The checked table of a wave bank file (little-endian): the header "TWVB",
//  u32 version 1, u32 entry count, u32 table offset; then 72-byte entries of
//  a NUL-terminated name[64], u32 offset and u32 size, each naming one whole
//  RIFF/WAVE block inside the file.
//------------------------------------------------------------------------------
#include "audio/riffwave.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace PlatformAudio
{
class WaveBankFile
{
public:
    static constexpr uint32_t HeaderSize = 16;
    static constexpr uint32_t EntrySize = 72;
    static constexpr uint32_t NameSize = 64;
    static constexpr uint32_t Version = 1;

    struct Entry
    {
        std::string name;
        RiffWave wave;
    };

    /// read and check a file of fileSize bytes; false when anything is out of place
    bool Parse(const ReadAt& read, uint64_t fileSize);
    /// the entries in table order
    const std::vector<Entry>& GetEntries() const;
    /// index of the entry of a name, -1 when none
    int FindEntry(const char* name) const;

private:
    /// read and check one table entry
    bool ParseEntry(const ReadAt& read, uint64_t fileSize, uint64_t entryOffset);

    std::vector<Entry> entries;
    std::unordered_map<std::string, int> entryIndex;
};

inline const std::vector<WaveBankFile::Entry>&
WaveBankFile::GetEntries() const
{
    return this->entries;
}
} // namespace PlatformAudio

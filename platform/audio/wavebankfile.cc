//------------------------------------------------------------------------------
//  audio/wavebankfile.cc
//------------------------------------------------------------------------------
#include "audio/wavebankfile.h"
#include "audio/littleendian.h"

#include <cstdint>
#include <cstring>

namespace PlatformAudio
{
// Reads a bank's table through the given read function into a list of entries and a map from name
// to list position. Parse checks the header and hands each entry to ParseEntry, which adds to both
// containers together. One bad entry empties both, so the table is held whole or not at all.
bool
WaveBankFile::Parse(const ReadAt& read, uint64_t fileSize)
{
    this->entries.clear();
    this->entryIndex.clear();
    uint8_t header[HeaderSize];
    if (fileSize > INT32_MAX || fileSize < HeaderSize || !read(0, header, HeaderSize))
    {
        return false;
    }
    uint32_t count = ReadU32(header + 8);
    uint32_t tableOffset = ReadU32(header + 12);
    // The count is bounded by division first, so the last subtraction cannot wrap. A 160-byte file
    // has room for (160 - 16) / 72 = 2 entries, whose table can then start no later than byte 16.
    if (0 != memcmp(header, "TWVB", 4) || Version != ReadU32(header + 4) ||
        count > (fileSize - HeaderSize) / EntrySize || tableOffset < HeaderSize ||
        tableOffset > fileSize - (uint64_t)count * EntrySize)
    {
        return false;
    }
    this->entries.reserve(count);
    for (uint32_t i = 0; i < count; i++)
    {
        if (!this->ParseEntry(read, fileSize, tableOffset + (uint64_t)i * EntrySize))
        {
            this->entries.clear();
            this->entryIndex.clear();
            return false;
        }
    }
    return true;
}

bool
WaveBankFile::ParseEntry(const ReadAt& read, uint64_t fileSize, uint64_t entryOffset)
{
    uint8_t raw[EntrySize];
    // Without a NUL inside the name field, building the string below would read past it.
    if (!read(entryOffset, raw, EntrySize) || nullptr == memchr(raw, 0, NameSize))
    {
        return false;
    }
    Entry entry;
    entry.name = (const char*)raw;
    uint32_t offset = ReadU32(raw + NameSize);
    uint32_t size = ReadU32(raw + NameSize + 4);
    // The offset is checked before it is subtracted from the file size, which would otherwise
    // wrap. Empty and repeated names are refused.
    if (entry.name.empty() || -1 != this->FindEntry(entry.name.c_str()) || offset < HeaderSize || offset > fileSize ||
        size > fileSize - offset || !entry.wave.Parse(read, offset, size))
    {
        return false;
    }
    this->entryIndex.emplace(entry.name, (int)this->entries.size());
    this->entries.push_back(entry);
    return true;
}

int
WaveBankFile::FindEntry(const char* name) const
{
    auto it = this->entryIndex.find(name);
    return (it == this->entryIndex.end()) ? -1 : it->second;
}
} // namespace PlatformAudio

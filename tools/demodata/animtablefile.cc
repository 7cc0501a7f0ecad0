//------------------------------------------------------------------------------
//  demodata/animtablefile.cc
//------------------------------------------------------------------------------
#include "animtablefile.h"
#include "textfile.h"

#include <cstdint>
#include <cstdio>
#include <map>

namespace DemoData
{
namespace
{
/// the largest count or index the 16-bit fields hold
const size_t Max16 = 0xffff;

// Lowest byte first, so a tag passed as a number with its first letter on top appears reversed in
// the file.
void
Put32(std::string& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        out += (char)((value >> shift) & 0xff);
    }
}

// Higher bits are dropped without notice. Bytes checks its counts before it returns anything, so a
// cut value never reaches a file.
void
Put16(std::string& out, size_t value)
{
    out += (char)(value & 0xff);
    out += (char)((value >> 8) & 0xff);
}

/// a chunk: tag, size (header included, padded to four bytes), count and its data
std::string
Chunk(const char tag[4], uint32_t count, const std::string& data)
{
    std::string chunk;
    Put32(chunk, ((uint32_t)tag[0] << 24) | ((uint32_t)tag[1] << 16) | ((uint32_t)tag[2] << 8) | (uint32_t)tag[3]);
    std::string padded = data;
    // Rounds up to a multiple of four: 5 bytes of data become 8, and the size field then says 20.
    padded.resize((data.size() + 3) & ~(size_t)3, '\0');
    Put32(chunk, (uint32_t)(12 + padded.size()));
    // Stored apart from the size, since the padding hides how many elements the data really holds.
    Put32(chunk, count);
    return chunk + padded;
}

/// the string table: every string once, in the order first met
class Strings
{
public:
    size_t Index(const std::string& s)
    {
        const auto known = this->indices.find(s);
        if (known != this->indices.end())
        {
            return known->second;
        }
        // The size before the push is the index the new string is about to get, so this line must
        // come before the push.
        this->indices[s] = this->list.size();
        this->list.push_back(s);
        return this->list.size() - 1;
    }
    // Position in this list is the index written to the file, so entries must not be reordered or
    // removed.
    std::vector<std::string> list;

private:
    std::map<std::string, size_t> indices;
};

/// the 16-bit string indices of names
std::string
IndexList(Strings& strings, const std::vector<std::string>& names)
{
    std::string data;
    for (const std::string& name : names)
    {
        Put16(data, strings.Index(name));
    }
    return data;
}
} // namespace

std::string
AnimTableFile::Bytes(const Table& table)
{
    if (table.cells.size() != table.animations.size())
    {
        return std::string();
    }
    Strings strings;
    // Names are indexed in the order columns, rows, clips, which fixes their order in the string
    // table. A clip named like a row shares its string.
    const std::string columns = IndexList(strings, table.categories);
    const std::string rows = IndexList(strings, table.animations);
    std::vector<std::string> clips;
    std::string entries;
    // The size of one entry in bytes: two 16-bit fields.
    Put32(entries, 4);
    for (const std::vector<std::vector<std::string>>& row : table.cells)
    {
        if (row.size() != table.categories.size())
        {
            return std::string();
        }
        for (const std::vector<std::string>& cell : row)
        {
            // The clip count so far is the cell's first clip. Cells of two clips and one clip give
            // (0, 2) and (2, 1); an empty cell gets a count of 0.
            Put16(entries, clips.size());
            Put16(entries, cell.size());
            clips.insert(clips.end(), cell.begin(), cell.end());
        }
    }
    const std::string clipNames = IndexList(strings, clips);
    // 65536 strings still have indices up to 65535. Clips stop one lower, because their total can
    // itself be written as the first clip of an empty last cell.
    if ((strings.list.size() > Max16 + 1) || (clips.size() > Max16))
    {
        return std::string();
    }
    std::string stringData;
    // Written only now, when all three index lists have added their names.
    for (const std::string& s : strings.list)
    {
        stringData += s;
        stringData += '\0';
    }
    std::string file;
    Put32(file, 0x4154424C);
    file += Chunk("USTT", (uint32_t)strings.list.size(), stringData);
    file += Chunk("COLS", (uint32_t)table.categories.size(), columns);
    file += Chunk("ROWS", (uint32_t)table.animations.size(), rows);
    file += Chunk("ENMS", (uint32_t)clips.size(), clipNames);
    // the entries' chunk: width in the count field, then height and element size before the entries
    std::string entryData;
    Put32(entryData, (uint32_t)table.animations.size());
    entryData += entries;
    return file + Chunk("ETBL", (uint32_t)table.categories.size(), entryData);
}

bool
AnimTableFile::Write(const std::filesystem::path& file, const Table& table)
{
    // A sound table is never empty, as it starts with the file tag, so an empty result means
    // failure.
    const std::string bytes = Bytes(table);
    if (bytes.empty())
    {
        std::fprintf(stderr, "demodata: the animation table '%s' is unsound\n", file.c_str());
        return false;
    }
    return TextFile::Write(file, bytes);
}
} // namespace DemoData

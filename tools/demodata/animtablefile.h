#pragma once
//------------------------------------------------------------------------------
//  DemoData::AnimTableFile
//
//  Writes the animation table "anims.bin": the tag 'ATBL', then the
//  chunks 'USTT' (the zero-ended strings), 'COLS' (the categories),
//  'ROWS' (the animation names), 'ENMS' (the clip names the cells point
//  into) and 'ETBL' (per row and category the first clip and the clip
//  count, 16 bits each), little-endian, every chunk padded to four bytes.
//------------------------------------------------------------------------------
#include <filesystem>
#include <string>
#include <vector>

namespace DemoData
{
class AnimTableFile
{
public:
    /// the table: categories (columns), animation names (rows) and per row and column the clip names
    struct Table
    {
        std::vector<std::string> categories;
        std::vector<std::string> animations;
        /// cells[row][column]
        std::vector<std::vector<std::vector<std::string>>> cells;
    };

    /// the bytes of a table; empty when its cells do not fit its rows and columns or a count passes 16 bits
    static std::string Bytes(const Table& table);
    /// write a table; false with a message when it is unsound or the file cannot be written
    static bool Write(const std::filesystem::path& file, const Table& table);
};
} // namespace DemoData

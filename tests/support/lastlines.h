#pragma once
//------------------------------------------------------------------------------
//  tests/support/lastlines.h
//
//  The last lines of a text, as a decoded object file ends with the lines
//  a node writes.
//------------------------------------------------------------------------------
#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport
{
/// the last n lines of a text
inline std::vector<std::string>
LastLines(const std::string& text, size_t n)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    return std::vector<std::string>(lines.end() - (std::ptrdiff_t)std::min(n, lines.size()), lines.end());
}
} // namespace TestSupport

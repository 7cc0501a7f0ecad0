#pragma once
//------------------------------------------------------------------------------
//  Gfx::CallLog
//
//  The calls a recording backend received, one line each, as
//  "Name(arg, arg)". Matches checks that patterns appear in order as a
//  subsequence of the lines; in a pattern '*' stands for any run of
//  characters and '?' for one character. A log that does not keep its lines
//  drops every line it is given, so that a long run holds no memory for it.
//------------------------------------------------------------------------------
#include <string>
#include <vector>

namespace Gfx
{
class CallLog
{
public:
    /// append a line, unless the log keeps none
    void Add(const std::string& line);
    /// keep the lines added from now on (the default) or drop them
    void SetKeepLines(bool keep);
    /// true when added lines are kept
    bool GetKeepLines() const;
    /// forget every line
    void Clear();
    /// the lines in call order
    const std::vector<std::string>& GetLines() const;
    /// lines matching a pattern
    int Count(const char* pattern) const;
    /// true when the patterns match lines in this order; otherwise why is the first pattern left unmatched
    bool Matches(const std::vector<std::string>& patterns, std::string* why = nullptr) const;
    /// the lines joined by newlines
    std::string ToString() const;

    /// true when a whole line matches a pattern
    static bool MatchLine(const char* pattern, const char* line);

private:
    std::vector<std::string> lines;
    bool keepLines = true;
};
} // namespace Gfx

//------------------------------------------------------------------------------
//  gfx/recording/calllog.cc
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"

namespace Gfx
{
//------------------------------------------------------------------------------
void
CallLog::Add(const std::string& line)
{
    // Stores call lines in order and checks them against wildcard patterns. Lines come in through
    // Add, which drops them while keeping is switched off; Count, Matches and ToString work on
    // what was kept. Count and Matches both rely on MatchLine, which compares a whole line and not
    // a part of it.
    if (this->keepLines)
    {
        this->lines.push_back(line);
    }
}

//------------------------------------------------------------------------------
void
CallLog::SetKeepLines(bool keep)
{
    // Switching off affects later lines only; those already stored stay until Clear.
    this->keepLines = keep;
}

//------------------------------------------------------------------------------
bool
CallLog::GetKeepLines() const
{
    return this->keepLines;
}

//------------------------------------------------------------------------------
void
CallLog::Clear()
{
    this->lines.clear();
}

//------------------------------------------------------------------------------
const std::vector<std::string>&
CallLog::GetLines() const
{
    return this->lines;
}

//------------------------------------------------------------------------------
int
CallLog::Count(const char* pattern) const
{
    int n = 0;
    for (const std::string& line : this->lines)
    {
        if (MatchLine(pattern, line.c_str()))
        {
            n++;
        }
    }
    return n;
}

//------------------------------------------------------------------------------
bool
CallLog::Matches(const std::vector<std::string>& patterns, std::string* why) const
{
    // next only moves forward, so lines between two matches are skipped for good. For the lines A,
    // B, A the patterns A, A match the first and third, while B, B fails.
    size_t next = 0;
    for (const std::string& pattern : patterns)
    {
        while ((next < this->lines.size()) && !MatchLine(pattern.c_str(), this->lines[next].c_str()))
        {
            next++;
        }
        if (next == this->lines.size())
        {
            if (why)
            {
                *why = "no line matches '" + pattern + "' in order; the log:\n" + this->ToString();
            }
            return false;
        }
        // Step past the matched line, so that a pattern given twice needs two lines.
        next++;
    }
    return true;
}

//------------------------------------------------------------------------------
std::string
CallLog::ToString() const
{
    std::string s;
    for (const std::string& line : this->lines)
    {
        s += line;
        s += '\n';
    }
    return s;
}

//------------------------------------------------------------------------------
/**
    Iterative wildcard match: on a mismatch after a '*', let the star
    swallow one more character and retry from there.
*/
bool
CallLog::MatchLine(const char* pattern, const char* line)
{
    // Only the latest star needs remembering. Matching "a*c" with "abcc", the star first takes
    // "b"; the pattern then ends one character early, so the star takes "bc" and the last "c"
    // matches.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*line)
    {
        // Tested before the literal comparison, so a '*' in the line itself does not use up the
        // star of the pattern.
        if ('*' == *pattern)
        {
            star = pattern++;
            resume = line;
        }
        else if (('?' == *pattern) || (*pattern == *line))
        {
            pattern++;
            line++;
        }
        else if (star)
        {
            pattern = star + 1;
            line = ++resume;
        }
        else
        {
            return false;
        }
    }
    // Trailing stars may stand for nothing. Any other character left over fails, so "ab?" does not
    // match "ab".
    while ('*' == *pattern)
    {
        pattern++;
    }
    return 0 == *pattern;
}
} // namespace Gfx

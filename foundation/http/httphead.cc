//------------------------------------------------------------------------------
//  http/httphead.cc
//------------------------------------------------------------------------------
#include "http/httphead.h"

#include <cctype>
#include <cstring>

namespace Http
{
namespace
{
/// true when a line holds a byte below the space other than the tab, or the delete character
bool
HoldsControlCharacter(const char* line, SizeT length)
{
    for (SizeT i = 0; i < length; i++)
    {
        const unsigned char c = (unsigned char)line[i];
        if (((c < 0x20) && ('\t' != c)) || (0x7f == c))
        {
            return true;
        }
    }
    return false;
}

/// true when a header line starts with a name of token characters and a colon right behind it
bool
HasHeaderName(const char* line, SizeT length)
{
    SizeT i = 0;
    while ((i < length) && (isalnum((unsigned char)line[i]) || (nullptr != memchr("!#$%&'*+-.^_`|~", line[i], 15))))
    {
        i++;
    }
    return (i > 0) && (i < length) && (':' == line[i]);
}

/// why a line of a head that is not empty cannot be read alike by every reader, null when it can
const char*
LineFault(const char* line, SizeT length, bool headerLine)
{
    if (HoldsControlCharacter(line, length))
    {
        return "a line of its head holds a control character (a lone carriage return, a NUL byte or another)";
    }
    if (headerLine && ((' ' == line[0]) || ('\t' == line[0])))
    {
        return "its head folds a header line onto the line before";
    }
    if (headerLine && !HasHeaderName(line, length))
    {
        return "a header line of its head does not start with a name and a colon";
    }
    return nullptr;
}
} // namespace

HttpHead::Result
HttpHead::Split(const char* data, SizeT size, Util::Array<Util::String>& outLines, SizeT& outEnd, const char*& outReason)
{
    outLines.Clear();
    outEnd = 0;
    outReason = nullptr;
    SizeT start = 0;
    while (start < size)
    {
        const char* lineFeed = (const char*)memchr(data + start, '\n', size - start);
        if (nullptr == lineFeed)
        {
            return Incomplete;
        }
        const SizeT next = (SizeT)(lineFeed - data) + 1;
        SizeT length = next - 1 - start;
        length -= ((length > 0) && ('\r' == data[start + length - 1])) ? 1 : 0;
        if (0 == length)
        {
            outEnd = next;
            return Complete;
        }
        outReason = LineFault(data + start, length, !outLines.IsEmpty());
        if (nullptr != outReason)
        {
            return Malformed;
        }
        Util::String line;
        line.Set(data + start, length);
        outLines.Append(line);
        start = next;
    }
    return Incomplete;
}
} // namespace Http

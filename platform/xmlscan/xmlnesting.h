#pragma once
//------------------------------------------------------------------------------
//  PlatformXml::IsNestingWithin
//
//  A scan of an XML text, without recursion, that bounds how deeply the
//  document parser would nest elements in it. The parser recurses once per
//  level, so a text nested deeper than the stack can hold must be refused
//  before it is parsed.
//
//  The scan follows the parser's reading: text up to '<'; comments, CDATA
//  sections and end tags; other "<!" and "<?" constructs up to the first
//  '>'; quoted attribute values inside start tags. An XML declaration
//  ("<?xml", any case) is read by the parser with quoted values that may
//  hold '>', so one is accepted only in its plain form: name="value" pairs
//  whose values hold letters, digits and "_.:-" alone. Where the parser
//  would stop at an error the scan may count more levels than it, never
//  fewer.
//------------------------------------------------------------------------------
#include <cstddef>
#include <cstring>

namespace PlatformXml
{
namespace Detail
{
/// true when the text at a position starts with a word (ASCII letters compared without case when asked)
inline bool
StartsWith(const char* text, size_t length, size_t pos, const char* word, bool ignoreCase)
{
    const size_t n = strlen(word);
    if (length - pos < n)
    {
        return false;
    }
    for (size_t i = 0; i < n; i++)
    {
        char c = text[pos + i];
        if (ignoreCase && (c >= 'A') && (c <= 'Z'))
        {
            c = (char)(c - 'A' + 'a');
        }
        if (c != word[i])
        {
            return false;
        }
    }
    return true;
}

/// the position just behind the next occurrence of a terminator, or the length when there is none
inline size_t
SkipPast(const char* text, size_t length, size_t pos, const char* terminator)
{
    const size_t n = strlen(terminator);
    for (size_t i = pos; i + n <= length; i++)
    {
        if (0 == memcmp(text + i, terminator, n))
        {
            return i + n;
        }
    }
    return length;
}

inline bool
IsSpace(char c)
{
    return (' ' == c) || ('\t' == c) || ('\n' == c) || ('\r' == c);
}

inline bool
IsNameStart(char c)
{
    return ((c >= 'a') && (c <= 'z')) || ((c >= 'A') && (c <= 'Z')) || ('_' == c);
}

inline bool
IsNameChar(char c)
{
    return IsNameStart(c) || ((c >= '0') && (c <= '9')) || ('.' == c) || (':' == c) || ('-' == c);
}

/// the position behind a plain XML declaration starting at pos, or 0 when it is not plain
inline size_t
SkipPlainDeclaration(const char* text, size_t length, size_t pos)
{
    size_t i = pos + 5;
    for (;;)
    {
        const size_t spaceStart = i;
        while ((i < length) && IsSpace(text[i]))
        {
            i++;
        }
        if (StartsWith(text, length, i, "?>", false))
        {
            return i + 2;
        }
        if ((i == spaceStart) || (i >= length) || !IsNameStart(text[i]))
        {
            return 0;
        }
        while ((i < length) && IsNameChar(text[i]))
        {
            i++;
        }
        if ((i + 1 >= length) || ('=' != text[i]) || (('"' != text[i + 1]) && ('\'' != text[i + 1])))
        {
            return 0;
        }
        const char quote = text[i + 1];
        i += 2;
        while ((i < length) && IsNameChar(text[i]))
        {
            i++;
        }
        if ((i >= length) || (quote != text[i]))
        {
            return 0;
        }
        i++;
    }
}

/// the position behind a start tag whose '<' is at pos; selfClosing tells whether it ended in "/>"
inline size_t
SkipStartTag(const char* text, size_t length, size_t pos, bool& selfClosing)
{
    selfClosing = false;
    size_t i = pos + 1;
    while (i < length)
    {
        const char c = text[i];
        if (('"' == c) || ('\'' == c))
        {
            const void* close = memchr(text + i + 1, c, length - i - 1);
            i = close ? (size_t)((const char*)close - text) + 1 : length;
        }
        else if ('>' == c)
        {
            selfClosing = ('/' == text[i - 1]);
            return i + 1;
        }
        else
        {
            i++;
        }
    }
    return length;
}
} // namespace Detail

/// true when the parser would nest the elements of the text at most maxDepth levels deep and
/// every XML declaration in it is plain
inline bool
IsNestingWithin(const char* text, size_t length, int maxDepth)
{
    using namespace Detail;
    int depth = 0;
    size_t i = 0;
    while (i < length)
    {
        if ('<' != text[i])
        {
            i++;
            continue;
        }
        const unsigned char next = (i + 1 < length) ? (unsigned char)text[i + 1] : 0;
        if (StartsWith(text, length, i, "<!--", false))
        {
            i = SkipPast(text, length, i + 4, "-->");
        }
        else if (StartsWith(text, length, i, "<![CDATA[", false))
        {
            i = SkipPast(text, length, i + 9, "]]>");
        }
        else if (StartsWith(text, length, i, "<?xml", true))
        {
            i = SkipPlainDeclaration(text, length, i);
            if (0 == i)
            {
                return false;
            }
        }
        else if ('/' == next)
        {
            depth = (depth > 0) ? depth - 1 : 0;
            i = SkipPast(text, length, i + 2, ">");
        }
        else if (IsNameStart((char)next) || (next >= 0x80))
        {
            // an empty element is a level of its own, closed at once
            bool selfClosing = false;
            i = SkipStartTag(text, length, i, selfClosing);
            if (depth + 1 > maxDepth)
            {
                return false;
            }
            depth += selfClosing ? 0 : 1;
        }
        else
        {
            i = SkipPast(text, length, i + 1, ">");
        }
    }
    return true;
}
} // namespace PlatformXml

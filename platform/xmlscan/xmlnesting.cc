//------------------------------------------------------------------------------
//  xmlscan/xmlnesting.cc
//------------------------------------------------------------------------------
#include "xmlscan/xmlnesting.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace PlatformXml
{
namespace
{
/// bytes the parser steps over at a UTF-8 byte
int
SequenceLength(unsigned char c)
{
    if ((c >= 0xc2) && (c <= 0xdf))
    {
        return 2;
    }
    if ((c >= 0xe0) && (c <= 0xef))
    {
        return 3;
    }
    if ((c >= 0xf0) && (c <= 0xf4))
    {
        return 4;
    }
    return 1;
}

bool
IsWhiteSpace(char c)
{
    return 0 != isspace((unsigned char)c);
}

/// letters as the parser reads UTF-8: every byte above 126 is one
bool
IsAlpha(unsigned char c)
{
    return (c < 127) ? (0 != isalpha(c)) : true;
}

bool
IsAlphaNum(unsigned char c)
{
    return (c < 127) ? (0 != isalnum(c)) : true;
}

/// the text starts with a tag; ASCII letters compared without case when asked
bool
StartsWith(const char* p, const char* tag, bool ignoreCase = false)
{
    if ((nullptr == p) || (0 == *p))
    {
        return false;
    }
    for (; *tag; p++, tag++)
    {
        unsigned char a = (unsigned char)*p;
        unsigned char b = (unsigned char)*tag;
        if (ignoreCase && (a < 128))
        {
            a = (unsigned char)tolower(a);
            b = (unsigned char)tolower(b);
        }
        if ((0 == a) || (a != b))
        {
            return false;
        }
    }
    return true;
}

/// white space and the UTF-8 signature skipped; null at the end of the text
const char*
SkipWhiteSpace(const char* p)
{
    if ((nullptr == p) || (0 == *p))
    {
        return nullptr;
    }
    for (;;)
    {
        const unsigned char* u = (const unsigned char*)p;
        if ((0xef == u[0]) && (((0xbb == u[1]) && (0xbf == u[2])) || ((0xbf == u[1]) && ((0xbe == u[2]) || (0xbf == u[2])))))
        {
            p += 3;
        }
        else if ((0 != *p) && IsWhiteSpace(*p))
        {
            p++;
        }
        else
        {
            return p;
        }
    }
}

/// behind a numeric character reference at p ("&#"), or null where the parser fails on it
const char*
SkipCharacterReference(const char* p)
{
    const bool hex = ('x' == p[2]);
    if (hex && (0 == p[3]))
    {
        return nullptr;
    }
    const char* end = strchr(p + (hex ? 3 : 2), ';');
    if (nullptr == end)
    {
        return nullptr;
    }
    for (const char* q = end - 1; *q != (hex ? 'x' : '#'); q--)
    {
        if (!(hex ? isxdigit((unsigned char)*q) : isdigit((unsigned char)*q)))
        {
            return nullptr;
        }
    }
    return end + 1;
}

/// behind the character at p as the parser reads it, or null where it fails
const char*
SkipChar(const char* p)
{
    const int length = SequenceLength((unsigned char)*p);
    if (length > 1)
    {
        return p + length;
    }
    if ('&' != *p)
    {
        return p + 1;
    }
    if (('#' == p[1]) && (0 != p[2]))
    {
        return SkipCharacterReference(p);
    }
    for (const char* entity : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" })
    {
        if (0 == strncmp(entity, p, strlen(entity)))
        {
            return p + strlen(entity);
        }
    }
    return p + 1;
}

/// behind text that ends with endTag, or null where the parser fails on it
const char*
ReadText(const char* p, const char* endTag, bool trimWhiteSpace)
{
    if (trimWhiteSpace)
    {
        p = SkipWhiteSpace(p);
    }
    while (p && *p && !StartsWith(p, endTag))
    {
        p = (trimWhiteSpace && IsWhiteSpace(*p)) ? p + 1 : SkipChar(p);
    }
    if (p && *p)
    {
        p += strlen(endTag);
    }
    return (p && *p) ? p : nullptr;
}

/// behind a name, or null when none starts at p
const char*
ReadName(const char* p)
{
    if ((nullptr == p) || (0 == *p) || !(IsAlpha((unsigned char)*p) || ('_' == *p)))
    {
        return nullptr;
    }
    while (*p && (IsAlphaNum((unsigned char)*p) || strchr("_-.:", *p)))
    {
        p++;
    }
    return p;
}

/// behind an attribute, its name in name; null where the parser fails on it
const char*
ReadAttribute(const char* p, std::string& name)
{
    p = SkipWhiteSpace(p);
    const char* nameStart = p;
    p = ReadName(p);
    if ((nullptr == p) || (0 == *p))
    {
        return nullptr;
    }
    name.assign(nameStart, (size_t)(p - nameStart));
    p = SkipWhiteSpace(p);
    if ((nullptr == p) || ('=' != *p))
    {
        return nullptr;
    }
    p = SkipWhiteSpace(p + 1);
    if (nullptr == p)
    {
        return nullptr;
    }
    if (('\'' == *p) || ('"' == *p))
    {
        const char quote[2] = { *p, 0 };
        return ReadText(p + 1, quote, false);
    }
    while (*p && !IsWhiteSpace(*p) && ('/' != *p) && ('>' != *p))
    {
        if (('\'' == *p) || ('"' == *p))
        {
            return nullptr;
        }
        p++;
    }
    return p;
}

/// what the parser makes of the construct at p
enum class Node
{
    None,
    Declaration,
    Comment,
    CData,
    Unknown,
    Element,
};

Node
Identify(const char* p)
{
    p = SkipWhiteSpace(p);
    if ((nullptr == p) || ('<' != *p))
    {
        return Node::None;
    }
    if (StartsWith(p, "<?xml", true))
    {
        return Node::Declaration;
    }
    if (StartsWith(p, "<!--"))
    {
        return Node::Comment;
    }
    if (StartsWith(p, "<![CDATA["))
    {
        return Node::CData;
    }
    if (StartsWith(p, "<!"))
    {
        return Node::Unknown;
    }
    return (IsAlpha((unsigned char)p[1]) || ('_' == p[1])) ? Node::Element : Node::Unknown;
}

const char*
SkipDeclaration(const char* p)
{
    p = SkipWhiteSpace(p) + 5;
    while (p && *p)
    {
        if ('>' == *p)
        {
            return p + 1;
        }
        p = SkipWhiteSpace(p);
        if (StartsWith(p, "version", true) || StartsWith(p, "encoding", true) || StartsWith(p, "standalone", true))
        {
            std::string name;
            p = ReadAttribute(p, name);
        }
        else
        {
            while (p && *p && ('>' != *p) && !IsWhiteSpace(*p))
            {
                p++;
            }
        }
    }
    return nullptr;
}

/// behind everything up to an end mark, or at the text's end
const char*
SkipPast(const char* p, const char* start, const char* end)
{
    p = SkipWhiteSpace(p) + strlen(start);
    while (*p && !StartsWith(p, end))
    {
        p++;
    }
    return *p ? p + strlen(end) : p;
}

/// behind a node that holds no elements, or null where the parser fails on it
const char*
SkipLeaf(Node node, const char* p)
{
    switch (node)
    {
        case Node::Declaration:
            return SkipDeclaration(p);
        case Node::Comment:
            return SkipPast(p, "<!--", "-->");
        case Node::CData:
        {
            const char* q = SkipPast(p, "<![CDATA[", "]]>");
            return *q ? q : nullptr;
        }
        default:
        {
            const char* q = SkipWhiteSpace(p) + 1;
            q += strcspn(q, ">");
            return *q ? q + 1 : q;
        }
    }
}

/// an element whose content is being read
struct OpenElement
{
    const char* name;
    size_t nameLength;
};

/// the parser's walk over elements, its stack kept in a list
class Walk
{
public:
    explicit Walk(int limit) : limit(limit) {}

    int Document(const char* p);

private:
    /// behind an element and all it holds, or null where the parser stops
    const char* Element(const char* p);
    /// behind a start tag; open tells whether content follows
    const char* StartTag(const char* p, bool& open);
    /// read the content of the open elements from p: at a child element's start, or (done) behind
    /// the end tag that closes the open elements down to base, or null where the parser stops
    const char* Content(const char* p, size_t base, bool& done);
    /// behind the end tag of the innermost open element
    const char* EndTag(const char* p);

    int limit;
    int deepest = 0;
    bool crowded = false;
    std::vector<OpenElement> open;
    std::vector<std::string> attributes;
};

int
Walk::Document(const char* p)
{
    p = SkipWhiteSpace(p);
    while (p && *p && (this->deepest <= this->limit))
    {
        const Node node = Identify(p);
        if (Node::None == node)
        {
            break;
        }
        p = (Node::Element == node) ? this->Element(p) : SkipLeaf(node, p);
        p = SkipWhiteSpace(p);
    }
    return this->crowded ? TooManyAttributes : this->deepest;
}

const char*
Walk::Element(const char* p)
{
    const size_t base = this->open.size();
    for (;;)
    {
        // p is at an element the parser has made: one level below the open ones
        this->deepest = std::max(this->deepest, (int)this->open.size() + 1);
        if (this->deepest > this->limit)
        {
            return nullptr;
        }
        bool isOpen = false;
        p = this->StartTag(p, isOpen);
        if ((nullptr == p) || (!isOpen && (this->open.size() == base)))
        {
            return p;
        }
        bool done = false;
        p = this->Content(p, base, done);
        if ((nullptr == p) || done)
        {
            return p;
        }
    }
}

const char*
Walk::Content(const char* p, size_t base, bool& done)
{
    for (;;)
    {
        p = SkipWhiteSpace(p);
        while (p && *p && !StartsWith(p, "</"))
        {
            if ('<' != *p)
            {
                const char* q = ReadText(p, "<", true);
                p = q ? q - 1 : nullptr;
            }
            else
            {
                const Node node = Identify(p);
                if (Node::Element == node)
                {
                    return p;
                }
                p = SkipLeaf(node, p);
            }
            p = SkipWhiteSpace(p);
        }
        p = this->EndTag(p);
        if ((nullptr == p) || (this->open.size() == base))
        {
            done = true;
            return p;
        }
    }
}

const char*
Walk::StartTag(const char* p, bool& isOpen)
{
    p = SkipWhiteSpace(p);
    p = SkipWhiteSpace(p + 1);
    const char* name = p;
    p = ReadName(p);
    if ((nullptr == p) || (0 == *p))
    {
        return nullptr;
    }
    const size_t nameLength = (size_t)(p - name);
    this->attributes.clear();
    for (;;)
    {
        p = SkipWhiteSpace(p);
        if (nullptr == p)
        {
            return nullptr;
        }
        if ('/' == *p)
        {
            isOpen = false;
            return ('>' == p[1]) ? p + 2 : nullptr;
        }
        if ('>' == *p)
        {
            isOpen = true;
            this->open.push_back({ name, nameLength });
            return p + 1;
        }
        std::string attribute;
        p = ReadAttribute(p, attribute);
        if ((nullptr == p) || (0 == *p))
        {
            return nullptr;
        }
        for (const std::string& seen : this->attributes)
        {
            if (seen == attribute)
            {
                return nullptr;
            }
        }
        if ((int)this->attributes.size() == MaxAttributes)
        {
            this->crowded = true;
            return nullptr;
        }
        this->attributes.push_back(attribute);
    }
}

const char*
Walk::EndTag(const char* p)
{
    if ((nullptr == p) || (0 == *p))
    {
        return nullptr;
    }
    const OpenElement element = this->open.back();
    this->open.pop_back();
    if (!StartsWith(p, "</") || (0 != strncmp(p + 2, element.name, element.nameLength)))
    {
        return nullptr;
    }
    p = SkipWhiteSpace(p + 2 + element.nameLength);
    return (p && ('>' == *p)) ? p + 1 : nullptr;
}
} // namespace

int
NestingDepth(const char* text, int limit)
{
    Walk walk(limit);
    return walk.Document(text);
}
} // namespace PlatformXml

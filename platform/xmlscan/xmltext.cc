//------------------------------------------------------------------------------
//  xmlscan/xmltext.cc
//------------------------------------------------------------------------------
#include "xmlscan/xmltext.h"
#include "xmlscan/xmlnesting.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

namespace PlatformXml
{
namespace
{
const uint32_t ReplacementChar = 0xfffd;

/// the code points of windows-1252 bytes 0x80 to 0x9f; undefined bytes give the replacement character
const uint16_t Windows1252High[32] = {
    0x20ac, 0xfffd, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0xfffd, 0x017d, 0xfffd,
    0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0xfffd, 0x017e, 0x0178,
};

void
AppendUtf8(std::string& out, uint32_t c)
{
    if (c < 0x80)
    {
        out += (char)c;
    }
    else if (c < 0x800)
    {
        out += (char)(0xc0 | (c >> 6));
        out += (char)(0x80 | (c & 0x3f));
    }
    else if (c < 0x10000)
    {
        out += (char)(0xe0 | (c >> 12));
        out += (char)(0x80 | ((c >> 6) & 0x3f));
        out += (char)(0x80 | (c & 0x3f));
    }
    else
    {
        out += (char)(0xf0 | (c >> 18));
        out += (char)(0x80 | ((c >> 12) & 0x3f));
        out += (char)(0x80 | ((c >> 6) & 0x3f));
        out += (char)(0x80 | (c & 0x3f));
    }
}

/// UTF-16 of an order behind its byte order mark as UTF-8; lone surrogates become the replacement character
void
Utf16ToUtf8(const unsigned char* data, size_t size, bool bigEndian, std::string& out)
{
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? ((uint32_t)data[i] << 8 | data[i + 1]) : ((uint32_t)data[i + 1] << 8 | data[i]);
    };
    for (size_t i = 2; i + 1 < size; i += 2)
    {
        uint32_t c = unit(i);
        if ((c >= 0xd800) && (c < 0xdc00) && (i + 3 < size) && (unit(i + 2) >= 0xdc00) && (unit(i + 2) < 0xe000))
        {
            c = 0x10000 + ((c - 0xd800) << 10) + (unit(i + 2) - 0xdc00);
            i += 2;
        }
        else if ((c >= 0xd800) && (c < 0xe000))
        {
            c = ReplacementChar;
        }
        AppendUtf8(out, c);
    }
}

/// the single-byte encodings a declaration may name
enum class Legacy
{
    None,
    Latin1,
    Windows1252,
};

/// where the value of the XML declaration's encoding starts and how long it is; false without one
bool
FindDeclaredEncoding(const std::string& text, size_t& start, size_t& length)
{
    if (0 != text.compare(0, 5, "<?xml"))
    {
        return false;
    }
    const size_t end = text.find("?>");
    const size_t key = text.find("encoding", 5);
    if ((std::string::npos == end) || (std::string::npos == key) || (key > end))
    {
        return false;
    }
    size_t i = key + 8;
    while ((i < end) && isspace((unsigned char)text[i]))
    {
        i++;
    }
    if ((i >= end) || ('=' != text[i]))
    {
        return false;
    }
    i++;
    while ((i < end) && isspace((unsigned char)text[i]))
    {
        i++;
    }
    if ((i >= end) || (('"' != text[i]) && ('\'' != text[i])))
    {
        return false;
    }
    const size_t close = text.find(text[i], i + 1);
    if ((std::string::npos == close) || (close > end))
    {
        return false;
    }
    start = i + 1;
    length = close - start;
    return true;
}

Legacy
LegacyEncodingOf(std::string name)
{
    for (char& c : name)
    {
        c = (char)tolower((unsigned char)c);
    }
    for (const char* latin1 : { "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1" })
    {
        if (name == latin1)
        {
            return Legacy::Latin1;
        }
    }
    return ((name == "windows-1252") || (name == "cp1252")) ? Legacy::Windows1252 : Legacy::None;
}

/// position behind a terminator from a position, npos when it does not occur
size_t
SkipPast(const std::string& text, size_t pos, const char* terminator)
{
    const size_t found = text.find(terminator, pos);
    return (std::string::npos == found) ? found : found + strlen(terminator);
}

/// position behind a quoted literal, comment or processing instruction at pos; pos when none starts
/// there, npos when it does not end
size_t
SkipMarkup(const std::string& text, size_t pos)
{
    const char c = text[pos];
    if (('"' == c) || ('\'' == c))
    {
        const size_t close = text.find(c, pos + 1);
        return (std::string::npos == close) ? close : close + 1;
    }
    if (0 == text.compare(pos, 4, "<!--"))
    {
        return SkipPast(text, pos + 4, "-->");
    }
    if (0 == text.compare(pos, 2, "<?"))
    {
        return SkipPast(text, pos + 2, "?>");
    }
    return pos;
}

/// the name of a general entity declared at pos ("<!ENTITY"), empty for a parameter entity or none
std::string
DeclaredEntity(const std::string& text, size_t pos)
{
    if (0 != text.compare(pos, 8, "<!ENTITY"))
    {
        return std::string();
    }
    size_t i = pos + 8;
    while ((i < text.size()) && isspace((unsigned char)text[i]))
    {
        i++;
    }
    const size_t end = text.find_first_of(" \t\r\n\"'>", i);
    if ((i >= text.size()) || ('%' == text[i]) || (std::string::npos == end))
    {
        return std::string();
    }
    return text.substr(i, end - i);
}

/// true when a name may start with the character; bytes of UTF-8 sequences are taken as letters
bool
IsNameStart(char c)
{
    return isalpha((unsigned char)c) || ('_' == c) || (':' == c) || (0 != (0x80 & (unsigned char)c));
}

/// the name of the general entity referred to at pos ("&name;"), empty for a character reference or none
std::string
ReferredEntity(const std::string& text, size_t pos)
{
    if (('&' != text[pos]) || (pos + 1 >= text.size()) || !IsNameStart(text[pos + 1]))
    {
        return std::string();
    }
    const size_t end = text.find_first_of(" \t\r\n<>&\"';", pos + 1);
    if ((std::string::npos == end) || (';' != text[end]))
    {
        return std::string();
    }
    return text.substr(pos + 1, end - pos - 1);
}

/// the predefined entities the parser decodes itself
bool
IsPredefinedEntity(const std::string& name)
{
    return (name == "amp") || (name == "lt") || (name == "gt") || (name == "quot") || (name == "apos");
}

/// position behind a comment, CDATA section or processing instruction of the document at pos; pos
/// when none starts there, the text's size when it does not end
size_t
SkipUnreferencedText(const std::string& text, size_t pos)
{
    size_t next = pos;
    if (0 == text.compare(pos, 4, "<!--"))
    {
        next = SkipPast(text, pos + 4, "-->");
    }
    else if (0 == text.compare(pos, 9, "<![CDATA["))
    {
        next = SkipPast(text, pos + 9, "]]>");
    }
    else if (0 == text.compare(pos, 2, "<?"))
    {
        next = SkipPast(text, pos + 2, "?>");
    }
    return (std::string::npos == next) ? text.size() : next;
}

/// position of the first thing from pos that is not white space, a comment or a processing instruction
size_t
PrologEnd(const std::string& text, size_t pos)
{
    while (pos < text.size())
    {
        if (isspace((unsigned char)text[pos]))
        {
            pos++;
        }
        else if (0 == text.compare(pos, 4, "<!--"))
        {
            pos = SkipPast(text, pos + 4, "-->");
        }
        else if (0 == text.compare(pos, 2, "<?"))
        {
            pos = SkipPast(text, pos + 2, "?>");
        }
        else
        {
            break;
        }
    }
    return pos;
}

bool
IsDocumentTypeDeclaration(const std::string& text, size_t pos)
{
    return (pos < text.size()) && (0 == text.compare(pos, 9, "<!DOCTYPE"));
}

/// position behind the white space from pos
size_t
SkipSpace(const std::string& text, size_t pos)
{
    const size_t found = text.find_first_not_of(" \t\r\n", pos);
    return (std::string::npos == found) ? text.size() : found;
}

/// true for the characters a public identifier may hold
bool
IsPublicIdChar(char c)
{
    return isalnum((unsigned char)c) || ((0 != c) && (nullptr != strchr(" \r\n-'()+,./:=?;!*#@$_%", c)));
}

/// position behind the quoted literal at pos, npos when it does not end; reason set when there is none
size_t
SkipLiteral(const std::string& text, size_t pos, bool publicId, const char*& reason)
{
    if ((pos >= text.size()) || (('"' != text[pos]) && ('\'' != text[pos])))
    {
        reason = "its document type declaration is malformed";
        return std::string::npos;
    }
    const size_t close = text.find(text[pos], pos + 1);
    if (std::string::npos == close)
    {
        reason = "its document type declaration does not end";
        return close;
    }
    for (size_t i = pos + 1; publicId && (i < close); i++)
    {
        if (!IsPublicIdChar(text[i]))
        {
            reason = "its public identifier holds a character no public identifier may hold";
            return std::string::npos;
        }
    }
    return close + 1;
}

/// position of the '[' or '>' behind the name and external identifier of the document type declaration
/// at pos, whose literals may hold both; npos, with the reason, when the declaration is malformed
size_t
SkipDeclarationHead(const std::string& text, size_t pos, const char*& reason)
{
    const char* const unended = "its document type declaration does not end";
    reason = "its document type declaration is malformed";
    const size_t name = SkipSpace(text, pos + 9);
    const size_t nameEnd = text.find_first_of(" \t\r\n[>", name);
    if ((name >= text.size()) || (std::string::npos == nameEnd))
    {
        reason = unended;
        return std::string::npos;
    }
    if ((name == pos + 9) || !IsNameStart(text[name]))
    {
        return std::string::npos;
    }
    size_t i = SkipSpace(text, nameEnd);
    const bool system = (0 == text.compare(i, 6, "SYSTEM"));
    const bool publicId = (0 == text.compare(i, 6, "PUBLIC"));
    if (system || publicId)
    {
        i += 6;
        const size_t literal = SkipSpace(text, i);
        i = (literal > i) ? SkipLiteral(text, literal, publicId, reason) : std::string::npos;
        if (publicId && (std::string::npos != i))
        {
            const size_t systemLiteral = SkipSpace(text, i);
            i = (systemLiteral > i) ? SkipLiteral(text, systemLiteral, false, reason) : std::string::npos;
        }
        if (std::string::npos == i)
        {
            return i;
        }
        i = SkipSpace(text, i);
    }
    if (i >= text.size())
    {
        reason = unended;
        return std::string::npos;
    }
    return (('[' == text[i]) || ('>' == text[i])) ? i : std::string::npos;
}

/// the position of the ']' that ends the internal subset from pos, npos when it does not end; the
/// general entities it declares, and whether it refers to a parameter entity
size_t
ScanInternalSubset(const std::string& text, size_t pos, std::vector<std::string>& entities, bool& parameterReferenced)
{
    while (pos < text.size())
    {
        const size_t next = SkipMarkup(text, pos);
        if (std::string::npos == next)
        {
            return next;
        }
        if (next != pos)
        {
            pos = next;
            continue;
        }
        if (']' == text[pos])
        {
            return pos;
        }
        const std::string entity = DeclaredEntity(text, pos);
        if (!entity.empty() && !IsPredefinedEntity(entity))
        {
            entities.push_back(entity);
        }
        // "%name;" outside literals; the '%' of a parameter entity's declaration stands alone
        parameterReferenced |= ('%' == text[pos]) && (pos + 1 < text.size()) && IsNameStart(text[pos + 1]);
        pos++;
    }
    return std::string::npos;
}
} // namespace

bool
XmlText::Prepare(const void* data, size_t size, int maxDepth, bool convertLineEnds)
{
    this->text.clear();
    this->reason.clear();
    if (!this->ConvertToUtf8((const unsigned char*)data, size))
    {
        return false;
    }
    if (convertLineEnds)
    {
        std::string converted;
        converted.reserve(this->text.size());
        for (size_t i = 0; i < this->text.size(); i++)
        {
            const bool crlf = ('\r' == this->text[i]) && (i + 1 < this->text.size()) && ('\n' == this->text[i + 1]);
            converted += ('\r' == this->text[i]) ? '\n' : this->text[i];
            i += crlf ? 1 : 0;
        }
        this->text.swap(converted);
    }
    if (!this->DropDocumentTypeDeclaration())
    {
        return false;
    }
    this->text.append(PaddingSize, '\0');
    const int depth = NestingDepth(this->text.c_str(), maxDepth);
    if (TooManyAttributes == depth)
    {
        this->reason = "a tag has more than " + std::to_string(MaxAttributes) + " attributes";
        return false;
    }
    if (depth > maxDepth)
    {
        this->reason = "it nests elements deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    return true;
}

const char*
XmlText::GetText() const
{
    return this->text.c_str();
}

const char*
XmlText::GetReason() const
{
    return this->reason.c_str();
}

void
XmlText::ParseInto(TiXmlDocument& doc) const
{
    doc.Parse(this->text.c_str(), nullptr, TIXML_ENCODING_UTF8);
}

bool
XmlText::ConvertToUtf8(const unsigned char* data, size_t size)
{
    const bool utf16le = (size >= 2) && (0xff == data[0]) && (0xfe == data[1]);
    const bool utf16be = (size >= 2) && (0xfe == data[0]) && (0xff == data[1]);
    if (utf16le || utf16be)
    {
        if (0 != (size & 1))
        {
            this->reason = "its UTF-16 text has an odd number of bytes";
            return false;
        }
        Utf16ToUtf8(data, size, utf16be, this->text);
        size_t start = 0;
        size_t length = 0;
        if (FindDeclaredEncoding(this->text, start, length))
        {
            this->text.replace(start, length, "UTF-8");
        }
        return true;
    }
    this->text.assign((const char*)data, size);
    size_t start = 0;
    size_t length = 0;
    if (!FindDeclaredEncoding(this->text, start, length))
    {
        return true;
    }
    const Legacy legacy = LegacyEncodingOf(this->text.substr(start, length));
    if (Legacy::None == legacy)
    {
        return true;
    }
    std::string converted = this->text.substr(0, start) + "UTF-8";
    for (size_t i = start + length; i < size; i++)
    {
        const unsigned char c = data[i];
        const bool high1252 = (Legacy::Windows1252 == legacy) && (c >= 0x80) && (c < 0xa0);
        AppendUtf8(converted, high1252 ? Windows1252High[c - 0x80] : c);
    }
    this->text.swap(converted);
    return true;
}

bool
XmlText::DropDocumentTypeDeclaration()
{
    const size_t start = PrologEnd(this->text, (0 == this->text.compare(0, 3, "\xef\xbb\xbf")) ? 3 : 0);
    if (!IsDocumentTypeDeclaration(this->text, start))
    {
        return true;
    }
    const char* malformed = nullptr;
    size_t close = SkipDeclarationHead(this->text, start, malformed);
    if (std::string::npos == close)
    {
        this->reason = malformed;
        return false;
    }
    std::vector<std::string> entities;
    bool parameterReferenced = false;
    if ('[' == this->text[close])
    {
        close = ScanInternalSubset(this->text, close + 1, entities, parameterReferenced);
        close = (std::string::npos == close) ? close : SkipSpace(this->text, close + 1);
    }
    if (close >= this->text.size())
    {
        this->reason = "its document type declaration does not end";
        return false;
    }
    if ('>' != this->text[close])
    {
        this->reason = "its document type declaration has text behind its internal subset";
        return false;
    }
    // the parser would end the declaration at the first '>', also inside a literal; line breaks keep the
    // lines of what follows
    for (size_t i = start; i <= close; i++)
    {
        const char c = this->text[i];
        this->text[i] = (('\n' == c) || ('\r' == c)) ? c : ' ';
    }
    if (IsDocumentTypeDeclaration(this->text, PrologEnd(this->text, close + 1)))
    {
        this->reason = "it has more than one document type declaration";
        return false;
    }
    return this->RefuseDroppedEntities(entities, parameterReferenced, close + 1);
}

bool
XmlText::RefuseDroppedEntities(const std::vector<std::string>& entities, bool parameterReferenced, size_t from)
{
    if (entities.empty() && !parameterReferenced)
    {
        return true;
    }
    for (size_t i = from; i < this->text.size();)
    {
        const size_t next = SkipUnreferencedText(this->text, i);
        if (next != i)
        {
            i = next;
            continue;
        }
        const std::string entity = ReferredEntity(this->text, i);
        if (!entity.empty() && !IsPredefinedEntity(entity))
        {
            const bool declared = entities.end() != std::find(entities.begin(), entities.end(), entity);
            if (declared)
            {
                this->reason = "it uses the entity '" + entity + "' of its internal subset, which is not read";
                return false;
            }
            if (parameterReferenced)
            {
                this->reason = "it uses the entity '" + entity + "', which its internal subset may declare through a parameter entity, and the subset is not read";
                return false;
            }
        }
        i++;
    }
    return true;
}
} // namespace PlatformXml

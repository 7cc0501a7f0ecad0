#pragma once
//------------------------------------------------------------------------------
//  PlatformXml::XmlText
//
//  The one way text reaches the document parser. Prepare turns the bytes of
//  a file into what the parser reads safely and rightly:
//  - UTF-16 with its byte order mark, and texts that declare ISO-8859-1 or
//    windows-1252, become UTF-8 (the declaration then says so), so the
//    parser is always run on UTF-8 and character references decode to UTF-8;
//  - CR LF and lone CR become LF when asked;
//  - the document type declaration is dropped, as the parser cannot read
//    its internal subset and ends it at the first '>', also inside a
//    literal; a text that refers to a general entity the subset declares,
//    or may declare through a parameter entity, is refused, as the parser
//    would read it as text;
//  - a text the parser would nest deeper than a limit, or with a tag of
//    more attributes than the nesting scan takes, is refused;
//  - the text is followed by zero bytes enough for the parser's longest
//    step past its end.
//------------------------------------------------------------------------------
#include <cstddef>
#include <string>
#include <vector>
#include <tinyxml.h>

namespace PlatformXml
{
class XmlText
{
public:
    /// zero bytes behind the prepared text
    static const size_t PaddingSize = 4;

    /// prepare size bytes of a file; false, with the reason, when the text is refused
    bool Prepare(const void* data, size_t size, int maxDepth, bool convertLineEnds);
    /// the prepared UTF-8 text, zero-terminated
    const char* GetText() const;
    /// why Prepare refused the text
    const char* GetReason() const;
    /// parse the prepared text into a document, as UTF-8
    void ParseInto(TiXmlDocument& doc) const;

private:
    /// convert the bytes to UTF-8 into text; false when they cannot be
    bool ConvertToUtf8(const unsigned char* data, size_t size);
    /// blank the document type declaration out, keeping its line breaks; false, with the reason, when it
    /// does not end, repeats or declares an entity the text uses
    bool DropDocumentTypeDeclaration();
    /// false, with the reason, when the text from a position refers to one of the entities, or to any
    /// but the predefined ones once the subset refers to a parameter entity
    bool RefuseDroppedEntities(const std::vector<std::string>& entities, bool parameterReferenced, size_t from);

    std::string text;
    std::string reason;
};
} // namespace PlatformXml

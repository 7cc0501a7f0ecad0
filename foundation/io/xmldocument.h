#pragma once
//------------------------------------------------------------------------------
//  IO::XmlDocument
//
//  A TinyXML document bound to the foundation's streams and the IO server:
//  loads from and saves to a stream or a path with assigns and schemes. A
//  document read from text that began with the UTF-8 signature is saved
//  with the signature again. Every text is prepared by PlatformXml::XmlText
//  (converted to UTF-8, an internal DTD subset dropped, a text nesting its
//  elements deeper than MaxNestingDepth levels refused as a parsing error
//  with a message) and parsed as UTF-8.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/stream.h"

#include <tinyxml.h>

namespace IO
{
class XmlDocument : public TiXmlDocument
{
public:
    /// the deepest nesting of elements a document may have; a deeper text is refused unparsed
    static const int MaxNestingDepth = 256;

    /// an empty document
    XmlDocument();

    /// parse the rest of an open stream, line ends converted to LF; the text is read as UTF-8
    /// once converted, whatever encoding is given
    bool LoadDocumentFromStream(const Ptr<Stream>& stream, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
    /// parse the file a path names, its bytes unchanged
    bool LoadDocumentFromPath(const char* path);
    /// parse a text of a length, its bytes unchanged
    bool LoadDocumentFromText(const char* text, SizeT length);
    /// print the document into a stream
    bool SaveDocumentToStream(const Ptr<Stream>& stream);
    /// print the document into the file a path names
    bool SaveDocumentToPath(const char* path);

    /// true when the text the document was read from began with the UTF-8 signature
    bool HasUtf8Signature() const;

    /// the node a path leads to from a start node, or null: parts split at '/', "." stays,
    /// ".." goes to the parent (fatal above the root element, the error naming the owner),
    /// any other part to the first child of that name
    static TiXmlNode* FindNode(TiXmlNode* start, const char* path, const char* owner);

private:
    /// empty the document, its error state and position
    void Reset();
    /// note whether a text begins with the UTF-8 signature
    void CheckUtf8Signature(const char* text, SizeT length);
    /// prepare a text for the parser (see PlatformXml::XmlText) and parse it; a refusal names the origin
    void ParseText(const char* text, SizeT length, bool convertLineEnds, const char* origin);

    bool hasUtf8Signature;
};

inline bool
XmlDocument::HasUtf8Signature() const
{
    return this->hasUtf8Signature;
}
} // namespace IO

#pragma once
//------------------------------------------------------------------------------
//  IO::XmlDocument
//
//  A TinyXML document bound to the foundation's streams and the IO server:
//  loads from and saves to a stream or a path with assigns and schemes. A
//  document read from text that began with the UTF-8 signature is saved
//  with the signature again. A text nesting its elements deeper than
//  MaxNestingDepth levels is refused as a parsing error before it is parsed.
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

    /// parse the rest of an open stream, line ends converted to LF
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
    /// parse the length bytes of a buffer that has room for the terminating zeros behind them
    void ParseText(char* buf, SizeT length, TiXmlEncoding encoding);

    bool hasUtf8Signature;
};

inline bool
XmlDocument::HasUtf8Signature() const
{
    return this->hasUtf8Signature;
}
} // namespace IO

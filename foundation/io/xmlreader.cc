//------------------------------------------------------------------------------
//  io/xmlreader.cc
//------------------------------------------------------------------------------
#include "io/xmlreader.h"

namespace IO
{
// Reads an XML stream through a cursor, curNode, that points at an element of a document parsed
// whole in Open. The navigation methods move the cursor, and the attribute and content methods
// read from the element it stands on. Typed getters build on GetString, and their GetOpt variants
// ask HasAttr first. The reader owns the document, so node pointers from FindNode and the cursor
// itself are good only until Close.
CoreImplementClass(IO::XmlReader, 'XMLR', IO::StreamReader);

XmlReader::XmlReader() :
    xmlDocument(0),
    curNode(0)
{
}

XmlReader::~XmlReader()
{
    // Close asserts that a document exists, so it may be called only on an open reader.
    if (this->IsOpen())
    {
        this->Close();
    }
}

// False means only that the stream did not open. A stream that opens but gives no usable XML ends
// in n_error, with the stream's URI in the message when it has one.
bool
XmlReader::Open()
{
    n_assert(0 == this->xmlDocument);
    n_assert(0 == this->curNode);
    if (!StreamReader::Open())
    {
        return false;
    }
    this->xmlDocument = new XmlDocument;
    if (this->xmlDocument->LoadDocumentFromStream(this->stream))
    {
        this->curNode = this->xmlDocument->FirstChildElement();
        if (0 != this->curNode)
        {
            // The load succeeded, so no error is set yet; this one gives ErrorDesc below something
            // to report.
            return true;
        }
        // a text of comments, declarations or text alone gives the cursor no element to start at
        this->xmlDocument->SetError(TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, 0, 0, TIXML_ENCODING_UNKNOWN);
    }
    const URI& uri = this->stream->GetURI();
    if (uri.IsEmpty())
    {
        n_error("XmlReader::Open(): failed to open stream as XML!\nTinyXML error: %s", this->xmlDocument->ErrorDesc());
    }
    n_error("XmlReader::Open(): failed to open stream as XML '%s'\nTinyXML error: %s!", uri.AsString().AsCharPtr(), this->xmlDocument->ErrorDesc());
}

// The cursor points into the document's nodes and must be cleared with it. Open asserts that both
// pointers are null, so clearing them is also what lets the reader be opened again.
void
XmlReader::Close()
{
    n_assert(0 != this->xmlDocument);
    delete this->xmlDocument;
    this->xmlDocument = 0;
    this->curNode = 0;
    StreamReader::Close();
}

// A path beginning with '/' starts at the document, so its first part names the root element; any
// other path starts at the cursor. With the cursor on /a/b/c, "/a/b" leads to b and "d" to a child
// of c. The cursor does not move.
TiXmlNode*
XmlReader::FindNode(const Util::String& path) const
{
    n_assert(this->IsOpen());
    n_assert(path.IsValid());
    TiXmlNode* node = this->xmlDocument;
    if ('/' != path[0])
    {
        n_assert(0 != this->curNode);
        node = this->curNode;
    }
    return XmlDocument::FindNode(node, path.AsCharPtr(), "XmlStream");
}

// A missing node gives false, but a path whose ".." parts lead above the root element is still
// fatal, as in FindNode.
bool
XmlReader::HasNode(const Util::String& path) const
{
    n_assert(this->IsOpen());
    return 0 != this->FindNode(path);
}

Util::String
XmlReader::GetCurrentNodeName() const
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    return Util::String(this->curNode->Value());
}

// The climb ends at the document, for which ToElement gives null. Names are gathered from the
// inside out and joined in reverse: c, b, a becomes "/a/b/c". Siblings of the same name share one
// path, so looking it up again leads to the first of them.
Util::String
XmlReader::GetCurrentNodePath() const
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    Util::Array<const char*> names;
    for (const TiXmlNode* node = this->curNode; (0 != node) && (0 != node->ToElement()); node = node->Parent())
    {
        names.Append(node->Value());
    }
    Util::String path;
    for (IndexT i = names.Size() - 1; i >= 0; i--)
    {
        path.Append("/");
        path.Append(names[i]);
    }
    return path;
}

int
XmlReader::GetCurrentNodeLineNumber() const
{
    n_assert(0 != this->curNode);
    return this->curNode->Row();
}

// A missing node is fatal here, unlike in the child moves, which return false. Ask HasNode first
// when the node is optional.
void
XmlReader::SetToNode(const Util::String& path)
{
    n_assert(this->IsOpen());
    n_assert(path.IsValid());
    TiXmlNode* node = this->FindNode(path);
    if (0 == node)
    {
        n_error("XmlReader::SetToNode(%s): node to found!", path.AsCharPtr());
    }
    this->curNode = node->ToElement();
}

// An empty name accepts any child element. When nothing matches, the cursor stays where it is.
bool
XmlReader::SetToFirstChild(const Util::String& name)
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    TiXmlElement* child = name.IsEmpty() ? this->curNode->FirstChildElement() : this->curNode->FirstChildElement(name.AsCharPtr());
    if (0 == child)
    {
        return false;
    }
    this->curNode = child;
    return true;
}

// Pairs with SetToFirstChild in a loop: if the first call succeeds, do the work while
// SetToNextChild returns true. When the siblings run out, the cursor goes back to the parent, so
// the caller must not call SetToParent after a completed loop, but does need it after leaving one
// early.
bool
XmlReader::SetToNextChild(const Util::String& name)
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    TiXmlElement* sibling = name.IsEmpty() ? this->curNode->NextSiblingElement() : this->curNode->NextSiblingElement(name.AsCharPtr());
    if (0 == sibling)
    {
        this->SetToParent();
        return false;
    }
    this->curNode = sibling;
    return true;
}

bool
XmlReader::SetToParent()
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    TiXmlNode* parent = this->curNode->Parent();
    if (0 == parent)
    {
        return false;
    }
    this->curNode = parent->ToElement();
    return true;
}

// An attribute with an empty value counts as present, so the GetOpt methods then read that value
// instead of taking the default.
bool
XmlReader::HasAttr(const Util::String& name) const
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    n_assert(name.IsValid());
    return 0 != this->curNode->Attribute(name.AsCharPtr());
}

Util::Array<Util::String>
XmlReader::GetAttrs() const
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    Util::Array<Util::String> names;
    for (const TiXmlAttribute* attr = this->curNode->FirstAttribute(); 0 != attr; attr = attr->Next())
    {
        names.Append(attr->Name());
    }
    return names;
}

Util::String
XmlReader::GetString(const Util::String& name) const
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    n_assert(name.IsValid());
    const char* value = this->curNode->Attribute(name.AsCharPtr());
    // The typed getters all come through here, so a missing attribute is fatal for them as well.
    if (0 == value)
    {
        n_error("XmlReader: attribute '%s' doesn't exist on node '%s'!", name.AsCharPtr(), this->curNode->Value());
    }
    return Util::String(value);
}

bool
XmlReader::GetBool(const Util::String& name) const
{
    return this->GetString(name).AsBool();
}

int
XmlReader::GetInt(const Util::String& name) const
{
    return this->GetString(name).AsInt();
}

float
XmlReader::GetFloat(const Util::String& name) const
{
    return this->GetString(name).AsFloat();
}

Util::Array<Util::String>
XmlReader::GetTokens(const Util::String& name) const
{
    // Comma, space and tab all separate, so "1,2 3" gives the three tokens 1, 2 and 3.
    return this->GetString(name).Tokenize(", \t");
}

Math::float2
XmlReader::GetFloat2(const Util::String& name) const
{
    Util::Array<Util::String> tokens = this->GetTokens(name);
    n_assert(tokens.Size() == 2);
    return Math::float2(tokens[0].AsFloat(), tokens[1].AsFloat());
}

Math::float4
XmlReader::GetFloat4(const Util::String& name) const
{
    Util::Array<Util::String> tokens = this->GetTokens(name);
    // Three numbers are accepted with the last component set to 0: "1,2,3" becomes (1, 2, 3, 0).
    // Any count other than three or four fails the assertion below.
    if (tokens.Size() == 3)
    {
        return Math::float4(tokens[0].AsFloat(), tokens[1].AsFloat(), tokens[2].AsFloat(), 0.0f);
    }
    n_assert(tokens.Size() == 4);
    return Math::float4(tokens[0].AsFloat(), tokens[1].AsFloat(), tokens[2].AsFloat(), tokens[3].AsFloat());
}

Math::matrix44
XmlReader::GetMatrix44(const Util::String& name) const
{
    Util::Array<Util::String> tokens = this->GetTokens(name);
    n_assert(tokens.Size() == 16);
    Math::float4 rows[4];
    for (IndexT row = 0; row < 4; row++)
    {
        // Tokens are taken row by row: row 2 starts at token 8 and uses tokens 8 to 11. The count
        // of 16 asserted above keeps row 3 within the array.
        const Util::String* t = &tokens[row * 4];
        rows[row].set(t[0].AsFloat(), t[1].AsFloat(), t[2].AsFloat(), t[3].AsFloat());
    }
    return Math::matrix44(rows[0], rows[1], rows[2], rows[3]);
}

Util::String
XmlReader::GetOptString(const Util::String& name, const Util::String& defaultValue) const
{
    return this->HasAttr(name) ? this->GetString(name) : defaultValue;
}

bool
XmlReader::GetOptBool(const Util::String& name, bool defaultValue) const
{
    return this->HasAttr(name) ? this->GetBool(name) : defaultValue;
}

int
XmlReader::GetOptInt(const Util::String& name, int defaultValue) const
{
    return this->HasAttr(name) ? this->GetInt(name) : defaultValue;
}

float
XmlReader::GetOptFloat(const Util::String& name, float defaultValue) const
{
    return this->HasAttr(name) ? this->GetFloat(name) : defaultValue;
}

// The default stands in only for a missing attribute. One that is present with the wrong number of
// components still fails the assertion in GetFloat2; the float4 and matrix44 variants behave the
// same way.
Math::float2
XmlReader::GetOptFloat2(const Util::String& name, const Math::float2& defaultValue) const
{
    return this->HasAttr(name) ? this->GetFloat2(name) : defaultValue;
}

Math::float4
XmlReader::GetOptFloat4(const Util::String& name, const Math::float4& defaultValue) const
{
    return this->HasAttr(name) ? this->GetFloat4(name) : defaultValue;
}

Math::matrix44
XmlReader::GetOptMatrix44(const Util::String& name, const Math::matrix44& defaultValue) const
{
    return this->HasAttr(name) ? this->GetMatrix44(name) : defaultValue;
}

// Looks at the first child only, so an element whose text follows a child element or a comment, as
// in <a><b/>text</a>, has no content in this sense.
bool
XmlReader::HasContent() const
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    const TiXmlNode* child = this->curNode->FirstChild();
    return (0 != child) && (child->Type() == TiXmlNode::TINYXML_TEXT);
}

// Needs the condition HasContent tests, so call that first when the text is optional. Only the
// first piece of text is returned: <a>one<b/>two</a> gives "one".
Util::String
XmlReader::GetContent() const
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    const TiXmlNode* child = this->curNode->FirstChild();
    n_assert_text((0 != child) && (child->Type() == TiXmlNode::TINYXML_TEXT), "child->Type() == TiXmlNode::TEXT");
    return Util::String(child->Value());
}
} // namespace IO

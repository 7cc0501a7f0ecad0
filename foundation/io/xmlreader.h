#pragma once
//------------------------------------------------------------------------------
//  IO::XmlReader
//
//  Reads an XML document from a stream and walks its elements with a cursor.
//  Paths are split at '/': "." stays, ".." goes to the parent, any other part
//  to the first child of that name; a path beginning with '/' starts at the
//  document, so its first part names the root element. Attributes are read
//  as text or converted to bool, int, float, float2, float4 and matrix44.
//------------------------------------------------------------------------------
#include "io/streamreader.h"
#include "io/xmldocument.h"
#include "math/float2.h"
#include "math/float4.h"
#include "math/matrix44.h"
#include "util/array.h"
#include "util/string.h"

namespace IO
{
class XmlReader : public StreamReader
{
    CoreDeclareClass(XmlReader);
public:
    /// constructor
    XmlReader();
    /// destructor, closes an open reader
    virtual ~XmlReader();

    /// open the stream and parse it; the cursor starts at the root element, and a text without one is
    /// the fatal error of a text that does not parse
    virtual bool Open() override;
    /// close the reader and drop the document
    virtual void Close() override;

    /// true when a node exists at the path
    bool HasNode(const Util::String& path) const;
    /// the current element's name
    Util::String GetCurrentNodeName() const;
    /// "/" and the element names from the root element down to the current one
    Util::String GetCurrentNodePath() const;
    /// the line of the current element, counted from 1
    int GetCurrentNodeLineNumber() const;

    /// move the cursor to the node at the path
    void SetToNode(const Util::String& path);
    /// move to the first child element, of the name when it is not empty
    bool SetToFirstChild(const Util::String& name = "");
    /// move to the next sibling element, of the name when it is not empty; at the end move to the parent
    bool SetToNextChild(const Util::String& name = "");
    /// move to the parent
    bool SetToParent();

    /// true when the current element has the attribute
    bool HasAttr(const Util::String& name) const;
    /// names of the current element's attributes in document order
    Util::Array<Util::String> GetAttrs() const;

    /// an attribute's text
    Util::String GetString(const Util::String& name) const;
    /// an attribute as bool
    bool GetBool(const Util::String& name) const;
    /// an attribute as int
    int GetInt(const Util::String& name) const;
    /// an attribute as float
    float GetFloat(const Util::String& name) const;
    /// an attribute as two floats
    Math::float2 GetFloat2(const Util::String& name) const;
    /// an attribute as three (w = 0) or four floats
    Math::float4 GetFloat4(const Util::String& name) const;
    /// an attribute as 16 floats row by row
    Math::matrix44 GetMatrix44(const Util::String& name) const;

    /// an attribute's text, or the default when it is missing
    Util::String GetOptString(const Util::String& name, const Util::String& defaultValue) const;
    /// an attribute as bool, or the default when it is missing
    bool GetOptBool(const Util::String& name, bool defaultValue) const;
    /// an attribute as int, or the default when it is missing
    int GetOptInt(const Util::String& name, int defaultValue) const;
    /// an attribute as float, or the default when it is missing
    float GetOptFloat(const Util::String& name, float defaultValue) const;
    /// an attribute as two floats, or the default when it is missing
    Math::float2 GetOptFloat2(const Util::String& name, const Math::float2& defaultValue) const;
    /// an attribute as four floats, or the default when it is missing
    Math::float4 GetOptFloat4(const Util::String& name, const Math::float4& defaultValue) const;
    /// an attribute as a matrix, or the default when it is missing
    Math::matrix44 GetOptMatrix44(const Util::String& name, const Math::matrix44& defaultValue) const;

    /// true when the current element's first child is text
    bool HasContent() const;
    /// the text of the current element's first child
    Util::String GetContent() const;

private:
    /// the node at a path, null when there is none
    TiXmlNode* FindNode(const Util::String& path) const;
    /// the attribute's value split at commas, spaces and tabs
    Util::Array<Util::String> GetTokens(const Util::String& name) const;

    XmlDocument* xmlDocument;
    TiXmlElement* curNode;
};
} // namespace IO

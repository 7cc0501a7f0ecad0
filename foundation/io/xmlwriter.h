#pragma once
//------------------------------------------------------------------------------
//  IO::XmlWriter
//
//  Builds an XML document element by element and prints it into the stream
//  when closed. The first BeginNode creates the root element. Attribute
//  values are written as text: floats "%.6f", integers "%d", bools "true"
//  and "false".
//------------------------------------------------------------------------------
#include "io/streamwriter.h"
#include "io/xmldocument.h"
#include "math/float4.h"
#include "math/matrix44.h"
#include "util/string.h"

namespace IO
{
class XmlWriter : public StreamWriter
{
    CoreDeclareClass(XmlWriter);
public:
    /// constructor
    XmlWriter();
    /// destructor, closes an open writer
    virtual ~XmlWriter();

    /// open the stream and start a document with its declaration
    virtual bool Open() override;
    /// print the document into the stream and close the writer
    virtual void Close() override;

    /// append a new element to the current one and make it current
    bool BeginNode(const Util::String& name);
    /// make the current element's parent current
    void EndNode();
    /// append a text node to the current element
    void WriteContent(const Util::String& text);
    /// append a comment to the current element
    void WriteComment(const Util::String& text);

    /// set an attribute's text
    void SetString(const Util::String& name, const Util::String& value);
    /// set an attribute to "true" or "false"
    void SetBool(const Util::String& name, bool value);
    /// set an attribute to "%d"
    void SetInt(const Util::String& name, int value);
    /// set an attribute to "%.6f"
    void SetFloat(const Util::String& name, float value);
    /// set an attribute to four floats joined by commas
    void SetFloat4(const Util::String& name, const Math::float4& value);
    /// set an attribute to the 16 floats of a matrix row by row
    void SetMatrix44(const Util::String& name, const Math::matrix44& value);

private:
    XmlDocument* xmlDocument;
    TiXmlElement* curNode;
};
} // namespace IO

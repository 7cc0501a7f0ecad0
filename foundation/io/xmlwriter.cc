//------------------------------------------------------------------------------
//  io/xmlwriter.cc
//------------------------------------------------------------------------------
#include "io/xmlwriter.h"

namespace IO
{
CoreImplementClass(IO::XmlWriter, 'XMLW', IO::StreamWriter);

XmlWriter::XmlWriter() :
    xmlDocument(0),
    curNode(0)
{
}

// The virtual call to Close() resolves to this class's version here, so a writer destroyed while
// open still prints its document.
XmlWriter::~XmlWriter()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
XmlWriter::Open()
{
    n_assert(0 == this->xmlDocument);
    n_assert(0 == this->curNode);
    if (!StreamWriter::Open())
    {
        return false;
    }
    // Created only once the stream is open, so a failed Open() leaves the pointer null and a later
    // attempt passes the asserts above.
    this->xmlDocument = new XmlDocument;
    this->xmlDocument->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    return true;
}

void
XmlWriter::Close()
{
    n_assert(this->IsOpen());
    n_assert(0 != this->xmlDocument);
    // Printing must come before StreamWriter::Close(), while the stream is still open. Elements
    // lacking their EndNode() are printed whole too, since the tree is complete after each call.
    this->xmlDocument->SaveDocumentToStream(this->stream);
    // The document owns its linked nodes, so this frees the whole tree and leaves curNode dangling
    // until it is reset.
    delete this->xmlDocument;
    this->xmlDocument = 0;
    this->curNode = 0;
    StreamWriter::Close();
}

bool
XmlWriter::BeginNode(const Util::String& name)
{
    n_assert(this->IsOpen());
    n_assert(name.IsValid());
    // A null curNode stands for the document level, where the root element goes.
    TiXmlNode* parent = this->curNode ? (TiXmlNode*)this->curNode : (TiXmlNode*)this->xmlDocument;
    this->curNode = parent->LinkEndChild(new TiXmlElement(name.AsCharPtr()))->ToElement();
    return true;
}

void
XmlWriter::EndNode()
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    TiXmlNode* parent = this->curNode->Parent();
    n_assert(parent);
    // With b inside a, the first EndNode() makes a current and the second gives null; a third
    // would hit the assert.
    this->curNode = (parent == this->xmlDocument) ? 0 : parent->ToElement();
}

void
XmlWriter::WriteContent(const Util::String& text)
{
    n_assert(0 != this->curNode);
    // XmlReader::GetContent() looks only at an element's first child, so text must be written
    // before child elements or comments to be found there.
    this->curNode->LinkEndChild(new TiXmlText(text.AsCharPtr()));
}

void
XmlWriter::WriteComment(const Util::String& text)
{
    n_assert(0 != this->curNode);
    this->curNode->LinkEndChild(new TiXmlComment(text.AsCharPtr()));
}

void
XmlWriter::SetString(const Util::String& name, const Util::String& value)
{
    n_assert(this->IsOpen());
    n_assert(0 != this->curNode);
    n_assert(name.IsValid());
    // Setting a name again replaces its value. The typed setters all end here and rely on these
    // asserts.
    this->curNode->SetAttribute(name.AsCharPtr(), value.AsCharPtr());
}

void
XmlWriter::SetBool(const Util::String& name, bool value)
{
    this->SetString(name, value ? "true" : "false");
}

void
XmlWriter::SetInt(const Util::String& name, int value)
{
    this->SetString(name, Util::String::FromInt(value));
}

void
XmlWriter::SetFloat(const Util::String& name, float value)
{
    this->SetString(name, Util::String::FromFloat(value));
}

void
XmlWriter::SetFloat4(const Util::String& name, const Math::float4& value)
{
    Util::String str;
    // (1, 0.5, 0, 1) becomes "1.000000,0.500000,0.000000,1.000000"; digits past the sixth decimal
    // are lost.
    str.Format("%.6f,%.6f,%.6f,%.6f", value.x(), value.y(), value.z(), value.w());
    this->SetString(name, str);
}

void
XmlWriter::SetMatrix44(const Util::String& name, const Math::matrix44& value)
{
    const Math::float4& r0 = value.getrow0();
    const Math::float4& r1 = value.getrow1();
    const Math::float4& r2 = value.getrow2();
    const Math::float4& r3 = value.getrow3();
    Util::String str;
    // The separator here is a comma and a space, which XmlReader splits as well as the bare commas
    // of SetFloat4().
    str.Format("%.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f",
               r0.x(), r0.y(), r0.z(), r0.w(),
               r1.x(), r1.y(), r1.z(), r1.w(),
               r2.x(), r2.y(), r2.z(), r2.w(),
               r3.x(), r3.y(), r3.z(), r3.w());
    this->SetString(name, str);
}
} // namespace IO

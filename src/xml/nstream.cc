//------------------------------------------------------------------------------
//  nstream.cc
//------------------------------------------------------------------------------
#include "xml/nstream.h"
#include "core/debug.h"
#include "io/filereplacer.h"
#include "io/ioserver.h"
#include "io/memorystream.h"
#include "io/uri.h"
#include "io/xmldocument.h"
#include "kernel/nfileserver2.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "memory/memory.h"

#include <cstdlib>

// Reads and writes XML through a cursor that stands on one element at a time. Open picks one of
// two backends by file extension: a TinyXML document that can be edited, or a binary image that
// the loader reads from memory and that cannot be changed. Navigation moves the cursor, and the
// attribute methods work on the element under it. Typed getters and setters convert to and from
// text and pass through GetString and SetString. Changes stay in memory until Close writes them
// out.
nStream::nStream() :
    mode(NotOpen),
    fileCreated(false),
    xmlDocument(0),
    curNode(0),
    isBXML(false),
    bxmlBuffer(0)
{
}

nStream::nStream(const nString& fileName) :
    filename(fileName),
    mode(NotOpen),
    fileCreated(false),
    xmlDocument(0),
    curNode(0),
    isBXML(false),
    bxmlBuffer(0)
{
}

// Passing false keeps the changes, so a text stream still open for writing is saved here. A failed
// save shows only as a warning, because the result is dropped; call Close directly to learn of it.
nStream::~nStream()
{
    if (this->IsOpen())
    {
        this->Close(false);
    }
    n_assert(0 == this->bxmlBuffer);
}

bool
nStream::IsOpen() const
{
    // There is no separate open flag: a text stream is open while it has a document, a binary one
    // while its loader is valid.
    return (0 != this->xmlDocument) || this->bxmlLoader.IsValid();
}

bool
nStream::Open(Mode openMode)
{
    n_assert(!this->IsOpen());
    n_assert(this->filename.IsValid());
    n_assert(0 == this->curNode);
    this->fileCreated = false;
    this->mode = openMode;

    bool fileExists = nFileServer2::Instance()->FileExists(this->filename);
    // ReadWrite on a missing file counts as creating it, and OpenText then starts an empty
    // document instead of loading. Read on a missing file is left to fail in the backend.
    if (!fileExists && ((Write == this->mode) || (ReadWrite == this->mode)))
    {
        this->fileCreated = true;
    }
    // decided anew by every Open, so a stream can be reused for the other kind
    this->isBXML = (this->filename.GetExtension() == "bxml");
    const bool opened = this->isBXML ? this->OpenBinary() : this->OpenText(fileExists);
    if (!opened)
    {
        this->mode = NotOpen;
        this->fileCreated = false;
    }
    return opened;
}

// The mode is not consulted here, as a binary stream is only ever read. The methods that change
// the document assert that the stream is not binary.
bool
nStream::OpenBinary()
{
    n_assert(0 == this->bxmlBuffer);
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(this->filename.Get()));
    if (!stream->Open())
    {
        n_warning("nStream::Open() Failed to open file '%s'!\n", this->filename.Get());
        return false;
    }
    IO::Stream::Size size = stream->GetSize();
    // The loader is set up on this memory, so the buffer has to stay allocated until Close has
    // discarded the loader.
    this->bxmlBuffer = Memory::Alloc(Memory::StreamDataHeap, (size_t)size + 1);
    IO::Stream::Size numRead = stream->Read(this->bxmlBuffer, size);
    stream = 0;
    // the loader prints why it refuses an image
    if ((numRead != size) || !this->bxmlLoader.SetupFromFileInMemory(this->bxmlBuffer, size))
    {
        Memory::Free(Memory::StreamDataHeap, this->bxmlBuffer);
        this->bxmlBuffer = 0;
        n_warning("nStream::Open() Failed to read file '%s'!\n", this->filename.Get());
        return false;
    }
    return true;
}

bool
nStream::OpenText(bool fileExists)
{
    this->xmlDocument = new IO::XmlDocument;
    // Write starts afresh even when the file exists, and the old content is replaced only at
    // Close.
    if ((Read == this->mode) || ((ReadWrite == this->mode) && fileExists))
    {
        if (!this->xmlDocument->LoadDocumentFromPath(this->filename.Get()))
        {
            n_warning("nStream::Open() Failed to read file '%s' (%s, line %d)!\n", this->filename.Get(),
                      this->xmlDocument->ErrorDesc(), this->xmlDocument->ErrorRow());
            delete this->xmlDocument;
            this->xmlDocument = 0;
            return false;
        }
        // The cursor starts on the root element, past any declaration or comment. In a new
        // document it stays null, which makes the first BeginNode create the root.
        this->curNode = this->xmlDocument->FirstChildElement();
    }
    else
    {
        this->xmlDocument->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    }
    return true;
}

bool
nStream::OpenFromString(const nString& str)
{
    n_assert(!this->IsOpen());
    n_assert(0 == this->curNode);
    this->fileCreated = false;
    // String mode has no file behind it: Close never writes it, yet BeginNode and the setters
    // accept it, so the parsed document can be changed in memory.
    this->mode = String;
    this->isBXML = false;
    this->xmlDocument = new IO::XmlDocument;
    if (str.IsEmpty())
    {
        return false;
    }
    if (!this->xmlDocument->LoadDocumentFromText(str.Get(), str.Length()))
    {
        return false;
    }
    this->curNode = this->xmlDocument->FirstChildElement();
    return true;
}

// Returns false only when a save was attempted and failed. The stream is closed in that case too
// and its document is gone, so the save cannot be repeated.
bool
nStream::Close(bool discardChanges)
{
    n_assert(this->IsOpen());
    bool written = true;
    if (this->isBXML)
    {
        // The loader lets go of the image before the memory under it is freed.
        this->bxmlLoader.Discard();
        Memory::Free(Memory::StreamDataHeap, this->bxmlBuffer);
        this->bxmlBuffer = 0;
    }
    else
    {
        if (String != this->mode)
        {
            n_assert(this->filename.IsValid());
            if (!discardChanges && ((Write == this->mode) || (ReadWrite == this->mode)))
            {
                // Saving has to come before the document is deleted below.
                written = this->WriteDocument();
            }
        }
        delete this->xmlDocument;
        this->xmlDocument = 0;
        this->curNode = 0;
    }
    this->mode = NotOpen;
    return written;
}

// The document is printed completely into memory before the target file is touched, so a failure
// while printing cannot leave a half-written file.
bool
nStream::WriteDocument()
{
    nFileServer2* fileServer = nFileServer2::Instance();
    fileServer->MakePath(this->filename.ExtractDirName());
    const nString path = fileServer->ManglePath(this->filename);
    Ptr<IO::MemoryStream> text = IO::MemoryStream::Create();
    text->SetAccessMode(IO::Stream::WriteAccess);
    // This text covers a failure to open or print; error is handed only to Replace, which runs
    // last.
    Util::String error = "cannot print the document";
    const bool written = text->Open() && this->xmlDocument->SaveDocumentToStream(Ptr<IO::Stream>(text)) &&
                         IO::FileReplacer::Replace(path.Get(), text->GetBufferPointer(), text->GetSize(), error);
    // Closed only after Replace has taken the buffer pointer and size from it.
    text->Close();
    if (!written)
    {
        n_warning("nStream::Close(): Failed to write file '%s' (%s), it keeps its previous content!\n",
                  this->filename.Get(), error.AsCharPtr());
    }
    return written;
}

// A path with a leading slash is searched from the document, any other from the current element.
// With the cursor on b, "/a/c" starts at the top and "c" starts below b; the second form asserts
// when there is no current element.
TiXmlNode*
nStream::FindNode(const nString& path) const
{
    n_assert(!this->isBXML);
    n_assert(this->IsOpen());
    n_assert(path.Length() > 0);
    TiXmlNode* node = this->xmlDocument;
    if ('/' != path[0])
    {
        n_assert(0 != this->curNode);
        node = this->curNode;
    }
    return IO::XmlDocument::FindNode(node, path.Get(), "nStream");
}

bool
nStream::HasNode(const nString& path) const
{
    n_assert(this->IsOpen());
    if (this->isBXML)
    {
        return IO::BXmlLoaderUtil::InvalidNodeIndex != this->bxmlLoader.FindNode(path.Get());
    }
    return 0 != this->FindNode(path);
}

void
nStream::SetToNode(const nString& p)
{
    n_assert(this->IsOpen());
    n_assert(p.IsValid());
    if (this->isBXML)
    {
        ushort nodeIndex = this->bxmlLoader.FindNode(p.Get());
        if (IO::BXmlLoaderUtil::InvalidNodeIndex == nodeIndex)
        {
            n_error("nStream::SetToNode(): node not found '%s'!\n", p.Get());
        }
        this->bxmlLoader.SetCurrentNodeIndex(nodeIndex);
        return;
    }
    TiXmlNode* node = this->FindNode(p);
    // The cursor can hold nothing but an element, so a path that leads to another kind of node is
    // refused like a missing one.
    if ((0 == node) || (0 == node->ToElement()))
    {
        n_error("nStream::SetToNode(%s): node not found!", p.Get());
    }
    this->curNode = node->ToElement();
}

// An empty name accepts any child element. When nothing matches, the text cursor stays where it
// was, so the caller needs no step back.
bool
nStream::SetToFirstChild(const nString& name)
{
    n_assert(this->IsOpen());
    if (this->isBXML)
    {
        return this->bxmlLoader.SetToFirstChild(name.Get());
    }
    n_assert(0 != this->curNode);
    TiXmlElement* child = name.IsEmpty() ? this->curNode->FirstChildElement() : this->curNode->FirstChildElement(name.Get());
    if (0 == child)
    {
        return false;
    }
    this->curNode = child;
    return true;
}

// Made to end a loop begun with SetToFirstChild. With two matching children the first call moves
// to the second child and returns true; the next returns false and puts the text cursor back on
// the parent. Calling SetToParent after such a loop would therefore climb one level too far.
bool
nStream::SetToNextChild(const nString& name)
{
    n_assert(this->IsOpen());
    if (this->isBXML)
    {
        return this->bxmlLoader.SetToNextChild(name.Get());
    }
    n_assert(0 != this->curNode);
    TiXmlElement* sibling = name.IsEmpty() ? this->curNode->NextSiblingElement() : this->curNode->NextSiblingElement(name.Get());
    if (0 == sibling)
    {
        this->SetToParent();
        return false;
    }
    this->curNode = sibling;
    return true;
}

bool
nStream::SetToParent()
{
    n_assert(this->IsOpen());
    if (this->isBXML)
    {
        return this->bxmlLoader.SetToParent();
    }
    n_assert(0 != this->curNode);
    TiXmlNode* parent = this->curNode->Parent();
    if (0 == parent)
    {
        return false;
    }
    // The parent of the root element is the document, which is not an element. Stepping up from
    // the root thus returns true and leaves no current node, and another step would trip the
    // assert above.
    this->curNode = parent->ToElement();
    return true;
}

bool
nStream::HasCurrentNode() const
{
    n_assert(this->IsOpen());
    // A text stream has no current node before its first BeginNode or after the cursor has left
    // the root.
    return this->isBXML || (0 != this->curNode);
}

nString
nStream::GetCurrentNodeName() const
{
    n_assert(this->IsOpen());
    if (this->isBXML)
    {
        return this->bxmlLoader.GetCurrentNodeName();
    }
    n_assert(0 != this->curNode);
    return this->curNode->Value();
}

// Walks from the current node up to the root and then joins the names in reverse: c, b, a becomes
// "/a/b/c". The leading slash makes the result an absolute path for FindNode.
nString
nStream::GetCurrentNodePath() const
{
    n_assert(this->IsOpen());
    nArray<const char*> names;
    if (this->isBXML)
    {
        for (ushort i = this->bxmlLoader.GetCurrentNodeIndex(); IO::BXmlLoaderUtil::InvalidNodeIndex != i;
             i = this->bxmlLoader.GetParentNodeIndex(i))
        {
            names.Append(this->bxmlLoader.GetNodeName(i));
        }
    }
    else
    {
        n_assert(0 != this->curNode);
        // The element test ends the walk at the document, whose value must not become part of the
        // path.
        for (const TiXmlNode* node = this->curNode; (0 != node) && (0 != node->ToElement()); node = node->Parent())
        {
            names.Append(node->Value());
        }
    }
    nString path;
    for (IndexT i = names.Size() - 1; i >= 0; i--)
    {
        path.Append("/");
        path.Append(names[i]);
    }
    return path;
}

int
nStream::GetCurrentNodeLineNumber() const
{
    n_assert(!this->isBXML);
    // Gives 0 when there is no current node.
    return this->curNode ? this->curNode->Row() : 0;
}

bool
nStream::HasAttr(const nString& name) const
{
    n_assert(this->IsOpen());
    n_assert(name.IsValid());
    if (this->isBXML)
    {
        return -1 != this->bxmlLoader.FindAttrIndex(name.Get());
    }
    n_assert(this->curNode);
    return 0 != this->curNode->Attribute(name.Get());
}

nArray<nString>
nStream::GetAttrs() const
{
    n_assert(this->IsOpen());
    nArray<nString> attrs;
    if (this->isBXML)
    {
        for (IndexT i = 0; i < this->bxmlLoader.GetNumAttrs(); i++)
        {
            attrs.Append(this->bxmlLoader.GetAttrName(i));
        }
        return attrs;
    }
    n_assert(this->curNode);
    for (const TiXmlAttribute* attr = this->curNode->FirstAttribute(); attr; attr = attr->Next())
    {
        attrs.Append(attr->Name());
    }
    return attrs;
}

// The other typed getters read through here, so a missing attribute raises the same error for each
// of them. Use HasAttr or the GetOpt methods for attributes that may be absent.
nString
nStream::GetString(const nString& name) const
{
    n_assert(this->IsOpen());
    n_assert(name.IsValid());
    if (this->isBXML)
    {
        IndexT attrIndex = this->bxmlLoader.FindAttrIndex(name.Get());
        if (-1 == attrIndex)
        {
            n_error("nStream: attribute '%s' doesn't exist on node '%s'!", name.Get(), this->bxmlLoader.GetCurrentNodeName());
        }
        return this->bxmlLoader.GetAttrValue(attrIndex);
    }
    n_assert(this->curNode);
    const char* value = this->curNode->Attribute(name.Get());
    if (0 == value)
    {
        n_error("Stream: attribute '%s' doesn't exist on node '%s'!", name.Get(), this->curNode->Value());
    }
    return value;
}

bool
nStream::GetBool(const nString& name) const
{
    nString value = this->GetString(name);
    // Any other text counts as false, including "yes", and raises no error.
    return (value == "1") || (value == "true") || (value == "True");
}

int
nStream::GetInt(const nString& name) const
{
    // atoi reports no errors: "12px" gives 12 and "abc" gives 0.
    return atoi(this->GetString(name).Get());
}

float
nStream::GetFloat(const nString& name) const
{
    return (float)atof(this->GetString(name).Get());
}

vector3
nStream::GetVector3(const nString& name) const
{
    return this->GetString(name).AsVector3();
}

vector4
nStream::GetVector4(const nString& name) const
{
    return this->GetString(name).AsVector4();
}

// Expects exactly four rows separated by semicolons, each holding three numbers. The fourth column
// is not part of the text and keeps what the default constructor of matrix44 put there.
matrix44
nStream::GetMatrix44(const nString& name) const
{
    nArray<nString> tokens = this->GetString(name).Tokenize(";");
    n_assert(tokens.Size() == 4);
    matrix44 m;
    for (IndexT row = 0; row < 4; row++)
    {
        vector3 v = tokens[row].AsVector3();
        m.m[row][0] = v.x;
        m.m[row][1] = v.y;
        m.m[row][2] = v.z;
    }
    return m;
}

// As in the other GetOpt methods, the default stands in only for an absent attribute. One that is
// present but unreadable still goes through the getter, so GetOptInt with a default of 5 returns 0
// for "abc".
nString
nStream::GetOptString(const nString& name, const nString& defaultValue) const
{
    return this->HasAttr(name) ? this->GetString(name) : defaultValue;
}

bool
nStream::GetOptBool(const nString& name, bool defaultValue) const
{
    return this->HasAttr(name) ? this->GetBool(name) : defaultValue;
}

int
nStream::GetOptInt(const nString& name, int defaultValue) const
{
    return this->HasAttr(name) ? this->GetInt(name) : defaultValue;
}

float
nStream::GetOptFloat(const nString& name, float defaultValue) const
{
    return this->HasAttr(name) ? this->GetFloat(name) : defaultValue;
}

vector3
nStream::GetOptVector3(const nString& name, const vector3& defaultValue) const
{
    return this->HasAttr(name) ? this->GetVector3(name) : defaultValue;
}

vector4
nStream::GetOptVector4(const nString& name, const vector4& defaultValue) const
{
    return this->HasAttr(name) ? this->GetVector4(name) : defaultValue;
}

matrix44
nStream::GetOptMatrix44(const nString& name, const matrix44& defaultValue) const
{
    return this->HasAttr(name) ? this->GetMatrix44(name) : defaultValue;
}

bool
nStream::HasText() const
{
    n_assert(!this->isBXML);
    n_assert(this->IsOpen());
    n_assert(this->curNode);
    const TiXmlNode* child = this->curNode->FirstChild();
    // Only the first child counts: an element with text followed by a child element has text,
    // while one that starts with a child element does not, even if text follows.
    return (0 != child) && (TiXmlNode::TINYXML_TEXT == child->Type());
}

nString
nStream::GetText() const
{
    n_assert(!this->isBXML);
    n_assert(this->IsOpen());
    n_assert(this->curNode);
    const TiXmlNode* child = this->curNode->FirstChild();
    // An element without leading text trips this assert, so ask HasText first.
    n_assert_text((0 != child) && (TiXmlNode::TINYXML_TEXT == child->Type()), "child->Type() == TiXmlNode::TEXT");
    return child->Value();
}

// Appends a new element under the current one, or under the document when there is none, and moves
// the cursor onto it. Attributes set next belong to it until EndNode steps back to its parent, so
// the two calls must be paired.
bool
nStream::BeginNode(const nString& name)
{
    n_assert(!this->isBXML);
    n_assert(Read != this->mode);
    n_assert(this->IsOpen());
    n_assert(name.IsValid());
    TiXmlNode* parent = this->curNode ? (TiXmlNode*)this->curNode : (TiXmlNode*)this->xmlDocument;
    // The document tree owns the new element from here on and frees it along with itself.
    this->curNode = parent->LinkEndChild(new TiXmlElement(name.Get()))->ToElement();
    return true;
}

void
nStream::EndNode()
{
    n_assert(!this->isBXML);
    n_assert(Read != this->mode);
    n_assert(0 != this->curNode);
    TiXmlNode* parent = this->curNode->Parent();
    n_assert(parent);
    // Ending the root element leaves the cursor null, as the document is not an element.
    this->curNode = parent->ToElement();
}

// Shared precondition of the setters: a text stream in a mode other than Read, with the cursor on
// an element. In a new document this means BeginNode has to come first.
void
nStream::CheckWritable(const nString& name) const
{
    n_assert(!this->isBXML);
    n_assert(this->curNode);
    n_assert(name.IsValid());
    n_assert((Write == this->mode) || (ReadWrite == this->mode || (String == this->mode)));
}

void
nStream::SetString(const nString& name, const nString& value)
{
    this->CheckWritable(name);
    // An attribute that already exists gets the new value; no second one of that name is added.
    this->curNode->SetAttribute(name.Get(), value.Get());
}

void
nStream::SetBool(const nString& name, bool value)
{
    this->SetString(name, nString::FromBool(value));
}

void
nStream::SetInt(const nString& name, int value)
{
    this->SetString(name, nString::FromInt(value));
}

void
nStream::SetFloat(const nString& name, float value)
{
    this->SetString(name, nString::FromFloat(value));
}

void
nStream::SetVector3(const nString& name, const vector3& value)
{
    this->SetString(name, nString::FromVector3(value));
}

void
nStream::SetVector4(const nString& name, const vector4& value)
{
    this->SetString(name, nString::FromVector4(value));
}

// Writes the format GetMatrix44 reads, four rows of three numbers joined by semicolons. The fourth
// column is dropped, so a matrix that carries other values there does not survive the round trip.
void
nStream::SetMatrix44(const nString& name, const matrix44& value)
{
    // The row strings are kept in named variables because Format below reads them through raw
    // pointers.
    nString rows[4];
    for (int row = 0; row < 4; row++)
    {
        rows[row] = nString::FromVector3(vector3(value.m[row][0], value.m[row][1], value.m[row][2]));
    }
    nString text;
    text.Format("%s;%s;%s;%s", rows[0].Get(), rows[1].Get(), rows[2].Get(), rows[3].Get());
    this->SetString(name, text);
}

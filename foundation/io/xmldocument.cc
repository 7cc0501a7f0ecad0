//------------------------------------------------------------------------------
//  io/xmldocument.cc
//------------------------------------------------------------------------------
#include "io/xmldocument.h"
#include "io/console.h"
#include "io/ioserver.h"
#include "io/textwriter.h"
#include "io/uri.h"
#include "memory/memory.h"
#include "util/array.h"
#include "util/string.h"
#include "xmlscan/xmltext.h"

#include <cstring>

namespace IO
{
// Loads TinyXML documents from streams, paths and memory, and prints them back. The three loaders
// first empty the document, then hand the raw bytes to ParseText, which notes the UTF-8 signature,
// prepares the text and parses it. Failures are recorded in the document's own error state, and a
// loader's result is read from there once the text has been parsed. The signature flag set while
// loading is used again on saving, so a document keeps its signature across a round trip. FindNode
// stands apart as a static path walk that works on the nodes alone.
static const unsigned char Utf8Signature[3] = { 0xef, 0xbb, 0xbf };

/// every document parsed in this program has the white space of its text condensed
static const struct CondenseWhiteSpace
{
    // The setting is a static one in TinyXML, so the constructor of a single static object is
    // enough to apply it during static initialization. A text such as "a   b" is then read as "a
    // b".
    CondenseWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(true); }
} condenseWhiteSpace;

XmlDocument::XmlDocument() :
    hasUtf8Signature(false)
{
}

// ClearError matters as much as Clear: TinyXML keeps the first error set and ignores later ones,
// so a stale error would hide the new one and make a good load return false.
void
XmlDocument::Reset()
{
    this->Clear();
    this->ClearError();
    this->location.Clear();
    this->hasUtf8Signature = false;
}

void
XmlDocument::CheckUtf8Signature(const char* text, SizeT length)
{
    // The length test comes first so that memcmp does not read past a text shorter than three
    // bytes.
    this->hasUtf8Signature = (length >= 3) && (0 == memcmp(text, Utf8Signature, 3));
}

bool
XmlDocument::LoadDocumentFromStream(const Ptr<Stream>& stream, TiXmlEncoding /*encoding*/)
{
    this->Reset();
    if (!stream.isvalid())
    {
        this->SetError(TIXML_ERROR_OPENING_FILE, 0, 0, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    Stream::Size size = stream->GetSize();
    if (size <= 0)
    {
        this->SetError(TIXML_ERROR_DOCUMENT_EMPTY, 0, 0, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    char* buf = (char*)Memory::Alloc(Memory::ObjectArrayHeap, size);
    // A short read fails the load here, and the buffer has to be freed on this path too.
    if (stream->Read(buf, size) != size)
    {
        Memory::Free(Memory::ObjectArrayHeap, buf);
        this->SetError(TIXML_ERROR_OPENING_FILE, 0, 0, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    const URI& uri = stream->GetURI();
    // The named string keeps the characters alive that ParseText receives as its origin.
    const Util::String origin = uri.IsEmpty() ? Util::String() : uri.AsString();
    this->ParseText(buf, size, true, origin.IsEmpty() ? "" : origin.AsCharPtr());
    Memory::Free(Memory::ObjectArrayHeap, buf);
    return !this->Error();
}

bool
XmlDocument::LoadDocumentFromPath(const char* path)
{
    this->Reset();
    // Reset leaves the document without children; the path becomes its value, which is where
    // TinyXML keeps a document's file name.
    this->SetValue(path);

    Ptr<Stream> stream = IoServer::Instance()->CreateStream(URI(path));
    stream->SetAccessMode(Stream::ReadAccess);
    if (!stream->Open())
    {
        this->SetError(TIXML_ERROR_OPENING_FILE, 0, 0, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    Stream::Size size = stream->GetSize();
    if (size <= 0)
    {
        stream->Close();
        this->SetError(TIXML_ERROR_DOCUMENT_EMPTY, 0, 0, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    char* buf = (char*)Memory::Alloc(Memory::ScratchHeap, size);
    Stream::Size numRead = stream->Read(buf, size);
    stream->Close();
    stream = 0;

    // A count of zero or less is passed as length 0. ParseText casts the length to size_t, where
    // -1 would become a huge size.
    this->ParseText(buf, (numRead > 0) ? numRead : 0, false, path);
    Memory::Free(Memory::ScratchHeap, buf);
    return !this->Error();
}

bool
XmlDocument::LoadDocumentFromText(const char* text, SizeT length)
{
    this->Reset();
    this->ParseText(text, length, false, "");
    return !this->Error();
}

bool
XmlDocument::SaveDocumentToStream(const Ptr<Stream>& stream)
{
    Ptr<TextWriter> writer = TextWriter::Create();
    writer->SetStream(stream);
    if (!writer->Open())
    {
        return false;
    }
    if (this->hasUtf8Signature)
    {
        // The bytes go out ahead of the printed nodes, since TiXmlPrinter itself writes no
        // signature.
        for (unsigned char c : Utf8Signature)
        {
            writer->WriteChar(c);
        }
    }
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    this->Accept(&printer);
    Util::String text;
    text.Set(printer.CStr(), (SizeT)printer.Size());
    writer->WriteString(text);
    writer->Close();
    return true;
}

bool
XmlDocument::SaveDocumentToPath(const char* path)
{
    Ptr<Stream> stream = IoServer::Instance()->CreateStream(URI(path));
    return this->SaveDocumentToStream(stream);
}

void
XmlDocument::ParseText(const char* text, SizeT length, bool convertLineEnds, const char* origin)
{
    // The signature is looked for in the raw bytes, before Prepare works on the text.
    this->CheckUtf8Signature(text, length);
    PlatformXml::XmlText xmlText;
    if (!xmlText.Prepare(text, (size_t)length, MaxNestingDepth, convertLineEnds))
    {
        // documents are also parsed where no console is set up
        if (Console::HasInstance())
        {
            if (*origin)
            {
                n_printf("IO::XmlDocument: refusing '%s': %s\n", origin, xmlText.GetReason());
            }
            else
            {
                n_printf("IO::XmlDocument: refusing a text: %s\n", xmlText.GetReason());
            }
        }
        // A refused text leaves the document empty with only this error set, which the loaders
        // turn into a false result.
        this->SetError(TIXML_ERROR_PARSING_ELEMENT, 0, 0, TIXML_ENCODING_UNKNOWN);
        return;
    }
    xmlText.ParseInto(*this);
}

// Walks one part at a time and takes the first match on each level without backtracking: for "x/y"
// with two x children and y only under the second, the result is null. From c in a/b/c, "../d"
// goes up to b and then to its child d. A path without parts gives the start node.
TiXmlNode*
XmlDocument::FindNode(TiXmlNode* start, const char* path, const char* owner)
{
    TiXmlNode* node = start;
    Util::Array<Util::String> tokens = Util::String(path).Tokenize("/");
    for (IndexT i = 0; i < tokens.Size(); i++)
    {
        const Util::String& part = tokens[i];
        if (part == ".")
        {
            continue;
        }
        if (part == "..")
        {
            node = node->Parent();
            if ((0 == node) || (0 != node->ToDocument()))
            {
                n_error("%s::FindNode(%s): path points above root node!", owner, path);
            }
            continue;
        }
        node = node->FirstChild(part.AsCharPtr());
        if (0 == node)
        {
            return 0;
        }
    }
    return node;
}
} // namespace IO

//------------------------------------------------------------------------------
//  io/textreader.cc
//------------------------------------------------------------------------------
#include "io/textreader.h"
#include "memory/memory.h"

namespace IO
{
// Turns a byte stream into characters, lines or one text. Both line methods share ReadLineInto,
// which pulls single bytes from the current position, while ReadAll rewinds and reads one block.
// The reader must be open.
CoreImplementClass(IO::TextReader, 'TXTR', IO::StreamReader);

TextReader::TextReader()
{
}

TextReader::~TextReader()
{
}

char
TextReader::ReadChar()
{
    char c = 0;
    if (this->stream->Read(&c, 1) < 1)
    {
        // A zero byte in the stream gives the same result, so 0 alone does not prove the end.
        return 0;
    }
    return c;
}

bool
TextReader::ReadLineInto(Util::String& outLine)
{
    // bytes are gathered in a small buffer and appended in runs
    const SizeT chunkSize = 256;
    char chunk[chunkSize];
    SizeT numChunkBytes = 0;
    bool gotData = true;
    while (!this->stream->Eof())
    {
        char c;
        if (this->stream->Read(&c, 1) < 1)
        {
            gotData = false;
            break;
        }
        if ('\n' == c)
        {
            break;
        }
        // Zero bytes are dropped, not treated as an end: 'a', 0, 'b' yields "ab".
        if (0 != c)
        {
            chunk[numChunkBytes++] = c;
            // Flushing when full keeps the next store in bounds; a line of 300 characters is
            // appended as 256 and then 44.
            if (numChunkBytes == chunkSize)
            {
                outLine.AppendRange(chunk, numChunkBytes);
                numChunkBytes = 0;
            }
        }
    }
    if (numChunkBytes > 0)
    {
        outLine.AppendRange(chunk, numChunkBytes);
    }
    return gotData;
}

Util::String
TextReader::ReadLine()
{
    Util::String line;
    this->ReadLineInto(line);
    return line;
}

Util::String
TextReader::ReadAll()
{
    this->stream->Seek(0, Stream::Begin);
    SizeT size = this->stream->GetSize();
    char* buf = (char*)Memory::Alloc(Memory::ScratchHeap, size + 1);
    SizeT numRead = 0;
    if (size > 0)
    {
        numRead = this->stream->Read(buf, size);
    }
    // Terminates at the bytes really read, which may be fewer than size; the extra allocated byte
    // leaves room when all arrive.
    buf[numRead] = 0;
    Util::String result(buf);
    Memory::Free(Memory::ScratchHeap, buf);
    return result;
}

Util::Array<Util::String>
TextReader::ReadAllLines()
{
    Util::Array<Util::String> lines;
    while (!this->stream->Eof())
    {
        Util::String line;
        bool gotData = this->ReadLineInto(line);
        // a stream that reads nothing before its end is reported has no more lines
        if (gotData || line.IsValid())
        {
            lines.Append(line);
        }
        if (!gotData)
        {
            // Without this a stream that reads nothing yet never reports its end would loop
            // forever.
            break;
        }
    }
    return lines;
}
} // namespace IO

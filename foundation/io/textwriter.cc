//------------------------------------------------------------------------------
//  io/textwriter.cc
//------------------------------------------------------------------------------
#include "io/textwriter.h"

#include <cstdarg>

namespace IO
{
// Sends all text through the stream's Write as plain bytes; the line and formatting methods are
// built on WriteString and WriteChar. The writer must be open.
CoreImplementClass(IO::TextWriter, 'TXTW', IO::StreamWriter);

TextWriter::TextWriter()
{
}

TextWriter::~TextWriter()
{
}

void
TextWriter::WriteChar(unsigned char c)
{
    this->stream->Write(&c, 1);
}

void
TextWriter::WriteString(const Util::String& str)
{
    // The explicit length keeps the terminator out of the stream.
    this->stream->Write(str.AsCharPtr(), str.Length());
}

void
TextWriter::WriteFormatted(const char* fmt, ...)
{
    va_list argList;
    va_start(argList, fmt);
    Util::String str;
    str.FormatArgList(fmt, argList);
    va_end(argList);
    // Goes through WriteString, so a '%' in the finished text is not interpreted again.
    this->WriteString(str);
}

void
TextWriter::WriteLine(const Util::String& line)
{
    // A '\n' inside the text is written unchanged and reads back as a line break.
    this->WriteString(line);
    this->WriteChar('\n');
}

void
TextWriter::WriteLines(const Util::Array<Util::String>& lines)
{
    for (IndexT i = 0; i < lines.Size(); i++)
    {
        this->WriteLine(lines[i]);
    }
}
} // namespace IO

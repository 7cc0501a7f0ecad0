#pragma once
//------------------------------------------------------------------------------
//  IO::TextWriter
//
//  Writes characters, texts and lines to a stream. Texts are written
//  without a terminator; lines end with '\n'.
//------------------------------------------------------------------------------
#include "io/streamwriter.h"
#include "util/array.h"
#include "util/string.h"

namespace IO
{
class TextWriter : public StreamWriter
{
    CoreDeclareClass(TextWriter);
public:
    /// constructor
    TextWriter();
    /// destructor
    virtual ~TextWriter();

    /// write one byte
    void WriteChar(unsigned char c);
    /// write the bytes of a text
    void WriteString(const Util::String& str);
    /// write printf-style formatted text, cut at the formatting limit of Util::String
    void WriteFormatted(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// write a text and a '\n'
    void WriteLine(const Util::String& line);
    /// write every element as a line
    void WriteLines(const Util::Array<Util::String>& lines);
};
} // namespace IO

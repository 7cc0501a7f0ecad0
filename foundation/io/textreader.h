#pragma once
//------------------------------------------------------------------------------
//  IO::TextReader
//
//  Reads characters, lines or the whole text of a stream. Lines end at '\n',
//  which is consumed and not stored; a '\r' before it stays in the line.
//------------------------------------------------------------------------------
#include "io/streamreader.h"
#include "util/array.h"
#include "util/string.h"

namespace IO
{
class TextReader : public StreamReader
{
    CoreDeclareClass(TextReader);
public:
    /// constructor
    TextReader();
    /// destructor
    virtual ~TextReader();

    /// the next byte, 0 when none could be read
    char ReadChar();
    /// the next line without its '\n'
    Util::String ReadLine();
    /// the whole stream content up to its first zero byte
    Util::String ReadAll();
    /// every line of the rest of the stream
    Util::Array<Util::String> ReadAllLines();

private:
    /// read the next line into outLine; false when a read came back empty
    bool ReadLineInto(Util::String& outLine);
};
} // namespace IO
